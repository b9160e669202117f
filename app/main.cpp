#include <QApplication>
#include <QTimer>

#include "game/program.h"
#include "game/program_state.h"
#include "platform/platform_setup.h"

int main(int argc, char* argv[]) {
    tavora::choosePlatformBeforeApplication();
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tavora v"));

    tavora::ProgramState state;
    tavora::Program program(state, QCoreApplication::applicationDirPath());
    program.start();
    if (program.quitRequested()) {
        QTimer::singleShot(0, &application, [] { QCoreApplication::exit(0); });
    }
    const int result = QApplication::exec();
    program.shutdown();
    return result;
}
