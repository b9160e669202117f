/*
 * FileStorage keeps the players, statistics and history lists in files through three SharedFile
 * members, each built from a read function, a write function and a comparison. The read methods
 * fill the lists of ProgramState directly and set a damaged file aside at once. Every write goes
 * through whileLocked, which makes the lock file's folder, takes the DataFolderLock and only then
 * runs a store step. A store step gives SharedFile a merge of the last known list, this copy's
 * current list and the file's contents, and replaces the state's list with what was stored only
 * when storing worked.
 */
#include "model/file_storage.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "data/history_file.h"
#include "data/package_file.h"
#include "data/players_file.h"
#include "data/record_file.h"
#include "data/statistics_file.h"

namespace tavora {
namespace {

// After a damaged read at start: the file is kept as found at once, not
// only when it is about to be written over.
bool keepIfDamaged(const RecordFileRead& read, const QString& path) {
    // The answer is whether the read was whole; whether the backup could be made does not change
    // it.
    if (read.damaged()) {
        keepDamagedFile(path);
    }
    return !read.damaged();
}

void makeFolderOf(const QString& path) {
    // The data folder may have been taken away during the run.
    QDir().mkpath(QFileInfo(path).absolutePath());
}

}  // namespace

FileStorage::FileStorage(ProgramState& state, DataFolderLock::Timing lockTiming)
    : m_state(state),
      m_lockTiming(lockTiming),
      m_players(
          [&state](const QString& path, PlayersList& into) {
              // state is captured by reference, so a shortDateFormat changed after construction
              // applies to every later read and write.
              return tavora::readPlayers(path, into, state.shortDateFormat);
          },
          [&state](const QString& path, const PlayersList& players) {
              // The date passed is taken at each write, not when the storage was built.
              return tavora::writePlayers(path, players, state.shortDateFormat,
                                          QDate::currentDate());
          },
          [](const PlayersList& a, const PlayersList& b) { return sameStored(a, b); }),
      m_statistics(
          [&state](const QString& path, StatisticsList& into) {
              return tavora::readStatistics(path, into, state.shortDateFormat);
          },
          [&state](const QString& path, const StatisticsList& entries) {
              return tavora::writeStatistics(path, entries, state.shortDateFormat,
                                             QDate::currentDate());
          },
          [](const StatisticsList& a, const StatisticsList& b) { return sameStored(a, b); }),
      m_history(
          [](const QString& path, HistoryList& into) { return tavora::readHistory(path, into); },
          [](const QString& path, const HistoryList& history) {
              return tavora::writeHistory(path, history, QDate::currentDate());
          },
          [](const HistoryList& a, const HistoryList& b) { return sameStored(a, b); }) {}

bool FileStorage::readPackage(const QString& filePath, Package& into) {
    return tavora::readPackage(filePath, into);
}

bool FileStorage::readPlayers() {
    const QString& path = m_state.folders.playersFile;
    // Fills m_state.players in place; false when the read was damaged.
    return keepIfDamaged(m_players.read(path, m_state.players), path);
}

bool FileStorage::readStatistics() {
    const QString& path = m_state.folders.statisticsFile;
    return keepIfDamaged(m_statistics.read(path, m_state.statistics), path);
}

bool FileStorage::readHistory() {
    const QString& path = m_state.folders.historyFile;
    return keepIfDamaged(m_history.read(path, m_state.history), path);
}

template <typename Store>
WriteOutcome FileStorage::whileLocked(Store&& store) {
    // Made before the lock is taken, since the lock file lives in that folder and cannot be made
    // without it.
    makeFolderOf(m_state.folders.lockFile);
    // The lock lives to the end of the function, so the whole of `store` runs while it is held.
    const DataFolderLock lock(m_state.folders.lockFile, m_lockTiming);
    WriteOutcome outcome;
    // Busy and Failed never call `store`: nothing is read, merged or written, and the outcome's
    // renamed players and places stay empty.
    switch (lock.state()) {
        case DataFolderLock::State::Held:
            // `store` may fill `outcome` further, as storePlayers does with renamed players and
            // places.
            outcome.result = store(outcome) ? WriteResult::Written : WriteResult::Failed;
            break;
        case DataFolderLock::State::Busy:
            outcome.result = WriteResult::Busy;
            break;
        case DataFolderLock::State::Failed:
            outcome.result = WriteResult::Failed;
            break;
    }
    return outcome;
}

bool FileStorage::storePlayers(WriteOutcome& outcome) {
    const QString& path = m_state.folders.playersFile;
    makeFolderOf(path);
    PlayState& game = m_state.game;
    // Only a player game hands its current index to the merge; any other mode passes -1.
    const int inPlay = game.gameMode == GameMode::PlayerGame ? game.currentPlayerIndex : -1;
    PlayersMerge merge;
    const bool stored =
        m_players
            .store(path,
                   [&](const PlayersList& known, const PlayersList& file, bool fileWhole) {
                       // `merge` is captured by reference so its renamed players and places are
                       // still at hand after store returns.
                       merge = mergePlayers(known, m_state.players, file, fileWhole, inPlay);
                       return merge.players;
                   })
            .has_value();
    // On failure the state's list and current index stay as they were.
    if (!stored) {
        return false;
    }
    // The current player, followed to his place (or gone).
    int& current = game.currentPlayerIndex;
    // placeOfMine maps an index of this copy's old list to its index in the merged one. For
    // example current 2 with placeOfMine {0, -1, 1} becomes 1; an index outside the map becomes
    // -1.
    current = current >= 0 && static_cast<size_t>(current) < merge.placeOfMine.size()
                  ? merge.placeOfMine[static_cast<size_t>(current)]
                  : -1;
    // Replaced only now, after the merged list was stored.
    m_state.players = std::move(merge.players);
    outcome.renamed = std::move(merge.renamed);
    // Handed on so that the caller can follow other player indices it holds.
    outcome.playerPlaces = std::move(merge.placeOfMine);
    return true;
}

bool FileStorage::storeStatistics() {
    const QString& path = m_state.folders.statisticsFile;
    makeFolderOf(path);
    std::optional<StatisticsList> stored = m_statistics.store(
        path, [this](const StatisticsList& known, const StatisticsList& file, bool fileWhole) {
            return mergeStatistics(known, m_state.statistics, file, fileWhole);
        });
    if (!stored) {
        return false;
    }
    // The state takes the merged list as stored, with the other copies' entries in it.
    m_state.statistics = std::move(*stored);
    return true;
}

bool FileStorage::storeHistory() {
    const QString& path = m_state.folders.historyFile;
    makeFolderOf(path);
    std::optional<HistoryList> stored = m_history.store(
        path, [this](const HistoryList& known, const HistoryList& file, bool fileWhole) {
            return mergeHistory(known, m_state.history, file, fileWhole);
        });
    if (!stored) {
        return false;
    }
    m_state.history = std::move(*stored);
    return true;
}

WriteOutcome FileStorage::writeHistory() {
    return whileLocked([this](WriteOutcome&) { return storeHistory(); });
}

WriteOutcome FileStorage::writePlayers() {
    return whileLocked([this](WriteOutcome& outcome) { return storePlayers(outcome); });
}

WriteOutcome FileStorage::writeStatistics() {
    return whileLocked([this](WriteOutcome&) { return storeStatistics(); });
}

WriteOutcome FileStorage::refreshProgress() {
    return whileLocked([this](WriteOutcome& outcome) {
        // Every one, even when one fails.
        const bool statistics = storeStatistics();
        const bool history = storeHistory();
        // The order is statistics, history, players; the outcome is Written only when all three
        // stored.
        return storePlayers(outcome) && statistics && history;
    });
}

}  // namespace tavora
