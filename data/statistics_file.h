#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

#include "data/record_file.h"
#include "data/statistics_record.h"

// The statistics file, "Stat.dat": every package a player has finished,
// oldest first. The same form as the players file:
//   Statystyka / Ilosc, Wpis0 .. Wpis(n-1) / Zestaw, Gracz, Czas, Date,
//   then Last (the day the file was written).
namespace tavora {

// An entry as the file stores it: the date as its stored text.
struct StoredStatisticsEntry {
    QString packageName;
    QString playerName;
    int32_t time = 0;
    QString date;
    bool operator==(const StoredStatisticsEntry&) const = default;
};

struct StoredStatistics {
    std::vector<StoredStatisticsEntry> entries;
    QString last;  // the day the file was written, as stored
    bool operator==(const StoredStatistics&) const = default;
};

// Reads entry by entry, as readStoredPlayers does: up to the stated number
// and no further than the entries present; the failing entry stays when it
// names a package or a player. Reading everything keeps every entry, as
// for the players file.
RecordFileRead readStoredStatistics(const QString& path, StoredStatistics& into,
                                    RecordFileReading reading = RecordFileReading::AsTheGame);

// Writes the file atomically; the program and the data tool share it.
bool writeStoredStatistics(const QString& path, const StoredStatistics& file,
                           QString* error = nullptr);
QByteArray storedStatisticsBytes(const StoredStatistics& file);

StoredStatisticsEntry storedStatisticsEntry(const StatisticsRecord& entry,
                                            const QString& shortDateFormat);
StatisticsRecord statisticsRecord(const StoredStatisticsEntry& stored,
                                  const QString& shortDateFormat);

// The statistics list from the file; `into` is replaced by what could be
// read, empty when the file is missing. Dates never stop the reading.
RecordFileRead readStatistics(const QString& path, StatisticsList& into,
                              const QString& shortDateFormat);

bool writeStatistics(const QString& path, const StatisticsList& entries,
                     const QString& shortDateFormat, QDate today, QString* error = nullptr);

// Appends the result of a finished package.
void addStatisticsEntry(StatisticsList& entries, const QString& packageName,
                        const QString& playerName, int32_t time, const QDateTime& when);

}  // namespace tavora
