/*
 * Shows a SkinPicture at the control's top-left corner, adding Clickable's focus frame while it
 * shows.
 */
#include "widgets/image_view.h"

#include <QPainter>

namespace tavora {

ImageView::ImageView(QWidget* parent, QRect geometry) : Clickable(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    if (geometry.isValid()) {
        setGeometry(geometry);
    }
}

void ImageView::setPicture(SkinPicture picture) {
    m_picture = std::move(picture);
    update();
}

void ImageView::paintEvent(QPaintEvent*) {
    const QImage& image = m_picture.image();
    // The control is not opaque, so with no picture and no frame nothing is painted and the parent
    // shows through.
    if (image.isNull() && !showsFocus()) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), image);
    paintFocusFrame(painter);
}

}  // namespace tavora
