/*
 * Checks the pure rules the dialogs use on players, packages and statistics. These cover new
 * player names, finding a stored player's package by exact name, and whether a player can
 * continue. They also cover removing the current player and collecting package names for the
 * statistics box.
 */
#include <gtest/gtest.h>

#include "model/dialog_rules.h"

namespace tavora {
namespace {

// The name is neither trimmed nor case-folded. So "ala" and "Ala " are accepted beside "Ala", "
// Ola" is taken, and a name of only spaces is accepted. A name with a character that has no stored
// form is Unstorable rather than accepted.
TEST(NewPlayerName, IsTakenAsTypedAndComparedWithLetterCase) {
    const PlayersList players = {{QStringLiteral("Ala"), QStringLiteral("Zestaw"), 0, 0, {}},
                                 {QStringLiteral(" Ola"), QStringLiteral("Zestaw"), 0, 0, {}}};
    struct Case {
        QString name;
        NameCheck expected;
    };
    const Case cases[] = {
        {QString(), NameCheck::Empty},
        {QStringLiteral("Ala"), NameCheck::Taken},
        {QStringLiteral("ala"), NameCheck::Accepted},
        {QStringLiteral("Ala "), NameCheck::Accepted},
        {QStringLiteral(" Ola"), NameCheck::Taken},
        {QStringLiteral("   "), NameCheck::Accepted},
        {QStringLiteral("Źdźbło Łąki"), NameCheck::Accepted},
        {QStringLiteral("Zoë"), NameCheck::Accepted},
        {QStringLiteral("\u0416\u0435\u043D\u044F"), NameCheck::Unstorable},
        {QStringLiteral("Ala\u20AC"), NameCheck::Accepted},  // the euro sign has a byte
        {QStringLiteral("Ala\u00E6"), NameCheck::Unstorable},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkNewPlayerName(c.name, players), c.expected) << c.name.toStdString();
    }
}

// Each unstorable character is listed once, in order of first appearance, so duplicates are
// dropped. A character outside the Basic Multilingual Plane, which QString holds as two UTF-16
// units, must stay whole as one entry.
TEST(NewPlayerName, ListsEachUnstorableCharacterOnceAndWhole) {
    EXPECT_EQ(unstorableCharacters(QStringLiteral("Ala")), QString());
    EXPECT_EQ(unstorableCharacters(QStringLiteral("\u0430b\u0430\u00E6c\U0001F600\U0001F600")),
              QStringLiteral("\u0430\u00E6\U0001F600"));
}

// Matching is case-sensitive, and among duplicates the first match wins. "Zestaw" sits at indexes
// 1 and 2 and gives 1, while "ZESTAW" matches none and gives -1, as does an empty list.
TEST(StoredPlayer, FindsTheFirstPackageOfExactlyHisName) {
    const PackageList packages = {{QStringLiteral("a.dat"), QStringLiteral("zestaw"), {}, 1},
                                  {QStringLiteral("b.dat"), QStringLiteral("Zestaw"), {}, 1},
                                  {QStringLiteral("c.dat"), QStringLiteral("Zestaw"), {}, 1}};
    EXPECT_EQ(findPackageByName(packages, QStringLiteral("Zestaw")), 1);
    EXPECT_EQ(findPackageByName(packages, QStringLiteral("zestaw")), 0);
    EXPECT_EQ(findPackageByName(packages, QStringLiteral("ZESTAW")), -1);
    EXPECT_EQ(findPackageByName({}, QStringLiteral("Zestaw")), -1);
}

// With 3 boards, indexes 0 to 2 are Ready, 3 or more means the package is Finished, and a negative
// index is DamagedProgress.
TEST(StoredPlayer, ContinuesOnlyAtABoardOfHisPackage) {
    Package package;
    package.boards.resize(3);
    struct Case {
        int boardIndex;
        ContinueCheck expected;
    };
    for (const Case c : {Case{0, ContinueCheck::Ready}, Case{2, ContinueCheck::Ready},
                         Case{3, ContinueCheck::Finished}, Case{40, ContinueCheck::Finished},
                         Case{-1, ContinueCheck::DamagedProgress}}) {
        PlayerRecord player;
        player.boardIndex = c.boardIndex;
        EXPECT_EQ(checkContinue(player, package), c.expected) << c.boardIndex;
    }
}

// Index -1 and index 1, one past the single player, remove no one and leave playersDirty unset. A
// statistics entry added afterwards is still recorded, with an empty player name.
TEST(FinishedPackage, RemovingANonexistentPlayerChangesNothing) {
    ProgramState state;
    state.players.push_back({QStringLiteral("Ala"), QStringLiteral("Zestaw"), 0, 0, {}});
    for (const int index : {-1, 1}) {
        state.game.currentPlayerIndex = index;
        removeCurrentPlayer(state);
        EXPECT_EQ(state.players.size(), 1u);
        EXPECT_FALSE(state.game.playersDirty);
    }
    addStatisticsEntry(state, QDateTime::currentDateTime());
    ASSERT_EQ(state.statistics.size(), 1u);
    EXPECT_TRUE(state.statistics[0].playerName.isEmpty());
}

// Names are listed in order of first appearance, keeping the first spelling and ignoring case,
// including for letters outside ASCII. indexOfNoCase ignores case too, while resultsFor matches
// the stored package name exactly.
TEST(StatisticsBox, ListsEachPackageOnceIgnoringLetterCase) {
    StatisticsList statistics;
    for (const char* name : {"Zestaw A", "zestaw a", "Łódź", "Zestaw B", "ŁÓDŹ", "ZESTAW A"}) {
        statistics.push_back({QString::fromUtf8(name), QStringLiteral("Gracz"), 1, {}});
    }
    const QStringList names = statisticsPackageNames(statistics);
    EXPECT_EQ(names, (QStringList{"Zestaw A", "Łódź", "Zestaw B"}));
    EXPECT_EQ(indexOfNoCase(names, QStringLiteral("łÓdŹ")), 1);
    EXPECT_EQ(indexOfNoCase(names, QStringLiteral("Zestaw C")), -1);
    EXPECT_TRUE(resultsFor(statistics, QStringLiteral("zestaw A")).empty());
    EXPECT_EQ(resultsFor(statistics, QStringLiteral("zestaw a")).size(), 1u);
}

}  // namespace
}  // namespace tavora
