#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace tavora {

// One usable package file found in the package folder at start.
struct PackageInfo {
    QString filePath;
    QString name;
    QString author;
    int32_t boardCount = 0;
};

using PackageList = std::vector<PackageInfo>;

}  // namespace tavora
