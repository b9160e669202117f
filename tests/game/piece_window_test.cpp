/*
 * Drives a PieceWindow on its own with synthetic key and mouse events sent through
 * QApplication::sendEvent, and checks what the window exposes: its flags, size, title and number,
 * the mask cut from the cells given to setShape, its refusal of close(), and the aidToggled and
 * pressed signals caught by QSignalSpy. The tests share no state, and each builds its own window
 * with a null parent.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>

#include "game/piece_window.h"

namespace tavora {
namespace {

// Sends one mouse event with local point (5,5) and global point (105,205); the two differ so a
// test can tell which one the window reports. The type is a press unless a double click is asked
// for.
void press(QWidget* target, Qt::MouseButton button, Qt::MouseButtons held,
           Qt::KeyboardModifiers modifiers, QEvent::Type type = QEvent::MouseButtonPress) {
    QMouseEvent event(type, QPointF(5, 5), QPointF(105, 205), button, held, modifiers);
    QApplication::sendEvent(target, &event);
}

TEST(PieceWindow, IsAnAlwaysOnTopToolWindowWithoutBorder) {
    PieceWindow window(7, nullptr);
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    // Masking with WindowType_Mask strips the hint bits, so the comparison sees only the window
    // type, which must be exactly Tool.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_EQ(window.size(), QSize(320, 320));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tavora piece 7"));
    EXPECT_EQ(window.number(), 7);
}

TEST(PieceWindow, IsCutToThePieceCells) {
    PieceWindow window(1, nullptr);
    // Three 32-pixel cells in an L: top-left, top-right and the one below it. (63,31) is the last
    // pixel of the second cell, (64,5) is the first pixel past it, and (5,40) falls in the empty
    // lower-left cell.
    window.setShape({QRect(0, 0, 32, 32), QRect(32, 0, 32, 32), QRect(32, 32, 32, 32)});
    const QRegion mask = window.mask();
    EXPECT_TRUE(mask.contains(QPoint(5, 5)));
    EXPECT_TRUE(mask.contains(QPoint(63, 31)));
    EXPECT_TRUE(mask.contains(QPoint(40, 60)));
    EXPECT_FALSE(mask.contains(QPoint(5, 40)));
    EXPECT_FALSE(mask.contains(QPoint(64, 5)));
    EXPECT_FALSE(mask.contains(QPoint(300, 300)));
}

TEST(PieceWindow, RefusesToBeClosedByTheWindowManager) {
    PieceWindow window(2, nullptr);
    window.show();
    // close() returns false when the close event is ignored, and the window stays shown.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
}

TEST(PieceWindow, OnlyCtrlAltJTogglesTheAid) {
    PieceWindow window(3, nullptr);
    QSignalSpy toggled(&window, &PieceWindow::aidToggled);
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool toggles;
    };
    // Only the exact Ctrl+Alt chord on J counts; an extra Shift, a missing Alt or another key
    // leaves the count unchanged.
    const Key keys[] = {
        {Qt::Key_J, Qt::ControlModifier | Qt::AltModifier, true},
        {Qt::Key_J, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, false},
        {Qt::Key_J, Qt::ControlModifier, false},
        {Qt::Key_J, Qt::NoModifier, false},
        {Qt::Key_K, Qt::ControlModifier | Qt::AltModifier, false},
    };
    // Running total of expected signals, checked after every key so that a wrong toggle is pinned
    // to the key that caused it.
    int expected = 0;
    for (const Key& k : keys) {
        QKeyEvent event(QEvent::KeyPress, k.key, k.modifiers);
        QApplication::sendEvent(&window, &event);
        expected += k.toggles ? 1 : 0;
        EXPECT_EQ(toggled.count(), expected) << k.key << " " << k.modifiers;
    }
}

TEST(PieceWindow, ReportsPressesInScreenCoordinatesWithTheAidChord) {
    PieceWindow window(4, nullptr);
    QSignalSpy pressed(&window, &PieceWindow::pressed);
    const auto ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    press(&window, Qt::LeftButton, Qt::LeftButton, ctrlAlt);
    press(&window, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    press(&window, Qt::RightButton, Qt::RightButton, ctrlAlt);
    press(&window, Qt::LeftButton, Qt::LeftButton | Qt::RightButton, ctrlAlt);
    press(&window, Qt::LeftButton, Qt::LeftButton, ctrlAlt | Qt::ShiftModifier);
    press(&window, Qt::LeftButton, Qt::LeftButton, ctrlAlt, QEvent::MouseButtonDblClick);
    // Every press emits pressed, the double click included, so all six arrive; only the third
    // argument, the chord flag, varies.
    ASSERT_EQ(pressed.count(), 6);
    // Only the first event is a plain press of the left button alone with exactly Ctrl+Alt; a
    // missing modifier, the right button, a second held button, an extra Shift or a double click
    // each clear the flag.
    const bool expected[] = {true, false, false, false, false, false};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pressed.at(i).at(0).toInt(), 4);
        // The signal carries the global point, not the local (5,5).
        EXPECT_EQ(pressed.at(i).at(1).toPoint(), QPoint(105, 205));
        EXPECT_EQ(pressed.at(i).at(2).toBool(), expected[i]) << i;
    }
}

}  // namespace
}  // namespace tavora
