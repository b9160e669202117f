#include "game/board_windows.h"

#include <QCoreApplication>
#include <algorithm>

#include "game/main_window.h"
#include "game/piece_window.h"
#include "look/appearance.h"
#include "look/builtin_resources.h"
#include "model/board_rules.h"
#include "model/expects.h"
#include "model/piece_outline.h"
#include "model/piece_rules.h"
#include "model/texts.h"
#include "platform/window_place.h"

namespace tavora {
namespace {

// The average colour of a picture, from a small copy of it.
Rgb averageColour(const QImage& picture) {
    if (picture.isNull()) {
        return kWhite;
    }
    const QImage small = picture.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB888);
    RgbImage pixels(small.width(), small.height());
    for (int y = 0; y < small.height(); ++y) {
        std::copy_n(small.constScanLine(y), pixels.bytesPerLine(),
                    pixels.bits() + static_cast<ptrdiff_t>(y) * pixels.bytesPerLine());
    }
    return meanColour(pixels, 0, 0, pixels.width(), pixels.height());
}

}  // namespace

BoardWindows::BoardWindows(ProgramState& state, MainWindow& main, const Appearance& appearance,
                           Sound& sound)
    : m_state(state),
      m_main(main),
      m_appearance(appearance),
      m_sound(sound),
      m_gridTiles(builtinJpeg(QStringLiteral("siatka"))),
      m_gridCanvas(kGridImageSize, kGridImageSize) {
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

QImage BoardWindows::piecePicture(int n) const {
    RgbImage canvas(kPieceWindowSize, kPieceWindowSize);
    const PieceRecord& piece = m_state.game.piece(n);
    drawPiece(piece, n, m_appearance.pieceTiles(), canvas);
    if (isPieceOutlined(n)) {
        drawPieceOutline(piece, outlineColourOf(n), canvas);
    }
    return toQImage(std::move(canvas));
}

Rgb BoardWindows::outlineColourOf(int n) const {
    const Rgb tile =
        meanColour(m_appearance.pieceTiles(), (n - 1) * kCellPixels, 0, kCellPixels, kCellPixels);
    const Rgb grid = meanColour(m_gridTiles, 0, 0, kCellPixels, kCellPixels);
    const Rgb panel = averageColour(m_appearance.picture(SkinSlot::BoardPanel));
    return outlineColour(tile, {grid, panel});
}

void BoardWindows::setPieceOutlined(int n, bool outlined) {
    m_outlined[static_cast<size_t>(n - 1)] = outlined;
    PieceWindow& window = pieceWindow(n);
    window.setPicture(piecePicture(n));
    if (outlined && window.isVisible()) {
        window.raise();
    }
}

void BoardWindows::pieceStateChanged(int n) {
    const QString& language = m_state.settings.languageCode;
    PieceWindow& window = pieceWindow(n);
    window.setAccessibleName(pieceAccessibleName(n, m_state.game.piece(n).placed, language));
    window.setAccessibleDescription(isPieceOutlined(n) ? pickedPieceDescription(language)
                                                       : QString());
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
    drawBoardOutline(board, m_gridTiles, m_gridCanvas);
    m_main.setGridImage(toQImage(m_gridCanvas));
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

void BoardWindows::announce(Announcement announcement) {
    m_main.announce(announcementText(announcement, m_state.settings.languageCode,
                                     m_state.game.currentBoardName));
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
