#pragma once

#include "model/data_folder_lock.h"
#include "model/program_state.h"
#include "model/shared_file.h"
#include "model/storage.h"

namespace tavora {

// The game's files on disk: package files are read from the package folder,
// the players and statistics lists kept in the data folder. Dates are
// written in state.shortDateFormat.
//
// Other copies of the game may share the data folder. Every write of the
// players, statistics or history file holds the folder's lock file
// (state.folders.lockFile) while it reads the file again, merges this
// copy's changes into it and writes the result (see Storage). A lock
// another copy keeps longer than the wait answers Busy and writes nothing.
//
// A damaged players, statistics or history file found at start is kept beside itself
// as NAME.bak (or NAME.1.bak, NAME.2.bak ... when earlier backups exist)
// right away, and so is one found damaged when it is about to be written.
// When even that fails, the file is not written over until a backup has
// been made: every write tries again first and fails while it cannot.
class FileStorage : public Storage {
public:
    explicit FileStorage(ProgramState& state, DataFolderLock::Timing lockTiming = {});
    bool readPackage(const QString& filePath, Package& into) override;
    WriteOutcome writePlayers() override;
    WriteOutcome writeStatistics() override;
    WriteOutcome refreshProgress() override;
    bool readPlayers() override;
    bool readStatistics() override;
    WriteOutcome writeHistory() override;
    bool readHistory() override;

private:
    // Runs `store` (which answers whether it stored) with the data folder
    // locked.
    template <typename Store>
    WriteOutcome whileLocked(Store&& store);
    bool storePlayers(WriteOutcome& outcome);
    bool storeStatistics();
    bool storeHistory();

    ProgramState& m_state;
    DataFolderLock::Timing m_lockTiming;
    SharedFile<PlayersList> m_players;
    SharedFile<StatisticsList> m_statistics;
    SharedFile<HistoryList> m_history;
};

}  // namespace tavora
