/*
 * Turns a board grid into piece records and paints the board's outline. The steps of setupPieces
 * run in a fixed order: the records are reset, every grid cell is added to the piece its value
 * names, then each piece is cut to its bounding box and given its target cell. allPiecesPlaced
 * reads the placed flags that normalizePiece clears.
 */
#include "model/board_rules.h"

namespace tavora {

void clearGrid(CellGrid& grid) {
    grid.fill(kEmptyCell);
}

void resetPieces(PieceRecords& pieces) {
    for (PieceRecord& piece : pieces) {
        const int32_t height = piece.height;
        const int32_t width = piece.width;
        // Every field but the size goes back to PieceRecord's defaults, including cells and
        // cellCount, which collectPieceCells only adds to.
        piece = PieceRecord{};
        // Height and width are left for normalizePiece to set.
        piece.height = height;
        piece.width = width;
    }
}

void collectPieceCells(const CellGrid& grid, PieceRecords& pieces) {
    for (int x = 1; x <= kGridColumns; ++x) {
        for (int y = 1; y <= kGridRows; ++y) {
            const int32_t v = grid.at(x, y);
            if (!isPieceCell(v)) {
                continue;
            }
            // A cell's value names its piece: value 1 fills the first record, value 3 the third.
            PieceRecord& piece = pieces[static_cast<size_t>(v - 1)];
            piece.cells.at(x, y) = 1;
            piece.used = true;
            ++piece.cellCount;
        }
    }
}

void normalizePiece(PieceRecord& piece) {
    // A piece with no cell on the grid gets no target, and its size becomes zero.
    if (!piece.used) {
        piece.height = 0;
        piece.width = 0;
        return;
    }
    std::array<bool, kGridColumns + 1> columnUsed{};
    std::array<bool, kGridRows + 1> rowUsed{};
    for (int x = 1; x <= kGridColumns; ++x) {
        for (int y = 1; y <= kGridRows; ++y) {
            if (piece.cells.at(x, y) == 1) {
                columnUsed[static_cast<size_t>(x)] = true;
                rowUsed[static_cast<size_t>(y)] = true;
            }
        }
    }
    // Counts the empty columns before the first used one. For a piece in columns 4 and 5, rows 2
    // to 4, the counts are 3 and 1, so its target is column 4, row 2.
    int skipColumns = 0;
    while (skipColumns < kGridColumns && !columnUsed[static_cast<size_t>(skipColumns + 1)]) {
        ++skipColumns;
    }
    int skipRows = 0;
    while (skipRows < kGridRows && !rowUsed[static_cast<size_t>(skipRows + 1)]) {
        ++skipRows;
    }
    piece.targetColumn = skipColumns + 1;
    piece.targetRow = skipRows + 1;
    piece.placed = false;

    // The copy is needed because cells are moved within the same grid; shifting by the skipped
    // columns and rows puts the piece's top-left corner at cell (1, 1).
    const CellGrid copy = piece.cells;
    piece.cells.fill(0);
    for (int i = 1; skipColumns + i <= kGridColumns; ++i) {
        for (int j = 1; skipRows + j <= kGridRows; ++j) {
            piece.cells.at(i, j) = copy.at(skipColumns + i, skipRows + j);
        }
    }
    piece.height = 0;
    piece.width = 0;
    // The size counts the columns and rows that hold a cell. In the example above, width is 2 and
    // height is 3.
    for (int i = 1; i <= kGridColumns; ++i) {
        piece.width += columnUsed[static_cast<size_t>(i)] ? 1 : 0;
    }
    for (int j = 1; j <= kGridRows; ++j) {
        piece.height += rowUsed[static_cast<size_t>(j)] ? 1 : 0;
    }
}

void setupPieces(const CellGrid& grid, PieceRecords& pieces) {
    // The reset has to come first, because collecting only sets cells and increments counts.
    resetPieces(pieces);
    collectPieceCells(grid, pieces);
    for (PieceRecord& piece : pieces) {
        normalizePiece(piece);
    }
}

void drawBoardOutline(const CellGrid& board, const RgbImage& gridTiles, RgbImage& canvas,
                      int scale) {
    // Only board cells get a tile; everything else stays white.
    canvas.fill(kWhite);
    for (int x = 1; x <= kGridColumns; ++x) {
        for (int y = 1; y <= kGridRows; ++y) {
            if (!isPieceCell(board.at(x, y))) {
                continue;
            }
            // The tile and its clipped size depend only on whether the right and lower neighbours
            // are board cells. A cell on the last column or row counts as having none there.
            const bool right = x < kGridColumns && isPieceCell(board.at(x + 1, y));
            const bool below = y < kGridRows && isPieceCell(board.at(x, y + 1));
            int sourceLeft = 0;
            int width = kCellPixels;
            int height = kCellPixels;
            if (right && below) {
                sourceLeft = 0;
            } else if (right) {
                sourceLeft = 70;
                height = 35;
            } else if (below) {
                sourceLeft = 35;
                width = 35;
            } else {
                sourceLeft = 105;
                width = 35;
                height = 35;
            }
            // The tile is drawn one pixel in from the cell's corner. Every distance is multiplied
            // by scale, so at scale 2 both the source and the destination double.
            canvas.blit(gridTiles, sourceLeft * scale, 0, width * scale, height * scale,
                        ((x - 1) * kCellPixels + 1) * scale, ((y - 1) * kCellPixels + 1) * scale);
        }
    }
}

// An empty list answers true.
bool allPiecesPlaced(const PieceRecords& pieces) {
    for (const PieceRecord& piece : pieces) {
        if (!piece.placed) {
            return false;
        }
    }
    return true;
}

}  // namespace tavora
