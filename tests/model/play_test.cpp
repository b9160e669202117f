#include <gtest/gtest.h>

#include <map>

#include "model/board_rules.h"
#include "model/piece_rules.h"
#include "model/play.h"

namespace tavora {
namespace {

// Records what play asks of the windows; keeps window places like the game.
class FakeView : public PlayView {
public:
    QPoint main{200, 100};
    std::array<QPoint, 11> places{};
    std::array<bool, 11> visible{};
    std::vector<SoundId> sounds;
    std::vector<QString> warnings;
    std::vector<int> arranged;
    BoardLabels labels;
    QString timeLabels;
    bool panelVisible = false;
    bool clockRunning = false;
    int outlines = 0;
    int finished = 0;
    int pending = 0;
    std::vector<std::pair<int, std::function<void()>>> later;
    std::map<QString, Package> files;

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
    void processPendingEvents() override { ++pending; }
    void playSound(SoundId sound) override { sounds.push_back(sound); }
    void showBoardOutline(const CellGrid&) override { ++outlines; }
    void setBoardLabels(const BoardLabels& l) override {
        labels = l;
        timeLabels = l.time;
    }
    void setTimeLabels(const QString& t) override { timeLabels = t; }
    void setBoardPanelVisible(bool v) override { panelVisible = v; }
    void setClockRunning(bool running) override { clockRunning = running; }
    void runLater(int ms, std::function<void()> action) override {
        later.emplace_back(ms, std::move(action));
    }
    QString messageText(int code) const override {
        return code == 7 ? QStringLiteral("Plansza: ") : QStringLiteral("message %1").arg(code);
    }
    void showWarning(const QString& text) override { warnings.push_back(text); }
    bool readPackage(const QString& path, Package& into) override {
        auto it = files.find(path);
        if (it == files.end()) {
            into.name = QStringLiteral("half read");
            into.boards.resize(3);  // what a failed read may leave behind
            return false;
        }
        into = it->second;
        return true;
    }
    void packageFinished() override { ++finished; }

    // Runs the actions waiting for their delay, as the event loop would.
    void runPending() {
        auto actions = std::move(later);
        later.clear();
        for (auto& [ms, action] : actions) {
            action();
        }
    }
};

BoardRecord boardOf(const QString& name, const std::array<const char*, 10>& rows) {
    BoardRecord board;
    board.name = name;
    for (int r = 1; r <= 10; ++r) {
        const auto values = decodeRowText(QString::fromLatin1(rows[static_cast<size_t>(r - 1)]));
        for (int c = 1; c <= 10; ++c) {
            board.cells.at(c, r) = values[static_cast<size_t>(c - 1)];
        }
    }
    return board;
}

// Two pieces side by side: a (target 1,1) and b (target 3,1).
BoardRecord twoPieceBoard(const QString& name) {
    return boardOf(name, {"aabb......", "a..b......", "..........", "..........", "..........",
                          "..........", "..........", "..........", "..........", ".........."});
}

class PlayTest : public ::testing::Test {
protected:
    ProgramState state;
    FakeView view;
    Play play{state, view};

    void startPlayerGame(int boards, int solved, int time) {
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
        state.game.gameMode = kPlayerGame;
        play.startBoard(state.game.currentBoardIndex);
    }

    // Drags piece n with the mouse so that its window lands at `to`.
    void dragTo(int n, QPoint to) {
        const QPoint start = view.piecePosition(n);
        const QPoint grip = start + QPoint(5, 5);
        play.piecePress(n, grip, false);
        play.pieceDrag(n, grip + (to - start) / 2);
        play.pieceDrag(n, grip + (to - start));
        play.pieceDrop(n);
    }

