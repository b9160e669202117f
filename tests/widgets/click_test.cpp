/*
 * Runs the same three checks on SkinLabel and ImageView, each built as a 20×20 widget with no
 * parent and driven through the Clickable interface. The first check is the mouse: only a left
 * button let go inside the control clicks, while pressed and released are emitted for any button.
 * The second is the keyboard: after makeKeyboardButton, Space, Return and keypad Enter click only
 * when the focus came by Tab. The third is the focus frame, which shows for Tab and Backtab focus.
 * Events go straight to the widget through QApplication::sendEvent, so no window is shown.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <functional>
#include <memory>

#include "widgets/image_view.h"
#include "widgets/skin_label.h"

namespace tavora {
namespace {

void sendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons held) {
    // The global position is mapped from the local point, so handlers that read either position
    // see consistent coordinates.
    QMouseEvent event(type, QPointF(local), target->mapToGlobal(QPointF(local)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A press and a release of `button` at `press` and `release`.
void pressAndRelease(QWidget* target, Qt::MouseButton button, QPoint press, QPoint release) {
    sendMouse(target, QEvent::MouseButtonPress, press, button, button);
    // The release carries no held buttons, because the button has just been let go.
    sendMouse(target, QEvent::MouseButtonRelease, release, button, Qt::NoButton);
}

// The transparent label and the picture both act as buttons: a click is the
// left button let go over the control. Presses and releases of any button
// are still reported, for the controls that take any button (the title
// strip, the lists).
struct Control {
    const char* what;
    // Returns a new widget with no parent; each test takes ownership in a unique_ptr.
    std::function<QWidget*()> make;
};

class ClickTest : public ::testing::TestWithParam<Control> {};

TEST_P(ClickTest, OnlyTheLeftButtonLetGoOverTheControlClicks) {
    struct Case {
        const char* what;
        Qt::MouseButton button;
        QPoint release;
        bool clicks;
    };
    // (50, 5) lies outside the 20×20 control, so that release must not click.
    const Case cases[] = {
        {"left", Qt::LeftButton, QPoint(5, 5), true},
        {"right", Qt::RightButton, QPoint(5, 5), false},
        {"middle", Qt::MiddleButton, QPoint(5, 5), false},
        {"left let go outside", Qt::LeftButton, QPoint(50, 5), false},
    };
    const std::unique_ptr<QWidget> control(GetParam().make());
    QSignalSpy clicked(control.get(), SIGNAL(clicked()));
    QSignalSpy pressed(control.get(), SIGNAL(pressed(QMouseEvent*)));
    QSignalSpy released(control.get(), SIGNAL(released(QMouseEvent*)));
    for (const Case& c : cases) {
        // Spies are cleared before each case, so the counts below belong to that case alone.
        clicked.clear();
        pressed.clear();
        released.clear();
        pressAndRelease(control.get(), c.button, QPoint(5, 5), c.release);
        EXPECT_EQ(clicked.count(), c.clicks ? 1 : 0) << c.what;
        EXPECT_EQ(pressed.count(), 1) << c.what;
        EXPECT_EQ(released.count(), 1) << c.what;
    }
}

TEST_P(ClickTest, AKeyboardButtonClicksWithSpaceOrEnterOnceTabbedTo) {
    const std::unique_ptr<QWidget> control(GetParam().make());
    // Both parameter types are used as Clickable, which the static_cast relies on.
    auto* clickable = static_cast<Clickable*>(control.get());
    QSignalSpy clicked(clickable, &Clickable::clicked);
    auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(clickable, &event);
        return event.isAccepted();
    };
    // Before makeKeyboardButton, the key is left unaccepted so it passes on to the parent.
    EXPECT_FALSE(press(Qt::Key_Space));  // a plain control passes keys on
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(clickable->focusPolicy(), Qt::NoFocus);

    clickable->makeKeyboardButton();
    // Reached with Tab only: a click leaves the focus where it was.
    EXPECT_EQ(clickable->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(clickable)->role(), QAccessible::Button);
    // Handed the focus as its window opened, it leaves the keys to the window.
    QFocusEvent handed(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(clickable, &handed);
    EXPECT_FALSE(press(Qt::Key_Return));
    EXPECT_EQ(clicked.count(), 0);
    QFocusEvent tabbed(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(clickable, &tabbed);
    EXPECT_TRUE(press(Qt::Key_Space));
    EXPECT_TRUE(press(Qt::Key_Return));
    EXPECT_TRUE(press(Qt::Key_Enter, Qt::KeypadModifier));
    EXPECT_EQ(clicked.count(), 3);
    // Control+Space is rejected, showing that the keys click only without modifiers (keypad Enter
    // excepted).
    EXPECT_FALSE(press(Qt::Key_Space, Qt::ControlModifier));
    EXPECT_FALSE(press(Qt::Key_A));
    EXPECT_EQ(clicked.count(), 3);
}

TEST_P(ClickTest, TheFocusFrameShowsWhenTheFocusCameByTab) {
    const std::unique_ptr<QWidget> control(GetParam().make());
    auto* clickable = static_cast<Clickable*>(control.get());
    clickable->makeKeyboardButton();
    const struct {
        Qt::FocusReason reason;
        bool shows;
    } cases[] = {{Qt::TabFocusReason, true},
                 {Qt::BacktabFocusReason, true},
                 {Qt::ActiveWindowFocusReason, false},
                 {Qt::MouseFocusReason, false},
                 {Qt::OtherFocusReason, false}};
    for (const auto& c : cases) {
        QFocusEvent in(QEvent::FocusIn, c.reason);
        QApplication::sendEvent(clickable, &in);
        EXPECT_EQ(clickable->showsFocus(), c.shows) << c.reason;
        // Losing focus clears the frame, whatever reason brought the focus in.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(clickable, &out);
        EXPECT_FALSE(clickable->showsFocus());
    }
}

// The name generator uses each Control's `what` as the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(
    Controls, ClickTest,
    ::testing::Values(
        Control{"SkinLabel", [] { return new SkinLabel(nullptr, QRect(0, 0, 20, 20), true); }},
        Control{"ImageView", [] { return new ImageView(nullptr, QRect(0, 0, 20, 20)); }}),
    [](const ::testing::TestParamInfo<Control>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tavora
