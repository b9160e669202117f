#include "tools/boardgen/partition.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tavora::boardgen {
namespace {

constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// A piece as offsets from its first cell in reading order (top row first),
// which is the cell that must land on the first free cell of the outline.
struct PieceCells {
    std::vector<std::pair<int, int>> offsets;  // column, row
};

// Exact cover by backtracking: the first free cell in reading order can only
// be the first cell of some unused piece, so trying each unused piece there
// finds every tiling once.
class TilingCounter {
public:
    TilingCounter(const Shape& shape, std::vector<PieceCells> pieces, int limit)
        : m_shape(shape), m_pieces(std::move(pieces)), m_used(m_pieces.size()), m_limit(limit) {}

    int count() {
        search(0);
        return m_found;
    }

private:
    void search(int from) {
        int cell = from;
        while (cell < kSide * kSide && (!m_shape.cells[static_cast<size_t>(cell)] ||
                                        m_covered[static_cast<size_t>(cell)])) {
            ++cell;
        }
        if (cell == kSide * kSide) {
            // A tiling uses every piece, also when the pieces hold more cells
            // than the outline.
            if (m_placed == m_pieces.size()) {
                ++m_found;
            }
            return;
        }
        const int column = cell % kSide, row = cell / kSide;
        for (size_t n = 0; n < m_pieces.size() && m_found < m_limit; ++n) {
            if (m_used[n] || !fits(m_pieces[n], column, row)) {
                continue;
            }
            place(m_pieces[n], column, row, true);
            m_used[n] = true;
            ++m_placed;
            search(cell + 1);
            --m_placed;
            m_used[n] = false;
            place(m_pieces[n], column, row, false);
        }
    }

    bool fits(const PieceCells& piece, int column, int row) const {
        for (const auto& [dc, dr] : piece.offsets) {
            if (!m_shape.has(column + dc, row + dr) ||
                m_covered[static_cast<size_t>((row + dr) * kSide + column + dc)]) {
                return false;
            }
        }
        return true;
    }

    void place(const PieceCells& piece, int column, int row, bool covered) {
        for (const auto& [dc, dr] : piece.offsets) {
            m_covered[static_cast<size_t>((row + dr) * kSide + column + dc)] = covered;
        }
    }

    const Shape& m_shape;
    std::vector<PieceCells> m_pieces;
    std::vector<bool> m_used;
    std::array<bool, kSide * kSide> m_covered{};
    size_t m_placed = 0;
    int m_limit;
    int m_found = 0;
};

}  // namespace

Shape Partition::piece(int n) const {
    Shape shape;
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            if (at(column, row) == n) {
                shape.add(column, row);
            }
        }
    }
    return shape;
}

int Partition::pieceCount() const {
    return *std::max_element(pieces.begin(), pieces.end());
}

SizeLimits balancedLimits(int cells, int pieces) {
    if (pieces < 1) {
        return {};
    }
    // Integer arithmetic only, so the bounds (and thus the boards) are the
    // same on every machine.
    const int minimum = std::max(2, (3 * cells) / (5 * pieces));
    const int maximum = (3 * cells + 2 * pieces - 1) / (2 * pieces);
    return {minimum, maximum};
}

std::optional<Partition> growRegions(const Shape& shape, int pieces, Random& random) {
    std::vector<int> cells;
    for (int cell = 0; cell < kSide * kSide; ++cell) {
        if (shape.cells[static_cast<size_t>(cell)]) {
            cells.push_back(cell);
        }
    }
    if (pieces < 1 || pieces > kMaxPieces || pieces > static_cast<int>(cells.size()) ||
        !isConnected(shape)) {
        return std::nullopt;
    }

    Partition partition;
    std::array<int, kMaxPieces + 1> sizes{};
    // Distinct seeds: a partial Fisher-Yates shuffle of the shape's cells.
    for (int n = 1; n <= pieces; ++n) {
        const auto pick =
            static_cast<size_t>(n - 1 + random.below(static_cast<int>(cells.size()) - (n - 1)));
        std::swap(cells[static_cast<size_t>(n - 1)], cells[pick]);
        partition.pieces[static_cast<size_t>(cells[static_cast<size_t>(n - 1)])] = n;
        sizes[static_cast<size_t>(n)] = 1;
    }

    int free = static_cast<int>(cells.size()) - pieces;
    std::vector<int> frontier;
    while (free > 0) {
        // The smallest region that still has a free neighbour grows; among
        // equals the draw decides, which keeps the sizes close.
        int grower = 0;
        int smallest = kSide * kSide + 1;
        int ties = 0;
        for (int n = 1; n <= pieces; ++n) {
            bool canGrow = false;
            for (int cell = 0; cell < kSide * kSide && !canGrow; ++cell) {
                if (partition.pieces[static_cast<size_t>(cell)] != n) {
                    continue;
                }
                for (const auto& step : kSteps) {
                    const int column = cell % kSide + step[0], row = cell / kSide + step[1];
                    if (shape.has(column, row) && partition.at(column, row) == 0) {
                        canGrow = true;
                        break;
                    }
                }
            }
            const int size = sizes[static_cast<size_t>(n)];
            if (!canGrow || size > smallest) {
                continue;
            }
            if (size < smallest) {
                smallest = size;
                grower = n;
                ties = 1;
            } else if (random.below(++ties) == 0) {
                grower = n;
            }
        }

        if (grower == 0) {
            return std::nullopt;  // only if the shape was not connected after all
        }
        frontier.clear();
        for (int cell = 0; cell < kSide * kSide; ++cell) {
            const int column = cell % kSide, row = cell / kSide;
            if (!shape.has(column, row) || partition.at(column, row) != 0) {
                continue;
            }
            for (const auto& step : kSteps) {
                const int nc = column + step[0], nr = row + step[1];
                if (shape.has(nc, nr) && partition.at(nc, nr) == grower) {
                    frontier.push_back(cell);
                    break;
                }
            }
        }
        // A connected shape with a free cell always has a region beside one.
        const int taken =
            frontier[static_cast<size_t>(random.below(static_cast<int>(frontier.size())))];
        partition.pieces[static_cast<size_t>(taken)] = grower;
        ++sizes[static_cast<size_t>(grower)];
        --free;
    }
    return partition;
}

int countTilings(const Shape& shape, const Partition& partition, int limit) {
    std::vector<PieceCells> pieces;
    for (int n = 1; n <= partition.pieceCount(); ++n) {
        PieceCells piece;
        int firstColumn = -1, firstRow = -1;
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column) {
                if (partition.at(column, row) != n) {
                    continue;
                }
                if (firstColumn < 0) {
                    firstColumn = column;
                    firstRow = row;
                }
                piece.offsets.emplace_back(column - firstColumn, row - firstRow);
            }
        }
        if (!piece.offsets.empty()) {
            pieces.push_back(std::move(piece));
        }
    }
    return TilingCounter(shape, std::move(pieces), limit).count();
}

std::optional<Partition> partitionShape(const Shape& shape, int pieces, SizeLimits limits,
                                        Random& random, int attempts) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::optional<Partition> partition = growRegions(shape, pieces, random);
        if (!partition) {
            return std::nullopt;  // no attempt can do better
        }
        bool fits = true;
        for (int n = 1; n <= pieces && fits; ++n) {
            const int size = partition->piece(n).cellCount();
            fits = size >= limits.minimum && size <= limits.maximum;
        }
        if (fits && countTilings(shape, *partition, 2) == 1) {
            return partition;
        }
    }
    return std::nullopt;
}

}  // namespace tavora::boardgen
