/*
 * Reads a PAK archive's header and directory when it is opened, from a read-only file or an
 * in-memory buffer, and each entry's bytes only when asked for. Both open() and openData() reset
 * the reader and hand a device to openDevice(). It checks the header's magic and passes the
 * directory offset and size to readDirectory(), which fills m_entries and, in step with it,
 * m_keys, the upper-cased stored names that indexOf() searches. getEntry() turns a name into an
 * index for readEntry(), which re-checks the entry against the file through checkEntry() first.
 * Every failure while opening goes through fail(), which leaves no device and no entries.
 */
#include "pictures/pak_archive.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include "data/text_codec.h"
#include "pictures/pak_format.h"

namespace tavora {
namespace {

// Reads exactly `size` bytes at `offset`; false if the device gives fewer.
bool readExactly(QIODevice& device, int64_t offset, char* out, int64_t size) {
    if (!device.seek(offset)) {
        return false;
    }
    int64_t done = 0;
    // read() may give fewer bytes than asked, so it is called until the whole span is in; zero or
    // less means end of data or an error, and stops the loop instead of spinning.
    while (done < size) {
        const qint64 got = device.read(out + done, size - done);
        if (got <= 0) {
            return false;
        }
        done += got;
    }
    return true;
}

QByteArray nameOfRecord(const char* record) {
    qsizetype length = 0;
    // A name that fills the whole name field has no NUL, so the bound stops the scan at the
    // field's end rather than running into the offset bytes.
    while (length < pak::kNameSize && record[length] != '\0') {
        ++length;
    }
    return QByteArray(record, length);
}

}  // namespace

PakArchive::PakArchive() = default;
PakArchive::~PakArchive() = default;
PakArchive::PakArchive(PakArchive&&) noexcept = default;
PakArchive& PakArchive::operator=(PakArchive&&) noexcept = default;

bool PakArchive::open(const QString& path) {
    // Closing first means a reader reused for another archive keeps none of the earlier entries or
    // error, even if this open fails.
    close();
    m_fileName = path;
    const QFileInfo info(path);
    if (!info.exists()) {
        return fail(QStringLiteral("%1: no such file").arg(path));
    }
    // A folder, a pipe or a device is no archive; opening a pipe would block.
    if (!info.isFile()) {
        return fail(QStringLiteral("%1: not a regular file").arg(path));
    }
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        return fail(QStringLiteral("%1: cannot open: %2").arg(path, file->errorString()));
    }
    return openDevice(std::move(file), path);
}

bool PakArchive::openData(const QByteArray& data, const QString& name) {
    close();
    m_fileName = name;
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(data);
    buffer->open(QIODevice::ReadOnly);
    return openDevice(std::move(buffer), name);
}

void PakArchive::close() {
    m_device.reset();
    m_entries.clear();
    m_keys.clear();
    m_error.clear();
}

bool PakArchive::fail(const QString& message) {
    m_device.reset();
    m_entries.clear();
    m_keys.clear();
    m_error = message;
    return false;
}

bool PakArchive::openDevice(std::unique_ptr<QIODevice> device, const QString& name) {
    m_device = std::move(device);
    m_fileName = name;
    const int64_t fileSize = m_device->size();
    // An empty file reads as an empty archive. It is not turned into one on
    // disk: we never write to an archive.
    if (fileSize == 0) {
        return true;
    }
    if (fileSize < pak::kHeaderSize) {
        return fail(QStringLiteral("%1: too short for a PAK archive (%2 bytes, the header alone "
                                   "takes %3)")
                        .arg(name)
                        .arg(fileSize)
                        .arg(pak::kHeaderSize));
    }
    char header[pak::kHeaderSize];
    if (!readExactly(*m_device, 0, header, pak::kHeaderSize)) {
        return fail(QStringLiteral("%1: cannot read the header").arg(name));
    }
    // The magic is compared as text up to its first NUL byte.
    QByteArray magic(header, 4);
    // The magic is the first four bytes cut at the first NUL: "QR\0V" becomes "QR" and fails,
    // while "QRVL" with no NUL stays four bytes.
    magic.truncate(magic.indexOf('\0') < 0 ? 4 : magic.indexOf('\0'));
    if (magic != pak::kMagic) {
        return fail(QStringLiteral("%1: not a PAK archive (it does not start with \"%2\")")
                        .arg(name, QLatin1String(pak::kMagic)));
    }
    // The directory's offset is stored at byte 4 of the header and its size at byte 8.
    return readDirectory(pak::readInt32(header + 4), pak::readInt32(header + 8));
}

