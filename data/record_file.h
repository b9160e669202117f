#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/unreadable_value.h"
#include "data/xml_document.h"

// What the players and statistics files share: how a read went, reading
// their enciphered values, and keeping a damaged file before it is ever
// written over.
namespace tavora {

enum class RecordFileState {
    Missing,  // no such file: the list is empty and nothing is wrong
    Whole,    // read to the end without a fault
    Damaged,  // something was wrong; what could be read is in the list
};

struct RecordFileRead {
    RecordFileState state = RecordFileState::Missing;
    QString problem;  // the first thing found wrong, one line
    // Every value found unreadable, in file order; the count (its record -1)
    // when it is missing, no number or negative.
    std::vector<UnreadableValue> unreadable;
    bool damaged() const { return state == RecordFileState::Damaged; }
};

// How much of a record file is read.
enum class RecordFileReading {
    // As the game reads: up to the stated number, stopping at the first
    // record that fails (see readRecordFile).
    AsTheGame,
    // For the tools, everything that can be read: every record up to the
    // stated number past any that fail, and when the number cannot be read,
    // every record present. Records still end at the first one missing.
    Everything,
};

// Reads the values of one record file and remembers the first problem met and
// every value that cannot be read. Lookups never create elements, so a
// hostile count builds nothing.
class StoredValueReader {
public:
    explicit StoredValueReader(RecordFileReading reading = RecordFileReading::AsTheGame)
        : m_reading(reading) {}

    bool readsEverything() const { return m_reading == RecordFileReading::Everything; }

    // The record whose values are read next: its index and element name; -1
    // (and no name) for the values of the file itself.
    void setRecord(qsizetype index, QString element = {});

    // The deciphered text of parent's child `name`; empty when it is
    // missing. A value that does not decipher reads as empty and counts as
    // damage, but reading goes on.
    QString text(const XmlNode* parent, const QString& name);
    // The stored number of parent's child `name`; no value (and damage)
    // when it is missing or not a number.
    std::optional<int32_t> number(const XmlNode* parent, const QString& name);
    // Notes that the value `name` of the current record cannot be used, as
    // damage with the problem given (which names the value).
    void unreadable(const QString& name, const QString& problem);

    void damage(QString problem);
    bool damaged() const { return m_damaged; }
    // How many values were found unreadable so far.
    size_t unreadableCount() const { return m_unreadable.size(); }
    // The outcome: Whole, or Damaged with the first problem.
    RecordFileRead result() const;

private:
    // The value's name in a problem: "Gracz2/Czas", or "Ilosc".
    QString where(const QString& name) const;

    RecordFileReading m_reading;
    qsizetype m_record = -1;
    QString m_recordElement;
    bool m_damaged = false;
    QString m_problem;
    std::vector<UnreadableValue> m_unreadable;
};

// The largest players or statistics file read. A record takes some 350
// bytes, so this holds tens of thousands; the game's own files stay far
// below, and a larger one is refused before anything of it is read.
inline constexpr qsizetype kMaxRecordFileSize = 16 * 1024 * 1024;

// Loads a record file into the document. No value when there is no file;
// otherwise a reader that already knows of a fault in the file itself (one
// that cannot be read or is no regular file, is larger than
// kMaxRecordFileSize or is not well formed; the elements read
// before a syntax fault stay usable).
std::optional<StoredValueReader> loadRecordFile(
    const QString& path, XmlDocument& document,
    RecordFileReading reading = RecordFileReading::AsTheGame);

// Writing: appends an element, and an element holding a value enciphered.
// Appending (not a lookup that creates) keeps writing linear; the names a
// writer appends are all different, so the result is the same.
XmlNode* addElement(XmlNode& parent, const QString& name);
void addValue(XmlNode& parent, const QString& name, QStringView plain);

// The shape both record files share: a root element holding the number of
// records, the records "<record>0", "<record>1", ... and the date the file
// was written.
struct RecordFileLayout {
    QString root;    // "Gracze", "Statystyka"
    QString record;  // "Gracz", "Wpis"
    QString what;    // how a problem names the records: "players", "entries"
};

// Reads a record file record by record, as many as it says it holds; the
// stored number only bounds the reading. readRecord reads one record element
// and answers false when it failed, which ends the reading there unless
// everything is read. `last` gets the date the file says it was written.
RecordFileRead readRecordFile(
    const QString& path, const RecordFileLayout& layout, QString& last,
    const std::function<bool(StoredValueReader&, const XmlNode&)>& readRecord,
    RecordFileReading reading = RecordFileReading::AsTheGame);

// The document of a record file of `count` records; writeRecord appends the
// values of record i to its element.
using RecordWriter = std::function<void(XmlNode&, size_t)>;
QByteArray recordFileBytes(const RecordFileLayout& layout, size_t count, const QString& last,
                           const RecordWriter& writeRecord);
// Writes it atomically; on failure the old file is untouched.
bool writeRecordFile(const QString& path, const RecordFileLayout& layout, size_t count,
                     const QString& last, const RecordWriter& writeRecord, QString* error);

// The name the n-th backup of a file takes: PATH.bak, then PATH.1.bak,
// PATH.2.bak and so on.
QString backupPath(const QString& path, int number);

// Keeps the file as found beside it, under the first backup name not yet
// taken, never over an earlier backup; a backup that already holds the same
// bytes is kept as it is instead of making another. A file that cannot be
// copied (it cannot be read) is moved aside. Answers the backup's path, or
// no value when none could be made (or there is no file, or it is no regular
// file: a folder, a pipe or a device stays untouched). An empty file holds
// nothing to keep and answers its own path.
std::optional<QString> keepDamagedFile(const QString& path);

}  // namespace tavora
