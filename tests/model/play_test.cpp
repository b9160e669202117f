/*
 * Tests the course of play through two objects sharing one ProgramState. BoardPlay moves, snaps,
 * picks and shows the pieces of the board in play. GameController decides what a solved board, a
 * finished package, a random board or a closed game leads to, and stores it. BoardPlay reaches the
 * windows only through a BoardView, here FakeView, which records each call and keeps piece places;
 * GameController stores through MemoryStorage and tells the player through RecordingMessages,
 * RecordingSound and FakeEvents. Delayed actions wait in FakeView's queue until a test calls
 * runPending, so each test decides when the pause after a solved board ends.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <map>

#include "model/board_play.h"
#include "model/board_rules.h"
#include "model/game_controller.h"
#include "model/piece_rules.h"
#include "model/texts.h"
#include "tests/support/boards.h"
#include "tests/support/memory_storage.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_sound.h"

namespace tavora {
namespace {

// Records what the board asks of the windows; keeps window places like the
// game.
class FakeView : public BoardView {
public:
    QPoint main{200, 100};
    // Indexed by piece number 1 to 10; index 0 is unused.
    std::array<QPoint, 11> places{};
    std::array<bool, 11> visible{};
    // Only the sounds BoardPlay plays through the view; the controller's board-solved sound goes
    // to RecordingSound instead.
    std::vector<SoundId> sounds;
    std::vector<int> arranged;
    std::array<bool, 11> outlinedPieces{};
    // Each piece outlined, in order, so a test can see the picked piece was raised.
    std::vector<int> raised;
    std::vector<int> changedPieces;
    std::vector<Announcement> announcements;
    BoardLabels labels;
    QString timeLabels;
    bool panelVisible = false;
    bool clockRunning = false;
    int outlines = 0;
    int pending = 0;
    // Actions waiting for their delay in milliseconds, run only by runPending.
    std::vector<std::pair<int, std::function<void()>>> later;
    // Runs while pending events are let through, as input handled then.
    std::function<void()> duringPendingEvents;

    QPoint mainPosition() const override { return main; }
    QPoint piecePosition(int n) const override { return places[static_cast<size_t>(n)]; }
    void movePiece(int n, QPoint p) override { places[static_cast<size_t>(n)] = p; }
    void arrangePiece(int n, QPoint home) override {
        arranged.push_back(n);
        places[static_cast<size_t>(n)] = home;
        visible[static_cast<size_t>(n)] = true;
    }
    void setPieceVisible(int n, bool v) override { visible[static_cast<size_t>(n)] = v; }
    bool isPieceVisible(int n) const override { return visible[static_cast<size_t>(n)]; }
    void redrawPiece(int) override {}
    void setPieceOutlined(int n, bool outlined) override {
        outlinedPieces[static_cast<size_t>(n)] = outlined;
        if (outlined) {
            raised.push_back(n);
        }
    }
    void pieceStateChanged(int n) override { changedPieces.push_back(n); }
    void processPendingEvents() override {
        ++pending;
        if (duringPendingEvents) {
            // The hook is moved out and cleared before it runs, so it runs once even if the input
            // it stands for lets pending events through again.
            auto input = std::move(duringPendingEvents);
            duringPendingEvents = nullptr;
            input();
        }
    }
    void playSound(SoundId sound) override { sounds.push_back(sound); }
    void showBoardOutline(const CellGrid&) override { ++outlines; }
    void setBoardLabels(const BoardLabels& l) override {
        labels = l;
        // A full label update also sets the time label that setTimeLabels updates alone.
        timeLabels = l.time;
    }
    void setTimeLabels(const QString& t) override { timeLabels = t; }
    void setBoardPanelVisible(bool v) override { panelVisible = v; }
    void announce(Announcement announcement) override { announcements.push_back(announcement); }
    void setClockRunning(bool running) override { clockRunning = running; }
    void runLater(int ms, std::function<void()> action) override {
        later.emplace_back(ms, std::move(action));
    }

    // Runs the actions waiting for their delay, as the event loop would.
    void runPending() {
        // The queue is moved out first, so an action that schedules another leaves it queued for
        // the next runPending instead of growing the list being run.
        auto actions = std::move(later);
        later.clear();
        for (auto& [ms, action] : actions) {
            action();
        }
    }
};

// Records the finished packages the windows would congratulate.
class FakeEvents : public GameEvents {
public:
    void packageFinished(const FinishedPackage& result) override { finished.push_back(result); }
    void boardRecorded(const SolveNote& note) override { notes.push_back(note); }
    std::vector<FinishedPackage> finished;
    std::vector<SolveNote> notes;
};

// Two pieces side by side: a (target 1,1) and b (target 3,1).
BoardRecord twoPieceBoard(const QString& name) {
    // Cells, columns counted along each string: a at (1, 1), (2, 1), (1, 2); b at (3, 1), (4, 1),
    // (4, 2).
    return boardOf(name, {"aabb......", "a..b......", "..........", "..........", "..........",
                          "..........", "..........", "..........", "..........", ".........."});
}

// The course of play: the board with its pieces, and the controller that
// decides what a solved board leads to.
class PlayTest : public ::testing::Test {
protected:
    ProgramState state;
    FakeView view;
    MemoryStorage storage;
    RecordingMessages messages;
    RecordingSound sound;
    FakeEvents events;
    // Declaration order builds state and view before play, and play before controller, each being
    // given the ones before it.
    BoardPlay play{state, view};
    GameController controller{state, storage, messages, sound, play, events};

    // The text in the current settings' language, to compare with what was shown.
    QString message(MessageCode code) { return messageText(code, state.settings); }

    void startPlayerGame(int boards, int solved, int time) {
        // Starts board `solved` of a package of `boards` boards directly through BoardPlay, with
        // one player who has solved that many boards in `time` seconds; the controller takes no
        // part in starting.
        Package package;
        package.name = QStringLiteral("Zestaw próbny");
        for (int i = 0; i < boards; ++i) {
            package.boards.push_back(twoPieceBoard(QStringLiteral("Plansza %1").arg(i + 1)));
        }
        state.game.packageInPlay = package;
        state.players.push_back({QStringLiteral("Ala"), package.name, solved, time, {}});
        state.game.currentPlayerIndex = 0;
        state.game.currentBoardIndex = solved;
        state.game.elapsedSeconds = time;
        state.game.gameMode = GameMode::PlayerGame;
        play.startBoard(state.game.currentBoardIndex);
    }

    // Drags piece n with the mouse so that its window lands at `to`.
    void dragTo(int n, QPoint to) {
        const QPoint start = view.piecePosition(n);
        // Grips the piece 5 pixels in from its corner; the piece follows the cursor's movement
        // since the press, so the last drag puts its corner at `to`, making up what the halfway
        // drag's integer division left out.
        const QPoint grip = start + QPoint(5, 5);
        play.piecePress(n, grip, false);
        play.pieceDrag(n, grip + (to - start) / 2);
        play.pieceDrag(n, grip + (to - start));
        play.pieceDrop(n);
    }

    // Picks piece n with its number and steps it with the arrows until a
    // drop there snaps it onto `cell`; drops it when asked.
    void keyTo(int n, GridPoint cell, bool drop = true) {
        play.pickPiece(n);
        // The cell a drop would snap a place to, counted from the grid's
        // first (16 pixels before a cell's place to 15 past it).
        auto cellOf = [](int offset) {
            // Floor division by 32 for either sign, as C++ division truncates toward zero: offset
            // -17 gives d -1 and (-1 - 31) / 32 = -1, one cell before the first, while offset -16
            // gives d 0, the first cell.
            const int d = offset + 16;
            return d >= 0 ? d / 32 : (d - 31) / 32;
        };
        // The piece's offset from cell (1, 1)'s place; the step counts are the cells between where
        // a drop now would snap and the target.
        const QPoint at = view.piecePosition(n) - cellPosition({1, 1}, view.main);
        const int columns = cell.column - 1 - cellOf(at.x());
        const int rows = cell.row - 1 - cellOf(at.y());
        for (int i = 0; i < std::abs(columns); ++i) {
            play.movePickedPiece(columns > 0 ? 1 : -1, 0);
        }
        for (int i = 0; i < std::abs(rows); ++i) {
            play.movePickedPiece(0, rows > 0 ? 1 : -1);
        }
        // Left undropped, the piece stays lifted off any cell, which several tests rely on.
        if (drop) {
            play.dropPickedPiece();
        }
    }

    // A random board of pieces 2, 5 and 9 only.
    void startSparseBoard() {
        Package package;
        package.boards.push_back(
            boardOf(QStringLiteral("sparse"),
                    {"bb........", "b.........", "..........", "....e.....", "....e.....",
                     "..........", "..........", "........i.", "........i.", ".........."}));
        state.game.packageInPlay = package;
        state.game.gameMode = GameMode::RandomBoard;
        play.startBoard(0);
    }

    std::vector<int> outlined() const {
        std::vector<int> pieces;
        for (int n = 1; n <= kPieceCount; ++n) {
            if (view.outlinedPieces[static_cast<size_t>(n)]) {
                pieces.push_back(n);
            }
        }
        return pieces;
    }

    void solveBoard() {
        for (int n = 1; n <= kPieceCount; ++n) {
            // Each used piece is dragged 3 and 2 pixels past its target's place, within snapping
            // reach; the drop of the last one completes the board.
            const PieceRecord& piece = state.game.piece(n);
            if (piece.used) {
                dragTo(n, cellPosition({piece.targetColumn, piece.targetRow}, view.main) +
                              QPoint(3, 2));
            }
        }
    }
};

TEST_F(PlayTest, StartingABoardShowsItsPiecesAtHomeAndItsLabels) {
    // Board index 2 is the third board; the round label counts from 1 out of the five boards, and
    // the time label starts from the stored 77 seconds.
    startPlayerGame(5, 2, 77);
    // Only the board's used pieces, 1 and 2, are arranged at their homes.
    EXPECT_EQ(view.arranged, (std::vector<int>{1, 2}));
    EXPECT_EQ(view.places[1], pieceHome(1, view.main));
    EXPECT_EQ(view.labels.boardCaption, QStringLiteral("Plansza: Plansza 3"));
    EXPECT_EQ(view.labels.player, QStringLiteral("Ala"));
    EXPECT_EQ(view.labels.package, QStringLiteral("Zestaw próbny"));
    EXPECT_EQ(view.labels.round, QStringLiteral("3 z 5"));
    EXPECT_EQ(view.labels.time, QStringLiteral("77"));
    EXPECT_TRUE(view.clockRunning);
    EXPECT_TRUE(view.panelVisible);
    EXPECT_TRUE(state.game.inputEnabled);
}

TEST_F(PlayTest, ClockCountsSecondsIntoTheTimeLabels) {
    startPlayerGame(2, 0, 0);
    EXPECT_EQ(view.timeLabels, QStringLiteral("0"));
    // Each tick adds one second to the game and shows the new total.
    play.clockTick();
    play.clockTick();
    EXPECT_EQ(state.game.elapsedSeconds, 2);
    EXPECT_EQ(view.timeLabels, QStringLiteral("2"));
}

TEST_F(PlayTest, DraggingMovesThePieceByTheCursorMovement) {
    startPlayerGame(1, 0, 0);
    const QPoint home = view.places[2];
    // Only the cursor's movement from the press counts: (530, 520) - (500, 500) = (30, 20).
    play.piecePress(2, QPoint(500, 500), false);
    play.pieceDrag(2, QPoint(510, 495));
    play.pieceDrag(2, QPoint(530, 520));
    EXPECT_EQ(view.places[2], home + QPoint(30, 20));
    // Moves after the release are ignored.
    play.pieceDrop(2);
    const QPoint dropped = view.places[2];
    play.pieceDrag(2, QPoint(900, 900));
    EXPECT_EQ(view.places[2], dropped);
}

TEST_F(PlayTest, DropNearItsTargetSnapsPlacesAndSounds) {
    startPlayerGame(1, 0, 0);
    // 15 pixels right and down still snap onto the cell, the far end of the snapping reach.
    dragTo(1, cellPosition({1, 1}, view.main) + QPoint(15, 15));
    EXPECT_EQ(view.places[1], cellPosition({1, 1}, view.main));
    EXPECT_TRUE(state.game.piece(1).placed);
    // One landing sound for the one snap.
    EXPECT_EQ(view.sounds, (std::vector<SoundId>{SoundId::PieceLanded}));
    EXPECT_FALSE(state.game.piece(2).placed);
}

TEST_F(PlayTest, IdenticalShapesAreNotInterchangeable) {
    Package package;
    package.boards.push_back(
        boardOf(QStringLiteral("twins"),
                {"ab........", "..........", "..........", "..........", "..........", "..........",
                 "..........", "..........", "..........", ".........."}));
    state.game.packageInPlay = package;
    state.game.gameMode = GameMode::RandomBoard;
    play.startBoard(0);
    // Piece 1 snaps to column 2 as any place there would, but counts as placed only on its own
    // target.
    dragTo(1, cellPosition({2, 1}, view.main));  // on b's target
    EXPECT_FALSE(state.game.piece(1).placed);
    EXPECT_EQ(state.game.piece(1).currentColumn, 2);
}

TEST_F(PlayTest, OverlapIsNeverTested) {
    startPlayerGame(1, 0, 0);
    // Nothing stops b being dropped over a's cells, and a still lands on its target afterwards.
    dragTo(2, cellPosition({1, 1}, view.main));  // b over a's cells
    dragTo(1, cellPosition({1, 1}, view.main));
    EXPECT_TRUE(state.game.piece(1).placed);
}

TEST_F(PlayTest, DropOutsideTheMainWindowReturnsThePieceHome) {
    startPlayerGame(1, 0, 0);
    dragTo(1, view.main + QPoint(-200, 40));
    EXPECT_EQ(view.places[1], pieceHome(1, view.main));
    // Column -1 marks a piece off the grid; no sound, since it did not land.
    EXPECT_EQ(state.game.piece(1).currentColumn, -1);
    EXPECT_TRUE(view.sounds.empty());
}

TEST_F(PlayTest, PieceTenReturnsHomeIntoTheSnappingArea) {
    Package package;
    package.boards.push_back(
        boardOf(QStringLiteral("ten"),
                {"jj........", "..........", "..........", "..........", "..........", "..........",
                 "..........", "..........", "..........", ".........."}));
    state.game.packageInPlay = package;
    state.game.gameMode = GameMode::RandomBoard;
    play.startBoard(0);
    // Far outside, so the piece goes home, and piece 10's home snaps onto cell (2, 10), landing
    // with a sound.
    dragTo(10, view.main + QPoint(2000, 2000));
    EXPECT_EQ(state.game.piece(10).currentColumn, 2);
    EXPECT_EQ(state.game.piece(10).currentRow, 10);
    EXPECT_EQ(view.places[10], cellPosition({2, 10}, view.main));
    EXPECT_EQ(view.sounds, (std::vector<SoundId>{SoundId::PieceLanded}));
}

TEST_F(PlayTest, ACornerOverTheGridWithTheBodyOutsideStillCounts) {
    Package package;
    package.boards.push_back(
        boardOf(QStringLiteral("edge"),
                {"..........", "..........", "..........", "..........", "..........", "..........",
                 "..........", "..........", "..........", "aaaaa....."}));
    state.game.packageInPlay = package;
    state.game.gameMode = GameMode::RandomBoard;
    play.startBoard(0);
    // The piece is five cells along the bottom row; its corner is dropped 10 pixels below cell (1,
    // 10)'s place, within reach, and only the corner's place decides the snap.
    dragTo(1, cellPosition({1, 10}, view.main) + QPoint(0, 10));
    EXPECT_TRUE(state.game.piece(1).placed);
}

TEST_F(PlayTest, SolvingABoardStoresProgressAndStartsTheNextAfterThePause) {
    startPlayerGame(2, 0, 10);
    // Ten seconds stored, then one tick on this board.
    play.clockTick();
    solveBoard();
    // Solving stops input and the clock at once.
    EXPECT_FALSE(state.game.inputEnabled);
    EXPECT_FALSE(view.clockRunning);
    EXPECT_EQ(sound.played, std::vector<SoundId>{SoundId::BoardSolved});
    // The progress is written at once.
    EXPECT_EQ(storage.playersWrites, 1);
    // The write succeeded, so nothing is left unsaved.
    EXPECT_FALSE(state.game.playersDirty);
    EXPECT_EQ(state.players[0].boardIndex, 1);
    // The stored time is the total, 10 + 1 = 11, and the board index moves to the next board.
    EXPECT_EQ(state.players[0].time, 11);
    EXPECT_TRUE(state.players[0].lastPlayed.isValid());
    ASSERT_EQ(view.later.size(), 1u);
    // One action waits 1000 ms: the pause before the next board.
    EXPECT_EQ(view.later[0].first, 1000);
    EXPECT_TRUE(play.isPausing());

    // Nothing moves during the pause.
    const QPoint before = view.places[1];
    play.piecePress(1, QPoint(0, 0), false);
    play.pieceDrag(1, QPoint(50, 50));
    EXPECT_EQ(view.places[1], before);

    // Ending the pause starts board 2 of 2 with the clock and input back on.
    view.runPending();
    EXPECT_FALSE(play.isPausing());
    EXPECT_EQ(view.labels.round, QStringLiteral("2 z 2"));
    EXPECT_TRUE(view.clockRunning);
    EXPECT_TRUE(state.game.inputEnabled);
}

TEST_F(PlayTest, TheLastBoardEndsThePackageWithTheResultStoredFirst) {
    startPlayerGame(1, 0, 0);
    play.clockTick();
    solveBoard();
    // Nothing is reported until the pause ends.
    EXPECT_TRUE(events.finished.empty());
    view.runPending();
    ASSERT_EQ(events.finished.size(), 1u);
    EXPECT_EQ(events.finished[0].playerName, QStringLiteral("Ala"));
    EXPECT_EQ(events.finished[0].packageName, QStringLiteral("Zestaw próbny"));
    EXPECT_EQ(events.finished[0].boardCount, 1);
    // The finish reports one board and the one second ticked.
    EXPECT_EQ(events.finished[0].seconds, 1);
    // Stored before anything is shown: the result entered and written, the
    // player gone and the players file written without him.
    ASSERT_EQ(state.statistics.size(), 1u);
    EXPECT_EQ(state.statistics[0].playerName, QStringLiteral("Ala"));
    EXPECT_EQ(state.statistics[0].time, 1);
    EXPECT_EQ(storage.statisticsWrites, 1);
    EXPECT_TRUE(state.players.empty());
    // Two players writes: the solve's, then the one after the finished player is removed.
    EXPECT_EQ(storage.playersWrites, 2);
    // The game ends with no mode, the panel and pieces hidden.
    EXPECT_EQ(state.game.gameMode, GameMode::None);
    EXPECT_FALSE(view.panelVisible);
    EXPECT_FALSE(view.visible[1]);
    EXPECT_FALSE(view.visible[2]);
}

TEST_F(PlayTest, AnotherGameDuringThePauseDropsThePendingBoard) {
    startPlayerGame(3, 0, 0);
    solveBoard();
    // A random board starts while the player game's next board is still queued.
    controller.randomBoard();
    const BoardLabels random = view.labels;
    view.runPending();
    // The queued action leaves the random board's labels and mode as they were.
    EXPECT_EQ(view.labels, random);
    EXPECT_EQ(state.game.gameMode, GameMode::RandomBoard);
}

TEST_F(PlayTest, TheHiddenAidSendsAPieceToItsTarget) {
    startPlayerGame(1, 0, 0);
    // With the aid off, Ctrl+Alt+press drags normally but arms the aid.
    play.piecePress(1, QPoint(10, 10), true);
    EXPECT_TRUE(state.interaction.dragging);
    EXPECT_TRUE(state.interaction.aidArmed);
    play.pieceDrop(1);
    play.toggleAidMode();
    // The next plain press on any piece sends it home onto its target.
    play.piecePress(2, QPoint(10, 10), false);
    // The aided press starts no drag and uses up the arming.
    EXPECT_FALSE(state.interaction.dragging);
    EXPECT_FALSE(state.interaction.aidArmed);
    // Piece 2's target is cell (3, 1).
    EXPECT_EQ(view.places[2], cellPosition({3, 1}, view.main));
    play.pieceDrop(2);
    // A drop is still needed before the piece counts as placed.
    EXPECT_TRUE(state.game.piece(2).placed);
    play.toggleAidMode();
    EXPECT_FALSE(state.interaction.aidMode);
}

// ---- Keyboard play --------------------------------------------------------

TEST_F(PlayTest, TabPicksTheBoardsPiecesByNumberCyclingAndShiftTabGoesBack) {
    startSparseBoard();
    EXPECT_EQ(play.pickedPiece(), 0);
    // Tab goes up through the used piece numbers and wraps from the last to the first; each pick
    // outlines only that piece and raises it.
    const int forward[] = {2, 5, 9, 2};
    for (const int n : forward) {
        play.pickNextPiece();
        EXPECT_EQ(play.pickedPiece(), n);
        EXPECT_EQ(outlined(), std::vector<int>{n});
        EXPECT_EQ(view.raised.back(), n);
    }
    play.pickPreviousPiece();
    EXPECT_EQ(play.pickedPiece(), 9);
    // Shift+Tab goes down, from 2 round to 9, then to 5.
    play.pickPreviousPiece();
    EXPECT_EQ(play.pickedPiece(), 5);
}

TEST_F(PlayTest, ShiftTabWithNothingPickedPicksTheLastPiece) {
    startSparseBoard();
    play.pickPreviousPiece();
    EXPECT_EQ(play.pickedPiece(), 9);
}

TEST_F(PlayTest, ANumberPicksOnlyAPieceOfTheBoard) {
    startSparseBoard();
    play.pickPiece(5);
    EXPECT_EQ(play.pickedPiece(), 5);
    // 3 is unused on this board and 11 is past the last piece; both leave piece 5 picked.
    play.pickPiece(3);  // not on this board
    play.pickPiece(11);
    EXPECT_EQ(play.pickedPiece(), 5);
    EXPECT_EQ(outlined(), std::vector<int>{5});
}

TEST_F(PlayTest, ArrowsStepThePickedPieceACellAndNeverOutOfTheMainWindow) {
    startPlayerGame(1, 0, 0);
    const QPoint home = view.places[1];  // main + (160, 140)
    play.movePickedPiece(1, 0);          // nothing picked: nothing moves
    EXPECT_EQ(view.places[1], home);
    play.pickPiece(1);
    // The first step lays the piece on the lattice of the grid's cells
    // (x 342 - 5 * 32, y 248 - 3 * 32), where a drop at home would snap it,
    // a column further right; from there a step is a cell.
    play.movePickedPiece(1, 0);
    // From home (160, 140) the offset from cell (1, 1) is (-182, -108); by the snap rule keyTo
    // models, a drop there lands six columns and three rows before it, at (342 - 192, 248 - 96) =
    // (150, 152), and the step adds one column, giving 182.
    EXPECT_EQ(view.places[1], view.main + QPoint(182, 152));
    play.movePickedPiece(0, 1);
    // Later steps move exactly 32 pixels along each axis asked, both at once for (1, 1).
    EXPECT_EQ(view.places[1], view.main + QPoint(182, 184));
    play.movePickedPiece(1, 1);
    EXPECT_EQ(view.places[1], view.main + QPoint(214, 216));
    for (int i = 0; i < 10; ++i) {
        // Of these ten steps only six move the piece; the other four are refused.
        play.movePickedPiece(-1, 0);
    }
    // 214, 182, ... 22: the next step would put the left edge past the main
    // window's own.
    EXPECT_EQ(view.places[1], view.main + QPoint(22, 216));
    EXPECT_TRUE(view.sounds.empty());  // stepping is not dropping
}

TEST_F(PlayTest, AMovedPieceIsLiftedOffItsCellUntilItIsDropped) {
    startPlayerGame(1, 0, 0);
    dragTo(1, cellPosition({1, 1}, view.main));
    ASSERT_TRUE(state.game.piece(1).placed);
    play.pickPiece(1);
    EXPECT_TRUE(state.game.piece(1).placed);  // picking alone moves nothing
    play.movePickedPiece(1, 0);
    // The first step lifts the piece off the grid: not placed, column -1.
    EXPECT_FALSE(state.game.piece(1).placed);
    EXPECT_EQ(state.game.piece(1).currentColumn, -1);
    play.movePickedPiece(-1, 0);
    // Stepping back and dropping lands it on its target again; the drop also ends the pick and its
    // outline.
    play.dropPickedPiece();
    EXPECT_TRUE(state.game.piece(1).placed);
    EXPECT_EQ(play.pickedPiece(), 0);
    EXPECT_TRUE(outlined().empty());
}

TEST_F(PlayTest, EnterDropsThePieceAsAMouseReleaseThereWould) {
    // Wherever the steps leave a piece, the drop lands it where a mouse
    // release at the same place lands it.
    for (int columns = -3; columns <= 12; ++columns) {
        // Columns from -3 to 12 and rows -1, 2 and 7 take the piece off the grid on both sides as
        // well as across it.
        for (const int rows : {-1, 2, 7}) {
            // Each case gets two fresh games on one board, one played by keys and one by mouse.
            ProgramState keyed;
            FakeView keyView;
            BoardPlay keys(keyed, keyView);
            ProgramState dragged;
            FakeView dragView;
            BoardPlay mouse(dragged, dragView);
            for (auto* each : {&keyed, &dragged}) {
                each->game.packageInPlay.boards = {twoPieceBoard(QStringLiteral("b"))};
                each->game.gameMode = GameMode::RandomBoard;
            }
            keys.startBoard(0);
            mouse.startBoard(0);
            keys.pickPiece(1);
            for (int i = 0; i < std::abs(columns); ++i) {
                keys.movePickedPiece(columns > 0 ? 1 : -1, 0);
            }
            for (int i = 0; i < std::abs(rows); ++i) {
                keys.movePickedPiece(0, rows > 0 ? 1 : -1);
            }
            const QPoint at = keyView.places[1];
            keys.dropPickedPiece();
            // The mouse is pressed at (0, 0), so dragging to at minus the current place moves the
            // window exactly onto where the keys left the other piece.
            mouse.piecePress(1, QPoint(0, 0), false);
            mouse.pieceDrag(1, at - dragView.places[1]);
            mouse.pieceDrop(1);
            // Place, cell, placed flag and sounds must all match.
            EXPECT_EQ(keyView.places[1], dragView.places[1]) << columns << "," << rows;
            EXPECT_EQ(keyed.game.piece(1).currentColumn, dragged.game.piece(1).currentColumn);
            EXPECT_EQ(keyed.game.piece(1).currentRow, dragged.game.piece(1).currentRow);
            EXPECT_EQ(keyed.game.piece(1).placed, dragged.game.piece(1).placed);
            EXPECT_EQ(keyView.sounds, dragView.sounds) << columns << "," << rows;
        }
    }
}

TEST_F(PlayTest, EveryCellIsWithinReachOfEveryPiece) {
    // Whatever its start place, a piece reaches each cell and lands there.
    for (const char letter : std::string("abcdefghij")) {
        for (const GridPoint cell : {GridPoint{1, 1}, GridPoint{10, 10}, GridPoint{4, 7}}) {
            ProgramState keyed;
            FakeView keyView;
            BoardPlay keys(keyed, keyView);
            std::array<const char*, 10> rows{};
            rows.fill("..........");
            // Row 5 holds the letter at column 2, so piece n = letter - 'a' + 1 is the only used
            // piece, a single cell with its own home.
            const std::string row = std::string(".") + letter + "........";
            rows[4] = row.c_str();
            keyed.game.packageInPlay.boards = {boardOf(QStringLiteral("one"), rows)};
            keyed.game.gameMode = GameMode::RandomBoard;
            keys.startBoard(0);
            const int n = letter - 'a' + 1;
            keys.pickPiece(n);
            const QPoint target = cellPosition(cell, keyView.main);
            // Every step must move it, until it stands on the cell.
            while (keyView.places[static_cast<size_t>(n)].x() != target.x()) {
                const int before = keyView.places[static_cast<size_t>(n)].x();
                keys.movePickedPiece(target.x() < before ? -1 : 1, 0);
                ASSERT_NE(keyView.places[static_cast<size_t>(n)].x(), before) << letter;
            }
            while (keyView.places[static_cast<size_t>(n)].y() != target.y()) {
                const int before = keyView.places[static_cast<size_t>(n)].y();
                keys.movePickedPiece(0, target.y() < before ? -1 : 1);
                ASSERT_NE(keyView.places[static_cast<size_t>(n)].y(), before) << letter;
            }
            // None of the three cells is the piece's target at column 2, row 5, so only column and
            // row are checked, not placed.
            keys.dropPickedPiece();
            EXPECT_EQ(keyed.game.piece(n).currentColumn, cell.column) << letter;
            EXPECT_EQ(keyed.game.piece(n).currentRow, cell.row) << letter;
        }
    }
}

TEST_F(PlayTest, TheKeyboardAloneSolvesABoard) {
    startPlayerGame(2, 0, 0);
    keyTo(1, {1, 1});
    EXPECT_TRUE(state.game.piece(1).placed);
    // The landing sound comes through the view; the board-solved sound below comes through
    // RecordingSound.
    EXPECT_EQ(view.sounds, std::vector<SoundId>{SoundId::PieceLanded});
    // Landing piece 2 completes the board.
    keyTo(2, {3, 1});
    EXPECT_EQ(state.players[0].boardIndex, 1);
    EXPECT_EQ(sound.played, std::vector<SoundId>{SoundId::BoardSolved});
    EXPECT_EQ(view.announcements.back(), Announcement::BoardSolved);
    EXPECT_TRUE(play.isPausing());
}

TEST_F(PlayTest, EscapeSendsThePickedPieceHomeOffTheGridAndKeepsItPicked) {
    startPlayerGame(1, 0, 0);
    dragTo(1, cellPosition({1, 1}, view.main));
    play.pickPiece(1);
    // The step lifts piece 1 off its target.
    play.movePickedPiece(0, 1);
    play.sendPickedPieceHome();
    EXPECT_EQ(view.places[1], pieceHome(1, view.main));
    EXPECT_FALSE(state.game.piece(1).placed);
    EXPECT_EQ(state.game.piece(1).currentColumn, -1);
    EXPECT_EQ(play.pickedPiece(), 1);
    EXPECT_EQ(view.sounds.size(), 1u);  // only the mouse drop's
    // Picking another piece now drops nothing: the piece went home.
    play.pickPiece(2);
    EXPECT_EQ(view.places[1], pieceHome(1, view.main));
    EXPECT_EQ(view.sounds.size(), 1u);
}

TEST_F(PlayTest, PickingAnotherPieceDropsTheOneThatWasMoved) {
    startPlayerGame(1, 0, 0);
    // Piece 1 stepped onto its target place but not dropped.
    keyTo(1, {1, 1}, false);
    EXPECT_FALSE(state.game.piece(1).placed);
    // Tab drops it there first, with its landing sound, then picks piece 2.
    play.pickNextPiece();
    EXPECT_EQ(play.pickedPiece(), 2);
    EXPECT_TRUE(state.game.piece(1).placed);
    EXPECT_EQ(view.places[1], cellPosition({1, 1}, view.main));
    EXPECT_EQ(view.sounds, std::vector<SoundId>{SoundId::PieceLanded});
    EXPECT_EQ(outlined(), std::vector<int>{2});
}

TEST_F(PlayTest, PickingAnotherPieceByDroppingTheLastOneSolvesTheBoard) {
    startPlayerGame(2, 0, 0);
    keyTo(2, {3, 1});
    keyTo(1, {1, 1}, false);
    play.pickPiece(2);  // lets go of piece 1 on its place: solved
    EXPECT_EQ(state.players[0].boardIndex, 1);
    // A solved board leaves nothing picked.
    EXPECT_EQ(play.pickedPiece(), 0);
    EXPECT_TRUE(outlined().empty());
}

TEST_F(PlayTest, AMousePressTakesOverFromTheKeyboard) {
    startPlayerGame(1, 0, 0);
    keyTo(1, {1, 1}, false);
    // A press on another piece drops the keyed one where it stood, ends the pick and starts a drag
    // of piece 2.
    play.piecePress(2, QPoint(10, 10), false);
    EXPECT_EQ(play.pickedPiece(), 0);
    EXPECT_TRUE(outlined().empty());
    EXPECT_TRUE(state.game.piece(1).placed);  // let go where it stood
    EXPECT_TRUE(state.interaction.dragging);
}

TEST_F(PlayTest, KeysDoNothingDuringThePauseAfterASolvedBoard) {
    startPlayerGame(2, 0, 0);
    solveBoard();
    ASSERT_TRUE(play.isPausing());
    const QPoint before = view.places[1];
    play.pickNextPiece();
    play.pickPiece(1);
    play.movePickedPiece(1, 0);
    play.dropPickedPiece();
    play.sendPickedPieceHome();
    EXPECT_EQ(play.pickedPiece(), 0);
    EXPECT_EQ(view.places[1], before);
    // keysAct is false through the pause and true again once runPending ends it.
    EXPECT_FALSE(play.keysAct());
    view.runPending();
    EXPECT_TRUE(play.keysAct());
}

TEST_F(PlayTest, KeysDoNothingWhileTheBoardIsHiddenBehindADialog) {
    startPlayerGame(1, 0, 0);
    play.pickPiece(1);
    play.hideBoard();
    EXPECT_EQ(play.pickedPiece(), 0);  // leaving the board takes the pick away
    EXPECT_TRUE(outlined().empty());
    // Picks are refused while the board is hidden, until showBoard.
    play.pickPiece(2);
    EXPECT_EQ(play.pickedPiece(), 0);
    play.showBoard();
    play.pickPiece(2);
    EXPECT_EQ(play.pickedPiece(), 2);
}

TEST_F(PlayTest, KeysDoNothingWhileTheMainWindowIsMinimised) {
    startPlayerGame(1, 0, 0);
    play.pickPiece(1);
    // Minimised, keys neither step nor pick, but unlike hiding the board this keeps the existing
    // pick.
    play.setMainWindowMinimised(true);
    const QPoint before = view.piecePosition(1);
    play.movePickedPiece(1, 0);
    play.pickPiece(2);
    EXPECT_EQ(view.piecePosition(1), before);
    EXPECT_EQ(play.pickedPiece(), 1);
    play.setMainWindowMinimised(false);
    // Restored, the same pick steps again.
    play.movePickedPiece(1, 0);
    EXPECT_NE(view.piecePosition(1), before);
}

TEST_F(PlayTest, KeysDoNothingWithoutAGameOrOnASolvedRandomBoard) {
    // No game: nothing to pick.
    play.pickNextPiece();
    EXPECT_EQ(play.pickedPiece(), 0);
    Package package;
    package.boards.push_back(twoPieceBoard(QStringLiteral("only")));
    // A listed package whose path MemoryStorage answers from its packages map, so randomBoard can
    // read its board.
    state.packages.push_back({QStringLiteral("pkg/a.dat"), QStringLiteral("A"), {}, 1});
    storage.packages[QStringLiteral("pkg/a.dat")] = package;
    controller.randomBoard();
    solveBoard();
    // Once the random board is solved, keys pick nothing.
    play.pickNextPiece();
    EXPECT_EQ(play.pickedPiece(), 0);
}

TEST_F(PlayTest, APieceLeftMovedBehindADialogDoesNotCountWhereItWas) {
    startPlayerGame(2, 0, 0);
    dragTo(2, cellPosition({3, 1}, view.main));
    keyTo(2, {5, 1}, false);  // stepped away from its place, not dropped
    // The lifted piece stays off its target through hiding and showing the board.
    play.hideBoard();
    play.showBoard();
    // Dropping piece 1 on its target therefore completes nothing.
    dragTo(1, cellPosition({1, 1}, view.main));
    EXPECT_FALSE(state.game.piece(2).placed);
    EXPECT_EQ(state.players[0].boardIndex, 0);  // not solved
}

TEST_F(PlayTest, ANewBoardTakesThePickAwayAndIsAnnounced) {
    startPlayerGame(2, 0, 0);
    EXPECT_EQ(view.announcements, std::vector<Announcement>{Announcement::BoardStarted});
    // The pick made before solving is gone once the next board starts.
    play.pickPiece(1);
    solveBoard();
    view.runPending();
    EXPECT_EQ(play.pickedPiece(), 0);
    EXPECT_TRUE(outlined().empty());
    EXPECT_EQ(view.announcements,
              (std::vector<Announcement>{Announcement::BoardStarted, Announcement::BoardSolved,
                                         Announcement::BoardStarted}));
}

TEST_F(PlayTest, PiecesFollowTheMainWindowDuringAGame) {
    startPlayerGame(1, 0, 0);
    // A hidden piece is not moved with the window.
    view.visible[2] = false;
    const QPoint one = view.places[1];
    const QPoint two = view.places[2];
    // Visible pieces move by the main window's movement.
    play.followMainWindow(QPoint(7, -3));
    EXPECT_EQ(view.places[1], one + QPoint(7, -3));
    EXPECT_EQ(view.places[2], two);

    state.game.gameMode = GameMode::RandomBoard;
    // Random boards follow the window too; without a game nothing moves.
    play.followMainWindow(QPoint(1, 1));
    EXPECT_EQ(view.places[1], one + QPoint(8, -2));

    state.game.gameMode = GameMode::None;
    play.followMainWindow(QPoint(1, 1));
    EXPECT_EQ(view.places[1], one + QPoint(8, -2));
}

TEST_F(PlayTest, SolvingARandomBoardCongratulatesAndStoresNothing) {
    Package package;
    package.boards.push_back(twoPieceBoard(QStringLiteral("only")));
    state.packages.push_back({QStringLiteral("pkg/a.dat"), QStringLiteral("A"), {}, 1});
    storage.packages[QStringLiteral("pkg/a.dat")] = package;
    // randomBoard reads the package and draws its only board.
    controller.randomBoard();
    EXPECT_EQ(view.labels.boardCaption, QStringLiteral("Plansza: only"));
    EXPECT_EQ(view.labels.player, QStringLiteral("Anonimowy"));
    EXPECT_EQ(view.labels.playerEnglish, QStringLiteral("Anonymous"));
    EXPECT_EQ(view.labels.round, QString());
    EXPECT_EQ(view.labels.time, QStringLiteral("0"));
    // No player in play, and the clock is not run for a random board.
    EXPECT_EQ(state.game.currentPlayerIndex, -1);
    EXPECT_FALSE(view.clockRunning);
    solveBoard();
    // The congratulation is a message; nothing is written and no next board is queued.
    EXPECT_EQ(messages.texts(), QStringList{message(MessageCode::RandomBoardSolved)});
    EXPECT_EQ(storage.playersWrites, 0);
    EXPECT_TRUE(view.later.empty());
}

TEST_F(PlayTest, ARandomBoardStopsTheClockOfAnUnfinishedGame) {
    startPlayerGame(3, 0, 0);
    EXPECT_TRUE(view.clockRunning);
    controller.randomBoard();  // draws from the package in play
    EXPECT_FALSE(view.clockRunning);
    // No read failure to report.
    EXPECT_TRUE(messages.empty());
}

TEST_F(PlayTest, RandomBoardWithoutAnyUsablePackageSaysThePackageIsFaulty) {
    // No packages listed at all.
    controller.randomBoard();
    EXPECT_EQ(messages.texts(), QStringList{message(MessageCode::PackageUnreadable)});
    EXPECT_FALSE(view.panelVisible);
}

TEST_F(PlayTest, AFailedReadLeavesNoHalfReadBoardsInPlay) {
    // Storage has no package at this path, so the read fails.
    state.packages.push_back({QStringLiteral("gone.dat"), QStringLiteral("A"), {}, 3});
    controller.randomBoard();
    EXPECT_EQ(messages.shown.size(), 1u);
    // The failed read leaves no boards in the package in play.
    EXPECT_TRUE(state.game.packageInPlay.boards.empty());
    // The next command tries to read again rather than draw from a ruin.
    controller.randomBoard();
    EXPECT_EQ(messages.shown.size(), 2u);
    // The mode is random even though the read failed.
    EXPECT_EQ(state.game.gameMode, GameMode::RandomBoard);
}

TEST_F(PlayTest, HideAndShowBoardOnlyActDuringAGame) {
    // Without a game both calls do nothing, so the panel stays hidden.
    play.hideBoard();
    play.showBoard();
    EXPECT_FALSE(view.panelVisible);
    startPlayerGame(1, 0, 0);
    play.hideBoard();
    EXPECT_FALSE(view.panelVisible);
    EXPECT_FALSE(view.visible[1]);
    play.clockTick();  // the clock goes on behind a dialog
    play.showBoard();
    EXPECT_TRUE(view.panelVisible);
    EXPECT_TRUE(view.visible[1]);
    EXPECT_TRUE(view.visible[2]);
    // The tick behind the dialog counted.
    EXPECT_EQ(state.game.elapsedSeconds, 1);
}

TEST_F(PlayTest, ADropThatCompletesTheBoardWhileAnotherDropRunsSolvesItOnce) {
    startPlayerGame(3, 0, 0);
    // Piece 1 lies on its target already; piece 2 is dropped on its own,
    // and while that drop lets pending events run, the player's next drop
    // of piece 1 completes the board first.
    dragTo(1, cellPosition({1, 1}, view.main));
    // Piece 2's window is set on its target directly, so its drop needs no drag.
    view.places[2] = cellPosition({3, 1}, view.main);
    // Runs once, during piece 2's drop, as a click on piece 1 handled then.
    view.duringPendingEvents = [this] {
        play.piecePress(1, QPoint(10, 10), false);
        play.pieceDrop(1);
    };
    play.piecePress(2, QPoint(10, 10), false);
    play.pieceDrop(2);
    // The board advances once, with one solved sound and one queued next board.
    EXPECT_EQ(state.game.currentBoardIndex, 1);
    EXPECT_EQ(state.players[0].boardIndex, 1);
    EXPECT_EQ(sound.played, std::vector<SoundId>{SoundId::BoardSolved});
    ASSERT_EQ(view.later.size(), 1u);
    view.runPending();
    // The next board is the second, not the third.
    EXPECT_EQ(view.labels.round, QStringLiteral("2 z 3"));
}

TEST_F(PlayTest, AFailedWriteDuringPlayIsTriedAgainAndToldWhenTheGameCloses) {
    // Paths set so the messages name these files.
    state.folders.playersFile = QStringLiteral("/data/Gracze.dat");
    state.folders.historyFile = QStringLiteral("/data/Historia.dat");
    startPlayerGame(3, 0, 0);
    // From here every write fails.
    storage.failWrites = true;
    solveBoard();
    EXPECT_TRUE(state.game.playersDirty);
    view.runPending();
    solveBoard();
    EXPECT_EQ(storage.playersWrites, 2);  // tried at every change
    EXPECT_TRUE(messages.empty());        // play goes on undisturbed

    // Closing tries again and, the writes failing, reports each file not written, in the language
    // code pl.
    controller.closeGame();
    // The solved boards' times are lost too.
    EXPECT_EQ(
        messages.texts(),
        (QStringList{fileNotWrittenMessage(state.folders.playersFile, QStringLiteral("pl")),
                     fileNotWrittenMessage(state.folders.historyFile, QStringLiteral("pl"))}));
    storage.failWrites = false;
    messages.clear();
    // With writes working, closing writes everything and says nothing.
    controller.closeGame();
    EXPECT_FALSE(state.game.playersDirty);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PlayTest, ABusyDataFolderIsToldAndTheProgressWrittenAtTheNextSave) {
    startPlayerGame(3, 0, 0);
    storage.busy = true;  // another copy of the game holds the lock
    solveBoard();
    // The busy message names the data folder.
    const QString busy = dataFolderBusyMessage(state.folders.dataFolder, QStringLiteral("pl"));
    EXPECT_EQ(messages.texts(), QStringList{busy});
    // Left unsaved, to be written at the next save.
    EXPECT_TRUE(state.game.playersDirty);

    storage.busy = false;
    // End the pause; the next solve writes.
    view.runPending();
    solveBoard();
    // The second solve's write succeeds and clears the unsaved flag without a further message.
    EXPECT_EQ(storage.playersWrites, 2);
    EXPECT_FALSE(state.game.playersDirty);
    EXPECT_EQ(messages.texts(), QStringList{busy});
}

TEST_F(PlayTest, AFinishedPackageWhileTheDataFolderIsBusyIsToldOnceAndKeptForTheNextSave) {
    startPlayerGame(1, 0, 0);
    storage.busy = true;
    solveBoard();
    view.runPending();
    ASSERT_EQ(events.finished.size(), 1u);
    // One message for the solved board, one for the finish: its players
    // write waits for the next occasion rather than for the lock again.
    EXPECT_EQ(messages.shown.size(), 2u);
    // The finish tried the statistics write once.
    EXPECT_EQ(storage.statisticsWrites, 1);
    EXPECT_EQ(storage.playersWrites, 1);

    storage.busy = false;
    // Closing writes both files with no more messages.
    controller.closeGame();
    EXPECT_EQ(storage.statisticsWrites, 2);
    EXPECT_EQ(storage.playersWrites, 2);
    EXPECT_FALSE(state.game.playersDirty);
    EXPECT_EQ(messages.shown.size(), 2u);
}

TEST_F(PlayTest, ClosingWhileAnotherCopyHoldsTheDataFolderTriesOnceMoreAfterTheMessage) {
    // The expected text in the language code ang, set on the next line.
    const QString busy = dataFolderBusyMessage(state.folders.dataFolder, QStringLiteral("ang"));
    state.settings.languageCode = QStringLiteral("ang");
    state.game.playersDirty = true;
    storage.busy = true;
    // The other copy is done while the message is read.
    messages.onShow = [this](const RecordingMessages::Shown&) { storage.busy = false; };
    controller.closeGame();
    EXPECT_EQ(messages.texts(), QStringList{busy});
    EXPECT_FALSE(state.game.playersDirty);
    // Two writes: the busy one and the one tried after the message.
    EXPECT_EQ(storage.playersWrites, 2);

    // It holds on: the player hears that the progress is not written.
    messages.clear();
    messages.onShow = nullptr;
    state.game.playersDirty = true;
    storage.busy = true;
    // Busy both times: the busy message, then one saying the progress was not written at closing.
    controller.closeGame();
    EXPECT_EQ(messages.texts(),
              (QStringList{busy, dataFolderBusyAtCloseMessage(state.folders.dataFolder,
                                                              QStringLiteral("ang"))}));
    EXPECT_TRUE(state.game.playersDirty);
}

TEST_F(PlayTest, ANewPlayerMeetingABusyDataFolderIsCreatedAndWrittenLater) {
    Package package;
    package.name = QStringLiteral("Z");
    package.boards.push_back(twoPieceBoard(QStringLiteral("only")));
    state.packages.push_back({QStringLiteral("pkg/z.dat"), package.name, {}, 1});
    storage.packages[QStringLiteral("pkg/z.dat")] = package;
    storage.busy = true;
    // createPlayer refreshes first to check the name against other copies' players.
    ASSERT_TRUE(controller.createPlayer(QStringLiteral("Ala"), 0));
    // Found busy when the names were taken in: not waited for twice.
    EXPECT_EQ(storage.refreshes, 1);
    // No write is tried after the busy refresh.
    EXPECT_EQ(storage.playersWrites, 0);
    EXPECT_TRUE(state.game.playersDirty);
    EXPECT_EQ(messages.texts(),
              QStringList{dataFolderBusyMessage(state.folders.dataFolder, QStringLiteral("pl"))});
    // The player is created anyway.
    EXPECT_EQ(state.players.size(), 1u);

    storage.busy = false;
    controller.closeGame();
    // Closing writes the new player.
    EXPECT_EQ(storage.playersWrites, 1);
    EXPECT_FALSE(state.game.playersDirty);
}

TEST_F(PlayTest, PlayersRenamedForAnotherCopysPlayersAreTold) {
    startPlayerGame(3, 0, 0);
    // The storage answers the next write with this rename.
    storage.renamed = {{QStringLiteral("Ala"), QStringLiteral("Ala (2)")}};
    // Solving writes the players, and the rename is shown as a message.
    solveBoard();
    EXPECT_EQ(messages.texts(),
              QStringList{renamedPlayerMessage(QStringLiteral("Ala"), QStringLiteral("Ala (2)"),
                                               QStringLiteral("pl"))});
}

// Continuing a stored player writes unsaved progress first, which takes in
// what other copies stored.
class ContinueAfterOtherCopiesTest : public PlayTest {
protected:
    void SetUp() override {
        // Three players of the package at board 1 with 10 seconds, the third moved on to board 2,
        // all unsaved.
        Package package;
        package.name = QStringLiteral("Z");
        for (int i = 0; i < 3; ++i) {
            package.boards.push_back(twoPieceBoard(QStringLiteral("Plansza %1").arg(i + 1)));
        }
        state.packages.push_back({QStringLiteral("pkg/z.dat"), package.name, {}, 3});
        storage.packages[QStringLiteral("pkg/z.dat")] = package;
        for (const char* name : {"Ala", "Ola", "Eva"}) {
            state.players.push_back({QString::fromUtf8(name), package.name, 1, 10, {}});
        }
        state.players[2].boardIndex = 2;
        state.game.playersDirty = true;
        // Another copy finished Ola's package meanwhile.
        storage.onWritePlayers = [this] { state.players.erase(state.players.begin() + 1); };
        // For each index before the write, the index after it, -1 for the player dropped; the
        // third player moves to 1.
        storage.playerPlaces = {0, -1, 1};
    }
};

TEST_F(ContinueAfterOtherCopiesTest, TheChosenPlayerIsFollowedToHisNewPlace) {
    // Continuing writes the unsaved progress first, then finds the chosen player at its new index.
    ASSERT_TRUE(controller.continuePlayer(2));
    controller.startPreparedGame();
    EXPECT_EQ(state.game.currentPlayerIndex, 1);
    // Still the player's own board 2.
    EXPECT_EQ(state.game.currentBoardIndex, 2);
    EXPECT_EQ(view.labels.player, QStringLiteral("Eva"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ContinueAfterOtherCopiesTest, APlayerAnotherCopyFinishedMeanwhileIsNotContinued) {
    // The chosen player is gone after the write: refused with a message, nothing prepared.
    EXPECT_FALSE(controller.continuePlayer(1));
    EXPECT_EQ(messages.texts(), QStringList{playerFinishedPackageMessage(QStringLiteral("pl"))});
    EXPECT_FALSE(controller.hasPreparedGame());
}

TEST_F(PlayTest, ListsTakeInOtherCopiesBeforeTheyAreShownOrANameIsChecked) {
    // What another copy stored turns up at the refresh.
    storage.onRefresh = [this] {
        // Each refresh puts one player and one result into the state, as if read from another
        // copy's files.
        state.players = {{QStringLiteral("Ola"), QStringLiteral("Z"), 0, 0, {}}};
        state.statistics = {{QStringLiteral("Z"), QStringLiteral("Ola"), 5, {}}};
    };
    // Both checks refresh before answering, so they find the refreshed lists.
    EXPECT_TRUE(controller.checkPlayersToContinue());
    EXPECT_TRUE(controller.checkStatisticsToShow());
    // Cleared so the name check can find the player only through its own refresh.
    state.players.clear();
    EXPECT_FALSE(controller.createPlayer(QStringLiteral("Ola"), 0));
    EXPECT_EQ(messages.texts(), QStringList{message(MessageCode::PlayerExists)});
    // One refresh per call: three.
    EXPECT_EQ(storage.refreshes, 3);
}

// Minimised during the pause, the next board's pieces showed on the desktop
// over nothing, with its clock running.
TEST_F(PlayTest, ABoardDueWhileTheMainWindowIsMinimisedWaitsForItsReturn) {
    startPlayerGame(2, 0, 0);
    solveBoard();
    // Minimising during the pause hides the pieces.
    play.setMainWindowMinimised(true);
    EXPECT_FALSE(view.visible[1]);
    EXPECT_FALSE(view.visible[2]);
    view.runPending();  // the pause is over
    // The next board is held back: still round 1 of 2, the clock stopped, still pausing.
    EXPECT_EQ(view.labels.round, QStringLiteral("1 z 2"));
    EXPECT_FALSE(view.clockRunning);
    EXPECT_TRUE(play.isPausing());
    EXPECT_FALSE(view.visible[1]);

    play.setMainWindowMinimised(false);
    // Restoring the main window starts the held board.
    EXPECT_EQ(view.labels.round, QStringLiteral("2 z 2"));
    EXPECT_TRUE(view.clockRunning);
    EXPECT_FALSE(play.isPausing());
    EXPECT_TRUE(view.visible[1]);
}

TEST_F(PlayTest, PiecesShowOnlyWhileTheMainWindowDoes) {
    startPlayerGame(2, 0, 0);
    play.setMainWindowMinimised(true);
    EXPECT_FALSE(view.visible[1]);
    play.setMainWindowMinimised(false);
    EXPECT_TRUE(view.visible[1]);
    EXPECT_TRUE(view.visible[2]);

    // Behind a dialog they stay hidden until the dialog brings them back.
    play.hideBoard();
    // Behind a dialog, restoring the main window does not show the pieces.
    play.setMainWindowMinimised(true);
    play.setMainWindowMinimised(false);
    EXPECT_FALSE(view.visible[1]);
    play.showBoard();
    EXPECT_TRUE(view.visible[1]);
}

// ---- Personal records ---------------------------------------------------

struct SolveCase {
    const char* what;
    // Earlier solves, "Player:board:seconds" ("?" for random play), of the
    // package "Zestaw próbny". Of a random board, board 0 is the one drawn.
    std::vector<const char*> earlier;
    // The board is drawn at random from the package instead of being the player's next.
    bool random;
    int solved;   // boards the player had solved, so the board played
    int time;     // the time stored with them
    int seconds;  // the clock's ticks on this board (random: seconds elapsed)
    // Expected note: verdict, the seconds of this solve and the best before it, 0 when none.
    SolveNote note;
};

// Worked cases: earlier 30 and 35 make 30 the best, so 42 is not best, and a tie at 42 is no new
// best either; after a restart only the 35 ticks on board 2 count, not the stored 100, beating 40;
// a random board's 45 seconds meet only the random entry's 60.
const SolveCase kSolveCases[] = {
    {"first solve", {}, false, 0, 0, 42, {SolveVerdict::FirstSolve, 42, 0}},
    {"faster", {"Ala:0:50"}, false, 0, 0, 42, {SolveVerdict::NewBest, 42, 50}},
    {"slower", {"Ala:0:30", "Ala:0:35"}, false, 0, 0, 42, {SolveVerdict::NotBest, 42, 30}},
    {"equal is no new best", {"Ala:0:42"}, false, 0, 0, 42, {SolveVerdict::NotBest, 42, 42}},
    {"another board or player does not count",
     {"Ala:1:10", "Ola:0:10", "?:0:10"},
     false,
     0,
     0,
     42,
     {SolveVerdict::FirstSolve, 42, 0}},
    {"continued after a restart counts from the time stored",
     {"Ala:2:40"},
     false,
     2,
     100,
     35,
     {SolveVerdict::NewBest, 35, 40}},
    {"random board against random play only",
     {"Ala:0:10", "?:0:60"},
     true,
     0,
     0,
     45,
     {SolveVerdict::NewBest, 45, 60}},
};

class SolveRecords : public PlayTest, public ::testing::WithParamInterface<SolveCase> {};

TEST_P(SolveRecords, EntersTheBoardsTimeAndComparesItWithTheBest) {
    const SolveCase& c = GetParam();
    Package package;
    package.name = QStringLiteral("Zestaw próbny");
    for (int i = 0; i < 3; ++i) {
        package.boards.push_back(twoPieceBoard(QStringLiteral("Plansza %1").arg(i + 1)));
    }
    state.packages.push_back({QStringLiteral("pkg/a.dat"), package.name, {}, 3});
    storage.packages[QStringLiteral("pkg/a.dat")] = package;
    for (const char* text : c.earlier) {
        // "Player:board:seconds" split on ':'; a player of "?" is random play, stored with an
        // empty player name and the random flag.
        const QStringList parts = QString::fromUtf8(text).split(u':');
        const bool random = parts[0] == u'?';
        state.history.push_back({random ? QString() : parts[0], package.name, parts[1].toInt(),
                                 QStringLiteral("Plansza"), parts[2].toInt(),
                                 QDateTime(QDate(2024, 5, 6), QTime(12, 0)), random});
    }
    qint64 now = 1000000;
    // The steady clock is replaced by a function reading `now`, so the test sets the time passing
    // in random play, whose seconds come from this clock, not from ticks.
    controller.setSteadyClock([&now] { return now; });
    state.players.push_back(
        {QStringLiteral("Ala"), package.name, c.solved, c.time, QDateTime::currentDateTime()});
    if (c.random) {
        controller.randomBoard();
        for (HistoryRecord& earlier : state.history) {
            // Earlier entries were given for board 0; shifting them by the drawn index makes them
            // refer to the board actually drawn.
            earlier.boardIndex += state.game.drawnBoardIndex;
        }
        // 999 ms over the whole seconds: 45 * 1000 + 999 ms still counts as 45, so part seconds
        // are dropped.
        now += c.seconds * 1000 + 999;  // whole seconds count
    } else {
        // Continuing goes through the controller, which starts board c.solved with the stored
        // time.
        ASSERT_TRUE(controller.continuePlayer(0));
        controller.startPreparedGame();
        // Each tick is one second on this board.
        for (int i = 0; i < c.seconds; ++i) {
            play.clockTick();
        }
    }
    const int board = c.random ? state.game.drawnBoardIndex : c.solved;
    // Taken before the solve, to compare with the name in the new history entry.
    const QString boardName = state.game.currentBoardName;
    solveBoard();

    ASSERT_EQ(events.notes.size(), 1u);
    EXPECT_EQ(events.notes[0], c.note);
    // Each solve adds one history entry.
    ASSERT_EQ(state.history.size(), c.earlier.size() + 1);
    const HistoryRecord& entered = state.history.back();
    EXPECT_EQ(entered.playerName, c.random ? QString() : QStringLiteral("Ala"));
    EXPECT_EQ(entered.random, c.random);
    EXPECT_EQ(entered.packageName, package.name);
    EXPECT_EQ(entered.boardIndex, board);
    EXPECT_EQ(entered.boardName, boardName);
    EXPECT_EQ(entered.seconds, c.seconds);
    // The solve is stamped with the wall-clock time, within five seconds.
    EXPECT_LE(std::abs(entered.solved.secsTo(QDateTime::currentDateTime())), 5);
    // The history is written once per solve.
    EXPECT_EQ(storage.historyWrites, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, SolveRecords, ::testing::ValuesIn(kSolveCases),
                         [](const ::testing::TestParamInfo<SolveCase>& info) {
                             // Turns `what` into a test name: spaces removed and the first letter
                             // and each letter after a space upper-cased, so "first solve" becomes
                             // FirstSolve, as gtest names take only letters, digits and
                             // underscores.
                             std::string name;
                             bool capital = true;
                             for (const char* c = info.param.what; *c != 0; ++c) {
                                 if (*c == ' ') {
                                     capital = true;
                                 } else {
                                     name += capital ? static_cast<char>(std::toupper(*c)) : *c;
                                     capital = false;
                                 }
                             }
                             return name;
                         });

TEST_F(PlayTest, TheRecordsShowFirstWhoeverPlaysOrElseWhoeverSolvedABoardLast) {
    // No game and no history: no owner.
    EXPECT_EQ(controller.recordsOwnerInPlay(), RecordsOwner{});
    const QDateTime noon(QDate(2024, 5, 6), QTime(12, 0));
    state.history = {{u"Ola"_qs, u"Z"_qs, 0, u"B"_qs, 5, noon.addSecs(60), false},
                     {u"Ewa"_qs, u"Z"_qs, 0, u"B"_qs, 5, noon, false}};
    // With no game, the owner is whoever made the latest solve, the entry 60 seconds after the
    // other.
    EXPECT_EQ(controller.recordsOwnerInPlay(), (RecordsOwner{u"Ola"_qs, false}));
    startPlayerGame(2, 0, 0);
    // A player game shows its own player.
    EXPECT_EQ(controller.recordsOwnerInPlay(), (RecordsOwner{u"Ala"_qs, false}));
    controller.randomBoard();
    // Random play shows the records of random play, with no player name.
    EXPECT_EQ(controller.recordsOwnerInPlay(), (RecordsOwner{QString(), true}));
}

TEST_F(PlayTest, TheBoardNamesOfAPackageComeFromPlayOrFromItsFile) {
    Package other;
    other.name = QStringLiteral("Inny");
    other.boards = {twoPieceBoard(u"X"_qs), twoPieceBoard(u"Y"_qs)};
    storage.packages[u"pkg/inny.dat"_qs] = other;
    state.packages.push_back({u"pkg/inny.dat"_qs, other.name, {}, 2});
    startPlayerGame(2, 0, 0);
    // The package in play gives its board names; another listed package's are read through
    // storage; an unknown name gives none.
    EXPECT_EQ(controller.boardNamesOf(u"Zestaw próbny"_qs),
              (QStringList{u"Plansza 1"_qs, u"Plansza 2"_qs}));
    EXPECT_EQ(controller.boardNamesOf(u"Inny"_qs), (QStringList{u"X"_qs, u"Y"_qs}));
    EXPECT_TRUE(controller.boardNamesOf(u"Nie ma"_qs).isEmpty());
}

TEST_F(PlayTest, AHistoryThatCannotBeWrittenIsKeptForTheNextSolveWithoutAWord) {
    startPlayerGame(3, 0, 0);
    storage.failWrites = true;
    solveBoard();
    // One failed history write, with no message.
    EXPECT_EQ(storage.historyWrites, 1);
    EXPECT_TRUE(messages.empty());
    storage.failWrites = false;
    view.runPending();
    solveBoard();
    // The second solve writes the kept entry together with the new one.
    EXPECT_EQ(storage.historyWrites, 2);
    EXPECT_EQ(state.history.size(), 2u);
    controller.closeGame();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(storage.historyWrites, 2);  // nothing left to write
}

using PlayDeathTest = PlayTest;

// Suites named with the DeathTest suffix are run by gtest before the others; each EXPECT_DEATH
// runs its statement in a child process, so this test's state is untouched.
TEST_F(PlayDeathTest, StartingABoardPastThePackageIsAFault) {
    startPlayerGame(2, 0, 0);
    // Index 2 is past a two-board package; -1 and piece 11 are out of range too; each must end the
    // process with output containing "expected".
    EXPECT_DEATH(play.startBoard(2), "expected");
    EXPECT_DEATH(play.startBoard(-1), "expected");
    EXPECT_DEATH(state.game.piece(11), "expected");
}

}  // namespace
}  // namespace tavora
