/*
 * Makes one piece its own frameless, always-on-top tool window, shaped by a mask built from the
 * piece's cells and painted from a ready-made picture. Mouse presses, moves and releases become
 * signals that carry the piece number and the cursor in screen coordinates. Ctrl+Alt+J toggles the
 * aid; every other key is passed on and then swallowed. A close coming from outside is refused.
 * setShape and setPicture may come in either order, because the mask alone decides which pixels of
 * the picture show.
 */
#include "game/piece_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include "model/play_constants.h"
#include "platform/window_place.h"
#include "widgets/accessibility.h"

namespace tavora {

PieceWindow::PieceWindow(int number, QWidget* owner) : QWidget(owner), m_number(number) {
    setAccessibleRole(this, QAccessible::Graphic);
    setUpFramelessWindow(this, QStringLiteral("Tavora piece %1").arg(number),
                         QSize(kPieceWindowSize, kPieceWindowSize),
                         Qt::Tool | Qt::WindowStaysOnTopHint);
    // The picture is painted straight over the widget, and Qt does not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Only a click gives the window the keyboard focus, so keys go to the piece clicked last.
    setFocusPolicy(Qt::ClickFocus);
    m_place = new WindowPlace(this);
}

PieceWindow::~PieceWindow() = default;

void PieceWindow::setShape(const std::vector<QRect>& cells) {
    QRegion region;
    for (const QRect& cell : cells) {
        region += cell;
    }
    setMask(region);
}

void PieceWindow::setPicture(QImage picture) {
    m_picture = std::move(picture);
    update();
}

void PieceWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_picture);
}

void PieceWindow::mousePressEvent(QMouseEvent* event) {
    // The left button must be the one pressed and the only one held, with Ctrl and Alt as the only
    // modifiers. Ctrl+Alt+Shift with the left button gives false, and so does the left button
    // pressed while the right is held.
    const bool aidChord = event->modifiers() == (Qt::ControlModifier | Qt::AltModifier) &&
                          event->button() == Qt::LeftButton && event->buttons() == Qt::LeftButton;
    emit pressed(m_number, event->globalPosition().toPoint(), aidChord);
}

void PieceWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is a press, but never the aid's chord.
    emit pressed(m_number, event->globalPosition().toPoint(), false);
}

void PieceWindow::mouseMoveEvent(QMouseEvent* event) {
    emit dragged(m_number, event->globalPosition().toPoint());
}

void PieceWindow::mouseReleaseEvent(QMouseEvent*) {
    emit released(m_number);
}

void PieceWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_J &&
        event->modifiers() == (Qt::ControlModifier | Qt::AltModifier)) {
        event->accept();
        emit aidToggled();
        return;
    }
    emit keyPressed(event);
    event->accept();  // no key goes further than a piece window
}

bool PieceWindow::focusNextPrevChild(bool) {
    return false;
}

void PieceWindow::closeEvent(QCloseEvent* event) {
    // A piece closed by the window manager would leave the board unsolvable.
    event->ignore();
}

}  // namespace tavora
