/*
 * Provides the drawing helpers every generated picture is built from: canvases, gradients,
 * shadows, grain, window chrome, buttons, headings and tiles. A canvas from newCanvas has a device
 * pixel ratio equal to its scale, so painters work in layout pixels while the image holds scale ×
 * scale device pixels for each one. The paint* helpers draw through a caller's QPainter and wrap
 * their changes in save/restore, except paintBackdrop, which opens its own painter and then runs
 * addGrain. addGrain and copyPart work on raw device pixels and convert layout rectangles by the
 * ratio themselves. Composite pieces such as paintTitleBand, paintEmblem and paintButton are built
 * from the simpler ones below them.
 */
#include "tools/artgen/paint_kit.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <algorithm>

namespace tavora::artgen {
namespace {

// A well-mixing integer hash, so the grain has no visible pattern.
quint32 hash32(quint32 x) {
    // Alternating xor-shifts and multiplies spread every input bit across the whole word; addGrain
    // applies it twice per pixel, so neighbouring pixels get unrelated values.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

}  // namespace

QImage newCanvas(QSize size, int scale, const QColor& fill) {
    // The device size is the layout size times scale: 400×300 at scale 2 allocates an 800×600
    // image, and layoutSize later reports 400×300 again.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, a QPainter on this image scales its coordinates by it, which is what
    // lets callers draw in layout pixels.
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

QSize layoutSize(const QImage& image) {
    // deviceIndependentSize divides the pixel size by the ratio, undoing the multiplication done
    // in newCanvas.
    return image.deviceIndependentSize().toSize();
}

QRect layoutRect(const QImage& image) {
    return QRect(QPoint(0, 0), layoutSize(image));
}

QImage copyPart(const QImage& image, const QRect& rect) {
    const auto scale = static_cast<int>(image.devicePixelRatio());
    // The layout rectangle is scaled to device pixels and the ratio is copied, so the part keeps
    // the canvas's density: layout (10,10,50,20) at scale 2 copies device (20,20,100,40).
    QImage part = image.copy(QRect(rect.topLeft() * scale, rect.size() * scale));
    part.setDevicePixelRatio(scale);
    return part;
}

void prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QPainterPath roundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    // The same radius is used on both axes, in absolute units, so corners stay circular on any
    // rectangle.
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void fillVertical(QPainter& painter, const QRectF& rect, const QColor& top, const QColor& bottom) {
    // The gradient runs from the rectangle's top edge to its bottom edge, so colour varies only
    // vertically.
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(rect, gradient);
}

void fillVertical(QPainter& painter, const QPainterPath& path, const QColor& top,
                  const QColor& bottom) {
    // The gradient spans the path's bounding box, so the top colour sits at the path's highest
    // point whatever its shape.
    const QRectF bounds = path.boundingRect();
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillPath(path, gradient);
}

QColor mix(const QColor& a, const QColor& b, qreal t) {
    // Each channel, alpha included, is interpolated linearly in floating point: t = 0 gives a, t =
    // 1 gives b, and t = 0.5 between black and white gives a grey of 0.5.
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// The colour is taken by value, so the caller's colour is left unchanged; alpha is on the 0–255
// scale.
QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

void addGrain(QImage& image, const QRect& rect, int amplitude, quint32 seed) {
    // Zero or negative amplitude leaves the image untouched.
    if (amplitude <= 0) {
        return;
    }
    const auto scale = static_cast<int>(image.devicePixelRatio());
    // The layout rectangle is scaled to device pixels and clipped to the image, so grain never
    // writes outside the scan lines.
    const QRect area = QRect(rect.topLeft() * scale, rect.size() * scale).intersected(image.rect());
    // Deltas run from -amplitude to +amplitude: an amplitude of 3 gives a span of 7, and h % 7
    // minus 3 yields -3 to 3.
    const int span = 2 * amplitude + 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            // The pixel coordinate is hashed, xored with the seed and hashed again, so the result
            // depends only on seed and position and a rerun reproduces the same grain.
            const quint32 h =
                hash32(seed ^ hash32(static_cast<quint32>(y) * 4099U + static_cast<quint32>(x)));
            const int delta = static_cast<int>(h % static_cast<quint32>(span)) - amplitude;
            const QRgb pixel = line[x];
            // One delta is added to red, green and blue alike, so grain shifts brightness without
            // tinting; each channel is clamped to 0–255 and alpha is kept.
            line[x] = qRgba(std::clamp(qRed(pixel) + delta, 0, 255),
                            std::clamp(qGreen(pixel) + delta, 0, 255),
                            std::clamp(qBlue(pixel) + delta, 0, 255), qAlpha(pixel));
        }
    }
}

void paintShadow(QPainter& painter, const QRectF& rect, qreal radius, int spread, int alpha,
                 qreal dy) {
    painter.save();
    painter.setPen(Qt::NoPen);
    // Rings are drawn from the widest inwards, each filled on top of the last, with alpha falling
    // off by the square of the distance: spread 3, alpha 50 skips ring 3 (alpha 0), then draws
    // ring 2 at 6 and ring 1 at 22.
    for (int i = spread; i >= 1; --i) {
        const qreal t = static_cast<qreal>(i) / spread;
        const int a = static_cast<int>(alpha * (1 - t) * (1 - t) + 0.5);
        if (a <= 0) {
            continue;
        }
        painter.setBrush(QColor(0, 0, 0, a));
        // Each ring grows the rectangle by i on every side and shifts it down by dy; the radius
        // grows by i so the corners stay concentric.
        painter.drawPath(roundedRect(rect.adjusted(-i, -i + dy, i, i + dy), radius + i));
    }
    painter.restore();
}

void paintPathShadow(QPainter& painter, const QPainterPath& shape, int spread, int alpha, qreal dx,
                     qreal dy) {
    painter.save();
    painter.setPen(Qt::NoPen);
    const QPainterPath moved = shape.translated(dx, dy);
    // Layers from the widest and faintest inwards; each adds a little.
    for (int i = spread; i >= 0; --i) {
        QPainterPath layer = moved;
        if (i > 0) {
            QPainterPathStroker stroker;
            // A stroke of width 2i reaches i pixels outside the outline; uniting it with the shape
            // fills the inside too, so each layer is a solid, grown copy.
            stroker.setWidth(2 * i);
            stroker.setJoinStyle(Qt::RoundJoin);
            layer = stroker.createStroke(moved).united(moved);
        }
        // Every layer gets the same alpha, at least 1: spread 4 with alpha 100 gives five layers
        // of 20, and the shape's own area lies under all five.
        painter.fillPath(layer, QColor(0, 0, 0, std::max(1, alpha / (spread + 1))));
    }
    painter.restore();
}

void paintBackdrop(QImage& image, const Palette& palette, quint32 seed) {
    {
        // The painter lives only in this block, so it has ended before addGrain writes scan lines
        // directly and the grain lands on the finished gradient.
        QPainter painter(&image);
        prepare(painter);
        const QRectF all(layoutRect(image));
        fillVertical(painter, all, palette.backTop, palette.backBottom);
        // The light's centre sits a quarter of the height above the top edge, with a radius of 0.9
        // times the longer side, so only its lower fringe brightens the top of the window.
        QRadialGradient light(QPointF(all.width() / 2, -all.height() * 0.25),
                              std::max(all.width(), all.height()) * 0.9);
        // Dark palettes get a much fainter light (alpha 18) than light ones (60).
        light.setColorAt(0, QColor(255, 255, 255, palette.dark ? 18 : 60));
        light.setColorAt(1, QColor(255, 255, 255, 0));
        painter.fillRect(all, light);
    }
    addGrain(image, layoutRect(image), palette.grain, seed);
}

void paintWindowEdge(QPainter& painter, QSize size, const Palette& palette) {
    painter.save();
    // Without anti-aliasing the one-pixel lines fall exactly on pixel rows and columns instead of
    // blurring over two.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(palette.outline);
    // A rectangle of width − 1 by height − 1 from the origin traces the outermost ring of pixels;
    // the highlight ring is inset by one pixel on every side.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    painter.setPen(palette.highlight);
    painter.drawRect(1, 1, size.width() - 3, size.height() - 3);
    painter.restore();
}

void paintAccentRule(QPainter& painter, qreal left, qreal right, qreal y, const QColor& colour) {
    QLinearGradient gradient(QPointF(left, y), QPointF(right, y));
    gradient.setColorAt(0, withAlpha(colour, 0));
    gradient.setColorAt(0.15, colour);
    gradient.setColorAt(0.85, colour);
    gradient.setColorAt(1, withAlpha(colour, 0));
    painter.fillRect(QRectF(left, y, right - left, 1), gradient);
}

void paintTitleBand(QPainter& painter, int width, const Palette& palette, const QString& title) {
    painter.save();
    // The band starts one pixel in, inside the window edge, and ends one pixel short of
    // kTitleBandHeight, where the dark rule is drawn.
    const QRectF band(1, 1, width - 2, kTitleBandHeight - 1);
    fillVertical(painter, band, palette.titleTop, palette.titleBottom);
    painter.fillRect(QRectF(1, 1, width - 2, 1), palette.highlight);
    painter.fillRect(QRectF(1, kTitleBandHeight - 1, width - 2, 1),
                     palette.dark ? QColor(0, 0, 0, 150) : withAlpha(palette.accentDeep, 160));
    // The accent rule sits on row kTitleBandHeight, just under the band's bottom line.
    paintAccentRule(painter, 1, width - 1, kTitleBandHeight, withAlpha(palette.accent, 170));
    // Tiles of 7 give a gap of 1, so the emblem spans 15×15 pixels from (14,10), ending left of
    // the title text at x = 37.
    paintEmblem(painter, QPointF(14, 10), 7);
    QFont font = artFont(14, QFont::Bold, 0.6);
    painter.setFont(font);
    // The same title is drawn first one pixel right and down in translucent black as a drop
    // shadow, then in the title colour on top.
    painter.setPen(QColor(0, 0, 0, palette.dark ? 120 : 70));
    painter.drawText(QPointF(38, 23), title);
    painter.setPen(palette.titleText);
    painter.drawText(QPointF(37, 22), title);
    painter.restore();
}

void paintEmblem(QPainter& painter, const QPointF& topLeft, qreal tile) {
    static const int kPieces[] = {5, 3, 4, 7};
    // The gap is a seventh of the tile, never less than one pixel.
    const qreal gap = std::max<qreal>(1, tile / 7);
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and i / 2 the row, laying the four tiles out as a 2×2 grid, left
        // to right and then top to bottom.
        const QRectF cell(topLeft.x() + (i % 2) * (tile + gap),
                          topLeft.y() + (i / 2) * (tile + gap), tile, tile);
        paintBevelTile(painter, cell, classicTileColour(kPieces[i]));
    }
}

void paintButton(QPainter& painter, const QRect& label, const QString& text, const Palette& palette,
                 bool primary) {
    painter.save();
    prepare(painter);
    // The face extends four pixels beyond the label on each side, so the label's own rectangle is
    // left for the text.
    const QRectF face = QRectF(label).adjusted(-4, -4, 4, 4);
    const qreal radius = 5;
    paintShadow(painter, face, radius, 3, palette.dark ? 110 : 50, 1.5);
    const QColor top = primary ? palette.primaryTop : palette.buttonTop;
    const QColor bottom = primary ? palette.primaryBottom : palette.buttonBottom;
    const QColor edge = primary ? palette.primaryEdge : palette.buttonEdge;
    const QPainterPath outer = roundedRect(face, radius);
    // The edge colour fills the whole face, then the gradient fills a copy inset by one pixel with
    // a radius one smaller, leaving a one-pixel border.
    painter.fillPath(outer, edge);
    const QPainterPath inner = roundedRect(face.adjusted(1, 1, -1, -1), radius - 1);
    fillVertical(painter, inner, top, bottom);
    // A lighter upper half gives the face a soft gloss.
    QRectF upper = face.adjusted(1, 1, -1, -1);
    // Only the top half of the inner face gets the gloss; clipping to the inner path keeps it
    // inside the rounded corners.
    upper.setHeight(upper.height() / 2);
    painter.save();
    painter.setClipPath(inner);
    painter.fillRect(upper, QColor(255, 255, 255, primary ? 34 : 16));
    painter.fillRect(QRectF(face.left() + 2, face.top() + 1, face.width() - 4, 1),
                     QColor(255, 255, 255, primary ? 130 : 60));
    painter.restore();
    painter.setFont(artFont(11, QFont::Bold, 0.3));
    const QColor textColour = primary ? palette.primaryText : palette.buttonText;
    // Text lighter than mid-grey gets a dark shadow and dark text a white one, each drawn one
    // pixel lower than the text itself.
    const bool lightText = textColour.lightness() > 128;
    painter.setPen(lightText ? QColor(0, 0, 0, 110) : QColor(255, 255, 255, 90));
    painter.drawText(QRectF(label).translated(0, 1), Qt::AlignCenter, text);
    painter.setPen(textColour);
    painter.drawText(QRectF(label), Qt::AlignCenter, text);
    painter.restore();
}

void paintPaperBox(QPainter& painter, const QRect& panels, const Palette& palette, int margin) {
    painter.save();
    prepare(painter);
    // With the default margin of 4 the box is the panels' rectangle grown by 4.
    const QRectF box = QRectF(panels).adjusted(-margin, -margin, margin, margin);
    paintShadow(painter, box.adjusted(-1, -1, 1, 1), 3, 4, palette.dark ? 120 : 45, 1);
    // The edge colour shows as a one-pixel ring outside the box, the shade as a one-pixel ring
    // just inside it, and plain paper fills the rest.
    painter.fillPath(roundedRect(box.adjusted(-1, -1, 1, 1), 3), palette.paperEdge);
    painter.fillPath(roundedRect(box, 2.5), palette.paperShade);
    painter.fillRect(box.adjusted(1, 1, -1, -1), palette.paper);
    painter.restore();
}

void paintHeading(QPainter& painter, qreal x, qreal baseline, const QString& text,
                  const QColor& colour, Qt::Alignment alignment, qreal pixelSize) {
    painter.save();
    prepare(painter);
    const QFont font = artFont(pixelSize, QFont::Bold, 1.1);
    painter.setFont(font);
    // The text is upper-cased before measuring, so the advance matches what is drawn.
    const QString upper = text.toUpper();
    const QFontMetricsF metrics(font);
    qreal left = x;
    // The advance is shortened by 1.1, the same value passed to artFont here, before aligning;
    // with neither right nor centre alignment, x is the left edge.
    if (alignment & Qt::AlignRight) {
        left = x - metrics.horizontalAdvance(upper) + 1.1;
    } else if (alignment & Qt::AlignHCenter) {
        left = x - (metrics.horizontalAdvance(upper) - 1.1) / 2;
    }
    painter.setPen(colour);
    painter.drawText(QPointF(left, baseline), upper);
    painter.restore();
}

void paintText(QPainter& painter, const QRectF& rect, int flags, const QString& text,
               const QFont& font, const QColor& colour) {
    painter.save();
    // Every call sets its own hints, font and pen and restores the painter afterwards, so it does
    // not depend on or change the caller's state.
    prepare(painter);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rect, flags, text);
    painter.restore();
}

