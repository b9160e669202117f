#pragma once

#include <QString>
#include <array>

#include "model/board_play.h"
#include "model/program_state.h"
#include "tests/support/boards.h"

namespace tavora {

// Puts a one-board package of two pieces into play for a new player "Ala",
// as the new-player window would, and starts its board.
inline void startTwoPieceGame(ProgramState& state, BoardPlay& play) {
    Package package;
    package.name = QStringLiteral("Zestaw");
    BoardRecord board;
    board.name = QStringLiteral("Próbna");
    board.cells.fill(kEmptyCell);
    board.cells.at(3, 2) = 1;
    board.cells.at(4, 2) = 1;
    board.cells.at(5, 2) = 2;
    package.boards.push_back(board);
    state.game.packageInPlay = package;
    state.players.push_back({QStringLiteral("Ala"), package.name, 0, 0, {}});
    state.game.currentPlayerIndex = static_cast<int32_t>(state.players.size()) - 1;
    state.game.gameMode = GameMode::PlayerGame;
    play.startBoard(0);
}

// Puts a package "Zestaw" of two boards "Próbna", both drawn by `rows`, into
// play for a player "Ala" at its first board, and starts it.
inline void startTwoBoardGame(ProgramState& state, BoardPlay& play,
                              const std::array<const char*, kGridRows>& rows) {
    Package package;
    package.name = QStringLiteral("Zestaw");
    package.boards.push_back(boardOf(QStringLiteral("Próbna"), rows));
    package.boards.push_back(package.boards.front());
    state.game.packageInPlay = package;
    state.game.currentPackageName = package.name;
    state.players.push_back({QStringLiteral("Ala"), package.name, 0, 0, {}});
    state.game.currentPlayerIndex = static_cast<int32_t>(state.players.size()) - 1;
    state.game.gameMode = GameMode::PlayerGame;
    play.startBoard(0);
}

}  // namespace tavora
