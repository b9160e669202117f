/*
 * Checks the data tool's pak command, which packs a folder into a PAK archive, lists an archive's
 * entries and extracts them into a folder. Each test builds its inputs in a fresh temporary
 * folder, using putFile for loose files or putArchive and the pak test support for archives the
 * tool itself would not write. It then runs the tool through runTool. Status 0 is success, 1 a
 * listing with damaged entries, and 2 a refused call, file or entry.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "pictures/pak_archive.h"
#include "pictures/pak_writer.h"
#include "tests/pictures/pak_test_support.h"
#include "tests/tools/tool_runner.h"

namespace tavora {
namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class PakCommandTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    void putFile(const QString& name, const QByteArray& bytes) {
        // Creates any parent folders first, so names with a slash lay out a tree.
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // An archive written by the library, for what the tool's pack refuses.
    void putArchive(const QString& name, const std::vector<std::pair<QString, QByteArray>>& in) {
        PakWriter writer;
        for (const auto& [entry, data] : in) {
            ASSERT_TRUE(writer.addEntry(entry, data));
        }
        ASSERT_TRUE(writer.save(path(name)));
    }

    QTemporaryDir m_dir;
};

TEST_F(PakCommandTest, PacksListsAndExtractsAFolderFaithfully) {
    putFile("skin/about.txt", "Name=Zima\r\nKolor=clNavy\r\n");
    putFile("skin/mini.jpg", QByteArray(300, '\xFF'));
    putFile("skin/łódź.jpg", "ł");
    putFile("skin/sub/ignored.jpg", "sub");

    // The sub folder lies below the packed folder's top level and is left out, as the extraction
    // check shows.
    const ToolRun pack = runTool({"pak", "pack", path("skin"), path("zima.skn")});
    ASSERT_EQ(pack.status, 0) << pack.err.toStdString();

    const ToolRun list = runTool({"pak", "list", path("zima.skn")});
    EXPECT_EQ(list.status, 0) << list.err.toStdString();
    // Each line gives name, data offset and size, tab separated. The first data starts at 12, and
    // each next offset adds the size before it: 12 + 25 = 37 and 37 + 300 = 337. ł takes 2 bytes
    // in UTF-8.
    EXPECT_EQ(list.out, QString::fromUtf8("about.txt\t12\t25\n"
                                          "mini.jpg\t37\t300\n"
                                          "łódź.jpg\t337\t2\n"));

    const ToolRun extract = runTool({"pak", "extract", path("zima.skn"), path("out/skin")});
    ASSERT_EQ(extract.status, 0) << extract.err.toStdString();
    EXPECT_EQ(QDir(path("out/skin")).entryList(QDir::Files, QDir::Name),
              (QStringList{"about.txt", "mini.jpg", "łódź.jpg"}));
    for (const QString name : {"about.txt", "mini.jpg", "łódź.jpg"}) {
        EXPECT_EQ(contents(path("out/skin/" + name)), contents(path("skin/" + name)));
    }
}

TEST_F(PakCommandTest, RepackingIntoTheSameFolderLeavesTheOldArchiveOut) {
    putFile("skin/about.txt", "Name=A\r\n");
    ASSERT_EQ(runTool({"pak", "pack", path("skin"), path("skin/a.skn")}).status, 0);
    // The second pack finds a.skn inside the folder it packs; the listing shows it was not packed
    // into itself.
    ASSERT_EQ(runTool({"pak", "pack", path("skin"), path("skin/a.skn")}).status, 0);
    EXPECT_EQ(runTool({"pak", "list", path("skin/a.skn")}).out, "about.txt\t12\t8\n");
}

TEST_F(PakCommandTest, PackRefusesFilesTheArchiveCannotHoldAndKeepsTheOldArchive) {
    putFile("old/about.txt", "old");
    ASSERT_EQ(runTool({"pak", "pack", path("old"), path("a.skn")}).status, 0);
    const QByteArray old = contents(path("a.skn"));
    const struct {
        QString file;
        const char* expected;
    } cases[] = {
        {QString(121, u'n'), "120"},
        {QString::fromUtf8("\u4E00.jpg"), "Windows-1250"},
        {"ABOUT.TXT", "letter case"},
    };
    for (const auto& c : cases) {
        QDir(path("in")).removeRecursively();
        putFile("in/about.txt", "new");
        putFile("in/" + c.file, "x");
        const ToolRun run = runTool({"pak", "pack", path("in"), path("a.skn")});
        EXPECT_EQ(run.status, 2) << c.expected;
        EXPECT_TRUE(run.err.contains(c.expected)) << run.err.toStdString();
        // A refused pack must leave the earlier archive byte for byte as it was.
        EXPECT_EQ(contents(path("a.skn")), old) << c.expected;
    }
    const ToolRun missing = runTool({"pak", "pack", path("nowhere"), path("b.skn")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.err.contains("nowhere"));
    EXPECT_FALSE(QFile::exists(path("b.skn")));
}

TEST_F(PakCommandTest, ExtractWritesNothingOutsideTheFolder) {
    // Names that climb out, are absolute, are the parent itself, hold a backslash or hold a
    // control character are all refused.
    for (const QString name : {"../evil.txt", "/tmp/evil.txt", "..", "a\\b", "tab\there"}) {
        putArchive("bad.skn", {{"about.txt", "x"}, {name, "evil"}});
        const ToolRun run = runTool({"pak", "extract", path("bad.skn"), path("out")});
        EXPECT_EQ(run.status, 2) << name.toStdString();
        EXPECT_TRUE(run.err.contains("no plain file name")) << run.err.toStdString();
        // Even the sound about.txt is not written, so names are checked before anything is
        // extracted.
        EXPECT_FALSE(QFile::exists(path("out/about.txt"))) << name.toStdString();
        EXPECT_FALSE(QFile::exists(path("evil.txt"))) << name.toStdString();
    }
}

TEST_F(PakCommandTest, ExtractKeepsTheEntryTheGameReadsAndSkipsLaterDuplicates) {
    putArchive("dup.skn", {{"mini.jpg", "first"}, {"MINI.JPG", "second"}});
    const ToolRun run = runTool({"pak", "extract", path("dup.skn"), path("out")});
    EXPECT_EQ(run.status, 0);
    // Names differing only in letter case clash. The first is extracted and the later one is
    // reported on standard error, still with status 0.
    EXPECT_TRUE(run.err.contains("skipped")) << run.err.toStdString();
    EXPECT_EQ(QDir(path("out")).entryList(QDir::Files), QStringList{"mini.jpg"});
    EXPECT_EQ(contents(path("out/mini.jpg")), "first");
}

TEST_F(PakCommandTest, ReportsDamagedEntriesAndStillServesTheSoundOnes) {
    // The second entry claims more bytes than the file holds.
    QByteArray bytes = test::buildPak({{"about.txt", "Name=A\r\n"}, {"mini.jpg", "jjjj"}});
    // Raises the second entry's size to 100000, past the end of the file.
    test::setInt32(bytes, test::entrySizeAt(bytes, 1), 100000);
    test::writeFile(path("cut.skn"), bytes);
    const ToolRun list = runTool({"pak", "list", path("cut.skn")});
    EXPECT_EQ(list.status, 1);
    // The listing still prints the damaged entry with its claimed size, and the status is 1.
    EXPECT_EQ(list.out, "about.txt\t12\t8\nmini.jpg\t20\t100000\n");
    EXPECT_TRUE(list.err.contains("mini.jpg")) << list.err.toStdString();

    const ToolRun extract = runTool({"pak", "extract", path("cut.skn"), path("out")});
    EXPECT_EQ(extract.status, 2);
    EXPECT_EQ(contents(path("out/about.txt")), "Name=A\r\n");
    // Extraction fails with status 2 yet keeps the sound entry, unlike the bad-name case where
    // nothing is written.
    EXPECT_FALSE(QFile::exists(path("out/mini.jpg")));
}

TEST_F(PakCommandTest, ShowsEscapedNamesSoATerminalIsNotDriven) {
    putArchive("esc.skn", {{"\x1b[2Jclear", "x"}});
    const ToolRun run = runTool({"pak", "list", path("esc.skn")});
    EXPECT_EQ(run.status, 0);
    // The escape byte is shown as the text \x1B, so listing such a name cannot clear or move a
    // terminal.
    EXPECT_EQ(run.out, "\\x1B[2Jclear\t12\t1\n");
}

TEST_F(PakCommandTest, AnswersAWrongCallOrUnreadableFileWithStatusTwo) {
    putFile("text.skn", "not an archive at all");
    const struct {
        QStringList args;
        const char* expected;
    } cases[] = {
        {{"pak"}, "Usage"},
        {{"pak", "list"}, "wrong number"},
        {{"pak", "extract", path("text.skn")}, "wrong number"},
        {{"pak", "unpack", "a", "b"}, "unknown action"},
        {{"pak", "list", path("missing.skn")}, "no such file"},
        {{"pak", "list", path("text.skn")}, "not a PAK archive"},
        {{"pak", "extract", path("text.skn"), path("out")}, "not a PAK archive"},
    };
    for (const auto& c : cases) {
        const ToolRun run = runTool(c.args);
        EXPECT_EQ(run.status, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.expected)) << run.err.toStdString();
    }
    const ToolRun help = runTool({"pak", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("pak pack FOLDER ARCHIVE"));
    EXPECT_TRUE(runTool({"--help"}).out.contains("pak"));
}

}  // namespace
}  // namespace tavora
