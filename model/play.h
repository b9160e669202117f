#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>

#include "model/program_state.h"
#include "model/sound.h"

namespace tavora {

// What the board panel's information labels show. The Polish and English
// sets carry the same values except the anonymous player's name.
struct BoardLabels {
    QString boardCaption;  // message 7 and the board's name
    QString player;
    QString playerEnglish;
    QString package;
    QString round;
    QString time;
    bool operator==(const BoardLabels&) const = default;
};

// What play needs from the windows and the rest of the program. The game's
// windows implement it; tests use a recording fake.
class PlayView {
public:
    virtual ~PlayView() = default;

    // Places kept by the program (never read back from the window system).
    virtual QPoint mainPosition() const = 0;
    virtual QPoint piecePosition(int n) const = 0;
    virtual void movePiece(int n, QPoint position) = 0;
    // Shapes, paints and places piece n's window at its start position and
    // shows it on top of the others.
    virtual void arrangePiece(int n, QPoint home) = 0;
    virtual void setPieceVisible(int n, bool visible) = 0;
    virtual bool isPieceVisible(int n) const = 0;
    virtual void redrawPiece(int n) = 0;
    // Lets queued paint and input events run, so a moved window is drawn in
    // place before the sound.
    virtual void processPendingEvents() = 0;
    virtual void playSound(SoundId sound) = 0;

    virtual void showBoardOutline(const CellGrid& board) = 0;
    virtual void setBoardLabels(const BoardLabels& labels) = 0;
    virtual void setTimeLabels(const QString& time) = 0;
    virtual void setBoardPanelVisible(bool visible) = 0;

    virtual void setClockRunning(bool running) = 0;
    // Runs the action once after the delay, from the event loop.
    virtual void runLater(int milliseconds, std::function<void()> action) = 0;

    virtual QString messageText(int code) const = 0;
    virtual void showWarning(const QString& text) = 0;

    // Reads a package file; false leaves `into` unspecified.
    virtual bool readPackage(const QString& filePath, Package& into) = 0;
    // The last board of a player's package was solved; the board is hidden.
    virtual void packageFinished() = 0;
};

// The rules of play: the piece windows' mouse handling, snapping and placing,
// and the course from board to board with the clock. Windows translate
// events into these calls and show what the view is told.
class Play {
public:
    Play(ProgramState& state, PlayView& view);

    // A press on piece n's window. aidChord: exactly Ctrl, Alt and the left
    // button, no other button, not a double click.
    void piecePress(int n, QPoint cursor, bool aidChord);
    void pieceDrag(int n, QPoint cursor);
    void pieceDrop(int n);
    // Ctrl+Alt+J in a piece window.
    void toggleAidMode();
    // The main window was dragged by delta; the pieces keep their places on
    // the grid.
    void followMainWindow(QPoint delta);

    void showPieces();
    void closePieces();
    void hidePieces();
    void showUsedPieces();
    void redrawPieces();

    void startBoard(int index);
    void clockTick();
    void boardSolved();
    // The menu has set the random-board mode; draws a board to play.
    void randomBoardCommand();
    bool loadRandomPackage();
    void startRandomBoard();
    void hideBoard();
    void showBoard();

    // Reads a package into play; on failure nothing of it stays in play.
    bool readPackageIntoPlay(const QString& filePath);

    // True during the pause after a solved board, before the next one.
    bool isPausing() const { return m_pausing; }

private:
    void placePieceHome(int n);
    // Lays a board of the package in play on the grid with its pieces at
    // home; answers its labels with the board caption filled in.
    BoardLabels layBoard(size_t index);
    void afterPause(std::function<void()> action);
    int drawIndex(int count);

    ProgramState& m_state;
    PlayView& m_view;
    bool m_pausing = false;
    uint64_t m_boardGeneration = 0;  // bumped at every board start
};

}  // namespace tavora
