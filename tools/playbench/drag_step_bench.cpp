// Times one drag step of a piece window: a mouse move event delivered to the
// window, through the rules of play, to the window standing at its new place.
// Runs on Qt's offscreen platform unless another is chosen.
//   tavora-drag-bench [STEPS]
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "game/piece_window.h"
#include "game/program_windows.h"
#include "model/board_rules.h"
#include "model/messages.h"
#include "model/sound.h"
#include "model/storage.h"
#include "platform/window_place.h"

namespace {

// Every warning is closed unseen, so no dialog blocks the timing loop.
class NoMessages : public tavora::Messages {
public:
    tavora::WarningResult showWarning(const QString&, tavora::WarningButtons,
                                      tavora::WarningIcon) override {
        return tavora::WarningResult::Close;
    }
};

// Every package read fails; the bench builds its own board in main instead.
class NoFiles : public tavora::Storage {
public:
    bool readPackage(const QString&, tavora::Package&) override { return false; }
    tavora::WriteOutcome writePlayers() override { return {}; }
    tavora::WriteOutcome writeStatistics() override { return {}; }
};

}  // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    QApplication application(argc, argv);
    // At least 100 steps, 20000 by default. A non-numeric argument reads as 0 and becomes 100.
    const int steps = argc > 1 ? std::max(100, std::atoi(argv[1])) : 20000;

    tavora::ProgramState state;
    NoMessages messages;
    tavora::SilentSound sound;
    NoFiles storage;
    tavora::ProgramWindows program(state, messages, sound, storage,
                                   QCoreApplication::applicationDirPath(), [](int) {});
    program.start();

    tavora::BoardRecord board;
    // A 10×10 board. Columns 1–5 hold pieces 1–5 and columns 6–10 hold pieces 6–10, two rows each.
    // For example, c=3, r=7 gives 1 + 3 = 4, and c=8, r=7 gives 9. Piece 3 covers rows 5–6 of
    // columns 1–5.
    for (int c = 1; c <= 10; ++c) {
        for (int r = 1; r <= 10; ++r) {
            board.cells.at(c, r) = c <= 5 ? 1 + (r - 1) / 2 : 6 + (r - 1) / 2;
        }
    }
    state.game.packageInPlay.boards.push_back(board);
    state.game.gameMode = tavora::GameMode::RandomBoard;
    program.board().startBoard(0);

    tavora::PieceWindow& window = program.pieceWindow(3);
    // The press at (5, 5) inside piece 3 starts the drag. Each later move carries the left button
    // in its buttons mask, so it counts as dragging.
    QPoint cursor = window.place().place() + QPoint(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(cursor), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);

    std::vector<double> micros;
    micros.reserve(static_cast<size_t>(steps));
    QElapsedTimer timer;
    for (int i = 0; i < steps; ++i) {
        // Wander over the screen and back so positions keep changing.
        cursor += QPoint((i / 200) % 2 == 0 ? 1 : -1, (i / 100) % 2 == 0 ? 1 : -1);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(cursor), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        // Only the delivery of the move event is timed, not building it or the check below.
        timer.start();
        QApplication::sendEvent(&window, &move);
        micros.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
        // The window must stand at the place the program keeps for it after every step. Otherwise
        // the timing would not cover a real move, and the bench exits 1.
        if (window.pos() != window.place().place()) {
            std::fprintf(stderr, "the window did not move\n");
            return 1;
        }
    }
    // Sorting gives the percentiles. With 20000 steps, the median is index 10000 and p99 is index
    // 19800.
    std::sort(micros.begin(), micros.end());
    double sum = 0;
    for (double m : micros) {
        sum += m;
    }
    std::printf("drag step over %d moves: mean %.1f us, median %.1f us, p99 %.1f us, max %.1f us\n",
                steps, sum / steps, micros[micros.size() / 2], micros[micros.size() * 99 / 100],
                micros.back());
    return 0;
}
