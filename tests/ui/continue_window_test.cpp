/*
 * Checks the continue window, which lets another stored player take over the game, through the
 * program fixture with fake storage and recorded messages. SetUp adds two packages and three
 * players and starts Ola's game. open() then opens the window from the menu and lets a ModalDriver
 * run a test's steps while the window is modal, checking afterwards that the steps ran and the
 * window closed. Tests cover the window's place and keys, mouse handling, switching to Ala, and
 * refusals that leave Ola's game untouched, which expectOlaStillPlaying checks.
 */
#include <gtest/gtest.h>

#include "game/board_windows.h"
#include "game/piece_window.h"
#include "model/texts.h"
#include "platform/window_place.h"
#include "tests/ui/program_fixture.h"
#include "ui/continue_window.h"
#include "ui/menu_window.h"
#include "widgets/list_panel.h"

namespace tavora {
namespace {

// The continue window opened from the menu while Ola plays.
class ContinueTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        addPackage(QStringLiteral("Pierwszy"), 2);
        addPackage(QStringLiteral("Drugi"), 5);
        state.players.push_back({QStringLiteral("Ola"), QStringLiteral("Pierwszy"), 1, 30, {}});
        state.players.push_back({QStringLiteral("Ala"), QStringLiteral("Drugi"), 2, 95, {}});
        // Ela's package Usunięty is never added, so continuing her meets a package that is gone.
        state.players.push_back({QStringLiteral("Ela"), QStringLiteral("Usunięty"), 0, 0, {}});
        playAsPlayer(0);
    }

    void open(std::function<void(ContinueWindow&)> steps) {
        ModalDriver driver;
        driver.whenOpen<ContinueWindow>(std::move(steps));
        // The menu strip must open the menu before its Continue entry can be clicked.
        emit program->mainWindow().menuStripClicked(1);
        click(program->menu().entry(MenuEntry::Continue));
        EXPECT_TRUE(driver.done());
        EXPECT_FALSE(program->continueWindow().isVisible());
    }

    // Continuing must leave these as they were.
    void expectOlaStillPlaying() {
        EXPECT_EQ(state.game.currentPlayerIndex, 0);
        EXPECT_EQ(state.game.packageInPlay.name, QStringLiteral("Pierwszy"));
        EXPECT_EQ(state.players.size(), 3u);
        EXPECT_TRUE(boardShows());
        EXPECT_TRUE(program->pieceWindow(1).isVisible());
    }
};

TEST_F(ContinueTest, OpensBesideTheMainWindowWithThePlayersFromTheTop) {
    open([this](ContinueWindow& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Tavora continue"));
        EXPECT_EQ(window.size(), QSize(290, 430));
        // The window sits at a fixed offset from the main window, and the board is hidden while it
        // is open.
        EXPECT_EQ(window.place().place(), mainPlace() + QPoint(85, 107));
        EXPECT_FALSE(boardShows());
        EXPECT_EQ(window.playerList().textRows(), (QStringList{"Ola", "Ala", "Ela"}));
        EXPECT_EQ(window.playerList().selected(), 0);
        EXPECT_TRUE(window.playerList().isFramed(0));
        // Alt+F4 is taken by the window, since sendKey returns true, yet it does not close the
        // window.
        EXPECT_TRUE(sendKey(&window, Qt::Key_F4, Qt::AltModifier));
        EXPECT_TRUE(window.isVisible());
        sendKey(&window, Qt::Key_Escape);
    });
    expectOlaStillPlaying();
}

