#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "data/history_record.h"

// Personal records drawn from the history of solved boards: whether a solve
// beats the best time of its board, and per board of a package the best
// time, the last one and how often it was solved. A board is known by its
// package's name and its place in the package; "who" is a player's name,
// or random play.
namespace tavora {

// Whose records: a player, or the boards drawn at random.
struct RecordsOwner {
    QString playerName;  // empty for random play
    bool random = false;
    bool operator==(const RecordsOwner&) const = default;
    bool owns(const HistoryRecord& record) const {
        return record.random == random && (random || record.playerName == playerName);
    }
};

enum class SolveVerdict {
    FirstSolve,  // no earlier time to beat
    NewBest,     // faster than every earlier solve
    NotBest,     // as fast as the best or slower
};

struct SolveNote {
    SolveVerdict verdict = SolveVerdict::FirstSolve;
    int seconds = 0;
    int best = 0;  // the best before this solve; 0 for a first one
    bool operator==(const SolveNote&) const = default;
};

// How `solve` compares with the earlier solves of its board by its owner
// in `history` (which does not hold it yet).
SolveNote judgeSolve(const HistoryList& history, const HistoryRecord& solve);

struct BoardRecords {
    int boardIndex = 0;
    QString boardName;
    int solves = 0;
    std::optional<int> best;
    std::optional<int> last;  // of the newest solve
    bool operator==(const BoardRecords&) const = default;
};

// One row per board of the package: the boards named in `boardNames` (the
// package as it is now, may be empty when it cannot be read) and any other
// board the owner solved in it, by their places. A board solved under
// another name at its place keeps the package's name.
std::vector<BoardRecords> boardRecords(const HistoryList& history, const RecordsOwner& owner,
                                       const QString& packageName, const QStringList& boardNames);

// Everyone with records: players by name in the order first met, random
// play last.
std::vector<RecordsOwner> recordsOwners(const HistoryList& history);
// The packages the owner solved boards of, in the order first met.
QStringList recordsPackages(const HistoryList& history, const RecordsOwner& owner);

// Seconds as minutes and seconds, "0:42", "12:05"; from an hour on
// "1:02:03".
QString formatSolveTime(int seconds);

}  // namespace tavora
