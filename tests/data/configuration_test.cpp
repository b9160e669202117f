/*
 * Tests the stored settings and the choice of data folders. Values are scrambled byte by byte
 * behind a random prefix and written as a four-line configuration file. loadSettings falls back to
 * defaults on a missing or foreign file. resolveFolders picks where data lives, guided by an
 * optional bad.ini in the program folder. Each fixture works inside a fresh QTemporaryDir and
 * seeds its own std::mt19937, so the random prefixes repeat from run to run. NamedPipe files check
 * that no path ever blocks on a read.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/configuration.h"
#include "data/text_codec.h"
#include "tests/support/named_pipe.h"

namespace tavora {
namespace {

// Gives an empty array when the file cannot be opened, so to the tests a missing file reads like
// an empty one.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An ASSERT in a void helper only returns from the helper, so the calling test carries on after a
// failed open.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The seen array proves the scrambling is a one-to-one map of all 256 bytes, and unscrambleByte
// must invert it. CR and LF map to themselves and no other byte lands on them, so scrambled lines
// can still be split at line ends.
TEST(ScrambleTable, MovesEveryByteButCrAndLfToAByteThatIsNeither) {
    std::array<bool, 256> seen{};
    for (int b = 0; b < 256; ++b) {
        const unsigned char s = scrambleByte(static_cast<unsigned char>(b));
        if (b == '\r' || b == '\n') {
            EXPECT_EQ(s, b);
        } else {
            EXPECT_NE(s, '\r') << b;
            EXPECT_NE(s, '\n') << b;
        }
        EXPECT_FALSE(seen[s]) << "two bytes scramble to " << int(s);
        seen[s] = true;
        EXPECT_EQ(unscrambleByte(s), b);
    }
}

// Thirty writes per value give thirty different prefixes. The values cover the empty string,
// Polish letters, '=' and a blank.
TEST(ScrambledValue, ReadsBackWhatWasWrittenWhateverThePrefix) {
    std::mt19937 random(7);
    const QString values[] = {QString(), QStringLiteral("pl"), QStringLiteral("Black"),
                              QStringLiteral("Źdźbło ŻÓŁĆ ąę"), QStringLiteral("a=b c")};
    for (const QString& value : values) {
        for (int i = 0; i < 30; ++i) {
            const QByteArray line = scrambleValue(value, random);
            // No line break may appear inside a scrambled value, since each value fills exactly
            // one line of the file.
            EXPECT_FALSE(line.contains('\r') || line.contains('\n'));
            EXPECT_EQ(unscrambleValue(line), value) << value.toStdString();
        }
    }
}

TEST(ScrambledValue, ReadingLooksAtTheFirstByteOnly) {
    // Scrambles the bytes of plain one by one, with no prefix in front.
    auto scrambled = [](const char* plain) {
        QByteArray bytes;
        for (const char* p = plain; *p != 0; ++p) {
            bytes.append(static_cast<char>(scrambleByte(static_cast<unsigned char>(*p))));
        }
        return bytes;
    };
    // The literal is split in two so that "\xFE" ends the escape. Written as one literal, the hex
    // letters a to f would be read as part of it.
    EXPECT_EQ(unscrambleValue(QByteArray("\xFE"
                                         "abcdef")),
              QString());
    // Each mark byte is followed by its own count of filler bytes, and only the scrambled text
    // after them must come back.
    EXPECT_EQ(unscrambleValue(QByteArray("\xA0xx") + scrambled("pl")), QStringLiteral("pl"));
    EXPECT_EQ(unscrambleValue(QByteArray("\xA1xxx") + scrambled("pl")), QStringLiteral("pl"));
    EXPECT_EQ(unscrambleValue(QByteArray("\xA7xxxx") + scrambled("pl")), QStringLiteral("pl"));
    EXPECT_EQ(unscrambleValue(QByteArray("\x93xxxxx") + scrambled("ang")), QStringLiteral("ang"));
    // No mark: nothing is dropped.
    EXPECT_EQ(unscrambleValue(scrambled("Tavora")), QStringLiteral("Tavora"));
    // At most 500 characters follow a prefix.
    const QByteArray longValue = QByteArray("\xA0xx") + scrambled(std::string(600, 'k').c_str());
    // The 600 scrambled characters after the prefix come back cut to 500.
    EXPECT_EQ(unscrambleValue(longValue).size(), 500);
}

class ConfigFileTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    std::mt19937 random{42};
    QString path() const { return folder.filePath(QStringLiteral("Tavora.ini")); }
};

// The file holds a scrambled "Tavora" mark line followed by the three settings, each ended by CR
// LF, as the cases from the next test build it.
TEST_F(ConfigFileTest, WritesFourScrambledLinesAndReadsThemBack) {
    const Settings written{QStringLiteral("ang"), QStringLiteral("Skórka żółta"), QString()};
    ASSERT_TRUE(writeSettings(path(), written, random));
    const QByteArray bytes = readAll(path());
    EXPECT_EQ(bytes.count("\r\n"), 4);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_FALSE(bytes.contains("Tavora"));  // scrambled, not plain
    Settings read;
    ASSERT_TRUE(readSettings(path(), read));
    EXPECT_EQ(read, written);

    // Random prefixes make two writes of the same values differ.
    ASSERT_TRUE(writeSettings(path(), written, random));
    // The generator has moved on, so the second write gets new prefixes and different bytes.
    EXPECT_NE(readAll(path()), bytes);
}

TEST_F(ConfigFileTest, AFileThatIsNotOursOrIsShortGivesTheDefaults) {
    // A separate generator builds the case bytes, so the fixture's own generator is not advanced
    // by them.
    std::mt19937 r(1);
    const QByteArray good1 = scrambleValue(QStringLiteral("Tavora"), r) + "\r\n";
    const QByteArray lang = scrambleValue(QStringLiteral("ang"), r) + "\r\n";
    const QByteArray skin = scrambleValue(QStringLiteral("Ivory"), r) + "\r\n";
    const QByteArray pieces = scrambleValue(QStringLiteral("Kamienie"), r) + "\r\n";
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"foreign first line",
         scrambleValue(QStringLiteral("Other"), r) + "\r\n" + lang + skin + pieces},
        {"three lines", good1 + lang + skin},
        {"an empty line among the four", good1 + "\r\n" + skin + pieces},
        {"empty file", QByteArray()},
        {"binary junk", QByteArray(2000, '\x01')},
    };
    for (const auto& c : cases) {
        writeFile(path(), c.bytes);
        // Non-default values are preset so that any value left over from the bad file would show
        // up.
        Settings settings{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
        EXPECT_TRUE(loadSettings(path(), settings, random)) << c.what;
        EXPECT_EQ(settings, Settings{}) << c.what;
        // loadSettings falls back to the defaults but leaves the faulty file exactly as it found
        // it.
        EXPECT_EQ(readAll(path()), c.bytes) << c.what << ": not rewritten now";
    }
    // Line ends of any kind split lines.
    writeFile(path(), QByteArray(good1).replace("\r\n", "\n") +
                          QByteArray(lang).replace("\r\n", "\r") + skin + pieces);
    Settings settings;
    EXPECT_TRUE(readSettings(path(), settings));
    EXPECT_EQ(settings.skinName, QStringLiteral("Ivory"));
}

TEST_F(ConfigFileTest, AMissingFileGetsTheDefaultsWrittenAtOnce) {
    Settings settings{QStringLiteral("ang"), QStringLiteral("x"), QStringLiteral("y")};
    EXPECT_TRUE(loadSettings(path(), settings, random));
    EXPECT_EQ(settings, Settings{});
    // The preset "x" shows that readSettings overwrote every field with the stored defaults: pl,
    // Black and Klasyk.
    Settings read{QStringLiteral("x"), {}, {}};
    ASSERT_TRUE(readSettings(path(), read));
    EXPECT_EQ(read,
              (Settings{QStringLiteral("pl"), QStringLiteral("Black"), QStringLiteral("Klasyk")}));
}

TEST_F(ConfigFileTest, AFailedWriteIsReportedWithAReason) {
    writeFile(folder.filePath(QStringLiteral("plain-file")), "x");
    // No file can be made below a regular file, so the write must fail and fill error.
    // loadSettings then returns false as well.
    const QString impossible = folder.filePath(QStringLiteral("plain-file/Tavora.ini"));
    QString error;
    EXPECT_FALSE(writeSettings(impossible, Settings{}, random, &error));
    EXPECT_FALSE(error.isEmpty());
    Settings settings;
    EXPECT_FALSE(loadSettings(impossible, settings, random));
}

TEST_F(ConfigFileTest, APipeOrAFolderInPlaceOfTheFileGivesTheDefaultsWithoutWaiting) {
    {
        // Opening a pipe to read from it would wait for a writer that never
        // comes, and the game would hang before its first window.
        NamedPipe pipe(path());
        ASSERT_TRUE(pipe.made());
        Settings settings{QStringLiteral("ang"), QStringLiteral("x"), QStringLiteral("y")};
        EXPECT_TRUE(loadSettings(path(), settings, random));
        EXPECT_EQ(settings, Settings{});
        EXPECT_FALSE(pipe.wasOpenedForReading());
        EXPECT_TRUE(pipe.stillThere());
    }
    // A folder now takes the file's name. Loading still gives the defaults and returns true, but
    // writing fails with a reason, and the folder stays in place.
    QFile::remove(path());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Tavora.ini")));
    Settings settings{QStringLiteral("ang"), QStringLiteral("x"), QStringLiteral("y")};
    EXPECT_TRUE(loadSettings(path(), settings, random));
    EXPECT_EQ(settings, Settings{});
    QString error;
    EXPECT_FALSE(writeSettings(path(), settings, random, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

class FoldersTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    std::mt19937 random{3};
    // The trailing slash matters because file names are appended directly, as in programFolder() +
    // "bad.ini".
    QString programFolder() const { return root.filePath(QStringLiteral("program/")); }
    QString appData() const { return root.filePath(QStringLiteral("appdata")); }
    void SetUp() override {
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("program")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("appdata")));
    }
    // The result of resolveFolders is dropped here; the tests that check it call resolveFolders
    // themselves.
    Folders resolve(Settings& settings) {
        Folders folders;
        folders.programFolder = programFolder();
        resolveFolders(folders, settings, appData(), random);
        return folders;
    }
};

// With no bad.ini, everything lives in appData/Tarnel/Tavora, customDataFolder stays empty, and a
// configuration holding the defaults is written there.
TEST_F(FoldersTest, AFreshAccountGetsTheDefaultFoldersAndConfiguration) {
    Settings settings;
    const Folders folders = resolve(settings);
    const QString data = appData() + QStringLiteral("/Tarnel/Tavora");
    EXPECT_TRUE(QFileInfo(data).isDir());
    EXPECT_EQ(folders.configFile, data + QStringLiteral("/Tavora.ini"));
    EXPECT_EQ(folders.playersFile, data + QStringLiteral("/Gracze.dat"));
    EXPECT_EQ(folders.statisticsFile, data + QStringLiteral("/Stat.dat"));
    EXPECT_TRUE(folders.customDataFolder.isEmpty());
    Settings stored;
    ASSERT_TRUE(readSettings(folders.configFile, stored));
    EXPECT_EQ(stored, Settings{});
}

// ScDoFolderu names the base folder; the keys are matched without case and may come in any order.
// Wspolnie=Tak gives base/Tavora. Any other value, including lowercase "tak", or no Wspolnie at
// all, appends NrKompa: with NrKompa=7 the folder is base/Tavora7.
TEST_F(FoldersTest, BadIniMovesTheDataFolder) {
    const QString base = root.filePath(QStringLiteral("Dane"));
    struct Case {
        const char* lines;
        const char* folder;
    } cases[] = {
        {"ScDoFolderu=%1\r\nWspolnie=Tak\r\nNrKompa=7\r\n", "/Tavora"},
        {"ScDoFolderu=%1\r\nWspolnie=tak\r\nNrKompa=7\r\n", "/Tavora7"},
        {"scdofolderu=%1\nWSPOLNIE=Nie\nnrkompa=_pc2\n", "/Tavora_pc2"},
        {"NrKompa=9\r\nScDoFolderu=%1\r\n", "/Tavora9"},
    };
    for (const Case& c : cases) {
        writeFile(programFolder() + QStringLiteral("bad.ini"),
                  QString::fromLatin1(c.lines).arg(base).toUtf8());
        Settings settings;
        const Folders folders = resolve(settings);
        const QString expected = base + QString::fromLatin1(c.folder);
        EXPECT_EQ(folders.customDataFolder, expected) << c.lines;
        EXPECT_EQ(folders.configFile, expected + QStringLiteral("/Tavora.ini")) << c.lines;
        EXPECT_TRUE(QFileInfo::exists(folders.configFile)) << c.lines;
    }
}

// The bad.ini folder lies below a regular file and cannot be made. The default appData arrangement
// is used instead, while customDataFolder still reports the folder bad.ini named.
TEST_F(FoldersTest, AnUnusableBadIniFolderFallsBackToTheDefaultArrangement) {
    writeFile(root.filePath(QStringLiteral("a-file")), "x");
    writeFile(programFolder() + QStringLiteral("bad.ini"),
              QStringLiteral("ScDoFolderu=%1\r\nWspolnie=Tak\r\n")
                  .arg(root.filePath(QStringLiteral("a-file/below")))
                  .toUtf8());
    Settings settings;
    const Folders folders = resolve(settings);
    EXPECT_EQ(folders.configFile, appData() + QStringLiteral("/Tarnel/Tavora/Tavora.ini"));
    EXPECT_FALSE(folders.customDataFolder.isEmpty());  // kept, as named
    EXPECT_TRUE(QFileInfo::exists(folders.configFile));
}

// A pipe named bad.ini must be skipped without being opened for reading, and the default
// arrangement is used.
TEST_F(FoldersTest, ABadIniThatIsAPipeFallsBackToTheDefaultArrangementWithoutWaiting) {
    NamedPipe pipe(programFolder() + QStringLiteral("bad.ini"));
    ASSERT_TRUE(pipe.made());
    Settings settings;
    const Folders folders = resolve(settings);
    EXPECT_EQ(folders.configFile, appData() + QStringLiteral("/Tarnel/Tavora/Tavora.ini"));
    EXPECT_FALSE(pipe.wasOpenedForReading());
}

TEST_F(FoldersTest, TheWholePathOfTheDataFolderIsMadeWhenNothingOfItExists) {
    // A fresh home may lack even ~/.local/share; a "bad.ini" may name a
    // folder several levels below anything that exists.
    const QString deepAppData = root.filePath(QStringLiteral("home/.local/share"));
    const QString deepBase = root.filePath(QStringLiteral("net/share/dane"));
    struct Case {
        QString badIni;
        QString appData;
        QString expected;
    } cases[] = {
        {{}, deepAppData, deepAppData + QStringLiteral("/Tarnel/Tavora")},
        {QStringLiteral("ScDoFolderu=%1\r\nWspolnie=Tak\r\n").arg(deepBase), appData(),
         deepBase + QStringLiteral("/Tavora")},
    };
    for (const Case& c : cases) {
        // Removes the bad.ini left by the previous case; an empty badIni means the case runs with
        // none.
        QFile::remove(programFolder() + QStringLiteral("bad.ini"));
        if (!c.badIni.isEmpty()) {
            writeFile(programFolder() + QStringLiteral("bad.ini"), c.badIni.toUtf8());
        }
        Folders folders;
        folders.programFolder = programFolder();
        Settings settings;
        EXPECT_TRUE(resolveFolders(folders, settings, c.appData, random))
            << c.expected.toStdString();
        EXPECT_EQ(folders.dataFolder, c.expected);
        EXPECT_TRUE(QFileInfo(c.expected).isDir()) << c.expected.toStdString();
        EXPECT_TRUE(QFileInfo::exists(c.expected + QStringLiteral("/Tavora.ini")))
            << c.expected.toStdString();
    }
}

// dataFolder still reports the path that was tried, and the settings are the defaults.
TEST_F(FoldersTest, ADataFolderThatCannotBeMadeIsReportedByName) {
    // A file stands where a folder of the path should be.
    writeFile(root.filePath(QStringLiteral("a-file")), "x");
    const QString appData = root.filePath(QStringLiteral("a-file/share"));
    Folders folders;
    folders.programFolder = programFolder();
    Settings settings;
    EXPECT_FALSE(resolveFolders(folders, settings, appData, random));
    EXPECT_EQ(folders.dataFolder, appData + QStringLiteral("/Tarnel/Tavora"));
    EXPECT_EQ(settings, Settings{});  // the defaults, though nothing is kept
}

// saveSettings takes the folder from folders and makes it again when it is gone, so the value
// lands in the configFile that was resolved earlier.
TEST_F(FoldersTest, SaveSettingsWritesWhereTheSettingsWereRead) {
    Settings settings;
    Folders folders = resolve(settings);
    settings.languageCode = QStringLiteral("ang");
    // The folder vanished during the run: it is made again before writing.
    QDir(appData() + QStringLiteral("/Tarnel")).removeRecursively();
    ASSERT_TRUE(saveSettings(folders, settings, appData(), random));
    Settings read;
    ASSERT_TRUE(readSettings(folders.configFile, read));
    EXPECT_EQ(read.languageCode, QStringLiteral("ang"));
}

}  // namespace
}  // namespace tavora
