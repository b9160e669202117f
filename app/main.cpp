#include <QApplication>

#include "game/game_app.h"
#include "platform/platform_setup.h"

int main(int argc, char* argv[]) {
    tavora::choosePlatformBeforeApplication();
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tavora v"));
    tavora::GameApp game(QCoreApplication::applicationDirPath());
    return game.run();
}