bool PakArchive::readDirectory(int64_t directoryOffset, int64_t directorySize) {
    // A remainder of less than one record is ignored, and a size of 0 or below
    // names no record at all; the directory offset of an archive without
    // entries is never looked at.
    const int64_t count = directorySize / pak::kRecordSize;
    // With 128-byte records, a directory size of 300 gives 2 records and the last 44 bytes are
    // ignored; a size of 100 or -5 gives 0 and an empty archive.
    if (count <= 0) {
        return true;
    }
    if (count > pak::kMaxEntries) {
        return fail(QStringLiteral("%1: the directory claims %2 entries, more than the %3 an "
                                   "archive may hold")
                        .arg(m_fileName)
                        .arg(count)
                        .arg(pak::kMaxEntries));
    }
    const int64_t fileSize = m_device->size();
    const int64_t directoryBytes = count * pak::kRecordSize;
    // The sum of offset and length is never formed: the length is compared with what is left after
    // the offset. With a file of 1000 bytes, an offset of 900 and one record, 128 > 100 fails.
    if (directoryOffset < 0 || directoryOffset > fileSize ||
        directoryBytes > fileSize - directoryOffset) {
        return fail(QStringLiteral("%1: the directory of %2 entries at offset %3 does not lie "
                                   "within the file (%4 bytes)")
                        .arg(m_fileName)
                        .arg(count)
                        .arg(directoryOffset)
                        .arg(fileSize));
    }
    QByteArray directory(directoryBytes, Qt::Uninitialized);
    if (!readExactly(*m_device, directoryOffset, directory.data(), directoryBytes)) {
        return fail(QStringLiteral("%1: cannot read the directory").arg(m_fileName));
    }
    m_entries.reserve(static_cast<size_t>(count));
    m_keys.reserve(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        const char* record = directory.constData() + i * pak::kRecordSize;
        PakEntry entry;
        entry.rawName = nameOfRecord(record);
        entry.name = fromWindows1250(entry.rawName);
        entry.offset = pak::readInt32(record + pak::kNameSize);
        entry.size = pak::readInt32(record + pak::kNameSize + 4);
        // Pushed together with the entry, so m_keys[i] is always the key of m_entries[i], which
        // indexOf() relies on.
        m_keys.push_back(upperWindows1250(entry.rawName));
        m_entries.push_back(std::move(entry));
    }
    return true;
}

int PakArchive::indexOf(QStringView name) const {
    // A name with a character Windows-1250 lacks cannot equal any stored name, so it is turned
    // away before conversion.
    if (m_entries.empty() || !isWindows1250Encodable(name)) {
        return -1;
    }
    // Both sides are upper-cased in their Windows-1250 form, so "skin.jpg" finds a record stored
    // as "SKIN.JPG".
    const QByteArray key = upperWindows1250(toWindows1250(name));
    // Linear, from the first record: with duplicate names the first one wins.
    for (size_t i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i] == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool PakArchive::checkEntry(int index) {
    if (m_device == nullptr) {
        m_error = QStringLiteral("no archive is open");
        return false;
    }
    if (index < 0 || index >= entryCount()) {
        m_error = QStringLiteral("%1: there is no entry number %2 (the archive holds %3)")
                      .arg(m_fileName)
                      .arg(index)
                      .arg(entryCount());
        return false;
    }
    const PakEntry& entry = m_entries[static_cast<size_t>(index)];
    const QString what = QStringLiteral("%1: entry \"%2\"").arg(m_fileName, entry.name);
    // Negative values are rejected first, so the bounds test below compares only values of zero or
    // more.
    if (entry.offset < 0 || entry.size < 0) {
        m_error =
            QStringLiteral("%1 has a negative %2 (%3)")
                .arg(what, entry.offset < 0 ? QStringLiteral("offset") : QStringLiteral("size"))
                .arg(entry.offset < 0 ? entry.offset : entry.size);
        return false;
    }
    // The file's size now, not at open: it may have been cut since.
    const int64_t fileSize = m_device->size();
    // Same subtraction form as the directory check: an entry at offset 990 of size 20 in a
    // 1000-byte file fails because 20 > 10.
    if (entry.offset > fileSize || entry.size > fileSize - entry.offset) {
        m_error = QStringLiteral(
                      "%1 (%2 bytes at offset %3) runs past the end of the file "
                      "(%4 bytes)")
                      .arg(what)
                      .arg(entry.size)
                      .arg(entry.offset)
                      .arg(fileSize);
        return false;
    }
    if (entry.size > pak::kMaxEntrySize) {
        m_error = QStringLiteral("%1 is %2 bytes, more than the %3 an entry may hold")
                      .arg(what)
                      .arg(entry.size)
                      .arg(pak::kMaxEntrySize);
        return false;
    }
    return true;
}

std::optional<QByteArray> PakArchive::readEntry(int index) {
    if (!checkEntry(index)) {
        return std::nullopt;
    }
    const PakEntry& entry = m_entries[static_cast<size_t>(index)];
    // A zero-size entry needs no read, so none is made.
    if (entry.size == 0) {
        return QByteArray();
    }
    QByteArray data(entry.size, Qt::Uninitialized);
    if (!readExactly(*m_device, entry.offset, data.data(), entry.size)) {
        m_error = QStringLiteral("%1: entry \"%2\" cannot be read: %3")
                      .arg(m_fileName, entry.name, m_device->errorString());
        return std::nullopt;
    }
    return data;
}

std::optional<QByteArray> PakArchive::getEntry(QStringView name) {
    const int index = indexOf(name);
    if (index < 0) {
        // indexOf() is const and leaves m_error alone, so the not-found reason is recorded here.
        m_error = QStringLiteral("%1: no entry \"%2\"").arg(m_fileName, name.toString());
        return std::nullopt;
    }
    return readEntry(index);
}

}  // namespace tavora
