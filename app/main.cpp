/*
 * Starts the game. The platform is settled first, and a refusal is printed to standard error with
 * exit status 1; otherwise Qt starts and the game runs.
 */
#include <QApplication>
#include <cstdio>

#include "game/game_app.h"
#include "platform/desktop_identity.h"
#include "platform/platform_setup.h"

int main(int argc, char* argv[]) {
    // Decided before Qt is started: without a display it would abort.
    const QString refusal = tavora::choosePlatformBeforeApplication();
    if (!refusal.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(refusal));
        return 1;
    }
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tavora v"));
    tavora::setUpDesktopIdentity();
    // Game files are looked for beside the executable.
    tavora::GameApp game(QCoreApplication::applicationDirPath());
    return game.run();
}
