#include "data/file_storage.h"

#include "data/package_file.h"

namespace tavora {

// Package, players and statistics files are not read or written yet.
bool FileStorage::readPackage(const QString&, Package&) {
    return false;
}

bool FileStorage::writePlayers() {
    return false;
}

bool FileStorage::writeStatistics() {
    return false;
}

}  // namespace tavora
