#include <QPainter>
#include <QPolygon>

#include "tools/artgen/layout.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/pictures.h"

namespace tavora::artgen {
namespace {

constexpr QRectF kField(8, 32, 292, 148);  // the white field for icon, text and buttons

// The dialog is part of the program, not of a skin: it always wears Black.
const Palette& style() {
    return blackPalette();
}

}  // namespace

// The corners are cut unevenly, the upper left one the smallest; the
// background follows the shape so no edge shows a step.
QPolygon warningShape() {
    static const int kPoints[][2] = {
        {295, 0},   {301, 0},   {304, 1},   {306, 4}, {307, 8}, {307, 180},
        {305, 184}, {303, 186}, {299, 187}, {6, 187}, {3, 186}, {1, 184},
        {0, 180},   {0, 4},     {1, 2},     {2, 1},   {4, 0},   {295, 0},
    };
    QPolygon shape;
    for (const auto& point : kPoints) {
        shape << QPoint(point[0], point[1]);
    }
    return shape;
}

QImage warningBackground(Language language, int scale) {
    const Palette& palette = style();
    QImage image = newCanvas(layout::kWarning, scale, palette.titleBottom);
    {
        QPainter painter(&image);
        prepare(painter);
        QPainterPath shape;
        shape.addPolygon(QPolygonF(warningShape()));
        fillVertical(painter, QRectF(layoutRect(image)), palette.titleTop, palette.backBottom);
        painter.setClipPath(shape);
        painter.fillRect(QRectF(0, 0, 308, 1), palette.highlight);
    }
    addGrain(image, layoutRect(image), palette.grain, 0xa7a7);
    QPainter painter(&image);
    prepare(painter);
    // Title in the upper left corner, after a small brass mark.
    QPainterPath mark;
    mark.moveTo(16, 16);
    mark.lineTo(20.5, 11.5);
    mark.lineTo(25, 16);
    mark.lineTo(20.5, 20.5);
    mark.closeSubpath();
    painter.fillPath(mark, palette.accent);
    painter.setFont(artFont(13, QFont::Bold, 2.0));
    painter.setPen(QColor(0, 0, 0, 140));
    painter.drawText(QPointF(33, 22), word(language, "UWAGA", "WARNING"));
    painter.setPen(palette.titleText);
    painter.drawText(QPointF(32, 21), word(language, "UWAGA", "WARNING"));
    paintAccentRule(painter, 8, 300, 28, withAlpha(palette.accent, 160));

    // The white field, inset with a fine edge.
    painter.fillPath(roundedRect(kField.adjusted(-1, -1, 1, 1), 5), QColor(0, 0, 0, 200));
    painter.fillPath(roundedRect(kField, 4), palette.paper);
    painter.fillRect(QRectF(kField.left() + 4, kField.top() + 1, kField.width() - 8, 1),
                     palette.paperShade);
    paintAccentRule(painter, kField.left() + 10, kField.right() - 10, 128, palette.paperShade);

    // The outline along the window's shape.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette.outline, 1.2));
    painter.drawPolygon(QPolygonF(warningShape()).translated(0.5, 0.5));
    return image;
}

QImage warningButton(WarningButton button, Language language, int scale) {
    const Palette& palette = style();
    QImage image = newCanvas(layout::kWarningButton, scale, palette.paper);
    QPainter painter(&image);
    prepare(painter);
    QString text;
    bool primary = false;
    switch (button) {
        case WarningButton::Yes:
            text = word(language, "Tak", "Ok");
            primary = true;
            break;
        case WarningButton::No:
            text = word(language, "Nie", "No");
            break;
        case WarningButton::Cancel:
            text = word(language, "Anuluj", "Cancel");
            break;
        case WarningButton::Close:
            text = word(language, "Zamknij", "Close");
            primary = true;
            break;
    }
    // The face fills the image but for a pixel of white and room for its shadow.
    paintButton(painter, QRect(5, 6, 65, 17), text, palette, primary);
    return image;
}

QImage warningIcon(WarningIcon icon, int scale) {
    const Palette& palette = style();
    QImage image = newCanvas(layout::kWarningIconSize, scale, palette.paper);
    QPainter painter(&image);
    prepare(painter);
    const QPointF centre(20, 31);
    const qreal radius = 17;
    QPainterPath body;
    if (icon == WarningIcon::Warning) {
        QPolygonF triangle;
        triangle << centre + QPointF(0, -radius - 1) << centre + QPointF(radius + 1, radius - 3)
                 << centre + QPointF(-radius - 1, radius - 3);
        body.addPolygon(triangle);
        body.closeSubpath();
    } else {
        body.addEllipse(centre, radius, radius);
    }
    // A soft shadow, a dark rim, a graphite body with a brass glyph (the
    // warning sign is brass with a dark glyph, to stand out).
    painter.fillPath(body.translated(0, 2), QColor(0, 0, 0, 40));
    const bool brass = icon == WarningIcon::Warning;
    painter.setPen(QPen(brass ? palette.primaryEdge : palette.outline, 1.2));
    QLinearGradient fill(centre + QPointF(0, -radius), centre + QPointF(0, radius));
    fill.setColorAt(0, brass ? palette.primaryTop : palette.buttonTop.lighter(115));
    fill.setColorAt(1, brass ? palette.primaryBottom : palette.buttonBottom.darker(110));
    painter.setBrush(fill);
    painter.drawPath(body);
    painter.setPen(QPen(QColor(255, 255, 255, brass ? 110 : 45), 1));
    painter.setBrush(Qt::NoBrush);
    if (!brass) {
        painter.drawArc(QRectF(centre.x() - radius + 2, centre.y() - radius + 2, 2 * radius - 4,
                               2 * radius - 4),
                        30 * 16, 120 * 16);
    }
    QString glyph;
    switch (icon) {
        case WarningIcon::Information:
            glyph = QStringLiteral("i");
            break;
        case WarningIcon::Question:
            glyph = QStringLiteral("?");
            break;
        case WarningIcon::Warning:
            glyph = QStringLiteral("!");
            break;
    }
    painter.setFont(artFont(brass ? 19 : 21, QFont::Bold));
    painter.setPen(brass ? palette.primaryText : palette.accent.lighter(112));
    painter.drawText(
        QRectF(centre.x() - radius, centre.y() - radius + (brass ? 4 : 0), 2 * radius, 2 * radius),
        Qt::AlignCenter, glyph);
    return image;
}

}  // namespace tavora::artgen
