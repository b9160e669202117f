/*
 * Paints a transparent label over a skin picture, and supplies captionFont, the font the labels
 * write with. Each setter repaints only when its value changes (alignment always repaints).
 * paintEvent draws nothing when there is no text, no focus frame to show and no highlight.
 */
#include "widgets/skin_label.h"

#include <QPainter>

#include "widgets/accessibility.h"

namespace tavora {

QFont captionFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // The style hint lets Qt fall back to some sans-serif face where DejaVu Sans is missing.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

SkinLabel::SkinLabel(QWidget* parent, QRect geometry, bool handCursor) : Clickable(parent) {
    // A label with a hand cursor is a button over a face painted beneath it.
    setAccessibleRole(this, handCursor ? QAccessible::Button : QAccessible::StaticText);
    setGeometry(geometry);
    // Translucent so the skin beneath shows through wherever no text is drawn.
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
    if (m_text.isEmpty() && !showsFocus() && !m_highlighted) {
        return;
    }
    QPainter painter(this);
    if (m_highlighted) {
        // The highlight goes under the text, and the focus frame is painted last, over both.
        FocusFrame::paint(painter, rect());
    }
    painter.setFont(font());
    painter.setPen(m_colour);
    painter.drawText(rect(), static_cast<int>(m_alignment), m_text);
    paintFocusFrame(painter);
}

void SkinLabel::setHighlighted(bool highlighted) {
    if (highlighted != m_highlighted) {
        m_highlighted = highlighted;
        update();
    }
}

}  // namespace tavora
