/*
 * Runs the started program on a small two-board game and checks how the windows act together.
 * Piece windows sit at their homes, cut to their cells and painted from the built-in tile strip. A
 * mouse drag lays a piece on its cell. Pieces follow the main window when it is dragged, hidden or
 * minimised. The tests also cover the board clock and what a solved board shows. Further fixtures
 * check starting, saving settings at shutdown and reading packages, with failures caught by
 * RecordingMessages.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "data/configuration.h"
#include "game/board_windows.h"
#include "game/main_window.h"
#include "game/piece_window.h"
#include "game/program_windows.h"
#include "look/appearance.h"
#include "look/builtin_resources.h"
#include "model/board_rules.h"
#include "model/piece_rules.h"
#include "platform/window_place.h"
#include "tests/support/boards.h"
#include "tests/support/memory_storage.h"
#include "tests/support/package_folder.h"
#include "tests/support/player_game.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_sound.h"

namespace tavora {
namespace {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        putPackage(folder.path(), QStringLiteral("a.dat"), smallPackage());
        state.folders.userDataHome = dataHome.path();
        program = std::make_unique<ProgramWindows>(state, messages, sound, storage, folder.path(),
                                                   [](int) {});
        ASSERT_TRUE(program->start());
        // The letters mark the two pieces: a at columns 2 and 3 of row 1 and column 2 of row 2, b
        // at column 4 of row 1 and columns 3 and 4 of row 2, so each is an L of three cells.
        startTwoBoardGame(state, program->board(),
                          {"..........", "..aab.....", "..abb.....", "..........", "..........",
                           "..........", "..........", "..........", "..........", ".........."});
    }

    void mouse(PieceWindow& window, QEvent::Type type, QPoint global, Qt::MouseButtons held) {
        // Move events name no button of their own but report the left button as held; press and
        // release name the left button.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        // The local point stays at (3,3) for every event; only the global point varies.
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

TEST_F(ProgramTest, StartingABoardShowsTheUsedPiecesAtHomeCutAndPainted) {
    const QPoint main = program->mainWindow().place().place();
    const RgbImage tiles = builtinJpeg(QStringLiteral("but35"));
    // Pieces 1 and 2 are the ones this board uses; pieces 3 to 10 stay hidden.
    for (int n = 1; n <= 10; ++n) {
        PieceWindow& window = program->pieceWindow(n);
        if (n > 2) {
            EXPECT_FALSE(window.isVisible()) << n;
            continue;
        }
        EXPECT_TRUE(window.isVisible()) << n;
        EXPECT_EQ(window.place().place(), pieceHome(n, main)) << n;
        // Both pieces are L shapes of three cells within a 2 x 2 box.
        const QRect first = pieceRegionRects(state.game.piece(n)).front();
        EXPECT_TRUE(window.mask().contains(first.center())) << n;
        EXPECT_FALSE(window.mask().contains(QPoint(100, 100))) << n;
        // Offset of the cell centre within its 32-pixel cell. QRect puts the centre 15 pixels in,
        // so piece 2 samples the strip at (47,15).
        const QPoint inCell = first.center() - first.topLeft();
        const Rgb tile = tiles.pixel((n - 1) * 32 + inCell.x(), inCell.y());
        EXPECT_EQ(window.picture().pixel(first.center()), qRgb(tile.r, tile.g, tile.b)) << n;
    }
    EXPECT_TRUE(program->mainWindow().isBoardPanelVisible());
    // The round label shows the first of two boards.
    EXPECT_EQ(program->mainWindow().labels().round, QStringLiteral("1 z 2"));
}

TEST_F(ProgramTest, ThePlayerGameClockTicksEverySecondPrecisely) {
    EXPECT_TRUE(program->boardWindows().clock().isActive());
    // PreciseTimer asks for millisecond accuracy instead of the coarse default.
    EXPECT_EQ(program->boardWindows().clock().interval(), 1000);
    EXPECT_EQ(program->boardWindows().clock().timerType(), Qt::PreciseTimer);
}

TEST_F(ProgramTest, AMouseDragLaysAPieceOnItsCellWithTheLandingSound) {
    PieceWindow& window = program->pieceWindow(1);
    const QPoint main = program->mainWindow().place().place();
    const QPoint start = window.place().place();
    const QPoint target = cellPosition({3, 2}, main);
    // The grip point is 10 pixels into the window from its corner.
    const QPoint grip = start + QPoint(10, 10);
    mouse(window, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    mouse(window, QEvent::MouseMove, grip + (target - start) / 2, Qt::LeftButton);
    // The last move overshoots by (9,-7), the release comes exactly at the offset, and the piece
    // ends on the target cell.
    mouse(window, QEvent::MouseMove, grip + (target - start) + QPoint(9, -7), Qt::LeftButton);
    mouse(window, QEvent::MouseButtonRelease, grip + (target - start), Qt::NoButton);
    EXPECT_EQ(window.place().place(), target);
    // Both the recorded place and the widget's real position match the target, so the window
    // itself was moved.
    EXPECT_EQ(window.pos(), target);
    EXPECT_TRUE(state.game.piece(1).placed);
    // Exactly one sound is played, the landing one.
    EXPECT_EQ(sound.played, (std::vector<SoundId>{SoundId::PieceLanded}));
}

TEST_F(ProgramTest, DraggingTheMainWindowTakesThePiecesAlong) {
    const QPoint before = program->pieceWindow(2).place().place();
    // Emitting the signal directly stands for dragging the main window's title by (12,8).
    emit program->mainWindow().titleDragged(QPoint(12, 8));
    EXPECT_EQ(program->pieceWindow(2).place().place(), before + QPoint(12, 8));
    // Piece 5 is not used, so the move does not show it.
    EXPECT_FALSE(program->pieceWindow(5).isVisible());
}

TEST_F(ProgramTest, HidingTheBoardHidesPiecesAndPanelAndShowingBringsThemBack) {
    program->board().hideBoard();
    EXPECT_FALSE(program->pieceWindow(1).isVisible());
    EXPECT_FALSE(program->mainWindow().isBoardPanelVisible());
    program->board().showBoard();
    EXPECT_TRUE(program->pieceWindow(1).isVisible());
    EXPECT_TRUE(program->pieceWindow(2).isVisible());
    // Only the pieces this board uses come back.
    EXPECT_FALSE(program->pieceWindow(3).isVisible());
}

TEST_F(ProgramTest, MinimisingTheMainWindowTakesThePiecesAlong) {
    program->mainWindow().show();
    program->mainWindow().showMinimized();
    EXPECT_FALSE(program->pieceWindow(1).isVisible());
    EXPECT_FALSE(program->pieceWindow(2).isVisible());
    program->mainWindow().showNormal();
    EXPECT_TRUE(program->pieceWindow(1).isVisible());
    EXPECT_TRUE(program->pieceWindow(2).isVisible());
}

TEST_F(ProgramTest, ASolvedBoardTellsItsTimeBesideTheBoardAndANewBestInTheLanguage) {
    // Solves both pieces without mouse events: press each one, move its window to its target cell
    // relative to the main window, then drop it.
    const auto solve = [this] {
        for (int n = 1; n <= 2; ++n) {
            const PieceRecord& piece = state.game.piece(n);
            program->board().piecePress(n, QPoint(), false);
            program->pieceWindow(n).place().moveTo(cellPosition(
                {piece.targetColumn, piece.targetRow}, program->mainWindow().place().place()));
            program->board().pieceDrop(n);
        }
    };
    MainWindow& main = program->mainWindow();
    EXPECT_TRUE(main.solveNote().isEmpty());
    // An earlier solve of the first board took 50 seconds.
    state.history.push_back({QStringLiteral("Ala"), QStringLiteral("Zestaw"), 0,
                             QStringLiteral("Próbna"), 50, QDateTime::currentDateTime(), false});
    // Switched before solving, so the note comes out in English.
    program->setLanguage(QStringLiteral("ang"));
    // Each tick counts one second, so 42 ticks read 0:42.
    for (int i = 0; i < 42; ++i) {
        program->board().clockTick();
    }
    solve();
    EXPECT_EQ(main.solveNote(), QStringLiteral("New best! 0:42"));
    EXPECT_EQ(main.solveNoteLine()->accessibleName(), QStringLiteral("New best! 0:42"));
    // Screen readers hear it on the status line.
    EXPECT_EQ(main.statusLine()->accessibleName(), QStringLiteral("New best! 0:42"));
    EXPECT_TRUE(messages.shown.empty());  // no dialog, nothing to click
    // Over the board panel, clear of the caption and of the pieces' homes.
    const QRect note = main.solveNoteLine()->geometry();
    EXPECT_TRUE(main.boardPanel()->geometry().contains(note));
    // The rectangle is given relative to the board panel, so it is shifted by the panel's position
    // before the check.
    EXPECT_FALSE(note.intersects(QRect(160, 48, 249, 13).translated(main.boardPanel()->pos())));
    for (int n = 1; n <= kPieceCount; ++n) {
        // The note's bottom lies above every piece home, so no piece at home covers it.
        EXPECT_LT(note.bottom(), pieceHome(n, QPoint(0, 0)).y());
    }
    // Dark writing on a light field, framed in the skin's colour.
    const QImage shot = main.solveNoteLine()->grab().toImage();
    // The middle of the note's top row is its frame, drawn in the skin's frame colour. A pixel 6
    // in from the left at mid height is the light field.
    EXPECT_EQ(QColor(shot.pixel(shot.width() / 2, 0)), program->appearance().frameColour());
    EXPECT_EQ(QColor(shot.pixel(6, shot.height() / 2)), QColor(0xf4, 0xf1, 0xea));
}

TEST_F(ProgramTest, ARandomBoardSolvedShowsTheCongratulationMessage) {
    program->controller().randomBoard();
    // A random board runs no clock.
    EXPECT_FALSE(program->boardWindows().clock().isActive());
    for (int n = 1; n <= 2; ++n) {
        const PieceRecord& piece = state.game.piece(n);
        program->board().piecePress(n, QPoint(), false);
        program->pieceWindow(n).place().moveTo(cellPosition({piece.targetColumn, piece.targetRow},
                                                            program->mainWindow().place().place()));
        program->board().pieceDrop(n);
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    // A solved random board ends with a message box instead of a note.
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("Gratulacje.\rSpróbuj zagrać jako nowy gracz."));
    // back() is checked because the landing sounds come first and the solve sound last.
    EXPECT_EQ(sound.played.back(), SoundId::BoardSolved);
}

}  // namespace
}  // namespace tavora

namespace tavora {
namespace {

// The program started from a folder holding one package, with a data home
// of its own.
class ProgramStart : public ::testing::Test {
protected:
    // The package is put in the folder after the program is built but before start() reads that
    // folder.
    void SetUp() override {
        state.folders.userDataHome = dataHome.path();
        putPackage(folder.path(), QStringLiteral("a.dat"), smallPackage());
        ASSERT_TRUE(program.start());
    }

    QTemporaryDir folder;
    QTemporaryDir dataHome;
    ProgramState state;
    RecordingMessages messages;
    RecordingSound sound;
    MemoryStorage storage;
    // Declared last, so the folders, state and recording helpers already exist when it is built,
    // and it is destroyed before them.
    ProgramWindows program{state, messages, sound, storage, folder.path(), [](int) {}};
};

TEST_F(ProgramStart, ResolvesTheDataFolderAndSavesTheSettingsAtTheEnd) {
    EXPECT_TRUE(state.folders.configFile.endsWith(QStringLiteral("/Tarnel/Tavora/Tavora.ini")));
    EXPECT_TRUE(QFileInfo::exists(state.folders.configFile));
    // With no configuration file present, start uses the default settings and writes the file.
    EXPECT_EQ(state.settings, Settings{});

    state.settings.languageCode = QStringLiteral("ang");
    // shutdown writes the settings, including the language changed after start.
    program.shutdown();
    EXPECT_TRUE(messages.shown.empty());
    Settings stored;
    ASSERT_TRUE(readSettings(state.folders.configFile, stored));
    EXPECT_EQ(stored.languageCode, QStringLiteral("ang"));
}

TEST_F(ProgramStart, AConfigurationThatCannotBeSavedIsToldInTheCurrentLanguage) {
    // Something took the configuration file's place: it cannot be replaced.
    QFile::remove(state.folders.configFile);
    ASSERT_TRUE(QDir().mkpath(state.folders.configFile + QStringLiteral("/blocked")));
    state.settings.languageCode = QStringLiteral("ang");
    program.shutdown();
    ASSERT_EQ(messages.shown.size(), 1u);
    // The text is English because the language was switched just before shutdown.
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Cannot write file \"")));
    EXPECT_TRUE(messages.shown[0].text.contains(state.folders.configFile));
    // Removes the blocking folder before the temporary directory is torn down.
    QDir(state.folders.configFile).removeRecursively();
}

}  // namespace
}  // namespace tavora

namespace tavora {
namespace {

class ProgramPackagesTest : public ::testing::Test {
protected:
    // No package is put here; each test fills the folder itself.
    void SetUp() override { state.folders.userDataHome = dataHome.path(); }
    QTemporaryDir folder;
    QTemporaryDir dataHome;
    ProgramState state;
    RecordingMessages messages;
    RecordingSound sound;
    MemoryStorage storage;
};

TEST_F(ProgramPackagesTest, AnEmptyPackageFolderEndsTheProgramWithItsMessage) {
    ProgramWindows program(state, messages, sound, storage, folder.path(), [](int) {});
    // With no package, start fails, shows one message and leaves the main window hidden.
    EXPECT_FALSE(program.start());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("Brak dostępnych zestawów w folderze Zestawy.\rAplikacja nie może "
                             "działać."));
    EXPECT_FALSE(program.mainWindow().isVisible());
}

TEST_F(ProgramPackagesTest, DamagedPackagesAreNamedAndLeftOut) {
    putPackage(folder.path(), QStringLiteral("dobry.dat"), smallPackage());
    StoredPackage empty = smallPackage(QStringLiteral("Pusty"));
    // A package with no boards counts as damaged.
    empty.boards.clear();
    putPackage(folder.path(), QStringLiteral("pusty.dat"), empty);
    ProgramWindows program(state, messages, sound, storage, folder.path(), [](int) {});
    // Start still succeeds because the good package remains.
    EXPECT_TRUE(program.start());
    ASSERT_EQ(state.packages.size(), 1u);
    // Only dobry.dat is loaded, and its package name is smallPackage's default.
    EXPECT_EQ(state.packages[0].name, QStringLiteral("Próbny"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("Plik zestawu \"pusty.dat\" jest uszkodzony.\rZostał pominięty."));
}

}  // namespace
}  // namespace tavora
