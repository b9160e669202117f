#include "widgets/clickable.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/accessibility.h"

namespace tavora {

Clickable::Clickable(QWidget* parent) : QWidget(parent) {}

void Clickable::activate() {
    emit clicked();
}

void Clickable::makeKeyboardButton() {
    setAccessibleRole(this, QAccessible::Button);
    setFocusPolicy(Qt::TabFocus);
}

void Clickable::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    // Only a button the keyboard was brought to with Tab, and that shows it,
    // takes these keys: focus a window hands out as it opens must not turn
    // the window's own Enter into a press of its first button.
    if (!m_focusFrame.shown() || !press ||
        (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    activate();
}

bool Clickable::event(QEvent* event) {
    const bool tab = event->type() == QEvent::KeyPress &&
                     (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab ||
                      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backtab);
    const bool handled = QWidget::event(event);
    // Tab that finds no other control leaves the focus here: the keyboard
    // is in this button all the same.
    if (tab && hasFocus() && m_focusFrame.keyUsed()) {
        update();
    }
    return handled;
}

void Clickable::focusInEvent(QFocusEvent* event) {
    if (m_focusFrame.focusIn(event)) {
        update();
    }
    QWidget::focusInEvent(event);
}

void Clickable::focusOutEvent(QFocusEvent* event) {
    if (m_focusFrame.focusOut()) {
        update();
    }
    QWidget::focusOutEvent(event);
}

void Clickable::paintFocusFrame(QPainter& painter) const {
    if (m_focusFrame.shown()) {
        FocusFrame::paint(painter, rect());
    }
}

void Clickable::mousePressEvent(QMouseEvent* event) {
    emit pressed(event);
}

void Clickable::mouseMoveEvent(QMouseEvent* event) {
    emit moved(event);
}

void Clickable::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void Clickable::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClicked(event);
    emit pressed(event);
}

}  // namespace tavora
