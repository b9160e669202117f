#include <gtest/gtest.h>

#include "model/board_rules.h"
#include "model/piece_rules.h"
#include "tests/support/boards.h"

namespace tavora {
namespace {

const QPoint kMain(100, 50);

// A window position dx/dy pixels from the grid image's corner.
QPoint atGridOffset(int dx, int dy) {
    return kMain + QPoint(kGridImageLeft + dx, kGridImageTop + dy);
}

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
    const QPoint homes[] = {{160, 140}, {160, 280}, {160, 420}, {160, 560}, {380, 140},
                            {700, 140}, {700, 280}, {700, 420}, {700, 560}, {380, 550}};
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(pieceHome(n, kMain), kMain + homes[n - 1]) << n;
    }
    EXPECT_EQ(snapCellAt(pieceHome(10, kMain), kMain), (GridPoint{2, 10}));
}

TEST(PieceInside, UsesStrictTestsWithRoomForThePiece) {
    PieceRecord piece;
    piece.width = 2;
    piece.height = 3;
    // Right limit: 900 - 64 - 32 = 804; bottom limit: 746 - 96 - 32 = 618.
    EXPECT_TRUE(isPieceInside(kMain + QPoint(1, 1), kMain, piece));
    EXPECT_FALSE(isPieceInside(kMain + QPoint(0, 100), kMain, piece));
    EXPECT_FALSE(isPieceInside(kMain + QPoint(100, 0), kMain, piece));
    EXPECT_TRUE(isPieceInside(kMain + QPoint(803, 617), kMain, piece));
    EXPECT_FALSE(isPieceInside(kMain + QPoint(804, 100), kMain, piece));
    EXPECT_FALSE(isPieceInside(kMain + QPoint(100, 618), kMain, piece));
}

TEST(PieceInside, WideOrTallPiecesFailAtTheirOwnStartPlaces) {
    PieceRecord wide;
    wide.width = 6;
    wide.height = 1;
    EXPECT_FALSE(isPieceInside(pieceHome(6, kMain), kMain, wide));
    PieceRecord tall;
    tall.width = 1;
    tall.height = 5;
    EXPECT_FALSE(isPieceInside(pieceHome(9, kMain), kMain, tall));
}

TEST(CellPosition, IsTheExactPlaceOfTheCell) {
    EXPECT_EQ(cellPosition({1, 1}, kMain), kMain + QPoint(342, 248));
    EXPECT_EQ(cellPosition({3, 5}, kMain), kMain + QPoint(342 + 64, 248 + 128));
    for (int c = 1; c <= 10; ++c) {
        EXPECT_EQ(snapCellAt(cellPosition({c, c}, kMain), kMain), (GridPoint{c, c}));
    }
}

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
    const std::vector<QRect> rects = pieceRegionRects(piece);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0], QRect(0, 0, 32, 32));
    EXPECT_EQ(rects[1], QRect(0, 32, 32, 32));
    EXPECT_EQ(rects[2], QRect(32, 32, 32, 32));

    RgbImage tiles(355, 35);
    for (int x = 64; x < 96; ++x) {
        for (int y = 0; y < 32; ++y) {
            tiles.setPixel(x, y, Rgb{10, 200, 30});  // tile 3
        }
    }
    RgbImage canvas(320, 320, Rgb{0, 0, 0});
    drawPiece(piece, 3, tiles, canvas);
    EXPECT_EQ(canvas.pixel(5, 5), (Rgb{10, 200, 30}));
    EXPECT_EQ(canvas.pixel(40, 40), (Rgb{10, 200, 30}));
    EXPECT_EQ(canvas.pixel(40, 5), kWhite);
    EXPECT_EQ(canvas.pixel(300, 300), kWhite);
}

TEST(TileStrip, NeedsAllTenTiles) {
    EXPECT_TRUE(isCompleteTileStrip(RgbImage(320, 32)));
    EXPECT_TRUE(isCompleteTileStrip(RgbImage(355, 35)));
    EXPECT_FALSE(isCompleteTileStrip(RgbImage(319, 32)));
    EXPECT_FALSE(isCompleteTileStrip(RgbImage(320, 31)));
    EXPECT_FALSE(isCompleteTileStrip(RgbImage()));
}

}  // namespace
}  // namespace tavora
