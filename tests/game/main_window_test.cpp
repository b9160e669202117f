/*
 * Checks the main window on its own, with no game in play. It covers the window's place on the
 * screen, its fixed size and frameless style, and where its grid and board panel lie. It also
 * covers dragging by the title strip, and how keys and mouse buttons become its signals. Events
 * are sent straight to the window or to the child widget under a point, and QSignalSpy counts what
 * the window emits.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>

#include "game/main_window.h"
#include "model/window_rules.h"
#include "platform/window_place.h"

namespace tavora {
namespace {

void sendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons held) {
    // The global position is mapped from the local one, so the event agrees with where the target
    // stands.
    const QPointF global = target->mapToGlobal(QPointF(local));
    QMouseEvent event(type, QPointF(local), global, button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &event);
}

TEST(MainWindowPlace, IsCentredAcrossTheScreenAtTheTop) {
    // The left edge is half the width the 900-pixel window leaves free, rounded down and never
    // below 0. For example, 1280 gives 190, 1920 gives 510, and 901 gives 0.
    EXPECT_EQ(mainWindowLeft(800), 0);
    EXPECT_EQ(mainWindowLeft(899), 0);
    EXPECT_EQ(mainWindowLeft(900), 0);
    EXPECT_EQ(mainWindowLeft(901), 0);
    EXPECT_EQ(mainWindowLeft(1280), 190);
    EXPECT_EQ(mainWindowLeft(1920), 510);
    EXPECT_EQ(kMainWindowTop, 1);
}

TEST(MainWindow, IsABorderless900By746WindowNamedTavora) {
    MainWindow window;
    EXPECT_EQ(window.size(), QSize(900, 746));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("Tavora")));
}

TEST(MainWindow, GridImageLiesWhereSnappingExpectsIt) {
    MainWindow window;
    window.setBoardPanelVisible(true);
    // The grid's origin inside the window and the panel's rectangle are the fixed numbers asserted
    // here.
    EXPECT_EQ(window.gridImage()->mapTo(&window, QPoint(0, 0)), QPoint(341, 247));
    EXPECT_EQ(window.gridImage()->size(), QSize(322, 322));
    EXPECT_EQ(window.boardPanel()->geometry(), QRect(26, 57, 844, 664));
}

TEST(MainWindow, BoardPanelIsHiddenUntilABoardIsShown) {
    MainWindow window;
    EXPECT_FALSE(window.isBoardPanelVisible());
    window.setBoardPanelVisible(true);
    EXPECT_TRUE(window.isBoardPanelVisible());
}

TEST(MainWindow, TitleStripDragMovesTheWindowByTheCursorMovement) {
    MainWindow window;
    window.place().moveTo(QPoint(100, 50));
    window.show();
    QSignalSpy dragged(&window, &MainWindow::titleDragged);
    // (100, 10) falls on the title strip.
    QWidget* strip = window.childAt(100, 10);
    ASSERT_NE(strip, nullptr);

    // Only the cursor's screen positions count: the window moves under the
    // cursor, so positions relative to it would feed back.
    auto sendAt = [&](QEvent::Type type, QPoint global, Qt::MouseButton button,
                      Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(5, 5), QPointF(global), button, held, Qt::NoModifier);
        QApplication::sendEvent(strip, &event);
    };
    // The press is at (200, 100), then moves go to (230, 120) and (220, 120). That gives deltas of
    // (30, 20) and (-10, 0), so the window ends at (120, 70). The move after the release drags
    // nothing.
    sendAt(QEvent::MouseButtonPress, QPoint(200, 100), Qt::LeftButton, Qt::LeftButton);
    sendAt(QEvent::MouseMove, QPoint(230, 120), Qt::NoButton, Qt::LeftButton);
    sendAt(QEvent::MouseMove, QPoint(220, 120), Qt::NoButton, Qt::LeftButton);
    sendAt(QEvent::MouseButtonRelease, QPoint(220, 120), Qt::LeftButton, Qt::NoButton);
    sendAt(QEvent::MouseMove, QPoint(400, 400), Qt::NoButton, Qt::NoButton);

    EXPECT_EQ(window.place().place(), QPoint(120, 70));
    ASSERT_EQ(dragged.count(), 2);
    EXPECT_EQ(dragged.at(0).at(0).toPoint(), QPoint(30, 20));
    EXPECT_EQ(dragged.at(1).at(0).toPoint(), QPoint(-10, 0));
}

TEST(MainWindow, F1WithAnyModifiersAsksForHelp) {
    MainWindow window;
    QSignalSpy help(&window, &MainWindow::helpRequested);
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)}) {
        sendKey(&window, Qt::Key_F1, modifiers);
    }
    // Each of the four presses asks for help once.
    EXPECT_EQ(help.count(), 4);
}

TEST(MainWindow, AltF4IsSwallowedAndACloseRequestBecomesQuit) {
    MainWindow window;
    window.show();
    QSignalSpy close(&window, &MainWindow::closeRequested);
    // Alt+F4 sent as a key emits no close request, and the window stays shown.
    sendKey(&window, Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(close.count(), 0);
    EXPECT_TRUE(window.isVisible());

    // The close event becomes one closeRequested, but it is refused, so the window stays visible.
    window.close();  // what the window manager's close request does
    EXPECT_EQ(close.count(), 1);
    EXPECT_TRUE(window.isVisible());
}

TEST(MainWindow, ButtonsReportTheirClicks) {
    MainWindow window;
    window.show();
    QSignalSpy help(&window, &MainWindow::helpRequested);
    QSignalSpy minimise(&window, &MainWindow::minimiseRequested);
    QSignalSpy close(&window, &MainWindow::closeRequested);
    QSignalSpy menu(&window, &MainWindow::menuStripClicked);
    auto click = [&](QPoint at) {
        QWidget* target = window.childAt(at);
        ASSERT_NE(target, nullptr);
        const QPoint local = target->mapFrom(&window, at);
        sendMouse(target, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
        sendMouse(target, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
    };
    // The first three points are the strip's buttons, each signalling once. The two at y=40 are
    // menu entries, reported as 1 and 2 in click order.
    click(QPoint(820, 8));
    click(QPoint(850, 8));
    click(QPoint(875, 10));
    click(QPoint(50, 40));
    click(QPoint(110, 40));
    EXPECT_EQ(help.count(), 1);
    EXPECT_EQ(minimise.count(), 1);
    EXPECT_EQ(close.count(), 1);
    ASSERT_EQ(menu.count(), 2);
    EXPECT_EQ(menu.at(0).at(0).toInt(), 1);
    EXPECT_EQ(menu.at(1).at(0).toInt(), 2);
}

// A right-click on the close button ended the game: only the left button
// clicks; the title strip still takes any button.
TEST(MainWindow, OnlyTheLeftButtonClicksButTheTitleStripTakesAnyButton) {
    MainWindow window;
    window.show();
    QSignalSpy help(&window, &MainWindow::helpRequested);
    QSignalSpy minimise(&window, &MainWindow::minimiseRequested);
    QSignalSpy close(&window, &MainWindow::closeRequested);
    QSignalSpy menu(&window, &MainWindow::menuStripClicked);
    QSignalSpy dragStarted(&window, &MainWindow::titleDragStarted);
    auto click = [&](QPoint at, Qt::MouseButton button) {
        QWidget* target = window.childAt(at);
        ASSERT_NE(target, nullptr);
        const QPoint local = target->mapFrom(&window, at);
        sendMouse(target, QEvent::MouseButtonPress, local, button, button);
        sendMouse(target, QEvent::MouseButtonRelease, local, button, Qt::NoButton);
    };
    // Right and middle clicks on every button and menu entry emit nothing. Each click on the title
    // strip starts a drag, two in all.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        for (const QPoint at :
             {QPoint(820, 8), QPoint(850, 8), QPoint(875, 10), QPoint(50, 40), QPoint(110, 40)}) {
            click(at, button);
        }
        click(QPoint(100, 10), button);
    }
    EXPECT_EQ(help.count(), 0);
    EXPECT_EQ(minimise.count(), 0);
    EXPECT_EQ(close.count(), 0);
    EXPECT_EQ(menu.count(), 0);
    EXPECT_EQ(dragStarted.count(), 2);
}

}  // namespace
}  // namespace tavora
