#include "model/data_folder_lock.h"

namespace tavora {

DataFolderLock::DataFolderLock(const QString& path, Timing timing) : m_file(path) {
    m_file.setStaleLockTime(timing.stale);
    if (m_file.tryLock(timing.wait)) {
        m_state = State::Held;
    } else {
        m_state = m_file.error() == QLockFile::LockFailedError ? State::Busy : State::Failed;
    }
}

}  // namespace tavora
