/*
 * Draws the outline that marks a keyboard-picked piece, and picks its colour. drawPieceOutline
 * walks the piece's cells. It paints a band just inside each side with no neighbour and into each
 * inner corner, with hasCell treating anything off the grid as empty and fillRect clipping to the
 * canvas. outlineColour picks from kOutlineChoices by contrastRatio, which rests on the sRGB
 * relative luminance computed in channel and luminance. meanColour gives average colours that
 * callers may pass to it as backgrounds.
 */
#include "model/piece_outline.h"

#include <algorithm>
#include <cmath>

#include "model/play_constants.h"

namespace tavora {
namespace {

// What an outline may be drawn in: black and white first, then colours
// between them in lightness, which stand out against light and dark alike.
constexpr Rgb kOutlineChoices[] = {
    {0, 0, 0},     {255, 255, 255}, {255, 230, 0}, {255, 120, 0}, {230, 0, 0},
    {230, 0, 230}, {0, 60, 255},    {0, 220, 255}, {0, 170, 0},
};

// Cells outside 1..kGridColumns by 1..kGridRows count as empty, so a cell on the grid's border
// gets a band on that side and no lookup reads past the cell grid.
bool hasCell(const PieceRecord& piece, int x, int y) {
    return x >= 1 && x <= kGridColumns && y >= 1 && y <= kGridRows && piece.cells.at(x, y) != 0;
}

// Clipped on every side, so a rectangle partly or wholly off the canvas paints only what lies on
// it, or nothing.
void fillRect(RgbImage& canvas, int left, int top, int width, int height, Rgb colour) {
    for (int y = std::max(0, top); y < std::min(canvas.height(), top + height); ++y) {
        for (int x = std::max(0, left); x < std::min(canvas.width(), left + width); ++x) {
            canvas.setPixel(x, y, colour);
        }
    }
}

// Turns an 8-bit sRGB channel into linear light: a straight segment up to 0.04045, the 2.4 power
// curve above it; 0 gives 0 and 255 gives 1.
double channel(uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Rgb colour) {
    return 0.2126 * channel(colour.r) + 0.7152 * channel(colour.g) + 0.0722 * channel(colour.b);
}

}  // namespace

void drawPieceOutline(const PieceRecord& piece, Rgb colour, RgbImage& canvas) {
    constexpr int cell = kCellPixels;
    constexpr int band = kOutlinePixels;
    for (int x = 1; x <= kGridColumns; ++x) {
        for (int y = 1; y <= kGridRows; ++y) {
            if (!hasCell(piece, x, y)) {
                continue;
            }
            // Example: cell (2,3) starts at pixel (32,64); its right band covers columns 62-63 and
            // its bottom band rows 94-95.
            const int left = (x - 1) * cell;
            const int top = (y - 1) * cell;
            if (!hasCell(piece, x - 1, y)) {
                fillRect(canvas, left, top, band, cell, colour);
            }
            if (!hasCell(piece, x + 1, y)) {
                fillRect(canvas, left + cell - band, top, band, cell, colour);
            }
            if (!hasCell(piece, x, y - 1)) {
                fillRect(canvas, left, top, cell, band, colour);
            }
            if (!hasCell(piece, x, y + 1)) {
                fillRect(canvas, left, top + cell - band, cell, band, colour);
            }
            // An inner corner: both neighbours belong to the piece, the cell
            // between them on the diagonal does not.
            for (const int dx : {-1, 1}) {
                for (const int dy : {-1, 1}) {
                    if (hasCell(piece, x + dx, y) && hasCell(piece, x, y + dy) &&
                        !hasCell(piece, x + dx, y + dy)) {
                        // The square sits in the cell's own corner toward the empty diagonal. Both
                        // side bands are skipped here because the neighbours exist, so without it
                        // the bands of those two neighbours would leave a notch at the bend.
                        fillRect(canvas, dx < 0 ? left : left + cell - band,
                                 dy < 0 ? top : top + cell - band, band, band, colour);
                    }
                }
            }
        }
    }
}

Rgb meanColour(const RgbImage& image, int x, int y, int width, int height) {
    const int left = std::max(0, x);
    const int top = std::max(0, y);
    const int right = std::min(image.width(), x + width);
    const int bottom = std::min(image.height(), y + height);
    // An empty clipped area answers white rather than dividing by a zero count.
    if (left >= right || top >= bottom) {
        return kWhite;
    }
    uint64_t r = 0;
    uint64_t g = 0;
    uint64_t b = 0;
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            const Rgb pixel = image.pixel(column, row);
            r += pixel.r;
            g += pixel.g;
            b += pixel.b;
        }
    }
    // Adding half the count before dividing rounds to nearest: red values 0 and 255 sum to 255,
    // and (255 + 1) / 2 gives 128.
    const uint64_t count =
        static_cast<uint64_t>(right - left) * static_cast<uint64_t>(bottom - top);
    return {static_cast<uint8_t>((r + count / 2) / count),
            static_cast<uint8_t>((g + count / 2) / count),
            static_cast<uint8_t>((b + count / 2) / count)};
}

double contrastRatio(Rgb a, Rgb b) {
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

Rgb outlineColour(Rgb piece, const std::vector<Rgb>& backgrounds) {
    Rgb best = kOutlineChoices[0];
    // -1 lies below any ratio, so the first candidate is always taken; later ones replace it only
    // when strictly better, so ties keep the earlier entry.
    double bestWeakest = -1;
    for (const Rgb candidate : kOutlineChoices) {
        // The piece's own colour is always weighed; with no backgrounds it alone decides, and a
        // white piece then gets black at 21.
        double weakest = contrastRatio(candidate, piece);
        for (const Rgb background : backgrounds) {
            weakest = std::min(weakest, contrastRatio(candidate, background));
        }
        if (weakest > bestWeakest) {
            bestWeakest = weakest;
            best = candidate;
        }
    }
    return best;
}

}  // namespace tavora
