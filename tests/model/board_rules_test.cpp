#include <gtest/gtest.h>

#include "model/board_rules.h"
#include "tests/support/boards.h"

namespace tavora {
namespace {

TEST(SetupPieces, PiecesWithoutCellsAreUnusedAndAlreadyPlaced) {
    const CellGrid grid =
        gridOf({"aabbcc....", "..........", "..........", "..........", "..........", "..........",
                "..........", "..........", "..........", ".........."});
    PieceRecords pieces;
    setupPieces(grid, pieces);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(pieces[n - 1].used) << n;
        EXPECT_FALSE(pieces[n - 1].placed) << n;
        EXPECT_EQ(pieces[n - 1].cellCount, 2) << n;
    }
    for (int n = 4; n <= 10; ++n) {
        EXPECT_FALSE(pieces[n - 1].used) << n;
        EXPECT_TRUE(pieces[n - 1].placed) << n;
        EXPECT_EQ(pieces[n - 1].width, 0) << n;
        EXPECT_EQ(pieces[n - 1].targetColumn, -1) << n;
    }
    EXPECT_FALSE(allPiecesPlaced(pieces));
}

TEST(SetupPieces, TargetsAreTheTopLeftCornerOfEachShape) {
    const CellGrid grid =
        gridOf({"aa........", "a.........", "..........", "..........", "....bbb...", ".....b....",
                "..........", "..........", "..........", ".........j"});
    PieceRecords pieces;
    setupPieces(grid, pieces);

    const PieceRecord& a = pieces[0];
    EXPECT_EQ(a.targetColumn, 1);
    EXPECT_EQ(a.targetRow, 1);
    EXPECT_EQ(a.width, 2);
    EXPECT_EQ(a.height, 2);
    EXPECT_EQ(a.cells.at(1, 1), 1);
    EXPECT_EQ(a.cells.at(2, 1), 1);
    EXPECT_EQ(a.cells.at(1, 2), 1);
    EXPECT_EQ(a.cells.at(2, 2), 0);

    const PieceRecord& b = pieces[1];
    EXPECT_EQ(b.targetColumn, 5);
    EXPECT_EQ(b.targetRow, 5);
    EXPECT_EQ(b.width, 3);
    EXPECT_EQ(b.height, 2);
    EXPECT_EQ(b.cells.at(1, 1), 1);
    EXPECT_EQ(b.cells.at(3, 1), 1);
    EXPECT_EQ(b.cells.at(2, 2), 1);
    EXPECT_EQ(b.cells.at(1, 2), 0);

    // A single cell in the bottom-right corner moves to (1,1).
    const PieceRecord& j = pieces[9];
    EXPECT_EQ(j.targetColumn, 10);
    EXPECT_EQ(j.targetRow, 10);
    EXPECT_EQ(j.width, 1);
    EXPECT_EQ(j.height, 1);
    EXPECT_EQ(j.cells.at(1, 1), 1);
    EXPECT_EQ(j.cells.at(10, 10), 0);
}

TEST(SetupPieces, NonContiguousPieceNumbersGiveOnlyThosePieces) {
    const CellGrid grid =
        gridOf({"bb.ee.ii..", "..........", "..........", "..........", "..........", "..........",
                "..........", "..........", "..........", ".........."});
    PieceRecords pieces;
    setupPieces(grid, pieces);
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(pieces[n - 1].used, n == 2 || n == 5 || n == 9) << n;
    }
}

TEST(SetupPieces, CellsThatNameNoPieceAreOutsideTheBoard) {
    CellGrid grid;
    grid.fill(0);  // a board that was never filled
    grid.at(3, 3) = 4;
    grid.at(4, 3) = -7;
    grid.at(5, 3) = 12;
    PieceRecords pieces;
    setupPieces(grid, pieces);
    EXPECT_TRUE(pieces[3].used);
    EXPECT_EQ(pieces[3].cellCount, 1);
    int used = 0;
    for (const PieceRecord& piece : pieces) {
        used += piece.used ? 1 : 0;
    }
    EXPECT_EQ(used, 1);
}

TEST(SetupPieces, RebuildsEveryPieceFromScratch) {
    PieceRecords pieces;
    setupPieces(gridOf({"aaaaaaaaaa", "bbbbbbbbbb", "..........", "..........", "..........",
                        "..........", "..........", "..........", "..........", ".........."}),
                pieces);
    pieces[0].currentColumn = 4;
    pieces[0].placed = true;
    setupPieces(gridOf({"..........", "..........", "..........", "..........", "..........",
                        "..........", "..........", "..........", "..........", "c........."}),
                pieces);
    EXPECT_FALSE(pieces[0].used);
    EXPECT_EQ(pieces[0].currentColumn, -1);
    EXPECT_EQ(pieces[0].cells, CellGrid{});
    EXPECT_EQ(pieces[2].targetRow, 10);
}

