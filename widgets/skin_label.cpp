#include "widgets/skin_label.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavora {

QFont captionFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

SkinLabel::SkinLabel(QWidget* parent, QRect geometry, bool handCursor) : QWidget(parent) {
    setGeometry(geometry);
    setAttribute(Qt::WA_TranslucentBackground);
    setFont(captionFont());
    if (handCursor) {
        setCursor(Qt::PointingHandCursor);
    }
    setMouseTracking(true);
}

void SkinLabel::setText(const QString& text) {
    if (text != m_text) {
        m_text = text;
        update();
    }
}

void SkinLabel::setTextColour(QColor colour) {
    if (colour != m_colour) {
        m_colour = colour;
        update();
    }
}

void SkinLabel::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void SkinLabel::paintEvent(QPaintEvent*) {
    if (m_text.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(m_colour);
    painter.drawText(rect(), static_cast<int>(m_alignment), m_text);
}

void SkinLabel::mousePressEvent(QMouseEvent* event) {
    emit pressed(event);
}

void SkinLabel::mouseMoveEvent(QMouseEvent* event) {
    emit moved(event);
}

void SkinLabel::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event);
    // A click is the left button let go over the control; the other buttons
    // only press and release.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

}  // namespace tavora