    void solveBoard() {
        for (int n = 1; n <= kPieceCount; ++n) {
            const PieceRecord& piece = state.game.piece(n);
            if (piece.used) {
                dragTo(n, cellPosition({piece.targetColumn, piece.targetRow}, view.main) +
                              QPoint(3, 2));
            }
        }
    }
};

TEST_F(PlayTest, StartingABoardShowsItsPiecesAtHomeAndItsLabels) {
    startPlayerGame(5, 2, 77);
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
    play.clockTick();
    play.clockTick();
    EXPECT_EQ(state.game.elapsedSeconds, 2);
    EXPECT_EQ(view.timeLabels, QStringLiteral("2"));
}

TEST_F(PlayTest, DraggingMovesThePieceByTheCursorMovement) {
    startPlayerGame(1, 0, 0);
    const QPoint home = view.places[2];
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
    dragTo(1, cellPosition({1, 1}, view.main) + QPoint(15, 15));
    EXPECT_EQ(view.places[1], cellPosition({1, 1}, view.main));
    EXPECT_TRUE(state.game.piece(1).placed);
    EXPECT_EQ(view.sounds, (std::vector<SoundId>{SoundId::Upadl}));
    EXPECT_FALSE(state.game.piece(2).placed);
}

TEST_F(PlayTest, IdenticalShapesAreNotInterchangeable) {
    Package package;
    package.boards.push_back(
        boardOf(QStringLiteral("twins"),
                {"ab........", "..........", "..........", "..........", "..........", "..........",
                 "..........", "..........", "..........", ".........."}));
    state.game.packageInPlay = package;
    state.game.gameMode = kRandomBoard;
    play.startBoard(0);
    dragTo(1, cellPosition({2, 1}, view.main));  // on b's target
    EXPECT_FALSE(state.game.piece(1).placed);
    EXPECT_EQ(state.game.piece(1).currentColumn, 2);
}

TEST_F(PlayTest, OverlapIsNeverTested) {
    startPlayerGame(1, 0, 0);
    dragTo(2, cellPosition({1, 1}, view.main));  // b over a's cells
    dragTo(1, cellPosition({1, 1}, view.main));
    EXPECT_TRUE(state.game.piece(1).placed);
}

TEST_F(PlayTest, DropOutsideTheMainWindowReturnsThePieceHome) {
    startPlayerGame(1, 0, 0);
    dragTo(1, view.main + QPoint(-200, 40));
    EXPECT_EQ(view.places[1], pieceHome(1, view.main));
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
    state.game.gameMode = kRandomBoard;
    play.startBoard(0);
    dragTo(10, view.main + QPoint(2000, 2000));
    EXPECT_EQ(state.game.piece(10).currentColumn, 2);
    EXPECT_EQ(state.game.piece(10).currentRow, 10);
    EXPECT_EQ(view.places[10], cellPosition({2, 10}, view.main));
    EXPECT_EQ(view.sounds, (std::vector<SoundId>{SoundId::Upadl}));
}

TEST_F(PlayTest, ACornerOverTheGridWithTheBodyOutsideStillCounts) {
    Package package;
    package.boards.push_back(
        boardOf(QStringLiteral("edge"),
                {"..........", "..........", "..........", "..........", "..........", "..........",
                 "..........", "..........", "..........", "aaaaa....."}));
    state.game.packageInPlay = package;
    state.game.gameMode = kRandomBoard;
    play.startBoard(0);
    dragTo(1, cellPosition({1, 10}, view.main) + QPoint(0, 10));
    EXPECT_TRUE(state.game.piece(1).placed);
}

TEST_F(PlayTest, SolvingABoardStoresProgressAndStartsTheNextAfterThePause) {
    startPlayerGame(2, 0, 10);
    play.clockTick();
    solveBoard();
    EXPECT_FALSE(state.game.inputEnabled);
    EXPECT_FALSE(view.clockRunning);
    EXPECT_EQ(view.sounds.back(), SoundId::Runda);
    EXPECT_TRUE(state.game.playersDirty);
    EXPECT_EQ(state.players[0].boardIndex, 1);
    EXPECT_EQ(state.players[0].time, 11);
    EXPECT_TRUE(state.players[0].lastPlayed.isValid());
    ASSERT_EQ(view.later.size(), 1u);
    EXPECT_EQ(view.later[0].first, 1000);
    EXPECT_TRUE(play.isPausing());

    // Nothing moves during the pause.
    const QPoint before = view.places[1];
    play.piecePress(1, QPoint(0, 0), false);
    play.pieceDrag(1, QPoint(50, 50));
    EXPECT_EQ(view.places[1], before);

    view.runPending();
    EXPECT_FALSE(play.isPausing());
    EXPECT_EQ(view.labels.round, QStringLiteral("2 z 2"));
    EXPECT_TRUE(view.clockRunning);
    EXPECT_TRUE(state.game.inputEnabled);
}

TEST_F(PlayTest, TheLastBoardEndsThePackage) {
    startPlayerGame(1, 0, 0);
    solveBoard();
    EXPECT_EQ(view.finished, 0);
    view.runPending();
    EXPECT_EQ(view.finished, 1);
    EXPECT_EQ(state.game.gameMode, kNoGame);
    EXPECT_FALSE(view.panelVisible);
    EXPECT_FALSE(view.visible[1]);
    EXPECT_FALSE(view.visible[2]);
}

TEST_F(PlayTest, AnotherGameDuringThePauseDropsThePendingBoard) {
    startPlayerGame(3, 0, 0);
    solveBoard();
    state.game.gameMode = kRandomBoard;
    play.randomBoardCommand();
    const BoardLabels random = view.labels;
    view.runPending();
    EXPECT_EQ(view.labels, random);
    EXPECT_EQ(state.game.gameMode, kRandomBoard);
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
    EXPECT_FALSE(state.interaction.dragging);
    EXPECT_FALSE(state.interaction.aidArmed);
    EXPECT_EQ(view.places[2], cellPosition({3, 1}, view.main));
    play.pieceDrop(2);
    EXPECT_TRUE(state.game.piece(2).placed);
    play.toggleAidMode();
    EXPECT_FALSE(state.interaction.aidMode);
}

TEST_F(PlayTest, PiecesFollowTheMainWindowDuringAGame) {
    startPlayerGame(1, 0, 0);
    view.visible[2] = false;
    const QPoint one = view.places[1];
    const QPoint two = view.places[2];
    play.followMainWindow(QPoint(7, -3));
    EXPECT_EQ(view.places[1], one + QPoint(7, -3));
    EXPECT_EQ(view.places[2], two);

    state.game.gameMode = kRandomBoard;
    play.followMainWindow(QPoint(1, 1));
    EXPECT_EQ(view.places[1], one + QPoint(8, -2));

    state.game.gameMode = kNoGame;
    play.followMainWindow(QPoint(1, 1));
    EXPECT_EQ(view.places[1], one + QPoint(8, -2));
}

TEST_F(PlayTest, SolvingARandomBoardShowsMessageEightAndStoresNothing) {
    Package package;
    package.boards.push_back(twoPieceBoard(QStringLiteral("only")));
    state.packages.push_back({QStringLiteral("pkg/a.dat"), QStringLiteral("A"), {}, 1});
    view.files[QStringLiteral("pkg/a.dat")] = package;
    state.game.gameMode = kRandomBoard;
    play.randomBoardCommand();
    EXPECT_EQ(view.labels.boardCaption, QStringLiteral("Plansza: only"));
    EXPECT_EQ(view.labels.player, QStringLiteral("Anonimowy"));
    EXPECT_EQ(view.labels.playerEnglish, QStringLiteral("Anonymous"));
    EXPECT_EQ(view.labels.round, QString());
    EXPECT_EQ(view.labels.time, QStringLiteral("0"));
    EXPECT_EQ(state.game.currentPlayerIndex, -1);
    EXPECT_FALSE(view.clockRunning);
    solveBoard();
    EXPECT_EQ(view.warnings, (std::vector<QString>{QStringLiteral("message 8")}));
    EXPECT_FALSE(state.game.playersDirty);
    EXPECT_TRUE(view.later.empty());
}

TEST_F(PlayTest, ARandomBoardStopsTheClockOfAnUnfinishedGame) {
    startPlayerGame(3, 0, 0);
    EXPECT_TRUE(view.clockRunning);
    state.game.gameMode = kRandomBoard;
    play.randomBoardCommand();  // draws from the package in play
    EXPECT_FALSE(view.clockRunning);
    EXPECT_TRUE(view.warnings.empty());
}

TEST_F(PlayTest, RandomBoardWithoutAnyUsablePackageShowsMessageSeventeen) {
    state.game.gameMode = kRandomBoard;
    play.randomBoardCommand();
    EXPECT_EQ(view.warnings, (std::vector<QString>{QStringLiteral("message 17")}));
    EXPECT_FALSE(view.panelVisible);
}

TEST_F(PlayTest, AFailedReadLeavesNoHalfReadBoardsInPlay) {
    state.packages.push_back({QStringLiteral("gone.dat"), QStringLiteral("A"), {}, 3});
    state.game.gameMode = kRandomBoard;
    play.randomBoardCommand();
    EXPECT_EQ(view.warnings.size(), 1u);
    EXPECT_TRUE(state.game.packageInPlay.boards.empty());
    // The next command tries to read again rather than draw from a ruin.
    play.randomBoardCommand();
    EXPECT_EQ(view.warnings.size(), 2u);
    EXPECT_EQ(state.game.gameMode, kRandomBoard);
}

TEST_F(PlayTest, HideAndShowBoardOnlyActDuringAGame) {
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
    EXPECT_EQ(state.game.elapsedSeconds, 1);
}

TEST_F(PlayTest, StartingABoardPastThePackageDoesNothing) {
    startPlayerGame(2, 0, 0);
    view.arranged.clear();
    play.startBoard(2);
    play.startBoard(-1);
    EXPECT_TRUE(view.arranged.empty());
}

}  // namespace
}  // namespace tavora
