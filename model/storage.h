#pragma once

#include <QString>

#include "model/play_state.h"

namespace tavora {

// The files the game reads and writes: the package files, and the players
// and statistics files of the data folder. Failures are answered, never
// thrown; what the user must hear about is reported by the caller.
class Storage {
public:
    virtual ~Storage() = default;
    // Reads a whole package; on failure `into` is left unspecified.
    virtual bool readPackage(const QString& filePath, Package& into) = 0;
    // Write the players and the statistics list whole; false when the file
    // could not be written (the old one is then as it was).
    virtual bool writePlayers() = 0;
    virtual bool writeStatistics() = 0;
    // At start: replace the players or statistics list with what the file
    // holds. False when the file was damaged (the list then holds what could
    // be read). Storage without files reads nothing.
    virtual bool readPlayers() { return true; }
    virtual bool readStatistics() { return true; }
};

}  // namespace tavora
