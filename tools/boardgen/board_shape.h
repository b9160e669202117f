#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace tavora::boardgen {

// The board grid is 10 x 10 cells; columns and rows count from 0 here.
inline constexpr int kSide = 10;

// The cells a board covers: its outline, before it is cut into pieces.
struct Shape {
    std::array<bool, kSide * kSide> cells{};

    // False for any cell outside the grid, so neighbour walks need no checks.
    bool has(int column, int row) const;
    // Cells outside the grid are left out: a builder given sizes too large
    // makes a clipped shape, which the plan's checks then refuse.
    void add(int column, int row);
    void remove(int column, int row);
    int cellCount() const;
    bool operator==(const Shape&) const = default;
};

// Whether the cells form one piece under the 4-neighbourhood (edges, not
// corners). An empty shape is not connected.
bool isConnected(const Shape& shape);

// The shape moved so that its bounding box lies in the middle of the grid
// (rounded towards the top left).
Shape centred(const Shape& shape);

// Builders of board outlines. Each makes its figure at the top left and
// centres it; sizes are in cells, thicknesses are those of the strokes.
Shape rectangle(int width, int height);
Shape letterL(int width, int height, int thickness);
Shape letterT(int width, int height, int thickness);
Shape letterU(int width, int height, int thickness);
Shape plus(int size, int thickness);
// A rectangle with a rectangular hole: a frame whose sides are `thickness`.
Shape frame(int width, int height, int thickness);
// Cells within `radius` steps of the centre cell (a 2 * radius + 1 square).
Shape diamond(int radius);
// `steps` steps of `stepSize` x `stepSize` cells, rising to the right.
Shape stairs(int steps, int stepSize);
// Rows of 1, 3, 5, ... cells, `levels` rows high.
Shape pyramid(int levels);
// A picture: one string per row, '#' for a cell of the board.
Shape picture(std::initializer_list<std::string_view> rows);
// A random blob of `cells` cells grown from the middle of the grid.
Shape blob(int cells, uint32_t seed);

}  // namespace tavora::boardgen
