#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "data/field_cipher.h"
#include "data/players_file.h"
#include "data/statistics_file.h"
#include "data/xml_document.h"
#include "model/file_storage.h"
#include "tests/support/file_size_limit.h"

namespace tavora {
namespace {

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
    void SetUp() override {
        state.folders.playersFile = folder.filePath(QStringLiteral("Gracze.dat"));
        state.folders.statisticsFile = folder.filePath(QStringLiteral("Stat.dat"));
        state.folders.lockFile = folder.filePath(QStringLiteral("Tavora.lock"));
        state.shortDateFormat = QStringLiteral("d.MM.yyyy");
    }
    static QByteArray contents(const QString& file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // A record file whose stated count is one above the records it holds;
    // answers its bytes.
    QByteArray overstateCount(const QString& path, const QString& root, int held) {
        XmlDocument document;
        EXPECT_TRUE(document.loadFromFile(path));
        document.node(root, false)
            ->childByName(u"Ilosc", false)
            ->setText(encipherField(QString::number(held + 1)));
        EXPECT_TRUE(document.saveToFile(path));
        return contents(path);
    }
    QByteArray writeDamagedPlayers(int held) {
        EXPECT_TRUE(writePlayers(state.folders.playersFile, somePlayers(held),
                                 state.shortDateFormat, QDate(2012, 3, 15)));
        return overstateCount(state.folders.playersFile, QStringLiteral("Gracze"), held);
    }

    QTemporaryDir folder;
    ProgramState state;
    FileStorage storage{state};
};

TEST_F(FileStorageTest, WritesThePlayersWhereverTheirFolderCanBeMade) {
    state.players = somePlayers(2);
    ASSERT_TRUE(storage.writePlayers().written());

    PlayersList back;
    EXPECT_EQ(readPlayers(state.folders.playersFile, back, QStringLiteral("d.MM.yyyy")).state,
              RecordFileState::Whole);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].name, QStringLiteral("Gracz numer 1"));

    // A folder taken away during the run is made again.
    const QString moved = folder.filePath(QStringLiteral("gone/Tavora/Gracze.dat"));
    state.folders.playersFile = moved;
    EXPECT_TRUE(storage.writePlayers().written());
    EXPECT_TRUE(QFileInfo::exists(moved));

    // A plain file stands where the folder would have to be made.
    QFile blocker(folder.filePath(QStringLiteral("a file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    state.folders.playersFile = blocker.fileName() + QStringLiteral("/Gracze.dat");
    EXPECT_FALSE(storage.writePlayers().written());
}

TEST_F(FileStorageTest, DatesAreWrittenInTheProgramsShortFormat) {
    state.statistics = {{QStringLiteral("Z"), QStringLiteral("Ala"), 9,
                         QDateTime(QDate(2012, 3, 15), QTime(10, 0))}};
    ASSERT_TRUE(storage.writeStatistics().written());
    StoredStatistics stored;
    readStoredStatistics(state.folders.statisticsFile, stored);
    ASSERT_EQ(stored.entries.size(), 1u);
    EXPECT_EQ(stored.entries[0].date, QStringLiteral("15.03.2012"));
    EXPECT_EQ(stored.last, QDate::currentDate().toString(QStringLiteral("d.MM.yyyy")));
}

TEST_F(FileStorageTest, ADamagedFileIsKeptAsFoundBeforeItIsWrittenOver) {
    const QByteArray damaged = writeDamagedPlayers(3);
    EXPECT_FALSE(storage.readPlayers());
    EXPECT_EQ(state.players.size(), 3u);
    const QString backup = state.folders.playersFile + QStringLiteral(".bak");
    EXPECT_EQ(contents(backup), damaged);

    state.players.pop_back();
    ASSERT_TRUE(storage.writePlayers().written());
    EXPECT_EQ(contents(backup), damaged);
    // The rewritten file is whole: the next start keeps nothing more.
    FileStorage nextRun(state);
    EXPECT_TRUE(nextRun.readPlayers());
    EXPECT_EQ(state.players.size(), 2u);
    EXPECT_FALSE(QFileInfo::exists(state.folders.playersFile + QStringLiteral(".1.bak")));
}

TEST_F(FileStorageTest, ADamagedStatisticsFileIsKeptToo) {
    state.statistics = {{QStringLiteral("Z"), QStringLiteral("Ala"), 9, QDateTime()}};
    ASSERT_TRUE(storage.writeStatistics().written());
    const QByteArray damaged =
        overstateCount(state.folders.statisticsFile, QStringLiteral("Statystyka"), 1);
    EXPECT_FALSE(storage.readStatistics());
    EXPECT_EQ(state.statistics.size(), 1u);
    EXPECT_EQ(contents(state.folders.statisticsFile + QStringLiteral(".bak")), damaged);
}

TEST_F(FileStorageTest, WithoutItsBackupADamagedFileIsNotWrittenOver) {
    const QByteArray damaged = writeDamagedPlayers(40);
    const QString backup = state.folders.playersFile + QStringLiteral(".bak");
    {
        // As good as a full disk: the damaged file is too large to copy,
        // while the list written later is small enough to write.
        const FileSizeLimit limit(1024);
        EXPECT_FALSE(storage.readPlayers());
        EXPECT_FALSE(QFileInfo::exists(backup));
        state.players.clear();
        EXPECT_FALSE(storage.writePlayers().written());
        EXPECT_EQ(contents(state.folders.playersFile), damaged);
    }
    // With room again, the backup comes first, then the write.
    ASSERT_TRUE(storage.writePlayers().written());
    EXPECT_EQ(contents(backup), damaged);
}

TEST_F(FileStorageTest, AWholeFileOrNoFileKeepsNothing) {
    EXPECT_TRUE(storage.readPlayers());
    EXPECT_TRUE(storage.readStatistics());
    EXPECT_TRUE(state.players.empty());
    state.players = somePlayers(1);
    ASSERT_TRUE(storage.writePlayers().written());
    EXPECT_TRUE(storage.readPlayers());
    EXPECT_EQ(state.players.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(state.folders.playersFile + QStringLiteral(".bak")));
}

}  // namespace
}  // namespace tavora
