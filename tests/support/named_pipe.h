#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <thread>

namespace tavora {

// A named pipe (FIFO) at `path` for as long as it lives. Opening a pipe for
// reading waits for a writer, so a reader that opens it would hang a test:
// a watcher plays the writer whenever someone waits to read, closes at once
// (the reader then meets the end of the file) and remembers it did, so the
// test can fail instead of hanging.
class NamedPipe {
public:
    explicit NamedPipe(const QString& path) : m_path(QFile::encodeName(path)) {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        if (m_made) {
            m_watcher = std::thread([this] { watch(); });
        }
    }
    ~NamedPipe() {
        m_stop = true;
        if (m_watcher.joinable()) {
            m_watcher.join();
        }
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool made() const { return m_made; }
    // Whether anybody opened the pipe to read from it.
    bool wasOpenedForReading() const { return m_readerSeen; }
    // Whether it is still a pipe (not replaced or moved away).
    bool stillThere() const {
        struct stat info {};
        return ::lstat(m_path.constData(), &info) == 0 && S_ISFIFO(info.st_mode);
    }

private:
    void watch() {
        while (!m_stop) {
            // Without a reader this fails at once (ENXIO) instead of waiting.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_readerSeen = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    QByteArray m_path;
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_readerSeen{false};
    std::thread m_watcher;
};

}  // namespace tavora
