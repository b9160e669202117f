/*
 * Tests FileStorage, which reads and writes the players, statistics and history record files named
 * in a ProgramState's folders and reports each write as a WriteOutcome. FileStorageTest gives one
 * state and storage their files inside a fresh temporary folder, then damages them on purpose, by
 * raising the stored record count or cutting a file short. The tests then check what a read keeps,
 * that a ".bak" copy holds the damaged bytes before anything writes over them, and what the next
 * write leaves. TwoCopiesTest runs two states and storages over the same files and lock file. It
 * checks that each write takes in what the other copy stored, renames clashing players and answers
 * Busy while the lock is held elsewhere.
 */
#include <gtest/gtest.h>

#include <chrono>

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include "data/field_cipher.h"
#include "data/history_file.h"
#include "data/players_file.h"
#include "data/statistics_file.h"
#include "data/xml_document.h"
#include "model/file_storage.h"
#include "tests/support/file_size_limit.h"

namespace tavora {
namespace {

// Builds count players with distinct names, board index i and time 10 * i, all sharing one package
// name and last-played moment; a count of zero gives an empty list.
PlayersList somePlayers(int count) {
    PlayersList players;
    for (int i = 0; i < count; ++i) {
        players.push_back({QStringLiteral("Gracz numer %1").arg(i), QStringLiteral("Zestaw"), i,
                           10 * i, QDateTime(QDate(2012, 3, 15), QTime(10, 0))});
    }
    return players;
}

class FileStorageTest : public ::testing::Test {
protected:
    // Every path lies inside the temporary folder, so each test starts with no files and leaves
    // none once the QTemporaryDir is destroyed; the short date format matches the one the direct
    // reads below are given.
    void SetUp() override {
        state.folders.playersFile = folder.filePath(QStringLiteral("Gracze.dat"));
        state.folders.statisticsFile = folder.filePath(QStringLiteral("Stat.dat"));
        state.folders.historyFile = folder.filePath(QStringLiteral("Historia.dat"));
        state.folders.lockFile = folder.filePath(QStringLiteral("Tavora.lock"));
        state.shortDateFormat = QStringLiteral("d.MM.yyyy");
    }
    // Answers an empty array for a file that cannot be opened, so comparing a backup that was
    // never made with non-empty damaged bytes fails the check.
    static QByteArray contents(const QString& file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // A record file whose stated count is one above the records it holds;
    // answers its bytes.
    QByteArray overstateCount(const QString& path, const QString& root, int held) {
        // Loads the XML record file, finds the element named Ilosc under the root element,
        // replaces its text with held + 1 enciphered by encipherField and saves it; with held 3
        // the file claims four records while holding three.
        XmlDocument document;
        EXPECT_TRUE(document.loadFromFile(path));
        document.node(root, false)
            ->childByName(u"Ilosc", false)
            ->setText(encipherField(QString::number(held + 1)));
        EXPECT_TRUE(document.saveToFile(path));
        // The bytes are read after the save, so they are exactly what a later backup must equal.
        return contents(path);
    }
    QByteArray writeDamagedPlayers(int held) {
        // Written with the data layer's writePlayers directly rather than through the storage
        // under test, so the storage first meets the file when a test reads it.
        EXPECT_TRUE(writePlayers(state.folders.playersFile, somePlayers(held),
                                 state.shortDateFormat, QDate(2012, 3, 15)));
        return overstateCount(state.folders.playersFile, QStringLiteral("Gracze"), held);
    }

    QTemporaryDir folder;
    ProgramState state;
    // Members are built in declaration order, so state exists before storage, which is given it by
    // reference; the paths SetUp puts into state afterwards are the ones the storage's calls use,
    // and changing them mid-test redirects the next write.
    FileStorage storage{state};
};

TEST_F(FileStorageTest, WritesThePlayersWhereverTheirFolderCanBeMade) {
    state.players = somePlayers(2);
    ASSERT_TRUE(storage.writePlayers().written());

    PlayersList back;
    // Read back with the data layer's readPlayers, not the storage, so the check does not rest on
    // the storage reading its own output.
    EXPECT_EQ(readPlayers(state.folders.playersFile, back, QStringLiteral("d.MM.yyyy")).state,
              RecordFileState::Whole);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].name, QStringLiteral("Gracz numer 1"));

    // A folder taken away during the run is made again.
    const QString moved = folder.filePath(QStringLiteral("gone/Tavora/Gracze.dat"));
    // Neither folder above this file exists yet; the write still succeeds and creates the file.
    state.folders.playersFile = moved;
    EXPECT_TRUE(storage.writePlayers().written());
    EXPECT_TRUE(QFileInfo::exists(moved));

