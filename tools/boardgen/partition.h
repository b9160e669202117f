#pragma once

#include <array>
#include <optional>

#include "tools/boardgen/board_shape.h"
#include "tools/boardgen/random.h"

namespace tavora::boardgen {

// The most pieces a board can have: one window and one tile each.
inline constexpr int kMaxPieces = 10;

// A shape cut into pieces: every cell of the shape carries the number of its
// piece (1..N), every other cell 0.
struct Partition {
    std::array<int, kSide * kSide> pieces{};

    int at(int column, int row) const { return pieces[static_cast<size_t>(row * kSide + column)]; }
    // The cells of piece n as a shape of their own.
    Shape piece(int n) const;
    // The highest piece number used.
    int pieceCount() const;
};

// The sizes, in cells, that every piece of a board must keep to.
struct SizeLimits {
    int minimum = 1;
    int maximum = kSide * kSide;
};

// Limits that keep the pieces of a board near the same size: from three
// fifths to one and a half times the mean, and at least two cells.
SizeLimits balancedLimits(int cells, int pieces);

// One attempt at cutting a connected shape into `pieces` regions: the
// regions start from distinct random cells and the smallest one that can
// still grow takes a random free neighbour, until every cell is taken. Since
// a region only ever takes a neighbour of its own, each is connected, and
// since the shape is connected no cell is left over. Piece sizes are not
// checked here. Nothing for a disconnected shape, or for a piece count
// outside 1..kMaxPieces or above the number of cells.
std::optional<Partition> growRegions(const Shape& shape, int pieces, Random& random);

// In how many ways, counting up to `limit`, the shape can be covered exactly
// by the partition's pieces, each used once and moved but not turned (the
// game never turns a piece). The cut itself is one of them.
int countTilings(const Shape& shape, const Partition& partition, int limit);

// Cuts the shape into `pieces` connected pieces whose sizes keep to the
// limits and which fit the shape in no other way than the cut: the game
// accepts a piece only on its own place, so a second way to fill the
// outline (two pieces of one shape, say) would leave a player who found it
// with a board that never counts as solved. Tries growRegions up to
// `attempts` times; nothing when no attempt succeeds.
std::optional<Partition> partitionShape(const Shape& shape, int pieces, SizeLimits limits,
                                        Random& random, int attempts = 20000);

}  // namespace tavora::boardgen
