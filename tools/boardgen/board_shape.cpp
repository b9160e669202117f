/*
 * Represents a board shape as a mask of cells on a kSide-by-kSide grid and builds shapes from
 * simple geometry, text pictures or random growth. Each builder fills cells from the top-left
 * through fillRect or Shape::add and then hands the result to centred, which moves its bounding
 * box to the middle of the grid. Shape's add and remove drop cells outside the grid, so a builder
 * that overruns the grid just loses those cells. isConnected tells whether all cells form one
 * region of four-way neighbours.
 */
#include "tools/boardgen/board_shape.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "tools/boardgen/random.h"

namespace tavora::boardgen {
namespace {

bool inGrid(int column, int row) {
    return column >= 0 && column < kSide && row >= 0 && row < kSide;
}

// Row-major order; isConnected and blob turn an index back into a column and row with % and /.
int index(int column, int row) {
    return row * kSide + column;
}

// Only the four orthogonal steps count, so cells touching only at a corner are not connected.
constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

void fillRect(Shape& shape, int left, int top, int width, int height) {
    for (int row = top; row < top + height; ++row) {
        for (int column = left; column < left + width; ++column) {
            shape.add(column, row);
        }
    }
}

}  // namespace

bool Shape::has(int column, int row) const {
    // Cells outside the grid read as absent, so neighbour checks at the border need no bounds test
    // of their own.
    return inGrid(column, row) && cells[static_cast<size_t>(index(column, row))];
}

void Shape::add(int column, int row) {
    if (inGrid(column, row)) {
        cells[static_cast<size_t>(index(column, row))] = true;
    }
}

void Shape::remove(int column, int row) {
    if (inGrid(column, row)) {
        cells[static_cast<size_t>(index(column, row))] = false;
    }
}

int Shape::cellCount() const {
    return static_cast<int>(std::count(cells.begin(), cells.end(), true));
}

// A depth-first search from the lowest-index cell. Cells are marked seen when they are pushed, so
// each one is counted once, and the shape is connected when the count equals cellCount. An empty
// shape returns false.
bool isConnected(const Shape& shape) {
    const int total = shape.cellCount();
    if (total == 0) {
        return false;
    }
    const auto first = static_cast<int>(std::find(shape.cells.begin(), shape.cells.end(), true) -
                                        shape.cells.begin());
    std::array<bool, kSide * kSide> seen{};
    std::vector<int> stack{first};
    seen[static_cast<size_t>(first)] = true;
    int reached = 0;
    while (!stack.empty()) {
        const int cell = stack.back();
        stack.pop_back();
        ++reached;
        for (const auto& step : kSteps) {
            const int column = cell % kSide + step[0];
            const int row = cell / kSide + step[1];
            if (shape.has(column, row) && !seen[static_cast<size_t>(index(column, row))]) {
                seen[static_cast<size_t>(index(column, row))] = true;
                stack.push_back(index(column, row));
            }
        }
    }
    return reached == total;
}

// Finds the bounding box, then shifts it to start at (kSide − size) / 2. That division rounds
// down, so odd free space leaves the extra column on the right or bottom: a box with 5 columns
// free gets 2 on its left and 3 on its right.
Shape centred(const Shape& shape) {
    int left = kSide, top = kSide, right = -1, bottom = -1;
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            if (shape.has(column, row)) {
                left = std::min(left, column);
                right = std::max(right, column);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
        }
    }
    // right stays at −1 only when no cell was found, so an empty shape comes back unchanged.
    if (right < 0) {
        return shape;
    }
    const int dx = (kSide - (right - left + 1)) / 2 - left;
    const int dy = (kSide - (bottom - top + 1)) / 2 - top;
    Shape moved;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (shape.has(column, row)) {
                moved.add(column + dx, row + dy);
            }
        }
    }
    return moved;
}

Shape rectangle(int width, int height) {
    Shape shape;
    fillRect(shape, 0, 0, width, height);
    return centred(shape);
}

Shape letterL(int width, int height, int thickness) {
    Shape shape;
    fillRect(shape, 0, 0, thickness, height);
    fillRect(shape, 0, height - thickness, width, thickness);
    return centred(shape);
}

Shape letterT(int width, int height, int thickness) {
    Shape shape;
    fillRect(shape, 0, 0, width, thickness);
    // The stem is centred under the bar using the rounded-down halving, so width 6 with thickness
    // 1 puts it at column 2, half a cell left of true centre.
    fillRect(shape, (width - thickness) / 2, 0, thickness, height);
    return centred(shape);
}

