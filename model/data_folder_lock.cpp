#include "model/data_folder_lock.h"

#include <QFileInfo>

namespace tavora {

DataFolderLock::DataFolderLock(const QString& path, Timing timing) : m_file(path) {
    // A folder, a pipe or a device there is no lock any copy left: asking a
    // pipe who holds it would wait for a writer, and taking it for a stale
    // lock would remove it. No lock can be made there.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile()) {
        m_state = State::Failed;
        return;
    }
    m_file.setStaleLockTime(timing.stale);
    if (m_file.tryLock(timing.wait)) {
        m_state = State::Held;
    } else {
        m_state = m_file.error() == QLockFile::LockFailedError ? State::Busy : State::Failed;
    }
}

}  // namespace tavora
