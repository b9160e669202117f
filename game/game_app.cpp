#include "game/game_app.h"

#include <QApplication>

namespace tavora {

GameApp::GameApp(const QString& executableFolder)
    : m_warningDialog([this] { return m_state.settings.languageCode; }),
      m_messages(m_warningDialog),
      m_storage(m_state),
      m_windows(m_state, m_messages, m_sound, m_storage, executableFolder,
                [](int status) { QCoreApplication::exit(status); }) {}

int GameApp::run() {
    int status = 0;
    // Without what it needs to go on, the game ends once start-up is over.
    if (m_windows.start()) {
        m_sound.preloadSoon();
        status = QApplication::exec();
    }
    m_windows.shutdown();
    return status;
}

}  // namespace tavora
