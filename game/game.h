#pragma once

#include <QString>

#include "game/program.h"
#include "model/file_storage.h"
#include "model/program_state.h"
#include "platform/builtin_sound.h"
#include "ui/warning_dialog.h"

namespace tavora {

// The whole game as it runs: the program-wide state, the services the
// windows report and play through, and the program that owns the windows.
// Needs the QApplication to exist.
class Game {
public:
    explicit Game(const QString& executableFolder);

    Program& program() { return m_program; }

    // Shows the main window and runs the message loop until the game ends;
    // answers the exit status.
    int run();

private:
    ProgramState m_state;
    WarningDialog m_warningDialog;
    DialogMessages m_messages;
    BuiltinSound m_sound;
    FileStorage m_storage;
    Program m_program;
};

}  // namespace tavora
