#pragma once

#include <QString>
#include <functional>
#include <map>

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
        return outcome();
    }
    WriteOutcome writeStatistics() override {
        ++statisticsWrites;
        return outcome();
    }
    WriteOutcome refreshProgress() override {
        ++refreshes;
        return outcome();
    }

    std::map<QString, Package> packages;
    int playersWrites = 0;
    int statisticsWrites = 0;
    int refreshes = 0;
    bool failWrites = false;
    // As if another copy of the game kept the data folder locked.
    bool busy = false;
    // Runs at every players write: lets a test see what was written.
    std::function<void()> onWritePlayers;

private:
    WriteOutcome outcome() const {
        WriteOutcome outcome;
        outcome.result = busy         ? WriteResult::Busy
                         : failWrites ? WriteResult::Failed
                                      : WriteResult::Written;
        return outcome;
    }
};

}  // namespace tavora
