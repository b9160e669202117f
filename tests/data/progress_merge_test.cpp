/*
 * Checks the three merges that store this copy's changes over a file another copy may have changed
 * since. Each merge takes the list as this copy last saw the file, the list it holds now, the list
 * in the file now, and whether that file read whole. Players are matched, advanced, removed and
 * renamed; statistics entries and history solves are added as counts, and history is kept under a
 * per-player cap. Cases are tables of short colon-separated texts that helpers turn into records
 * and back, so results compare as string lists; dates get tests of their own through sameStored.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <cctype>
#include <string>
#include <vector>

#include "data/progress_merge.h"

namespace tavora {
namespace {

const QDate kDay(2012, 3, 15);

// A case's words as a test name: "removed here (finished)" gives
// "RemovedHereFinished".
std::string caseName(const char* what) {
    // Keeps letters and digits and drops everything else, capitalising the first kept character
    // after any dropped one. For example, "advanced on both sides: more boards win" gives
    // AdvancedOnBothSidesMoreBoardsWin, which gtest accepts as a name.
    std::string name;
    bool capital = true;
    for (const char* c = what; *c != 0; ++c) {
        // The cast to unsigned char keeps bytes above 127 out of the negative range that these
        // functions do not accept.
        if (std::isalnum(static_cast<unsigned char>(*c)) != 0) {
            name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            capital = false;
        } else {
            capital = true;
        }
    }
    return name;
}

// Players written "Name:Package:boards:seconds"; every one last played on
// kDay at noon.
PlayersList players(const std::vector<const char*>& texts) {
    PlayersList list;
    for (const char* text : texts) {
        // An empty part before the first colon is allowed, so :X:1:10 is a nameless player in
        // package X.
        const QStringList parts = QString::fromUtf8(text).split(u':');
        list.push_back({parts[0], parts[1], parts[2].toInt(), parts[3].toInt(),
                        QDateTime(kDay, QTime(12, 0))});
    }
    return list;
}

// The date is left out of the text, so table results compare on name, package, boards and time
// only.
QStringList texts(const PlayersList& list) {
    QStringList out;
    for (const PlayerRecord& player : list) {
        out << QStringLiteral("%1:%2:%3:%4")
                   .arg(player.name, player.packageName)
                   .arg(player.boardIndex)
                   .arg(player.time);
    }
    return out;
}

QStringList texts(const std::vector<const char*>& list) {
    QStringList out;
    for (const char* text : list) {
        out << QString::fromUtf8(text);
    }
    return out;
}

// known is the file as this copy last saw it, mine is this copy's list now, and file is what the
// file holds now. inPlay is -1 or the index of the player whose game is open here. placeOfMine
// gives each of mine its index in stored, or -1 when the merge dropped it.
struct PlayersCase {
    const char* what;
    std::vector<const char*> known;
    std::vector<const char*> mine;
    std::vector<const char*> file;
    bool fileWhole;
    int inPlay;
    std::vector<const char*> stored;
    std::vector<int> placeOfMine;
    std::vector<const char*> renamed;  // "typed>stored"
};

// A side that changed a player wins over one that did not. When both changed it, more boards win
// and then more time, so 2 boards at 90 s lose to 3 boards at 30 s. The file's new players come
// before this copy's. On a name clash the file's player keeps the name and this copy's takes the
// first free suffix, Ala (3) when Ala (2) is taken. Removal loses to progress or a game in play. A
// file not read whole removes nobody and adds only players not known.
const PlayersCase kPlayersCases[] = {
    {"created here", {}, {"Ala:X:0:0"}, {}, true, -1, {"Ala:X:0:0"}, {0}, {}},
    {"created by the other copy", {}, {}, {"Ola:X:0:0"}, true, -1, {"Ola:X:0:0"}, {}, {}},
    {"created on both sides: the file's first, then this copy's",
     {"Eva:X:1:5"},
     {"Eva:X:1:5", "Ala:X:0:0"},
     {"Eva:X:1:5", "Ola:Y:0:0"},
     true,
     -1,
     {"Eva:X:1:5", "Ola:Y:0:0", "Ala:X:0:0"},
     {0, 2},
     {}},
    {"advanced here",
     {"Ala:X:1:10"},
     {"Ala:X:2:20"},
     {"Ala:X:1:10"},
     true,
     -1,
     {"Ala:X:2:20"},
     {0},
     {}},
    {"advanced there",
     {"Ala:X:1:10"},
     {"Ala:X:1:10"},
     {"Ala:X:3:30"},
     true,
     -1,
     {"Ala:X:3:30"},
     {0},
     {}},
    {"advanced on both sides: more boards win",
     {"Ala:X:1:10", "Ola:X:1:10"},
     {"Ala:X:2:90", "Ola:X:4:40"},
     {"Ala:X:3:30", "Ola:X:2:20"},
     true,
     -1,
     {"Ala:X:3:30", "Ola:X:4:40"},
     {0, 1},
     {}},
    {"advanced on both sides to one board: more time wins",
     {"Ala:X:1:10", "Ola:X:1:10"},
     {"Ala:X:2:40", "Ola:X:2:20"},
     {"Ala:X:2:30", "Ola:X:2:30"},
     true,
     -1,
     {"Ala:X:2:40", "Ola:X:2:30"},
     {0, 1},
     {}},
    {"removed here (finished)",
     {"Ala:X:1:10", "Ola:X:1:10"},
     {"Ola:X:1:10"},
     {"Ala:X:1:10", "Ola:X:1:10"},
     true,
     -1,
     {"Ola:X:1:10"},
     {0},
     {}},
    {"removed there",
     {"Ala:X:1:10", "Ola:X:1:10"},
     {"Ala:X:1:10", "Ola:X:1:10"},
     {"Ola:X:1:10"},
     true,
     -1,
     {"Ola:X:1:10"},
     {-1, 0},
     {}},
    {"removed here, advanced there: the progress stays",
     {"Ala:X:1:10"},
     {},
     {"Ala:X:2:20"},
     true,
     -1,
     {"Ala:X:2:20"},
     {},
     {}},
    {"removed there, advanced here: the progress stays, after the file's",
     {"Ala:X:1:10", "Ola:X:1:10"},
     {"Ala:X:2:20", "Ola:X:1:10"},
     {"Ola:X:1:10"},
     true,
     -1,
     {"Ola:X:1:10", "Ala:X:2:20"},
     {1, 0},
     {}},
    {"removed there while his game is in play here",
     {"Ala:X:1:10", "Ola:X:1:10"},
     {"Ala:X:1:10", "Ola:X:1:10"},
     {"Ala:X:1:10"},
     true,
     1,
     {"Ala:X:1:10", "Ola:X:1:10"},
     {0, 1},
     {}},
    {"one name created on both sides, for two packages",
     {},
     {"Ala:X:0:0"},
     {"Ala:Y:0:0"},
     true,
     -1,
     {"Ala:Y:0:0", "Ala (2):X:0:0"},
     {1},
     {"Ala>Ala (2)"}},
    {"one name created on both sides, for one package",
     {},
     {"Ala:X:1:7"},
     {"Ala:X:0:0"},
     true,
     -1,
     {"Ala:X:0:0", "Ala (2):X:1:7"},
     {1},
     {"Ala>Ala (2)"}},
    {"a name given again there after its player finished, played on here",
     {"Ala:X:3:30"},
     {"Ala:X:4:40"},
     {"Ala:Y:0:0"},
     true,
     -1,
     {"Ala:Y:0:0", "Ala (2):X:4:40"},
     {1},
     {"Ala>Ala (2)"}},
    {"the first free name",
     {},
     {"Ala:X:0:0"},
     {"Ala:Y:0:0", "Ala (2):Z:0:0"},
     true,
     -1,
     {"Ala:Y:0:0", "Ala (2):Z:0:0", "Ala (3):X:0:0"},
     {2},
     {"Ala>Ala (3)"}},
    {"a damaged file: only players not known are taken from it",
     {"Ala:X:1:10", "Ola:X:1:10"},
     {"Ala:X:2:20", "Ola:X:1:10"},
     {"Ala:X:0:0", "Eva:Y:0:0"},
     false,
     -1,
     {"Ala:X:2:20", "Ola:X:1:10", "Eva:Y:0:0"},
     {0, 1},
     {}},
    {"a missing file removes nobody",
     {"Ala:X:1:10", "Ola:X:1:10"},
     {"Ala:X:1:10", "Ola:X:2:20"},
     {},
     false,
     -1,
     {"Ala:X:1:10", "Ola:X:2:20"},
     {0, 1},
     {}},
    {"players alike are told apart by their order",
     {":X:1:10", ":X:1:10"},
     {":X:1:10", ":X:2:20"},
     {":X:3:30", ":X:1:10"},
     true,
     -1,
     {":X:3:30", ":X:2:20"},
     {0, 1},
     {}},
};

class MergePlayers : public ::testing::TestWithParam<PlayersCase> {};

TEST_P(MergePlayers, StoresThisCopysChangesOverTheFile) {
    const PlayersCase& c = GetParam();
    const PlayersMerge merge =
        mergePlayers(players(c.known), players(c.mine), players(c.file), c.fileWhole, c.inPlay);
    EXPECT_EQ(texts(merge.players), texts(c.stored));
    // placeOfMine lets the caller find each of its players after the merge, even when a player was
    // renamed or placed behind the file's players.
    EXPECT_EQ(merge.placeOfMine, c.placeOfMine);
    QStringList renamed;
    for (const RenamedPlayer& player : merge.renamed) {
        renamed << player.typed + u'>' + player.stored;
    }
    EXPECT_EQ(renamed, texts(c.renamed));
}

// Each case becomes a separate test named from its words by caseName, so the case names must stay
// distinct once punctuation is dropped.
INSTANTIATE_TEST_SUITE_P(Cases, MergePlayers, ::testing::ValuesIn(kPlayersCases),
                         [](const ::testing::TestParamInfo<PlayersCase>& info) {
                             return caseName(info.param.what);
                         });

TEST(MergePlayersDates, AStoredDateMatchesTheSameDayWithItsTimeOfDay) {
    // Read back from the file a date has no time of day; this copy's record
    // still has it. They are one record, unchanged on both sides.
    PlayersList known = players({"Ala:X:1:10"});
    PlayersList file = known;
    file[0].lastPlayed = QDateTime(kDay, QTime(0, 0));
    // Called without inPlay, so that argument has a default.
    const PlayersMerge merge = mergePlayers(known, known, file, true);
    ASSERT_EQ(merge.players.size(), 1u);
    EXPECT_EQ(merge.players[0].lastPlayed.time(), QTime(0, 0));  // the file's, unchanged
    // sameStored compares records as the file keeps them, so midnight and noon of the same day
    // count as equal.
    EXPECT_TRUE(sameStored(merge.players, known));

    // Another day is a change.
    PlayersList mine = known;
    // A date on the next day is a change, so this copy's date-time, time of day included, is the
    // one stored.
    mine[0].lastPlayed = QDateTime(kDay.addDays(1), QTime(9, 0));
    EXPECT_FALSE(sameStored(mine, known));
    EXPECT_EQ(mergePlayers(known, mine, file, true).players[0].lastPlayed, mine[0].lastPlayed);
}

// ---- Statistics --------------------------------------------------------------

// Entries written "Package:Player:seconds", finished on kDay at noon.
StatisticsList entries(const std::vector<const char*>& texts) {
    StatisticsList list;
    for (const char* text : texts) {
        const QStringList parts = QString::fromUtf8(text).split(u':');
        list.push_back({parts[0], parts[1], parts[2].toInt(), QDateTime(kDay, QTime(12, 0))});
    }
    return list;
}

// Entries compare as package, player and time; the date is left out.
QStringList texts(const StatisticsList& list) {
    QStringList out;
    for (const StatisticsRecord& entry : list) {
        out << QStringLiteral("%1:%2:%3").arg(entry.packageName, entry.playerName).arg(entry.time);
    }
    return out;
}

struct StatisticsCase {
    const char* what;
    std::vector<const char*> known;
    std::vector<const char*> mine;
    std::vector<const char*> file;
    bool fileWhole;
    std::vector<const char*> stored;
};

// Entries count like a bag. Each entry of mine beyond the known ones is added after the file's
// entries, even when the file already holds its twin. So X:Ala:10, known once and held twice here,
// gains one more copy. A whole file that lost known entries stays without them, while a file not
// read whole keeps every known entry.
const StatisticsCase kStatisticsCases[] = {
    {"added here",
     {"X:Ala:10"},
     {"X:Ala:10", "X:Ola:20"},
     {"X:Ala:10"},
     true,
     {"X:Ala:10", "X:Ola:20"}},
    {"added on both sides: the file's first",
     {"X:Ala:10"},
     {"X:Ala:10", "X:Ola:20"},
     {"X:Ala:10", "Y:Eva:30"},
     true,
     {"X:Ala:10", "Y:Eva:30", "X:Ola:20"}},
    {"one result finished in both copies counts twice",
     {},
     {"X:Ala:10"},
     {"X:Ala:10"},
     true,
     {"X:Ala:10", "X:Ala:10"}},
    {"one result twice here, once there",
     {"X:Ala:10"},
     {"X:Ala:10", "X:Ala:10"},
     {"X:Ala:10"},
     true,
     {"X:Ala:10", "X:Ala:10"}},
    {"a damaged file loses none known",
     {"X:Ala:10", "X:Ola:20"},
     {"X:Ala:10", "X:Ola:20", "Y:Eva:30"},
     {"X:Ala:10"},
     false,
     {"X:Ala:10", "X:Ola:20", "Y:Eva:30"}},
    {"a missing file loses none known", {"X:Ala:10"}, {"X:Ala:10"}, {}, false, {"X:Ala:10"}},
    {"a whole file that was emptied keeps only what is added",
     {"X:Ala:10"},
     {"X:Ala:10", "X:Ola:20"},
     {},
     true,
     {"X:Ola:20"}},
};

class MergeStatistics : public ::testing::TestWithParam<StatisticsCase> {};

TEST_P(MergeStatistics, AddsThisCopysEntriesToTheFile) {
    const StatisticsCase& c = GetParam();
    EXPECT_EQ(
        texts(mergeStatistics(entries(c.known), entries(c.mine), entries(c.file), c.fileWhole)),
        texts(c.stored));
}

INSTANTIATE_TEST_SUITE_P(Cases, MergeStatistics, ::testing::ValuesIn(kStatisticsCases),
                         [](const ::testing::TestParamInfo<StatisticsCase>& info) {
                             return caseName(info.param.what);
                         });

TEST(MergeStatisticsDates, AnEntryReadBackWithoutItsTimeOfDayIsNotAddedAgain) {
    const StatisticsList known = entries({"X:Ala:10"});
    StatisticsList file = known;
    // The file's copy has lost its time of day. Because it still counts as the known entry, this
    // copy adds nothing, and one entry remains.
    file[0].date = QDateTime(kDay, QTime(0, 0));
    EXPECT_EQ(mergeStatistics(known, known, file, true).size(), 1u);
    EXPECT_TRUE(sameStored(file, known));
}

// ---- History ---------------------------------------------------------------

// Solves written "Player:board:seconds:minute" (minute past noon of kDay);
// random play is the player "?".
HistoryList solves(const std::vector<const char*>& texts) {
    HistoryList list;
    for (const char* text : texts) {
        const QStringList parts = QString::fromUtf8(text).split(u':');
        // A random solve gets an empty player name and the random flag. Every solve is in package
        // Zestaw, on a board named B plus its index, at the given minute past noon.
        const bool random = parts[0] == u'?';
        list.push_back({random ? QString() : parts[0], QStringLiteral("Zestaw"), parts[1].toInt(),
                        QStringLiteral("B") + parts[1], parts[2].toInt(),
                        QDateTime(kDay, QTime(12, parts[3].toInt())), random});
    }
    return list;
}

QStringList texts(const HistoryList& list) {
    QStringList out;
    for (const HistoryRecord& record : list) {
        // Random solves print as ?, and the minute shows which solves the cap dropped by date.
        out << QStringLiteral("%1:%2:%3:%4")
                   .arg(record.random ? QStringLiteral("?") : record.playerName)
                   .arg(record.boardIndex)
                   .arg(record.seconds)
                   .arg(record.solved.time().minute());
    }
    return out;
}

struct HistoryCase {
    const char* what;
    std::vector<const char*> known;
    std::vector<const char*> mine;
    std::vector<const char*> file;
    bool fileWhole;
    // The cap passed to mergeHistory; it counts each player separately and random play on its own.
    int perPlayer;
    std::vector<const char*> stored;
};

// Solves are added the way statistics entries are. In the cap case, Ala ends with solves at
// minutes 2, 4 and 1 under a cap of 2, so the minute-1 solve goes even though it came from the
// file, while Ola's single solve stays. Random solves at minutes 1, 2 and 3 likewise lose minute
// 1, and Ala's solve does not count against them.
const HistoryCase kHistoryCases[] = {
    {"two copies add solves: both kept, the file's first",
     {"Ala:0:40:1"},
     {"Ala:0:40:1", "Ala:1:30:5"},
     {"Ala:0:40:1", "Ola:0:50:3"},
     true,
     10,
     {"Ala:0:40:1", "Ola:0:50:3", "Ala:1:30:5"}},
    {"the same solve in both copies counts twice",
     {},
     {"Ala:0:40:1"},
     {"Ala:0:40:1"},
     true,
     10,
     {"Ala:0:40:1", "Ala:0:40:1"}},
    {"a damaged file loses none known",
     {"Ala:0:40:1", "Ala:1:30:2"},
     {"Ala:0:40:1", "Ala:1:30:2", "?:4:9:3"},
     {"Ala:0:40:1"},
     false,
     10,
     {"Ala:0:40:1", "Ala:1:30:2", "?:4:9:3"}},
    {"past the cap a player's oldest go, by date",
     {"Ala:0:40:2", "Ola:0:50:3"},
     {"Ala:0:40:2", "Ola:0:50:3", "Ala:1:30:4"},
     {"Ala:0:40:2", "Ola:0:50:3", "Ala:2:20:1"},
     true,
     2,
     {"Ala:0:40:2", "Ola:0:50:3", "Ala:1:30:4"}},
    {"random play has a cap of its own",
     {},
     {"?:0:1:1", "?:0:2:2", "?:0:3:3", "Ala:0:4:0"},
     {},
     true,
     2,
     {"?:0:2:2", "?:0:3:3", "Ala:0:4:0"}},
};

class MergeHistory : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(MergeHistory, AddsThisCopysSolvesToTheFileWithinTheCap) {
    const HistoryCase& c = GetParam();
    EXPECT_EQ(texts(mergeHistory(solves(c.known), solves(c.mine), solves(c.file), c.fileWhole,
                                 c.perPlayer)),
              texts(c.stored));
}

INSTANTIATE_TEST_SUITE_P(Cases, MergeHistory, ::testing::ValuesIn(kHistoryCases),
                         [](const ::testing::TestParamInfo<HistoryCase>& info) {
                             return caseName(info.param.what);
                         });

TEST(MergeHistoryDates, ASolveReadBackWithoutItsMillisecondsIsNotAddedAgain) {
    HistoryList known = solves({"Ala:0:40:1"});
    // The solve this copy knows carries 250 ms that the file does not keep. sameStored treats the
    // two as equal, so the file's solve is not taken for a new one.
    known[0].solved = known[0].solved.addMSecs(250);
    const HistoryList file = solves({"Ala:0:40:1"});
    EXPECT_EQ(mergeHistory(known, known, file, true).size(), 1u);
    EXPECT_TRUE(sameStored(file, known));
}

TEST(MergeHistoryCap, KeepsTheNewestTenThousandOfEachPlayer) {
    HistoryList many;
    // One player's solves, each one second newer than the last, three more than
    // kHistoryRecordsPerPlayer.
    for (int i = 0; i < kHistoryRecordsPerPlayer + 3; ++i) {
        many.push_back({QStringLiteral("Ala"), QStringLiteral("Z"), 0, QStringLiteral("B"), i,
                        QDateTime(kDay, QTime(0, 0)).addSecs(i), false});
    }
    capHistory(many);
    ASSERT_EQ(many.size(), static_cast<size_t>(kHistoryRecordsPerPlayer));
    // The three oldest solves, with seconds 0 to 2, were dropped, so the front of the trimmed list
    // is the oldest one kept.
    EXPECT_EQ(many.front().seconds, 3);
}

}  // namespace
}  // namespace tavora
