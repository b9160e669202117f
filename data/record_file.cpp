/*
 * Shared machinery for the enciphered XML record files: a root element holding a count (Ilosc),
 * numbered record elements and a Last value. StoredValueReader deciphers values, keeps the first
 * problem and lists every unreadable value. readRecordFile runs a per-record callback over the
 * records, and buildListDocument lays out the same structure for writing. keepDamagedFile keeps a
 * damaged file under a backup name so it is not written over.
 */
#include "data/record_file.h"

#include <QFile>
#include <QFileInfo>
#include <limits>

#include "data/field_cipher.h"
#include "data/package_file.h"

namespace tavora {
namespace {

// More backups of one file than anyone keeps; past this, none is made.
constexpr int kMaxBackups = 1000;

// Whether two files hold the same bytes, read in pieces.
bool sameContents(const QString& a, const QString& b) {
    QFile first(a);
    QFile second(b);
    // Sizes are compared before either file is opened. A size mismatch or a failed open counts as
    // different.
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) ||
        !second.open(QIODevice::ReadOnly)) {
        return false;
    }
    constexpr qint64 kChunk = 1 << 16;
    while (!first.atEnd()) {
        const QByteArray left = first.read(kChunk);
        // An empty read before the end is a read error and counts as different.
        if (left.isEmpty() || left != second.read(kChunk)) {
            return false;
        }
    }
    return second.atEnd();
}

}  // namespace

void StoredValueReader::setRecord(qsizetype index, QString element) {
    // After the records, readRecordFile passes -1, so values noted then are tied to no record.
    m_record = index;
    m_recordElement = std::move(element);
}

QString StoredValueReader::where(const QString& name) const {
    // For example, this gives "Gracz3/Czas" inside a record and just "Last" outside one.
    return m_recordElement.isEmpty() ? name : m_recordElement + u'/' + name;
}

QString StoredValueReader::text(const XmlNode* parent, const QString& name) {
    // A missing parent or element gives empty text without noting anything; only a value that
    // fails to decipher is noted.
    const XmlNode* node = parent != nullptr ? parent->childByName(name) : nullptr;
    if (node == nullptr) {
        return {};
    }
    std::optional<QString> plain = tryDecipherField(node->text());
    if (!plain) {
        unreadable(name, QStringLiteral("the value of %1 cannot be deciphered").arg(where(name)));
        return {};
    }
    return *plain;
}

std::optional<int32_t> StoredValueReader::number(const XmlNode* parent, const QString& name) {
    const qsizetype before = static_cast<qsizetype>(m_unreadable.size());
    const QString plain = text(parent, name);
    std::optional<int32_t> value = parseStoredInteger(plain);
    // An undecipherable value is noted already.
    if (!value && static_cast<qsizetype>(m_unreadable.size()) == before) {
        // For example, an absent Plansza in the third record is noted as "Gracz2/Plansza is
        // missing".
        unreadable(name, plain.isEmpty() ? QStringLiteral("%1 is missing").arg(where(name))
                                         : QStringLiteral("%1 is not a number").arg(where(name)));
    }
    return value;
}

void StoredValueReader::unreadable(const QString& name, const QString& problem) {
    m_unreadable.push_back({m_record, name});
    damage(problem);
}

void StoredValueReader::damage(QString problem) {
    // Only the first problem is kept as the message, while unreadable keeps collecting.
    if (!m_damaged) {
        m_damaged = true;
        m_problem = std::move(problem);
    }
}

RecordFileRead StoredValueReader::result() const {
    return {m_damaged ? RecordFileState::Damaged : RecordFileState::Whole, m_problem, m_unreadable};
}

std::optional<StoredValueReader> loadRecordFile(const QString& path, XmlDocument& document,
                                                RecordFileReading reading) {
    // Only a missing file gives nullopt. Any other load failure gives a reader already marked
    // damaged, and the caller goes on with an empty document.
    if (!document.loadFromFile(path, kMaxRecordFileSize) &&
        document.loadStatus() == XmlLoadStatus::FileMissing) {
        return std::nullopt;
    }
    StoredValueReader reader(reading);
    if (document.loadStatus() != XmlLoadStatus::Ok) {
        reader.damage(document.loadError());
    }
    return reader;
}

XmlNode* addElement(XmlNode& parent, const QString& name) {
    return parent.addChild(std::make_unique<XmlNode>(name));
}

void addValue(XmlNode& parent, const QString& name, QStringView plain) {
    // Every value is enciphered, counts included.
    addElement(parent, name)->setText(encipherField(plain));
}

QString backupPath(const QString& path, int number) {
    // Number 0 gives "path.bak" and the others "path.N.bak"; for example, 2 gives
    // "Gracze.dat.2.bak".
    return number == 0 ? path + QStringLiteral(".bak")
                       : path + QStringLiteral(".%1.bak").arg(number);
}

