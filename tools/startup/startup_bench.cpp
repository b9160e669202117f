// Times programs from exec to exit and reads their peak resident memory, each
// run several times, and prints the medians side by side:
//   tavora-startup-bench RUNS PROGRAM [PROGRAM...]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Run {
    double milliseconds = 0;
    long peakKiB = 0;
    bool ok = false;
};

Run runOnce(const char* program) {
    Run run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) < 0) {
        return run;
    }
    run.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.peakKiB = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

template <typename T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM [PROGRAM...]\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<double> firstTimes;
    long firstPeak = 0;
    for (int p = 2; p < argc; ++p) {
        runOnce(argv[p]);  // warm the file cache
        std::vector<double> times;
        std::vector<long> peaks;
        for (int i = 0; i < runs; ++i) {
            const Run run = runOnce(argv[p]);
            if (!run.ok) {
                std::fprintf(stderr, "%s failed\n", argv[p]);
                return 1;
            }
            times.push_back(run.milliseconds);
            peaks.push_back(run.peakKiB);
        }
        const double time = median(times);
        const long peak = median(peaks);
        if (p == 2) {
            firstTimes = times;
            firstPeak = peak;
        }
        std::printf("%-40s median %7.1f ms  peak RSS %7.1f MiB", argv[p], time, peak / 1024.0);
        if (p > 2) {
            std::printf("  (first: %.2fx time, %.2fx RSS)", median(firstTimes) / time,
                        static_cast<double>(firstPeak) / static_cast<double>(peak));
        }
        std::printf("\n");
    }
    return 0;
}
