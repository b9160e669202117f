/*
 * Checks the game on a screen whose device pixel ratio is 2. The fixture starts the program
 * windows over a small package in a temporary folder. It then sets a one-board package in play for
 * a single player and starts its board. Sizes, masks, drags and snapping are asserted in layout
 * pixels. Grabbed images are twice as large, and they are compared pixel by pixel with the
 * built-in 2x pictures at the device pixels that devicePixel picks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "game/main_window.h"
#include "game/piece_window.h"
#include "game/program_windows.h"
#include "look/appearance.h"
#include "look/builtin_resources.h"
#include "model/piece_rules.h"
#include "platform/window_place.h"
#include "tests/support/boards.h"
#include "tests/support/memory_storage.h"
#include "tests/support/package_folder.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_sound.h"
#include "widgets/image_view.h"
#include "widgets/scroll_bar.h"

// The game on a screen of twice the density (this suite runs with
// QT_SCALE_FACTOR=2): it is laid out, shaped, dragged and snapped in layout
// pixels as on any screen, and shows the built-in 2x pictures pixel for pixel.
namespace tavora {
namespace {

constexpr int kRatio = 2;

// The device pixel under the middle of a layout pixel.
QPoint devicePixel(QPoint layout) {
    // Scales by the ratio and adds half of it, so the sample falls inside the 2x2 block that one
    // layout pixel covers rather than on its edge. For example, layout (16, 16) gives device (33,
    // 33).
    return layout * kRatio + QPoint(kRatio / 2, kRatio / 2);
}

class HighDpiProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every size below assumes a ratio of 2, so a run at another scale stops here instead of
        // reporting wrong sizes.
        ASSERT_EQ(qGuiApp->devicePixelRatio(), kRatio);
        putPackage(folder.path(), QStringLiteral("a.dat"), smallPackage());
        state.folders.userDataHome = dataHome.path();
        // start must succeed before a board can be put in play. The callback given here ignores
        // its int.
        program = std::make_unique<ProgramWindows>(state, messages, sound, storage, folder.path(),
                                                   [](int) {});
        ASSERT_TRUE(program->start());
        // In these rows, letter a draws piece 1: two cells side by side with the left one below.
        // Letter b draws the other piece.
        Package package;
        package.name = QStringLiteral("Zestaw");
        package.boards.push_back(
            boardOf(QStringLiteral("Próbna"),
                    {"..........", "..aab.....", "..abb.....", "..........", "..........",
                     "..........", "..........", "..........", "..........", ".........."}));
        state.game.packageInPlay = package;
        state.players.push_back({QStringLiteral("Ala"), package.name, 0, 0, {}});
        state.game.currentPlayerIndex = 0;
        state.game.gameMode = GameMode::PlayerGame;
        program->board().startBoard(0);
    }

    void mouse(PieceWindow& window, QEvent::Type type, QPoint global, Qt::MouseButtons held) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        // Moves carry no button and presses carry the left one. The local position is fixed at (3,
        // 3), so the outcome can depend only on the global positions the test passes.
        QMouseEvent event(type, QPointF(3, 3), QPointF(global), button, held, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    }

    QTemporaryDir folder;
    QTemporaryDir dataHome;
    ProgramState state;
    RecordingMessages messages;
    RecordingSound sound;
    MemoryStorage storage;
    std::unique_ptr<ProgramWindows> program;
};

TEST_F(HighDpiProgramTest, TheMainWindowKeepsItsLayoutAndShowsThe2xPicturePixelForPixel) {
    EXPECT_EQ(program->appearance().scale(), 2);
    MainWindow& main = program->mainWindow();
    // The layout size stays 900 by 746, so the grab is 1800 by 1492 device pixels.
    EXPECT_EQ(main.size(), QSize(900, 746));
    const QImage shot = main.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(1800, 1492));
    // Comparing at the same device pixel holds only if the 2x background is drawn unscaled from
    // the window's corner.
    const QImage background = builtinPicture(QStringLiteral("oknoglowne"), 2);
    // The title strip and the foot of the window, where nothing covers the picture.
    for (const QPoint at : {QPoint(300, 12), QPoint(50, 733), QPoint(880, 733)}) {
        const QPoint device = devicePixel(at);
        EXPECT_EQ(shot.pixel(device), background.pixel(device)) << at.x() << "," << at.y();
    }
    // The 322-pixel grid is backed by a 644-pixel image tagged with ratio 2, so it shows at full
    // device resolution.
    const auto* grid = static_cast<ImageView*>(main.gridImage());
    EXPECT_EQ(grid->size(), QSize(322, 322));
    EXPECT_EQ(grid->image().devicePixelRatio(), 2.0);
    EXPECT_EQ(grid->image().size(), QSize(644, 644));
}

TEST_F(HighDpiProgramTest, APieceIsCutToItsCellsInLayoutPixelsAndPaintedFromThe2xTiles) {
    PieceWindow& window = program->pieceWindow(1);
    // Cells are 32 layout pixels, and the mask keeps only the piece's cells: (31, 31) is in the
    // first cell, while (100, 100) is outside the piece.
    EXPECT_EQ(window.size(), QSize(320, 320));
    const QRect first = pieceRegionRects(state.game.piece(1)).front();
    EXPECT_EQ(first, QRect(0, 0, 32, 32));
    EXPECT_TRUE(window.mask().contains(QPoint(31, 31)));
    EXPECT_FALSE(window.mask().contains(QPoint(100, 100)));
    EXPECT_EQ(window.picture().devicePixelRatio(), 2.0);
    EXPECT_EQ(window.picture().size(), QSize(640, 640));

    const RgbImage tiles = builtinJpeg(QStringLiteral("but35"), 2);
    const QImage shot = window.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(640, 640));
    for (const QPoint at : {QPoint(1, 1), QPoint(16, 16), QPoint(30, 29)}) {
        const QPoint device = devicePixel(at);
        // The piece's picture and the tile strip share device offsets, so each grabbed pixel
        // equals the strip's pixel.
        const Rgb tile = tiles.pixel(device.x(), device.y());  // piece 1: the strip's first tile
        EXPECT_EQ(shot.pixel(device), qRgb(tile.r, tile.g, tile.b)) << at.x() << "," << at.y();
    }
}

TEST_F(HighDpiProgramTest, ADragInLayoutPixelsSnapsThePieceOntoItsCell) {
    PieceWindow& window = program->pieceWindow(1);
    const QPoint main = program->mainWindow().place().place();
    const QPoint start = window.place().place();
    const QPoint target = cellPosition({3, 2}, main);
    const QPoint grip = start + QPoint(10, 10);
    mouse(window, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    // The drag goes halfway, then overshoots by (9, -7). The release at the exact offset is where
    // it settles.
    mouse(window, QEvent::MouseMove, grip + (target - start) / 2, Qt::LeftButton);
    mouse(window, QEvent::MouseMove, grip + (target - start) + QPoint(9, -7), Qt::LeftButton);
    mouse(window, QEvent::MouseButtonRelease, grip + (target - start), Qt::NoButton);
    // Both the stored place and the widget's position reach the target cell.
    EXPECT_EQ(window.place().place(), target);
    EXPECT_EQ(window.pos(), target);
    EXPECT_TRUE(state.game.piece(1).placed);
}

TEST_F(HighDpiProgramTest, APickedPieceIsOutlinedTwoLayoutPixelsWideOverTheTiles) {
    PieceWindow& window = program->pieceWindow(1);
    // This is grabbed before picking, to tell the outline from the tiles under it.
    const QImage plain = window.grab().toImage();
    program->board().pickPiece(1);
    const QImage shot = window.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(640, 640));
    // Piece 1 covers two cells side by side and the left one below: the band
    // runs just inside its top edge, and the tiles show inside it.
    const QRgb outline = shot.pixel(devicePixel(QPoint(16, 0)));
    EXPECT_NE(outline, plain.pixel(devicePixel(QPoint(16, 0))));
    // These points lie within two layout pixels of the piece's outer edges: top, left, the lower
    // cell's left and the right cell's bottom.
    for (const QPoint at : {QPoint(16, 1), QPoint(0, 16), QPoint(1, 40), QPoint(50, 30)}) {
        EXPECT_EQ(shot.pixel(devicePixel(at)), outline) << at.x() << "," << at.y();
    }
    // Two layout pixels are four device pixels: the fifth is the tile again.
    EXPECT_EQ(shot.pixel(16 * kRatio, 3), outline);
    for (const QPoint device : {QPoint(16 * kRatio, 4), devicePixel(QPoint(16, 16))}) {
        EXPECT_EQ(shot.pixel(device), plain.pixel(device)) << device.x() << "," << device.y();
    }
}

TEST(HighDpiScrollBar, DrawsBothEndsOfA2xSliderFromItsLayoutPixels) {
    ScrollBar bar(nullptr, QRect(0, 0, 16, 225));
    bar.setMaximum(100);
    bar.setLargeChange(10);
    bar.setPosition(50);
    const QRect slider = bar.sliderRect();
    const int length = slider.height();
    // For an odd length the top part gets the extra row, so a length of 21 splits as 11 over 10.
    const int topPart = length - length / 2;
    const int bottomPart = length / 2;
    // Each part is split into two colours of half its size, so four rows give the blue band at
    // least two.
    ASSERT_GE(bottomPart, 4);
    // A slider picture 40 layout pixels high, at 2x: its top part red then
    // yellow, its bottom part cyan then blue, green between.
    constexpr int kHeight = 40;
    QImage picture(16 * kRatio, kHeight * kRatio, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        const int row = y / kRatio;
        QRgb colour = qRgb(0, 200, 0);
        if (row < topPart / 2) {
            colour = qRgb(255, 0, 0);
        } else if (row < topPart) {
            colour = qRgb(255, 255, 0);
        } else if (row >= kHeight - bottomPart / 2) {
            colour = qRgb(0, 0, 255);
        } else if (row >= kHeight - bottomPart) {
            colour = qRgb(0, 255, 255);
        }
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, colour);
        }
    }
    picture.setDevicePixelRatio(kRatio);
    QImage button(32, 32, QImage::Format_RGB32);
    button.fill(Qt::gray);
    button.setDevicePixelRatio(kRatio);
    // The buttons are plain gray, so only the slider picture carries colour.
    bar.setPictures(button, button, picture);

    const QImage shot = bar.grab().toImage();
    auto at = [&](int y) { return shot.pixel(devicePixel(QPoint(8, y))); };
    // The thumb shows the picture's top part at its top and its bottom part at its bottom,
    // skipping the green rows between. So the last top row is yellow and the next row is cyan.
    EXPECT_EQ(at(slider.top()), qRgb(255, 0, 0));
    EXPECT_EQ(at(slider.top() + topPart - 1), qRgb(255, 255, 0));
    EXPECT_EQ(at(slider.top() + topPart), qRgb(0, 255, 255));
    EXPECT_EQ(at(slider.bottom()), qRgb(0, 0, 255));
}

}  // namespace
}  // namespace tavora
