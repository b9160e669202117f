#pragma once

#include <QColor>

#include "widgets/clickable.h"

namespace tavora {

// A transparent label laid over a skin picture: it shows an optional text
// and acts as a button when it has a hand cursor. The picture beneath it
// carries the button's face.
class SkinLabel : public Clickable {
    Q_OBJECT
public:
    SkinLabel(QWidget* parent, QRect geometry, bool handCursor = false);

    void setText(const QString& text);
    const QString& text() const { return m_text; }
    void setTextColour(QColor colour);
    QColor textColour() const { return m_colour; }
    void setAlignment(Qt::Alignment alignment);
    // A visible mark (a dotted frame round the label) for the entry the
    // keyboard stands on in a menu.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QColor m_colour = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    bool m_highlighted = false;
};

// The sans-serif face the windows write with, at a pixel size (the classic
// 8-point captions are 11 pixels high).
QFont captionFont(int pixelSize = 11, bool bold = false);

}  // namespace tavora
