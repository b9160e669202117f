#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

#include "model/play_state.h"
#include "pictures/rgb_image.h"

// Where piece windows stand, when a dropped piece snaps to a cell and where it
// then lies. All positions are screen pixels of the windows' top-left corners.
namespace tavora {

// The start position of piece n (1..10) beside the grid.
QPoint pieceHome(int n, QPoint mainPosition);

// Whether a piece window at this position lies inside the main window, with
// room for the piece's size (strict tests on every side).
bool isPieceInside(QPoint piecePosition, QPoint mainPosition, const PieceRecord& piece);

// Where one arrow key takes a piece window at `from`: a cell further in the
// direction given (columns and rows each -1, 0 or 1), on the lattice of the
// grid's cell places extended past the grid. From the lattice that is 32
// pixels; a window off it (at its start place, or dropped off the grid) is
// first laid on the place a drop there would snap it to, so that each key
// takes it a cell further and every cell can be reached.
QPoint keyStepTarget(QPoint from, int columns, int rows, QPoint mainPosition);

// Whether a piece moved from the keyboard may step from `from` to `to`: the
// step must end inside the main window by the same strict tests on the
// axis it moves along, or, for a piece whose start place lies outside them,
// bring it nearer. A step never leaves the inside.
bool isStepInside(QPoint from, QPoint to, QPoint mainPosition, const PieceRecord& piece);

// The grid cell a window at this position snaps to: (-1,-1) when its corner is
// not over the grid. A corner up to 16 pixels past a cell's exact place still
// snaps to that cell; column and row 11 lie one cell past the grid.
GridPoint snapCellAt(QPoint piecePosition, QPoint mainPosition);

// The window position of a piece lying on a grid cell.
QPoint cellPosition(GridPoint cell, QPoint mainPosition);

// The cells of a piece's shape in window pixels, for the window's mask.
std::vector<QRect> pieceRegionRects(const PieceRecord& piece);

// Paints a piece on its 320 x 320 canvas: white, with tile n of the strip
// on every cell of the piece.
void drawPiece(const PieceRecord& piece, int n, const RgbImage& tiles, RgbImage& canvas);

// Whether a tile strip holds all ten 32 x 32 tiles.
bool isCompleteTileStrip(const RgbImage& tiles);

}  // namespace tavora