TEST_F(ContinueTest, AStoredPlayerGoesOnAtHisNextBoardWithHisTime) {
    open([](ContinueWindow& window) {
        // Down moves to Ala in the second row, and Return continues her.
        sendKey(&window, Qt::Key_Down);
        sendKey(&window, Qt::Key_Return);
    });
    const PlayState& game = state.game;
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(game.gameMode, GameMode::PlayerGame);
    EXPECT_EQ(game.currentPlayerIndex, 1);
    EXPECT_EQ(game.currentPackageName, QStringLiteral("Drugi"));
    EXPECT_EQ(game.currentPackageFile, state.packages[1].filePath);
    EXPECT_EQ(game.currentBoardIndex, 2);
    // Board index 2 counts from zero: it is shown as Plansza 3 and as round 3 of Drugi's five
    // boards.
    EXPECT_EQ(game.currentBoardName, QStringLiteral("Plansza 3"));
    // Ala's stored 95 seconds carry over, and the clock runs on from them.
    EXPECT_EQ(game.elapsedSeconds, 95);
    const BoardLabels labels = program->mainWindow().labels();
    EXPECT_EQ(labels.player, QStringLiteral("Ala"));
    EXPECT_EQ(labels.round, QStringLiteral("3 z 5"));
    EXPECT_EQ(labels.time, QStringLiteral("95"));
    EXPECT_TRUE(program->boardWindows().clock().isActive());
    EXPECT_TRUE(boardShows());
}

TEST_F(ContinueTest, ADoubleClickBelowTheLastRowContinuesTheSelectedPlayer) {
    open([](ContinueWindow& window) {
        QWidget* surface = window.playerList().surface();
        // y = 2 + 16 + 4 = 22 falls on the second row, selecting Ala. The double click at y 150
        // lies below every row and still confirms the selection.
        click(surface, QPoint(30, 2 + 16 + 4));
        sendMouse(surface, QEvent::MouseButtonPress, QPoint(30, 150));
        sendMouse(surface, QEvent::MouseButtonRelease, QPoint(30, 150));
        sendMouse(surface, QEvent::MouseButtonDblClick, QPoint(30, 150));
    });
    EXPECT_EQ(state.game.currentPlayerIndex, 1);
    EXPECT_EQ(state.game.currentPackageName, QStringLiteral("Drugi"));
}

TEST_F(ContinueTest, OnlyTheLeftButtonConfirmsOrCancelsButAnyButtonSelects) {
    open([](ContinueWindow& window) {
        QWidget* surface = window.playerList().surface();
        const QPoint secondRow(30, 2 + 16 + 4);
        sendMouse(surface, QEvent::MouseButtonPress, secondRow, Qt::RightButton);
        sendMouse(surface, QEvent::MouseButtonRelease, secondRow, Qt::RightButton);
        sendMouse(surface, QEvent::MouseButtonDblClick, secondRow, Qt::RightButton);
        // The right button selects the row, but neither its release nor a double click continues.
        EXPECT_EQ(window.playerList().selected(), 1);
        for (QWidget* area : {window.confirmArea(), window.cancelArea()}) {
            click(area, area->rect().center(), Qt::RightButton);
            click(area, area->rect().center(), Qt::MiddleButton);
        }
        // Right and middle clicks on both areas left the window open.
        EXPECT_TRUE(window.isVisible());
        click(window.cancelArea());
    });
    expectOlaStillPlaying();
}

TEST_F(ContinueTest, PlayersAnotherCopyChangedMeanwhileAreListedAfresh) {
    // Writing the unsaved progress takes in that another copy finished
    // Ala's package: she is gone.
    state.game.playersDirty = true;
    // The fake storage drops Ala as the write happens, as if another copy of the program had
    // finished her package.
    storage.onWritePlayers = [this] { state.players.erase(state.players.begin() + 1); };
    storage.playerPlaces = {0, -1, 1};
    open([this](ContinueWindow& window) {
        window.playerList().select(1);
        click(window.confirmArea());
        // The window stays open, shows one message and lists the players afresh after the write.
        ASSERT_TRUE(window.isVisible());
        EXPECT_EQ(messages.texts(),
                  QStringList{playerFinishedPackageMessage(QStringLiteral("pl"))});
        EXPECT_EQ(window.playerList().textRows(), (QStringList{"Ola", "Ela"}));
        // The second row is Ela now, whose package is gone.
        messages.clear();
        window.playerList().select(1);
        click(window.confirmArea());
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral(
                      "Zestaw z którym pracował poprzednio gracz został usunięty.")});
        click(window.cancelArea());
    });
    EXPECT_EQ(state.game.currentPlayerIndex, 0);
    // Confirm was clicked twice but the players were written once: after the first write nothing
    // was left unsaved.
    EXPECT_EQ(storage.playersWrites, 1);
}

