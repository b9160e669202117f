// The statistics file ("Stat.dat") as the game reads it at start, from any
// bytes: no crash, no hang, no room made for the entries the file's count
// claims. Whatever was read, damaged files included, writes back and reads
// again whole and the same, through the stored form and through the game's
// list with its dates.
#include <QDate>
#include <QStringList>

#include "data/statistics_file.h"
#include "data/stored_date.h"
#include "tests/fuzz/file_input.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/plain_values.h"

using namespace tavora;
using namespace tavora::fuzz;

namespace {

// Formats with a four-digit year: a date read through one writes and reads
// back as the same day (a two-digit year would move it into this century).
const QStringList kDateFormats = {QStringLiteral("M/d/yyyy"), QStringLiteral("yyyy-MM-dd")};

void checkStoredRoundTrip(const StoredStatistics& read) {
    const QString again = fuzzPath("again.dat");
    FUZZ_CHECK(writeStoredStatistics(again, read));
    FUZZ_CHECK(fileBytes(again) == storedStatisticsBytes(read));
    StoredStatistics back;
    const RecordFileRead result = readStoredStatistics(again, back);
    FUZZ_CHECK(result.state == RecordFileState::Whole);
    FUZZ_CHECK(back == read);
}

void checkGameList(const QString& path, const StoredStatistics& stored,
                   const RecordFileRead& expected, const QString& format) {
    StatisticsList entries;
    const RecordFileRead result = readStatistics(path, entries, format);
    FUZZ_CHECK(result.state == expected.state);
    FUZZ_CHECK(entries.size() == stored.entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const StatisticsRecord& entry = entries[i];
        const StoredStatisticsEntry& record = stored.entries[i];
        FUZZ_CHECK(entry.packageName == record.packageName);
        FUZZ_CHECK(entry.playerName == record.playerName && entry.time == record.time);
        FUZZ_CHECK(entry.date.date() == readStoredDate(record.date, format));
        FUZZ_CHECK(!entry.date.isValid() || entry.date.time() == QTime(0, 0));
    }
    // The game writes its list back with today's date; it reads back the same.
    const QString again = fuzzPath("again-list.dat");
    FUZZ_CHECK(writeStatistics(again, entries, format, QDate(2024, 5, 6)));
    StatisticsList back;
    FUZZ_CHECK(readStatistics(again, back, format).state == RecordFileState::Whole);
    FUZZ_CHECK(back.size() == entries.size());
    for (size_t i = 0; i < back.size(); ++i) {
        FUZZ_CHECK(back[i].packageName == entries[i].packageName);
        FUZZ_CHECK(back[i].playerName == entries[i].playerName);
        FUZZ_CHECK(back[i].time == entries[i].time);
        FUZZ_CHECK(back[i].date == entries[i].date);
    }
}

void readFile(const QString& path, qsizetype size) {
    StoredStatistics stored;
    const RecordFileRead result = readStoredStatistics(path, stored);
    // Reading everything, as the data tool does, finds damage exactly where
    // the game does, and in a whole file the same records.
    StoredStatistics everything;
    FUZZ_CHECK(readStoredStatistics(path, everything, RecordFileReading::Everything).damaged() ==
               result.damaged());
    FUZZ_CHECK(result.damaged() || everything == stored);
    FUZZ_CHECK(result.state != RecordFileState::Missing);
    FUZZ_CHECK(result.damaged() == !result.problem.isEmpty());
    // Every entry read stands for an element of its own in the file.
    FUZZ_CHECK(static_cast<qsizetype>(stored.entries.size()) <= size / 8);
    checkStoredRoundTrip(stored);
    for (const QString& format : kDateFormats) {
        checkGameList(path, stored, result, format);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    readAsGivenAndEnciphered(data, size, readFile);
    return 0;
}
