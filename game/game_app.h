#pragma once

#include <QString>

#include "game/program_windows.h"
#include "look/content_listing.h"
#include "model/file_storage.h"
#include "model/program_state.h"
#include "platform/builtin_sound.h"
#include "ui/warning_dialog.h"

namespace tavora {

// The game as a running application: the program-wide state, the services
// the game reports and plays through (the warning dialog, the sounds, the
// files on disk) and the program's windows. Needs the QApplication to exist.
class GameApp {
public:
    explicit GameApp(const QString& executableFolder);

    ProgramWindows& windows() { return m_windows; }
    BuiltinSound& sound() { return m_sound; }

    // Starts the game and runs the message loop until it ends; answers the
    // exit status. The sounds are made ready once the main window has been
    // painted: what that costs is not on the way to the first picture.
    int run();

private:
    ProgramState m_state;
    // Started first: the program folder's lists are made on a thread of their
    // own while the windows are built.
    ContentListingAhead m_contentAhead;
    WarningDialog m_warningDialog;
    DialogMessages m_messages;
    BuiltinSound m_sound;
    FileStorage m_storage;
    ProgramWindows m_windows;
};

}  // namespace tavora
