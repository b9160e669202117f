/*
 * Merges a copy's players, statistics and history with the lists now in the file, using what the
 * copy knew of the file as the common base. Players are matched by PlayerKey, in which an
 * occurrence count tells apart records with the same name and package. mergePlayers walks the
 * file's records in order and decides each against known and mine, then appends this copy's
 * remaining players and renames clashes. Statistics and history go through mergeAdded, which
 * counts entries by a value key and appends only the surplus. History is then capped per player.
 */
#include "data/progress_merge.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace tavora {
namespace {

// ---- Players ---------------------------------------------------------------

// A player's name, his package and how many alike stand before him.
using PlayerKey = std::tuple<QString, QString, int>;

// The third key part counts the earlier records with the same name and package. For example, [A/p,
// B/p, A/p] gives (A,p,0), (B,p,0), (A,p,1), so matching across lists pairs the n-th alike record
// in each.
std::vector<PlayerKey> keysOf(const PlayersList& players) {
    std::map<std::pair<QString, QString>, int> seen;
    std::vector<PlayerKey> keys;
    keys.reserve(players.size());
    for (const PlayerRecord& player : players) {
        keys.emplace_back(player.name, player.packageName,
                          seen[{player.name, player.packageName}]++);
    }
    return keys;
}

// keysOf makes every key unique, so each key gets exactly one place.
std::map<PlayerKey, size_t> placesOf(const std::vector<PlayerKey>& keys) {
    std::map<PlayerKey, size_t> places;
    for (size_t i = 0; i < keys.size(); ++i) {
        places.emplace(keys[i], i);
    }
    return places;
}

bool sameRecord(const PlayerRecord& a, const PlayerRecord& b) {
    // lastPlayed is compared by date only, matching what the files can store.
    return a.name == b.name && a.packageName == b.packageName && a.boardIndex == b.boardIndex &&
           a.time == b.time && a.lastPlayed.date() == b.lastPlayed.date();
}

// Of two records of one player played in both copies, the one further on.
const PlayerRecord& furtherOn(const PlayerRecord& mine, const PlayerRecord& file) {
    // For example, boards 5 against 4 gives the record at 5. With equal boards, times 300 against
    // 250 give the one at 300; equal boards and equal times give mine.
    if (mine.boardIndex != file.boardIndex) {
        return mine.boardIndex > file.boardIndex ? mine : file;
    }
    return file.time > mine.time ? file : mine;
}

// What the file is taken to hold: itself when whole; otherwise what this
// copy knew, and the players it did not know.
PlayersList fileAsTaken(const PlayersList& known, const PlayersList& file, bool fileWhole) {
    if (fileWhole) {
        return file;
    }
    // A damaged file may have lost records, so a player absent from it cannot be told from a
    // removed one. Starting from known means no known player is treated as removed.
    PlayersList taken = known;
    const std::map<PlayerKey, size_t> knownPlaces = placesOf(keysOf(known));
    const std::vector<PlayerKey> fileKeys = keysOf(file);
    for (size_t i = 0; i < file.size(); ++i) {
        if (!knownPlaces.contains(fileKeys[i])) {
            taken.push_back(file[i]);
        }
    }
    return taken;
}

QString freeName(const QString& name, const std::set<QString>& taken) {
    // Suffixes are tried from 2 upward. For example, with "Ann" and "Ann (2)" taken, the result is
    // "Ann (3)".
    for (int n = 2;; ++n) {
        QString candidate = name + QStringLiteral(" (%1)").arg(n);
        if (!taken.contains(candidate)) {
            return candidate;
        }
    }
}

// ---- Statistics ------------------------------------------------------------

using EntryKey = std::tuple<QString, QString, int32_t, qint64>;

EntryKey keyOf(const StatisticsRecord& entry) {
    // The date is keyed by its Julian day, so entries that differ only in time of day count as the
    // same.
    return {entry.packageName, entry.playerName, entry.time, entry.date.date().toJulianDay()};
}

// How many of each entry a list holds.
template <typename List, typename KeyOf>
auto countsOf(const List& entries, KeyOf keyOf) {
    // entries.front() appears only inside decltype, which does not evaluate it, so an empty list
    // is fine.
    std::map<decltype(keyOf(entries.front())), int> counts;
    for (const auto& entry : entries) {
        ++counts[keyOf(entry)];
    }
    return counts;
}

// Appends the entries of `from` that `counts` does not account for, using
// up the counts on the way.
template <typename List, typename KeyOf, typename Counts>
void appendBeyond(List& to, const List& from, KeyOf keyOf, Counts counts) {
    for (const auto& entry : from) {
        // operator[] gives 0 for a key not counted, so that entry is appended. For example, an
        // entry twice in known and three times in mine uses up two counts and appends the third
        // copy.
        int& left = counts[keyOf(entry)];
        if (left > 0) {
            --left;
        } else {
            to.push_back(entry);
        }
    }
}

// Entries that are only ever added: the file's, then those this copy added
// since it knew the file (and, when the file is damaged or missing, those
// it knew).
template <typename List, typename KeyOf>
List mergeAdded(const List& known, const List& mine, const List& file, bool fileWhole,
                KeyOf keyOf) {
    // Starting from the file keeps every other copy's additions. When the file is damaged, the
    // known entries it lacks are put back first. Then the entries mine has beyond known are
    // appended.
    List result = file;
    if (!fileWhole) {
        appendBeyond(result, known, keyOf, countsOf(file, keyOf));
    }
    appendBeyond(result, mine, keyOf, countsOf(known, keyOf));
    return result;
}

// ---- History ---------------------------------------------------------------

using HistoryKey = std::tuple<QString, bool, QString, int32_t, QString, int32_t, qint64>;

HistoryKey historyKeyOf(const HistoryRecord& record) {
    // Dates count to the second, and every invalid date keys as 0, so invalid dates compare equal.
    return {record.playerName,
            record.random,
            record.packageName,
            record.boardIndex,
            record.boardName,
            record.seconds,
            record.solved.isValid() ? record.solved.toSecsSinceEpoch() : 0};
}

}  // namespace

