#include "game/board_windows.h"

#include <QCoreApplication>

#include "game/main_window.h"
#include "game/piece_window.h"
#include "look/appearance.h"
#include "look/builtin_resources.h"
#include "model/board_rules.h"
#include "model/expects.h"
#include "model/piece_rules.h"
#include "platform/window_place.h"

namespace tavora {

BoardWindows::BoardWindows(ProgramState& state, MainWindow& main, const Appearance& appearance,
                           Sound& sound)
    : m_state(state),
      m_main(main),
      m_appearance(appearance),
      m_sound(sound),
      m_gridTiles(builtinJpeg(QStringLiteral("siatka"), appearance.scale())),
      m_gridCanvas(kGridImageSize * appearance.scale(), kGridImageSize * appearance.scale()) {
    for (int n = 1; n <= kPieceCount; ++n) {
        m_pieces[static_cast<size_t>(n - 1)] = new PieceWindow(n, &m_main);
    }
    m_clock.setTimerType(Qt::PreciseTimer);  // the coarse default drifts about 1 %
    m_clock.setInterval(kClockPeriodMs);
}

PieceWindow& BoardWindows::pieceWindow(int n) const {
    TAVORA_EXPECTS(n >= 1 && n <= kPieceCount);
    return *m_pieces[static_cast<size_t>(n - 1)];
}

QPoint BoardWindows::mainPosition() const {
    return m_main.place().place();
}

QPoint BoardWindows::piecePosition(int n) const {
    return pieceWindow(n).place().place();
}

void BoardWindows::movePiece(int n, QPoint position) {
    pieceWindow(n).place().moveTo(position);
}

// Pictures of the appearance's scale: their device pixel ratio makes them
// cover the windows' layout pixels.
QImage BoardWindows::piecePicture(int n) const {
    const int scale = m_appearance.scale();
    RgbImage canvas(kPieceWindowSize * scale, kPieceWindowSize * scale);
    drawPiece(m_state.game.piece(n), n, m_appearance.pieceTiles(), canvas, scale);
    QImage picture = toQImage(std::move(canvas));
    picture.setDevicePixelRatio(scale);
    return picture;
}

void BoardWindows::arrangePiece(int n, QPoint home) {
    PieceWindow& window = pieceWindow(n);
    window.hide();
    window.setShape(pieceRegionRects(m_state.game.piece(n)));
    window.setPicture(piecePicture(n));
    window.place().moveTo(home);
    window.show();
    window.raise();
}

void BoardWindows::setPieceVisible(int n, bool visible) {
    PieceWindow& window = pieceWindow(n);
    window.setVisible(visible);
    if (visible) {
        window.raise();
    }
}

bool BoardWindows::isPieceVisible(int n) const {
    return pieceWindow(n).isVisible();
}

void BoardWindows::redrawPiece(int n) {
    pieceWindow(n).setPicture(piecePicture(n));
}

void BoardWindows::processPendingEvents() {
    QCoreApplication::processEvents();
}

void BoardWindows::playSound(SoundId sound) {
    m_sound.play(sound);
}

void BoardWindows::showBoardOutline(const CellGrid& board) {
    const int scale = m_appearance.scale();
    drawBoardOutline(board, m_gridTiles, m_gridCanvas, scale);
    QImage grid = toQImage(m_gridCanvas);
    grid.setDevicePixelRatio(scale);
    m_main.setGridImage(grid);
}

void BoardWindows::setBoardLabels(const BoardLabels& labels) {
    m_main.setLabels(labels);
}

void BoardWindows::setTimeLabels(const QString& time) {
    m_main.setTimeLabels(time);
}

void BoardWindows::setBoardPanelVisible(bool visible) {
    m_main.setBoardPanelVisible(visible);
}

void BoardWindows::setClockRunning(bool running) {
    if (running) {
        m_clock.start();
    } else {
        m_clock.stop();
    }
}

void BoardWindows::runLater(int milliseconds, std::function<void()> action) {
    QTimer::singleShot(milliseconds, this, std::move(action));
}

}  // namespace tavora
