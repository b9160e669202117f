#include "widgets/image_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavora {

ImageView::ImageView(QWidget* parent, QRect geometry) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    if (geometry.isValid()) {
        setGeometry(geometry);
    }
}

void ImageView::setImage(QImage image) {
    m_image = std::move(image);
    update();
}

void ImageView::paintEvent(QPaintEvent*) {
    if (m_image.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_image);
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    emit pressed(event);
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
    emit moved(event);
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event);
    // A click is the left button let go over the control; the other buttons
    // only press and release.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void ImageView::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClicked(event);
    emit pressed(event);
}

}  // namespace tavora
