/*
 * Tests the popup menu in two settings. MenuWindowTest builds a MenuWindow on its own, with an
 * Appearance and a language callback the test can change between calls. It checks the window's
 * flags, its place and size under each strip entry, hover colours, choosing by mouse and by keys,
 * and what a screen reader sees. MenuProgramTest runs the menu inside the whole program through
 * the fixture, opening it from the main window's strip signals and F10. It checks what each chosen
 * entry does to game state, storage writes, captions, pictures and the visibility of the board and
 * pieces. A choice is observed through the entryChosen signal, whose first argument carries the
 * MenuEntry.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include "game/board_windows.h"
#include "game/piece_window.h"
#include "look/appearance.h"
#include "model/piece_rules.h"
#include "platform/window_place.h"
#include "tests/ui/program_fixture.h"
#include "ui/about_window.h"
#include "ui/menu_window.h"
#include "ui/settings_window.h"
#include "ui/statistics_window.h"
#include "ui/window_layout.h"
#include "widgets/image_view.h"
#include "widgets/skin_label.h"

namespace tavora {
namespace {

// The six Game page entries, in the order Up and Down step through them. The tests loop over them
// to check that only the hovered or highlighted entry differs from the rest.
constexpr MenuEntry kGameEntries[] = {MenuEntry::NewPlayer,   MenuEntry::Continue,
                                      MenuEntry::RandomBoard, MenuEntry::Statistics,
                                      MenuEntry::Settings,    MenuEntry::Close};

// The menu on its own, with a language the test can switch.
class MenuWindowTest : public ::testing::Test {
protected:
    // Hides the menu after each test, so no shown menu carries into the next.
    void TearDown() override { menu.hide(); }

    // The colour the entry's label draws its text in, which hover and the current language set.
    QColor colour(MenuEntry entry) { return menu.entry(entry)->textColour(); }

    // The menu asks the lambda below for this code. Changing the field and showing a page again
    // therefore makes the menu treat the new code as current, as the language test does.
    QString language = QStringLiteral("pl");
    Appearance appearance{QStringLiteral("pl")};
    // Declared after language and appearance, so both are constructed before the menu receives
    // them. The lambda captures this and reads the field at each call.
    MenuWindow menu{appearance, [this] { return language; }};
    // Plays the main window's position: each page's place is checked as an offset from it.
    const QPoint main{100, 1};
};

TEST_F(MenuWindowTest, IsABorderlessAlwaysOnTopToolWindowOfItsOwnTitle) {
    EXPECT_TRUE(menu.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(menu.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(menu.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("Tavora menu"));
}

TEST_F(MenuWindowTest, EachPageOpensUnderItsStripEntryAndASwitchRebuildsIt) {
    menu.showMenu(MenuPage::Game, main);
    EXPECT_TRUE(menu.isVisible());
    // The Game page opens at offset (55, 55) from the main point and is 153 by 121.
    EXPECT_EQ(menu.place().place(), main + QPoint(55, 55));
    EXPECT_EQ(menu.size(), QSize(153, 121));
    EXPECT_TRUE(menu.pageWidget(MenuPage::Game)->isVisibleTo(&menu));
    EXPECT_FALSE(menu.pageWidget(MenuPage::Help)->isVisibleTo(&menu));

    // Hovering an entry before switching pages lets the last check show that showing a page again
    // resets the colours.
    hover(menu.entry(MenuEntry::Statistics));
    menu.showMenu(MenuPage::Help, main);
    // The Help page opens at offset (113, 55), one pixel taller than Game, and the page itself
    // sits at the window's top-left corner.
    EXPECT_EQ(menu.place().place(), main + QPoint(113, 55));
    EXPECT_EQ(menu.size(), QSize(153, 122));
    EXPECT_EQ(menu.pageWidget(MenuPage::Help)->pos(), QPoint(0, 0));
    EXPECT_TRUE(menu.pageWidget(MenuPage::Help)->isVisibleTo(&menu));
    EXPECT_FALSE(menu.pageWidget(MenuPage::Game)->isVisibleTo(&menu));

    menu.showMenu(MenuPage::Game, main);
    EXPECT_EQ(colour(MenuEntry::Statistics), kMenuNormalColour);  // colours start afresh
}

TEST_F(MenuWindowTest, TheGameEntryUnderTheMouseTurnsGreyAndTheBackgroundClearsIt) {
    menu.showMenu(MenuPage::Game, main);
    // For each hovered entry, every other entry must be back to normal. The grey therefore moves
    // from entry to entry and stays on none behind.
    for (const MenuEntry over : kGameEntries) {
        hover(menu.entry(over));
        for (const MenuEntry each : kGameEntries) {
            EXPECT_EQ(colour(each), each == over ? kMenuHoverColour : kMenuNormalColour)
                << static_cast<int>(over) << " " << static_cast<int>(each);
        }
    }
    // Hovering the page background clears the last hovered entry.
    hover(menu.pageBackground(MenuPage::Game));
    for (const MenuEntry each : kGameEntries) {
        EXPECT_EQ(colour(each), kMenuNormalColour);
    }
}

TEST_F(MenuWindowTest, TheCurrentLanguageStaysLightGreyUnderTheMouse) {
    struct Case {
        const char* language;
        MenuEntry current;
        MenuEntry other;
    };
    // Each case runs the same checks once with each language as the current one.
    for (const Case c : {Case{"pl", MenuEntry::Polish, MenuEntry::English},
                         Case{"ang", MenuEntry::English, MenuEntry::Polish}}) {
        language = QString::fromLatin1(c.language);
        menu.showMenu(MenuPage::Help, main);
        EXPECT_EQ(colour(c.current), kMenuCurrentLanguageColour) << c.language;
        EXPECT_EQ(colour(c.other), kMenuNormalColour) << c.language;

        // The current language's entry keeps its own colour under the mouse, while the other
        // language greys as any entry does.
        hover(menu.entry(c.current));
        EXPECT_EQ(colour(c.current), kMenuCurrentLanguageColour) << c.language;
        hover(menu.entry(c.other));
        EXPECT_EQ(colour(c.other), kMenuHoverColour) << c.language;
        EXPECT_EQ(colour(c.current), kMenuCurrentLanguageColour) << c.language;

        hover(menu.entry(MenuEntry::About));
        EXPECT_EQ(colour(MenuEntry::About), kMenuHoverColour) << c.language;
        EXPECT_EQ(colour(MenuEntry::Help), kMenuNormalColour) << c.language;
        EXPECT_EQ(colour(c.other), kMenuNormalColour) << c.language;

        // Moving from About to the language entry returns About to normal.
        hover(menu.entry(c.other));
        EXPECT_EQ(colour(MenuEntry::About), kMenuNormalColour) << c.language;
        // The language caption is background for the mouse.
        hover(menu.pageBackground(MenuPage::Help), kMenuLanguageLabel.center());
        EXPECT_EQ(colour(c.other), kMenuNormalColour) << c.language;
        EXPECT_EQ(colour(c.current), kMenuCurrentLanguageColour) << c.language;
    }
}

TEST_F(MenuWindowTest, ChoosingAnEntryClosesTheMenuAndReportsIt) {
    QSignalSpy chosen(&menu, &MenuWindow::entryChosen);
    menu.showMenu(MenuPage::Game, main);
    // The lower half of Random board lies under a separator and still works.
    QWidget* page = menu.pageWidget(MenuPage::Game);
    // A point at x 60 on the bottom row of the RandomBoard rectangle. childAt must find the entry
    // itself there, not the separator.
    QWidget* under = page->childAt(QPoint(60, kMenuRandomBoard.bottom()));
    ASSERT_EQ(under, menu.entry(MenuEntry::RandomBoard));
    click(under);
    EXPECT_FALSE(menu.isVisible());
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].value<MenuEntry>(), MenuEntry::RandomBoard);

    menu.showMenu(MenuPage::Help, main);
    click(menu.entry(MenuEntry::Polish));  // the language in use stays clickable
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[1][0].value<MenuEntry>(), MenuEntry::Polish);
}

// A right-click on Close ended the game, on Statistics opened them.
TEST_F(MenuWindowTest, OnlyTheLeftButtonChoosesAnEntry) {
    QSignalSpy chosen(&menu, &MenuWindow::entryChosen);
    for (const MenuPage page : {MenuPage::Game, MenuPage::Help}) {
        menu.showMenu(page, main);
        // Entry values run from 1 to kMenuEntryCount. Only those on the shown page are clicked,
        // with right and middle buttons.
        for (int e = 1; e <= kMenuEntryCount; ++e) {
            SkinLabel* entry = menu.entry(static_cast<MenuEntry>(e));
            if (entry->isVisibleTo(&menu)) {
                click(entry, QPoint(5, 5), Qt::RightButton);
                click(entry, QPoint(5, 5), Qt::MiddleButton);
            }
        }
        // Neither button closes the menu, and across both pages entryChosen is never emitted.
        EXPECT_TRUE(menu.isVisible());
    }
    EXPECT_EQ(chosen.size(), 0);
}

TEST_F(MenuWindowTest, AClickOnAPageBackgroundOnlyClosesTheMenu) {
    QSignalSpy chosen(&menu, &MenuWindow::entryChosen);
    for (const MenuPage page : {MenuPage::Game, MenuPage::Help}) {
        menu.showMenu(page, main);
        // A click on the background hides the menu, and the spy shows that no entry was reported.
        click(menu.pageBackground(page), QPoint(5, 5));
        EXPECT_FALSE(menu.isVisible());
    }
    EXPECT_EQ(chosen.size(), 0);
}

// ---- Keys ---------------------------------------------------------------

TEST_F(MenuWindowTest, UpAndDownMoveAVisibleHighlightRoundThePage) {
    menu.showMenu(MenuPage::Game, main);
    // Nothing is highlighted at first. The true result of the first sendKey shows the menu took
    // the key.
    EXPECT_FALSE(menu.highlightedEntry());
    EXPECT_TRUE(sendKey(&menu, Qt::Key_Down));
    EXPECT_EQ(menu.highlightedEntry(), MenuEntry::NewPlayer);
    for (const MenuEntry next : {MenuEntry::Continue, MenuEntry::RandomBoard, MenuEntry::Statistics,
                                 MenuEntry::Settings, MenuEntry::Close, MenuEntry::NewPlayer}) {
        // Down from Close wraps to NewPlayer, and Up from NewPlayer wraps back to Close.
        sendKey(&menu, Qt::Key_Down);
        EXPECT_EQ(menu.highlightedEntry(), next);
    }
    sendKey(&menu, Qt::Key_Up);
    EXPECT_EQ(menu.highlightedEntry(), MenuEntry::Close);
    for (const MenuEntry each : kGameEntries) {
        EXPECT_EQ(menu.entry(each)->isHighlighted(), each == MenuEntry::Close);
    }
    // The mouse's colours are left as they were.
    EXPECT_EQ(colour(MenuEntry::Close), kMenuNormalColour);
}

TEST_F(MenuWindowTest, LeftAndRightSwitchPagesAndTheHelpPageReachesTheLanguages) {
    menu.showMenu(MenuPage::Game, main);
    // highlightFirstEntry gives a highlight to carry across. Right moves the menu to Help at that
    // page's place and highlights Help's first entry.
    menu.highlightFirstEntry();
    sendKey(&menu, Qt::Key_Right);
    EXPECT_EQ(menu.page(), MenuPage::Help);
    EXPECT_EQ(menu.place().place(), main + QPoint(113, 55));
    EXPECT_EQ(menu.highlightedEntry(), MenuEntry::Help);
    EXPECT_FALSE(menu.entry(MenuEntry::NewPlayer)->isHighlighted());
    // On Help the order runs Help, HomePage, About, Polish, English.
    for (const MenuEntry next :
         {MenuEntry::HomePage, MenuEntry::About, MenuEntry::Polish, MenuEntry::English}) {
        sendKey(&menu, Qt::Key_Down);
        EXPECT_EQ(menu.highlightedEntry(), next);
    }
    // Left goes back to Game and highlights its first entry, not the entry last highlighted there.
    sendKey(&menu, Qt::Key_Left);
    EXPECT_EQ(menu.page(), MenuPage::Game);
    EXPECT_EQ(menu.highlightedEntry(), MenuEntry::NewPlayer);
}

TEST_F(MenuWindowTest, EnterChoosesTheHighlightedEntryAndEscapeOnlyCloses) {
    QSignalSpy chosen(&menu, &MenuWindow::entryChosen);
    menu.showMenu(MenuPage::Game, main);
    sendKey(&menu, Qt::Key_Return);  // nothing highlighted yet
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(chosen.count(), 0);
    // With nothing highlighted, the first Up lands on Close, so a second Up reaches Settings.
    sendKey(&menu, Qt::Key_Up);
    sendKey(&menu, Qt::Key_Up);
    sendKey(&menu, Qt::Key_Return);
    EXPECT_FALSE(menu.isVisible());
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<MenuEntry>(), MenuEntry::Settings);

    menu.showMenu(MenuPage::Help, main);
    menu.highlightFirstEntry();
    // Escape hides the menu, emits nothing and clears the highlight.
    sendKey(&menu, Qt::Key_Escape);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_FALSE(menu.highlightedEntry());
    // Shut, it takes no keys.
    EXPECT_FALSE(sendKey(&menu, Qt::Key_Down));
}

TEST_F(MenuWindowTest, ScreenReadersSeeAPopupMenuOfNamedItems) {
    // The English captions and accessible names are set by call, and the names checked below come
    // from them.
    menu.setCaptions(*captionsFor(QStringLiteral("ang")));
    menu.setAccessibleNames(accessibleNames(QStringLiteral("ang")));
    menu.showMenu(MenuPage::Help, main);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&menu);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::PopupMenu);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Game menu"));
    QAccessibleInterface* help = QAccessible::queryAccessibleInterface(menu.entry(MenuEntry::Help));
    EXPECT_EQ(help->role(), QAccessible::MenuItem);
    EXPECT_EQ(help->text(QAccessible::Name), QStringLiteral("Help F1"));
    QAccessibleInterface* english =
        QAccessible::queryAccessibleInterface(menu.entry(MenuEntry::English));
    EXPECT_EQ(english->text(QAccessible::Name), QStringLiteral("english"));
    // A reader presses an item as a click would.
    QSignalSpy chosen(&menu, &MenuWindow::entryChosen);
    // The reader's press action emits entryChosen once, as a left click does.
    help->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(chosen.count(), 1);
}

// ---- The menu in the running program -------------------------------------

class MenuProgramTest : public ProgramFixture {
protected:
    // The state holds one package, Zestaw, and one player, Ala, on it, and the game is played as
    // her.
    void SetUp() override {
        ProgramFixture::SetUp();
        addPackage(QStringLiteral("Zestaw"), 3);
        state.players.push_back({QStringLiteral("Ala"), QStringLiteral("Zestaw"), 1, 40, {}});
        playAsPlayer(0);
    }

    void choose(MenuEntry entry) {
        // Entries with values up to Close belong to the Game page, and all later ones to Help.
        const MenuPage page = static_cast<int>(entry) <= static_cast<int>(MenuEntry::Close)
                                  ? MenuPage::Game
                                  : MenuPage::Help;
        // Emits the strip click for that page as an int, which the program answers by showing the
        // menu. The entry is then clicked with the mouse.
        emit program->mainWindow().menuStripClicked(static_cast<int>(page));
        ASSERT_TRUE(program->menu().isVisible());
        click(program->menu().entry(entry));
    }
};

TEST_F(MenuProgramTest, TheStripOpensTheMenuAndMovingAlongItSwitchesPagesOnlyWhileOpen) {
    MainWindow& main = program->mainWindow();
    // A hover alone opens nothing. After a click opens the menu, hovering strip 2 moves it to the
    // Help page and its place.
    emit main.menuStripHovered(1);
    EXPECT_FALSE(program->menu().isVisible());
    emit main.menuStripClicked(1);
    EXPECT_TRUE(program->menu().isVisible());
    EXPECT_EQ(program->menu().place().place(), mainPlace() + QPoint(55, 55));
    emit main.menuStripHovered(2);
    EXPECT_EQ(program->menu().page(), MenuPage::Help);
    EXPECT_EQ(program->menu().place().place(), mainPlace() + QPoint(113, 55));
}

// The menu is made when first opened: it speaks the language in force then.
TEST_F(MenuProgramTest, AMenuFirstOpenedAfterALanguageSwitchSpeaksThatLanguage) {
    program->setLanguage(QStringLiteral("ang"));
    emit program->mainWindow().menuStripClicked(static_cast<int>(MenuPage::Game));
    ASSERT_TRUE(program->menu().isVisible());
    EXPECT_EQ(program->menu().entry(MenuEntry::NewPlayer)->text(), QStringLiteral("New player..."));
    EXPECT_EQ(program->menu().accessibleName(), QStringLiteral("Game menu"));
}

TEST_F(MenuProgramTest, ThePressesThatCloseTheMenu) {
    MainWindow& main = program->mainWindow();
    // Each pointer to member names one main window signal. Emitting it through main.*close checks
    // that both a background press and the start of a title drag hide the menu.
    for (auto close : {&MainWindow::backgroundPressed, &MainWindow::titleDragStarted}) {
        emit main.menuStripClicked(2);
        ASSERT_TRUE(program->menu().isVisible());
        emit(main.*close)();
        EXPECT_FALSE(program->menu().isVisible());
    }
}

TEST_F(MenuProgramTest, TheStripDoesNotRespondDuringThePauseAfterASolvedBoard) {
    // Moves pieces 1 and 2 onto their target cells and drops them, which puts the board into the
    // pause the assertion below requires.
    for (int n = 1; n <= 2; ++n) {
        const PieceRecord& piece = state.game.piece(n);
        program->board().piecePress(n, QPoint(), false);
        program->pieceWindow(n).place().moveTo(
            cellPosition({piece.targetColumn, piece.targetRow}, mainPlace()));
        program->board().pieceDrop(n);
    }
    ASSERT_TRUE(program->board().isPausing());
    emit program->mainWindow().menuStripClicked(1);
    EXPECT_FALSE(program->menu().isVisible());
    // Waits up to five seconds for the pause to end. After that, the same strip click opens the
    // menu.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !program->board().isPausing(); }, 5000));
    emit program->mainWindow().menuStripClicked(1);
    EXPECT_TRUE(program->menu().isVisible());
}

TEST_F(MenuProgramTest, F10OpensTheFirstPageWithItsFirstEntryHighlighted) {
    // The true result shows the main window took F10.
    EXPECT_TRUE(sendKey(&program->mainWindow(), Qt::Key_F10));
    MenuWindow& menu = program->menu();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.page(), MenuPage::Game);
    EXPECT_EQ(menu.place().place(), mainPlace() + QPoint(55, 55));
    EXPECT_EQ(menu.highlightedEntry(), MenuEntry::NewPlayer);
    // While it shows, the main window's and the pieces' keys go to it.
    sendKey(&program->mainWindow(), Qt::Key_Down);
    sendKey(&program->pieceWindow(1), Qt::Key_Down);
    EXPECT_EQ(menu.highlightedEntry(), MenuEntry::RandomBoard);
    EXPECT_EQ(program->board().pickedPiece(), 0);
    // Return chooses RandomBoard, which closes the menu and switches the game mode.
    sendKey(&program->mainWindow(), Qt::Key_Return);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(state.game.gameMode, GameMode::RandomBoard);
    // Closed, the keys are the board's again.
    sendKey(&program->mainWindow(), Qt::Key_Tab);
    EXPECT_EQ(program->board().pickedPiece(), 1);
}

TEST_F(MenuProgramTest, F10DoesNothingDuringThePauseAfterASolvedBoard) {
    for (int n = 1; n <= 2; ++n) {
        const PieceRecord& piece = state.game.piece(n);
        program->board().piecePress(n, QPoint(), false);
        program->pieceWindow(n).place().moveTo(
            cellPosition({piece.targetColumn, piece.targetRow}, mainPlace()));
        program->board().pieceDrop(n);
    }
    ASSERT_TRUE(program->board().isPausing());
    sendKey(&program->mainWindow(), Qt::Key_F10);
    EXPECT_FALSE(program->menu().isVisible());
}

TEST_F(MenuProgramTest, EmptyListsGiveTheirMessageAndOpenNothing) {
    struct Case {
        MenuEntry entry;
        const char* language;
        const char* message;
    };
    // With no players, Continue has an empty list to report.
    state.players.clear();
    const Case cases[] = {
        {MenuEntry::Continue, "pl", "Lista graczy jest pusta."},
        {MenuEntry::Continue, "ang", "Players list is empty."},
        {MenuEntry::Statistics, "pl", "Lista osiągnięć jest pusta."},
        {MenuEntry::Statistics, "ang", "Sorry. Statistics list is epty."},
    };
    for (const Case& c : cases) {
        // The language is set in state directly, so each message is expected in that language
        // without going through the language entries.
        state.settings.languageCode = QString::fromLatin1(c.language);
        // Checked when the message shows: the board is still in view and no modal window is open,
        // so the message comes before any dialog opens.
        messages.onShow = [this](const RecordingMessages::Shown&) {
            EXPECT_TRUE(boardShows());  // the game stays in view
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        };
        messages.clear();
        choose(c.entry);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(boardShows());
        EXPECT_TRUE(program->pieceWindow(1).isVisible());
    }
}

TEST_F(MenuProgramTest, ALanguageEntryPutsItsCaptionsAndPicturesInPlace) {
    // English sets the language code to "ang" and relabels the menu, the language caption and the
    // main window's board caption. It also replaces the skin pictures with the built-in "ang" set.
    choose(MenuEntry::English);
    EXPECT_EQ(state.settings.languageCode, QStringLiteral("ang"));
    EXPECT_EQ(program->menu().entry(MenuEntry::Continue)->text(),
              QStringLiteral("Continuation..."));
    EXPECT_EQ(program->menu().entry(MenuEntry::Settings)->text(), QStringLiteral("Properties"));
    EXPECT_EQ(program->menu().languageLabel()->text(), QStringLiteral("Language: "));
    EXPECT_EQ(program->mainWindow().labels().boardCaption,
              QStringLiteral("Board: ") + state.game.currentBoardName);
    const SkinPictures english = builtinSkinPictures(QStringLiteral("ang"));
    for (const SkinSlot slot : {SkinSlot::NewPlayer, SkinSlot::Continue, SkinSlot::Statistics,
                                SkinSlot::About, SkinSlot::Congratulations, SkinSlot::Settings}) {
        EXPECT_EQ(program->appearance().picture(slot), english[slot].image())
            << static_cast<int>(slot);
    }
    // The statistics window's background takes the new Statistics picture too.
    EXPECT_EQ(program->statisticsWindow().background()->image(),
              english[SkinSlot::Statistics].image());

    choose(MenuEntry::Polish);
    EXPECT_EQ(program->menu().entry(MenuEntry::Continue)->text(), QStringLiteral("Kontynuacja..."));
    EXPECT_EQ(program->mainWindow().labels().boardCaption,
              QStringLiteral("Plansza: ") + state.game.currentBoardName);
    EXPECT_EQ(program->appearance().picture(SkinSlot::NewPlayer),
              builtinSkinPictures(QStringLiteral("pl"))[SkinSlot::NewPlayer].image());
    // Neither language switch shows a message.
    EXPECT_TRUE(messages.empty());
}

TEST_F(MenuProgramTest, ARandomBoardWritesUnsavedProgressFirst) {
    // Marked dirty, the players are written once before the random board starts. The player label
    // then reads Anonimowy and the clock is stopped.
    state.game.playersDirty = true;
    choose(MenuEntry::RandomBoard);
    EXPECT_EQ(storage.playersWrites, 1);
    EXPECT_EQ(state.game.gameMode, GameMode::RandomBoard);
    EXPECT_EQ(program->mainWindow().labels().player, QStringLiteral("Anonimowy"));
    EXPECT_FALSE(program->boardWindows().clock().isActive());
}

TEST_F(MenuProgramTest, CloseWritesUnsavedProgressOnlyWhenThereIsSome) {
    // With nothing unsaved, Close writes nothing. Once the state is marked dirty, Close writes
    // once.
    choose(MenuEntry::Close);
    EXPECT_EQ(storage.playersWrites, 0);
    state.game.playersDirty = true;
    choose(MenuEntry::Close);
    EXPECT_EQ(storage.playersWrites, 1);
}

TEST_F(MenuProgramTest, SettingsHideTheGameWhileOpenAndBringItBack) {
    ModalDriver driver;
    // Runs while the settings window shows: the board and piece 2 stay hidden until Escape closes
    // it.
    driver.whenOpen<SettingsWindow>([this](SettingsWindow& settings) {
        EXPECT_FALSE(boardShows());
        EXPECT_FALSE(program->pieceWindow(2).isVisible());
        sendKey(&settings, Qt::Key_Escape);
    });
    choose(MenuEntry::Settings);
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(boardShows());
    EXPECT_TRUE(program->pieceWindow(2).isVisible());
}

TEST_F(MenuProgramTest, AboutOpensBesideTheMainWindowOverTheHiddenGame) {
    ModalDriver driver;
    driver.whenOpen<AboutWindow>([this](AboutWindow& about) {
        // About opens at offset (350, 148) from the main window and is 304 by 266.
        EXPECT_EQ(about.place().place(), mainPlace() + QPoint(350, 148));
        EXPECT_EQ(about.size(), QSize(304, 266));
        EXPECT_EQ(about.windowTitle(), QStringLiteral("Tavora about"));
        EXPECT_FALSE(boardShows());
        EXPECT_FALSE(program->pieceWindow(1).isVisible());
        sendKey(&about, Qt::Key_Return);
        EXPECT_TRUE(about.isVisible());  // only Escape and the Close area close it
        sendKey(&about, Qt::Key_Escape);
    });
    choose(MenuEntry::About);
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(boardShows());
    EXPECT_TRUE(program->pieceWindow(1).isVisible());
}

TEST_F(MenuProgramTest, TheClockCountsOnWhileADialogIsOpen) {
    // A record for Zestaw makes the statistics list non-empty, so the window opens instead of the
    // empty-list message.
    state.statistics.push_back({QStringLiteral("Zestaw"), QStringLiteral("Ola"), 10, {}});
    const int before = state.game.elapsedSeconds;
    ModalDriver driver;
    driver.whenOpen<StatisticsWindow>([&](StatisticsWindow& window) {
        // Waits up to three seconds inside the open dialog for the elapsed seconds to grow, so the
        // clock has to tick while the dialog is shown.
        EXPECT_TRUE(QTest::qWaitFor([&] { return state.game.elapsedSeconds > before; }, 3000));
        click(window.closeArea());
    });
    choose(MenuEntry::Statistics);
    EXPECT_TRUE(driver.done());
    EXPECT_GT(state.game.elapsedSeconds, before);
    // The time label shows the elapsed seconds as a plain number.
    EXPECT_EQ(program->mainWindow().labels().time, QString::number(state.game.elapsedSeconds));
}

}  // namespace
}  // namespace tavora
