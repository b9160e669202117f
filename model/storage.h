#pragma once

#include <QString>
#include <vector>

#include "data/progress_merge.h"
#include "model/play_state.h"

namespace tavora {

// How storing a list went.
enum class WriteResult {
    Written,  // the file holds the list (or held it already)
    Busy,     // another copy of the game kept the data folder locked
    Failed,   // the file could not be written
};

struct WriteOutcome {
    WriteResult result = WriteResult::Written;
    // Players of this copy that another copy's players made rename.
    std::vector<RenamedPlayer> renamed;
    // After the players were stored: where each player of the list before
    // went (-1: gone). Empty when the list stayed as it was.
    std::vector<int> playerPlaces;
    bool written() const { return result == WriteResult::Written; }
};

// The files the game reads and writes: the package files, and the players
// and statistics files of the data folder. Failures are answered, never
// thrown; what the user must hear about is reported by the caller.
//
// Other copies of the game may write the players and statistics files too.
// Storing a list stores this copy's changes since it last read or stored
// it, merged with what the file holds now (data/progress_merge.h); the list
// in memory then becomes what was stored, the current player followed to
// his place in it. On failure the file and the list are as they were.
class Storage {
public:
    virtual ~Storage() = default;
    // Reads a whole package; on failure `into` is left unspecified.
    virtual bool readPackage(const QString& filePath, Package& into) = 0;
    // Store the players and the statistics list.
    virtual WriteOutcome writePlayers() = 0;
    virtual WriteOutcome writeStatistics() = 0;
    // Store the history of solved boards. Storage without files keeps it in
    // memory only.
    virtual WriteOutcome writeHistory() { return {}; }
    // Takes in what other copies stored meanwhile, storing this copy's
    // changes of every list on the way. Storage without files has nothing
    // to take in.
    virtual WriteOutcome refreshProgress() { return {}; }
    // At start: replace the players or statistics list with what the file
    // holds. False when the file was damaged (the list then holds what could
    // be read). Storage without files reads nothing.
    virtual bool readPlayers() { return true; }
    virtual bool readStatistics() { return true; }
    virtual bool readHistory() { return true; }
};

}  // namespace tavora
