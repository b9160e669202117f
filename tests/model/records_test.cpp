/*
 * Checks the history summaries: per-board rows for one player and package, the list of players and
 * their packages, and the texts shown for a solve time. Each test builds a HistoryList from
 * records whose minute sets their order in time.
 */
#include <gtest/gtest.h>

#include "model/records.h"
#include "model/texts.h"

namespace tavora {
namespace {

// Builds one record whose stored caption is "Stara N" for board N; only the minute of its time
// varies, so a larger minute means a newer solve.
HistoryRecord solve(const char* player, const char* package, int board, int seconds, int minute,
                    bool random = false) {
    return {QString::fromUtf8(player),
            QString::fromUtf8(package),
            board,
            QStringLiteral("Stara %1").arg(board),
            seconds,
            QDateTime(QDate(2024, 5, 6), QTime(12, minute)),
            random};
}

TEST(BoardRecords, GivesEveryBoardOfThePackageItsBestLastAndSolves) {
    const HistoryList history = {
        solve("Ala", "Z", 1, 50, 1), solve("Ala", "Z", 1, 40, 2), solve("Ala", "Z", 1, 45, 3),
        solve("Ola", "Z", 0, 5, 4),  solve("Ala", "Y", 0, 5, 5),  solve("", "Z", 0, 5, 6, true),
    };
    // Only the first player's own solves on Z count, so the other player's, the random and the Y
    // solves leave board 0 empty. Board 1 has 50, 40 and 45 at minutes 1, 2 and 3, giving best 40
    // and last 45.
    const std::vector<BoardRecords> rows = boardRecords(history, {QStringLiteral("Ala"), false},
                                                        QStringLiteral("Z"), {u"A"_qs, u"B"_qs});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (BoardRecords{0, u"A"_qs, 0, std::nullopt, std::nullopt}));
    EXPECT_EQ(rows[1], (BoardRecords{1, u"B"_qs, 3, 40, 45}));
}

TEST(BoardRecords, TheLastIsTheNewestByDateWhateverTheOrderOfMerging) {
    // The newer solve (minute 9, 30 seconds) comes first in the list and must still be taken as
    // last.
    const HistoryList history = {solve("Ala", "Z", 0, 30, 9), solve("Ala", "Z", 0, 50, 2)};
    const std::vector<BoardRecords> rows =
        boardRecords(history, {QStringLiteral("Ala"), false}, QStringLiteral("Z"), {u"A"_qs});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].last, 30);
}

TEST(BoardRecords, BoardsSolvedBeyondThePackageAsItIsNowStillShow) {
    const HistoryList history = {solve("Ala", "Z", 4, 30, 1)};
    // With no names given, the row for board 4 takes the caption stored in its record.
    const std::vector<BoardRecords> rows =
        boardRecords(history, {QStringLiteral("Ala"), false}, QStringLiteral("Z"), {});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (BoardRecords{4, u"Stara 4"_qs, 1, 30, 30}));
}

TEST(RecordsOwners, PlayersInTheOrderMetAndRandomPlayLast) {
    const HistoryList history = {solve("", "Z", 0, 5, 1, true), solve("Ola", "Z", 0, 5, 2),
                                 solve("Ala", "Y", 0, 5, 3), solve("Ola", "Y", 0, 5, 4)};
    const std::vector<RecordsOwner> owners = recordsOwners(history);
    ASSERT_EQ(owners.size(), 3u);
    EXPECT_EQ(owners[0], (RecordsOwner{u"Ola"_qs, false}));
    EXPECT_EQ(owners[1], (RecordsOwner{u"Ala"_qs, false}));
    EXPECT_EQ(owners[2], (RecordsOwner{QString(), true}));
    EXPECT_EQ(recordsPackages(history, owners[0]), (QStringList{u"Z"_qs, u"Y"_qs}));
}

TEST(SolveTime, ReadsAsMinutesAndSecondsAndHoursWhenThereAreAny) {
    EXPECT_EQ(formatSolveTime(0), u"0:00"_qs);
    EXPECT_EQ(formatSolveTime(42), u"0:42"_qs);
    // 725 is 12 minutes 5 seconds; 3723 is 1 hour, 2 minutes, 3 seconds, and with hours the
    // minutes get two digits.
    EXPECT_EQ(formatSolveTime(725), u"12:05"_qs);
    EXPECT_EQ(formatSolveTime(3723), u"1:02:03"_qs);
}

TEST(SolveNoteText, SaysANewBestInTheLanguageInUse) {
    EXPECT_EQ(solveNoteText({SolveVerdict::NewBest, 42, 50}, u"pl"_qs), u"Nowy rekord! 0:42"_qs);
    EXPECT_EQ(solveNoteText({SolveVerdict::NewBest, 42, 50}, u"ang"_qs), u"New best! 0:42"_qs);
    EXPECT_EQ(solveNoteText({SolveVerdict::NotBest, 62, 50}, u"ang"_qs),
              u"Time 1:02, best 0:50"_qs);
    EXPECT_EQ(solveNoteText({SolveVerdict::FirstSolve, 42, 0}, u"pl"_qs), u"Ułożona w 0:42"_qs);
}

}  // namespace
}  // namespace tavora
