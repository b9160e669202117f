// Start-up benchmark: runs the game's start-up probe and the minimal probe
// (see startup_probe.cpp) in turns and prints, for each, the medians of
//   - the time from starting the process to its first painted main window,
//   - the resident memory at that moment,
//   - the resident memory and its peak a while after start (5 s by default),
// with the 25th and 75th percentiles as the spread, and the game's figures
// as multiples of the minimal program's:
//
//   tavora-startup-bench [--runs N] [--settle SECONDS] [--command TEXT]
//                        GAME_PROBE MINIMAL_PROBE
//
// A second table shows where the time to the first paint goes, step by step,
// from the probes' own marks: the dynamic loader up to main(), making the
// QApplication, building the windows, start-up up to the event loop's first
// turn, and from there to the first paint.
//
// The two programs alternate run by run, so a change of the machine's load
// falls on both alike. One run of each before the measured ones warms the
// file cache. It needs a display; tools/bench gives it one of its own.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace {

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// What one run of a probe reported.
struct Run {
    // The steps to the first paint, in milliseconds (see kSteps).
    double toMainMs = 0;
    double applicationMs = 0;
    double windowsMs = 0;
    double startUpMs = 0;
    double toPaintMs = 0;
    double firstPaintMs = 0;
    double firstPaintRssMiB = 0;
    double settledRssMiB = 0;
    double settledPeakMiB = 0;
    std::string sounds;
};

std::optional<Run> parseReport(const std::string& text, long long startNs) {
    Run run;
    bool painted = false;
    bool settled = false;
    std::map<std::string, long long> phases;
    long long paintNs = 0;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string moment;
        if (line.starts_with("phase ")) {
            std::string name;
            long long ns = 0;
            if (fields >> moment >> name >> ns) {
                phases[name] = ns;
            }
            continue;
        }
        long long ns = 0;
        long rss = 0;
        long peak = 0;
        if (!(fields >> moment >> ns >> rss >> peak)) {
            continue;
        }
        if (moment == "first-paint") {
            paintNs = ns;
            run.firstPaintMs = static_cast<double>(ns - startNs) / 1e6;
            run.firstPaintRssMiB = static_cast<double>(rss) / 1024.0;
            painted = true;
        } else if (moment == "settled") {
            run.settledRssMiB = static_cast<double>(rss) / 1024.0;
            run.settledPeakMiB = static_cast<double>(peak) / 1024.0;
            fields >> run.sounds;
            settled = true;
        }
    }
    if (!painted || !settled) {
        return std::nullopt;
    }
    for (const char* name : {"main", "application", "windows", "loop"}) {
        if (!phases.contains(name)) {
            return std::nullopt;
        }
    }
    const auto ms = [](long long from, long long to) {
        return static_cast<double>(to - from) / 1e6;
    };
    run.toMainMs = ms(startNs, phases["main"]);
    run.applicationMs = ms(phases["main"], phases["application"]);
    run.windowsMs = ms(phases["application"], phases["windows"]);
    run.startUpMs = ms(phases["windows"], phases["loop"]);
    run.toPaintMs = ms(phases["loop"], paintNs);
    return run;
}