PlayersMerge mergePlayers(const PlayersList& known, const PlayersList& mine,
                          const PlayersList& file, bool fileWhole, int inPlay) {
    // Everything below works on the file as taken, so with a damaged file no known player counts
    // as removed there.
    const PlayersList taken = fileAsTaken(known, file, fileWhole);
    const std::vector<PlayerKey> takenKeys = keysOf(taken);
    const std::vector<PlayerKey> mineKeys = keysOf(mine);
    const std::map<PlayerKey, size_t> knownPlaces = placesOf(keysOf(known));
    const std::map<PlayerKey, size_t> minePlaces = placesOf(mineKeys);
    const std::map<PlayerKey, size_t> takenPlaces = placesOf(takenKeys);

    PlayersMerge merge;
    // -1 marks a player of mine not placed yet; any still -1 at the end is gone from the result.
    merge.placeOfMine.assign(mine.size(), -1);
    PlayersList& result = merge.players;
    // The index of mine is recorded as result.size() before the push, which is exactly the place
    // the record takes.
    const auto place = [&](const PlayerRecord& record, std::optional<size_t> ofMine) {
        if (ofMine) {
            merge.placeOfMine[*ofMine] = static_cast<int>(result.size());
        }
        result.push_back(record);
    };

    // The file's players, in its order.
    for (size_t i = 0; i < taken.size(); ++i) {
        const PlayerRecord& there = taken[i];
        const auto wasKnown = knownPlaces.find(takenKeys[i]);
        const auto here = minePlaces.find(takenKeys[i]);
        if (wasKnown == knownPlaces.end()) {
            place(there, std::nullopt);  // created by another copy
            continue;
        }
        const PlayerRecord& before = known[wasKnown->second];
        if (here == minePlaces.end()) {
            // Removed here: gone, unless another copy played on meanwhile.
            if (!sameRecord(there, before)) {
                place(there, std::nullopt);
            }
            continue;
        }
        const PlayerRecord& ours = mine[here->second];
        // Unchanged here: the file's record wins, whether or not another copy changed it. The
        // player keeps his link to mine.
        if (sameRecord(ours, before)) {
            place(there, here->second);
        } else if (sameRecord(there, before)) {
            place(ours, here->second);
        } else {
            // Changed on both sides.
            place(furtherOn(ours, there), here->second);
        }
    }

    // What this copy adds: its new players, and those it played on while
    // another copy removed them.
    const size_t firstAdded = result.size();
    for (size_t i = 0; i < mine.size(); ++i) {
        if (merge.placeOfMine[i] >= 0) {
            continue;
        }
        const auto wasKnown = knownPlaces.find(mineKeys[i]);
        // The player was known but is no longer in the file, so another copy removed him. He is
        // dropped only if unchanged here and not the one in play.
        const bool removedThere =
            wasKnown != knownPlaces.end() && !takenPlaces.contains(mineKeys[i]);
        if (removedThere && sameRecord(mine[i], known[wasKnown->second]) &&
            static_cast<int>(i) != inPlay) {
            continue;
        }
        place(mine[i], i);
    }

    std::set<QString> names;
    // The file's names are reserved first. Each added player's name then joins the set, so two
    // added players with one name still end up distinct.
    for (size_t i = 0; i < firstAdded; ++i) {
        names.insert(result[i].name);
    }
    for (size_t i = firstAdded; i < result.size(); ++i) {
        QString& name = result[i].name;
        if (names.contains(name)) {
            QString stored = freeName(name, names);
            // The typed name is saved into renamed before it is overwritten.
            merge.renamed.push_back({name, stored});
            name = std::move(stored);
        }
        names.insert(name);
    }
    return merge;
}

