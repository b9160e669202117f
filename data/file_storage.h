#pragma once

#include "game/program_state.h"
#include "game/storage.h"

namespace tavora {

// The game's files on disk: package files are read from the package folder,
// the players and statistics lists written to the data folder.
class FileStorage : public Storage {
public:
    explicit FileStorage(ProgramState& state) : m_state(state) {}
    bool readPackage(const QString& filePath, Package& into) override;
    bool writePlayers() override;
    bool writeStatistics() override;

private:
    [[maybe_unused]] ProgramState& m_state;
};

}  // namespace tavora
