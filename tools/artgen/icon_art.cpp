#include "tools/artgen/icon_art.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include "platform/desktop_identity.h"
#include "tools/artgen/art_style.h"

namespace tavora::artgen {
namespace {

// The icon is drawn on a grid of 64 units a side.
constexpr qreal kGrid = 64;

// A rounded rectangle filled with a colour that runs from top to bottom.
struct Shape {
    QRectF rect;
    qreal radius;
    QColor top;
    QColor bottom;
};

void add(std::vector<Shape>& shapes, const QRectF& rect, qreal radius, const QColor& colour) {
    shapes.push_back({rect, radius, colour, colour});
}

// A bevelled tile like the pieces': a light top and left rim, a dark bottom
// and right rim, a faint sheen over the upper part.
void addTile(std::vector<Shape>& shapes, const QRectF& rect, const QColor& base) {
    const qreal rim = 1.2;
    shapes.push_back({rect, 1.6, base.lighter(124), base.darker(112)});
    add(shapes, QRectF(rect.left(), rect.top(), rect.width(), rim), 0.6,
        QColor(255, 255, 255, 150));
    add(shapes, QRectF(rect.left(), rect.top() + rim, rim, rect.height() - 2 * rim), 0.6,
        QColor(255, 255, 255, 110));
    add(shapes, QRectF(rect.left(), rect.bottom() - rim, rect.width(), rim), 0.6,
        QColor(0, 0, 0, 110));
    add(shapes, QRectF(rect.right() - rim, rect.top() + rim, rim, rect.height() - 2 * rim), 0.6,
        QColor(0, 0, 0, 85));
    add(shapes,
        QRectF(rect.left() + rim, rect.top() + rim, rect.width() - 2 * rim,
               (rect.height() - 2 * rim) * 0.42),
        0.4, QColor(255, 255, 255, 26));
}

// A soft shadow: rounded rectangles growing outwards, each a little darker
// where they overlap.
void addShadow(std::vector<Shape>& shapes, const QRectF& rect, qreal radius, int layers,
               int alpha) {
    for (int i = layers; i >= 1; --i) {
        const qreal grow = i * 0.8;
        add(shapes, rect.adjusted(-grow, -grow, grow, grow), radius + grow,
            QColor(0, 0, 0, alpha / layers));
    }
}

std::vector<Shape> iconShapes() {
    std::vector<Shape> shapes;
    // The plate: a dark outline, graphite body, a faint light along the top.
    add(shapes, QRectF(3, 3, 58, 58), 12.5, QColor(8, 8, 10));
    shapes.push_back({QRectF(4, 4, 56, 56), 11.5, QColor(68, 71, 80), QColor(24, 25, 29)});
    add(shapes, QRectF(9, 4.6, 46, 1), 0.5, QColor(255, 255, 255, 46));

    constexpr qreal kTile = 18;
    constexpr qreal kLeft = 12.5;
    constexpr qreal kRight = 32.5;
    constexpr qreal kUpper = 17;
    constexpr qreal kLower = 37;
    // The lifted tile's empty place: a dark well with a brass edge.
    add(shapes, QRectF(kRight, kUpper, kTile, kTile), 2.2, QColor(201, 168, 106, 210));
    add(shapes, QRectF(kRight + 1, kUpper + 1, kTile - 2, kTile - 2), 1.6, QColor(14, 15, 18));

    // The mark's tiles in the colours of pieces 5, 4 and 7 lie in place.
    addTile(shapes, QRectF(kLeft, kUpper, kTile, kTile), classicTileColour(5));
    addTile(shapes, QRectF(kLeft, kLower, kTile, kTile), classicTileColour(4));
    addTile(shapes, QRectF(kRight, kLower, kTile, kTile), classicTileColour(7));
    // The fourth, in the colour of piece 3, is lifted up and to the right,
    // its shadow falling back towards its place.
    const QRectF lifted(kRight + 5, kUpper - 6, kTile, kTile);
    addShadow(shapes, lifted.translated(-2.5, 3.5), 2, 4, 120);
    addTile(shapes, lifted, classicTileColour(3));
    return shapes;
}

QString number(qreal value) {
    return QString::number(value, 'g', 6);
}

QString colourText(const QColor& colour) {
    return colour.name(QColor::HexRgb);
}

// The opacity attribute of a colour, left out when it is opaque.
QString opacity(const char* attribute, const QColor& colour) {
    if (colour.alpha() == 255) {
        return {};
    }
    return QStringLiteral(" %1=\"%2\"")
        .arg(QLatin1String(attribute), number(colour.alpha() / 255.0));
}

}  // namespace

QImage programIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(size / kGrid, size / kGrid);
    painter.setPen(Qt::NoPen);
    for (const Shape& shape : iconShapes()) {
        QPainterPath path;
        path.addRoundedRect(shape.rect, shape.radius, shape.radius);
        if (shape.top == shape.bottom) {
            painter.fillPath(path, shape.top);
        } else {
            QLinearGradient gradient(shape.rect.topLeft(), shape.rect.bottomLeft());
            gradient.setColorAt(0, shape.top);
            gradient.setColorAt(1, shape.bottom);
            painter.fillPath(path, gradient);
        }
    }
    return image;
}

QByteArray programIconSvg() {
    const std::vector<Shape> shapes = iconShapes();
    QString gradients;
    QString body;
    int gradientCount = 0;
    for (const Shape& shape : shapes) {
        QString fill;
        if (shape.top == shape.bottom) {
            fill = QStringLiteral("fill=\"%1\"%2")
                       .arg(colourText(shape.top), opacity("fill-opacity", shape.top));
        } else {
            const QString id = QStringLiteral("g%1").arg(gradientCount++);
            gradients += QStringLiteral(
                             "    <linearGradient id=\"%1\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
                             "      <stop offset=\"0\" stop-color=\"%2\"%3/>\n"
                             "      <stop offset=\"1\" stop-color=\"%4\"%5/>\n"
                             "    </linearGradient>\n")
                             .arg(id, colourText(shape.top), opacity("stop-opacity", shape.top),
                                  colourText(shape.bottom), opacity("stop-opacity", shape.bottom));
            fill = QStringLiteral("fill=\"url(#%1)\"").arg(id);
        }
        body +=
            QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" %6/>\n")
                .arg(number(shape.rect.x()), number(shape.rect.y()), number(shape.rect.width()),
                     number(shape.rect.height()), number(shape.radius), fill);
    }
    const QString svg = QStringLiteral(
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                            "viewBox=\"0 0 %1 %1\">\n"
                            "  <title>Tavora</title>\n"
                            "  <defs>\n%2  </defs>\n%3</svg>\n")
                            .arg(number(kGrid), gradients, body);
    return svg.toUtf8();
}

std::vector<NamedFile> iconFiles() {
    const QString name = QString::fromLatin1(kDesktopId);
    std::vector<NamedFile> files;
    for (int size : kIconSizes) {
        files.push_back({QStringLiteral("hicolor/%1x%1/apps/%2.png").arg(size).arg(name),
                         programIcon(size),
                         {}});
    }
    files.push_back(
        {QStringLiteral("hicolor/scalable/apps/%1.svg").arg(name), {}, programIconSvg()});
    return files;
}

}  // namespace tavora::artgen
