#pragma once

#include <vector>

#include "model/play_state.h"
#include "pictures/rgb_image.h"

// The outline that marks the piece picked from the keyboard, and the colour
// it is drawn in.
namespace tavora {

inline constexpr int kOutlinePixels = 2;

// Draws a band kOutlinePixels wide just inside the piece's edge on its
// canvas: along every side of a cell that no other cell of the piece
// touches, and into the inner corners, so that the band runs round the
// piece unbroken. Nothing outside the piece's cells is touched.
void drawPieceOutline(const PieceRecord& piece, Rgb colour, RgbImage& canvas);

// The average colour of a rectangle of a picture, clipped to the picture;
// white when nothing of it is left.
Rgb meanColour(const RgbImage& image, int x, int y, int width, int height);

// The contrast of two colours: the ratio of their relative luminances, each
// plus 0.05, the lighter over the darker. 1 for equal colours, 21 for black
// against white.
double contrastRatio(Rgb a, Rgb b);

// The colour to outline a piece with: of a fixed choice of plain, strong
// colours, the one whose weakest contrast (against the piece and against
// each background it may stand on) is the strongest.
Rgb outlineColour(Rgb piece, const std::vector<Rgb>& backgrounds);

}  // namespace tavora
