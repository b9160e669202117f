#include "model/piece_rules.h"

#include "model/play_constants.h"

namespace tavora {
namespace {

// Start positions beside the grid: 1-4 to its left, 6-9 to its right, 5 above
// it and 10 at its bottom edge (inside the snapping area).
constexpr int kLeftColumnX = 160;
constexpr int kRightColumnX = 700;
constexpr int kMiddleX = 380;
constexpr int kRowStep = 140;
constexpr int kBottomY = 550;

// A cell's exact place is 1 + (c - 1) * 32 from the grid image's corner;
// a remainder up to this many pixels still belongs to the cell.
constexpr int kSnapTolerance = 16;

int snapIndex(int offset) {
    const int cell = offset / kCellPixels;
    return offset % kCellPixels <= kSnapTolerance ? cell + 1 : cell + 2;
}

}  // namespace

QPoint pieceHome(int n, QPoint main) {
    if (n >= 1 && n <= 4) {
        return main + QPoint(kLeftColumnX, kRowStep * n);
    }
    if (n == 5) {
        return main + QPoint(kMiddleX, kRowStep);
    }
    if (n >= 6 && n <= 9) {
        return main + QPoint(kRightColumnX, kRowStep * (n - 5));
    }
    return main + QPoint(kMiddleX, kBottomY);
}

bool isPieceInside(QPoint piece, QPoint main, const PieceRecord& record) {
    return main.x() < piece.x() &&
           piece.x() < main.x() + kMainWidth - kCellPixels * record.width - kCellPixels &&
           main.y() < piece.y() &&
           piece.y() < main.y() + kMainHeight - kCellPixels * record.height - kCellPixels;
}

namespace {

// How far v lies outside the open interval (low, high); 0 inside it.
int distanceOutside(int v, int low, int high) {
    if (v <= low) {
        return low - v + 1;
    }
    return v >= high ? v - high + 1 : 0;
}

// The lattice line at or around v: the one a drop would snap v to (16
// pixels before it up to 15 past it).
int onLattice(int v, int origin) {
    const int offset = v - origin + kSnapTolerance;
    const int cells = offset >= 0 ? offset / kCellPixels : (offset - kCellPixels + 1) / kCellPixels;
    return origin + cells * kCellPixels;
}

bool stepKeepsInside(int from, int to, int low, int high) {
    if (from == to) {
        return true;  // not the axis the step moves along
    }
    const int after = distanceOutside(to, low, high);
    return after == 0 || after < distanceOutside(from, low, high);
}

}  // namespace

QPoint keyStepTarget(QPoint from, int columns, int rows, QPoint main) {
    const QPoint stepped = from + QPoint(columns, rows) * kCellPixels;
    return QPoint(onLattice(stepped.x(), main.x() + kFirstCellLeft),
                  onLattice(stepped.y(), main.y() + kFirstCellTop));
}

bool isStepInside(QPoint from, QPoint to, QPoint main, const PieceRecord& record) {
    const int right = main.x() + kMainWidth - kCellPixels * record.width - kCellPixels;
    const int bottom = main.y() + kMainHeight - kCellPixels * record.height - kCellPixels;
    return stepKeepsInside(from.x(), to.x(), main.x(), right) &&
           stepKeepsInside(from.y(), to.y(), main.y(), bottom);
}

GridPoint snapCellAt(QPoint piece, QPoint main) {
    const int dx = piece.x() - main.x() - kGridImageLeft;
    const int dy = piece.y() - main.y() - kGridImageTop;
    const int span = kGridColumns * kCellPixels;
    if (0 < dx && dx < span && 0 < dy && dy < span) {
        return {snapIndex(dx), snapIndex(dy)};
    }
    return {};
}

QPoint cellPosition(GridPoint cell, QPoint main) {
    return main + QPoint(kFirstCellLeft + (cell.column - 1) * kCellPixels,
                         kFirstCellTop + (cell.row - 1) * kCellPixels);
}

std::vector<QRect> pieceRegionRects(const PieceRecord& piece) {
    std::vector<QRect> rects;
    for (int x = 1; x <= piece.width; ++x) {
        for (int y = 1; y <= piece.height; ++y) {
            if (piece.cells.at(x, y) == 1) {
                rects.emplace_back((x - 1) * kCellPixels, (y - 1) * kCellPixels, kCellPixels,
                                   kCellPixels);
            }
        }
    }
    return rects;
}

void drawPiece(const PieceRecord& piece, int n, const RgbImage& tiles, RgbImage& canvas) {
    canvas.fill(kWhite);
    for (int x = 1; x <= kGridColumns; ++x) {
        for (int y = 1; y <= kGridRows; ++y) {
            if (piece.cells.at(x, y) != 0) {
                canvas.blit(tiles, (n - 1) * kCellPixels, 0, kCellPixels, kCellPixels,
                            (x - 1) * kCellPixels, (y - 1) * kCellPixels);
            }
        }
    }
}

bool isCompleteTileStrip(const RgbImage& tiles) {
    return tiles.width() >= kPieceCount * kCellPixels && tiles.height() >= kCellPixels;
}

}  // namespace tavora
