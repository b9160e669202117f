#include <gtest/gtest.h>

#include <QApplication>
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
    QMouseEvent event(type, QPointF(local), target->mapToGlobal(QPointF(local)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A press and a release of `button` at `press` and `release`.
void pressAndRelease(QWidget* target, Qt::MouseButton button, QPoint press, QPoint release) {
    sendMouse(target, QEvent::MouseButtonPress, press, button, button);
    sendMouse(target, QEvent::MouseButtonRelease, release, button, Qt::NoButton);
}

// The transparent label and the picture both act as buttons: a click is the
// left button let go over the control. Presses and releases of any button
// are still reported, for the controls that take any button (the title
// strip, the lists).
struct Control {
    const char* what;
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
        clicked.clear();
        pressed.clear();
        released.clear();
        pressAndRelease(control.get(), c.button, QPoint(5, 5), c.release);
        EXPECT_EQ(clicked.count(), c.clicks ? 1 : 0) << c.what;
        EXPECT_EQ(pressed.count(), 1) << c.what;
        EXPECT_EQ(released.count(), 1) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ClickTest,
    ::testing::Values(
        Control{"SkinLabel", [] { return new SkinLabel(nullptr, QRect(0, 0, 20, 20), true); }},
        Control{"ImageView", [] { return new ImageView(nullptr, QRect(0, 0, 20, 20)); }}),
    [](const ::testing::TestParamInfo<Control>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tavora
