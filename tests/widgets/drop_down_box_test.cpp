/*
 * Tests DropDownBox, a QComboBox whose item list opens as a window of its own. Each test builds
 * the box in the fixture, fills it, opens the list and drives it with mouse, key and wheel events
 * built by the helpers below. It then reads back the marked row, the first shown row, the current
 * index and the list's geometry or pixels. The events go through QApplication::sendEvent, which
 * handles them before returning, so every check can follow its event directly. TearDown hides the
 * list, so no list window is left open after a test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>

#include "widgets/drop_down_box.h"
#include "widgets/scroll_bar.h"

namespace tavora {
namespace {

// Height of one list row in pixels. The first test sets it as the row height, and rowPoint's
// arithmetic relies on it.
constexpr int kRow = 13;

void sendMouse(QWidget* target, QEvent::Type type, QPoint local,
               Qt::MouseButton button = Qt::LeftButton) {
    // A move names no changed button. Only a press reports the button as held, so a release
    // arrives with no buttons down, as it would from a real pointer.
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
    // The global position is mapped from the local one, so code that reads either position sees
    // the same point.
    QMouseEvent event(type, QPointF(local), target->mapToGlobal(QPointF(local)), changed, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &event);
}

void turnWheel(QWidget* target, int delta) {
    // The wheel sits at (20, 20) with only a vertical angle delta and an empty pixel delta. In
    // Qt's units 120 is one notch, and a negative delta turns towards the user.
    QWheelEvent event(QPointF(20, 20), target->mapToGlobal(QPointF(20, 20)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// A box of `count` items, "Item 0" onwards, shown at a place of its own.
class DropDownBoxTest : public ::testing::Test {
protected:
    void fill(int count) {
        for (int i = 0; i < count; ++i) {
            box.addItem(QStringLiteral("Item %1").arg(i));
        }
    }
    // Closes any list a test left open, so its window does not outlive the box.
    void TearDown() override { box.hidePopup(); }

    QWidget* list() const { return box.listWindow(); }
    // The middle of row `row` of the list as it shows now.
    QPoint rowPoint(int row) const {
        // One pixel of outline, then whole rows counted from the first shown one, then 6 pixels
        // into the row. For example, row 3 with row 0 at the top gives y = 1 + 39 + 6 = 46.
        return QPoint(30, 1 + (row - box.firstShownRow()) * kRow + 6);
    }

    QWidget window;
    DropDownBox box{&window};
};

TEST_F(DropDownBoxTest, DropsBelowItsAreaAsWideAsItWithUpToTheVisibleRows) {
    struct Case {
        int count;
        int rows;
        bool bar;
    };
    // Each case gives the item count, the rows expected on screen and whether the scroll bar
    // shows. Twenty visible rows cap the list, so 25 items show 20 rows plus a bar.
    const Case cases[] = {{1, 1, false}, {3, 3, false}, {20, 20, false}, {25, 20, true}};
    box.setMaxVisibleItems(20);
    box.setRowHeight(kRow);
    // The list is expected just under this area, at y = 200 + 17 = 217, and exactly as wide (202).
    const QRect area(300, 200, 202, 17);
    box.setDropArea([area] { return area; });
    for (const Case& c : cases) {
        box.clear();
        fill(c.count);
        box.showPopup();
        EXPECT_TRUE(box.isListShown()) << c.count;
        // The height is the row count times kRow plus two pixels of outline. For example, 3 items
        // give QRect(300, 217, 202, 41).
        EXPECT_EQ(list()->geometry(), QRect(300, 217, 202, c.rows * kRow + 2)) << c.count;
        EXPECT_EQ(box.listScrollBar()->isVisibleTo(list()), c.bar) << c.count;
        if (c.bar) {
            // The bar scrolls through the rows that do not fit: 25 - 20 = 5.
            EXPECT_EQ(box.listScrollBar()->maximum(), c.count - c.rows);
        }
        box.hidePopup();
        EXPECT_FALSE(box.isListShown());
    }
    // Unset, the area is the box itself.
    box.setDropArea({});
    box.setGeometry(10, 10, 178, 21);
    window.show();
    box.showPopup();
    // With no area set, the list hangs from the bottom edge of the box's own 21-pixel height.
    EXPECT_EQ(list()->geometry().topLeft(), box.mapToGlobal(QPoint(0, 21)));
    EXPECT_EQ(list()->width(), 178);
}

TEST_F(DropDownBoxTest, OpensWithTheCurrentItemMarkedAndInView) {
    fill(25);
    box.setMaxVisibleItems(20);
    box.setCurrentIndex(22);
    box.showPopup();
    EXPECT_EQ(box.markedRow(), 22);
    // Item 22 of 25 with 20 rows visible puts row 3 at the top (22 - 20 + 1). That is the least
    // scrolling that brings the current item into view at the bottom.
    EXPECT_EQ(box.firstShownRow(), 3);
}

TEST_F(DropDownBoxTest, TheMouseMarksTheRowUnderItAndTheLeftButtonChoosesIt) {
    fill(5);
    QSignalSpy activated(&box, &QComboBox::activated);
    box.showPopup();
    // Hovering only marks a row. The current index stays where it was until a left button release.
    sendMouse(list(), QEvent::MouseMove, rowPoint(3));
    EXPECT_EQ(box.markedRow(), 3);
    // Right and middle clicks on row 2 neither choose it nor close the list.
    for (const Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
        sendMouse(list(), QEvent::MouseButtonPress, rowPoint(2), other);
        sendMouse(list(), QEvent::MouseButtonRelease, rowPoint(2), other);
    }
    EXPECT_TRUE(box.isListShown());
    EXPECT_EQ(box.currentIndex(), 0);
    sendMouse(list(), QEvent::MouseButtonPress, rowPoint(4));
    sendMouse(list(), QEvent::MouseButtonRelease, rowPoint(4));
    EXPECT_FALSE(box.isListShown());
    EXPECT_EQ(box.currentIndex(), 4);
    // Choosing by mouse emits activated exactly once, carrying the chosen index.
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).toInt(), 4);
}

TEST_F(DropDownBoxTest, APressOutsideClosesTheListWithoutAChange) {
    fill(5);
    box.showPopup();
    // (-5, 10) lies left of the list's own rectangle, so the press counts as outside.
    sendMouse(list(), QEvent::MouseButtonPress, QPoint(-5, 10));
    EXPECT_FALSE(box.isListShown());
    EXPECT_EQ(box.currentIndex(), 0);
}

TEST_F(DropDownBoxTest, KeysMoveTheMarkWithinViewThenChooseOrClose) {
    fill(25);
    box.setMaxVisibleItems(20);
    box.showPopup();
    // Twenty-one steps down from row 0 mark row 21. With 20 rows visible the view starts at 21 -
    // 20 + 1 = 2.
    for (int i = 0; i < 21; ++i) {
        sendKey(list(), Qt::Key_Down);
    }
    EXPECT_EQ(box.markedRow(), 21);
    EXPECT_EQ(box.firstShownRow(), 2);  // the least scrolling that shows it
    // Row 20 is still inside rows 2 to 21, so moving up does not scroll.
    sendKey(list(), Qt::Key_Up);
    EXPECT_EQ(box.firstShownRow(), 2);
    sendKey(list(), Qt::Key_Escape);
    EXPECT_FALSE(box.isListShown());
    EXPECT_EQ(box.currentIndex(), 0);

    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    // Every way of choosing is tried from the same start: current item 0, then one Down to mark
    // row 1. Each one must close the list and make row 1 current.
    const Case choosing[] = {{"Enter", Qt::Key_Return, Qt::NoModifier},
                             {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
                             {"F4", Qt::Key_F4, Qt::NoModifier},
                             {"Alt+Up", Qt::Key_Up, Qt::AltModifier}};
    for (const Case& c : choosing) {
        box.setCurrentIndex(0);
        box.showPopup();
        sendKey(list(), Qt::Key_Down);
        sendKey(list(), c.key, c.modifiers);
        EXPECT_FALSE(box.isListShown()) << c.what;
        EXPECT_EQ(box.currentIndex(), 1) << c.what;
    }
}

TEST_F(DropDownBoxTest, EachWheelNotchScrollsTheListOneRow) {
    fill(25);
    box.setMaxVisibleItems(20);
    box.showPopup();
    // One notch down moves the top row to 1. Nine more would reach 10, but the view stops at 25 -
    // 20 = 5.
    turnWheel(list(), -120);
    EXPECT_EQ(box.firstShownRow(), 1);
    turnWheel(list(), -120 * 9);
    EXPECT_EQ(box.firstShownRow(), 5);  // the last rows at the bottom
    turnWheel(list(), 120);
    EXPECT_EQ(box.firstShownRow(), 4);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_TRUE(box.isListShown());
}

TEST_F(DropDownBoxTest, RowsAreBlackOnWhiteAndTheMarkIsFramedInItsColour) {
    fill(3);
    box.setMarkColour(QColor(200, 0, 0));
    box.setCurrentIndex(1);
    box.showPopup();
    // Renders the list into a pixmap so its pixels can be checked without showing it on screen.
    const QImage shot = list()->grab().toImage();
    const int width = list()->width();
    // The black outline, the white background, the mark's frame around row 1.
    EXPECT_EQ(shot.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(shot.pixel(width - 1, shot.height() - 1), qRgb(0, 0, 0));
    // Two pixels in from the right, inside the outline, the background is white.
    EXPECT_EQ(shot.pixel(width - 3, 2), qRgb(255, 255, 255));
    // y = 1 + kRow is the first pixel of row 1, where the top edge of the mark's frame lies. x = 1
    // is its left edge, just inside the outline.
    EXPECT_EQ(shot.pixel(width / 2, 1 + kRow), qRgb(200, 0, 0));
    EXPECT_EQ(shot.pixel(1, 1 + kRow + 5), qRgb(200, 0, 0));
    EXPECT_EQ(shot.pixel(width / 2, 1), qRgb(255, 255, 255));  // row 0 is not framed
    int dark = 0;
    // Counts dark pixels (grey below 100) inside row 0, clear of its edges. More than ten shows
    // that its text was drawn.
    for (int y = 2; y < 1 + kRow - 1; ++y) {
        for (int x = 2; x < 40; ++x) {
            dark += qGray(shot.pixel(x, y)) < 100;
        }
    }
    EXPECT_GT(dark, 10);  // row 0's text
}

TEST_F(DropDownBoxTest, TheClosedBoxKeepsItsArrowKeys) {
    fill(3);
    // Events go to the box itself while the list is closed. Up and Down step the current item, and
    // F4 opens the list.
    sendKey(&box, Qt::Key_Down);
    EXPECT_EQ(box.currentIndex(), 1);
    sendKey(&box, Qt::Key_Up);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_FALSE(box.isListShown());
    sendKey(&box, Qt::Key_F4);
    EXPECT_TRUE(box.isListShown());
}

}  // namespace
}  // namespace tavora
