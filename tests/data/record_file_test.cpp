/*
 * Tests keepDamagedFile, which sets a damaged record file aside before it is written over and
 * answers where the damaged bytes now are. The answer is a new numbered .bak file beside it, or an
 * existing backup holding the same bytes. An empty file is answered with its own path, and a
 * missing file, a folder or a pipe gets no answer at all. Each test gets a fresh temporary folder
 * and the path of the file inside it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "data/record_file.h"
#include "tests/support/named_pipe.h"

namespace tavora {
namespace {

class KeepDamagedFileTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Relies on folder being declared above: members are initialised in declaration order, so the
    // folder exists when its path is asked for.
    QString path = folder.filePath(QStringLiteral("Gracze.dat"));

    void put(const QString& file, const QByteArray& bytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }
    static QByteArray contents(const QString& file) {
        QFile in(file);
        // A file that cannot be opened reads as a marker that no test content equals, so a missing
        // backup fails the comparison instead of matching empty bytes.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>");
    }
};

TEST_F(KeepDamagedFileTest, EachDamagedFileGetsABackupOfItsOwnNeverOverAnEarlierOne) {
    put(path, "first");
    // The first backup takes the plain .bak suffix; later ones count up from 1, so none lands on
    // an earlier one.
    EXPECT_EQ(keepDamagedFile(path), path + QStringLiteral(".bak"));
    put(path, "second");
    EXPECT_EQ(keepDamagedFile(path), path + QStringLiteral(".1.bak"));
    put(path, "third");
    EXPECT_EQ(keepDamagedFile(path), path + QStringLiteral(".2.bak"));
    EXPECT_EQ(contents(path + QStringLiteral(".bak")), "first");
    EXPECT_EQ(contents(path + QStringLiteral(".1.bak")), "second");
    EXPECT_EQ(contents(path + QStringLiteral(".2.bak")), "third");
    EXPECT_EQ(contents(path), "third");  // the file itself stays in place

    // The same damaged file found again, start after start, is kept once.
    put(path, "second");
    // These bytes equal the .1.bak backup, so that backup is the answer and nothing new is
    // written.
    EXPECT_EQ(keepDamagedFile(path), path + QStringLiteral(".1.bak"));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".3.bak")));
}

TEST_F(KeepDamagedFileTest, NothingToKeepMakesNoBackup) {
    EXPECT_FALSE(keepDamagedFile(path));
    put(path, "");
    // An empty file has nothing worth keeping: the answer is the file's own path and no copy is
    // made.
    EXPECT_EQ(keepDamagedFile(path), path);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".bak")));
}

TEST_F(KeepDamagedFileTest, AFolderOrAPipeInPlaceOfTheFileIsLeftAsItIsAndNeverKept) {
    // Neither is anything the game wrote; a pipe would make copying wait
    // for a writer. With no backup made, the game never writes over them.
    {
        NamedPipe pipe(path);
        ASSERT_TRUE(pipe.made());
        EXPECT_FALSE(keepDamagedFile(path));
        EXPECT_FALSE(pipe.wasOpenedForReading());
        EXPECT_TRUE(pipe.stillThere());
    }
    QFile::remove(path);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Gracze.dat")));
    put(path + QStringLiteral("/notes.txt"), "mine");
    EXPECT_FALSE(keepDamagedFile(path));
    EXPECT_EQ(contents(path + QStringLiteral("/notes.txt")), "mine");
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".bak")));
}

TEST_F(KeepDamagedFileTest, AFileThatCannotBeReadIsMovedAside) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser reads any file";
    }
    put(path, "locked");
    // Write-only for the owner, so copying cannot read it; the file is renamed to .bak instead,
    // which is why the original path is gone afterwards.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    EXPECT_EQ(keepDamagedFile(path), path + QStringLiteral(".bak"));
    EXPECT_FALSE(QFileInfo::exists(path));
    // Read permission is given back to the backup so its bytes can be compared.
    QFile::setPermissions(path + QStringLiteral(".bak"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(contents(path + QStringLiteral(".bak")), "locked");
}

}  // namespace
}  // namespace tavora