// A grid tile picture whose four tiles are told apart by colour: the cell
// body is light, the right edge red, the bottom edge green, the corner blue.
RgbImage testTiles() {
    const Rgb body{200, 200, 200};
    const Rgb right{255, 0, 0};
    const Rgb below{0, 255, 0};
    const Rgb corner{0, 0, 255};
    RgbImage tiles(kGridTilesWidth, kGridTilesHeight, Rgb{7, 7, 7});
    auto fillRect = [&](int x0, int y0, int x1, int y1, Rgb colour) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                tiles.setPixel(x, y, colour);
            }
        }
    };
    fillRect(0, 0, 32, 32, body);
    fillRect(35, 0, 67, 32, body);
    fillRect(67, 0, 70, 32, right);
    fillRect(70, 0, 102, 32, body);
    fillRect(70, 32, 102, 35, below);
    fillRect(105, 0, 137, 32, body);
    fillRect(137, 0, 140, 32, right);
    fillRect(105, 32, 137, 35, below);
    fillRect(137, 32, 140, 35, corner);
    return tiles;
}

// Reduces a painted grid image to one character per 32-pixel cell and per
// edge strip: what a reviewer would sketch on paper.
TEST(DrawBoardOutline, PaintsCellsAndTheEdgesAlongTheOutline) {
    // A 3 x 3 board with a hole in its middle.
    const CellGrid grid =
        gridOf({"aaa.......", "a.a.......", "aaa.......", "..........", "..........", "..........",
                "..........", "..........", "..........", ".........."});
    RgbImage canvas(kGridImageSize, kGridImageSize, Rgb{1, 2, 3});
    drawBoardOutline(grid, testTiles(), canvas);

    const Rgb white = kWhite;
    const Rgb body{200, 200, 200};
    const Rgb red{255, 0, 0};
    const Rgb green{0, 255, 0};
    auto cellCentre = [&](int c, int r) {
        return canvas.pixel((c - 1) * 32 + 1 + 16, (r - 1) * 32 + 1 + 16);
    };
    // Cells of the board are drawn, cells outside stay white.
    EXPECT_EQ(cellCentre(1, 1), body);
    EXPECT_EQ(cellCentre(3, 3), body);
    EXPECT_EQ(cellCentre(2, 2), white);
    EXPECT_EQ(cellCentre(4, 1), white);
    EXPECT_EQ(canvas.pixel(0, 0), white);  // the frame one pixel around stays white

    // The right edge of (1,2) reaches into the hole at (2,2).
    const int holeLeft = 32 + 1;
    EXPECT_EQ(canvas.pixel(holeLeft, 32 + 1 + 16), red);
    EXPECT_EQ(canvas.pixel(holeLeft + 2, 32 + 1 + 16), red);
    EXPECT_EQ(canvas.pixel(holeLeft + 3, 32 + 1 + 16), white);
    // The bottom edge of (2,1) reaches into the hole from above.
    EXPECT_EQ(canvas.pixel(32 + 1 + 16, 32 + 1), green);
    EXPECT_EQ(canvas.pixel(32 + 1 + 16, 32 + 1 + 3), white);
    // The board's own right side, and its bottom.
    EXPECT_EQ(canvas.pixel(3 * 32 + 1, 16), red);
    EXPECT_EQ(canvas.pixel(16, 3 * 32 + 1), green);
    // Inside the board no edge is drawn between two board cells.
    EXPECT_EQ(canvas.pixel(32 + 1 - 1, 16), body);
}

TEST(DrawBoardOutline, ClipsEdgesAtTheImageBorder) {
    const CellGrid grid =
        gridOf({"..........", "..........", "..........", "..........", "..........", "..........",
                "..........", "..........", "..........", ".........a"});
    RgbImage canvas(kGridImageSize, kGridImageSize);
    drawBoardOutline(grid, testTiles(), canvas);
    EXPECT_EQ(canvas.pixel(9 * 32 + 1, 9 * 32 + 1), (Rgb{200, 200, 200}));
    EXPECT_EQ(canvas.pixel(321, 321), (Rgb{0, 0, 255}));  // the corner of both edges
}

}  // namespace
}  // namespace tavora