StatisticsList mergeStatistics(const StatisticsList& known, const StatisticsList& mine,
                               const StatisticsList& file, bool fileWhole) {
    return mergeAdded(known, mine, file, fileWhole, keyOf);
}

HistoryList mergeHistory(const HistoryList& known, const HistoryList& mine, const HistoryList& file,
                         bool fileWhole, int perPlayer) {
    // The cap is applied to the merged list, so the limit counts entries from every copy together.
    HistoryList result = mergeAdded(known, mine, file, fileWhole, historyKeyOf);
    capHistory(result, perPlayer);
    return result;
}

void capHistory(HistoryList& history, int perPlayer) {
    // Grouping by random as well as name keeps random play apart from a player of the same name.
    std::map<std::pair<bool, QString>, std::vector<size_t>> byPlayer;
    for (size_t i = 0; i < history.size(); ++i) {
        byPlayer[{history[i].random, history[i].playerName}].push_back(i);
    }
    std::vector<bool> dropped(history.size(), false);
    bool any = false;
    // A negative perPlayer acts as 0, which drops every entry of every player.
    const size_t keep = static_cast<size_t>(std::max(perPlayer, 0));
    for (auto& [player, places] : byPlayer) {
        if (places.size() <= keep) {
            continue;
        }
        // Copies merged their entries one after the other, so the order of
        // the list is not quite the order of the solves.
        std::stable_sort(places.begin(), places.end(), [&history](size_t a, size_t b) {
            return history[a].solved < history[b].solved;
        });
        for (size_t k = 0; k < places.size() - keep; ++k) {
            dropped[places[k]] = true;
        }
        any = true;
    }
    // With nothing to drop, the list is left untouched and not copied.
    if (!any) {
        return;
    }
    // The list is rebuilt in its old order without the dropped entries.
    HistoryList kept;
    kept.reserve(history.size());
    for (size_t i = 0; i < history.size(); ++i) {
        if (!dropped[i]) {
            kept.push_back(std::move(history[i]));
        }
    }
    history = std::move(kept);
}

bool sameStored(const PlayersList& a, const PlayersList& b) {
    // The four-iterator form of std::equal returns false when the lengths differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameRecord);
}

bool sameStored(const HistoryList& a, const HistoryList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const HistoryRecord& x, const HistoryRecord& y) {
                          return historyKeyOf(x) == historyKeyOf(y);
                      });
}

bool sameStored(const StatisticsList& a, const StatisticsList& b) {
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const StatisticsRecord& x, const StatisticsRecord& y) { return keyOf(x) == keyOf(y); });
}

}  // namespace tavora
