#pragma once

#include <QWidget>

class QMouseEvent;

namespace tavora {

// A control that reports the mouse over it: presses, moves and releases of
// any button, and a click, which is the left button let go over the control
// (the other buttons only press and release). Pictures and skinned labels
// share it, so every button of the game clicks alike.
class Clickable : public QWidget {
    Q_OBJECT
public:
    explicit Clickable(QWidget* parent);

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
};

}  // namespace tavora
