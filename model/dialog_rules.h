#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "model/program_state.h"

// The rules behind the dialog windows, free of any window: a new player's
// name, finding and continuing a stored player, entering a player game, the
// results shown per package and entering a finished package.
namespace tavora {

enum class NameCheck {
    Accepted,
    Empty,       // nothing typed
    Taken,       // a stored player has exactly this name
    Unstorable,  // holds characters the stored files cannot hold
};

// A name is taken as typed (no trimming: blanks are a name too). Names are
// compared whole and with letter case, so "ala" is not "Ala". The players
// file holds 8-bit Windows-1250 text, so a character it cannot hold is
// refused rather than stored as '?'.
NameCheck checkNewPlayerName(const QString& name, const PlayersList& players);
// The characters of the text that Windows-1250 cannot hold, each once, in
// the order met.
QString unstorableCharacters(const QString& text);

// The first package whose name equals `name` exactly; -1 when there is none.
int findPackageByName(const PackageList& packages, const QString& name);

enum class ContinueCheck {
    Ready,
    Finished,         // every board of the package is solved already
    DamagedProgress,  // a board number below zero
};
// Whether the player's next board is a board of the package.
ContinueCheck checkContinue(const PlayerRecord& player, const Package& package);

// Puts a package read from `filePath` in play as a player game of player
// `playerIndex`, at board `boardIndex` with `elapsedSeconds` counted. The
// board must be one of the package's; the caller then starts it.
void enterPlayerGame(PlayState& game, const QString& filePath, Package package, int playerIndex,
                     int boardIndex, int elapsedSeconds);

// The package names of the statistics window's box: in stored order, each
// once; names that differ only in letter case count as one, written as
// first met.
QStringList statisticsPackageNames(const StatisticsList& statistics);
// The position of `name` among `names`, ignoring letter case; -1 if absent.
int indexOfNoCase(const QStringList& names, const QString& name);
// The results of one package (exact, case-sensitive name), fastest first;
// equal times keep their stored order.
StatisticsList resultsFor(const StatisticsList& statistics, const QString& packageName);

// The player of the game in play, or nothing when the index names none.
const PlayerRecord* currentPlayer(const ProgramState& state);
// Enters the current player's finished package in the statistics: the
// package in play, the player's name, the time counted, `finished`.
void addStatisticsEntry(ProgramState& state, const QDateTime& finished);
// Removes the current player from the players list (the players after him
// move up); no player is current afterwards.
void removeCurrentPlayer(ProgramState& state);

}  // namespace tavora
