/*
 * Derives personal records from the history of solved boards, reading only the list it is given. A
 * board is matched by package name and place, and a record belongs to an owner through
 * RecordsOwner::owns. judgeSolve compares one new time with the owner's fastest earlier time on
 * that board. boardRecords folds the owner's solves of one package into rows by place, starting
 * from the package's current board names. recordsOwners and recordsPackages list who has records
 * and in which packages, and formatSolveTime renders seconds.
 */
#include "model/records.h"

#include <algorithm>
#include <map>
#include <set>

namespace tavora {
namespace {

// The board's name is not compared, so a renamed board at the same place still counts as the same
// board.
bool sameBoard(const HistoryRecord& a, const HistoryRecord& b) {
    return a.packageName == b.packageName && a.boardIndex == b.boardIndex;
}

}  // namespace

SolveNote judgeSolve(const HistoryList& history, const HistoryRecord& solve) {
    const RecordsOwner owner{solve.playerName, solve.random};
    std::optional<int> best;
    for (const HistoryRecord& earlier : history) {
        if (owner.owns(earlier) && sameBoard(earlier, solve)) {
            // value_or seeds the minimum with the first match, so earlier times 90, 75 and 80
            // leave best at 75.
            best = std::min(best.value_or(earlier.seconds), earlier.seconds);
        }
    }
    if (!best) {
        return {SolveVerdict::FirstSolve, solve.seconds, 0};
    }
    // A tie is not a record: with best 75, a solve of 75 gives NotBest and 74 gives NewBest.
    return {solve.seconds < *best ? SolveVerdict::NewBest : SolveVerdict::NotBest, solve.seconds,
            *best};
}

std::vector<BoardRecords> boardRecords(const HistoryList& history, const RecordsOwner& owner,
                                       const QString& packageName, const QStringList& boardNames) {
    std::map<int, BoardRecords> boards;
    for (qsizetype i = 0; i < boardNames.size(); ++i) {
        const int index = static_cast<int>(i);
        // Every named board gets a row even if it was never solved, with count 0 and no best or
        // last time.
        boards[index] = {index, boardNames[i], 0, std::nullopt, std::nullopt};
    }
    std::map<int, QDateTime> newest;
    for (const HistoryRecord& record : history) {
        if (!owner.owns(record) || record.packageName != packageName) {
            continue;
        }
        // A place missing from boardNames gets a row named after the record. A place that was
        // seeded keeps the package's current name.
        auto [place, added] = boards.try_emplace(record.boardIndex);
        BoardRecords& board = place->second;
        if (added) {
            board.boardIndex = record.boardIndex;
            board.boardName = record.boardName;
        }
        ++board.solves;
        board.best = std::min(board.best.value_or(record.seconds), record.seconds);
        // Copies merge their solves one after the other: the newest by date,
        // and of equal dates the one added last.
        auto [when, first] = newest.try_emplace(record.boardIndex, record.solved);
        if (first || record.solved >= when->second) {
            when->second = record.solved;
            board.last = record.seconds;
        }
    }
    std::vector<BoardRecords> rows;
    rows.reserve(boards.size());
    // The map yields rows by ascending place, with extra places mixed in among the named ones.
    for (auto& [index, board] : boards) {
        rows.push_back(std::move(board));
    }
    return rows;
}

std::vector<RecordsOwner> recordsOwners(const HistoryList& history) {
    std::vector<RecordsOwner> owners;
    std::set<QString> seen;
    bool random = false;
    for (const HistoryRecord& record : history) {
        if (record.random) {
            random = true;
        } else if (seen.insert(record.playerName).second) {
            owners.push_back({record.playerName, false});
        }
    }
    // All random solves share one owner, which goes after every player however early those solves
    // appear.
    if (random) {
        owners.push_back({QString(), true});
    }
    return owners;
}

QStringList recordsPackages(const HistoryList& history, const RecordsOwner& owner) {
    QStringList packages;
    std::set<QString> seen;
    for (const HistoryRecord& record : history) {
        if (owner.owns(record) && seen.insert(record.packageName).second) {
            packages << record.packageName;
        }
    }
    return packages;
}

QString formatSolveTime(int seconds) {
    // Negative seconds show as 0:00. For 3723, hours is 1, minutes is 2 and rest is "03", giving
    // "1:02:03"; 42 gives "0:42".
    seconds = std::max(seconds, 0);
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    const QString rest = QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (hours > 0) {
        return QStringLiteral("%1:%2:%3")
            .arg(hours)
            .arg(minutes, 2, 10, QLatin1Char('0'))
            .arg(rest);
    }
    return QStringLiteral("%1:%2").arg(minutes).arg(rest);
}

}  // namespace tavora
