/*
 * Plays a board whose pieces are windows. Mouse presses, drags and drops and keyboard picks move
 * pieces through the BoardView, record each piece's cell in ProgramState, and report a solved
 * board to the listener once. layBoard raises m_boardGeneration for every new board, so delayed
 * work (afterPause callbacks, drops that resume after processPendingEvents) can tell that its
 * board is gone. m_picked holds the keyboard-picked piece, 0 for none. While m_pausing,
 * m_boardHidden or m_minimised is set, keyboard play is off. Minimising hides the pieces and holds
 * back a paused action until the window is restored.
 */
#include "model/board_play.h"

#include "model/board_rules.h"
#include "model/expects.h"
#include "model/piece_rules.h"
#include "model/texts.h"

namespace tavora {

// Only references are kept, so the state and the view must outlive this object.
BoardPlay::BoardPlay(ProgramState& state, BoardView& view) : m_state(state), m_view(view) {}

// ---- Piece windows -------------------------------------------------------

void BoardPlay::piecePress(int n, QPoint cursor, bool aidChord) {
    PlayState& game = m_state.game;
    PieceInteraction& mouse = m_state.interaction;
    // The mouse takes over from the keyboard; a piece moved from the
    // keyboard is first let go, as picking another piece would.
    if (m_picked != 0) {
        // A moved pick is dropped where it lies unless it is the very piece pressed, which the
        // mouse then carries on. Either way the keyboard pick ends.
        if (m_picked != n && m_pickedMoved) {
            dropPickedPiece();
        }
        endPick();
    }
    // Arming survives a press made with aid mode off, and is used up by the first press made in
    // aid mode.
    if (game.inputEnabled && aidChord) {
        mouse.aidArmed = true;
    }
    if (!game.inputEnabled) {
        return;
    }
    // Aid puts the piece straight onto its target cell. Dragging stays off, so pieceDrag does not
    // move it, and snapCell already holds the target for the drop.
    if (mouse.aidArmed && mouse.aidMode) {
        const PieceRecord& piece = game.piece(n);
        mouse.snapCell = {piece.targetColumn, piece.targetRow};
        m_view.movePiece(n, cellPosition(mouse.snapCell, m_view.mainPosition()));
        m_view.processPendingEvents();
        mouse.aidArmed = false;
        return;  // the release that follows lays the piece on its target
    }
    mouse.dragging = true;
    mouse.lastCursor = cursor;
}

void BoardPlay::pieceDrag(int n, QPoint cursor) {
    PieceInteraction& mouse = m_state.interaction;
    if (!m_state.game.inputEnabled || !mouse.dragging) {
        return;
    }
    // The window follows the cursor's own movement on the screen, so moving
    // the window under the cursor cannot feed back.
    m_view.movePiece(n, m_view.piecePosition(n) + (cursor - mouse.lastCursor));
    mouse.lastCursor = cursor;
}

void BoardPlay::pieceDrop(int n) {
    PlayState& game = m_state.game;
    PieceInteraction& mouse = m_state.interaction;
    if (!game.inputEnabled) {
        return;
    }
    mouse.dragging = false;
    const QPoint main = m_view.mainPosition();
    PieceRecord& piece = game.piece(n);

    // A piece that isPieceInside rejects goes back home first, so the cell below is computed from
    // its home position.
    if (!isPieceInside(m_view.piecePosition(n), main, piece)) {
        placePieceHome(n);
    }
    // A snapCell equal to GridPoint{} is treated below as no cell: the window is not moved onto
    // the grid and no sound plays.
    mouse.snapCell = snapCellAt(m_view.piecePosition(n), main);
    piece.currentColumn = mouse.snapCell.column;
    piece.currentRow = mouse.snapCell.row;
    // A piece counts as placed only when both its column and its row equal the target, e.g. cell
    // (2, 3) for target (2, 3).
    piece.placed = piece.currentColumn == piece.targetColumn && piece.currentRow == piece.targetRow;

    m_view.pieceStateChanged(n);

    // This is captured before processPendingEvents, which can run other handlers, including
    // another drop or the laying of a new board.
    const uint64_t board = m_boardGeneration;
    if (mouse.snapCell != GridPoint{}) {
        m_view.movePiece(n, cellPosition(mouse.snapCell, main));
        m_view.processPendingEvents();
        // The events just processed may have frozen play, so the sound plays only if input is
        // still on.
        if (game.inputEnabled) {
            m_view.playSound(SoundId::PieceLanded);
        }
    }
    // Another drop handled while the events ran may have completed this
    // board already, or a new board may lie on the grid by now.
    if (board != m_boardGeneration || m_completedGeneration == board || !game.inputEnabled) {
        return;
    }
    // Recording the generation keeps the announcement and the listener call to once per board,
    // even when two drops both find every piece placed.
    if (allPiecesPlaced(game.pieces)) {
        m_completedGeneration = board;
        m_view.announce(Announcement::BoardSolved);
        if (m_listener != nullptr) {
            m_listener->boardCompleted();
        }
    }
}

void BoardPlay::toggleAidMode() {
    m_state.interaction.aidMode = !m_state.interaction.aidMode;
}

// ---- Keyboard play -----------------------------------------------------------

bool BoardPlay::keysAct() const {
    const PlayState& game = m_state.game;
    // The keyboard does nothing with no game, with input off, during the pause after a solve,
    // while the board is hidden or while the main window is minimised.
    return game.gameMode != GameMode::None && game.inputEnabled && !m_pausing && !m_boardHidden &&
           !m_minimised;
}

void BoardPlay::pickNextPiece() {
    pickBy(1);
}

void BoardPlay::pickPreviousPiece() {
    pickBy(-1);
}

void BoardPlay::pickBy(int step) {
    // From the piece picked, or from just outside the numbers when none is.
    int n = m_picked != 0 ? m_picked : (step > 0 ? 0 : kPieceCount + 1);
    // At most kPieceCount numbers are tried, wrapping past either end. For example, pick 3
    // stepping -1 tries 2, 1, kPieceCount and so on. If the picked piece is the only used one, the
    // loop comes back to it and pickPiece leaves the pick unchanged.
    for (int tried = 0; tried < kPieceCount; ++tried) {
        n += step;
        if (n > kPieceCount) {
            n = 1;
        } else if (n < 1) {
            n = kPieceCount;
        }
        if (m_state.game.piece(n).used) {
            pickPiece(n);
            return;
        }
    }
}

void BoardPlay::pickPiece(int n) {
    // Nothing happens for a number out of 1..kPieceCount, an unused piece or the piece already
    // picked.
    if (!keysAct() || n < 1 || n > kPieceCount || !m_state.game.piece(n).used || n == m_picked) {
        return;
    }
    if (m_picked != 0 && m_pickedMoved) {
        dropPickedPiece();
        if (!keysAct()) {
            return;  // that drop solved the board
        }
    }
    endPick();
    m_picked = n;
    m_pickedMoved = false;
    m_view.setPieceOutlined(n, true);
    m_view.pieceStateChanged(n);
}

void BoardPlay::movePickedPiece(int columns, int rows) {
    if (!keysAct() || m_picked == 0) {
        return;
    }
    const int n = m_picked;
    PieceRecord& piece = m_state.game.piece(n);
    const QPoint from = m_view.piecePosition(n);
    const QPoint to = keyStepTarget(from, columns, rows, m_view.mainPosition());
    // A step that goes nowhere, or one that isStepInside refuses, leaves the piece where it was.
    if (to == from || !isStepInside(from, to, m_view.mainPosition(), piece)) {
        return;
    }
    m_view.movePiece(n, to);
    if (!m_pickedMoved) {
        // Lifted off its cell until it is dropped again.
        m_pickedMoved = true;
        // -1 for both column and row is the no-cell value the piece keeps until pieceDrop gives it
        // a cell.
        piece.currentColumn = -1;
        piece.currentRow = -1;
        piece.placed = false;
        m_view.pieceStateChanged(n);
    }
}

void BoardPlay::dropPickedPiece() {
    if (!keysAct() || m_picked == 0) {
        return;
    }
    const int n = m_picked;
    // The pick ends before the drop, so the piece is no longer picked or outlined when pieceDrop
    // runs pending events or announces a solved board.
    endPick();
    pieceDrop(n);
}

void BoardPlay::sendPickedPieceHome() {
    if (!keysAct() || m_picked == 0) {
        return;
    }
    const int n = m_picked;
    placePieceHome(n);
    PieceRecord& piece = m_state.game.piece(n);
    piece.currentColumn = -1;
    piece.currentRow = -1;
    piece.placed = false;
    // With m_pickedMoved cleared, picking another piece does not drop this one onto the grid from
    // its home place.
    m_pickedMoved = false;
    m_view.pieceStateChanged(n);
}

void BoardPlay::endPick() {
    if (m_picked == 0) {
        return;
    }
    const int n = m_picked;
    m_picked = 0;
    m_pickedMoved = false;
    m_view.setPieceOutlined(n, false);
    m_view.pieceStateChanged(n);
}

void BoardPlay::followMainWindow(QPoint delta) {
    // Pieces follow in a player game and on a random board alike, so a piece
    // laid on the grid never loses its cell.
    if (m_state.game.gameMode == GameMode::None) {
        return;
    }
    // Every visible piece moves by the same delta, keeping its offset from the grid.
    for (int n = 1; n <= kPieceCount; ++n) {
        if (m_view.isPieceVisible(n)) {
            m_view.movePiece(n, m_view.piecePosition(n) + delta);
        }
    }
}

void BoardPlay::placePieceHome(int n) {
    m_view.movePiece(n, pieceHome(n, m_view.mainPosition()));
    // Shown as well as moved, so a hidden piece sent home appears there.
    m_view.setPieceVisible(n, true);
}

void BoardPlay::showPieces() {
    hidePieces();
    m_state.interaction.arrangingPieces = true;
    const QPoint main = m_view.mainPosition();
    for (int n = 1; n <= kPieceCount; ++n) {
        // Pieces not used by this board stay hidden after the hidePieces call above.
        if (m_state.game.piece(n).used) {
            m_view.arrangePiece(n, pieceHome(n, main));
            m_view.pieceStateChanged(n);
        }
    }
    m_state.interaction.arrangingPieces = false;
}

void BoardPlay::hidePieces() {
    for (int n = 1; n <= kPieceCount; ++n) {
        if (m_view.isPieceVisible(n)) {
            m_view.setPieceVisible(n, false);
        }
    }
}

void BoardPlay::showUsedPieces() {
    for (int n = 1; n <= kPieceCount; ++n) {
        if (m_state.game.piece(n).used) {
            m_view.setPieceVisible(n, true);
        }
    }
}

void BoardPlay::redrawPieces() {
    for (int n = 1; n <= kPieceCount; ++n) {
        if (m_state.game.piece(n).used) {
            m_view.redrawPiece(n);
        }
    }
}

// ---- The board on the grid -----------------------------------------------

void BoardPlay::startBoard(int index) {
    PlayState& game = m_state.game;
    BoardLabels labels = layBoard(index);
    int32_t storedTime = game.elapsedSeconds;
    const int player = game.currentPlayerIndex;
    // With an index of -1 or one past the player list, the game's elapsed seconds are shown as the
    // time.
    if (player >= 0 && static_cast<size_t>(player) < m_state.players.size()) {
        const PlayerRecord& record = m_state.players[static_cast<size_t>(player)];
        labels.player = record.name;
        storedTime = record.time;
    }
    labels.playerEnglish = labels.player;
    labels.package = game.packageInPlay.name;
    // The round is shown 1-based against the package's board count: the third of 12 boards reads
    // "3 z 12".
    labels.round = QStringLiteral("%1 z %2")
                       .arg(game.currentBoardIndex + 1)
                       .arg(game.packageInPlay.boards.size());
    labels.time = QString::number(storedTime);
    m_view.setBoardLabels(labels);
    // The elapsed count at the board's start, while clockTick keeps adding to the running total.
    game.boardStartSeconds = game.elapsedSeconds;

    // Only a player game runs the clock; startRandomBoard stops it instead.
    if (game.gameMode == GameMode::PlayerGame) {
        m_view.setClockRunning(true);
    }
    game.inputEnabled = true;
    m_view.setBoardPanelVisible(true);
    m_view.announce(Announcement::BoardStarted);
}

void BoardPlay::startRandomBoard(int index) {
    PlayState& game = m_state.game;
    // A clock left running by an unsolved player game belongs to a game that
    // is no longer on screen.
    m_view.setClockRunning(false);
    BoardLabels labels = layBoard(index);
    labels.player = QStringLiteral("Anonimowy");
    labels.playerEnglish = QStringLiteral("Anonymous");
    labels.package = game.packageInPlay.name;
    labels.round = QString();  // a drawn board has no number in a sequence
    labels.time = QStringLiteral("0");
    m_view.setBoardLabels(labels);
    // The drawn board's index is recorded; currentBoardIndex is left as it was.
    game.drawnBoardIndex = index;

    game.inputEnabled = true;
    m_view.setBoardPanelVisible(true);
    m_view.announce(Announcement::BoardStarted);
}

BoardLabels BoardPlay::layBoard(int index) {
    PlayState& game = m_state.game;
    // The caller must pass an index of an existing board of the package in play.
    TAVORA_EXPECTS(index >= 0 && static_cast<size_t>(index) < game.packageInPlay.boards.size());
    // The new generation voids afterPause callbacks and drops still waiting on the old board.
    // Clearing the pause and the held-back action also lets the keys act again.
    ++m_boardGeneration;
    m_pausing = false;
    m_afterRestore = nullptr;
    m_boardHidden = false;
    // The pick ends before pieces are set up again, so no piece stays outlined from the old board.
    endPick();
    const BoardRecord& board = game.packageInPlay.boards[static_cast<size_t>(index)];
    game.gridCells = board.cells;
    game.currentBoardName = board.name;
    m_view.showBoardOutline(game.gridCells);
    setupPieces(game.gridCells, game.pieces);
    showPieces();
    BoardLabels labels;
    labels.boardCaption =
        messageText(MessageCode::BoardCaptionPrefix, m_state.settings) + game.currentBoardName;
    return labels;
}

void BoardPlay::clockTick() {
    PlayState& game = m_state.game;
    ++game.elapsedSeconds;
    m_view.setTimeLabels(QString::number(game.elapsedSeconds));
}

void BoardPlay::freeze() {
    endPick();
    // With input off, a drop that resumes after processing events returns before checking for a
    // solved board.
    m_state.game.inputEnabled = false;
    m_view.setClockRunning(false);
}

void BoardPlay::closeBoard() {
    endPick();
    hidePieces();
    m_view.setBoardPanelVisible(false);
}

void BoardPlay::afterPause(std::function<void()> action) {
    m_pausing = true;
    const uint64_t generation = m_boardGeneration;
    // The callback captures `this`, so this object must outlive the delay. It does nothing once a
    // new board has been laid or the pause was cleared.
    m_view.runLater(kSolvedPauseMs, [this, generation, action = std::move(action)] {
        if (generation != m_boardGeneration || !m_pausing) {
            return;
        }
        if (m_minimised) {
            m_afterRestore = action;  // the pause goes on until the window is back
            return;
        }
        m_pausing = false;
        action();
    });
}

void BoardPlay::hideBoard() {
    // With no game nothing is hidden and m_boardHidden stays false.
    if (m_state.game.gameMode != GameMode::None) {
        endPick();
        m_boardHidden = true;
        hidePieces();
        m_view.setBoardPanelVisible(false);
    }
}

void BoardPlay::showBoard() {
    m_boardHidden = false;
    if (m_state.game.gameMode != GameMode::None) {
        m_view.setBoardPanelVisible(true);
        // While minimised the pieces stay hidden; setMainWindowMinimised(false) shows them later.
        if (!m_minimised) {
            showUsedPieces();
        }
    }
}

void BoardPlay::setMainWindowMinimised(bool minimised) {
    // A repeat of the current state does nothing, so repeated restores cannot run a held-back
    // action twice.
    if (minimised == m_minimised) {
        return;
    }
    m_minimised = minimised;
    if (minimised) {
        hidePieces();
        return;
    }
    // A held-back action runs in place of showing the pieces, and it clears the pause first so the
    // keys can act again.
    if (m_afterRestore) {
        std::function<void()> action = std::move(m_afterRestore);
        m_afterRestore = nullptr;
        m_pausing = false;
        action();
        return;
    }
    if (m_state.game.gameMode != GameMode::None && !m_boardHidden) {
        showUsedPieces();
    }
}

}  // namespace tavora
