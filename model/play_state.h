#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "data/board.h"
#include "model/expects.h"
#include "model/play_constants.h"

namespace tavora {

struct PieceRecord {
    bool used = false;
    int32_t cellCount = 0;
    int32_t height = 0;  // occupied rows
    int32_t width = 0;   // occupied columns
    CellGrid cells;      // 1 where the piece has a cell, moved to start at (1,1)
    int32_t targetColumn = -1;
    int32_t targetRow = -1;
    int32_t currentColumn = -1;
    int32_t currentRow = -1;
    bool placed = true;
};

using PieceRecords = std::array<PieceRecord, kPieceCount>;  // index 0 is piece 1

struct GridPoint {
    int32_t column = -1;
    int32_t row = -1;
    bool operator==(const GridPoint&) const = default;
};

// The values of the game in play: the package, the board on the grid and its
// pieces, what is played and by whom, the clock.
struct PlayState {
    Package packageInPlay;
    CellGrid gridCells;
    PieceRecords pieces;

    GameMode gameMode = GameMode::None;
    int32_t currentBoardIndex = 0;
    QString currentBoardName;
    int32_t currentPlayerIndex = -1;
    int32_t elapsedSeconds = 0;
    int32_t boardStartSeconds = 0;  // elapsedSeconds when the board in play started
    int32_t drawnBoardIndex = 0;    // the board drawn at random, while one is in play
    bool inputEnabled = true;       // the pieces can be moved
    bool playersDirty = false;      // the players list changed since it was last written
    QString currentPackageFile;
    QString currentPackageName;
    QString currentPackageAuthor;

    PlayState() { gridCells.fill(kEmptyCell); }

    // Piece n, 1..10.
    PieceRecord& piece(int n) {
        TAVORA_EXPECTS(n >= 1 && n <= kPieceCount);
        return pieces[static_cast<size_t>(n - 1)];
    }
    const PieceRecord& piece(int n) const {
        TAVORA_EXPECTS(n >= 1 && n <= kPieceCount);
        return pieces[static_cast<size_t>(n - 1)];
    }
};

}  // namespace tavora