// Starts the probe, collects its report and waits for its end; no value when
// it failed or did not report both moments in time.
std::optional<Run> runOnce(const char* program, double settleSeconds) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return std::nullopt;
    }
    const long long startNs = monotonicNs();
    const long long settleAtNs = startNs + static_cast<long long>(settleSeconds * 1e9);
    const std::string settleArgument = std::to_string(settleAtNs);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execl(program, program, settleArgument.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    if (pid < 0) {
        close(pipeEnds[0]);
        return std::nullopt;
    }

    std::string text;
    const long long deadlineNs = settleAtNs + 20'000'000'000LL;
    bool timedOut = false;
    for (;;) {
        const long long leftMs = (deadlineNs - monotonicNs()) / 1'000'000LL;
        if (leftMs <= 0) {
            timedOut = true;
            break;
        }
        pollfd readable{pipeEnds[0], POLLIN, 0};
        const int ready = poll(&readable, 1, static_cast<int>(std::min(leftMs, 1000LL)));
        if (ready < 0 && errno != EINTR) {
            break;
        }
        if (ready <= 0) {
            continue;
        }
        char buffer[512];
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;  // the probe closed its output: it has ended
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    close(pipeEnds[0]);
    if (timedOut) {
        kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (timedOut || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return parseReport(text, startNs);
}

// The value at fraction q (0..1) of the sorted values, interpolated.
double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<size_t>(std::floor(at));
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

struct Figure {
    double median = 0;
    double low = 0;
    double high = 0;
};

Figure figureOf(const std::vector<Run>& runs, double Run::*field) {
    std::vector<double> values;
    for (const Run& run : runs) {
        values.push_back(run.*field);
    }
    return {quantile(values, 0.5), quantile(values, 0.25), quantile(values, 0.75)};
}

std::string loadAverage() {
    FILE* file = std::fopen("/proc/loadavg", "r");
    if (file == nullptr) {
        return "unknown";
    }
    double one = 0;
    double five = 0;
    double fifteen = 0;
    const int read = std::fscanf(file, "%lf %lf %lf", &one, &five, &fifteen);
    std::fclose(file);
    if (read != 3) {
        return "unknown";
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", one, five, fifteen);
    return text;
}

std::string cell(const Figure& figure, const char* unit) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f %s (%.1f-%.1f)", figure.median, unit, figure.low,
                  figure.high);
    return text;
}

std::string soundSummary(const std::vector<Run>& runs) {
    std::map<std::string, int> counts;
    for (const Run& run : runs) {
        ++counts[run.sounds];
    }
    std::string summary;
    for (const auto& [state, count] : counts) {
        if (!summary.empty()) {
            summary.append(", ");
        }
        summary.append(state).append(" in ").append(std::to_string(count));
    }
    return summary;
}

struct Column {
    const char* title;
    double Run::*field;
    const char* unit;
};

// The columns' titles, then a row of figures for each program.
void printRows(std::span<const Column> columns, int width, const std::vector<Run> (&results)[2]) {
    const char* names[] = {"game", "minimal"};
    std::printf("%-16s", "");
    for (const Column& column : columns) {
        std::printf(" | %-*s", width, column.title);
    }
    std::printf("\n");
    for (size_t which = 0; which < 2; ++which) {
        std::printf("%-16s", names[which]);
        for (const Column& column : columns) {
            std::printf(" | %-*s", width,
                        cell(figureOf(results[which], column.field), column.unit).c_str());
        }
        std::printf("\n");
    }
}

int usage(const char* self) {
    std::fprintf(stderr,
                 "usage: %s [--runs N] [--settle SECONDS] [--command TEXT] GAME_PROBE "
                 "MINIMAL_PROBE\n",
                 self);
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = 21;
    double settleSeconds = 5.0;
    std::string command;
    std::vector<const char*> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (argument == "--settle" && i + 1 < argc) {
            settleSeconds = std::max(0.0, std::atof(argv[++i]));
        } else if (argument == "--command" && i + 1 < argc) {
            command = argv[++i];
        } else if (!argument.starts_with("--")) {
            programs.push_back(argv[i]);
        } else {
            return usage(argv[0]);
        }
    }
    if (programs.size() != 2) {
        return usage(argv[0]);
    }
    if (command.empty()) {
        for (int i = 0; i < argc; ++i) {
            if (i > 0) {
                command.push_back(' ');
            }
            command.append(argv[i]);
        }
    }

    const std::string loadBefore = loadAverage();
    std::vector<Run> results[2];
    // One unmeasured run each warms the file cache.
    for (int round = -1; round < runs; ++round) {
        // Alternate which program goes first, so neither always follows the other.
        for (int turn = 0; turn < 2; ++turn) {
            const size_t which = static_cast<size_t>((round + turn) & 1);
            const std::optional<Run> run = runOnce(programs[which], settleSeconds);
            if (!run) {
                std::fprintf(stderr, "%s failed or did not report\n", programs[which]);
                return 1;
            }
            if (round >= 0) {
                results[which].push_back(*run);
            }
        }
    }
    const std::string loadAfter = loadAverage();

    char settledTitle[64];
    char peakTitle[64];
    std::snprintf(settledTitle, sizeof settledTitle, "RSS %g s after start", settleSeconds);
    std::snprintf(peakTitle, sizeof peakTitle, "peak RSS by %g s", settleSeconds);
    const Column columns[] = {{"first paint", &Run::firstPaintMs, "ms"},
                              {"RSS at first paint", &Run::firstPaintRssMiB, "MiB"},
                              {settledTitle, &Run::settledRssMiB, "MiB"},
                              {peakTitle, &Run::settledPeakMiB, "MiB"}};

    std::printf(
        "Start-up: the game against a minimal Qt 6 program showing one frameless\n"
        "900 x 746 window, %d runs each, alternating; median (25th-75th percentile)\n",
        runs);
    std::printf("command:  %s\n", command.c_str());
    std::printf("game:     %s\nminimal:  %s\n", programs[0], programs[1]);
    std::printf("machine:  %ld cores, load average %s before, %s after\n\n",
                sysconf(_SC_NPROCESSORS_ONLN), loadBefore.c_str(), loadAfter.c_str());

    printRows(columns, 24, results);
    std::printf("%-16s", "game / minimal");
    for (const Column& column : columns) {
        const double ratio =
            figureOf(results[0], column.field).median / figureOf(results[1], column.field).median;
        char text[32];
        std::snprintf(text, sizeof text, "%.2fx", ratio);
        std::printf(" | %-24s", text);
    }
    std::printf("\n\nthe game's sounds %g s after start: %s of %d runs\n", settleSeconds,
                soundSummary(results[0]).c_str(), runs);

    const Column steps[] = {{"to main()", &Run::toMainMs, "ms"},
                            {"QApplication", &Run::applicationMs, "ms"},
                            {"windows built", &Run::windowsMs, "ms"},
                            {"start-up to loop", &Run::startUpMs, "ms"},
                            {"loop to paint", &Run::toPaintMs, "ms"}};
    std::printf("\nwhere the time to the first paint goes, step by step; median (25th-75th)\n");
    printRows(steps, 19, results);
    return 0;
}