    // A plain file stands where the folder would have to be made.
    QFile blocker(folder.filePath(QStringLiteral("a file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Using a plain file as a folder name makes creating that folder impossible, so the write
    // reports it was not written.
    state.folders.playersFile = blocker.fileName() + QStringLiteral("/Gracze.dat");
    EXPECT_FALSE(storage.writePlayers().written());
}

TEST_F(FileStorageTest, DatesAreWrittenInTheProgramsShortFormat) {
    // A statistics record: package, player name, time and the moment of the result.
    state.statistics = {{QStringLiteral("Z"), QStringLiteral("Ala"), 9,
                         QDateTime(QDate(2012, 3, 15), QTime(10, 0))}};
    ASSERT_TRUE(storage.writeStatistics().written());
    StoredStatistics stored;
    readStoredStatistics(state.folders.statisticsFile, stored);
    ASSERT_EQ(stored.entries.size(), 1u);
    // The stored date is formatted with shortDateFormat: day without a leading zero, month with
    // one, four-digit year.
    EXPECT_EQ(stored.entries[0].date, QStringLiteral("15.03.2012"));
    // The file also carries the day of the write in the same format, compared with today as the
    // test runs.
    EXPECT_EQ(stored.last, QDate::currentDate().toString(QStringLiteral("d.MM.yyyy")));
}

TEST_F(FileStorageTest, ADamagedFileIsKeptAsFoundBeforeItIsWrittenOver) {
    // Three records held, four claimed.
    const QByteArray damaged = writeDamagedPlayers(3);
    // The read answers false for the damaged file yet keeps the three records it could read, and
    // copies the file to its path with ".bak" appended.
    EXPECT_FALSE(storage.readPlayers());
    EXPECT_EQ(state.players.size(), 3u);
    const QString backup = state.folders.playersFile + QStringLiteral(".bak");
    EXPECT_EQ(contents(backup), damaged);

    state.players.pop_back();
    ASSERT_TRUE(storage.writePlayers().written());
    // Writing the shortened list over the damaged file leaves that backup as it was.
    EXPECT_EQ(contents(backup), damaged);
    // The rewritten file is whole: the next start keeps nothing more.
    FileStorage nextRun(state);
    EXPECT_TRUE(nextRun.readPlayers());
    EXPECT_EQ(state.players.size(), 2u);
    // Reading a whole file makes no further backup: no file named with ".1.bak" appears beside it.
    EXPECT_FALSE(QFileInfo::exists(state.folders.playersFile + QStringLiteral(".1.bak")));
}

TEST_F(FileStorageTest, ADamagedStatisticsFileIsKeptToo) {
    state.statistics = {{QStringLiteral("Z"), QStringLiteral("Ala"), 9, QDateTime()}};
    ASSERT_TRUE(storage.writeStatistics().written());
    // The same damage as the players test, under the statistics file's root element, one record
    // held and two claimed.
    const QByteArray damaged =
        overstateCount(state.folders.statisticsFile, QStringLiteral("Statystyka"), 1);
    EXPECT_FALSE(storage.readStatistics());
    EXPECT_EQ(state.statistics.size(), 1u);
    EXPECT_EQ(contents(state.folders.statisticsFile + QStringLiteral(".bak")), damaged);
}

TEST_F(FileStorageTest, ADamagedHistoryIsKeptAsideAndWrittenAgainWithWhatWasRead) {
    state.history = {{QStringLiteral("Ala"), QStringLiteral("Z"), 0, QStringLiteral("B"), 9,
                      QDateTime(QDate(2024, 5, 6), QTime(10, 0)), false}};
    ASSERT_TRUE(storage.writeHistory().written());
    const QByteArray damaged =
        overstateCount(state.folders.historyFile, QStringLiteral("Historia"), 1);
    // A fresh FileStorage reads the damaged history, as at a new start of the game.
    FileStorage nextRun(state);
    EXPECT_FALSE(nextRun.readHistory());
    EXPECT_EQ(state.history.size(), 1u);
    EXPECT_EQ(contents(state.folders.historyFile + QStringLiteral(".bak")), damaged);
    // A second record differing only in its seconds is added, so the rewrite must hold both, not
    // just what was read.
    state.history.push_back(state.history[0]);
    state.history[1].seconds = 7;
    ASSERT_TRUE(nextRun.writeHistory().written());
    HistoryList stored;
    EXPECT_EQ(readHistory(state.folders.historyFile, stored).state, RecordFileState::Whole);
    // The rewritten history reads back whole and equal to the state's list, order included.
    EXPECT_EQ(stored, state.history);
}

TEST_F(FileStorageTest, WithoutItsBackupADamagedFileIsNotWrittenOver) {
    // Forty players, with the count overstated as in the other tests.
    const QByteArray damaged = writeDamagedPlayers(40);
    const QString backup = state.folders.playersFile + QStringLiteral(".bak");
    {
        // As good as a full disk: the damaged file is too large to copy,
        // while the list written later is small enough to write.
        const FileSizeLimit limit(1024);
        // The read still answers false for the damage, but the backup copy cannot be made under
        // the limit.
        EXPECT_FALSE(storage.readPlayers());
        EXPECT_FALSE(QFileInfo::exists(backup));
        state.players.clear();
        // With no backup, the storage refuses to write over the damaged file, and the file keeps
        // its damaged bytes.
        EXPECT_FALSE(storage.writePlayers().written());
        EXPECT_EQ(contents(state.folders.playersFile), damaged);
    }
    // With room again, the backup comes first, then the write.
    ASSERT_TRUE(storage.writePlayers().written());
    EXPECT_EQ(contents(backup), damaged);
}

TEST_F(FileStorageTest, AWholeFileOrNoFileKeepsNothing) {
    // With no files at all, both reads answer true and leave the lists empty.
    EXPECT_TRUE(storage.readPlayers());
    EXPECT_TRUE(storage.readStatistics());
    EXPECT_TRUE(state.players.empty());
    state.players = somePlayers(1);
    ASSERT_TRUE(storage.writePlayers().written());
    EXPECT_TRUE(storage.readPlayers());
    EXPECT_EQ(state.players.size(), 1u);
    // Reading a whole file makes no backup.
    EXPECT_FALSE(QFileInfo::exists(state.folders.playersFile + QStringLiteral(".bak")));
}

// Two copies of the game on one data folder: each its own state and
// storage, the files and the lock shared.
class TwoCopiesTest : public ::testing::Test {
protected:
    struct Copy {
        ProgramState state;
        // Declared after state, so the state exists when the storage is built on it; the second
        // argument gives the storage two durations.
        FileStorage storage{state, {std::chrono::milliseconds(100), std::chrono::seconds(30)}};

        PlayerRecord& add(const QString& name, const QString& package) {
            // A new player starts at board 0 with time 0 and the current moment as last played.
            state.players.push_back({name, package, 0, 0, QDateTime::currentDateTime()});
            return state.players.back();
        }
        // Plays player `index` as the game in play.
        void play(int index) {
            // Marks the player at index as the one in play; a merging write moves
            // currentPlayerIndex along with that player, as the checks below show.
            state.game.gameMode = GameMode::PlayerGame;
            state.game.currentPlayerIndex = index;
        }
        void finish(const QString& package, const QString& player, int time) {
            // Adds one result: package, player name, time and now.
            state.statistics.push_back({package, player, time, QDateTime::currentDateTime()});
        }
    };

    void SetUp() override {
        // Both copies get identical paths, data folder and lock file included, so they share the
        // lock as two running games would.
        for (Copy* copy : {&a, &b}) {
            Folders& folders = copy->state.folders;
            folders.dataFolder = folder.path();
            folders.playersFile = folder.filePath(QStringLiteral("Gracze.dat"));
            folders.statisticsFile = folder.filePath(QStringLiteral("Stat.dat"));
            folders.historyFile = folder.filePath(QStringLiteral("Historia.dat"));
            folders.lockFile = folder.filePath(QStringLiteral("Tavora.lock"));
            copy->state.shortDateFormat = QStringLiteral("d.MM.yyyy");
        }
    }

    PlayersList storedPlayers() {
        PlayersList players;
        // Read from a's paths, which are also b's; a missing file passes, and only a damaged one
        // fails the check.
        EXPECT_NE(
            readPlayers(a.state.folders.playersFile, players, QStringLiteral("d.MM.yyyy")).state,
            RecordFileState::Damaged);
        return players;
    }
    QStringList storedNames() {
        QStringList names;
        for (const PlayerRecord& player : storedPlayers()) {
            // Each player as name:boardIndex, in file order.
            names << QStringLiteral("%1:%2").arg(player.name).arg(player.boardIndex);
        }
        return names;
    }
    QStringList storedResults() {
        StatisticsList entries;
        readStatistics(a.state.folders.statisticsFile, entries, QStringLiteral("d.MM.yyyy"));
        QStringList results;
        for (const StatisticsRecord& entry : entries) {
            // Only the player names of the results, in file order.
            results << entry.playerName;
        }
        return results;
    }

    QTemporaryDir folder;
    Copy a;
    Copy b;
};

TEST_F(TwoCopiesTest, NeitherCopyWritesOverTheOthersPlayersOrResults) {
    // Both started on an empty folder; each creates a player.
    a.add(QStringLiteral("Ala"), QStringLiteral("X"));
    ASSERT_TRUE(a.storage.writePlayers().written());
    b.add(QStringLiteral("Ola"), QStringLiteral("X"));
    b.play(0);
    // b knows only its own player; its write keeps the stored player first and puts its own after
    // it.
    ASSERT_TRUE(b.storage.writePlayers().written());
    EXPECT_EQ(storedNames(), (QStringList{"Ala:0", "Ola:0"}));
    // The writing copy took the other's player in, and still plays its own.
    EXPECT_EQ(b.state.players.size(), 2u);
    // b's own player moved from index 0 to 1 when the other copy's player was taken in, and the
    // game in play moved with it.
    EXPECT_EQ(b.state.game.currentPlayerIndex, 1);

    // Each solves a board.
    a.state.players[0].boardIndex = 1;
    ASSERT_TRUE(a.storage.writePlayers().written());
    // Index 1 is b's own player after the merge.
    b.state.players[1].boardIndex = 1;
    ASSERT_TRUE(b.storage.writePlayers().written());
    // Neither write lost the other copy's board index.
    EXPECT_EQ(storedNames(), (QStringList{"Ala:1", "Ola:1"}));

    // Each finishes a package: results added, the players gone.
    b.finish(QStringLiteral("X"), QStringLiteral("Ola"), 20);
    ASSERT_TRUE(b.storage.writeStatistics().written());
    // b removes its own finished player.
    b.state.players.erase(b.state.players.begin() + 1);
    ASSERT_TRUE(b.storage.writePlayers().written());
    a.finish(QStringLiteral("X"), QStringLiteral("Ala"), 10);
    // a's result is added after the one b stored rather than written over it.
    ASSERT_TRUE(a.storage.writeStatistics().written());
    a.state.players.erase(a.state.players.begin());
    // The file ends empty: the player b removed does not come back with a's write.
    ASSERT_TRUE(a.storage.writePlayers().written());
    EXPECT_EQ(storedResults(), (QStringList{"Ola", "Ala"}));
    EXPECT_TRUE(storedNames().isEmpty());
    // a took in b's result with its own write.
    EXPECT_EQ(a.state.statistics.size(), 2u);
}

TEST_F(TwoCopiesTest, BothCopiesSolvesOfOneBoardAreKept) {
    // Each call adds a record identical to the others but for its seconds and writes the history;
    // the ASSERT inside the lambda returns only from the lambda.
    const auto solve = [](Copy& copy, int seconds) {
        copy.state.history.push_back({QStringLiteral("Ala"), QStringLiteral("X"), 0,
                                      QStringLiteral("B"), seconds,
                                      QDateTime::fromSecsSinceEpoch(1700000000), false});
        ASSERT_TRUE(copy.storage.writeHistory().written());
    };
    solve(a, 40);
    solve(b, 30);
    solve(a, 20);
    HistoryList stored;
    readHistory(a.state.folders.historyFile, stored);
    QList<int> seconds;
    for (const HistoryRecord& record : stored) {
        seconds << record.seconds;
    }
    // Records differing only in seconds are all kept, in the order of the writes, whichever copy
    // made them.
    EXPECT_EQ(seconds, (QList<int>{40, 30, 20}));
    // a's state after its last write holds b's record too.
    EXPECT_EQ(a.state.history, stored);
    // The other copy takes them in before it shows them.
    ASSERT_TRUE(b.storage.refreshProgress().written());
    EXPECT_EQ(b.state.history, stored);
}

TEST_F(TwoCopiesTest, AWriteWhileAnotherCopyHoldsTheLockWritesNothingUntilTheNext) {
    a.add(QStringLiteral("Ala"), QStringLiteral("X"));
    a.finish(QStringLiteral("X"), QStringLiteral("Ala"), 10);
    {
        // A second QLockFile on the same path, held for the block's scope, stands for another
        // running copy.
        QLockFile other(a.state.folders.lockFile);
        ASSERT_TRUE(other.lock());
        EXPECT_EQ(a.storage.writePlayers().result, WriteResult::Busy);
        EXPECT_EQ(a.storage.writeStatistics().result, WriteResult::Busy);
        EXPECT_EQ(a.storage.refreshProgress().result, WriteResult::Busy);
        // While the lock is held elsewhere, none of the three calls creates a file.
        EXPECT_FALSE(QFileInfo::exists(a.state.folders.playersFile));
        EXPECT_FALSE(QFileInfo::exists(a.state.folders.statisticsFile));
        // The state keeps the player that could not be written.
        EXPECT_EQ(a.state.players.size(), 1u);
    }
    // Once the block ends and the lock is released, the same state writes in full.
    EXPECT_TRUE(a.storage.writePlayers().written());
    EXPECT_TRUE(a.storage.writeStatistics().written());
    EXPECT_EQ(storedNames(), QStringList{"Ala:0"});
    EXPECT_EQ(storedResults(), QStringList{"Ala"});
}

TEST_F(TwoCopiesTest, ANameTheOtherCopyGaveMeanwhileIsStoredRenamedAndFollowed) {
    a.add(QStringLiteral("Ala"), QStringLiteral("X"));
    ASSERT_TRUE(a.storage.writePlayers().written());
    // The same name as the stored player, but another package.
    b.add(QStringLiteral("Ala"), QStringLiteral("Y"));
    b.play(0);
    const WriteOutcome outcome = b.storage.writePlayers();
    ASSERT_TRUE(outcome.written());
    // The outcome lists each rename as old and new name: the name already in the file keeps it,
    // and b's player is stored with " (2)" appended.
    EXPECT_EQ(outcome.renamed,
              (std::vector<RenamedPlayer>{{QStringLiteral("Ala"), QStringLiteral("Ala (2)")}}));
    EXPECT_EQ(storedNames(), (QStringList{"Ala:0", "Ala (2):0"}));
    // The game in play follows the renamed player to index 1, whose package shows it is b's own.
    ASSERT_EQ(b.state.game.currentPlayerIndex, 1);
    EXPECT_EQ(b.state.players[1].packageName, QStringLiteral("Y"));
}

TEST_F(TwoCopiesTest, RefreshingTakesInTheOtherCopysProgressAndWritesNothingOfItsOwn) {
    // Nothing anywhere: refreshing makes no file.
    EXPECT_TRUE(b.storage.refreshProgress().written());
    EXPECT_FALSE(QFileInfo::exists(b.state.folders.playersFile));
    EXPECT_FALSE(QFileInfo::exists(b.state.folders.statisticsFile));

    a.add(QStringLiteral("Ala"), QStringLiteral("X"));
    a.finish(QStringLiteral("X"), QStringLiteral("Ola"), 10);
    ASSERT_TRUE(a.storage.writePlayers().written());
    ASSERT_TRUE(a.storage.writeStatistics().written());
    // Unchanged files are not written again.
    const QDateTime written = QFileInfo(a.state.folders.playersFile).lastModified();
    EXPECT_TRUE(b.storage.refreshProgress().written());
    EXPECT_EQ(QFileInfo(a.state.folders.playersFile).lastModified(), written);
    // b took in a's player and a's result.
    ASSERT_EQ(b.state.players.size(), 1u);
    EXPECT_EQ(b.state.players[0].name, QStringLiteral("Ala"));
    ASSERT_EQ(b.state.statistics.size(), 1u);
    EXPECT_EQ(b.state.statistics[0].playerName, QStringLiteral("Ola"));
}

TEST_F(TwoCopiesTest, AFileDamagedSinceTheStartIsKeptAndLosesNoPlayerKnown) {
    a.add(QStringLiteral("Ala"), QStringLiteral("X"));
    a.add(QStringLiteral("Ola"), QStringLiteral("X"));
    ASSERT_TRUE(a.storage.writePlayers().written());
    // b reads the whole file with both players.
    ASSERT_TRUE(b.storage.readPlayers());
    // Something cut the file short after b read it.
    QFile file(a.state.folders.playersFile);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray whole = file.readAll();
    // Half the bytes, so the file is damaged when b next writes.
    const QByteArray damaged = whole.left(whole.size() / 2);
    file.resize(0);
    file.write(damaged);
    file.close();

    b.state.players[1].boardIndex = 1;
    // The stored list still holds the first player, known to b from its earlier read, together
    // with b's change to the second.
    ASSERT_TRUE(b.storage.writePlayers().written());
    EXPECT_EQ(storedNames(), (QStringList{"Ala:0", "Ola:1"}));
    QFile backup(a.state.folders.playersFile + QStringLiteral(".bak"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    // The damaged bytes were kept before the write.
    EXPECT_EQ(backup.readAll(), damaged);
}

}  // namespace
}  // namespace tavora
