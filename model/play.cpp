/*
 * Runs play from the piece windows' mouse events through the course of boards, reading and writing
 * ProgramState and acting only through PlayView. A press starts a drag, or in aid mode jumps the
 * piece to its target. A drag moves the window by the cursor's movement. A drop snaps it to a
 * cell, updates its placed flag and calls boardSolved once every piece is placed. startBoard and
 * startRandomBoard share layBoard, which bumps m_boardGeneration. boardSolved freezes input and,
 * in a player game, defers the next board or the package's end through afterPause, whose action is
 * dropped if another board starts first.
 */
#include "model/play.h"

#include <QDateTime>
#include <random>

#include "model/board_rules.h"
#include "model/piece_rules.h"

namespace tavora {
namespace {

constexpr int kMessageBoardCaption = 7;
constexpr int kMessageRandomSolved = 8;
constexpr int kMessagePackageFaulty = 17;

}  // namespace

Play::Play(ProgramState& state, PlayView& view) : m_state(state), m_view(view) {}

// ---- Piece windows -------------------------------------------------------

void Play::piecePress(int n, QPoint cursor, bool aidChord) {
    GameState& game = m_state.game;
    PieceInteraction& mouse = m_state.interaction;
    // Arming needs input on, so a press on a frozen board arms nothing; aidArmed is cleared only
    // once the aid acts.
    if (game.inputEnabled && aidChord) {
        mouse.aidArmed = true;
    }
    if (!game.inputEnabled) {
        return;
    }
    if (mouse.aidArmed && mouse.aidMode) {
        const PieceRecord& piece = game.piece(n);
        // The target becomes snapCell, so the piece lands on its exact cell place; dragging stays
        // unset, so drag events before the release move nothing.
        mouse.snapCell = {piece.targetColumn, piece.targetRow};
        m_view.movePiece(n, cellPosition(mouse.snapCell, m_view.mainPosition()));
        m_view.processPendingEvents();
        mouse.aidArmed = false;
        return;  // the release that follows lays the piece on its target
    }
    mouse.dragging = true;
    mouse.lastCursor = cursor;
}

void Play::pieceDrag(int n, QPoint cursor) {
    PieceInteraction& mouse = m_state.interaction;
    if (!m_state.game.inputEnabled || !mouse.dragging) {
        return;
    }
    // The window follows the cursor's own movement on the screen, so moving
    // the window under the cursor cannot feed back.
    m_view.movePiece(n, m_view.piecePosition(n) + (cursor - mouse.lastCursor));
    // Each delta is taken from the last cursor seen: from (100,100) to (105,98) moves the window
    // by (5,-2).
    mouse.lastCursor = cursor;
}

void Play::pieceDrop(int n) {
    GameState& game = m_state.game;
    PieceInteraction& mouse = m_state.interaction;
    if (!game.inputEnabled) {
        return;
    }
    mouse.dragging = false;
    const QPoint main = m_view.mainPosition();
    PieceRecord& piece = game.piece(n);

    // A piece let go outside the main window goes home first, and the snap below is taken from its
    // home position.
    if (!isPieceInside(m_view.piecePosition(n), main, piece)) {
        placePieceHome(n);
    }
    // Off the grid snapCellAt answers GridPoint{}, so the current cell becomes (-1,-1) and the
    // window is not moved.
    mouse.snapCell = snapCellAt(m_view.piecePosition(n), main);
    piece.currentColumn = mouse.snapCell.column;
    piece.currentRow = mouse.snapCell.row;
    // Recomputed on every drop, so dragging a placed piece off its target clears the flag.
    piece.placed = piece.currentColumn == piece.targetColumn && piece.currentRow == piece.targetRow;

    if (mouse.snapCell != GridPoint{}) {
        m_view.movePiece(n, cellPosition(mouse.snapCell, main));
        m_view.processPendingEvents();
        // Re-checked because processPendingEvents lets queued events run, which may have turned
        // input off.
        if (game.inputEnabled) {
            m_view.playSound(SoundId::Upadl);
        }
    }
    // Tested after every drop, including off the grid; boardSolved turns input off, so later drops
    // return early.
    if (allPiecesPlaced(game.pieces)) {
        boardSolved();
    }
}

void Play::toggleAidMode() {
    m_state.interaction.aidMode = !m_state.interaction.aidMode;
}

void Play::followMainWindow(QPoint delta) {
    // Pieces follow in a player game and on a random board alike, so a piece
    // laid on the grid never loses its cell.
    const int mode = m_state.game.gameMode;
    if (mode != kPlayerGame && mode != kRandomBoard) {
        return;
    }
    for (int n = 1; n <= kPieceCount; ++n) {
        if (m_view.isPieceVisible(n)) {
            m_view.movePiece(n, m_view.piecePosition(n) + delta);
        }
    }
}

void Play::placePieceHome(int n) {
    m_view.movePiece(n, pieceHome(n, m_view.mainPosition()));
    m_view.setPieceVisible(n, true);
}

void Play::showPieces() {
    // Every piece is hidden first, so only used pieces come back; arrangingPieces is true only
    // while they are arranged.
    closePieces();
    m_state.interaction.arrangingPieces = true;
    const QPoint main = m_view.mainPosition();
    for (int n = 1; n <= kPieceCount; ++n) {
        if (m_state.game.piece(n).used) {
            m_view.arrangePiece(n, pieceHome(n, main));
        }
    }
    m_state.interaction.arrangingPieces = false;
}

void Play::closePieces() {
    hidePieces();
}

void Play::hidePieces() {
    for (int n = 1; n <= kPieceCount; ++n) {
        if (m_view.isPieceVisible(n)) {
            m_view.setPieceVisible(n, false);
        }
    }
}

void Play::showUsedPieces() {
    for (int n = 1; n <= kPieceCount; ++n) {
        if (m_state.game.piece(n).used) {
            m_view.setPieceVisible(n, true);
        }
    }
}

void Play::redrawPieces() {
    for (int n = 1; n <= kPieceCount; ++n) {
        if (m_state.game.piece(n).used) {
            m_view.redrawPiece(n);
        }
    }
}

// ---- Course of play ------------------------------------------------------

void Play::startBoard(int index) {
    GameState& game = m_state.game;
    if (index < 0 || static_cast<size_t>(index) >= game.packageInPlay.boards.size()) {
        return;  // callers check the index against the package first
    }
    BoardLabels labels = layBoard(static_cast<size_t>(index));
    // The game's count is used unless currentPlayerIndex names a player, whose saved time replaces
    // it; index -1 keeps the game's.
    int32_t storedTime = game.elapsedSeconds;
    const int player = game.currentPlayerIndex;
    if (player >= 0 && static_cast<size_t>(player) < m_state.players.size()) {
        const PlayerRecord& record = m_state.players[static_cast<size_t>(player)];
        labels.player = record.name;
        storedTime = record.time;
    }
    labels.playerEnglish = labels.player;
    labels.package = game.packageInPlay.name;
    // The round counts from currentBoardIndex, not from index: board index 0 of 12 reads "1 z 12".
    labels.round = QStringLiteral("%1 z %2")
                       .arg(game.currentBoardIndex + 1)
                       .arg(game.packageInPlay.boards.size());
    labels.time = QString::number(storedTime);
    m_view.setBoardLabels(labels);

    // Only a player game starts the clock here.
    if (game.gameMode == kPlayerGame) {
        m_view.setClockRunning(true);
    }
    game.inputEnabled = true;
    m_view.setBoardPanelVisible(true);
}

BoardLabels Play::layBoard(size_t index) {
    GameState& game = m_state.game;
    // Bumping the generation and clearing m_pausing drops any action still waiting in afterPause,
    // so it cannot replace a board started during the pause.
    ++m_boardGeneration;
    m_pausing = false;
    const BoardRecord& board = game.packageInPlay.boards[index];
    // The grid is copied before setupPieces is given it, and pieces are shown only after both.
    game.gridCells = board.cells;
    game.currentBoardName = board.name;
    m_view.showBoardOutline(game.gridCells);
    setupPieces(game.gridCells, game.pieces);
    showPieces();
    BoardLabels labels;
    labels.boardCaption = m_view.messageText(kMessageBoardCaption) + game.currentBoardName;
    return labels;
}

void Play::clockTick() {
    GameState& game = m_state.game;
    ++game.elapsedSeconds;
    m_view.setTimeLabels(QString::number(game.elapsedSeconds));
}

void Play::boardSolved() {
    GameState& game = m_state.game;
    // Input goes off first, so drops during the pause or on a frozen random board change nothing.
    game.inputEnabled = false;
    m_view.playSound(SoundId::Runda);
    m_view.setClockRunning(false);

    if (game.gameMode != kPlayerGame) {
        m_view.showWarning(m_view.messageText(kMessageRandomSolved));
        return;  // the solved board stays, frozen, until the menu is used
    }
    game.playersDirty = true;
    ++game.currentBoardIndex;
    const int player = game.currentPlayerIndex;
    if (player >= 0 && static_cast<size_t>(player) < m_state.players.size()) {
        PlayerRecord& record = m_state.players[static_cast<size_t>(player)];
        record.boardIndex = game.currentBoardIndex;
        record.time = game.elapsedSeconds;
        record.lastPlayed = QDateTime::currentDateTime();
    }
    m_view.processPendingEvents();
    // The index is already advanced, so equal to the board count means the package is done:
    // solving index 11 of 12 gives 12.
    if (static_cast<size_t>(game.currentBoardIndex) < game.packageInPlay.boards.size()) {
        afterPause([this] { startBoard(m_state.game.currentBoardIndex); });
        return;
    }
    afterPause([this] {
        closePieces();
        m_view.setBoardPanelVisible(false);
        m_view.processPendingEvents();
        m_state.game.gameMode = kNoGame;
        m_view.packageFinished();
    });
}

// The pause after a solved board keeps the pieces still but lets the windows
// paint. If another game starts meanwhile, the pause's action is dropped.
void Play::afterPause(std::function<void()> action) {
    m_pausing = true;
    const uint64_t generation = m_boardGeneration;
    m_view.runLater(kSolvedPauseMs, [this, generation, action = std::move(action)] {
        // Runs the action only if no board has started since scheduling and the pause was not
        // cleared meanwhile.
        if (generation != m_boardGeneration || !m_pausing) {
            return;
        }
        m_pausing = false;
        action();
    });
}

int Play::drawIndex(int count) {
    // Uniform over 0..count-1; count must be at least 1, which both callers ensure by checking for
    // an empty list first.
    std::uniform_int_distribution<int> pick(0, count - 1);
    return pick(m_state.random);
}

bool Play::readPackageIntoPlay(const QString& filePath) {
    Package package;
    // Reading into a local means a failed read leaves nothing of the file in play; the emptied
    // package then has no boards.
    if (!m_view.readPackage(filePath, package)) {
        m_state.game.packageInPlay = Package{};
        return false;
    }
    m_state.game.packageInPlay = std::move(package);
    return true;
}

void Play::randomBoardCommand() {
    // An empty board list, also after a failed read, makes it draw a package first; the warning
    // shows only when that fails too.
    if (!m_state.game.packageInPlay.boards.empty() || loadRandomPackage()) {
        startRandomBoard();
        return;
    }
    m_view.showWarning(m_view.messageText(kMessagePackageFaulty));
}

bool Play::loadRandomPackage() {
    if (m_state.packages.empty()) {
        return false;
    }
    GameState& game = m_state.game;
    const PackageInfo& info =
        m_state.packages[static_cast<size_t>(drawIndex(static_cast<int>(m_state.packages.size())))];
    game.currentPackageFile = info.filePath;
    if (!readPackageIntoPlay(game.currentPackageFile)) {
        return false;
    }
    game.currentPackageName = game.packageInPlay.name;
    game.currentPackageAuthor = game.packageInPlay.author;
    game.currentPlayerIndex = -1;
    return true;
}

void Play::startRandomBoard() {
    GameState& game = m_state.game;
    if (game.packageInPlay.boards.empty()) {
        return;
    }
    // A clock left running by an unsolved player game belongs to a game that
    // is no longer on screen.
    m_view.setClockRunning(false);
    const int index = drawIndex(static_cast<int>(game.packageInPlay.boards.size()));
    BoardLabels labels = layBoard(static_cast<size_t>(index));
    labels.player = QStringLiteral("Anonimowy");
    labels.playerEnglish = QStringLiteral("Anonymous");
    labels.package = game.packageInPlay.name;
    labels.round = QString();  // a drawn board has no number in a sequence
    labels.time = QStringLiteral("0");
    m_view.setBoardLabels(labels);

    game.inputEnabled = true;
    m_view.setBoardPanelVisible(true);
}

void Play::hideBoard() {
    const int mode = m_state.game.gameMode;
    // The pieces are only hidden, not moved, so showBoard brings each back where it was.
    if (mode == kPlayerGame || mode == kRandomBoard) {
        hidePieces();
        m_view.setBoardPanelVisible(false);
    }
}

void Play::showBoard() {
    const int mode = m_state.game.gameMode;
    if (mode == kPlayerGame || mode == kRandomBoard) {
        m_view.setBoardPanelVisible(true);
        showUsedPieces();
    }
}

}  // namespace tavora
