#pragma once

#include <QLockFile>
#include <QString>
#include <chrono>

namespace tavora {

// The lock one copy of the game holds on the data folder while it reads a
// shared file there and writes it back, so that two copies (the game
// started twice, or computers sharing the folder) never write over each
// other's changes. It is a lock file in the folder (QLockFile): held only
// for that one read and write, and let go when this object goes.
//
// A lock left by a copy that was killed is taken over: at once when that
// copy ran on this computer and is gone, otherwise once the lock is older
// than the stale time. A lock held longer than that is taken for left over,
// so the stale time lies far beyond any real read and write.
class DataFolderLock {
public:
    struct Timing {
        // How long to wait for another copy to let go.
        std::chrono::milliseconds wait{3000};
        std::chrono::milliseconds stale{30000};
    };

    enum class State {
        Held,
        Busy,    // another copy held it all the time waited
        Failed,  // no lock file can be made there (no folder, no permission, or
                 // a folder, a pipe or a device in its place)
    };

    // Takes the lock at `path`, waiting as long as `timing` says.
    DataFolderLock(const QString& path, Timing timing);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return m_state; }

private:
    QLockFile m_file;
    State m_state = State::Failed;
};

}  // namespace tavora