void paintBevelTile(QPainter& painter, const QRectF& rect, const QColor& base) {
    painter.save();
    // Anti-aliasing is off so the one-pixel rims stay sharp on the pixel grid.
    painter.setRenderHint(QPainter::Antialiasing, false);
    fillVertical(painter, rect, base.lighter(124), base.darker(110));
    const qreal w = rect.width();
    const qreal h = rect.height();
    // Tiles at least 24 pixels wide get a rim two pixels deep, smaller tiles one.
    const qreal bevel = w >= 24 ? 2 : 1;
    // Light from the upper left: bright top and left rims, dark bottom and right.
    for (int i = 0; i < bevel; ++i) {
        // The outer ring is stronger than the inner; the side columns take three quarters of the
        // top and bottom alphas, so 150 becomes 112 and 120 becomes 90.
        const int lightAlpha = i == 0 ? 150 : 70;
        const int darkAlpha = i == 0 ? 120 : 55;
        painter.fillRect(QRectF(rect.left() + i, rect.top() + i, w - 2 * i, 1),
                         QColor(255, 255, 255, lightAlpha));
        painter.fillRect(QRectF(rect.left() + i, rect.top() + i + 1, 1, h - 2 * i - 1),
                         QColor(255, 255, 255, lightAlpha * 3 / 4));
        painter.fillRect(QRectF(rect.left() + i, rect.bottom() - i, w - 2 * i, 1),
                         QColor(0, 0, 0, darkAlpha));
        painter.fillRect(QRectF(rect.right() - i, rect.top() + i, 1, h - 2 * i - 1),
                         QColor(0, 0, 0, darkAlpha * 3 / 4));
    }
    // A faint sheen over the upper part.
    painter.fillRect(
        QRectF(rect.left() + bevel, rect.top() + bevel, w - 2 * bevel, (h - 2 * bevel) * 0.42),
        QColor(255, 255, 255, 22));
    painter.restore();
}

