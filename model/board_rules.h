#pragma once

#include <QStringView>
#include <array>

#include "data/board.h"
#include "model/play_state.h"
#include "pictures/rgb_image.h"

namespace tavora {

void clearGrid(CellGrid& grid);

// Rebuilds all ten pieces from the cells on the grid.
void setupPieces(const CellGrid& grid, PieceRecords& pieces);
void resetPieces(PieceRecords& pieces);
void collectPieceCells(const CellGrid& grid, PieceRecords& pieces);
void normalizePiece(PieceRecord& piece);

// The grid tiles picture: where each of its four tiles lies.
inline constexpr int kGridTilesWidth = 140;
inline constexpr int kGridTilesHeight = 35;

// Paints the board's outline into the 322 x 322 grid image: every board cell
// as a 32-pixel tile, with a 3-pixel edge along each side that faces right or
// down onto a cell outside the board. At `scale` 2 the tiles, the image and
// every distance have twice the pixels.
void drawBoardOutline(const CellGrid& board, const RgbImage& gridTiles, RgbImage& canvas,
                      int scale = 1);

// True once every piece lies on its own target (unused pieces always do).
bool allPiecesPlaced(const PieceRecords& pieces);

}  // namespace tavora
