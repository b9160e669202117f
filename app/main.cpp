#include <QApplication>
#include <QTimer>

#include "data/file_storage.h"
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
    tavora::FileStorage storage(state);
    tavora::Program program(state, messages, sound, storage,
                            QCoreApplication::applicationDirPath());
    program.start();
    sound.preloadSoon();
    if (program.quitRequested()) {
        QTimer::singleShot(0, &application, [] { QCoreApplication::exit(0); });
    }
    const int result = QApplication::exec();
    program.shutdown();
    return result;
}