void paintGemTile(QPainter& painter, const QRectF& rect, const QColor& base) {
    painter.save();
    prepare(painter);
    const qreal x = rect.left();
    const qreal y = rect.top();
    // Only the width is read, so the tile is treated as a square of that side.
    const qreal s = rect.width();
    const qreal b = s * 0.22;  // width of the facets
    // The very dark fill stays visible only as the one-pixel rim left outside the inset facets.
    painter.fillRect(rect, base.darker(260));
    const QRectF in = rect.adjusted(1, 1, -1, -1);
    auto facet = [&](QPointF a, QPointF c, QPointF d, QPointF e, const QColor& colour) {
        QPainterPath path;
        path.moveTo(a);
        path.lineTo(c);
        path.lineTo(d);
        path.lineTo(e);
        path.closeSubpath();
        painter.fillPath(path, colour);
    };
    const QPointF tl = in.topLeft();
    const QPointF tr(in.right(), in.top());
    const QPointF bl(in.left(), in.bottom());
    const QPointF br = in.bottomRight();
    // The table is inset by 22% of the side from the outer rectangle: a 32-pixel tile has facets
    // about 7 pixels wide around a table about 18 pixels square.
    const QRectF table(x + b, y + b, s - 2 * b, s - 2 * b);
    // Brighter facets on the top and left and darker ones on the right and bottom match light from
    // the upper left.
    facet(tl, tr, table.topRight(), table.topLeft(), base.lighter(165));
    facet(tl, table.topLeft(), table.bottomLeft(), bl, base.lighter(122));
    facet(tr, br, table.bottomRight(), table.topRight(), base.darker(128));
    facet(bl, table.bottomLeft(), table.bottomRight(), br, base.darker(170));
    // The glow is centred 30% into the table from its top-left corner, with a radius of the whole
    // table width, so the far corner fades only to slightly darker than base.
    QRadialGradient glow(table.topLeft() + QPointF(table.width() * 0.3, table.height() * 0.3),
                         table.width());
    glow.setColorAt(0, base.lighter(150));
    glow.setColorAt(0.6, base);
    glow.setColorAt(1, base.darker(118));
    painter.fillRect(table, glow);
    // Fine lines where the facets meet catch the light.
    painter.setPen(QPen(QColor(255, 255, 255, 70), 0.8));
    painter.drawLine(tl, table.topLeft());
    painter.setPen(QPen(QColor(0, 0, 0, 60), 0.8));
    painter.drawLine(br, table.bottomRight());
    painter.setPen(QPen(QColor(255, 255, 255, 45), 0.8));
    painter.drawRect(table);
    // A small four-pointed sparkle on the table.
    const QPointF c = table.topLeft() + QPointF(table.width() * 0.3, table.height() * 0.3);
    const qreal r = s * 0.14;
    QPainterPath star;
    star.moveTo(c + QPointF(0, -r));
    // Each quadratic curve uses the centre as its control point, which pulls the sides inwards
    // into the four pinched points.
    star.quadTo(c, c + QPointF(r, 0));
    star.quadTo(c, c + QPointF(0, r));
    star.quadTo(c, c + QPointF(-r, 0));
    star.quadTo(c, c + QPointF(0, -r));
    painter.fillPath(star, QColor(255, 255, 255, 210));
    painter.restore();
}

}  // namespace tavora::artgen
