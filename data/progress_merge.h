#pragma once

#include <QString>
#include <vector>

#include "data/history_record.h"
#include "data/player_record.h"
#include "data/statistics_record.h"

// Merging the players and statistics lists of one data folder that more
// than one copy of the game writes: the game started twice on one computer,
// or computers sharing one folder. Each copy remembers its list as the file
// held it when the copy last read or wrote it (`known`). Before it writes,
// the copy reads the file again (`file`) and applies to it what it changed
// itself since (`mine` against `known`); the others' changes stay.
//
// Dates count by the day: the files keep no time of day.
namespace tavora {

// A player of this copy stored under another name than the one typed.
struct RenamedPlayer {
    QString typed;
    QString stored;
    bool operator==(const RenamedPlayer&) const = default;
};

struct PlayersMerge {
    PlayersList players;  // what is stored
    // Where each player of `mine` went in `players`; -1 when he is gone.
    std::vector<int> placeOfMine;
    std::vector<RenamedPlayer> renamed;
};

// Players. A player is known by his name and his package (he never changes
// package, and after he finished it his name may be given again); players
// alike in both are told apart by their order.
//  - Created on one side: added. The file keeps its order; what this copy
//    adds follows, in this copy's order, so no copy ever moves another's.
//  - Changed (a board solved) on one side only: that side's record.
//  - Changed on both sides (one player played in both copies): the one
//    further on: more boards solved, then more time counted, then this
//    copy's.
//  - Removed (his package finished) on one side and unchanged on the other:
//    removed.
//  - Removed on one side and changed on the other: kept, with the progress.
//    Progress is never dropped, and the finish entered its result already.
//    The player whose game is in play here (`inPlay`, an index of `mine`)
//    counts as changed: his next solved board must find his record.
//  - A player this copy adds whose name another player of the file has (the
//    same name created by both copies meanwhile, or given again after the
//    first one finished): stored as "Name (2)", or the first of "Name (3)",
//    "Name (4)" ... that is free, and listed in `renamed`. Names stay unique,
//    as the game needs them to be.
//  - A file that is damaged or missing (`fileWhole` false) cannot tell what
//    was removed: every player this copy knew stays as it knew him, and of
//    the file only the players this copy did not know are taken.
PlayersMerge mergePlayers(const PlayersList& known, const PlayersList& mine,
                          const PlayersList& file, bool fileWhole, int inPlay = -1);

// Statistics entries are only ever added: what is stored is the file's
// entries followed by those this copy added since (`mine` less `known`,
// counted by value). A damaged or missing file keeps every entry this copy
// knew as well.
StatisticsList mergeStatistics(const StatisticsList& known, const StatisticsList& mine,
                               const StatisticsList& file, bool fileWhole);

// History entries are only ever added too, and merge as the statistics do,
// an entry known by all its values (its date to the second). Then each
// player, and random play, keeps his newest `perPlayer` entries (see
// capHistory).
HistoryList mergeHistory(const HistoryList& known, const HistoryList& mine, const HistoryList& file,
                         bool fileWhole, int perPlayer = kHistoryRecordsPerPlayer);
// Drops the oldest entries (by date, then by place) of every player who
// has more than `perPlayer`; the others keep their order.
void capHistory(HistoryList& history, int perPlayer = kHistoryRecordsPerPlayer);

// Whether two lists store the same: the same records in the same order,
// dates by the day.
bool sameStored(const PlayersList& a, const PlayersList& b);
bool sameStored(const StatisticsList& a, const StatisticsList& b);
bool sameStored(const HistoryList& a, const HistoryList& b);

}  // namespace tavora
