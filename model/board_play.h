#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>

#include "model/program_state.h"
#include "model/sound.h"
#include "model/texts.h"

namespace tavora {

// What the board panel's information labels show. The Polish and English
// sets carry the same values except the anonymous player's name.
struct BoardLabels {
    QString boardCaption;  // "Plansza: " or "Board: " and the board's name
    QString player;
    QString playerEnglish;
    QString package;
    QString round;
    QString time;
    bool operator==(const BoardLabels&) const = default;
};

// What a board in play needs from the windows: the piece windows, the board
// panel with the grid and its labels, the clock and a timer. The game's
// windows implement it; tests use a recording fake.
class BoardView {
public:
    virtual ~BoardView() = default;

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
    // Marks piece n as picked from the keyboard (an outline inside its
    // window, and the window on top of the others) or takes the mark away.
    virtual void setPieceOutlined(int n, bool outlined) = 0;
    // Piece n may lie elsewhere, be placed or no more, picked or no more:
    // whatever describes it (to a screen reader) is brought up to date.
    virtual void pieceStateChanged(int n) = 0;
    // Lets queued paint and input events run, so a moved window is drawn in
    // place before the sound. Input handled meanwhile may call back into
    // the board.
    virtual void processPendingEvents() = 0;
    virtual void playSound(SoundId sound) = 0;

    virtual void showBoardOutline(const CellGrid& board) = 0;
    virtual void setBoardLabels(const BoardLabels& labels) = 0;
    virtual void setTimeLabels(const QString& time) = 0;
    virtual void setBoardPanelVisible(bool visible) = 0;
    // Says what just happened in play (a board started or solved), for a
    // screen reader to announce.
    virtual void announce(Announcement announcement) = 0;

    virtual void setClockRunning(bool running) = 0;
    // Runs the action once after the delay, from the event loop.
    virtual void runLater(int milliseconds, std::function<void()> action) = 0;
};

// Told when the last piece of a board lands on its target: once a board.
class BoardListener {
public:
    virtual ~BoardListener() = default;
    virtual void boardCompleted() = 0;
};

// The board in play: the pieces' windows dragged, snapped and placed, the
// board laid on the grid and taken away, the clock, and the pause after a
// solved board. Windows translate events into these calls and show what the
// view is told; what a solved board leads to is the listener's business.
class BoardPlay {
public:
    BoardPlay(ProgramState& state, BoardView& view);

    void setListener(BoardListener* listener) { m_listener = listener; }

    // A press on piece n's window. aidChord: exactly Ctrl, Alt and the left
    // button, no other button, not a double click.
    void piecePress(int n, QPoint cursor, bool aidChord);
    void pieceDrag(int n, QPoint cursor);
    // The release: the piece is kept inside the main window, snapped to a
    // cell and marked placed when it lies on its target. The drop that
    // places the last piece completes the board, at most once.
    void pieceDrop(int n);
    // Ctrl+Alt+J in a piece window.
    void toggleAidMode();

    // ---- Keyboard play ----------------------------------------------------
    //
    // One piece at a time is picked from the keyboard and marked by an
    // outline; it moves a cell at a time and is dropped exactly as a mouse
    // release drops it. Keys do nothing while no board waits to be solved
    // (no game, a solved board, the pause after it) or while the board is
    // hidden behind a dialog. Picking another piece (with a key or by
    // pressing the mouse on one) first drops the one that was moved; a
    // moved piece counts as lifted off the grid until it is dropped, so
    // leaving the board meanwhile never leaves it counted where it was.

    // The piece picked, 0 with none.
    int pickedPiece() const { return m_picked; }
    // Whether the keys act now.
    bool keysAct() const;
    // The next or previous piece of the board by number, cycling; with none
    // picked the first or the last.
    void pickNextPiece();
    void pickPreviousPiece();
    // Piece n, when the board has it.
    void pickPiece(int n);
    // One cell in the direction given (each -1, 0 or 1), on the lattice of
    // the grid's cells (keyStepTarget), unless the step would leave the main
    // window (isStepInside).
    void movePickedPiece(int columns, int rows);
    // Dropped where it stands, as a mouse release there: kept inside, snapped,
    // the landing sound, placed, and the board solved by the last piece.
    void dropPickedPiece();
    // Back to its start place, off the grid; it stays picked.
    void sendPickedPieceHome();
    // The main window was dragged by delta; the pieces keep their places on
    // the grid.
    void followMainWindow(QPoint delta);

    void showPieces();
    void hidePieces();
    void showUsedPieces();
    void redrawPieces();

    // Lays board `index` of the package in play on the grid with its pieces
    // at home, labelled for the current player; in a player game the clock
    // runs. The index must name a board of the package.
    void startBoard(int index);
    // The same for a drawn board, without player, number or clock.
    void startRandomBoard(int index);
    void clockTick();
    // A solved board stays on screen, still: no piece moves, the clock stops.
    void freeze();
    // Takes the board away: pieces and board panel hidden.
    void closeBoard();
    // While a dialog is open; only when a game is on.
    void hideBoard();
    void showBoard();
    // The main window was minimised, or came back. While it is minimised no
    // piece window shows, and a board due after the pause waits for it: it
    // starts, with its clock, when the window comes back.
    void setMainWindowMinimised(bool minimised);

    // Runs the action after the pause that follows a solved board; the pieces
    // stay still meanwhile but the windows paint. A board started meanwhile
    // drops the action.
    void afterPause(std::function<void()> action);
    // True during that pause.
    bool isPausing() const { return m_pausing; }

private:
    void placePieceHome(int n);
    void pickBy(int step);
    // Takes the mark away without dropping anything.
    void endPick();
    // Lays a board of the package in play on the grid with its pieces at
    // home; answers its labels with the board caption filled in.
    BoardLabels layBoard(int index);

    ProgramState& m_state;
    BoardView& m_view;
    BoardListener* m_listener = nullptr;
    bool m_pausing = false;
    bool m_minimised = false;
    bool m_boardHidden = false;            // behind a dialog
    std::function<void()> m_afterRestore;  // the pause ended while minimised
    int m_picked = 0;
    bool m_pickedMoved = false;          // since it was picked or dropped
    uint64_t m_boardGeneration = 0;      // bumped at every board start
    uint64_t m_completedGeneration = 0;  // the board last completed
};

}  // namespace tavora
