/*
 * Draws the scroll bar's up and down buttons and its slider as images at a given scale, coloured
 * from a Palette. Both buttons come from one private painter that differs only in which way the
 * arrow points. The face colours use the palette's button shades when the palette is dark and its
 * primary shades when it is light. Each image starts as a canvas from newCanvas and is painted
 * only after prepare has set up the painter.
 */
#include <QPainter>

#include "tools/artgen/layout.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/pictures.h"

namespace tavora::artgen {
namespace {

// White is the scroll bar's transparent colour, so nothing drawn here may be
// pure white: the lightest shade is kept just below it.
QColor notWhite(const QColor& colour) {
    // The test uses lightness rather than exact equality, so a near-white such as lightness 254 is
    // also swapped; darker colours pass through unchanged.
    return colour.lightness() >= 254 ? QColor(250, 249, 246) : colour;
}

// faceBottom and faceEdge below use the same dark-or-light switch, so the top, bottom and rim of a
// face always come from one set of shades.
QColor faceTop(const Palette& palette) {
    return palette.dark ? palette.buttonTop : palette.primaryTop;
}
QColor faceBottom(const Palette& palette) {
    return palette.dark ? palette.buttonBottom : palette.primaryBottom;
}
QColor faceEdge(const Palette& palette) {
    return palette.dark ? palette.buttonEdge : palette.primaryEdge;
}

// The edge-coloured rounded rect is filled first and the gradient face inset by one unit on top of
// it, so a one-unit rim of the edge colour shows all round.
QImage arrow(const Palette& palette, bool up, int scale) {
    QImage image = newCanvas(layout::kScrollButton, scale);
    QPainter painter(&image);
    prepare(painter);
    const QRectF face(1, 1, 14, 14);
    painter.fillPath(roundedRect(face, 3.5), faceEdge(palette));
    fillVertical(painter, roundedRect(face.adjusted(1, 1, -1, -1), 2.5), faceTop(palette),
                 faceBottom(palette));
    painter.fillRect(QRectF(4, 2, 8, 1), QColor(255, 255, 255, 50));
    QPainterPath triangle;
    // dir mirrors the triangle about y 8: up (dir -1) puts the base at y 9.8 and the tip at 5.8,
    // and down puts the base at 6.2 and the tip at 10.2.
    const qreal dir = up ? -1 : 1;
    triangle.moveTo(8 - 3.5, 8 - 1.8 * dir);
    triangle.lineTo(8 + 3.5, 8 - 1.8 * dir);
    triangle.lineTo(8, 8 + 2.2 * dir);
    triangle.closeSubpath();
    // The arrow also passes through notWhite, so even a lightened accent cannot turn into the
    // transparent colour.
    painter.fillPath(triangle,
                     notWhite(palette.dark ? palette.accent.lighter(110) : palette.primaryText));
    return image;
}

}  // namespace

QImage scrollUpButton(const Palette& palette, int scale) {
    return arrow(palette, true, scale);
}

QImage scrollDownButton(const Palette& palette, int scale) {
    return arrow(palette, false, scale);
}

QImage scrollSlider(const Palette& palette, int scale) {
    QImage image = newCanvas(layout::kScrollSlider, scale);
    QPainter painter(&image);
    prepare(painter);
    // The bar is 12 wide from x 2 and keeps one unit clear at the top and bottom, so it follows
    // whatever height layout::kScrollSlider gives.
    const QRectF bar(2, 1, 12, layout::kScrollSlider.height() - 2);
    painter.fillPath(roundedRect(bar, 4), faceEdge(palette));
    // Shaded across its width, like a rounded rod.
    QLinearGradient rod(bar.topLeft(), bar.topRight());
    rod.setColorAt(0, faceTop(palette).lighter(112));
    rod.setColorAt(0.45, faceTop(palette));
    rod.setColorAt(1, faceBottom(palette));
    painter.fillPath(roundedRect(bar.adjusted(1, 1, -1, -1), 3), rod);
    // A grip in the middle.
    const qreal middle = layout::kScrollSlider.height() / 2.0;
    for (int i = -1; i <= 1; ++i) {
        painter.fillRect(QRectF(5, middle + i * 3 - 0.5, 6, 1), QColor(0, 0, 0, 120));
        painter.fillRect(QRectF(5, middle + i * 3 + 0.5, 6, 1), QColor(255, 255, 255, 60));
    }
    return image;
}

}  // namespace tavora::artgen
