/*
 * Maps the players list onto the generic record file. kLayout gives the element names,
 * recordWriter turns each StoredPlayer into five enciphered values, and the reading lambda
 * rebuilds them through StoredValueReader. readPlayers and writePlayers convert between
 * PlayerRecord and StoredPlayer, turning dates into and out of their stored text with the given
 * short date format.
 */
#include "data/players_file.h"

#include "data/stored_date.h"

namespace tavora {
namespace {

// The root element, the prefix of the numbered records (Gracz0, Gracz1, ...) and the word used in
// damage messages.
const RecordFileLayout kLayout{QStringLiteral("Gracze"), QStringLiteral("Gracz"),
                               QStringLiteral("players")};
// These element names must match the file on disk; changing any of them makes existing files
// unreadable.
const QString kName = QStringLiteral("Name");
const QString kPackage = QStringLiteral("Zestaw");
const QString kBoard = QStringLiteral("Plansza");
const QString kTime = QStringLiteral("Czas");
const QString kDate = QStringLiteral("Date");

RecordWriter recordWriter(const StoredPlayers& file) {
    // The writer keeps a reference to file, so it must run while file is alive; both callers run
    // it at once. Values are written in the order the reader expects.
    return [&file](XmlNode& element, size_t i) {
        const StoredPlayer& player = file.players[i];
        addValue(element, kName, player.name);
        addValue(element, kPackage, player.packageName);
        addValue(element, kBoard, QString::number(player.boardIndex));
        addValue(element, kTime, QString::number(player.time));
        addValue(element, kDate, player.date);
    };
}

}  // namespace

RecordFileRead readStoredPlayers(const QString& path, StoredPlayers& into,
                                 RecordFileReading reading) {
    // Reset first, so a missing file leaves an empty list and an empty last.
    into = StoredPlayers{};
    return readRecordFile(
        path, kLayout, into.last,
        [&into](StoredValueReader& reader, const XmlNode& element) {
            const bool everything = reader.readsEverything();
            StoredPlayer player;
            player.name = reader.text(&element, kName);
            player.packageName = reader.text(&element, kPackage);
            // As the game reads, a number that fails ends the record there.
            const std::optional<int32_t> board = reader.number(&element, kBoard);
            // When Plansza fails, Czas is not even read, unless everything is being read.
            const std::optional<int32_t> time =
                board || everything ? reader.number(&element, kTime) : std::nullopt;
            player.boardIndex = board.value_or(0);
            player.time = time.value_or(0);
            // whole needs both numbers. Returning false makes readRecordFile stop at this record,
            // unless everything is read.
            const bool whole = board && time;
            // The date is read only for a whole record or when reading everything, so a failing
            // record keeps an empty date.
            if (whole || everything) {
                player.date = reader.text(&element, kDate);
            }
            // The failing record, filled up to the failing value, stays when
            // it names a player.
            if (whole || everything || !player.name.isEmpty()) {
                into.players.push_back(std::move(player));
            }
            return whole;
        },
        reading);
}

QByteArray storedPlayersBytes(const StoredPlayers& file) {
    return recordFileBytes(kLayout, file.players.size(), file.last, recordWriter(file));
}

bool writeStoredPlayers(const QString& path, const StoredPlayers& file, QString* error) {
    return writeRecordFile(path, kLayout, file.players.size(), file.last, recordWriter(file),
                           error);
}

StoredPlayer storedPlayer(const PlayerRecord& player, const QString& shortDateFormat) {
    // Only the date part of lastPlayed is kept, so any time of day is lost on writing.
    return {player.name, player.packageName, player.boardIndex, player.time,
            storedDateText(player.lastPlayed.date(), shortDateFormat)};
}

PlayerRecord playerRecord(const StoredPlayer& stored, const QString& shortDateFormat) {
    // dayStart turns the stored text into a QDateTime for that day.
    StoredDateReader dates(shortDateFormat);
    return {stored.name, stored.packageName, stored.boardIndex, stored.time,
            dates.dayStart(stored.date)};
}

RecordFileRead readPlayers(const QString& path, PlayersList& into, const QString& shortDateFormat) {
    StoredPlayers stored;
    // The result is returned even when damaged, so the caller gets both the state and whatever
    // records were read.
    const RecordFileRead result = readStoredPlayers(path, stored);
    into.clear();
    into.reserve(stored.players.size());
    StoredDateReader dates(shortDateFormat);
    // One StoredDateReader serves every record. Names are moved out, since stored is discarded
    // afterwards.
    for (StoredPlayer& player : stored.players) {
        into.push_back({std::move(player.name), std::move(player.packageName), player.boardIndex,
                        player.time, dates.dayStart(player.date)});
    }
    return result;
}

bool writePlayers(const QString& path, const PlayersList& players, const QString& shortDateFormat,
                  QDate today, QString* error) {
    StoredPlayers stored;
    stored.players.reserve(players.size());
    for (const PlayerRecord& player : players) {
        stored.players.push_back(storedPlayer(player, shortDateFormat));
    }
    // last is the writing day passed in, not a date taken from any record.
    stored.last = storedDateText(today, shortDateFormat);
    return writeStoredPlayers(path, stored, error);
}

}  // namespace tavora
