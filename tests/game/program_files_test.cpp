// The program's players and statistics files: read at start, written when
// the game closes with unsaved progress.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include "data/configuration.h"
#include "data/players_file.h"
#include "data/statistics_file.h"
#include "game/program_windows.h"
#include "model/file_storage.h"
#include "model/texts.h"
#include "tests/support/package_folder.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_sound.h"

namespace tavora {
namespace {

// Starts the program with a real FileStorage on a temporary data home, so the players and
// statistics files are read from and written to disk.
class ProgramFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One package, so start() has something to load.
        putPackage(folder.path(), QStringLiteral("a.dat"), smallPackage());
        // The data folder exists before start, so a test can place files in it first.
        ASSERT_TRUE(QDir().mkpath(dataFolder));
    }

    void start() {
        // Left alone when a test has already set its own data home, as the blocked-folder test
        // does.
        if (state.folders.userDataHome.isEmpty()) {
            state.folders.userDataHome = dataHome.path();
        }
        program = std::make_unique<ProgramWindows>(state, messages, sound, storage, folder.path(),
                                                   [](int) {});
        program->start();
    }

    QTemporaryDir folder;
    QTemporaryDir dataHome;  // the user's data folder of this test alone
    // Where the program keeps its files.
    const QString dataFolder = dataHome.path() + QStringLiteral("/Tarnel/Tavora");
    const QString playersFile = dataFolder + QStringLiteral("/Gracze.dat");
    const QString statisticsFile = dataFolder + QStringLiteral("/Stat.dat");
    // The system short date format; the test checks that the program adopts the same one, so files
    // written here are read back as the program reads them.
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    ProgramState state;
    RecordingMessages messages;
    RecordingSound sound;
    FileStorage storage{state};
    std::unique_ptr<ProgramWindows> program;
};

TEST_F(ProgramFilesTest, StartUpReadsThePlayersAndTheStatistics) {
    const QDateTime when(QDate(2012, 3, 15), QTime(18, 30));
    ASSERT_TRUE(writePlayers(playersFile,
                             {{QStringLiteral("Żaneta"), QStringLiteral("Próbny"), 1, 40, when}},
                             format, QDate::currentDate()));
    ASSERT_TRUE(writeStatistics(statisticsFile,
                                {{QStringLiteral("Próbny"), QStringLiteral("Ala"), 95, when},
                                 {QStringLiteral("Próbny"), QStringLiteral("Ola"), 90, when}},
                                format, QDate::currentDate()));
    start();
    EXPECT_EQ(state.shortDateFormat, format);
    EXPECT_EQ(state.folders.playersFile, playersFile);
    ASSERT_EQ(state.players.size(), 1u);
    EXPECT_EQ(state.players[0].name, QStringLiteral("Żaneta"));
    // Only the date survives the write and read. The time of day is lost, so lastPlayed is the
    // start of that day.
    EXPECT_EQ(state.players[0].lastPlayed, when.date().startOfDay());
    ASSERT_EQ(state.statistics.size(), 2u);
    // Entries keep their order, so the second one has time 90.
    EXPECT_EQ(state.statistics[1].time, 90);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ProgramFilesTest, ADamagedPlayersFileIsKeptAsFoundAtStart) {
    QFile file(playersFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length of six is given explicitly because the data holds zero bytes that would end a C
    // string.
    file.write("\xFF\xFE<\0G\0", 6);  // cut off in its first element
    file.close();
    start();
    EXPECT_TRUE(state.players.empty());
    // The damaged file is copied byte for byte to a .bak file. The program then goes on with no
    // players and shows no message.
    QFile backup(playersFile + QStringLiteral(".bak"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), QByteArray("\xFF\xFE<\0G\0", 6));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ProgramFilesTest, ClosingWritesUnsavedProgressOnlyWhenThereIsSome) {
    start();
    // The dirty flag is not set, so quitting writes nothing and the file is never created.
    program->quitGame();
    EXPECT_FALSE(QFileInfo::exists(playersFile));

    state.players.push_back(
        {QStringLiteral("Ala"), QStringLiteral("Próbny"), 1, 12, QDateTime::currentDateTime()});
    state.game.playersDirty = true;
    program->quitGame();
    // A successful write clears the flag.
    EXPECT_FALSE(state.game.playersDirty);
    PlayersList back;
    EXPECT_EQ(readPlayers(playersFile, back, format).state, RecordFileState::Whole);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].time, 12);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ProgramFilesTest, ClosingWhenTheProgressCannotBeWrittenSaysSoInTheCurrentLanguage) {
    start();
    // Something took the players file's place: it cannot be replaced.
    ASSERT_TRUE(QDir().mkpath(playersFile + QStringLiteral("/blocked")));
    for (const QString& language : {QStringLiteral("pl"), QStringLiteral("ang")}) {
        messages.clear();
        state.settings.languageCode = language;
        // Set again on every round, because quitGame only tries a write while the flag is set.
        state.game.playersDirty = true;
        program->quitGame();
        ASSERT_EQ(messages.shown.size(), 1u);
        // The message follows the language set just before: Polish first, then English.
        EXPECT_EQ(messages.shown[0].text, fileNotWrittenMessage(playersFile, language));
        // A failed write leaves the flag set.
        EXPECT_TRUE(state.game.playersDirty);
    }
}

TEST_F(ProgramFilesTest, ADataFolderThatCannotBeMadeIsToldOnceByName) {
    // The user's data home lies below a plain file: no folder can be made.
    QFile blocker(folder.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A path below a plain file, so no folder can be made anywhere under it.
    state.folders.userDataHome = blocker.fileName() + QStringLiteral("/share");
    start();

    const QString missing = blocker.fileName() + QStringLiteral("/share/Tarnel/Tavora");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, dataFolderMissingMessage(missing, QStringLiteral("pl")));
    // Closing with progress that cannot be kept says nothing more.
    state.game.playersDirty = true;
    program->quitGame();
    program->shutdown();
    // Still one message: the failure is not repeated on quitting or at shutdown.
    EXPECT_EQ(messages.shown.size(), 1u);
}

}  // namespace
}  // namespace tavora