Shape letterU(int width, int height, int thickness) {
    Shape shape;
    fillRect(shape, 0, 0, thickness, height);
    fillRect(shape, width - thickness, 0, thickness, height);
    fillRect(shape, 0, height - thickness, width, thickness);
    return centred(shape);
}

Shape plus(int size, int thickness) {
    Shape shape;
    // Both arms share this offset, so they cross at the same place, with the same rounding to the
    // left or top as in letterT.
    const int middle = (size - thickness) / 2;
    fillRect(shape, middle, 0, thickness, size);
    fillRect(shape, 0, middle, size, thickness);
    return centred(shape);
}

Shape frame(int width, int height, int thickness) {
    Shape shape;
    fillRect(shape, 0, 0, width, height);
    // Clears the interior and leaves a border thickness cells wide. When thickness is half the
    // width or height or more, the loop runs zero times and the shape stays solid.
    for (int row = thickness; row < height - thickness; ++row) {
        for (int column = thickness; column < width - thickness; ++column) {
            shape.remove(column, row);
        }
    }
    return centred(shape);
}

Shape diamond(int radius) {
    Shape shape;
    for (int row = 0; row <= 2 * radius; ++row) {
        for (int column = 0; column <= 2 * radius; ++column) {
            // Keeps cells whose Manhattan distance to the centre is at most radius: radius 2 gives
            // rows of 1, 3, 5, 3 and 1, 13 cells in all.
            if (std::abs(column - radius) + std::abs(row - radius) <= radius) {
                shape.add(column, row);
            }
        }
    }
    return centred(shape);
}

Shape stairs(int steps, int stepSize) {
    Shape shape;
    // Step k (from 1, the top) is k steps wide and right-aligned, so the
    // staircase climbs from the bottom left to the top right.
    for (int step = 1; step <= steps; ++step) {
        const int width = step * stepSize;
        // With steps 3 and stepSize 1, row 0 holds column 2, row 1 columns 1 and 2, and row 2
        // columns 0 to 2.
        fillRect(shape, (steps * stepSize) - width, (step - 1) * stepSize, width, stepSize);
    }
    return centred(shape);
}

Shape pyramid(int levels) {
    Shape shape;
    for (int level = 0; level < levels; ++level) {
        // Level L is 2L+1 wide and starts at levels−1−L, so every row centres on column levels−1:
        // levels 3 gives rows of 1, 3 and 5 cells.
        fillRect(shape, levels - 1 - level, level, 2 * level + 1, 1);
    }
    return centred(shape);
}

// Each '#' becomes a cell at its character position and row. Any other character leaves a gap, and
// rows may differ in length.
Shape picture(std::initializer_list<std::string_view> rows) {
    Shape shape;
    int row = 0;
    for (const std::string_view line : rows) {
        for (size_t column = 0; column < line.size(); ++column) {
            if (line[column] == '#') {
                shape.add(static_cast<int>(column), row);
            }
        }
        ++row;
    }
    return centred(shape);
}

// Grows from the grid's middle cell, adding one frontier cell per round, so the blob stays
// four-way connected. The loop stops early when no free neighbour is left, and a count of 1 or
// less leaves just the start cell.
Shape blob(int cells, uint32_t seed) {
    Random random(seed);
    Shape shape;
    shape.add(kSide / 2, kSide / 2);
    while (shape.cellCount() < cells) {
        // Every free neighbour of the blob once, in grid order, so the draw
        // does not depend on how the blob was grown.
        std::vector<int> frontier;
        // Each round rescans the whole grid, so the work grows with the number of cells times
        // kSide squared.
        for (int cell = 0; cell < kSide * kSide; ++cell) {
            const int column = cell % kSide, row = cell / kSide;
            if (shape.has(column, row)) {
                continue;
            }
            for (const auto& step : kSteps) {
                if (shape.has(column + step[0], row + step[1])) {
                    frontier.push_back(cell);
                    break;
                }
            }
        }
        if (frontier.empty()) {
            break;  // the whole grid is covered
        }
        // The frontier lists each free cell once, so every neighbouring cell has the same chance
        // of being picked, however many blob cells touch it.
        const int chosen =
            frontier[static_cast<size_t>(random.below(static_cast<int>(frontier.size())))];
        shape.add(chosen % kSide, chosen / kSide);
    }
    return centred(shape);
}

}  // namespace tavora::boardgen
