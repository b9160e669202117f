// A stand-in for another copy of the game in the middle of a write: takes
// the data folder's lock at the path given, says "held" on standard output
// and keeps it until it is killed. Killed with SIGKILL it leaves the lock
// file behind, as a copy killed while writing does.
#include <unistd.h>

#include <QString>
#include <chrono>
#include <cstdio>

#include "model/data_folder_lock.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LOCKFILE\n", argv[0]);
        return 2;
    }
    using namespace std::chrono_literals;
    const tavora::DataFolderLock lock(QString::fromLocal8Bit(argv[1]), {10s, 30s});
    if (lock.state() != tavora::DataFolderLock::State::Held) {
        std::fprintf(stderr, "the lock could not be taken\n");
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    for (;;) {
        pause();
    }
}
