/*
 * Collects named entries in memory and lays them out as a PAK archive: header, each entry's data
 * in adding order, then the directory. addEntry checks each name and encodes it once.
 * buildDirectoryAndHeader derives every record's offset and the header from the entries and
 * refuses anything past the 32-bit limit. toBytes and save both call it first, so nothing is
 * produced or written when the layout fails. The errors of every step land in m_error.
 */
#include "pictures/pak_writer.h"

#include <QSaveFile>
#include <limits>

#include "data/text_codec.h"
#include "pictures/pak_format.h"

namespace tavora {

bool PakWriter::addEntry(QStringView name, const QByteArray& data) {
    // Copied to a QString only for the messages below.
    const QString shown = name.toString();
    if (name.isEmpty()) {
        m_error = QStringLiteral("an entry needs a name");
        return false;
    }
    if (name.contains(QChar(u'\0'))) {
        m_error = QStringLiteral("entry name \"%1\" holds a NUL character").arg(shown);
        return false;
    }
    // A character we cannot store would come back as another one.
    if (!isWindows1250Encodable(name)) {
        m_error = QStringLiteral("entry name \"%1\" holds a character Windows-1250 cannot hold")
                      .arg(shown);
        return false;
    }
    QByteArray stored = toWindows1250(name);
    // Checked after encoding, so the 120-byte limit counts stored bytes rather than QChars.
    if (stored.size() > pak::kNameSize) {
        m_error = QStringLiteral("entry name \"%1\" takes %2 bytes, more than %3")
                      .arg(shown)
                      .arg(stored.size())
                      .arg(pak::kNameSize);
        return false;
    }
    if (data.size() > pak::kMaxEntrySize) {
        m_error = QStringLiteral("entry \"%1\" is %2 bytes, more than the %3 an entry may hold")
                      .arg(shown)
                      .arg(data.size())
                      .arg(pak::kMaxEntrySize);
        return false;
    }
    // Checked last, so a refused name or size is reported ahead of a full archive.
    if (entryCount() >= pak::kMaxEntries) {
        m_error = QStringLiteral("an archive holds at most %1 entries").arg(pak::kMaxEntries);
        return false;
    }
    // The name is kept encoded so the directory builder needs no codec.
    m_entries.push_back({std::move(stored), data});
    return true;
}

std::optional<QByteArray> PakWriter::buildDirectoryAndHeader(QByteArray& header) {
    QByteArray directory;
    directory.reserve(static_cast<qsizetype>(m_entries.size()) * pak::kRecordSize);
    // Entries follow the 12-byte header directly: with entries of 100 and 50 bytes the offsets are
    // 12 and 112, and the directory starts at 162.
    int64_t offset = pak::kHeaderSize;
    for (const Entry& entry : m_entries) {
        QByteArray record = entry.name;
        // Pads the name with NULs to exactly 120 bytes; addEntry keeps it no longer than that. A
        // 120-byte name gets no NUL, which the format allows.
        record.append(pak::kNameSize - entry.name.size(), '\0');
        pak::appendInt32(record, static_cast<int32_t>(offset));
        pak::appendInt32(record, static_cast<int32_t>(entry.data.size()));
        directory.append(record);
        offset += entry.data.size();
        // Checked after each entry against the archive's end so far, so the int32 casts here and
        // in the header cannot wrap.
        if (offset + directory.size() > std::numeric_limits<int32_t>::max()) {
            m_error = QStringLiteral("the archive would pass the 2 GiB a PAK archive can address");
            return std::nullopt;
        }
    }
    // After the loop, offset is where the directory begins; in the example above the header
    // records 162 and 256, two 128-byte records.
    header = QByteArray(pak::kMagic, 4);
    pak::appendInt32(header, static_cast<int32_t>(offset));
    pak::appendInt32(header, static_cast<int32_t>(directory.size()));
    return directory;
}

std::optional<QByteArray> PakWriter::toBytes() {
    QByteArray header;
    const std::optional<QByteArray> directory = buildDirectoryAndHeader(header);
    if (!directory) {
        return std::nullopt;
    }
    QByteArray bytes = header;
    for (const Entry& entry : m_entries) {
        bytes.append(entry.data);
    }
    bytes.append(*directory);
    return bytes;
}

// The layout is built before the file is opened, so an archive too large leaves any existing file
// untouched.
bool PakWriter::save(const QString& path) {
    QByteArray header;
    const std::optional<QByteArray> directory = buildDirectoryAndHeader(header);
    if (!directory) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("%1: cannot write: %2").arg(path, file.errorString());
        return false;
    }
    bool written = file.write(header) == header.size();
    for (const Entry& entry : m_entries) {
        // Once a write falls short, the && chain skips the rest; commit is then not called, so
        // QSaveFile drops the partial file.
        written = written && file.write(entry.data) == entry.data.size();
    }
    written = written && file.write(*directory) == directory->size();
    if (!written || !file.commit()) {
        m_error = QStringLiteral("%1: cannot write: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

}  // namespace tavora
