// The players and statistics readers on any file: they answer without a
// crash, a hang or an allocation the file's own count asks for, and a file
// read whole writes back and reads again the same.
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

    StoredPlayers storedPlayers;
    if (!readStoredPlayers(path, storedPlayers).damaged() &&
        writeStoredPlayers(again, storedPlayers)) {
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
