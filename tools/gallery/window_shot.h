#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "game/main_window.h"
#include "game/piece_window.h"
#include "game/program_windows.h"
#include "model/play_constants.h"
#include "platform/window_place.h"

// Pictures of the game as it would show on screen, rendered offscreen: the
// main window's own picture with the top-level windows over it drawn where
// they lie. Top-level windows are separate on screen, so grabbing the main
// window alone shows neither the pieces nor a dialog.
namespace tavora::shots {

// Where a top-level window lies, relative to the main window. The places
// the program keeps are used: they are what it moved the windows to.
inline QPoint placeOnMain(ProgramWindows& program, QWidget& window) {
    const WindowPlace* place =
        window.findChild<WindowPlace*>(QString(), Qt::FindDirectChildrenOnly);
    const QPoint at = place != nullptr ? place->place() : window.pos();
    return at - program.mainWindow().place().place();
}

// The main window with every piece window that shows, each cut to its cells.
inline QImage mainWithPieces(ProgramWindows& program) {
    QImage canvas = program.mainWindow().grab().toImage();
    QPainter painter(&canvas);
    for (int n = 1; n <= kPieceCount; ++n) {
        PieceWindow& piece = program.pieceWindow(n);
        if (!piece.isVisible()) {
            continue;
        }
        const QPoint at = piece.place().place() - program.mainWindow().place().place();
        painter.setClipRegion(piece.mask().translated(at));
        painter.drawImage(at, piece.grab().toImage());
    }
    return canvas;
}

// The main window (with its pieces) and `window` over it.
inline QImage mainWithWindow(ProgramWindows& program, QWidget& window) {
    QImage canvas = mainWithPieces(program);
    QPainter painter(&canvas);
    painter.drawImage(placeOnMain(program, window), window.grab().toImage());
    return canvas;
}

}  // namespace tavora::shots
