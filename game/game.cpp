#include "game/game.h"

#include <QApplication>
#include <QTimer>

namespace tavora {

Game::Game(const QString& executableFolder)
    : m_warningDialog([this] { return m_state.settings.languageCode; }),
      m_messages(m_warningDialog),
      m_storage(m_state),
      m_program(m_state, m_messages, m_sound, m_storage, executableFolder) {}

int Game::run() {
    m_program.start();
    m_sound.preloadSoon();
    if (m_program.quitRequested()) {
        // Start-up decided the game cannot go on: end as soon as the loop runs.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    const int result = QApplication::exec();
    m_program.shutdown();
    return result;
}

}  // namespace tavora
