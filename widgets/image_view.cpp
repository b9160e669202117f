#include "widgets/image_view.h"

#include <QPainter>

namespace tavora {

ImageView::ImageView(QWidget* parent, QRect geometry) : Clickable(parent) {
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
    if (m_image.isNull() && !showsFocus()) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_image);
    paintFocusFrame(painter);
}

}  // namespace tavora
