// Draws the line a solved board shows beside the board caption, as the main
// window draws it, for the end-to-end tests to tell what the real game
// shows on screen:
//   tavora_note_render "pl"|"ang" VERDICT SECONDS BEST OUT.png
// VERDICT is first, best or not; the picture is the line's inside, its
// frame left out (the frame takes the skin's colour).
#include <QApplication>
#include <QImage>

#include "game/main_window.h"
#include "model/texts.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 6) {
        return 2;
    }
    const QString verdict = args[2];
    tavora::SolveNote note{tavora::SolveVerdict::FirstSolve, args[3].toInt(), args[4].toInt()};
    if (verdict == QLatin1String("best")) {
        note.verdict = tavora::SolveVerdict::NewBest;
    } else if (verdict == QLatin1String("not")) {
        note.verdict = tavora::SolveVerdict::NotBest;
    }
    tavora::MainWindow window;
    window.showSolveNote(tavora::solveNoteText(note, args[1]));
    const QImage line = window.solveNoteLine()->grab().toImage();
    constexpr int kInset = 4;
    return line.copy(line.rect().adjusted(kInset, kInset, -kInset, -kInset)).save(args[5]) ? 0 : 1;
}
