#include "game/game_app.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "game/main_window.h"
#include "platform/desktop_identity.h"
#include "platform/program_folder.h"

namespace tavora {
namespace {

// Calls `then` once, after the window's first painting has gone to the
// screen, and goes.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> then)
        : QObject(&window), m_then(std::move(then)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The painting is flushed in this same pass of the event loop.
            QTimer::singleShot(0, watched, m_then);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

}  // namespace

GameApp::GameApp(const QString& executableFolder)
    : m_contentAhead(findProgramFolder(executableFolder)),
      m_warningDialog([this] { return m_state.settings.languageCode; }),
      m_messages(m_warningDialog),
      m_storage(m_state),
      m_windows(
          m_state, m_messages, m_sound, m_storage, executableFolder,
          [](int status) { QCoreApplication::exit(status); }, &m_contentAhead) {}

int GameApp::run() {
    int status = 0;
    // Without what it needs to go on, the game ends once start-up is over.
    if (m_windows.start()) {
        new AfterFirstPaint(m_windows.mainWindow(), [this] {
            giveWindowsTheProgramIcon();
            m_sound.prepare();
        });
        status = QApplication::exec();
    }
    m_windows.shutdown();
    return status;
}

}  // namespace tavora
