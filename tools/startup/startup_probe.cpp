// Start-up probe: starts like the game (or, built as the minimal probe, like
// the smallest Qt program showing one frameless 900 x 746 window) and reports
// two moments on stdout, one line each, for the start-up benchmark:
//
//   first-paint NS RSS_KIB PEAK_KIB
//       once the main window has been painted and put on screen for the
//       first time;
//   phase NAME NS
//       the steps on the way, in order: "main" (the dynamic loader is done
//       and main() begins), "application" (the QApplication is made),
//       "windows" (the program's windows are built; the minimal program's
//       one window) and "loop" (the event loop's first turn, once start-up
//       has shown the main window);
//   settled NS RSS_KIB PEAK_KIB SOUNDS
//       at the moment SETTLE_AT_NS (given as the only argument), after which
//       the probe ends; without the argument the probe ends at its first
//       paint, which suits profilers (callgrind, perf, strace). SOUNDS
//       tells whether the game's sounds are ready to play by then ("ready",
//       or "silent" when there is no sound server; "pending" if they are
//       not; "-" for the minimal probe).
//
// NS is CLOCK_MONOTONIC in nanoseconds, the clock the benchmark reads when it
// starts the probe; RSS_KIB and PEAK_KIB are VmRSS and VmHWM of the process.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TAVORA_DUMP_PROFILE(moment) CALLGRIND_DUMP_STATS_AT(moment)
#else
#define TAVORA_DUMP_PROFILE(moment)
#endif

#ifndef TAVORA_MINIMAL_PROBE
#include "game/game_app.h"
#include "game/main_window.h"
#include "platform/desktop_identity.h"
#include "platform/platform_setup.h"
#endif

namespace {

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

struct Memory {
    long rssKiB = -1;
    long peakKiB = -1;
};

Memory memoryNow() {
    Memory memory;
    FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return memory;
    }
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            memory.rssKiB = std::atol(line + 6);
        } else if (std::strncmp(line, "VmHWM:", 6) == 0) {
            memory.peakKiB = std::atol(line + 6);
        }
    }
    std::fclose(status);
    return memory;
}

void reportPhase(const char* name, long long ns) {
    std::printf("phase %s %lld\n", name, ns);
}

// Reports the loop's first turn when it comes.
void reportLoop() {
    QTimer::singleShot(0, qApp, [] { reportPhase("loop", monotonicNs()); });
}

void report(const char* moment, const char* extra) {
    // Under callgrind, the instructions up to this moment go to a file of
    // their own.
    TAVORA_DUMP_PROFILE(moment);
    const long long now = monotonicNs();
    const Memory memory = memoryNow();
    std::printf("%s %lld %ld %ld%s%s\n", moment, now, memory.rssKiB, memory.peakKiB,
                extra[0] != '\0' ? " " : "", extra);
    std::fflush(stdout);
}

// Waits for the window's first paint; the report follows once the painting
// has been flushed to the screen, which happens in the same pass of the event
// loop. It watches the whole application, whose filters see an event before
// the window's own: so the report comes before anything else the program
// leaves for after its first paint.
class FirstPaint : public QObject {
public:
    FirstPaint(const QWidget& window, bool endThere) : m_window(&window), m_endThere(endThere) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, qApp, [endThere = m_endThere] {
                report("first-paint", "");
                if (endThere) {
                    QCoreApplication::exit(0);
                }
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QWidget* m_window;
    bool m_endThere;
    bool m_seen = false;
};

// Ends the probe at the moment asked for; without one (settleAtNs 0) the
// probe ends at its first paint instead.
template <typename SoundState>
void settleAt(long long settleAtNs, SoundState soundState) {
    if (settleAtNs == 0) {
        return;
    }
    // A moment far off (say, read from another clock) waits as long as a
    // timer can, rather than wrapping round to no wait at all.
    const long long waitMs = std::clamp((settleAtNs - monotonicNs()) / 1'000'000LL, 0LL,
                                        static_cast<long long>(INT_MAX));
    QTimer::singleShot(static_cast<int>(waitMs), Qt::PreciseTimer, qApp, [soundState] {
        report("settled", soundState());
        QCoreApplication::exit(0);
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    reportPhase("main", monotonicNs());
    const long long settleAtNs = argc > 1 ? std::atoll(argv[1]) : 0;
#ifdef TAVORA_MINIMAL_PROBE
    QApplication application(argc, argv);
    reportPhase("application", monotonicNs());
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(900, 746);
    reportPhase("windows", monotonicNs());
    reportLoop();
    FirstPaint probe(window, settleAtNs == 0);
    window.show();
    settleAt(settleAtNs, [] { return "-"; });
    return QApplication::exec();
#else
    tavora::choosePlatformBeforeApplication();
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tavora v"));
    tavora::setUpDesktopIdentity();
    reportPhase("application", monotonicNs());
    // Started from the build tree, where the game's content lies.
    tavora::GameApp game(QStringLiteral(TAVORA_BINARY_DIR));
    reportPhase("windows", monotonicNs());
    reportLoop();
    FirstPaint probe(game.windows().mainWindow(), settleAtNs == 0);
    settleAt(settleAtNs, [&game] {
        switch (game.sound().state()) {
            case tavora::BuiltinSound::State::Ready:
                return "ready";
            case tavora::BuiltinSound::State::Silent:
                return "silent";
            case tavora::BuiltinSound::State::Pending:
                break;
        }
        return "pending";
    });
    return game.run();
#endif
}
