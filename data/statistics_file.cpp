/*
 * Connects the statistics file to the shared record file code. kLayout and the four value names
 * fix the file's shape, and one recordWriter serves both for the bytes and for the atomic write.
 * Stored entries keep their dates as text. readStatistics and writeStatistics convert between that
 * text and the program's StatisticsRecord dates, using storedDateText and StoredDateReader with
 * the short date format.
 */
#include "data/statistics_file.h"

#include "data/stored_date.h"

namespace tavora {
namespace {

const RecordFileLayout kLayout{QStringLiteral("Statystyka"), QStringLiteral("Wpis"),
                               QStringLiteral("entries")};
// The names of each entry's values; the writer appends them in this order.
const QString kPackage = QStringLiteral("Zestaw");
const QString kPlayer = QStringLiteral("Gracz");
const QString kTime = QStringLiteral("Czas");
const QString kDate = QStringLiteral("Date");

// The lambda holds file by reference, so it must not outlive the call it is passed to.
RecordWriter recordWriter(const StoredStatistics& file) {
    return [&file](XmlNode& element, size_t i) {
        const StoredStatisticsEntry& entry = file.entries[i];
        addValue(element, kPackage, entry.packageName);
        addValue(element, kPlayer, entry.playerName);
        addValue(element, kTime, QString::number(entry.time));
        addValue(element, kDate, entry.date);
    };
}

}  // namespace

RecordFileRead readStoredStatistics(const QString& path, StoredStatistics& into,
                                    RecordFileReading reading) {
    // Resetting first leaves `into` empty when the file is missing.
    into = StoredStatistics{};
    return readRecordFile(
        path, kLayout, into.last,
        [&into](StoredValueReader& reader, const XmlNode& element) {
            const bool everything = reader.readsEverything();
            StoredStatisticsEntry entry;
            entry.packageName = reader.text(&element, kPackage);
            entry.playerName = reader.text(&element, kPlayer);
            const std::optional<int32_t> time = reader.number(&element, kTime);
            entry.time = time.value_or(0);
            // Date is read only when the time was read, or when everything is read. An entry whose
            // time fails in game reading keeps an empty date.
            if (time || everything) {
                entry.date = reader.text(&element, kDate);
            }
            // An entry with package "A" and no Czas is still kept, with time 0, because it names a
            // package. An entry naming neither a package nor a player, and with no time, is
            // dropped unless everything is read.
            if (time || everything || !entry.packageName.isEmpty() || !entry.playerName.isEmpty()) {
                into.entries.push_back(std::move(entry));
            }
            // Answering false ends game reading at this entry.
            return time.has_value();
        },
        reading);
}

QByteArray storedStatisticsBytes(const StoredStatistics& file) {
    return recordFileBytes(kLayout, file.entries.size(), file.last, recordWriter(file));
}

bool writeStoredStatistics(const QString& path, const StoredStatistics& file, QString* error) {
    return writeRecordFile(path, kLayout, file.entries.size(), file.last, recordWriter(file),
                           error);
}

// Only the day of the date is stored, so its time of day is lost.
StoredStatisticsEntry storedStatisticsEntry(const StatisticsRecord& entry,
                                            const QString& shortDateFormat) {
    return {entry.packageName, entry.playerName, entry.time,
            storedDateText(entry.date.date(), shortDateFormat)};
}

StatisticsRecord statisticsRecord(const StoredStatisticsEntry& stored,
                                  const QString& shortDateFormat) {
    // Each call builds its own date cache. For a whole file, readStatistics shares one reader
    // across all entries.
    StoredDateReader dates(shortDateFormat);
    return {stored.packageName, stored.playerName, stored.time, dates.dayStart(stored.date)};
}

RecordFileRead readStatistics(const QString& path, StatisticsList& into,
                              const QString& shortDateFormat) {
    StoredStatistics stored;
    const RecordFileRead result = readStoredStatistics(path, stored);
    into.clear();
    into.reserve(stored.entries.size());
    // One reader for all entries, so each distinct date text is parsed once. A date that cannot be
    // read becomes an invalid QDateTime, and the entry stays.
    StoredDateReader dates(shortDateFormat);
    for (StoredStatisticsEntry& entry : stored.entries) {
        into.push_back({std::move(entry.packageName), std::move(entry.playerName), entry.time,
                        dates.dayStart(entry.date)});
    }
    return result;
}

bool writeStatistics(const QString& path, const StatisticsList& entries,
                     const QString& shortDateFormat, QDate today, QString* error) {
    StoredStatistics stored;
    stored.entries.reserve(entries.size());
    for (const StatisticsRecord& entry : entries) {
        stored.entries.push_back(storedStatisticsEntry(entry, shortDateFormat));
    }
    // Last always takes the given day, not any date from the entries.
    stored.last = storedDateText(today, shortDateFormat);
    return writeStoredStatistics(path, stored, error);
}

void addStatisticsEntry(StatisticsList& entries, const QString& packageName,
                        const QString& playerName, int32_t time, const QDateTime& when) {
    // The entry is appended at the end; nothing sorts the list.
    entries.push_back({packageName, playerName, time, when});
}

}  // namespace tavora
