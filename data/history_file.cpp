/*
 * Reads and writes the history file through the record-file layer. kLayout and the element names
 * fix the form. recordWriter turns a record into values for both writeHistory and historyBytes,
 * and readHistory's callback turns an entry back into a record. The record layer is always asked
 * for every entry; which records are kept is chosen here, by the caller's mode.
 */
#include "data/history_file.h"

namespace tavora {
namespace {

const RecordFileLayout kLayout{QStringLiteral("Historia"), QStringLiteral("Wpis"),
                               QStringLiteral("entries")};
const QString kPlayer = QStringLiteral("Gracz");
const QString kPackage = QStringLiteral("Zestaw");
const QString kBoard = QStringLiteral("Plansza");
const QString kBoardName = QStringLiteral("Nazwa");
const QString kSeconds = QStringLiteral("Czas");
const QString kDate = QStringLiteral("Date");
const QString kRandom = QStringLiteral("Losowa");
const QString kDateFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// The returned function refers to history, so it must run while the list lives; both callers use
// it within their own call.
RecordWriter recordWriter(const HistoryList& history) {
    return [&history](XmlNode& element, size_t i) {
        const HistoryRecord& record = history[i];
        addValue(element, kPlayer, record.playerName);
        addValue(element, kPackage, record.packageName);
        addValue(element, kBoard, QString::number(record.boardIndex));
        addValue(element, kBoardName, record.boardName);
        addValue(element, kSeconds, QString::number(record.seconds));
        addValue(element, kDate, historyDateText(record.solved));
        addValue(element, kRandom, record.random ? QStringLiteral("1") : QStringLiteral("0"));
    };
}

// A count below zero cannot be used: noted, and read as no value.
int32_t negativeAsUnreadable(StoredValueReader& reader, const XmlNode& element, const QString& name,
                             std::optional<int32_t>& value) {
    // Clearing the value makes a negative number count as missing: "-5" as Czas is noted, read as
    // 0, and drops the entry unless everything is kept.
    if (value && *value < 0) {
        reader.unreadable(name, QStringLiteral("%1/%2 is negative").arg(element.name(), name));
        value.reset();
    }
    return value.value_or(0);
}

}  // namespace

QString historyDateText(const QDateTime& when) {
    return when.toString(kDateFormat);
}

RecordFileRead readHistory(const QString& path, HistoryList& into, RecordFileReading reading) {
    into.clear();
    // readHistory does not use last after the call.
    QString last;
    // Every entry is read, whatever the game would do with the other files:
    // the history is only ever added to, so no entry depends on another.
    return readRecordFile(
        path, kLayout, last,
        [&into, reading](StoredValueReader& reader, const XmlNode& element) {
            HistoryRecord record;
            record.playerName = reader.text(&element, kPlayer);
            record.packageName = reader.text(&element, kPackage);
            std::optional<int32_t> board = reader.number(&element, kBoard);
            record.boardName = reader.text(&element, kBoardName);
            std::optional<int32_t> seconds = reader.number(&element, kSeconds);
            // reader.text already notes a date that does not decipher. Comparing the count lets
            // the check below note only a text that deciphers but is no date in kDateFormat.
            const size_t before = reader.unreadableCount();
            const QString date = reader.text(&element, kDate);
            record.solved = QDateTime::fromString(date, kDateFormat);
            // An undecipherable date is noted already.
            if (!record.solved.isValid() && reader.unreadableCount() == before) {
                reader.unreadable(kDate, QStringLiteral("%1/Date is no date").arg(element.name()));
            }
            const std::optional<int32_t> random = reader.number(&element, kRandom);
            record.random = random.value_or(0) != 0;
            // Negatives are checked only after all values are read, so their notes come after the
            // others of the entry.
            record.boardIndex = negativeAsUnreadable(reader, element, kBoard, board);
            record.seconds = negativeAsUnreadable(reader, element, kSeconds, seconds);
            // Losowa must be present too, though any non-zero number reads as random play; the
            // name texts never make an entry incomplete.
            const bool whole = board && seconds && record.solved.isValid() && random;
            if (whole || reading == RecordFileReading::Everything) {
                into.push_back(std::move(record));
            }
            return true;
        },
        RecordFileReading::Everything);
}

QByteArray historyBytes(const HistoryList& history, QDate today) {
    return recordFileBytes(kLayout, history.size(), today.toString(Qt::ISODate),
                           recordWriter(history));
}

bool writeHistory(const QString& path, const HistoryList& history, QDate today, QString* error) {
    return writeRecordFile(path, kLayout, history.size(), today.toString(Qt::ISODate),
                           recordWriter(history), error);
}

}  // namespace tavora
