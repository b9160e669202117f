#include <QApplication>
#include <QTimer>

#include "game/program.h"
#include "game/program_state.h"
#include "platform/platform_setup.h"
#include "platform/sound.h"
#include "ui/warning_dialog.h"

int main(int argc, char* argv[]) {
    tavora::choosePlatformBeforeApplication();
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tavora v"));

    tavora::ProgramState state;
    tavora::WarningDialog warningDialog([&state] { return state.settings.languageCode; });
    tavora::DialogMessages messages(warningDialog);
    tavora::BuiltinSound sound;
    tavora::Program program(state, messages, sound, QCoreApplication::applicationDirPath());
    program.start();
    if (program.quitRequested()) {
        QTimer::singleShot(0, &application, [] { QCoreApplication::exit(0); });
    }
    const int result = QApplication::exec();
    program.shutdown();
    return result;
}
