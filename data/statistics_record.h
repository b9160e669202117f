/*
 * One finished package as the program keeps it, its date a full QDateTime; StatisticsList holds
 * them.
 */
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

namespace tavora {

// One finished package.
struct StatisticsRecord {
    QString packageName;
    QString playerName;
    int32_t time = 0;
    QDateTime date;
};

using StatisticsList = std::vector<StatisticsRecord>;

}  // namespace tavora
