#pragma once

#include "model/program_state.h"
#include "model/storage.h"

namespace tavora {

// The game's files on disk: package files are read from the package folder,
// the players and statistics lists kept in the data folder. Dates are
// written in state.shortDateFormat.
//
// A damaged players or statistics file found at start is kept beside itself
// as NAME.bak (or NAME.1.bak, NAME.2.bak ... when earlier backups exist)
// right away. When even that fails, the file is not written over until a
// backup has been made: every write tries again first and fails while it
// cannot.
class FileStorage : public Storage {
public:
    explicit FileStorage(ProgramState& state) : m_state(state) {}
    bool readPackage(const QString& filePath, Package& into) override;
    // Writes state.players to the players file. On failure the old file
    // stays whole.
    bool writePlayers() override;
    bool writeStatistics() override;
    bool readPlayers() override;
    bool readStatistics() override;

private:
    // Whether a damaged file of this run still waits for its backup.
    bool m_playersBackupPending = false;
    bool m_statisticsBackupPending = false;
    ProgramState& m_state;
};

}  // namespace tavora
