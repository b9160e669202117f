/*
 * Tests ListPanel, a scrolling list made of a clipping panel that shows part of a taller row
 * surface, with a ScrollBar in a separate bar panel. A layout built by textListLayout or
 * pieceSetListLayout sets the geometry. Rows are filled either with text through setTextRows or
 * with a paint callback through setRows, and showFromTop then resets the view to the top. The
 * tests follow presses, keys, wheel turns and scroll bar moves through to the selected row, the
 * scroll offset in pixels, the painted frame and the accessibility tree. The text-list numbers
 * imply 16-pixel rows starting 2 pixels down, with 14 rows in view.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalSpy>

#include "tests/ui/program_fixture.h"
#include "ui/window_layout.h"
#include "widgets/list_panel.h"
#include "widgets/scroll_bar.h"

namespace tavora {
namespace {

// Row i is named with the number i + 1, so names(3).at(1) is "Gracz 2".
QStringList names(int count) {
    QStringList list;
    for (int i = 0; i < count; ++i) {
        list << QStringLiteral("Gracz %1").arg(i + 1);
    }
    return list;
}

// Scans the rectangle including its right and bottom edges, since QRect::bottom() is top + height
// - 1. It stops at the first pixel whose grey value is below 128.
bool hasDarkPixel(const QImage& image, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                return true;
            }
        }
    }
    return false;
}

// The package list of the new-player window, on a window of its own.
class ListPanelTest : public ::testing::Test {
protected:
    // Replacing the rows and showing from the top leaves the scroll offset at 0, which the tests
    // rely on after every call.
    void show(int count) {
        panel.setTextRows(names(count));
        panel.showFromTop();
    }

    // What the clipping panel shows.
    QImage shot() { return panel.clipPanel()->grab().toImage(); }

    // A press on the surface at y as seen through the clipping panel.
    void pressAt(int y, Qt::MouseButton button = Qt::LeftButton) {
        // Sends a full click so that code reacting to either the press or the release is
        // exercised.
        sendMouse(panel.surface(), QEvent::MouseButtonPress, QPoint(20, y), button);
        sendMouse(panel.surface(), QEvent::MouseButtonRelease, QPoint(20, y), button);
    }

    QWidget window;
    // Fourteen text rows fit in this layout's clipping panel, as the bar cases below show.
    ListPanel panel{&window, textListLayout(kNewPlayerListClip, kNewPlayerListBar)};
};

TEST_F(ListPanelTest, TheBarShowsOnlyWhenRowsDoNotFit) {
    struct Case {
        int count;
        bool barShown;
        int maximum;
        int largeChange;
    };
    // Fifteen rows leave one to scroll, so a page is one row.
    const Case cases[] = {
        {0, false, 0, 0}, {14, false, 0, 0}, {15, true, 1, 1}, {40, true, 26, 13}};
    for (const Case& c : cases) {
        show(c.count);
        // Checks visibility relative to the window, which works although the window itself is
        // never shown.
        EXPECT_EQ(panel.barPanel()->isVisibleTo(&window), c.barShown) << c.count;
        EXPECT_EQ(panel.scrollOffset(), 0) << c.count;
        if (c.barShown) {
            EXPECT_EQ(panel.scrollBar()->maximum(), c.maximum) << c.count;
            EXPECT_EQ(panel.scrollBar()->largeChange(), c.largeChange) << c.count;
            EXPECT_EQ(panel.scrollBar()->smallChange(), 12) << c.count;
            EXPECT_EQ(panel.scrollBar()->smallChangeMaximum(), 5) << c.count;
        }
    }
}

TEST_F(ListPanelTest, APressSelectsTheRowUnderItWithAnyButton) {
    show(5);
    QSignalSpy selections(&panel, &ListPanel::selectionChanged);
    // Row boundaries: row r covers y from 2 + 16r, and anything above y = 2 still counts as row 0.
    pressAt(1);  // above the first text row: still row 0
    EXPECT_EQ(panel.selected(), 0);
    // y = 50 is the first pixel of row 3, and the right button selects just as the left one does.
    pressAt(2 + 16 * 3, Qt::RightButton);
    EXPECT_EQ(panel.selected(), 3);
    // One pixel higher, at y = 49, the press falls in row 2.
    pressAt(2 + 16 * 3 - 1);
    EXPECT_EQ(panel.selected(), 2);
    EXPECT_TRUE(panel.isFramed(2));
    EXPECT_FALSE(panel.isFramed(3));
    // Three presses that select a row give three selectionChanged signals.
    EXPECT_EQ(selections.size(), 3);
}

TEST_F(ListPanelTest, APressBelowTheLastRowChangesNothing) {
    show(5);
    // Selects row 1 before the spy exists, so only the presses below are counted.
    pressAt(2 + 16);
    QSignalSpy selections(&panel, &ListPanel::selectionChanged);
    // y = 82 is where a sixth row would start. With five rows, this press and the one at 200 hit
    // no row and must not change the selection or emit.
    pressAt(2 + 16 * 5);
    pressAt(200);
    EXPECT_EQ(panel.selected(), 1);
    EXPECT_TRUE(panel.isFramed(1));
    EXPECT_EQ(selections.size(), 0);
}

TEST_F(ListPanelTest, DownAndUpStopAtTheEnds) {
    show(3);
    // At either end a step returns false and leaves the selection and frame where they were.
    EXPECT_FALSE(panel.selectPrevious());
    EXPECT_EQ(panel.selected(), 0);
    EXPECT_TRUE(panel.selectNext());
    EXPECT_TRUE(panel.selectNext());
    EXPECT_FALSE(panel.selectNext());
    EXPECT_EQ(panel.selected(), 2);
    EXPECT_TRUE(panel.isFramed(2));
    EXPECT_FALSE(panel.isFramed(1));
}

TEST_F(ListPanelTest, DownPastTheLastVisibleRowScrollsByOneRow) {
    show(20);
    // Rows 0 to 13 fill the view, so reaching row 13 needs no scroll.
    for (int i = 0; i < 13; ++i) {
        panel.selectNext();
    }
    EXPECT_EQ(panel.scrollBar()->position(), 0);
    panel.selectNext();  // row 14, the first hidden one
    EXPECT_EQ(panel.selected(), 14);
    EXPECT_EQ(panel.scrollBar()->position(), 1);
    // One row of scrolling is 16 pixels of offset.
    EXPECT_EQ(panel.scrollOffset(), 16);
    panel.selectNext();
    EXPECT_EQ(panel.scrollBar()->position(), 2);  // the selection stays at the bottom edge
    // After two steps back the selection is row 13, still within view rows 2 to 15, so the
    // position holds.
    for (int i = 0; i < 2; ++i) {
        panel.selectPrevious();
    }
    EXPECT_EQ(panel.scrollBar()->position(), 2);
    // Reaching row 1, above view top row 2, scrolls up by exactly one row.
    for (int i = 0; i < 12; ++i) {
        panel.selectPrevious();
    }
    EXPECT_EQ(panel.selected(), 1);
    EXPECT_EQ(panel.scrollBar()->position(), 1);  // follows upwards one row at a time
}

TEST_F(ListPanelTest, ScrollingMovesTheRowsButNotTheSelection) {
    show(40);
    panel.selectNext();
    // Moving the bar shifts the surface by 20 * 16 = 320 pixels but leaves the selected row alone.
    panel.scrollBar()->setPosition(20);
    EXPECT_EQ(panel.scrollOffset(), 320);
    EXPECT_EQ(panel.selected(), 1);
    // The position stays at 20 when the selection moves down to row 2. On the step back up to row
    // 1 it drops by one, to 19.
    panel.selectNext();  // far out of view: the list moves by one row only
    EXPECT_EQ(panel.selected(), 2);
    EXPECT_EQ(panel.scrollBar()->position(), 20);
    panel.selectPrevious();
    EXPECT_EQ(panel.scrollBar()->position(), 19);
}

TEST_F(ListPanelTest, TheSelectedRowIsFramedInBlackAndTheFrameMovesWithIt) {
    show(5);
    panel.select(2);
    const QImage image = shot();
    // Row 2's frame runs from y = 33 (16 * 2 + 1) to y = 48, and from x = 1 to x = 166.
    const int top = 16 * 2 + 1;
    const int bottom = 16 * 2 + 16;
    const int right = 169 - 3;
    // The four corners, plus the middle of the top and bottom edges, must be black.
    for (const QPoint corner : {QPoint(1, top), QPoint(right, top), QPoint(1, bottom),
                                QPoint(right, bottom), QPoint(80, top), QPoint(80, bottom)}) {
        EXPECT_EQ(image.pixel(corner), qRgb(0, 0, 0)) << corner.x() << "," << corner.y();
    }
    // One pixel beyond each edge must still be white, so the frame is exactly one pixel wide.
    for (const QPoint outside :
         {QPoint(0, top), QPoint(right + 1, top), QPoint(1, top - 1), QPoint(1, bottom + 1)}) {
        EXPECT_EQ(image.pixel(outside), qRgb(255, 255, 255)) << outside.x() << "," << outside.y();
    }
    // The old frame is gone.
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(80, 16), qRgb(255, 255, 255));
    // Each row's text starts at x = 8, two pixels below its top.
    EXPECT_TRUE(hasDarkPixel(image, QRect(8, 16 * 4 + 2, 40, 12)));
    EXPECT_FALSE(hasDarkPixel(image, QRect(2, 16 * 5 + 1, 160, 100)));
}

TEST_F(ListPanelTest, AnEmptyListShowsNoRowsNoBarAndTheFrameOfRowZero) {
    // With no rows, row 0's frame is still drawn at (1, 1), no text is painted and selectNext has
    // nowhere to go.
    show(0);
    const QImage image = shot();
    EXPECT_FALSE(panel.barPanel()->isVisibleTo(&window));
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_FALSE(hasDarkPixel(image, QRect(8, 4, 100, 12)));
    EXPECT_FALSE(panel.selectNext());
}

// With a surface of fixed height, rows past it were blank though the bar and
// the keys still reached them.
TEST_F(ListPanelTest, EveryRowOfALongListIsPaintedAndReachable) {
    // At the maximum position of 26, the last row (39) is at the top of the view's last row: (39 -
    // 26) * 16 = 208 pixels down.
    show(40);
    panel.scrollBar()->setPosition(panel.scrollBar()->maximum());
    EXPECT_EQ(panel.scrollBar()->position(), 26);
    const int lastRowTop = (39 - 26) * 16;
    EXPECT_TRUE(hasDarkPixel(shot(), QRect(8, lastRowTop + 2, 60, 12)));
    // The press is in view coordinates, 5 pixels into that row, yet it selects row 39. Hit-testing
    // therefore adds the scroll offset.
    pressAt(lastRowTop + 5);
    EXPECT_EQ(panel.selected(), 39);
    EXPECT_EQ(shot().pixel(1, lastRowTop + 1), qRgb(0, 0, 0));
}

TEST_F(ListPanelTest, EachWheelNotchOverTheRowsOrTheBarScrollsOneRow) {
    // Selecting row 3 first lets the test confirm at the end that wheel turns leave the selection
    // alone.
    show(20);
    panel.select(3);
    ScrollBar& bar = *panel.scrollBar();
    turnWheel(panel.surface(), -120);
    EXPECT_EQ(bar.position(), 1);
    EXPECT_EQ(panel.scrollOffset(), 16);
    // A single event of -240 counts as two notches.
    turnWheel(panel.surface(), -240);  // two notches at once
    EXPECT_EQ(bar.position(), 3);
    // Turning the wheel over the bar itself scrolls the same as over the rows.
    turnWheel(&bar, -120);
    EXPECT_EQ(bar.position(), 4);
    // Ten notches stop at the maximum, 20 - 14 = 6.
    turnWheel(panel.surface(), -120 * 10);  // no further than the bar goes
    EXPECT_EQ(bar.position(), 6);
    turnWheel(panel.surface(), 120);
    EXPECT_EQ(bar.position(), 5);
    // A touchpad's small turns add up to a notch.
    turnWheel(panel.surface(), 60);
    EXPECT_EQ(bar.position(), 5);
    turnWheel(panel.surface(), 60);
    EXPECT_EQ(bar.position(), 4);
    EXPECT_EQ(panel.selected(), 3);  // the wheel scrolls, it does not select
}

TEST_F(ListPanelTest, TheWheelDoesNothingWhenEveryRowIsInView) {
    show(40);
    // The 40-row list's bar, with its maximum of 26, remains after being hidden. The wheel must
    // still not scroll the 5-row list.
    show(5);  // the bar of the longer list is hidden, not gone
    turnWheel(panel.surface(), -120);
    EXPECT_EQ(panel.scrollBar()->position(), 0);
    EXPECT_EQ(panel.scrollOffset(), 0);
}

TEST(PieceSetListPanel, HitsFramesAndScrollsByItsOwnRows) {
    QWidget window;
    ListPanel panel(&window,
                    pieceSetListLayout(QRect(53, 321, 236, 135), QRect(304, 320, 16, 141)));
    std::vector<int> painted;
    // The callback receives the painter, the row index and that row's top on the surface. For each
    // row it fills a 32-pixel square 6 pixels below the top.
    panel.setRows(5, [&painted](QPainter& painter, int row, int top) {
        painted.push_back(row);
        painter.fillRect(QRect(20, top + 6, 32, 32), Qt::red);
    });
    panel.setFrameColour(QColor(0, 0, 255));
    panel.showFromTop();
    EXPECT_EQ(panel.scrollBar()->maximum(), 2);
    EXPECT_EQ(panel.scrollBar()->largeChange(), 2);
    EXPECT_EQ(panel.scrollBar()->smallChange(), 1);

    // y = 89 is the last pixel of row 1 (45 to 89), so row 1 is selected. Its frame sits 1 pixel
    // inside the top and 2 pixels inside the bottom.
    sendMouse(panel.surface(), QEvent::MouseButtonPress, QPoint(50, 45 + 44));
    EXPECT_EQ(panel.selected(), 1);
    EXPECT_EQ(panel.frameRect(1), QRect(QPoint(2, 46), QPoint(199, 87)));
    const QImage image = panel.clipPanel()->grab().toImage();
    EXPECT_EQ(image.pixel(2, 46), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(199, 87), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(200, 46), qRgb(255, 255, 255));
    // (30, 65) lies inside row 1's square, which spans y 51 to 82, and stays red under the blue
    // frame.
    EXPECT_EQ(image.pixel(30, 45 + 20), qRgb(255, 0, 0));

    // Position 2 shifts the surface by 2 * 45 = 90 pixels. The press at view y = 10 then lands at
    // surface y = 100, in row 2.
    panel.scrollBar()->setPosition(2);
    EXPECT_EQ(panel.scrollOffset(), 90);
    sendMouse(panel.surface(), QEvent::MouseButtonPress, QPoint(50, 10));
    EXPECT_EQ(panel.selected(), 2);

    // One notch up brings the position back to 1, an offset of 45.
    turnWheel(panel.surface(), 120);
    EXPECT_EQ(panel.scrollOffset(), 45);
}

TEST_F(ListPanelTest, ItsKeysMoveTheSelectionAndKeepItInView) {
    show(40);
    QWidget* rows = panel.surface();
    // Tab focus only, so clicking a row selects it without taking keyboard focus.
    EXPECT_EQ(rows->focusPolicy(), Qt::TabFocus);  // never taken by a click
    struct Key {
        int key;
        int selected;
        int firstInView;
    };
    // PageDown moves 13 rows and scrolls only as far as needed, so row 26 leaves row 13 on top.
    // End scrolls to the maximum of 26. Up to 38 stays in view. PageUp to 25 lands above the view
    // and puts that row on top. Home returns to 0.
    const Key keys[] = {
        {Qt::Key_PageDown, 13, 0}, {Qt::Key_PageDown, 26, 13}, {Qt::Key_End, 39, 26},
        {Qt::Key_Up, 38, 26},      {Qt::Key_PageUp, 25, 25},   {Qt::Key_Home, 0, 0},
        {Qt::Key_Down, 1, 0},
    };
    for (const Key& k : keys) {
        QKeyEvent event(QEvent::KeyPress, k.key, Qt::NoModifier);
        QApplication::sendEvent(rows, &event);
        // Each handled key is accepted, so it goes no further.
        EXPECT_TRUE(event.isAccepted()) << k.key;
        EXPECT_EQ(panel.selected(), k.selected) << k.key;
        EXPECT_EQ(panel.scrollOffset(), k.firstInView * 16) << k.key;
    }
    // Other keys go on to the window (Enter confirms there).
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(rows, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST_F(ListPanelTest, AScreenReaderSeesTheRowsWithTheSelectedOne) {
    show(3);
    panel.setAccessibleName(QStringLiteral("Gracze"));
    // The surface is exposed to assistive tools as a list with one item per row.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(panel.surface());
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Gracze"));
    ASSERT_EQ(list->childCount(), 3);
    QAccessibleInterface* second = list->child(1);
    EXPECT_EQ(second->role(), QAccessible::ListItem);
    EXPECT_EQ(second->text(QAccessible::Name), names(3).at(1));
    EXPECT_EQ(second->parent(), list);
    EXPECT_EQ(list->indexOfChild(second), 1);
    EXPECT_FALSE(second->state().selected);
    panel.select(1);
    // An item's selected state follows select() on the panel without a fresh query.
    EXPECT_TRUE(second->state().selected);
    // New rows replace the old items.
    panel.setTextRows({QStringLiteral("Jedyny")});
    EXPECT_EQ(list->childCount(), 1);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), QStringLiteral("Jedyny"));
    // Painted rows are read by the names given.
    panel.setRows(2, [](QPainter&, int, int) {},
                  {QStringLiteral("Klasyk"), QStringLiteral("Wzory")});
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), QStringLiteral("Wzory"));
}

}  // namespace
}  // namespace tavora
