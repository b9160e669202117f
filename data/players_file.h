#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

#include "data/player_record.h"
#include "data/record_file.h"

// The players file, "Gracze.dat": every player who has started a package and
// not finished it, with the point reached. UTF-16LE XML, every value
// enciphered:
//   Gracze / Ilosc, Gracz0 .. Gracz(n-1) / Name, Zestaw, Plansza, Czas, Date,
//   then Last (the day the file was written).
namespace tavora {

// A player as the file stores him: the date as its stored text.
struct StoredPlayer {
    QString name;
    QString packageName;
    int32_t boardIndex = 0;
    int32_t time = 0;
    QString date;
    bool operator==(const StoredPlayer&) const = default;
};

struct StoredPlayers {
    std::vector<StoredPlayer> players;
    QString last;  // the day the file was written, as stored
    bool operator==(const StoredPlayers&) const = default;
};

// Reads the file record by record up to the number it states, and no
// further than the records really there: a record missing or failing to
// read stops the reading. What was read stays in `into`: every whole
// record, and the failing one when it has a name (a record without a name
// is no player); the stored number is never used to make room. Damaged:
// the file could not be read or parsed, the number is missing, negative or
// no number, a record failed, a value did not decipher, or more records
// follow than the number says. Reading everything (for the tools) keeps
// every record, each read whole; a value that cannot be read is then empty
// or 0 and listed in the result's `unreadable`.
RecordFileRead readStoredPlayers(const QString& path, StoredPlayers& into,
                                 RecordFileReading reading = RecordFileReading::AsTheGame);

// Writes the file (atomically: on failure the old file stays as it was).
// The program and the data tool both write through this, so the same
// values give the same bytes.
bool writeStoredPlayers(const QString& path, const StoredPlayers& file, QString* error = nullptr);
// The bytes writeStoredPlayers writes.
QByteArray storedPlayersBytes(const StoredPlayers& file);

// Between a player and his stored form. A date that cannot be read is an
// invalid date; a read date has no time of day (00:00).
StoredPlayer storedPlayer(const PlayerRecord& player, const QString& shortDateFormat);
PlayerRecord playerRecord(const StoredPlayer& stored, const QString& shortDateFormat);

// The players list from the file: `into` is replaced by what could be read
// (see readStoredPlayers); empty when the file is missing. Dates are read
// leniently (see readStoredDate) and one that cannot be read never stops
// the reading.
RecordFileRead readPlayers(const QString& path, PlayersList& into, const QString& shortDateFormat);

// Writes the list, dates in the given format, `today` as the day written.
bool writePlayers(const QString& path, const PlayersList& players, const QString& shortDateFormat,
                  QDate today, QString* error = nullptr);

}  // namespace tavora
