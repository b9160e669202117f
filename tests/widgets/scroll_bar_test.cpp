/*
 * Tests ScrollBar, a custom bar with a position between 0 and a maximum, plus large, small and
 * capped small steps. One table of cases checks how each setter clamps the other values. The
 * fixture tests then drive the bar with synthetic mouse events on the up and down buttons, the
 * track and the slider. They follow positionChanged, the repeat timer of a held button and the
 * pictures the bar paints. The fixture bar is 16 by 225 pixels with maximum 6, large change 13,
 * small change 12 and small change maximum 5.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "widgets/scroll_bar.h"

namespace tavora {
namespace {

// A move reports the left button as held even after a release. A test that expects no drag after
// release therefore shows the bar tracking the drag itself rather than reading the held buttons.
void sendMouse(QWidget* target, QEvent::Type type, QPoint local) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), target->mapToGlobal(QPointF(local)), button,
                      type == QEvent::MouseMove ? Qt::LeftButton : held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

QImage solid(QColor colour, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The bar of a text list: 16 x 225, twenty rows of which fourteen show.
class ScrollBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        bar.setMaximum(6);
        bar.setLargeChange(13);
        bar.setSmallChange(12);
        bar.setSmallChangeMaximum(5);
    }

    // No parent: the bar stands alone, and its geometry is given directly.
    ScrollBar bar{nullptr, QRect(0, 0, 16, 225)};
};

TEST(ScrollBarValues, StayConsistentWhateverIsSet) {
    struct Case {
        const char* what;
        std::function<void(ScrollBar&)> set;
        int maximum, largeChange, smallChange, smallChangeMaximum, position;
    };
    // The rules checked: a large change never exceeds the maximum, any change below 1 becomes 1,
    // and the position is clamped into 0 to the maximum. A maximum below 0 becomes 0.
    const Case cases[] = {
        // Fifteen text rows: one row to scroll, so a page is one row.
        {"large change above the range",
         [](ScrollBar& b) {
             b.setMaximum(1);
             b.setLargeChange(13);
         },
         1, 1, 1, 1, 0},
        {"changes below one",
         [](ScrollBar& b) {
             b.setMaximum(10);
             b.setLargeChange(0);
             b.setSmallChange(-3);
             b.setSmallChangeMaximum(0);
         },
         10, 1, 1, 1, 0},
        {"position past the maximum",
         [](ScrollBar& b) {
             b.setMaximum(10);
             b.setPosition(25);
         },
         10, 1, 1, 1, 10},
        {"position below the minimum",
         [](ScrollBar& b) {
             b.setMaximum(10);
             b.setPosition(-4);
         },
         10, 1, 1, 1, 0},
        {"maximum lowered under the position and the large change",
         [](ScrollBar& b) {
             b.setMaximum(20);
             b.setLargeChange(13);
             b.setPosition(18);
             // Lowering the maximum to 3 drags the position down from 18 to 3 and the large change
             // down from 13 to 3.
             b.setMaximum(3);
         },
         3, 3, 1, 1, 3},
        {"no range at all",
         [](ScrollBar& b) {
             b.setMaximum(-5);
             b.setLargeChange(4);
         },
         0, 1, 1, 1, 0},
    };
    // Each case gets a fresh bar, so settings from one case cannot carry into the next.
    for (const Case& c : cases) {
        ScrollBar bar(nullptr, QRect(0, 0, 16, 225));
        c.set(bar);
        EXPECT_EQ(bar.minimum(), 0) << c.what;
        EXPECT_EQ(bar.maximum(), c.maximum) << c.what;
        EXPECT_EQ(bar.largeChange(), c.largeChange) << c.what;
        EXPECT_EQ(bar.smallChange(), c.smallChange) << c.what;
        EXPECT_EQ(bar.smallChangeMaximum(), c.smallChangeMaximum) << c.what;
        EXPECT_EQ(bar.position(), c.position) << c.what;
    }
}

TEST_F(ScrollBarTest, ReportsEveryChangeOfThePositionAndOnlyChanges) {
    QSignalSpy changes(&bar, &ScrollBar::positionChanged);
    // Setting 3 twice emits once. Lowering the maximum to 2 pulls the position down and emits 2.
    bar.setPosition(3);
    bar.setPosition(3);
    bar.setMaximum(2);  // pulls the position back
    // An up step is 12 capped at 5, and from 2 it stops at 0, the third signal.
    sendMouse(&bar, QEvent::MouseButtonPress, bar.upButtonRect().center());
    sendMouse(&bar, QEvent::MouseButtonRelease, bar.upButtonRect().center());
    ASSERT_EQ(changes.size(), 3);
    EXPECT_EQ(changes[0][0].toInt(), 3);
    EXPECT_EQ(changes[1][0].toInt(), 2);
    EXPECT_EQ(changes[2][0].toInt(), 0);
}

TEST_F(ScrollBarTest, ButtonsStepByTheSmallChangeButNoMoreThanItsMaximum) {
    bar.setMaximum(30);
    // A button step uses the smaller of the small change and its maximum: 12 capped at 5 moves
    // from 0 to 5.
    sendMouse(&bar, QEvent::MouseButtonPress, bar.downButtonRect().center());
    sendMouse(&bar, QEvent::MouseButtonRelease, bar.downButtonRect().center());
    EXPECT_EQ(bar.position(), 5);
    // With the small change at 2, below its maximum of 5, the up step moves 2: from 5 to 3.
    bar.setSmallChange(2);
    sendMouse(&bar, QEvent::MouseButtonPress, bar.upButtonRect().center());
    sendMouse(&bar, QEvent::MouseButtonRelease, bar.upButtonRect().center());
    EXPECT_EQ(bar.position(), 3);
}

TEST_F(ScrollBarTest, TheTrackPagesByTheLargeChangeTowardsThePress) {
    bar.setMaximum(30);
    bar.setLargeChange(13);
    // Two pixels above the down button is track below the slider. A press there pages 13 forward,
    // from 0 to 13.
    const QPoint belowSlider(8, bar.downButtonRect().top() - 2);
    sendMouse(&bar, QEvent::MouseButtonPress, belowSlider);
    sendMouse(&bar, QEvent::MouseButtonRelease, belowSlider);
    EXPECT_EQ(bar.position(), 13);
    // Just above the slider pages back 13, from 13 to 0.
    const QPoint aboveSlider(8, bar.sliderRect().top() - 1);
    sendMouse(&bar, QEvent::MouseButtonPress, aboveSlider);
    sendMouse(&bar, QEvent::MouseButtonRelease, aboveSlider);
    EXPECT_EQ(bar.position(), 0);
}

TEST_F(ScrollBarTest, DraggingTheSliderFollowsThePointerToBothEnds) {
    const QRect slider = bar.sliderRect();
    const QPoint grip = slider.center();
    sendMouse(&bar, QEvent::MouseButtonPress, grip);
    // Dragging far past the bar's end clamps to the maximum of 6, and the slider then sits flush
    // with the track's bottom.
    sendMouse(&bar, QEvent::MouseMove, QPoint(8, 400));
    EXPECT_EQ(bar.position(), 6);
    EXPECT_EQ(bar.sliderRect().bottom(), bar.trackRect().bottom());
    // A quarter of the track below the grab point lands strictly between the ends.
    sendMouse(&bar, QEvent::MouseMove, grip + QPoint(0, bar.trackRect().height() / 4));
    EXPECT_GT(bar.position(), 0);
    EXPECT_LT(bar.position(), 6);
    sendMouse(&bar, QEvent::MouseMove, QPoint(8, -50));
    EXPECT_EQ(bar.position(), 0);
    // After the release, a move far down must not drag the slider.
    sendMouse(&bar, QEvent::MouseButtonRelease, QPoint(8, -50));
    sendMouse(&bar, QEvent::MouseMove, QPoint(8, 400));
    EXPECT_EQ(bar.position(), 0);  // released: moves no longer drag
}

TEST_F(ScrollBarTest, AHeldButtonRepeatsUntilReleased) {
    // A large maximum and a step of 1 leave room for several repeats without reaching an end.
    bar.setMaximum(1000);
    bar.setSmallChange(1);
    sendMouse(&bar, QEvent::MouseButtonPress, bar.downButtonRect().center());
    // The press steps once at once, before any repeat.
    EXPECT_EQ(bar.position(), 1);
    // The repeat timer must bring the position to at least 4 within five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.position() >= 4; }, 5000));
    sendMouse(&bar, QEvent::MouseButtonRelease, bar.downButtonRect().center());
    const int released = bar.position();
    // Waits three repeat intervals after the release: the timer must have stopped.
    QTest::qWait(3 * ScrollBar::kRepeatIntervalMs);
    EXPECT_EQ(bar.position(), released);
}

TEST_F(ScrollBarTest, DrawsItsPicturesWithWhiteLeftTransparent) {
    // A red up picture with one white pixel at its corner shows whether white is painted or
    // skipped.
    QImage up = solid(Qt::red, QSize(16, 16));
    up.setPixel(0, 0, qRgb(255, 255, 255));
    // The slider picture is taller (267) than the bar. The check at the slider's middle still
    // finds green.
    bar.setPictures(up, solid(Qt::blue, QSize(16, 16)), solid(Qt::green, QSize(16, 267)));
    bar.setPosition(3);
    const QImage shot = bar.grab().toImage();
    EXPECT_EQ(shot.pixel(8, 8), qRgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(0, 0), qRgb(255, 255, 255));  // the bar's white shows through
    // y = 216 is the middle of the bottom 16-pixel button of the 225-pixel bar.
    EXPECT_EQ(shot.pixel(8, 224 - 8), qRgb(0, 0, 255));
    const QRect slider = bar.sliderRect();
    EXPECT_EQ(shot.pixel(8, slider.center().y()), qRgb(0, 255, 0));
    // The track just above the slider shows the bar's white background.
    EXPECT_EQ(shot.pixel(8, slider.top() - 1), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace tavora
