#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include "model/data_folder_lock.h"
#include "tests/support/named_pipe.h"

namespace tavora {
namespace {

using namespace std::chrono_literals;

// A short wait keeps the tests quick; the stale time is the game's.
const DataFolderLock::Timing kTiming{100ms, 30s};

class DataFolderLockTest : public ::testing::Test {
protected:
    // A lock file as another computer's copy of the game leaves it, last
    // written `age` ago.
    void writeForeignLock(std::chrono::seconds age) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("4242\ntavora\nanother-computer\n");
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-age.count()),
                                     QFileDevice::FileModificationTime));
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tavora.lock"));
};

TEST_F(DataFolderLockTest, IsHeldUntilItGoesAndBusyForAnotherMeanwhile) {
    {
        const DataFolderLock first(path, kTiming);
        EXPECT_EQ(first.state(), DataFolderLock::State::Held);
        const DataFolderLock second(path, kTiming);
        EXPECT_EQ(second.state(), DataFolderLock::State::Busy);
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(DataFolderLock(path, kTiming).state(), DataFolderLock::State::Held);
}

TEST_F(DataFolderLockTest, ALockHeldByAnotherCopyIsWaitedForAndThenBusy) {
    QLockFile other(path);
    ASSERT_TRUE(other.lock());
    EXPECT_EQ(DataFolderLock(path, kTiming).state(), DataFolderLock::State::Busy);
    EXPECT_TRUE(other.isLocked());  // not taken from its holder
    other.unlock();
    EXPECT_EQ(DataFolderLock(path, kTiming).state(), DataFolderLock::State::Held);
}

TEST_F(DataFolderLockTest, ALockLeftByAKilledCopyOnThisComputerIsTakenOverAtOnce) {
    // A process takes the lock and ends without letting it go, as a copy
    // killed while writing.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile lock(path);
        _exit(lock.lock() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(path));

    // Long before it could count as stale by its age.
    EXPECT_EQ(DataFolderLock(path, {100ms, 1h}).state(), DataFolderLock::State::Held);
}

TEST_F(DataFolderLockTest, AnotherComputersLockIsTakenOverOnlyOnceStale) {
    writeForeignLock(5s);
    EXPECT_EQ(DataFolderLock(path, kTiming).state(), DataFolderLock::State::Busy);
    writeForeignLock(31s);
    EXPECT_EQ(DataFolderLock(path, kTiming).state(), DataFolderLock::State::Held);
}

TEST_F(DataFolderLockTest, FailsWhereNoLockFileCanBeMade) {
    EXPECT_EQ(DataFolderLock(folder.filePath(QStringLiteral("gone/Tavora.lock")), kTiming).state(),
              DataFolderLock::State::Failed);
}

TEST_F(DataFolderLockTest, APipeOrAFolderInPlaceOfTheLockFileFailsAtOnceAndStaysAsItIs) {
    // Neither is a lock any copy of the game left. Reading a pipe to learn
    // its holder would wait for a writer, and taking either for a stale lock
    // would remove what the player put there.
    const DataFolderLock::Timing waitLong{2s, 1ms};
    {
        NamedPipe pipe(path);
        ASSERT_TRUE(pipe.made());
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(DataFolderLock(path, waitLong).state(), DataFolderLock::State::Failed);
        EXPECT_LT(timer.elapsed(), 1000);
        EXPECT_FALSE(pipe.wasOpenedForReading());
        EXPECT_TRUE(pipe.stillThere());
    }
    QFile::remove(path);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Tavora.lock")));
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(DataFolderLock(path, waitLong).state(), DataFolderLock::State::Failed);
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

}  // namespace
}  // namespace tavora
