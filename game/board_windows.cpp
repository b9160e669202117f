/*
 * Carries out the board's BoardView requests by driving the piece windows and the main window.
 * Piece pictures are drawn into an RgbImage at the appearance's scale and given that scale as
 * device pixel ratio. Each piece's outlined flag and outline colour are kept here:
 * setPieceOutlined computes the colour, movePiece recomputes it after each move and redraws only
 * when it changes, and piecePicture draws with the kept colour. The grid picture is drawn into a
 * canvas kept from one board to the next. Pieces are numbered from 1 and stored at index n - 1.
 */
#include "game/board_windows.h"

#include <QCoreApplication>
#include <algorithm>

#include "game/main_window.h"
#include "game/main_window_layout.h"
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

// The average colour of a part of a picture, given in layout pixels.
Rgb averageColour(const QImage& picture, QRect layoutPart) {
    // The part is scaled from layout to device pixels and clipped to the picture; with ratio 2,
    // layout (10, 10, 20×20) becomes (20, 20, 40×40). If nothing of it lies inside, white is
    // answered.
    const qreal ratio = picture.devicePixelRatio();
    QRect part(QPoint(qRound(layoutPart.x() * ratio), qRound(layoutPart.y() * ratio)),
               QSize(qRound(layoutPart.width() * ratio), qRound(layoutPart.height() * ratio)));
    part &= picture.rect();
    if (part.isEmpty()) {
        return kWhite;
    }
    // Converted to three bytes a pixel so each line can be copied byte for byte; the copy uses the
    // RgbImage's line length because QImage lines are padded to four bytes.
    const QImage copy = picture.copy(part).convertToFormat(QImage::Format_RGB888);
    RgbImage pixels(copy.width(), copy.height());
    for (int y = 0; y < copy.height(); ++y) {
        std::copy_n(copy.constScanLine(y), pixels.bytesPerLine(),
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
      m_gridTiles(builtinJpeg(QStringLiteral("siatka"), appearance.scale())) {
    for (int n = 1; n <= kPieceCount; ++n) {
        // The main window is the parent and owns these windows; the array only points at them.
        m_pieces[static_cast<size_t>(n - 1)] = new PieceWindow(n, &m_main);
    }
    m_clock.setTimerType(Qt::PreciseTimer);  // the coarse default drifts about 1 %
    m_clock.setInterval(kClockPeriodMs);
}

PieceWindow& BoardWindows::pieceWindow(int n) const {
    // A number outside 1..kPieceCount fails here, before the arrays are indexed at n - 1.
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
    // The outline keeps standing out against what the piece moved onto.
    if (isPieceOutlined(n)) {
        // The picture is redrawn only when the new colour differs, so a move across ground of one
        // colour costs no drawing.
        const Rgb colour = outlineColourOf(n);
        if (colour != m_outlineColours[static_cast<size_t>(n - 1)]) {
            m_outlineColours[static_cast<size_t>(n - 1)] = colour;
            pieceWindow(n).setPicture(piecePicture(n));
        }
    }
}

// Pictures of the appearance's scale: their device pixel ratio makes them
// cover the windows' layout pixels.
QImage BoardWindows::piecePicture(int n) const {
    const int scale = m_appearance.scale();
    // Square of kPieceWindowSize layout pixels: multiplied by scale here, and divided back by the
    // device pixel ratio set below.
    RgbImage canvas(kPieceWindowSize * scale, kPieceWindowSize * scale);
    const PieceRecord& piece = m_state.game.piece(n);
    drawPiece(piece, n, m_appearance.pieceTiles(), canvas, scale);
    if (isPieceOutlined(n)) {
        // The kept colour is used, not a fresh one; setPieceOutlined and movePiece keep it
        // current.
        drawPieceOutline(piece, m_outlineColours[static_cast<size_t>(n - 1)], canvas, scale);
    }
    QImage picture = toQImage(std::move(canvas));
    picture.setDevicePixelRatio(scale);
    return picture;
}

Rgb BoardWindows::outlineColourOf(int n) const {
    const int cell = kCellPixels * m_appearance.scale();
    // The piece tiles lie side by side one cell wide, so piece n's tile starts at (n - 1) cells:
    // piece 3 starts two cells in.
    const Rgb tile = meanColour(m_appearance.pieceTiles(), (n - 1) * cell, 0, cell, cell);
    // What lies under the piece where it stands: the grid's cells once its
    // corner is over the grid, else the board panel's picture.
    const PieceRecord& piece = m_state.game.piece(n);
    const QPoint inMain = piecePosition(n) - mainPosition();
    const QRect grid(kGridImageLeft, kGridImageTop, kGridImageSize, kGridImageSize);
    Rgb ground = meanColour(m_gridTiles, 0, 0, cell, cell);
    // The test point is half a cell in from the piece window's top-left corner, in main window
    // coordinates; by default the ground is the mean of the first grid tile.
    if (!grid.contains(inMain + QPoint(kCellPixels / 2, kCellPixels / 2))) {
        // The piece's cells in board panel coordinates; a zero width or height is raised to one so
        // the rectangle never comes out empty.
        const QRect under(inMain - main_layout::kBoardPanel.topLeft(),
                          QSize(std::max(1, piece.width), std::max(1, piece.height)) * kCellPixels);
        ground = averageColour(m_appearance.picture(SkinSlot::BoardPanel), under);
    }
    return outlineColour(tile, {ground});
}

void BoardWindows::setPieceOutlined(int n, bool outlined) {
    // The colour is worked out only when outlining starts; when it ends the old colour stays but
    // piecePicture no longer draws it.
    m_outlined[static_cast<size_t>(n - 1)] = outlined;
    if (outlined) {
        m_outlineColours[static_cast<size_t>(n - 1)] = outlineColourOf(n);
    }
    PieceWindow& window = pieceWindow(n);
    window.setPicture(piecePicture(n));
    // Raised above the other pieces so the outline is not hidden; a hidden window is left as it
    // is.
    if (outlined && window.isVisible()) {
        window.raise();
    }
}

void BoardWindows::pieceStateChanged(int n) {
    const QString& language = m_state.settings.languageCode;
    PieceWindow& window = pieceWindow(n);
    window.setAccessibleName(pieceAccessibleName(n, m_state.game.piece(n).placed, language));
    // The description is set only while the piece is outlined and cleared otherwise.
    window.setAccessibleDescription(isPieceOutlined(n) ? pickedPieceDescription(language)
                                                       : QString());
}

void BoardWindows::arrangePiece(int n, QPoint home) {
    PieceWindow& window = pieceWindow(n);
    // Hidden while shape, picture and place change, so none of the in-between states is painted;
    // then shown on top.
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
    // Made with the first board: the empty grid of the first screen needs none.
    if (m_gridCanvas.isNull()) {
        m_gridCanvas = RgbImage(kGridImageSize * scale, kGridImageSize * scale);
    }
    // The same canvas is drawn over for every board, since m_gridCanvas is a member and stays
    // after the picture is made.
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
    // With this object as context, the action is dropped if BoardWindows is destroyed before the
    // time runs out.
    QTimer::singleShot(milliseconds, this, std::move(action));
}

}  // namespace tavora
