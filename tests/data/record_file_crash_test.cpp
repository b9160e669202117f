// A write of the players file that is cut short by a kill or a full disk
// leaves the file as it was, or complete: never half of it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <array>

#include "data/players_file.h"
#include "tests/support/file_size_limit.h"

namespace tavora {
namespace {

const QString kFormat = QStringLiteral("d.MM.yyyy");
const QDate kToday(2024, 5, 6);

PlayersList manyPlayers(int count, const QString& prefix) {
    PlayersList players;
    players.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        players.push_back({prefix + QStringLiteral(" gracz %1").arg(i), QStringLiteral("Zestaw"),
                           i % 12, i, QDateTime(QDate(2012, 1, 1).addDays(i % 3000), QTime())});
    }
    return players;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

StoredPlayers storedForm(const PlayersList& players) {
    StoredPlayers stored;
    for (const PlayerRecord& player : players) {
        stored.players.push_back(storedPlayer(player, kFormat));
    }
    stored.last = kToday.toString(kFormat);
    return stored;
}

// The child writes `players` once the parent has been told it is about to.
class WriterChild {
public:
    WriterChild(const QString& path, const PlayersList& players) {
        int ready[2];
        if (pipe(ready) != 0) {
            return;
        }
        m_pid = fork();
        if (m_pid == 0) {
            close(ready[0]);
            const char go = 1;
            (void)!write(ready[1], &go, 1);
            const bool written = writePlayers(path, players, kFormat, kToday);
            _exit(written ? 0 : 1);
        }
        close(ready[1]);
        char go = 0;
        (void)!read(ready[0], &go, 1);
        close(ready[0]);
    }
    bool started() const { return m_pid > 0; }
    void kill() const { ::kill(m_pid, SIGKILL); }
    int wait() const {
        int status = 0;
        waitpid(m_pid, &status, 0);
        return status;
    }

private:
    pid_t m_pid = -1;
};

// A kill cannot lose what the page cache holds, so a folder in memory
// serves as well as one on disk, without waiting for the disk at every write.
QString memoryFolder() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.filePath() + QStringLiteral("/tavora-XXXXXX")
                                           : QDir::tempPath() + QStringLiteral("/tavora-XXXXXX");
}

TEST(RecordFileCrash, AWriterKilledAnywhereLeavesTheOldListOrTheNewOneWhole) {
    QTemporaryDir folder(memoryFolder());
    const QString path = folder.filePath(QStringLiteral("Gracze.dat"));
    // Two lists of different lengths, so a mix of the two cannot pass. The
    // file must hold, byte for byte, one of the two whole files, each of
    // which reads back as its whole list.
    const std::array<PlayersList, 2> lists = {manyPlayers(2000, QStringLiteral("stary")),
                                              manyPlayers(1500, QStringLiteral("nowy"))};
    std::array<QByteArray, 2> files;
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(writePlayers(path, lists[i], kFormat, kToday));
        files[i] = contents(path);
        StoredPlayers back;
        ASSERT_EQ(readStoredPlayers(path, back).state, RecordFileState::Whole);
        ASSERT_EQ(back, storedForm(lists[i]));
    }

    // How long a whole write takes in a child, from its start: the median
    // of a few, so a busy moment of the machine does not stretch it.
    std::array<qint64, 5> times{};
    for (qint64& time : times) {
        QElapsedTimer timer;
        const WriterChild child(path, lists[1]);
        ASSERT_TRUE(child.started());
        timer.start();
        ASSERT_EQ(child.wait(), 0);
        time = timer.nsecsElapsed();
    }
    std::sort(times.begin(), times.end());
    const qint64 writeNs = times[2];

    constexpr int kKills = 240;
    constexpr int kSteps = 24;  // kill points spread over 1.2 times a write
    size_t onDisk = 1;
    std::array<int, 2> outcomes{};  // kept the old file, got the new one
    for (int i = 0; i < kKills; ++i) {
        const size_t target = 1 - onDisk;
        const WriterChild child(path, lists[target]);
        ASSERT_TRUE(child.started());
        usleep(static_cast<useconds_t>(writeNs * 12 / 10 * (i % kSteps) / kSteps / 1000));
        child.kill();
        child.wait();

        const QByteArray found = contents(path);
        if (found == files[target]) {
            onDisk = target;
            ++outcomes[1];
        } else {
            ASSERT_TRUE(found == files[onDisk])
                << "kill " << i << " left a file of " << found.size() << " bytes";
            ++outcomes[0];
        }
    }
    // How the kills fell (before the new file was in place or after) depends
    // on the machine's timing; it is recorded, not asserted.
    RecordProperty("write_ms", static_cast<int>(writeNs / 1000000));
    RecordProperty("kept_old", outcomes[0]);
    RecordProperty("got_new", outcomes[1]);
}

TEST(RecordFileCrash, AWriteThatRunsOutOfRoomLeavesTheOldFileAsItWas) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Gracze.dat"));
    ASSERT_TRUE(writePlayers(path, manyPlayers(3, QStringLiteral("stary")), kFormat, kToday));
    const QByteArray old = contents(path);
    {
        const FileSizeLimit limit(static_cast<rlim_t>(old.size()) + 100);
        EXPECT_FALSE(writePlayers(path, manyPlayers(500, QStringLiteral("nowy")), kFormat, kToday));
    }
    EXPECT_TRUE(contents(path) == old);
    // The failed write cleaned up after itself.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("Gracze.dat")});
}

}  // namespace
}  // namespace tavora
