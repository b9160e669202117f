// Reading and writing the statistics file as the game does: the whole list
// read from its file (dates leniently) and written back (atomically). Both
// should be linear in the number of entries.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "data/statistics_file.h"

namespace tavora {
namespace {

// A fixed format and a fixed day keep each run from depending on the clock or the locale.
const QString kFormat = QStringLiteral("d.MM.yyyy");
const QDate kToday(2024, 5, 6);

// Fields repeat on short cycles: seven titles, 500 player names, scores below 5000, and dates that
// cycle through 4000 days from the start of 2012, each at noon.
StatisticsList entries(int64_t count) {
    StatisticsList list;
    for (int64_t i = 0; i < count; ++i) {
        list.push_back({QStringLiteral("Pierwsze kroki %1").arg(i % 7),
                        QStringLiteral("Gracz %1").arg(i % 500), static_cast<int32_t>(i % 5000),
                        QDateTime(QDate(2012, 1, 1).addDays(i % 4000), QTime(12, 0))});
    }
    return list;
}

void readAndWrite(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Stat.dat"));
    // The file is written once before timing starts; if that fails, the benchmark is skipped so
    // that it does not time reads of a missing file.
    if (!writeStatistics(path, entries(state.range(0)), kFormat, kToday)) {
        state.SkipWithError("cannot write the file");
        return;
    }
    StatisticsList list;
    // Each iteration reads into the same list and writes it back to the same path, one full
    // game-style cycle.
    for (auto _ : state) {
        readStatistics(path, list, kFormat);
        benchmark::DoNotOptimize(writeStatistics(path, list, kFormat, kToday));
    }
    // Counted in entries, so the two sizes can be compared for linear growth.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(readAndWrite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void read(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Stat.dat"));
    writeStatistics(path, entries(state.range(0)), kFormat, kToday);
    StatisticsList list;
    for (auto _ : state) {
        readStatistics(path, list, kFormat);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(read)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void write(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Stat.dat"));
    // The list is built once outside the loop, so only writing is timed, and each iteration
    // overwrites the same file.
    const StatisticsList list = entries(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(writeStatistics(path, list, kFormat, kToday));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(write)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavora
