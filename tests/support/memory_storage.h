#pragma once

#include <QString>
#include <map>

#include "game/storage.h"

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
};

}  // namespace tavora
