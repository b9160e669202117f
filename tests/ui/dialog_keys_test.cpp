/*
 * Drives the New player, Continue, Statistics and About dialogs with keyboard events and through
 * Qt's accessibility interface while each one is shown. Each test opens a dialog through its menu
 * entry with the fixture's open helper. The steps given to that helper run while the dialog is up,
 * and each set of steps closes the dialog itself. Once the entry has been carried out, the test
 * checks the players, current player or visibility that the dialog left behind. The focused and
 * tab helpers read focus from QApplication, so they only see the dialog's controls while the
 * dialog is the active window.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

#include "tests/ui/program_fixture.h"
#include "ui/about_window.h"
#include "ui/continue_window.h"
#include "ui/menu_window.h"
#include "ui/new_player_window.h"
#include "ui/statistics_window.h"
#include "widgets/drop_down_box.h"
#include "widgets/list_panel.h"
#include "widgets/scroll_bar.h"

// The dialogs used from the keyboard alone and read by a screen reader:
// every control is reached with Tab and works with its keys.
namespace tavora {
namespace {

// The widget that holds the application's keyboard focus, or null when no window of the
// application is active.
QWidget* focused() {
    return QApplication::focusWidget();
}

// Tab pressed in the control with the keyboard; the control that has it next.
QWidget* tab(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Only the plain Shift modifier is turned into Key_Backtab, which is how Qt reports Shift+Tab.
    // Any other combination is sent as Key_Tab with those modifiers.
    sendKey(focused(), modifiers == Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
    return focused();
}

// Qt's accessibility interface for the control: the object a screen reader asks for role, name,
// value, state and children.
QAccessibleInterface* readerOf(QObject* control) {
    return QAccessible::queryAccessibleInterface(control);
}

// Its state holds twenty packages named Zestaw 1 to Zestaw 20, two players and three statistics
// records, two of them for Zestaw 1, and the game is played as the first player.
class DialogKeysTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // Twenty packages are more rows than the list shows at once, so End, PageUp and the
        // off-screen check below all have rows out of view.
        for (int i = 1; i <= 20; ++i) {
            addPackage(QStringLiteral("Zestaw %1").arg(i), 2);
        }
        state.players.push_back({QStringLiteral("Ola"), QStringLiteral("Zestaw 1"), 1, 30, {}});
        state.players.push_back({QStringLiteral("Ala"), QStringLiteral("Zestaw 2"), 0, 5, {}});
        state.statistics.push_back({QStringLiteral("Zestaw 1"), QStringLiteral("Ola"), 95, {}});
        state.statistics.push_back({QStringLiteral("Zestaw 2"), QStringLiteral("Ela"), 40, {}});
        state.statistics.push_back({QStringLiteral("Zestaw 1"), QStringLiteral("Iza"), 70, {}});
        playAsPlayer(0);
    }

    template <class Window>
    void open(MenuEntry entry, std::function<void(Window&)> steps) {
        ModalDriver driver;
        driver.whenOpen<Window>(std::move(steps));
        program->carryOutMenuEntry(entry);
        EXPECT_TRUE(driver.done());
    }
};

// Tab runs from the name field to the package list, Cancel and Confirm, then wraps to the name
// field. Shift+Tab from the name field goes back to Confirm.
TEST_F(DialogKeysTest, NewPlayerTabGoesFromTheNameToThePackagesCancelAndOk) {
    open<NewPlayerWindow>(MenuEntry::NewPlayer, [](NewPlayerWindow& window) {
        ASSERT_EQ(focused(), window.nameField());
        QWidget* packages = window.packageList().surface();
        EXPECT_EQ(tab(), packages);
        EXPECT_EQ(tab(), window.cancelArea());
        EXPECT_EQ(tab(), window.confirmArea());
        EXPECT_EQ(tab(), window.nameField());
        EXPECT_EQ(tab(Qt::ShiftModifier), window.confirmArea());

        // In the list its own keys choose the package.
        packages->setFocus(Qt::TabFocusReason);
        // End picks the last of the twenty rows, index 19.
        sendKey(packages, Qt::Key_End);
        EXPECT_EQ(window.packageList().selected(), 19);
        // PageUp from row 19 lands on 6, a jump of 13 rows at the list's size here.
        sendKey(packages, Qt::Key_PageUp);
        EXPECT_EQ(window.packageList().selected(), 6);
        sendKey(packages, Qt::Key_Home);
        sendKey(packages, Qt::Key_Down);
        EXPECT_EQ(window.packageList().selected(), 1);
        // Space on Cancel cancels.
        window.cancelArea()->setFocus(Qt::TabFocusReason);
        sendKey(window.cancelArea(), Qt::Key_Space);
    });
    // Cancelling adds no player to the two from SetUp and brings the board back into view.
    EXPECT_EQ(state.players.size(), 2u);
    EXPECT_TRUE(boardShows());
}

TEST_F(DialogKeysTest, NewPlayerEnterInTheListConfirmsWithThePackageChosen) {
    open<NewPlayerWindow>(MenuEntry::NewPlayer, [](NewPlayerWindow& window) {
        window.nameField()->setText(QStringLiteral("Ewa"));
        QWidget* packages = window.packageList().surface();
        packages->setFocus(Qt::TabFocusReason);
        // The first row starts selected, so two Downs choose index 2, Zestaw 3. Return in the list
        // then confirms the whole dialog.
        sendKey(packages, Qt::Key_Down);
        sendKey(packages, Qt::Key_Down);
        sendKey(packages, Qt::Key_Return);
    });
    // The new player is appended after the two players from SetUp, at index 2.
    ASSERT_EQ(state.players.size(), 3u);
    EXPECT_EQ(state.players[2].name, QStringLiteral("Ewa"));
    EXPECT_EQ(state.players[2].packageName, QStringLiteral("Zestaw 3"));
}

TEST_F(DialogKeysTest, ContinueTabGoesFromThePlayersToCancelAndOk) {
    open<ContinueWindow>(MenuEntry::Continue, [](ContinueWindow& window) {
        QWidget* players = window.playerList().surface();
        // Opened, the list has the keyboard (and shows no focus yet).
        ASSERT_EQ(focused(), players);
        EXPECT_EQ(tab(), window.cancelArea());
        EXPECT_EQ(tab(), window.confirmArea());
        EXPECT_EQ(tab(), players);
        // Down from the first row selects index 1, Ala. Confirming then makes her the current
        // player.
        sendKey(players, Qt::Key_Down);
        EXPECT_EQ(window.playerList().selected(), 1);
        window.confirmArea()->setFocus(Qt::TabFocusReason);
        sendKey(window.confirmArea(), Qt::Key_Return);
    });
    EXPECT_EQ(state.game.currentPlayerIndex, 1);
}

// Tab runs from the package box to its drop-down arrow area, the records area and Close, then back
// to the box.
TEST_F(DialogKeysTest, StatisticsTabGoesFromTheBoxToItsArrowRecordsAndClose) {
    open<StatisticsWindow>(MenuEntry::Statistics, [](StatisticsWindow& window) {
        ASSERT_EQ(focused(), window.packageBox());
        EXPECT_EQ(tab(), window.dropDownArea());
        EXPECT_EQ(tab(), window.recordsArea());
        EXPECT_EQ(tab(), window.closeArea());
        EXPECT_EQ(tab(), window.packageBox());
        // The box's own arrows change the package shown.
        sendKey(window.packageBox(), Qt::Key_Down);
        // The filter follows the box, moving from Zestaw 1 to the next package.
        EXPECT_EQ(window.filter(), QStringLiteral("Zestaw 2"));
        // Space on the arrow drops the list down; Escape takes it back.
        window.dropDownArea()->setFocus(Qt::TabFocusReason);
        sendKey(window.dropDownArea(), Qt::Key_Space);
        EXPECT_TRUE(window.packageBox()->isListShown());
        window.packageBox()->hidePopup();
        window.closeArea()->setFocus(Qt::TabFocusReason);
        sendKey(window.closeArea(), Qt::Key_Space);
    });
    // Space on Close hides the statistics window. The program still holds the window, so its
    // visibility can be read here.
    EXPECT_FALSE(program->statisticsWindow().isVisible());
}

TEST_F(DialogKeysTest, EnterOnAButtonTheWindowFocusedAsItOpenedDoesNotPressIt) {
    // The About window's only control is its Close area; Enter there must
    // not close the window, which only Escape does.
    open<AboutWindow>(MenuEntry::About, [](AboutWindow& window) {
        ASSERT_EQ(focused(), window.closeArea());
        sendKey(focused(), Qt::Key_Return);
        EXPECT_TRUE(window.isVisible());
        // Brought there with Tab, the keyboard presses it.
        EXPECT_EQ(tab(), window.closeArea());
        sendKey(focused(), Qt::Key_Return);
        EXPECT_FALSE(window.isVisible());
    });
}

// Names follow the language in force when each dialog opens. The first dialog opens under the
// fixture's language, and the last two open after the switch to "ang".
TEST_F(DialogKeysTest, ScreenReadersReadTheDialogsInTheLanguageInForce) {
    open<NewPlayerWindow>(MenuEntry::NewPlayer, [](NewPlayerWindow& window) {
        EXPECT_EQ(readerOf(&window)->role(), QAccessible::Dialog);
        EXPECT_EQ(readerOf(&window)->text(QAccessible::Name), QStringLiteral("Nowy gracz"));
        EXPECT_EQ(readerOf(window.nameField())->role(), QAccessible::EditableText);
        EXPECT_EQ(readerOf(window.nameField())->text(QAccessible::Name),
                  QStringLiteral("Imię gracza"));
        QAccessibleInterface* packages = readerOf(window.packageList().surface());
        EXPECT_EQ(packages->role(), QAccessible::List);
        EXPECT_EQ(packages->text(QAccessible::Name), QStringLiteral("Zestawy"));
        // Every one of the twenty packages is a child of the list, rows out of view included, and
        // the first starts selected.
        ASSERT_EQ(packages->childCount(), 20);
        EXPECT_EQ(packages->child(19)->text(QAccessible::Name), QStringLiteral("Zestaw 20"));
        EXPECT_TRUE(packages->child(0)->state().selected);
        // Rows scrolled out of view are said to be so.
        EXPECT_TRUE(packages->child(19)->state().offscreen);
        EXPECT_EQ(readerOf(window.packageList().scrollBar())->role(), QAccessible::ScrollBar);
        EXPECT_EQ(readerOf(window.confirmArea())->role(), QAccessible::Button);
        EXPECT_EQ(readerOf(window.confirmArea())->text(QAccessible::Name),
                  QStringLiteral("Wprowadź"));
        // Each block closes its own dialog, so the next one can open.
        window.cancel();
    });
    // Switched between dialogs, so both later dialogs open in the new language.
    program->setLanguage(QStringLiteral("ang"));
    open<ContinueWindow>(MenuEntry::Continue, [](ContinueWindow& window) {
        EXPECT_EQ(readerOf(&window)->text(QAccessible::Name), QStringLiteral("Continuation"));
        QAccessibleInterface* players = readerOf(window.playerList().surface());
        EXPECT_EQ(players->text(QAccessible::Name), QStringLiteral("Players"));
        EXPECT_EQ(players->child(1)->text(QAccessible::Name), QStringLiteral("Ala"));
        // Selecting by call changes what a reader sees: row 1 becomes selected and row 0 no longer
        // is.
        window.playerList().select(1);
        EXPECT_TRUE(players->child(1)->state().selected);
        EXPECT_FALSE(players->child(0)->state().selected);
        EXPECT_EQ(readerOf(window.cancelArea())->text(QAccessible::Name), QStringLiteral("Cancel"));
        window.cancel();
    });
    open<StatisticsWindow>(MenuEntry::Statistics, [](StatisticsWindow& window) {
        EXPECT_EQ(readerOf(&window)->text(QAccessible::Name), QStringLiteral("Statistics"));
        EXPECT_EQ(readerOf(window.packageBox())->text(QAccessible::Description),
                  QStringLiteral("Package"));
        EXPECT_EQ(readerOf(window.packageBox())->text(QAccessible::Value),
                  QStringLiteral("Zestaw 1"));
        QAccessibleInterface* results = readerOf(window.resultsSurface());
        EXPECT_EQ(results->text(QAccessible::Name), QStringLiteral("Results"));
        // With Zestaw 1 in the box, only that package's two records are listed, one per line as
        // name and score. Ela's record for Zestaw 2 is left out.
        EXPECT_EQ(results->text(QAccessible::Description), QStringLiteral("Iza: 70\nOla: 95"));
        EXPECT_EQ(readerOf(window.closeArea())->text(QAccessible::Name), QStringLiteral("Close"));
        window.closeStatistics();
    });
}

}  // namespace
}  // namespace tavora
