#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

namespace tavora {

// One solved board: who solved it, which board, how long it took and when.
// A board drawn at random is played by no one: its records are "random
// play", told apart from every player's.
struct HistoryRecord {
    QString playerName;  // empty for random play
    QString packageName;
    int32_t boardIndex = 0;  // 0-based, in the package's order
    QString boardName;
    int32_t seconds = 0;
    QDateTime solved;  // to the second
    bool random = false;
    bool operator==(const HistoryRecord&) const = default;
};

// Oldest first, as they were added.
using HistoryList = std::vector<HistoryRecord>;

// The most records one player (or random play) keeps; past it the oldest go.
inline constexpr int kHistoryRecordsPerPlayer = 10000;

}  // namespace tavora
