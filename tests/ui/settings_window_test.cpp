/*
 * Tests the settings window. There the skin is chosen from a horizontal strip of columns behind a
 * viewport with two scroll arrows, and the piece set from a scrolled list of rows; accepting
 * applies both. Unlike the other window tests, it builds its own program from a temporary folder,
 * because skins and piece sets are read from its Skins and Puzzles folders. Each test writes its
 * packed files there, then calls start, optionally startBoard, and openSettings with steps that
 * must close the window. The checks read the window's controls, grabbed pictures of the strip,
 * viewport and list, and the state applied afterwards.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

#include "game/piece_window.h"
#include "look/appearance.h"
#include "look/builtin_resources.h"
#include "platform/window_place.h"
#include "tests/pictures/pak_test_support.h"
#include "tests/support/player_game.h"
#include "tests/support/test_jpeg.h"
#include "tests/ui/program_fixture.h"
#include "ui/menu_window.h"
#include "ui/settings_window.h"
#include "widgets/image_view.h"
#include "widgets/list_panel.h"
#include "widgets/scroll_bar.h"
#include "widgets/skin_strip.h"

namespace tavora {
namespace {

using Entries = std::vector<std::pair<QString, QByteArray>>;

// Plain colours for pictures written into skins and sets. Pixels read back are compared within a
// tolerance, because the pictures are stored as JPEG.
constexpr Rgb kRed{220, 30, 30};
constexpr Rgb kGreen{30, 200, 40};
constexpr Rgb kBlue{30, 40, 210};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhiteRgb{255, 255, 255};

// Drops the alpha of a pixel so it can be compared with an Rgb.
Rgb rgbOf(QRgb pixel) {
    return {static_cast<uint8_t>(qRed(pixel)), static_cast<uint8_t>(qGreen(pixel)),
            static_cast<uint8_t>(qBlue(pixel))};
}

// A colour of its own for the preview of skin or set n.
Rgb previewColour(int n) {
    // For n = 1 this gives (60, 185, 70) and for n = 8 (200, 80, 140). Every channel stays within
    // 0 to 255 up to n = 10, beyond the largest n the tests use.
    return {static_cast<uint8_t>(40 + 20 * n), static_cast<uint8_t>(200 - 15 * n),
            static_cast<uint8_t>(60 + 10 * n)};
}

bool near(QRgb pixel, Rgb colour) {
    // A tolerance of 8 absorbs the rounding of JPEG pictures.
    return test::nearColour(rgbOf(pixel), colour, 8);
}

// A program started from a folder of its own, with the skins and piece sets
// each test lays there first, and the settings window opened from its menu.
class SettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override { makeFolder(); }
    void TearDown() override { stop(); }

    // Each call makes a fresh temporary folder, which replaces and so deletes the previous one. It
    // holds empty Skins and Puzzles folders and the one package the program needs to start.
    void makeFolder() {
        m_folder = std::make_unique<QTemporaryDir>();
        const QDir dir(m_folder->path());
        ASSERT_TRUE(dir.mkpath("Skins") && dir.mkpath("Puzzles"));
        putPackage(m_folder->path(), QStringLiteral("a.dat"), smallPackage());
    }
    void stop() {
        if (program) {
            program->mainWindow().hide();
        }
        program.reset();
    }
    // Begins again from an empty folder, as a separate run would.
    void restart() {
        // The data home folder is kept; only the program folder, the state and the messages start
        // again.
        stop();
        state = ProgramState{};
        messages.clear();
        makeFolder();
    }

    void addSkin(const QString& file, const Entries& entries) {
        test::writeFile(m_folder->path() + "/Skins/" + file, test::buildPak(entries));
    }
    // Skins "Skin 1" .. "Skin n", listed after the built-in one in that
    // order, each with a preview of its own colour.
    void addSkins(int n) {
        // Each skin's about text gives a name, an author and a frame colour. Its 120 by 100
        // mini.jpg preview is in previewColour(i), so columns can be told apart by their previews.
        for (int i = 1; i <= n; ++i) {
            addSkin(QStringLiteral("s%1.skn").arg(i),
                    {{"about.txt", QStringLiteral("Name=Skin %1\r\nAutor=Author of skin %1 and more"
                                                  "\r\nKolor=clBlack")
                                       .arg(i)
                                       .toLatin1()},
                     {"mini.jpg", test::plainJpeg(120, 100, previewColour(i))}});
        }
    }
    void addPieceSet(const QString& file, const QString& name, Rgb tiles, Rgb preview) {
        // A set holds its 320 by 32 tiles, which its about text names as its file, and a 160 by 16
        // preview.
        test::writeFile(m_folder->path() + "/Puzzles/" + file,
                        test::buildPak({{"about.txt", ("Name=" + name + "\r\nFile=t.jpg").toUtf8()},
                                        {"t.jpg", test::plainJpeg(320, 32, tiles)},
                                        {"tm.jpg", test::plainJpeg(160, 16, preview)}}));
    }
    // Sets "Set 1" .. "Set n", their tiles and previews of colour n.
    void addPieceSets(int n) {
        for (int i = 1; i <= n; ++i) {
            addPieceSet(QStringLiteral("p%1.puz").arg(i), QStringLiteral("Set %1").arg(i),
                        previewColour(i), previewColour(i));
        }
    }

    void start() {
        state.folders.userDataHome = m_dataHome.path();
        // Quit requests are ignored here; a failed start prints the messages shown, to help when
        // the assertion fails.
        program = std::make_unique<ProgramWindows>(state, messages, sound, storage,
                                                   m_folder->path(), [](int) {});
        ASSERT_TRUE(program->start()) << messages.texts().join('|').toStdString();
    }
    // A board of two pieces in a player game, so the window hides a game.
    void startBoard() { startTwoPieceGame(state, program->board()); }

    // Chooses "Settings" in the game menu and runs `steps` while the window
    // is open; the steps must close it.
    void openSettings(std::function<void(SettingsWindow&)> steps) {
        // Opening needs the menu strip first and then the menu entry; the closing is checked once
        // the driver is done.
        ModalDriver driver;
        driver.whenOpen<SettingsWindow>(std::move(steps));
        emit program->mainWindow().menuStripClicked(1);
        click(program->menu().entry(MenuEntry::Settings));
        EXPECT_TRUE(driver.done());
        EXPECT_FALSE(program->settingsWindow().isVisible());
    }

    // The strip is grabbed whole, columns outside the viewport included, while viewportShot holds
    // only what is visible; the two differ by the strip's x.
    static QImage stripShot(SettingsWindow& window) { return window.skinStrip().grab().toImage(); }
    static QImage viewportShot(SettingsWindow& window) {
        return window.skinViewport()->grab().toImage();
    }
    // The list as it shows through its clipping panel.
    static QImage listShot(SettingsWindow& window) {
        return window.pieceSetList().surface()->grab().toImage();
    }
    // A press on the strip at strip x, and on the list at y as seen.
    static void pressStrip(SettingsWindow& window, int x, Qt::MouseButton button = Qt::LeftButton) {
        // y = 60 falls inside every column. x is in strip coordinates, so column c is always
        // pressed at c·140 plus an offset, however far the strip is scrolled.
        click(&window.skinStrip(), QPoint(x, 60), button);
    }
    static void pressList(SettingsWindow& window, int y) {
        // x = 100 lies inside every row. y is as seen through the clip panel, so it counts from
        // the current scroll position.
        click(window.pieceSetList().surface(), QPoint(100, y));
    }
    // The middle of the top edge of a column's and a row's frame.
    static QPoint skinFrameTop(int column) { return QPoint(column * 140 + 70, 2); }
    static QPoint pieceSetFrameTop(int row) { return QPoint(100, row * 45 + 1); }

    std::unique_ptr<QTemporaryDir> m_folder;
    QTemporaryDir m_dataHome;  // the user's data folder of this test alone
    ProgramState state;
    RecordingMessages messages;
    RecordingSound sound;
    MemoryStorage storage;
    std::unique_ptr<ProgramWindows> program;
};

// The window lies over the hidden game with its controls at fixed places. The built-in skin and
// set start chosen and framed in black, and cancelling shows the game again.
TEST_F(SettingsWindowTest, OpensBesideTheMainWindowOverTheHiddenGameAndBringsItBack) {
    start();
    startBoard();
    openSettings([this](SettingsWindow& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Tavora settings"));
        EXPECT_EQ(window.size(), QSize(614, 506));
        EXPECT_EQ(window.place().place(), program->mainWindow().place().place() + QPoint(153, 91));
        EXPECT_EQ(window.background()->image(), program->appearance().picture(SkinSlot::Settings));
        EXPECT_EQ(window.acceptArea()->geometry(), QRect(484, 459, 81, 17));
        EXPECT_EQ(window.cancelArea()->geometry(), QRect(380, 457, 69, 17));
        EXPECT_EQ(window.acceptArea()->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(window.skinViewport()->geometry(), QRect(88, 88, 441, 137));
        EXPECT_EQ(window.pieceSetList().clipPanel()->geometry(), QRect(53, 321, 236, 135));
        EXPECT_FALSE(program->mainWindow().isBoardPanelVisible());
        EXPECT_FALSE(program->pieceWindow(1).isVisible());
        // The built-in skin and set, framed in black.
        const QImage strip = stripShot(window);
        EXPECT_TRUE(near(strip.pixel(skinFrameTop(0)), kBlack));
        // Strip (70, 55) matches the built-in mini picture at (60, 50), so the preview is drawn 10
        // right and 5 down within its column.
        EXPECT_TRUE(
            near(strip.pixel(10 + 60, 5 + 50), rgbOf(toQImage(builtinJpeg("mini")).pixel(60, 50))));
        EXPECT_TRUE(near(listShot(window).pixel(pieceSetFrameTop(0)), kBlack));
        click(window.cancelArea());
    });
    EXPECT_TRUE(program->mainWindow().isBoardPanelVisible());
    EXPECT_TRUE(program->pieceWindow(1).isVisible());
}

// With one or three columns everything fits the viewport and neither arrow shows. With four, the
// right arrow shows until the last column is in view.
TEST_F(SettingsWindowTest, TheArrowsShowOnlyWhileAColumnLiesOutOfView) {
    for (const int skins : {1, 3}) {
        // restart lays each count of skins into a fresh folder before a new start.
        restart();
        addSkins(skins - 1);
        start();
        openSettings([&](SettingsWindow& window) {
            EXPECT_EQ(window.skinStrip().count(), skins);
            EXPECT_FALSE(window.leftArrow()->isVisible()) << skins;
            EXPECT_FALSE(window.rightArrow()->isVisible()) << skins;
            sendKey(&window, Qt::Key_Escape);
        });
    }

    restart();
    addSkins(3);
    addPieceSets(4);
    start();
    openSettings([this](SettingsWindow& window) {
        EXPECT_EQ(window.rightArrow()->geometry(), QRect(536, 184, 33, 49));
        EXPECT_EQ(window.leftArrow()->geometry(), QRect(40, 184, 33, 49));
        EXPECT_EQ(window.rightArrow()->image(),
                  program->appearance().picture(SkinSlot::ArrowRight));
        EXPECT_EQ(window.rightArrow()->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_TRUE(window.rightArrow()->isVisible());
        EXPECT_FALSE(window.leftArrow()->isVisible());
        // firstVisibleSkin is the leftmost column's index plus one, so 1 means column 0 at the
        // left edge.
        EXPECT_EQ(window.firstVisibleSkin(), 1);

        click(window.rightArrow());
        // Columns 1 to 3 in view: column 1's preview at the left edge.
        EXPECT_EQ(window.skinStrip().x(), -140);
        // After one step the strip sits at −140. Column 1 appears at viewport x 70 and column 3 at
        // 2·140 + 70 = 350.
        EXPECT_TRUE(near(viewportShot(window).pixel(70, 50), previewColour(1)));
        EXPECT_TRUE(near(viewportShot(window).pixel(2 * 140 + 70, 50), previewColour(3)));
        EXPECT_FALSE(window.rightArrow()->isVisible());
        EXPECT_TRUE(window.leftArrow()->isVisible());

        click(window.leftArrow());
        EXPECT_EQ(window.skinStrip().x(), 0);
        EXPECT_TRUE(window.rightArrow()->isVisible());
        EXPECT_FALSE(window.leftArrow()->isVisible());

        // Scrolled away from the skin and set in use when the window closes:
        // they come back into view when it opens again.
        click(window.rightArrow());
        window.pieceSetList().scrollBar()->setPosition(2);
        click(window.cancelArea());
    });
    openSettings([](SettingsWindow& window) {
        EXPECT_EQ(window.skinStrip().x(), 0);
        EXPECT_EQ(window.firstVisibleSkin(), 1);
        EXPECT_TRUE(window.rightArrow()->isVisible());
        EXPECT_FALSE(window.leftArrow()->isVisible());
        // An offset of 0 puts the set in use, row 0, back in view.
        EXPECT_EQ(window.pieceSetList().scrollOffset(), 0);
        sendKey(&window, Qt::Key_Escape);
    });
}

TEST_F(SettingsWindowTest, TheSkinAndSetInUseAreScrolledIntoViewWhenTheWindowOpens) {
    addSkins(5);  // six columns, six rows
    addPieceSets(5);
    start();
    openSettings([](SettingsWindow& window) {
        // Three steps right put columns 3 to 5 in view, and x = 5·140 + 20 = 720 chooses column 5.
        // With the list at position 3, the press at seen y 110 lands on row 3 + 110/45 = 5.
        for (int i = 0; i < 3; ++i) {
            click(window.rightArrow());
        }
        pressStrip(window, 5 * 140 + 20);
        window.pieceSetList().scrollBar()->setPosition(3);
        pressList(window, 2 * 45 + 20);
        sendKey(&window, Qt::Key_Return);
    });
    // Accepting made column 5 and row 5 the ones in use.
    ASSERT_EQ(state.appearance.skinIndex, 5);
    ASSERT_EQ(state.appearance.pieceSetIndex, 5);
    openSettings([](SettingsWindow& window) {
        // Still in view: nothing moves.
        EXPECT_EQ(window.firstVisibleSkin(), 4);
        EXPECT_EQ(window.pieceSetList().scrollBar()->position(), 3);
        // Scrolled away to the start.
        for (int i = 0; i < 3; ++i) {
            click(window.leftArrow());
        }
        window.pieceSetList().scrollBar()->setPosition(0);
        sendKey(&window, Qt::Key_Escape);
    });
    openSettings([](SettingsWindow& window) {
        // The least scrolling that shows column 5 and row 5 whole, with the
        // arrows as they would be after it.
        EXPECT_EQ(window.firstVisibleSkin(), 4);
        // Column 5 ends the strip, so the least scroll shows columns 3 to 5: x = −3·140 = −420 and
        // firstVisibleSkin 4. The list's position 3 scrolls by 3·45 = 135 pixels.
        EXPECT_EQ(window.skinStrip().x(), -3 * 140);
        EXPECT_TRUE(window.leftArrow()->isVisible());
        EXPECT_FALSE(window.rightArrow()->isVisible());
        EXPECT_EQ(window.pieceSetList().scrollBar()->position(), 3);
        EXPECT_EQ(window.pieceSetList().scrollOffset(), 3 * 45);
        // Column 5 is the third in view, so its frame top lies at viewport (350, 2).
        EXPECT_TRUE(near(viewportShot(window).pixel(2 * 140 + 70, 2), kBlack));  // the frame
        // The arrows go on from there.
        click(window.leftArrow());
        EXPECT_EQ(window.firstVisibleSkin(), 3);
        EXPECT_TRUE(window.rightArrow()->isVisible());
        sendKey(&window, Qt::Key_Escape);
    });
}

// Five columns with three in view leave two steps of scrolling. Three notches at once move only
// the one column left, and a wheel tilted sideways scrolls too. No notch changes the chosen
// column.
TEST_F(SettingsWindowTest, EachWheelNotchMovesTheStripOneColumnAsFarAsTheArrowsGo) {
    addSkins(4);  // five columns: two out of view
    addPieceSets(4);
    start();
    openSettings([](SettingsWindow& window) {
        SkinStrip& strip = window.skinStrip();
        turnWheel(&strip, -120);
        EXPECT_EQ(window.firstVisibleSkin(), 2);
        EXPECT_EQ(strip.x(), -140);
        EXPECT_TRUE(window.leftArrow()->isVisible());
        EXPECT_TRUE(window.rightArrow()->isVisible());
        turnWheel(&strip, -120 * 3);  // one column further is the end
        EXPECT_EQ(window.firstVisibleSkin(), 3);
        EXPECT_EQ(strip.x(), -280);
        EXPECT_FALSE(window.rightArrow()->isVisible());
        turnWheel(&strip, 120, QPoint(5, 5));
        EXPECT_EQ(window.firstVisibleSkin(), 2);
        turnWheel(&strip, 0, QPoint(5, 5), 120);  // a wheel tilted left
        EXPECT_EQ(window.firstVisibleSkin(), 1);
        EXPECT_EQ(strip.x(), 0);
        EXPECT_FALSE(window.leftArrow()->isVisible());
        EXPECT_TRUE(window.rightArrow()->isVisible());
        EXPECT_EQ(strip.chosen(), 0);  // the wheel scrolls, it does not choose

        // The piece sets scroll a row a notch.
        turnWheel(window.pieceSetList().surface(), -120);
        // One notch scrolls one row of 45 pixels.
        EXPECT_EQ(window.pieceSetList().scrollOffset(), 45);
        sendKey(&window, Qt::Key_Escape);
    });
}

// Three columns fit the viewport, so a notch leaves the strip at x 0 and no arrow appears.
TEST_F(SettingsWindowTest, TheWheelLeavesAStripWithoutArrowsWhereItIs) {
    addSkins(2);
    start();
    openSettings([](SettingsWindow& window) {
        turnWheel(&window.skinStrip(), -120);
        EXPECT_EQ(window.skinStrip().x(), 0);
        EXPECT_FALSE(window.leftArrow()->isVisible());
        sendKey(&window, Qt::Key_Escape);
    });
}

// With two columns and two rows, presses where a third column or row would be change nothing:
// column 2 would start at x 280, column 3 at 420, and row 2 at y 90. Any mouse button chooses, and
// Cancel leaves the built-in skin and set in use whatever was chosen.
TEST_F(SettingsWindowTest, PressesPastTheLastColumnOrRowLeaveTheFrameAndCancelKeepsTheChoice) {
    addSkins(1);
    addPieceSets(1);
    start();
    openSettings([](SettingsWindow& window) {
        SkinStrip& strip = window.skinStrip();
        ListPanel& list = window.pieceSetList();
        pressStrip(window, 150);
        EXPECT_EQ(strip.chosen(), 1);
        for (const int x : {280, 300, 440}) {  // where columns 2 and 3 would be
            pressStrip(window, x);
            EXPECT_EQ(strip.chosen(), 1) << x;
        }
        pressList(window, 50);
        EXPECT_EQ(list.selected(), 1);
        for (const int y : {90, 134}) {  // where row 2 would be
            pressList(window, y);
            EXPECT_EQ(list.selected(), 1) << y;
        }
        EXPECT_TRUE(list.isFramed(1));
        EXPECT_FALSE(list.isFramed(0));
        const QImage shot = stripShot(window);
        EXPECT_TRUE(near(shot.pixel(skinFrameTop(1)), kBlack));
        EXPECT_TRUE(near(shot.pixel(skinFrameTop(0)), kWhiteRgb));

        // Any button chooses.
        pressStrip(window, 10, Qt::RightButton);
        EXPECT_EQ(strip.chosen(), 0);
        pressStrip(window, 150, Qt::MiddleButton);
        EXPECT_EQ(strip.chosen(), 1);
        click(window.cancelArea());
    });
    EXPECT_EQ(state.appearance.skinIndex, 0);
    EXPECT_EQ(state.appearance.pieceSetIndex, 0);
    // The built-in skin's name, Black, is what the settings keep.
    EXPECT_EQ(state.settings.skinName, "Black");
    // The next showing frames what is in use, not what was left chosen.
    openSettings([](SettingsWindow& window) {
        EXPECT_EQ(window.skinStrip().chosen(), 0);
        EXPECT_EQ(window.pieceSetList().selected(), 0);
        EXPECT_TRUE(window.pieceSetList().isFramed(0));
        EXPECT_FALSE(window.pieceSetList().isFramed(1));
        EXPECT_TRUE(near(stripShot(window).pixel(skinFrameTop(1)), kWhiteRgb));
        sendKey(&window, Qt::Key_Escape);
    });
}

// A long name or author was centred past both edges of its column and cut
// at both ends; it is shortened at its end instead, inside the frame.
TEST_F(SettingsWindowTest, ALongSkinNameAndAuthorEndInsideTheirColumn) {
    // Forty wide letters are far wider than a 140-pixel column.
    const QByteArray wide(40, 'M');
    addSkin("long.skn",
            {{"about.txt", "Name=" + wide + "\r\nAutor=" + wide + "\r\nKolor=clBlack"}});
    start();
    openSettings([](SettingsWindow& window) {
        const QImage strip = stripShot(window);
        // The name and author lines start at y 105 and 118 and are 13 high. Within column 1 (x 140
        // to 279), the ink must start 3 to 8 past the column's left edge and end at least 4 before
        // its right edge.
        for (const int top : {105, 118}) {
            int leftmost = strip.width();
            int rightmost = -1;
            for (int y = top; y < top + 13; ++y) {
                for (int x = 140; x < 280; ++x) {
                    // A grey value below 160 counts as ink of the text.
                    if (qGray(strip.pixel(x, y)) < 160) {
                        leftmost = std::min(leftmost, x);
                        rightmost = std::max(rightmost, x);
                    }
                }
            }
            EXPECT_GE(leftmost, 140 + 3) << top;
            EXPECT_LE(leftmost, 140 + 8) << top;
            EXPECT_LE(rightmost, 280 - 4) << top;
        }
        sendKey(&window, Qt::Key_Escape);
    });
}

TEST_F(SettingsWindowTest, ALongPieceSetNameEndsInsideItsFrame) {
    // This set is row 1, after the built-in one. Its name line spans y 69 to 81, and its ink must
    // start between x 3 and 8 and end by x 196.
    addPieceSet("long.puz", QString(40, 'M'), kRed, kBlue);
    start();
    openSettings([](SettingsWindow& window) {
        const QImage list = listShot(window);
        int leftmost = list.width();
        int rightmost = -1;
        for (int y = 45 + 24; y < 45 + 24 + 13; ++y) {
            for (int x = 0; x < list.width(); ++x) {
                if (qGray(list.pixel(x, y)) < 160) {
                    leftmost = std::min(leftmost, x);
                    rightmost = std::max(rightmost, x);
                }
            }
        }
        EXPECT_GE(leftmost, 3);
        EXPECT_LE(leftmost, 8);
        EXPECT_LE(rightmost, 200 - 4);
        sendKey(&window, Qt::Key_Escape);
    });
}

// The other skin and set are chosen, then the ones in use are chosen again, then the window is
// accepted. This emits neither skinChanged nor pieceTilesChanged and shows no message, and the
// game shows again with its second piece window.
TEST_F(SettingsWindowTest, AcceptingWithoutAChangeReloadsNothing) {
    addSkins(1);
    addPieceSets(1);
    start();
    startBoard();
    // The spies exist before the window opens, so any reload during accept would be counted.
    QSignalSpy skinChanges(&program->appearance(), &Appearance::skinChanged);
    QSignalSpy tileChanges(&program->appearance(), &Appearance::pieceTilesChanged);
    openSettings([](SettingsWindow& window) {
        // Chosen and chosen back.
        pressStrip(window, 150);
        pressStrip(window, 10);
        pressList(window, 50);
        pressList(window, 10);
        click(window.acceptArea());
    });
    EXPECT_EQ(skinChanges.count(), 0);
    EXPECT_EQ(tileChanges.count(), 0);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(program->mainWindow().isBoardPanelVisible());
    EXPECT_TRUE(program->pieceWindow(2).isVisible());
}

// Enter and keypad Enter accept and Escape cancels. Alt+F4, Down and a letter neither close the
// window nor change the choice, which a click on cancel then drops.
TEST_F(SettingsWindowTest, KeysAcceptCancelOrDoNothing) {
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool closes;
        bool applies;
    };
    const Case cases[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier, true, true},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true, true},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, true, false},
        {"Alt+F4", Qt::Key_F4, Qt::AltModifier, false, false},
        {"Down", Qt::Key_Down, Qt::NoModifier, false, false},
        {"a letter", Qt::Key_A, Qt::NoModifier, false, false},
    };
    addSkins(1);
    addPieceSets(1);
    start();
    startBoard();
    for (const Case& c : cases) {
        // Always the other skin and set than those in use.
        const int skin = 1 - state.appearance.skinIndex;
        const int set = 1 - state.appearance.pieceSetIndex;
        openSettings([&](SettingsWindow& window) {
            // skin·140 + 20 hits that column, and set·45 + 20 hits that row of the unscrolled
            // list.
            pressStrip(window, skin * 140 + 20);
            pressList(window, set * 45 + 20);
            sendKey(&window, c.key, c.modifiers);
            EXPECT_EQ(window.isVisible(), !c.closes) << c.what;
            EXPECT_EQ(window.skinStrip().chosen(), skin) << c.what;
            if (window.isVisible()) {
                click(window.cancelArea());
            }
        });
        // Only the applying cases leave the chosen pair in use.
        EXPECT_EQ(state.appearance.skinIndex == skin, c.applies) << c.what;
        EXPECT_EQ(state.appearance.pieceSetIndex == set, c.applies) << c.what;
        EXPECT_TRUE(program->mainWindow().isBoardPanelVisible()) << c.what;
    }
    EXPECT_TRUE(messages.empty());
}

// The red skin's main picture is green and its settings picture blue, so after accepting both
// windows show the new skin's pictures. Frames take the colour of the skin in use: black while the
// built-in skin is in use, then pure red (255, 0, 0) from clRed once the red skin applies.
TEST_F(SettingsWindowTest, AnAcceptedSkinRepaintsTheWindowsAndFramesInItsColourNextTime) {
    addSkin("red.skn", {{"about.txt", "Name=Red\r\nKolor=clRed"},
                        {"oknoglowne.jpg", test::plainJpeg(900, 750, kGreen)},
                        {"oknoUstawieniapl.jpg", test::plainJpeg(614, 506, kBlue)}});
    addPieceSets(1);
    start();
    openSettings([](SettingsWindow& window) {
        pressStrip(window, 150);
        pressList(window, 50);
        // Framed in the colour of the skin in use, not of the one framed.
        EXPECT_TRUE(near(stripShot(window).pixel(skinFrameTop(1)), kBlack));
        EXPECT_TRUE(near(listShot(window).pixel(pieceSetFrameTop(1)), kBlack));
        sendKey(&window, Qt::Key_Return);
    });
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(state.appearance.skinIndex, 1);
    EXPECT_EQ(state.settings.skinName, "Red");
    EXPECT_EQ(state.settings.pieceSetName, "Set 1");
    EXPECT_TRUE(near(program->mainWindow().grab().toImage().pixel(450, 40), kGreen));

    const Rgb red{255, 0, 0};
    openSettings([&](SettingsWindow& window) {
        // The settings picture is 614 by 506, the window's own size, so any point of the window
        // shows it.
        EXPECT_TRUE(near(window.grab().toImage().pixel(20, 20), kBlue));
        const QImage strip = stripShot(window);
        EXPECT_TRUE(near(strip.pixel(skinFrameTop(1)), red));
        EXPECT_TRUE(near(strip.pixel(skinFrameTop(0)), kWhiteRgb));
        const QImage list = listShot(window);
        EXPECT_TRUE(near(list.pixel(pieceSetFrameTop(1)), red));
        EXPECT_TRUE(near(list.pixel(pieceSetFrameTop(0)), kWhiteRgb));
        // A frame moved now is drawn in the same colour.
        pressStrip(window, 10);
        EXPECT_TRUE(near(stripShot(window).pixel(skinFrameTop(0)), red));
        sendKey(&window, Qt::Key_Escape);
    });
}

// The broken skin's main picture is cut to half its bytes, so loading it fails. A message is shown
// and the built-in skin stays in use. The next opening scrolls the strip back so column 0 is both
// framed and in view.
TEST_F(SettingsWindowTest, AfterAFallbackTheBuiltInSkinIsFramedInView) {
    addSkins(3);
    const QByteArray picture = test::plainJpeg(16, 16, kRed);
    addSkin("x.skn", {{"about.txt", "Name=Broken\r\nKolor=clRed"},
                      {"oknoglowne.jpg", picture.left(picture.size() / 2)}});
    start();
    openSettings([](SettingsWindow& window) {
        // Two steps right put columns 2 to 4 in view; 4·140 + 20 = 580 then chooses the broken
        // column 4.
        click(window.rightArrow());
        click(window.rightArrow());
        pressStrip(window, 4 * 140 + 20);
        EXPECT_EQ(window.skinStrip().chosen(), 4);
        click(window.acceptArea());
    });
    EXPECT_EQ(messages.texts(), QStringList({"Skórka Broken zawiera błędy.\rSprawdź tę skórkę."}));
    EXPECT_EQ(state.appearance.skinIndex, 0);
    openSettings([](SettingsWindow& window) {
        EXPECT_EQ(window.skinStrip().chosen(), 0);
        EXPECT_EQ(window.skinStrip().x(), 0);
        EXPECT_EQ(window.firstVisibleSkin(), 1);
        EXPECT_FALSE(window.leftArrow()->isVisible());
        EXPECT_TRUE(window.rightArrow()->isVisible());
        EXPECT_TRUE(near(viewportShot(window).pixel(skinFrameTop(0)), kBlack));
        sendKey(&window, Qt::Key_Escape);
    });
}

// With the broken skin as the only added one, the built-in skin stays in use at index 0 under the
// name Black. The next opening frames column 0, not the refused column 1.
TEST_F(SettingsWindowTest, ASkinThatFailsToLoadLeavesTheBuiltInSkinFramedNextTime) {
    const QByteArray picture = test::plainJpeg(16, 16, kRed);
    addSkin("broken.skn", {{"about.txt", "Name=Broken\r\nKolor=clRed"},
                           {"oknoglowne.jpg", picture.left(picture.size() / 2)}});
    start();
    openSettings([](SettingsWindow& window) {
        pressStrip(window, 150);
        click(window.acceptArea());
    });
    EXPECT_EQ(messages.texts(), QStringList({"Skórka Broken zawiera błędy.\rSprawdź tę skórkę."}));
    EXPECT_EQ(state.appearance.skinIndex, 0);
    EXPECT_EQ(state.settings.skinName, "Black");
    openSettings([](SettingsWindow& window) {
        EXPECT_EQ(window.skinStrip().chosen(), 0);
        const QImage strip = stripShot(window);
        EXPECT_TRUE(near(strip.pixel(skinFrameTop(0)), kBlack));
        EXPECT_TRUE(near(strip.pixel(skinFrameTop(1)), kWhiteRgb));
        sendKey(&window, Qt::Key_Escape);
    });
}

// A strip of 1200 and a list of 400 pixels cut the ninth skin and set short
// and left any further ones out; the strip and the list now fit their lists.
TEST_F(SettingsWindowTest, TheNinthSkinAndSetAreDrawnAndCanBeChosen) {
    // Nine columns take 9·140 = 1260 pixels and nine rows 9·45 = 405, each past the sizes named
    // above.
    addSkins(8);
    addPieceSets(8);
    start();
    openSettings([](SettingsWindow& window) {
        // Six steps take the view from columns 0 to 2 to columns 6 to 8; the right arrow must show
        // before each one.
        for (int i = 0; i < 6; ++i) {
            ASSERT_TRUE(window.rightArrow()->isVisible()) << i;
            click(window.rightArrow());
        }
        EXPECT_FALSE(window.rightArrow()->isVisible());
        EXPECT_EQ(window.firstVisibleSkin(), 7);
        // Columns 6 to 8 in view; the last one chosen past x = 1200.
        pressStrip(window, 8 * 140 + 110);
        EXPECT_EQ(window.skinStrip().chosen(), 8);
        const QImage viewport = viewportShot(window);
        // Column 8 is the third in view, starting at viewport x 280. Its preview starts 10 in, so
        // x 400 lies 110 into the preview, and x 418 is the frame's right edge.
        EXPECT_TRUE(near(viewport.pixel(2 * 140 + 10 + 110, 50), previewColour(8)));
        EXPECT_TRUE(near(viewport.pixel(2 * 140 + 138, 60), kBlack));  // right edge of the frame

        // Rows 6 to 8 in view; the last one chosen past y = 400.
        window.pieceSetList().scrollBar()->setPosition(6);
        // At position 6, the seen y 131 = 2·45 + 41 lies in row 8, near its bottom.
        pressList(window, 2 * 45 + 41);
        EXPECT_EQ(window.pieceSetList().selected(), 8);
        const QImage list = listShot(window);
        // Row 8's preview is checked at x 100, 14 below the row's seen top, and its frame's bottom
        // edge at seen y 132.
        EXPECT_TRUE(near(list.pixel(20 + 80, 2 * 45 + 6 + 8), previewColour(8)));
        EXPECT_TRUE(near(list.pixel(100, 2 * 45 + 42), kBlack));  // bottom edge of the frame
        sendKey(&window, Qt::Key_Return);
    });
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(state.appearance.skinIndex, 8);
    EXPECT_EQ(state.settings.skinName, "Skin 8");
    EXPECT_EQ(state.appearance.pieceSetIndex, 8);
    EXPECT_EQ(state.settings.pieceSetName, "Set 8");
    // The applied tiles come from the ninth set, drawn in previewColour(8).
    EXPECT_TRUE(
        test::nearColour(program->appearance().pieceTiles().pixel(16, 16), previewColour(8), 8));
}

// Looked up by its name, the second of two sets of one name gave the first.
TEST_F(SettingsWindowTest, OfTwoSetsOfOneNameTheOneChosenIsApplied) {
    // Both sets are named Twin and are listed as rows 1 and 2 after the built-in set. The press at
    // y 100 = 2·45 + 10 chooses row 2, the blue one. The blue tiles load and row 2 is framed next
    // time, which the shared name alone could not tell apart.
    addPieceSet("a.puz", "Twin", kRed, kRed);
    addPieceSet("b.puz", "Twin", kBlue, kBlue);
    start();
    openSettings([](SettingsWindow& window) {
        pressList(window, 2 * 45 + 10);
        sendKey(&window, Qt::Key_Return);
    });
    EXPECT_EQ(state.appearance.pieceSetIndex, 2);
    EXPECT_EQ(state.settings.pieceSetName, "Twin");
    EXPECT_TRUE(test::nearColour(program->appearance().pieceTiles().pixel(16, 16), kBlue));
    openSettings([](SettingsWindow& window) {
        EXPECT_EQ(window.pieceSetList().selected(), 2);
        EXPECT_TRUE(window.pieceSetList().isFramed(2));
        sendKey(&window, Qt::Key_Escape);
    });
}

// ---- Keys ---------------------------------------------------------------

// The control with the keyboard, after Tab pressed `times` times in it.
QWidget* afterTabs(int times) {
    // Each Tab goes to whichever control holds the focus at that moment, so the presses follow the
    // focus chain.
    for (int i = 0; i < times; ++i) {
        sendKey(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return QApplication::focusWidget();
}

// Once the strip is scrolled right, both arrows show. Tab from the strip then visits the right
// arrow, the list, cancel, accept and the left arrow before coming back to the strip. Shift+Tab
// from the strip goes to the left arrow, where Space scrolls back to the first column.
TEST_F(SettingsWindowTest, TabReachesEveryControlThatShows) {
    addSkins(4);
    addPieceSets(2);
    start();
    openSettings([](SettingsWindow& window) {
        window.scrollSkinsRight();  // both arrows show
        window.skinStrip().setFocus(Qt::TabFocusReason);
        const std::vector<QWidget*> round = {window.rightArrow(), window.pieceSetList().surface(),
                                             window.cancelArea(), window.acceptArea(),
                                             window.leftArrow(),  &window.skinStrip()};
        for (QWidget* next : round) {
            EXPECT_EQ(afterTabs(1), next) << next->accessibleName().toStdString();
        }
        sendKey(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), window.leftArrow());
        // A focused arrow scrolls with Space as with a click.
        sendKey(window.leftArrow(), Qt::Key_Space);
        EXPECT_EQ(window.firstVisibleSkin(), 1);
        window.cancelSettings();
    });
}

// Each Right moves the choice one column and is taken by the strip; at the last column it stays
// put. The view follows the choice, so column 5 leaves columns 3 to 5 in view. Home and End jump
// to the ends, and Return in the strip still reaches the window and accepts.
TEST_F(SettingsWindowTest, ArrowsInTheStripChooseASkinAndBringItIntoView) {
    addSkins(5);
    start();
    openSettings([](SettingsWindow& window) {
        window.skinStrip().setFocus(Qt::TabFocusReason);
        for (int column = 1; column <= 5; ++column) {
            EXPECT_TRUE(sendKey(&window.skinStrip(), Qt::Key_Right));
            EXPECT_EQ(window.chosenSkin(), column);
        }
        sendKey(&window.skinStrip(), Qt::Key_Right);  // the last already
        EXPECT_EQ(window.chosenSkin(), 5);
        EXPECT_EQ(window.firstVisibleSkin(), 4);  // columns 3 to 5 in view
        EXPECT_FALSE(window.rightArrow()->isVisible());
        sendKey(&window.skinStrip(), Qt::Key_Home);
        EXPECT_EQ(window.chosenSkin(), 0);
        EXPECT_EQ(window.firstVisibleSkin(), 1);
        sendKey(&window.skinStrip(), Qt::Key_End);
        EXPECT_EQ(window.chosenSkin(), 5);
        // Enter still accepts, with the skin chosen from the keyboard.
        sendKey(&window.skinStrip(), Qt::Key_Return);
    });
    EXPECT_EQ(state.appearance.skinIndex, 5);
}

// Down and Up step through the five rows. End reaches row 4 and scrolls by 2·45, so the last three
// rows, 2 to 4, are in view. Escape from the list cancels, so the built-in set stays in use.
TEST_F(SettingsWindowTest, ArrowsInTheListChooseAPieceSet) {
    addPieceSets(4);
    start();
    openSettings([](SettingsWindow& window) {
        QWidget* list = window.pieceSetList().surface();
        list->setFocus(Qt::TabFocusReason);
        sendKey(list, Qt::Key_Down);
        sendKey(list, Qt::Key_Down);
        EXPECT_EQ(window.chosenPieceSet(), 2);
        sendKey(list, Qt::Key_End);
        EXPECT_EQ(window.chosenPieceSet(), 4);
        EXPECT_EQ(window.pieceSetList().scrollOffset(), 2 * 45);  // rows 2 to 4 in view
        sendKey(list, Qt::Key_Up);
        EXPECT_EQ(window.chosenPieceSet(), 3);
        sendKey(list, Qt::Key_Escape);  // cancels: nothing applied
    });
    EXPECT_EQ(state.appearance.pieceSetIndex, 0);
}

// The focus handed to the strip as the window opens draws nothing. A key in the strip turns on a
// dotted frame, and a Tab away removes it.
TEST_F(SettingsWindowTest, TheFocusShowsOnlyOnceTheKeyboardIsUsed) {
    addSkins(2);
    start();
    openSettings([](SettingsWindow& window) {
        // Handed the focus as the window opens: nothing shows.
        ASSERT_EQ(QApplication::focusWidget(), &window.skinStrip());
        EXPECT_FALSE(window.skinStrip().showsFocus());
        // Counts dark pixels (grey below 64) down the viewport's leftmost column of pixels, where
        // the focus frame runs.
        auto darkOnLeftEdge = [&] {
            const QImage shot = window.skinViewport()->grab().toImage();
            int dark = 0;
            for (int y = 0; y < shot.height(); ++y) {
                dark += qGray(shot.pixel(0, y)) < 64 ? 1 : 0;
            }
            return dark;
        };
        EXPECT_EQ(darkOnLeftEdge(), 0);
        sendKey(&window.skinStrip(), Qt::Key_Right);
        EXPECT_TRUE(window.skinStrip().showsFocus());
        // A dotted frame round the strip in view.
        EXPECT_GT(darkOnLeftEdge(), 40);
        sendKey(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_FALSE(window.skinStrip().showsFocus());
        EXPECT_EQ(darkOnLeftEdge(), 0);
        window.cancelSettings();
    });
}

// In English, the dialog, the two lists and the controls all carry names for assistive tools. Each
// skin item is named by its skin and author joined with a comma, and the selected state follows
// choose(). The set list starts with the built-in set, before the added one.
TEST_F(SettingsWindowTest, ScreenReadersSeeTheSkinsAndSetsAsListsOfNames) {
    addSkins(2);
    addPieceSets(1);
    start();
    program->setLanguage(QStringLiteral("ang"));
    openSettings([](SettingsWindow& window) {
        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&window);
        EXPECT_EQ(dialog->role(), QAccessible::Dialog);
        EXPECT_EQ(dialog->text(QAccessible::Name), QStringLiteral("Properties"));
        QAccessibleInterface* skins = QAccessible::queryAccessibleInterface(&window.skinStrip());
        EXPECT_EQ(skins->role(), QAccessible::List);
        EXPECT_EQ(skins->text(QAccessible::Name), QStringLiteral("Skins"));
        ASSERT_EQ(skins->childCount(), 3);
        EXPECT_EQ(skins->child(0)->text(QAccessible::Name), QStringLiteral("Black, A. Norbel"));
        EXPECT_EQ(skins->child(1)->role(), QAccessible::ListItem);
        EXPECT_TRUE(skins->child(0)->state().selected);
        window.skinStrip().choose(2);
        EXPECT_FALSE(skins->child(0)->state().selected);
        EXPECT_TRUE(skins->child(2)->state().selected);
        EXPECT_TRUE(skins->child(2)->text(QAccessible::Name).startsWith("Skin 2"));

        QAccessibleInterface* sets =
            QAccessible::queryAccessibleInterface(window.pieceSetList().surface());
        EXPECT_EQ(sets->text(QAccessible::Name), QStringLiteral("Puzzles"));
        ASSERT_EQ(sets->childCount(), 2);
        EXPECT_EQ(sets->child(0)->text(QAccessible::Name), QStringLiteral("Klasyk"));
        EXPECT_EQ(sets->child(1)->text(QAccessible::Name), QStringLiteral("Set 1"));

        QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(window.acceptArea());
        EXPECT_EQ(ok->role(), QAccessible::Button);
        EXPECT_EQ(ok->text(QAccessible::Name), QStringLiteral("Ok"));
        EXPECT_EQ(
            QAccessible::queryAccessibleInterface(window.rightArrow())->text(QAccessible::Name),
            QStringLiteral("Next skins"));
        window.cancelSettings();
    });
}

}  // namespace
}  // namespace tavora
