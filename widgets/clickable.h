#pragma once

#include <QWidget>

#include "widgets/focus_frame.h"

class QMouseEvent;

namespace tavora {

// A control that reports the mouse over it: presses, moves and releases of
// any button, and a click, which is the left button let go over the control
// (the other buttons only press and release). Pictures and skinned labels
// share it, so every button of the game clicks alike.
//
// A button made reachable from the keyboard takes the focus with Tab only
// (a click never moves the focus); a dotted frame then shows, and Space or
// Enter click it.
class Clickable : public QWidget {
    Q_OBJECT
public:
    explicit Clickable(QWidget* parent);

    // Clicks it, as the mouse or a screen reader would.
    void activate();
    // Reachable with Tab, and a button to screen readers.
    void makeKeyboardButton();
    bool showsFocus() const { return m_focusFrame.shown(); }

signals:
    void pressed(QMouseEvent* event);
    void moved(QMouseEvent* event);
    void released(QMouseEvent* event);
    void clicked();
    void doubleClicked(QMouseEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a double click is a press too.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // For the subclasses' painting: the focus frame over the whole control
    // while it shows.
    void paintFocusFrame(QPainter& painter) const;

private:
    FocusFrame m_focusFrame;
};

}  // namespace tavora
