#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

namespace tavora {

// A player who has started a package and not yet finished it.
struct PlayerRecord {
    QString name;
    QString packageName;
    int32_t boardIndex = 0;  // boards solved so far: the index of the next one
    int32_t time = 0;        // seconds played in this package
    QDateTime lastPlayed;    // invalid when the stored date could not be read
};

using PlayersList = std::vector<PlayerRecord>;

}  // namespace tavora
