#include "model/file_storage.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "data/package_file.h"
#include "data/players_file.h"
#include "data/record_file.h"
#include "data/statistics_file.h"

namespace tavora {
namespace {

// After a damaged read: keep the file as found. Answers whether it still
// waits for its backup.
bool keepIfDamaged(const RecordFileRead& read, const QString& path) {
    return read.damaged() && !keepDamagedFile(path);
}

// Before a write: a damaged file that could not be kept yet is kept now, or
// not written over. One that has gone meanwhile needs no keeping.
bool readyToWrite(bool& backupPending, const QString& path) {
    // The data folder may have been taken away during the run.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (backupPending && (!QFileInfo::exists(path) || keepDamagedFile(path))) {
        backupPending = false;
    }
    return !backupPending;
}

}  // namespace

bool FileStorage::readPackage(const QString& filePath, Package& into) {
    return tavora::readPackage(filePath, into);
}

bool FileStorage::readPlayers() {
    const QString& path = m_state.folders.playersFile;
    const RecordFileRead read = tavora::readPlayers(path, m_state.players, m_state.shortDateFormat);
    m_playersBackupPending = keepIfDamaged(read, path);
    return !read.damaged();
}

bool FileStorage::readStatistics() {
    const QString& path = m_state.folders.statisticsFile;
    const RecordFileRead read =
        tavora::readStatistics(path, m_state.statistics, m_state.shortDateFormat);
    m_statisticsBackupPending = keepIfDamaged(read, path);
    return !read.damaged();
}

bool FileStorage::writePlayers() {
    const QString& path = m_state.folders.playersFile;
    return readyToWrite(m_playersBackupPending, path) &&
           tavora::writePlayers(path, m_state.players, m_state.shortDateFormat,
                                QDate::currentDate());
}

bool FileStorage::writeStatistics() {
    const QString& path = m_state.folders.statisticsFile;
    return readyToWrite(m_statisticsBackupPending, path) &&
           tavora::writeStatistics(path, m_state.statistics, m_state.shortDateFormat,
                                   QDate::currentDate());
}

}  // namespace tavora
