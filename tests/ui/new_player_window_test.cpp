/*
 * Drives the new-player window through the running program. Each test opens it from the game menu
 * during a player game, works its name field, package list and confirm or cancel areas, and then
 * checks the recorded messages, the stored players and the game left behind. Before each test the
 * fixture lays out three packages and two players and starts the first player's game. So every
 * test begins with a board on screen, which the window must hide and, when cancelled, bring back.
 * The steps given to open run while the window is modal and must close it themselves.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "game/board_windows.h"
#include "game/piece_window.h"
#include "platform/window_place.h"
#include "tests/ui/program_fixture.h"
#include "ui/menu_window.h"
#include "ui/new_player_window.h"
#include "widgets/list_panel.h"
#include "widgets/skin_label.h"

namespace tavora {
namespace {

// The new-player window opened from the menu while Ola plays the first of
// three packages.
class NewPlayerTest : public ProgramFixture {
protected:
    // The three packages get 2, 5 and 1 boards, so their board counts differ. The first player
    // stands on board index 1 with 30 seconds. playAsPlayer loads the first listed package, which
    // is that player's own. The second player's name is the one the duplicate-name case reuses.
    void SetUp() override {
        ProgramFixture::SetUp();
        addPackage(QStringLiteral("Pierwszy"), 2);
        addPackage(QStringLiteral("Drugi"), 5);
        addPackage(QStringLiteral("Trzeci"), 1);
        state.players.push_back({QStringLiteral("Ola"), QStringLiteral("Pierwszy"), 1, 30, {}});
        state.players.push_back({QStringLiteral("Ala"), QStringLiteral("Drugi"), 0, 0, {}});
        playAsPlayer(0);
    }

    // Opens the window from the menu and runs the steps inside it.
    void open(std::function<void(NewPlayerWindow&)> steps) {
        // The driver runs the steps once the modal window appears. Afterwards, done() shows they
        // ran and the hidden window shows they closed it. Opening takes two steps: the menu strip
        // first, then the entry in the menu it opens.
        ModalDriver driver;
        driver.whenOpen<NewPlayerWindow>(std::move(steps));
        emit program->mainWindow().menuStripClicked(1);
        click(program->menu().entry(MenuEntry::NewPlayer));
        EXPECT_TRUE(driver.done());
        EXPECT_FALSE(program->newPlayerWindow().isVisible());
    }

    static void type(NewPlayerWindow& window, const QString& text) {
        // Sets the text directly instead of typing it, so none of the field's key handling is
        // involved; the tests that need typed keys use sendKey.
        window.nameField()->setText(text);
    }

    // Enter in the name field.
    static void enter(NewPlayerWindow& window) { sendKey(window.nameField(), Qt::Key_Return); }
    static void escape(NewPlayerWindow& window) { sendKey(window.nameField(), Qt::Key_Escape); }
};

// Everything is checked inside the steps, while the window is open. The game board and the first
// piece window are hidden under it. The list holds the packages in the order of state.packages,
// with the first selected and framed.
TEST_F(NewPlayerTest, OpensBesideTheMainWindowOverTheHiddenGameEmptyAndAtTheTop) {
    open([this](NewPlayerWindow& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Tavora new player"));
        EXPECT_EQ(window.size(), QSize(633, 430));
        EXPECT_EQ(window.place().place(), mainPlace() + QPoint(85, 107));
        EXPECT_FALSE(boardShows());
        EXPECT_FALSE(program->pieceWindow(1).isVisible());
        EXPECT_TRUE(window.nameField()->text().isEmpty());
        EXPECT_EQ(window.nameField()->geometry(), QRect(355, 111, 201, 16));
        EXPECT_FALSE(window.nameField()->hasFrame());
        EXPECT_EQ(window.nameField()->font().pixelSize(), 11);
        EXPECT_EQ(window.packageList().textRows(), (QStringList{"Pierwszy", "Drugi", "Trzeci"}));
        EXPECT_EQ(window.packageList().selected(), 0);
        EXPECT_TRUE(window.packageList().isFramed(0));
        // The field blends into the white box of the picture.
        const QImage field = window.nameField()->grab().toImage();
        // The field is 201 by 16, so (0, 0) and (200, 15) are its opposite corners; both white
        // means the field draws no frame or background of its own over the picture.
        EXPECT_EQ(field.pixel(0, 0), qRgb(255, 255, 255));
        EXPECT_EQ(field.pixel(200, 15), qRgb(255, 255, 255));
        escape(window);
    });
}

// Each case is refused on Enter. The window stays open with the typed text and the chosen package
// untouched, exactly one message in the current language is shown, and no player is added or
// written.
TEST_F(NewPlayerTest, RefusedNamesKeepTheWindowOpenWithTheirMessage) {
    struct Case {
        const char* language;
        QString name;
        QString message;
    };
    // The last two cases show how refused characters are quoted: each one once, in the order met.
    // The repeated Cyrillic letter of the first name appears once. The emoji, two UTF-16 units, is
    // quoted whole, while the ë before it is not quoted.
    const Case cases[] = {
        {"pl", QString(), QStringLiteral("Pisz imię.\rTo jest konieczne.")},
        {"ang", QString(), QStringLiteral("Write the name.")},
        {"pl", QStringLiteral("Ala"),
         QStringLiteral("Taki gracz już istnieje.\rWybierz inne imię.")},
        {"ang", QStringLiteral("Ala"),
         QStringLiteral("This player already exists.\rWrite other name.")},
        // Windows-1250 holds Polish letters but no Cyrillic: stored, the name
        // would have come back as question marks.
        {"pl", QStringLiteral("\u017B\u0430\u043D\u043D\u0430"),
         QStringLiteral("Imię zawiera znaki, których nie można zapisać: \"\u0430\u043D\".\rWpisz "
                        "inne imię.")},
        {"ang", QStringLiteral("Zoë 😀"),
         QStringLiteral("The name holds characters that cannot be stored: \"😀\".\rWrite other "
                        "name.")},
    };
    for (const Case& c : cases) {
        state.settings.languageCode = QString::fromLatin1(c.language);
        // Messages build up over the loop, so they are cleared for each case before comparing
        // against a single message.
        messages.clear();
        open([&](NewPlayerWindow& window) {
            type(window, c.name);
            window.packageList().select(1);
            enter(window);
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(window.nameField()->text(), c.name);  // kept as typed
            EXPECT_EQ(window.packageList().selected(), 1);
            escape(window);
        });
        // Each message keeps its lines joined by a carriage return, as the expected texts show;
        // the language code is printed on a failure.
        EXPECT_EQ(messages.texts(), QStringList{c.message}) << c.language;
        EXPECT_EQ(state.players.size(), 2u);
        EXPECT_EQ(storage.playersWrites, 0);
    }
}

// Two confirmations, one by Enter and one by a click on the confirm area. Each adds a player,
// stores the players once and starts that player's first board in the chosen package.
TEST_F(NewPlayerTest, ConfirmingStoresThePlayerAndStartsHisFirstBoard) {
    struct Case {
        QString name;
        bool byClick;
    };
    // Letter case makes names differ; blanks are a name as typed.
    const Case cases[] = {{QStringLiteral("ala"), false}, {QStringLiteral("   "), true}};
    for (const Case& c : cases) {
        // Taken a second early, so a stamp made within the same second still passes the >= check.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        open([&](NewPlayerWindow& window) {
            type(window, c.name);
            // y = 2 + 16 + 5 = 23 lies in the list's second row, Drugi, so this case chooses the
            // package with the mouse and not through select().
            click(window.packageList().surface(), QPoint(20, 2 + 16 + 5));  // Drugi
            if (c.byClick) {
                click(window.confirmArea());
            } else {
                enter(window);
            }
        });
        EXPECT_TRUE(messages.empty()) << messages.texts().join(QLatin1Char('|')).toStdString();
        const PlayerRecord& added = state.players.back();
        EXPECT_EQ(added.name, c.name);
        EXPECT_EQ(added.packageName, QStringLiteral("Drugi"));
        EXPECT_EQ(added.boardIndex, 0);
        EXPECT_EQ(added.time, 0);
        EXPECT_GE(added.lastPlayed, before);
        const PlayState& game = state.game;
        // The new player is appended, so the game now runs for the last index of the players.
        EXPECT_EQ(game.currentPlayerIndex, static_cast<int>(state.players.size()) - 1);
        EXPECT_EQ(game.currentPackageName, QStringLiteral("Drugi"));
        EXPECT_EQ(game.currentPackageFile, state.packages[1].filePath);
        EXPECT_EQ(game.packageInPlay.boards.size(), 5u);
        EXPECT_EQ(game.currentBoardIndex, 0);
        EXPECT_EQ(game.currentBoardName, QStringLiteral("Plansza 1"));
        EXPECT_EQ(game.elapsedSeconds, 0);
        EXPECT_EQ(game.gameMode, GameMode::PlayerGame);
        EXPECT_TRUE(boardShows());
        EXPECT_TRUE(program->boardWindows().clock().isActive());
        const BoardLabels labels = program->mainWindow().labels();
        EXPECT_EQ(labels.player, c.name);
        // The round label counts from 1 over the package's 5 boards: board index 0 shows as "1 z
        // 5".
        EXPECT_EQ(labels.round, QStringLiteral("1 z 5"));
        EXPECT_EQ(labels.time, QStringLiteral("0"));
    }
    // The two players from SetUp plus one per case; each confirmation writes the players once.
    EXPECT_EQ(state.players.size(), 4u);
    EXPECT_EQ(storage.playersWrites, 2);
}

// In the name field the arrow keys move the package selection and stop at the ends, without moving
// the text cursor.
TEST_F(NewPlayerTest, UpAndDownMoveThePackageAndLeaveTheTextAlone) {
    open([](NewPlayerWindow& window) {
        type(window, QStringLiteral("Ewa"));
        window.nameField()->setCursorPosition(1);
        sendKey(window.nameField(), Qt::Key_Down);
        sendKey(window.nameField(), Qt::Key_Down);
        sendKey(window.nameField(), Qt::Key_Down);  // already on the last
        EXPECT_EQ(window.packageList().selected(), 2);
        sendKey(window.nameField(), Qt::Key_Up);
        EXPECT_EQ(window.packageList().selected(), 1);
        EXPECT_EQ(window.nameField()->text(), QStringLiteral("Ewa"));
        // Other keys are typed as usual.
        sendKey(window.nameField(), Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
        // The arrows left the cursor after the first letter, so the typed l lands at position 1
        // and Ewa becomes Elwa.
        EXPECT_EQ(window.nameField()->text(), QStringLiteral("Elwa"));
        escape(window);
    });
}

// Alt+F4 is taken yet leaves the window open. Escape, sent with its control character as text,
// closes the window without changing the field. Afterwards the players, the stored file, the board
// in play and the current player are as before, and the hidden board and piece window show again.
TEST_F(NewPlayerTest, EscapeAndAltF4NeverReachTheTextAndEscapeBringsTheGameBack) {
    // Copied before opening, to compare the player count once the window has closed.
    const PlayersList stored = state.players;
    const QString board = state.game.currentBoardName;
    open([](NewPlayerWindow& window) {
        type(window, QStringLiteral("Ewa"));
        EXPECT_TRUE(sendKey(window.nameField(), Qt::Key_F4, Qt::AltModifier));
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(
            sendKey(window.nameField(), Qt::Key_Escape, Qt::NoModifier, QString(QChar(27))));
        EXPECT_EQ(window.nameField()->text(), QStringLiteral("Ewa"));
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(state.players.size(), stored.size());
    EXPECT_EQ(storage.playersWrites, 0);
    EXPECT_TRUE(boardShows());
    EXPECT_TRUE(program->pieceWindow(1).isVisible());
    EXPECT_EQ(state.game.currentBoardName, board);
    EXPECT_EQ(state.game.currentPlayerIndex, 0);
}

// Confirming did not check the package: a package gone bad since the start
// emptied the game in progress; with no package at all there was nothing to
// give the new player.
TEST_F(NewPlayerTest, APackageThatCannotBeReadCreatesNoPlayer) {
    struct Case {
        const char* language;
        bool noPackages;
        QString message;
    };
    const Case cases[] = {
        // Nothing is skipped here: the package-faulty message, not the
        // listing's damaged-file one.
        {"pl", false,
         QStringLiteral("Wystąpiły problemy z wczytaniem zestawu.\rPlik zestwu jest uszkodzony.")},
        {"ang", false, QStringLiteral("File package was deleted or it is faulty.\rSorry.")},
        {"pl", true,
         QStringLiteral("Wystąpiły problemy z wczytaniem zestawu.\rPlik zestwu jest uszkodzony.")},
    };
    // Removing the second package from storage leaves it listed in state.packages but unreadable,
    // so choosing it can only fail on confirm.
    storage.packages.erase(state.packages[1].filePath);
    const PackageList packages = state.packages;
    for (const Case& c : cases) {
        state.settings.languageCode = QString::fromLatin1(c.language);
        // The third case confirms with no package listed at all.
        state.packages = c.noPackages ? PackageList{} : packages;
        messages.clear();
        open([&](NewPlayerWindow& window) {
            type(window, QStringLiteral("Ewa"));
            window.packageList().select(1);
            click(window.confirmArea());
            // A refused confirmation keeps the window open, so the steps close it through the
            // cancel area.
            EXPECT_TRUE(window.isVisible());
            click(window.cancelArea());
        });
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        EXPECT_EQ(state.players.size(), 2u);
        EXPECT_EQ(storage.playersWrites, 0);
        // The game in progress still holds the first package, so the failed read did not replace
        // it.
        EXPECT_EQ(state.game.packageInPlay.name, QStringLiteral("Pierwszy"));
        EXPECT_EQ(state.game.gameMode, GameMode::PlayerGame);
        EXPECT_TRUE(boardShows());
    }
}

}  // namespace
}  // namespace tavora
