// The players and statistics readers on any file: they answer without a
// crash, a hang or an allocation the file's own count asks for, reading
// everything agrees with the game's reading, and a file read whole writes
// back and reads again the same.
#include "data/players_file.h"
#include "data/statistics_file.h"
#include "tests/fuzz/file_input.h"

using namespace tavora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzzInputFile(data, size);
    const QString again = path + QStringLiteral(".again");

    PlayersList players;
    (void)readPlayers(path, players, QStringLiteral("d.MM.yyyy"));
    StatisticsList statistics;
    (void)readStatistics(path, statistics, QStringLiteral("M/d/yy"));

    // Reading everything (as the data tool does) finds damage exactly where
    // the game does, and in a whole file the same records.
    StoredPlayers storedPlayers;
    const bool playersDamaged = readStoredPlayers(path, storedPlayers).damaged();
    StoredPlayers allPlayers;
    if (readStoredPlayers(path, allPlayers, RecordFileReading::Everything).damaged() !=
            playersDamaged ||
        (!playersDamaged && !(allPlayers == storedPlayers))) {
        __builtin_trap();
    }
    StoredStatistics allStatistics;
    StoredStatistics gameStatistics;
    const bool statisticsDamaged = readStoredStatistics(path, gameStatistics).damaged();
    if (readStoredStatistics(path, allStatistics, RecordFileReading::Everything).damaged() !=
            statisticsDamaged ||
        (!statisticsDamaged && !(allStatistics == gameStatistics))) {
        __builtin_trap();
    }

    if (!playersDamaged && writeStoredPlayers(again, storedPlayers)) {
        StoredPlayers back;
        if (readStoredPlayers(again, back).damaged() || !(back == storedPlayers)) {
            __builtin_trap();
        }
    }
    StoredStatistics storedStatistics;
    if (!readStoredStatistics(path, storedStatistics).damaged() &&
        writeStoredStatistics(again, storedStatistics)) {
        StoredStatistics back;
        if (readStoredStatistics(again, back).damaged() || !(back == storedStatistics)) {
            __builtin_trap();
        }
    }
    return 0;
}
