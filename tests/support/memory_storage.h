#pragma once

#include <QString>
#include <functional>
#include <map>

#include "model/storage.h"

namespace tavora {

// Storage for tests: packages held in memory by path, and a count of the
// writes asked for. Writes succeed unless told to fail.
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
    bool writePlayers() override {
        ++playersWrites;
        if (onWritePlayers) {
            onWritePlayers();
        }
        return !failWrites;
    }
    bool writeStatistics() override {
        ++statisticsWrites;
        return !failWrites;
    }

    std::map<QString, Package> packages;
    int playersWrites = 0;
    int statisticsWrites = 0;
    bool failWrites = false;
    // Runs at every players write: lets a test see what was written.
    std::function<void()> onWritePlayers;
};

}  // namespace tavora