TEST_F(ContinueTest, UnsavedProgressIsWrittenEvenWhenThePackageIsGone) {
    state.game.playersDirty = true;
    messages.onShow = [this](const RecordingMessages::Shown&) {
        EXPECT_EQ(storage.playersWrites, 1);  // before the lookup failed
    };
    open([](ContinueWindow& window) {
        window.playerList().select(2);
        click(window.confirmArea());
        EXPECT_TRUE(window.isVisible());  // another player may be chosen
        click(window.cancelArea());
    });
    // Ela's removed package gives the removed-package message, and Ola's game goes on.
    EXPECT_EQ(
        messages.texts(),
        QStringList{QStringLiteral("Zestaw z którym pracował poprzednio gracz został usunięty.")});
    expectOlaStillPlaying();
}

// Continuing checked neither: an unreadable package emptied the game in
// progress, and a player past the last board started nothing at all.
TEST_F(ContinueTest, APlayerThatCannotGoOnGetsAMessageAndIsKept) {
    struct Case {
        const char* what;
        const char* language;
        std::function<void()> damage;
        QString message;
    };
    // Board index 5 equals Drugi's board count and 7 exceeds it, and both mean every board is
    // solved. A board index of -1 marks damaged progress. An unreadable package is made by
    // dropping it from the fake storage.
    const Case cases[] = {
        {"package unreadable", "pl", [this] { storage.packages.erase(state.packages[1].filePath); },
         QStringLiteral("Wystąpiły problemy z wczytaniem zestawu.\rPlik zestwu jest uszkodzony.")},
        {"package unreadable", "ang",
         [this] { storage.packages.erase(state.packages[1].filePath); },
         QStringLiteral("File package was deleted or it is faulty.\rSorry.")},
        {"every board solved", "pl", [this] { state.players[1].boardIndex = 5; },
         QStringLiteral("Ten gracz ukończył już wszystkie plansze zestawu.")},
        {"every board solved", "ang", [this] { state.players[1].boardIndex = 7; },
         QStringLiteral("This player has finished every board of the package.")},
        {"board below zero", "ang", [this] { state.players[1].boardIndex = -1; },
         QStringLiteral("The saved progress of this player is damaged.")},
    };
    for (const Case& c : cases) {
        // Restores Drugi and Ala's board before each case, since the previous case's damage would
        // otherwise stay.
        storage.packages[state.packages[1].filePath] = packageOf(QStringLiteral("Drugi"), 5);
        state.players[1].boardIndex = 2;
        c.damage();
        // Kept to show afterwards that the refusal left Ala's record unchanged.
        const PlayerRecord ala = state.players[1];
        state.settings.languageCode = QString::fromLatin1(c.language);
        messages.clear();
        open([](ContinueWindow& window) {
            window.playerList().select(1);
            // The keypad Enter confirms as well.
            sendKey(&window, Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_TRUE(window.isVisible());
            sendKey(&window, Qt::Key_Escape);
        });
        // Exactly one message is shown, in the language set for the case.
        EXPECT_EQ(messages.texts(), QStringList{c.message}) << c.what;
        EXPECT_EQ(state.players[1].name, ala.name);
        EXPECT_EQ(state.players[1].boardIndex, ala.boardIndex);
        expectOlaStillPlaying();
    }
}

}  // namespace
}  // namespace tavora
