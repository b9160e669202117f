/*
 * Tests the geometry and drawing rules of pieces. These cover snapping a piece window's place to a
 * grid cell, each piece's home beside the grid, whether a piece or a keyboard step stays inside
 * the main window, and cell places. They also cover a piece's region and picture, its outline, the
 * outline colour's contrast, mean colours and the tile strip's size. Places are given relative to
 * a main window at kMain, not at the origin, so a result that leaves out the main window's place
 * fails. Tables of cases run as gtest parameterised tests, each listed by its own text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "model/board_rules.h"
#include "model/piece_outline.h"
#include "model/piece_rules.h"
#include "tests/support/boards.h"

namespace tavora {
namespace {

// Not the origin, so an omitted main-window offset shows up in every check.
const QPoint kMain(100, 50);

// A window position dx/dy pixels from the grid image's corner.
QPoint atGridOffset(int dx, int dy) {
    // kGridImageLeft and kGridImageTop come from the included headers; the cases below count dx
    // and dy from that corner.
    return kMain + QPoint(kGridImageLeft + dx, kGridImageTop + dy);
}

// One drop: the offset from the grid image's corner and the cell it should snap to; a default
// GridPoint is the answer for a place outside the grid.
struct SnapCase {
    const char* what;
    int dx;
    int dy;
    GridPoint expected;
};

// Named by what it shows in test listings.
void PrintTo(const SnapCase& c, std::ostream* out) {
    *out << c.what;
}

class SnapCellTest : public ::testing::TestWithParam<SnapCase> {};

// Column c has its exact place at dx = 32 * (c - 1) + 1, and a place snaps to the cell from 16
// pixels before that to 15 past it: dx 80 (65 + 15) stays column 3, dx 81 goes to 4. Offsets of 0
// or less, or of 320 and more, give no cell, though dx 305 to 319 still snap to an eleventh column
// past the grid.
TEST_P(SnapCellTest, SnapsTheWindowCornerToTheNearestCell) {
    const SnapCase& c = GetParam();
    EXPECT_EQ(snapCellAt(atGridOffset(c.dx, c.dy), kMain), c.expected) << c.what;
}

// Column 3's exact place is dx = 65; rows work alike with dy.
INSTANTIATE_TEST_SUITE_P(
    Drops, SnapCellTest,
    ::testing::Values(
        SnapCase{"exact place", 65, 65, {3, 3}}, SnapCase{"15 pixels right", 80, 65, {3, 3}},
        SnapCase{"16 pixels right", 81, 65, {4, 3}}, SnapCase{"16 pixels left", 49, 65, {3, 3}},
        SnapCase{"17 pixels left", 48, 65, {2, 3}}, SnapCase{"15 pixels down", 65, 80, {3, 3}},
        SnapCase{"16 pixels down", 65, 81, {3, 4}},
        SnapCase{"dx 0 is outside: the test is strict", 0, 65, {}},
        SnapCase{"dy 0 is outside", 65, 0, {}}, SnapCase{"dx 1 is column 1", 1, 1, {1, 1}},
        SnapCase{"dx 304 is column 10", 304, 1, {10, 1}},
        SnapCase{"dx 305 snaps one cell past the grid", 305, 1, {11, 1}},
        SnapCase{"dx 319 still column 11", 319, 319, {11, 11}},
        SnapCase{"dx 320 is outside", 320, 1, {}}, SnapCase{"left of the grid", -5, 40, {}},
        SnapCase{"piece 10's start place", 39, 303, {2, 10}}));

TEST(PieceHome, StandsBesideTheGrid) {
    // Expected homes relative to kMain, piece n at homes[n - 1].
    const QPoint homes[] = {{160, 140}, {160, 280}, {160, 420}, {160, 560}, {380, 140},
                            {700, 140}, {700, 280}, {700, 420}, {700, 560}, {380, 550}};
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(pieceHome(n, kMain), kMain + homes[n - 1]) << n;
    }
    // Piece 10's home lies over the grid area and snaps to column 2, row 10, the start place named
    // among the snap cases.
    EXPECT_EQ(snapCellAt(pieceHome(10, kMain), kMain), (GridPoint{2, 10}));
}

TEST(PieceInside, UsesStrictTestsWithRoomForThePiece) {
    PieceRecord piece;
    // 2 by 3 cells, 64 by 96 pixels at 32 per cell.
    piece.width = 2;
    piece.height = 3;
    // Right limit: 900 - 64 - 32 = 804; bottom limit: 746 - 96 - 32 = 618.
    EXPECT_TRUE(isPieceInside(kMain + QPoint(1, 1), kMain, piece));
    // Zero on either axis is outside as well, so the left and top tests are strict like the right
    // and bottom ones.
    EXPECT_FALSE(isPieceInside(kMain + QPoint(0, 100), kMain, piece));
    EXPECT_FALSE(isPieceInside(kMain + QPoint(100, 0), kMain, piece));
    EXPECT_TRUE(isPieceInside(kMain + QPoint(803, 617), kMain, piece));
    EXPECT_FALSE(isPieceInside(kMain + QPoint(804, 100), kMain, piece));
    EXPECT_FALSE(isPieceInside(kMain + QPoint(100, 618), kMain, piece));
}

TEST(PieceInside, WideOrTallPiecesFailAtTheirOwnStartPlaces) {
    PieceRecord wide;
    // By the same limits a 6-cell-wide piece must stand left of x 900 - 192 - 32 = 676, and its
    // home is at x 700.
    wide.width = 6;
    wide.height = 1;
    EXPECT_FALSE(isPieceInside(pieceHome(6, kMain), kMain, wide));
    PieceRecord tall;
    tall.width = 1;
    // A 5-cell-tall piece must stand above y 746 - 160 - 32 = 554, and piece 9's home is at y 560.
    tall.height = 5;
    EXPECT_FALSE(isPieceInside(pieceHome(9, kMain), kMain, tall));
}

// One keyboard step, 32 pixels in the cases, of a piece of the given size in cells, and whether it
// is allowed.
struct StepCase {
    const char* what;
    QPoint from;  // relative to the main window
    QPoint to;
    int width;
    int height;
    bool allowed;
};

class StepInsideTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepInsideTest, AKeyStepNeverLeavesTheMainWindow) {
    const StepCase& c = GetParam();
    PieceRecord piece;
    piece.width = c.width;
    piece.height = c.height;
    // The cases show that a piece already past a limit, as a wide or tall piece is at its home,
    // may take any step that carries it no further past that limit, and none that does.
    EXPECT_EQ(isStepInside(kMain + c.from, kMain + c.to, kMain, piece), c.allowed) << c.what;
}

// A 2 x 3 piece is inside from x 1 to 803 and y 1 to 617.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepInsideTest,
    ::testing::Values(
        StepCase{"a step inside", {160, 140}, {192, 140}, 2, 3, true},
        StepCase{"a step onto the left edge", {32, 140}, {0, 140}, 2, 3, false},
        StepCase{"a step to x 1 stays inside", {33, 140}, {1, 140}, 2, 3, true},
        StepCase{"a step past the right limit", {800, 140}, {832, 140}, 2, 3, false},
        StepCase{"a step past the bottom limit", {160, 600}, {160, 632}, 2, 3, false},
        StepCase{"a step onto the top edge", {160, 32}, {160, 0}, 2, 3, false},
        StepCase{
            "a wide piece outside at its start steps nearer", {700, 140}, {668, 140}, 6, 1, true},
        StepCase{"but not further out", {700, 140}, {732, 140}, 6, 1, false},
        StepCase{
            "a tall piece outside at its start steps sideways", {700, 560}, {668, 560}, 1, 5, true},
        StepCase{"and up", {700, 560}, {700, 528}, 1, 5, true},
        StepCase{"but not down", {700, 560}, {700, 592}, 1, 5, false}));

TEST(CellPosition, IsTheExactPlaceOfTheCell) {
    // Cell (1, 1) lies at (342, 248) from the main window, and each further column or row adds 32,
    // so cell (3, 5) is two columns and four rows on.
    EXPECT_EQ(cellPosition({1, 1}, kMain), kMain + QPoint(342, 248));
    EXPECT_EQ(cellPosition({3, 5}, kMain), kMain + QPoint(342 + 64, 248 + 128));
    for (int c = 1; c <= 10; ++c) {
        // Snapping a cell's own place gives that cell back, checked along the diagonal.
        EXPECT_EQ(snapCellAt(cellPosition({c, c}, kMain), kMain), (GridPoint{c, c}));
    }
}

// Builds the grid from ten row strings and lets setupPieces fill the records; the letter c's piece
// is found at pieces[2].
PieceRecords piecesOf(const std::array<const char*, 10>& rows) {
    PieceRecords pieces;
    setupPieces(gridOf(rows), pieces);
    return pieces;
}

TEST(PieceShape, RegionAndPictureCoverExactlyThePieceCells) {
    // An L of three cells, away from the corner.
    const PieceRecords pieces =
        piecesOf({"..........", "....c.....", "....cc....", "..........", "..........",
                  "..........", "..........", "..........", "..........", ".........."});
    const PieceRecord& piece = pieces[2];
    // The rects are relative to the corner of the piece's bounding box, one 32-pixel square per
    // cell: the column's two cells, then the one right of the lower.
    const std::vector<QRect> rects = pieceRegionRects(piece);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0], QRect(0, 0, 32, 32));
    EXPECT_EQ(rects[1], QRect(0, 32, 32, 32));
    EXPECT_EQ(rects[2], QRect(32, 32, 32, 32));

    // A strip of a size isCompleteTileStrip accepts, with tile 3 painted at x 64 to 95.
    RgbImage tiles(355, 35);
    for (int x = 64; x < 96; ++x) {
        for (int y = 0; y < 32; ++y) {
            tiles.setPixel(x, y, Rgb{10, 200, 30});  // tile 3
        }
    }
    RgbImage canvas(320, 320, Rgb{0, 0, 0});
    // Drawing with tile 3 paints the piece's cells in that tile's colour and every other pixel
    // white, even far from the piece.
    drawPiece(piece, 3, tiles, canvas);
    EXPECT_EQ(canvas.pixel(5, 5), (Rgb{10, 200, 30}));
    EXPECT_EQ(canvas.pixel(40, 40), (Rgb{10, 200, 30}));
    EXPECT_EQ(canvas.pixel(40, 5), kWhite);
    EXPECT_EQ(canvas.pixel(300, 300), kWhite);
}

TEST(PieceOutline, RunsRoundThePieceJustInsideItsEdge) {
    // An L: two cells in the first column, one beside the lower one.
    const PieceRecords pieces =
        piecesOf({"..........", "....c.....", "....cc....", "..........", "..........",
                  "..........", "..........", "..........", "..........", ".........."});
    const Rgb tile{10, 200, 30};
    const Rgb mark{255, 0, 255};
    // The canvas starts all tile colour, so a pixel equals the mark only if the outline drew it.
    RgbImage canvas(320, 320, tile);
    drawPieceOutline(pieces[2], mark, canvas);
    struct Pixel {
        const char* what;
        int x;
        int y;
        bool marked;
    };
    // The outline is two pixels wide inside the piece's edge, follows the inner corner of the L
    // and draws nothing where two cells of the piece meet.
    const Pixel pixels[] = {
        {"top edge", 10, 0, true},
        {"second line of the top edge", 10, 1, true},
        {"third line is the piece", 10, 2, false},
        {"left edge", 0, 40, true},
        {"right edge of the upper cell", 31, 10, true},
        {"inside the upper cell", 20, 20, false},
        {"no edge between the two cells of the column", 10, 32, false},
        {"no edge between the lower cells", 31, 50, false},
        {"the inner corner", 30, 32, true},
        {"the inner corner's last pixel", 31, 33, true},
        {"top of the right cell", 50, 32, true},
        {"bottom edge", 50, 63, true},
        {"right edge of the right cell", 63, 40, true},
        {"outside the piece", 50, 10, false},
        {"far outside the piece", 200, 200, false},
    };
    for (const Pixel& p : pixels) {
        EXPECT_EQ(canvas.pixel(p.x, p.y) == mark, p.marked) << p.what;
    }
}

TEST(OutlineColour, StandsOutMostAgainstItsWeakestSurrounding) {
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    // The ratio runs from 1 for equal colours to 21 for black against white.
    EXPECT_NEAR(contrastRatio(black, white), 21.0, 0.01);
    EXPECT_NEAR(contrastRatio(white, white), 1.0, 0.001);
    // On light ground only, a light piece: black.
    EXPECT_EQ(outlineColour(Rgb{240, 240, 230}, {white}), black);
    // On dark ground only, a dark piece: white.
    EXPECT_EQ(outlineColour(Rgb{20, 20, 30}, {Rgb{25, 25, 28}}), white);
    // Between a light grid and a dark panel neither black nor white will
    // do; the colour chosen beats them both against the weakest of the three.
    const Rgb grid{238, 235, 228};
    const Rgb panel{28, 29, 33};
    const Rgb piece{232, 196, 74};
    const Rgb chosen = outlineColour(piece, {grid, panel});
    // A colour's lowest contrast with the piece, the grid and the panel; the chosen colour must
    // raise it above both black's and white's.
    auto weakest = [&](Rgb c) {
        return std::min({contrastRatio(c, piece), contrastRatio(c, grid), contrastRatio(c, panel)});
    };
    EXPECT_GT(weakest(chosen), weakest(black));
    EXPECT_GT(weakest(chosen), weakest(white));
    EXPECT_GE(weakest(chosen), 2.0);
}

TEST(MeanColour, AveragesTheRectangleClippedToThePicture) {
    RgbImage image(4, 2, Rgb{0, 0, 0});
    image.setPixel(2, 0, Rgb{200, 100, 40});
    image.setPixel(3, 0, Rgb{100, 100, 0});
    // Width 2, height 1 from (2, 0) covers the two set pixels: (200 + 100) / 2 = 150, (100 + 100)
    // / 2 = 100, (40 + 0) / 2 = 20.
    EXPECT_EQ(meanColour(image, 2, 0, 2, 1), (Rgb{150, 100, 20}));
    // A rectangle reaching past the picture is clipped to the same two pixels and gives the same
    // mean.
    EXPECT_EQ(meanColour(image, 2, -5, 9, 6), (Rgb{150, 100, 20}));
    // A rectangle wholly outside the picture answers white.
    EXPECT_EQ(meanColour(image, 10, 10, 3, 3), kWhite);
}

TEST(TileStrip, NeedsAllTenTiles) {
    // A strip must be at least 320 by 32, ten 32-pixel tiles in a row; larger passes, one pixel
    // less either way does not, and an empty image fails.
    EXPECT_TRUE(isCompleteTileStrip(RgbImage(320, 32)));
    EXPECT_TRUE(isCompleteTileStrip(RgbImage(355, 35)));
    EXPECT_FALSE(isCompleteTileStrip(RgbImage(319, 32)));
    EXPECT_FALSE(isCompleteTileStrip(RgbImage(320, 31)));
    EXPECT_FALSE(isCompleteTileStrip(RgbImage()));
}

}  // namespace
}  // namespace tavora
