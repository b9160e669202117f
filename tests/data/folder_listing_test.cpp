/*
 * Checks listFiles against a temporary folder stocked with names that differ only in case, a
 * hidden file, near-miss names, a folder with a matching name, three links and a named pipe. The
 * expected lists show what is kept: regular files, including one reached through a link. Matches
 * ignore case, results are sorted without regard to case, and names that tie are ordered the same
 * way on every run.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/folder_listing.h"

namespace tavora {
namespace {

// A package folder as users leave it: names in any case, a backup, a folder
// that looks like a package, links and a pipe.
class FolderListingTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"zima.dat", "B.DAT", "a.Dat", ".ukryty.dat", "notes.txt",
                                 "stary.dat.bak", "dat", "x.data"}) {
            QFile file(m_dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        QDir dir(m_dir.path());
        ASSERT_TRUE(dir.mkdir("folder.dat"));
        // link.dat points at a file, broken.dat at nothing and folderlink.dat at a folder; of the
        // three, only link.dat appears in the lists below.
        ASSERT_TRUE(QFile::link(m_dir.filePath("zima.dat"), m_dir.filePath("link.dat")));
        ASSERT_TRUE(QFile::link(m_dir.filePath("gone"), m_dir.filePath("broken.dat")));
        ASSERT_TRUE(QFile::link(m_dir.filePath("folder.dat"), m_dir.filePath("folderlink.dat")));
        // mkfifo is POSIX, so this fixture needs such a system. The pipe matches the mask but is
        // left out of every list.
        ASSERT_EQ(::mkfifo(QFile::encodeName(m_dir.filePath("pipe.dat")).constData(), 0600), 0);
    }
    QTemporaryDir m_dir;
};

TEST_F(FolderListingTest, ListsRegularFilesWhoseExtensionMatchesInAnyCaseSorted) {
    EXPECT_EQ(listFiles(m_dir.path(), "*.dat"),
              (QStringList{".ukryty.dat", "a.Dat", "B.DAT", "link.dat", "zima.dat"}));
    // A trailing slash on the folder and an upper-case mask give the same list.
    EXPECT_EQ(listFiles(m_dir.path() + "/", "*.DAT"),
              (QStringList{".ukryty.dat", "a.Dat", "B.DAT", "link.dat", "zima.dat"}));
}

// Masks with other wildcards than one leading "*" match as wildcards do.
TEST_F(FolderListingTest, OtherWildcardsMatchAsWildcards) {
    EXPECT_EQ(listFiles(m_dir.path(), "?.dat"), (QStringList{"a.Dat", "B.DAT"}));
    EXPECT_EQ(listFiles(m_dir.path(), "[bz].dat"), (QStringList{"B.DAT"}));
    // The trailing star lets longer extensions in, so the backup and x.data join the list.
    EXPECT_EQ(listFiles(m_dir.path(), "*.dat*"),
              (QStringList{".ukryty.dat", "a.Dat", "B.DAT", "link.dat", "stary.dat.bak", "x.data",
                           "zima.dat"}));
    EXPECT_EQ(listFiles(m_dir.path(), "notes.txt"), (QStringList{"notes.txt"}));
}

TEST_F(FolderListingTest, LeavesOutFoldersEvenWhenTheirNameMatches) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("Black.skn"));
    EXPECT_EQ(listFiles(m_dir.path(), "*.skn"), QStringList());
    EXPECT_FALSE(listFiles(m_dir.path(), "*").contains("folder.dat"));
}

TEST_F(FolderListingTest, OrdersNamesThatDifferOnlyInCaseTheSameWayEveryTime) {
    for (const char* name : {"b.skn", "B.skn", "a.skn"}) {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // When names tie without case, the upper-case one comes first, as "B.skn" before "b.skn".
    EXPECT_EQ(listFiles(m_dir.path(), "*.skn"), (QStringList{"a.skn", "B.skn", "b.skn"}));
}

TEST(ListFiles, MissingFolderGivesAnEmptyList) {
    QTemporaryDir dir;
    EXPECT_EQ(listFiles(dir.filePath("Zestawy"), "*.dat"), QStringList());
}

}  // namespace
}  // namespace tavora