// Returns where the damaged bytes now are, or nullopt when they could not be kept.
std::optional<QString> keepDamagedFile(const QString& path) {
    const QFileInfo info(path);
    // A folder, a pipe or a device is nothing the game wrote: it is left as
    // it is, and so never written over. Copying a pipe would wait for a
    // writer.
    if (!info.exists() || !info.isFile()) {
        return std::nullopt;
    }
    // An empty file has nothing to keep, so its own path is returned.
    if (info.size() == 0) {
        return path;
    }
    // Backup names are tried in order. An existing backup with the same bytes is reused, so the
    // same damaged file is never copied twice; a different backup is skipped.
    for (int n = 0; n < kMaxBackups; ++n) {
        const QString backup = backupPath(path, n);
        if (QFileInfo::exists(backup)) {
            if (sameContents(path, backup)) {
                return backup;  // this very file was kept before
            }
            continue;
        }
        if (QFile::copy(path, backup)) {
            return backup;
        }
        // A file that cannot be read cannot be copied, but it can still be
        // kept from being written over by moving it aside. Any other failure
        // (a full disk) leaves it where it is, to be tried again.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) && QFile::rename(path, backup)) {
            return backup;
        }
        // Any other failure gives up at once rather than trying the next name.
        return std::nullopt;
    }
    return std::nullopt;
}

namespace {

const QString kCount = QStringLiteral("Ilosc");
const QString kLast = QStringLiteral("Last");

QString recordElement(const RecordFileLayout& layout, qsizetype index) {
    // For example, record "Gracz" with index 0 gives "Gracz0".
    return layout.record + QString::number(index);
}

void buildListDocument(XmlDocument& document, const RecordFileLayout& layout, size_t count,
                       const QString& last, const RecordWriter& writeRecord) {
    document.setUnicode(true);
    XmlNode* root = addElement(document.root(), layout.root);
    // The count comes before the records and Last after them; reading finds each by name.
    addValue(*root, kCount, QString::number(count));
    for (size_t i = 0; i < count; ++i) {
        writeRecord(*addElement(*root, recordElement(layout, static_cast<qsizetype>(i))), i);
    }
    addValue(*root, kLast, last);
}

}  // namespace

RecordFileRead readRecordFile(
    const QString& path, const RecordFileLayout& layout, QString& last,
    const std::function<bool(StoredValueReader&, const XmlNode&)>& readRecord,
    RecordFileReading reading) {
    XmlDocument document;
    std::optional<StoredValueReader> reader = loadRecordFile(path, document, reading);
    if (!reader) {
        // A missing file returns a default result, and last keeps whatever the caller passed in.
        return {};
    }
    const XmlNode* root = document.root().childByName(layout.root);
    last = reader->text(root, kLast);
    std::optional<int32_t> count = reader->number(root, kCount);
    // A negative count is noted as unreadable and then treated as no count at all.
    if (count && *count < 0) {
        reader->unreadable(kCount, QStringLiteral("Ilosc is negative"));
        count.reset();
    }
    // When reading as the game, a file without a usable count yields no records.
    if (!count && !reader->readsEverything()) {
        return reader->result();
    }
    // Without a number, every record present is read: each one must be there,
    // so the file itself bounds the loop.
    const int32_t records = count.value_or(std::numeric_limits<int32_t>::max());
    // A null root skips the loop, and the missing count has already marked the file damaged.
    for (int32_t i = 0; root != nullptr && i < records; ++i) {
        const QString name = recordElement(layout, i);
        const XmlNode* element = root->childByName(name);
        if (element == nullptr) {
            // A gap in the numbering is damage only when a count promised more records. Without a
            // count, it is the normal end of reading everything.
            if (count) {
                reader->damage(QStringLiteral("%1 is missing").arg(name));
            }
            break;
        }
        reader->setRecord(i, name);
        // As the game reads, a failed record stops the reading and leaves the rest unread.
        if (!readRecord(*reader, *element) && !reader->readsEverything()) {
            return reader->result();
        }
    }
    reader->setRecord(-1);
    // Only the element just past the count is checked: with Ilosc 3, a Gracz3 means damage. A
    // count can only have been read from an existing root, so root is not null here.
    if (count && root->childByName(recordElement(layout, *count)) != nullptr) {
        reader->damage(QStringLiteral("more %1 follow than Ilosc says").arg(layout.what));
    }
    return reader->result();
}

QByteArray recordFileBytes(const RecordFileLayout& layout, size_t count, const QString& last,
                           const RecordWriter& writeRecord) {
    XmlDocument document;
    // Built by the same function as writeRecordFile, so both lay out the file the same way.
    buildListDocument(document, layout, count, last, writeRecord);
    return document.toFileBytes();
}

bool writeRecordFile(const QString& path, const RecordFileLayout& layout, size_t count,
                     const QString& last, const RecordWriter& writeRecord, QString* error) {
    XmlDocument document;
    buildListDocument(document, layout, count, last, writeRecord);
    // Any save error is reported through error.
    return document.saveToFile(path, error);
}

}  // namespace tavora
