#pragma once

#include <QObject>
#include <QTimer>
#include <array>

#include "model/board_play.h"
#include "pictures/rgb_image.h"

namespace tavora {

class Appearance;
class MainWindow;
class PieceWindow;
class Sound;

// The board in play as the windows show it: the ten piece windows, the grid
// and labels of the main window's board panel, the clock and the sounds.
// It carries out what the rules of the board ask (BoardView) and nothing
// more; the piece windows belong to the main window.
class BoardWindows : public QObject, public BoardView {
    Q_OBJECT
public:
    BoardWindows(ProgramState& state, MainWindow& main, const Appearance& appearance, Sound& sound);

    // Piece n's window, 1..10.
    PieceWindow& pieceWindow(int n) const;
    // Ticks every second while a player game's board waits to be solved.
    const QTimer& clock() const { return m_clock; }
    QTimer& clock() { return m_clock; }

    // BoardView
    QPoint mainPosition() const override;
    QPoint piecePosition(int n) const override;
    void movePiece(int n, QPoint position) override;
    void arrangePiece(int n, QPoint home) override;
    void setPieceVisible(int n, bool visible) override;
    bool isPieceVisible(int n) const override;
    void redrawPiece(int n) override;
    void setPieceOutlined(int n, bool outlined) override;
    void pieceStateChanged(int n) override;
    void processPendingEvents() override;
    void playSound(SoundId sound) override;
    void showBoardOutline(const CellGrid& board) override;
    void setBoardLabels(const BoardLabels& labels) override;
    void setTimeLabels(const QString& time) override;
    void setBoardPanelVisible(bool visible) override;
    void announce(Announcement announcement) override;
    void setClockRunning(bool running) override;
    void runLater(int milliseconds, std::function<void()> action) override;

    // Whether piece n shows the outline of the piece picked from the keyboard.
    bool isPieceOutlined(int n) const { return m_outlined[static_cast<size_t>(n - 1)]; }

private:
    QImage piecePicture(int n) const;
    // The colour that stands out against the piece's tile and against what
    // lies under the piece where it stands (the grid or the board panel).
    Rgb outlineColourOf(int n) const;

    ProgramState& m_state;
    MainWindow& m_main;
    const Appearance& m_appearance;
    Sound& m_sound;
    std::array<PieceWindow*, kPieceCount> m_pieces{};  // owned by the main window
    std::array<bool, kPieceCount> m_outlined{};
    std::array<Rgb, kPieceCount> m_outlineColours{};
    RgbImage m_gridTiles;
    RgbImage m_gridCanvas;  // null until the first board is drawn
    QTimer m_clock;
};

}  // namespace tavora
