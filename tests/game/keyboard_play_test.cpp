/*
 * Plays the game from the keyboard and checks what screen readers are told. The fixture starts the
 * program windows and then a two-board game built from the given ten rows. Helpers send key
 * presses synchronously and step a picked piece with arrows onto a cell. Another helper solves a
 * board with digit keys, arrows and Return, and another searches the accessible tree depth first.
 * The tests cover picking, the outline, moving and laying pieces, the pause after a solved board
 * and modal dialogs. They also check the names, descriptions and announcements read aloud, in both
 * languages.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "game/board_windows.h"
#include "game/main_window.h"
#include "game/piece_window.h"
#include "game/program_windows.h"
#include "look/appearance.h"
#include "look/builtin_resources.h"
#include "model/piece_outline.h"
#include "model/piece_rules.h"
#include "platform/window_place.h"
#include "tests/support/boards.h"
#include "tests/support/memory_storage.h"
#include "tests/support/modal_driver.h"
#include "tests/support/package_folder.h"
#include "tests/support/player_game.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_sound.h"
#include "ui/about_window.h"
#include "ui/congratulations_window.h"
#include "ui/menu_window.h"
#include "ui/statistics_window.h"

namespace tavora {
namespace {

// The event is sent synchronously, so the result tells whether a window took the key as its own.
bool sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

// The game with a two-board package in play for Ala, the keys sent to its
// windows as the window system would deliver them.
class KeyboardPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        putPackage(folder.path(), QStringLiteral("a.dat"), smallPackage());
        state.folders.userDataHome = dataHome.path();
        program = std::make_unique<ProgramWindows>(state, messages, sound, storage, folder.path(),
                                                   [](int) {});
        ASSERT_TRUE(program->start());
        // The pause and package-finished tests rely on there being two boards.
        startTwoBoardGame(state, program->board(),
                          {"..aab.....", "..abb.....", "..........", "..........", "..........",
                           "..........", "..........", "..........", "..........", ".........."});
    }

    MainWindow& main() { return program->mainWindow(); }
    QPoint mainPlace() { return main().place().place(); }
    // This reads the place kept for piece n, not the widget's position.
    QPoint placeOf(int n) { return program->pieceWindow(n).place().place(); }

    // Steps the picked piece n with arrows sent to `window` onto `cell`.
    void stepTo(QWidget* window, int n, GridPoint cell) {
        const QPoint target = cellPosition(cell, mainPlace());
        // Horizontal steps come first, then vertical ones. Each axis is capped at 20 presses, so a
        // key that fails to move the piece ends in the assertion instead of a loop.
        for (int i = 0; i < 20 && placeOf(n).x() != target.x(); ++i) {
            sendKey(window, placeOf(n).x() < target.x() ? Qt::Key_Right : Qt::Key_Left);
        }
        for (int i = 0; i < 20 && placeOf(n).y() != target.y(); ++i) {
            sendKey(window, placeOf(n).y() < target.y() ? Qt::Key_Down : Qt::Key_Up);
        }
        ASSERT_EQ(placeOf(n), target);
    }

    void solveWithKeys() {
        for (const int n : {1, 2}) {
            // Key_0 + n is the digit key for piece n.
            sendKey(&main(), Qt::Key_0 + n);
            const PieceRecord& piece = state.game.piece(n);
            stepTo(&main(), n, {piece.targetColumn, piece.targetRow});
            // Return lays the picked piece. After both pieces are laid, the board is solved.
            sendKey(&main(), Qt::Key_Return);
        }
    }

    QString nameOf(QObject* object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    }

    // The accessible object under `root` with this role whose name starts so.
    QAccessibleInterface* find(QAccessibleInterface* root, QAccessible::Role role,
                               const QString& start) {
        // The search is depth first in child order, and the first match wins. A child slot with no
        // interface is skipped.
        for (int i = 0; i < root->childCount(); ++i) {
            QAccessibleInterface* child = root->child(i);
            if (child == nullptr) {
                continue;
            }
            // Invisible objects are passed over. Only the start of the name must match, because
            // labels carry their value after the heading.
            if (child->role() == role && !child->state().invisible &&
                child->text(QAccessible::Name).startsWith(start)) {
                return child;
            }
            if (QAccessibleInterface* deeper = find(child, role, start)) {
                return deeper;
            }
        }
        return nullptr;
    }

    QTemporaryDir folder;
    QTemporaryDir dataHome;
    ProgramState state;
    RecordingMessages messages;
    RecordingSound sound;
    MemoryStorage storage;
    std::unique_ptr<ProgramWindows> program;
};

TEST_F(KeyboardPlayTest, TabAndNumbersPickFromTheMainWindowAndFromAPieceWindow) {
    // Tab is a key of the game there, not a move of the focus.
    EXPECT_TRUE(sendKey(&main(), Qt::Key_Tab));
    // With nothing picked, Tab picks piece 1.
    EXPECT_EQ(program->board().pickedPiece(), 1);
    // Tab sent to a piece window moves on to piece 2, and is accepted there too.
    EXPECT_TRUE(sendKey(&program->pieceWindow(1), Qt::Key_Tab));
    EXPECT_EQ(program->board().pickedPiece(), 2);
    // Shift+Tab arrives as Backtab and steps back to piece 1.
    sendKey(&program->pieceWindow(2), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(program->board().pickedPiece(), 1);
    // Keypad digits pick like the main-row digits.
    sendKey(&main(), Qt::Key_2, Qt::KeypadModifier);
    EXPECT_EQ(program->board().pickedPiece(), 2);
    sendKey(&main(), Qt::Key_1, Qt::ControlModifier);  // not a key of the game
    EXPECT_EQ(program->board().pickedPiece(), 2);
}

TEST_F(KeyboardPlayTest, ThePickedPieceShowsATwoPixelOutlineInsideItsOwnWindow) {
    // The picture before picking is the unoutlined reference.
    const QImage plain = program->pieceWindow(1).picture();
    sendKey(&main(), Qt::Key_1);
    const QImage outlined = program->pieceWindow(1).picture();
    EXPECT_TRUE(program->boardWindows().isPieceOutlined(1));
    // Piece 1 is an L: cells (0,0), (0,1) and (1,1) of its window.
    const QRgb edge = outlined.pixel(10, 0);
    EXPECT_NE(edge, plain.pixel(10, 0));
    EXPECT_EQ(outlined.pixel(10, 1), edge);
    EXPECT_EQ(outlined.pixel(0, 40), edge);
    EXPECT_EQ(outlined.pixel(10, 2), plain.pixel(10, 2));
    EXPECT_EQ(outlined.pixel(20, 20), plain.pixel(20, 20));
    EXPECT_EQ(outlined.pixel(50, 10), plain.pixel(50, 10));  // outside the piece
    // It stands out against the tile and against the dark board panel the
    // piece starts on, as far as one colour can against a mid-tone tile
    // (white here); over the light grid it takes another colour.
    auto rgb = [](QRgb pixel) {
        return Rgb{static_cast<uint8_t>(qRed(pixel)), static_cast<uint8_t>(qGreen(pixel)),
                   static_cast<uint8_t>(qBlue(pixel))};
    };
    // Contrast is measured against the mean of the tile's first 32 by 32 block and against one
    // sample of the board panel picture.
    const Rgb tile = meanColour(builtinJpeg(QStringLiteral("but35")), 0, 0, 32, 32);
    const Rgb panel = rgb(program->appearance().picture(SkinSlot::BoardPanel).pixel(140, 90));
    EXPECT_GE(contrastRatio(rgb(edge), tile), 2.5);
    EXPECT_GE(contrastRatio(rgb(edge), panel), 3.0);
    // Over the grid the outline switches colour, and the new colour must contrast with both the
    // tile and the grid's mean.
    stepTo(&main(), 1, {3, 1});
    const QRgb overGrid = program->pieceWindow(1).picture().pixel(10, 0);
    EXPECT_NE(overGrid, edge);
    const Rgb grid = meanColour(builtinJpeg(QStringLiteral("siatka")), 0, 0, 32, 32);
    EXPECT_GE(contrastRatio(rgb(overGrid), tile), 3.0);
    EXPECT_GE(contrastRatio(rgb(overGrid), grid), 3.0);

    sendKey(&main(), Qt::Key_2);
    // Picking piece 2 leaves piece 1's picture exactly as it was before any pick.
    EXPECT_EQ(program->pieceWindow(1).picture(), plain);
    EXPECT_FALSE(program->boardWindows().isPieceOutlined(1));
    EXPECT_TRUE(program->boardWindows().isPieceOutlined(2));
}

TEST_F(KeyboardPlayTest, ArrowsStepThePieceWindowAndEnterLaysItOnItsCell) {
    sendKey(&main(), Qt::Key_1);
    stepTo(&program->pieceWindow(1), 1, {3, 1});  // its place
    // Stepping plays no sound; only the landing does.
    EXPECT_TRUE(sound.played.empty());
    EXPECT_TRUE(sendKey(&program->pieceWindow(1), Qt::Key_Enter, Qt::KeypadModifier));
    EXPECT_EQ(placeOf(1), cellPosition({3, 1}, mainPlace()));
    EXPECT_TRUE(state.game.piece(1).placed);
    EXPECT_EQ(sound.played, std::vector<SoundId>{SoundId::PieceLanded});
    // Laying a piece also drops the pick and its outline.
    EXPECT_EQ(program->board().pickedPiece(), 0);
    EXPECT_FALSE(program->boardWindows().isPieceOutlined(1));
}

TEST_F(KeyboardPlayTest, SpaceDropsAndEscapeSendsHome) {
    sendKey(&main(), Qt::Key_2);
    sendKey(&main(), Qt::Key_Down);
    sendKey(&main(), Qt::Key_Escape);
    // Escape returns the piece to its home but keeps it picked.
    EXPECT_EQ(placeOf(2), pieceHome(2, mainPlace()));
    EXPECT_EQ(program->board().pickedPiece(), 2);
    stepTo(&main(), 2, {4, 1});  // its place
    // Space lays the piece like Return.
    sendKey(&main(), Qt::Key_Space);
    EXPECT_TRUE(state.game.piece(2).placed);
}

TEST_F(KeyboardPlayTest, TheKeysSolveTheBoardAndDoNothingDuringThePause) {
    solveWithKeys();
    // Solving the first board moves the player to board index 1 and starts the pause.
    EXPECT_EQ(state.players[0].boardIndex, 1);
    ASSERT_TRUE(program->board().isPausing());
    const QPoint before = placeOf(1);
    // During the pause Tab picks nothing and the arrow leaves piece 1 where it was.
    sendKey(&main(), Qt::Key_Tab);
    sendKey(&main(), Qt::Key_Left);
    EXPECT_EQ(program->board().pickedPiece(), 0);
    EXPECT_EQ(placeOf(1), before);
    // This waits up to five seconds for the pause to end. After that, Tab picks piece 1 of the
    // next board.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !program->board().isPausing(); }, 5000));
    sendKey(&main(), Qt::Key_Tab);
    EXPECT_EQ(program->board().pickedPiece(), 1);
}

TEST_F(KeyboardPlayTest, TheKeysDoNothingWhileADialogIsOpen) {
    ModalDriver driver;
    // It starts at -1, so a 0 afterwards proves that the callback ran while the dialog was open.
    int pickedMeanwhile = -1;
    // The driver runs this while the about window is open. Keys sent to the main window and to a
    // piece window meanwhile must not pick.
    driver.whenOpen<AboutWindow>([&](AboutWindow& about) {
        sendKey(&main(), Qt::Key_Tab);
        sendKey(&program->pieceWindow(1), Qt::Key_1);
        pickedMeanwhile = program->board().pickedPiece();
        about.closeAbout();
    });
    program->carryOutMenuEntry(MenuEntry::About);
    EXPECT_EQ(pickedMeanwhile, 0);
    // Once the dialog is closed, Tab picks again.
    sendKey(&main(), Qt::Key_Tab);
    EXPECT_EQ(program->board().pickedPiece(), 1);
}

// ---- Screen readers ---------------------------------------------------------

TEST_F(KeyboardPlayTest, TheMainWindowReadsItsLabelsWithTheirHeadings) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&main());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Tavora"));
    ASSERT_NE(find(window, QAccessible::StaticText, QStringLiteral("Gracz: Ala")), nullptr);
    ASSERT_NE(find(window, QAccessible::StaticText, QStringLiteral("Zestaw: Zestaw")), nullptr);
    ASSERT_NE(find(window, QAccessible::StaticText, QStringLiteral("Runda: 1 z 2")), nullptr);
    // One tick moves the time label to 1.
    program->board().clockTick();
    ASSERT_NE(find(window, QAccessible::StaticText, QStringLiteral("Czas: 1")), nullptr);
    QAccessibleInterface* close = find(window, QAccessible::Button, QStringLiteral("Zamknij"));
    ASSERT_NE(close, nullptr);
    ASSERT_NE(find(window, QAccessible::MenuItem, QStringLiteral("Gra")), nullptr);

    // Switching the language rewrites the labels, button and menu, and the same interface is
    // searched again.
    program->setLanguage(QStringLiteral("ang"));
    EXPECT_NE(find(window, QAccessible::StaticText, QStringLiteral("Player: Ala")), nullptr);
    EXPECT_NE(find(window, QAccessible::StaticText, QStringLiteral("Time: 1")), nullptr);
    EXPECT_NE(find(window, QAccessible::Button, QStringLiteral("Close")), nullptr);
    EXPECT_NE(find(window, QAccessible::MenuItem, QStringLiteral("Game")), nullptr);
}

TEST_F(KeyboardPlayTest, APieceWindowSaysWhichPieceItIsAndWhetherItIsPlaced) {
    PieceWindow& window = program->pieceWindow(1);
    QAccessibleInterface* piece = QAccessible::queryAccessibleInterface(&window);
    EXPECT_EQ(piece->role(), QAccessible::Graphic);
    // The name gives the piece's number and whether it is placed. The description appears only
    // while the piece is picked by keyboard.
    EXPECT_EQ(piece->text(QAccessible::Name), QStringLiteral("Klocek 1, poza swoim miejscem"));
    sendKey(&main(), Qt::Key_1);
    EXPECT_EQ(piece->text(QAccessible::Description), QStringLiteral("Wybrany klawiaturą"));
    stepTo(&main(), 1, {3, 1});
    sendKey(&main(), Qt::Key_Return);
    EXPECT_EQ(piece->text(QAccessible::Name), QStringLiteral("Klocek 1, na swoim miejscu"));
    // Laying the piece clears the description.
    EXPECT_TRUE(piece->text(QAccessible::Description).isEmpty());
    program->setLanguage(QStringLiteral("ang"));
    EXPECT_EQ(piece->text(QAccessible::Name), QStringLiteral("Piece 1, in its place"));
}

TEST_F(KeyboardPlayTest, ASolvedBoardAndAFinishedPackageAreAnnounced) {
    QWidget* status = main().statusLine();
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(status);
    EXPECT_EQ(line->role(), QAccessible::StatusBar);
    // Before any move, the status line names the new board.
    EXPECT_EQ(line->text(QAccessible::Name), QStringLiteral("Nowa plansza: Próbna"));

    // The spy keeps every announcement, including those the status line later replaces.
    QSignalSpy announced(&main(), &MainWindow::statusAnnounced);
    auto said = [&] {
        QStringList texts;
        for (const QList<QVariant>& each : announced) {
            texts << each.at(0).toString();
        }
        return texts;
    };
    solveWithKeys();
    // The solved board is said, then its time ("Ułożona w 0:01").
    const QString solved = line->text(QAccessible::Name);
    EXPECT_TRUE(solved.startsWith(QStringLiteral("Ułożona w 0:"))) << solved.toStdString();
    // The next board, of the same name as the last, is announced all the same.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !program->board().isPausing(); }, 5000));
    // The expected order is the solved message, the time line, and then the next board's name,
    // even though that name repeats the last one.
    EXPECT_EQ(said(), (QStringList{QStringLiteral("Plansza rozwiązana."), solved,
                                   QStringLiteral("Nowa plansza: Próbna")}));
    EXPECT_EQ(line->text(QAccessible::Name), QStringLiteral("Nowa plansza: Próbna"));

    ModalDriver driver;
    QString shownAtCongratulations;
    // Solving the second board finishes the package. While congratulations is open, the status
    // line already reads the finished message. The driver closes it and then statistics.
    driver.whenOpen<CongratulationsWindow>([&](CongratulationsWindow& window) {
        shownAtCongratulations = line->text(QAccessible::Name);
        window.closeCongratulations();
    });
    driver.whenOpen<StatisticsWindow>([](StatisticsWindow& window) { window.closeStatistics(); });
    solveWithKeys();
    // The driver reports done once both dialogs have been handled, and the wait allows five
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return driver.done(); }, 5000));
    EXPECT_EQ(shownAtCongratulations, QStringLiteral("Zestaw ukończony."));
    EXPECT_EQ(said().back(), QStringLiteral("Zestaw ukończony."));
}

}  // namespace
}  // namespace tavora
