#include "widgets/clickable.h"

#include <QMouseEvent>

namespace tavora {

Clickable::Clickable(QWidget* parent) : QWidget(parent) {}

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
