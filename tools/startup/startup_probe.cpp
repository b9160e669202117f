// Start-up probe: starts like the game (or, built as the minimal probe, like
// the smallest Qt program showing one frameless 900 x 746 window) and exits as
// soon as the main window has been painted for the first time. The startup
// benchmark times these processes from exec to exit.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#ifndef TAVORA_MINIMAL_PROBE
#include "game/game_app.h"
#include "game/main_window.h"
#include "platform/platform_setup.h"
#endif

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

}  // namespace

int main(int argc, char* argv[]) {
#ifdef TAVORA_MINIMAL_PROBE
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(900, 746);
    FirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
#else
    tavora::choosePlatformBeforeApplication();
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tavora v"));
    // Started from the build tree, where the game's content lies.
    tavora::GameApp game(QStringLiteral(TAVORA_BINARY_DIR));
    FirstPaint probe;
    game.windows().mainWindow().installEventFilter(&probe);
    return game.run();
#endif
}
