#pragma once

#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "model/storage.h"

namespace tavora {

// Storage for tests: packages held in memory by path, and a count of the
// writes asked for. Writes succeed unless told to fail or to find the data
// folder busy.
class MemoryStorage : public Storage {
public:
    bool readPackage(const QString& filePath, Package& into) override {
        const auto found = packages.find(filePath);
        if (found == packages.end()) {
            return false;
        }
        into = found->second;
        return true;
    }
    WriteOutcome writePlayers() override {
        ++playersWrites;
        if (onWritePlayers) {
            onWritePlayers();
        }
        return playersOutcome();
    }
    WriteOutcome writeStatistics() override {
        ++statisticsWrites;
        return outcome();
    }
    WriteOutcome writeHistory() override {
        ++historyWrites;
        return outcome();
    }
    WriteOutcome refreshProgress() override {
        ++refreshes;
        if (onRefresh) {
            onRefresh();
        }
        return playersOutcome();
    }

    std::map<QString, Package> packages;
    int playersWrites = 0;
    int statisticsWrites = 0;
    int historyWrites = 0;
    int refreshes = 0;
    bool failWrites = false;
    // As if another copy of the game kept the data folder locked.
    bool busy = false;
    // Runs at every players write: lets a test see what was written.
    std::function<void()> onWritePlayers;
    // Runs at every refresh: lets a test play another copy's changes.
    std::function<void()> onRefresh;
    // What a players write that succeeds answers besides: as if another
    // copy's players had been taken in.
    std::vector<int> playerPlaces;
    std::vector<RenamedPlayer> renamed;

private:
    WriteOutcome outcome() const {
        WriteOutcome outcome;
        outcome.result = busy         ? WriteResult::Busy
                         : failWrites ? WriteResult::Failed
                                      : WriteResult::Written;
        return outcome;
    }
    WriteOutcome playersOutcome() const {
        WriteOutcome outcome = this->outcome();
        if (outcome.written()) {
            outcome.playerPlaces = playerPlaces;
            outcome.renamed = renamed;
        }
        return outcome;
    }
};

}  // namespace tavora
