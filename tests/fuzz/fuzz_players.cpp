// The players file ("Gracze.dat") as the game reads it at start, from any
// bytes: no crash, no hang, no room made for the records the file's count
// claims. Whatever was read, damaged files included, writes back and reads
// again whole and the same, through the stored form and through the game's
// list with its dates.
#include <QDate>
#include <QStringList>

#include "data/players_file.h"
#include "data/stored_date.h"
#include "tests/fuzz/file_input.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/plain_values.h"

using namespace tavora;
using namespace tavora::fuzz;

namespace {

// Formats with a four-digit year: a date read through one writes and reads
// back as the same day (a two-digit year would move it into this century).
const QStringList kDateFormats = {QStringLiteral("d.MM.yyyy"), QStringLiteral("yyyy-MM-dd")};

void checkStoredRoundTrip(const StoredPlayers& read) {
    const QString again = fuzzPath("again.dat");
    FUZZ_CHECK(writeStoredPlayers(again, read));
    FUZZ_CHECK(fileBytes(again) == storedPlayersBytes(read));
    StoredPlayers back;
    const RecordFileRead result = readStoredPlayers(again, back);
    FUZZ_CHECK(result.state == RecordFileState::Whole);
    FUZZ_CHECK(back == read);
}

void checkGameList(const QString& path, const StoredPlayers& stored, const RecordFileRead& expected,
                   const QString& format) {
    PlayersList players;
    const RecordFileRead result = readPlayers(path, players, format);
    FUZZ_CHECK(result.state == expected.state);
    FUZZ_CHECK(players.size() == stored.players.size());
    for (size_t i = 0; i < players.size(); ++i) {
        const PlayerRecord& player = players[i];
        const StoredPlayer& record = stored.players[i];
        FUZZ_CHECK(player.name == record.name && player.packageName == record.packageName);
        FUZZ_CHECK(player.boardIndex == record.boardIndex && player.time == record.time);
        FUZZ_CHECK(player.lastPlayed.date() == readStoredDate(record.date, format));
        FUZZ_CHECK(!player.lastPlayed.isValid() || player.lastPlayed.time() == QTime(0, 0));
    }
    // The game writes its list back with today's date; it reads back the same.
    const QString again = fuzzPath("again-list.dat");
    FUZZ_CHECK(writePlayers(again, players, format, QDate(2024, 5, 6)));
    PlayersList back;
    FUZZ_CHECK(readPlayers(again, back, format).state == RecordFileState::Whole);
    FUZZ_CHECK(back.size() == players.size());
    for (size_t i = 0; i < back.size(); ++i) {
        FUZZ_CHECK(back[i].name == players[i].name);
        FUZZ_CHECK(back[i].packageName == players[i].packageName);
        FUZZ_CHECK(back[i].boardIndex == players[i].boardIndex);
        FUZZ_CHECK(back[i].time == players[i].time);
        FUZZ_CHECK(back[i].lastPlayed == players[i].lastPlayed);
    }
}

void readFile(const QString& path, qsizetype size) {
    StoredPlayers stored;
    const RecordFileRead result = readStoredPlayers(path, stored);
    // Reading everything, as the data tool does, finds damage exactly where
    // the game does, and in a whole file the same records.
    StoredPlayers everything;
    FUZZ_CHECK(readStoredPlayers(path, everything, RecordFileReading::Everything).damaged() ==
               result.damaged());
    FUZZ_CHECK(result.damaged() || everything == stored);
    FUZZ_CHECK(result.state != RecordFileState::Missing);
    FUZZ_CHECK(result.damaged() == !result.problem.isEmpty());
    // Every record read stands for an element of its own in the file.
    FUZZ_CHECK(static_cast<qsizetype>(stored.players.size()) <= size / 8);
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
