/*
 * Paints the board's grid cells and three tile sets (bevelled classic tiles, gem stones and
 * numbered pattern tiles) into strip images, and also smaller previews of the tiles. gridTiles
 * places four variants of one cell side by side, adding the right shadow edge, the lower one, or
 * both. The classic and gem strips share tileStrip, which lays tile numbers 1 to
 * layout::kTileCount from left to right. Pattern tiles go through paintPatternTile, which stacks a
 * base colour, the piece's pattern, a numbered badge and a rim. Previews are either redrawn at the
 * preview tile size or, for patterns, the full strip scaled down.
 */
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "tools/artgen/layout.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/pictures.h"

namespace tavora::artgen {
namespace {

// kEdge also sets the size of kEdgeShades and the side of the square corner patch.
constexpr int kEdge = 3;  // the shadow edge along the board's right and lower outline

// Shades of the edge, from the cell outwards: a short drop shadow on the
// white of the grid image.
const QColor kEdgeShades[kEdge] = {QColor(58, 60, 66), QColor(104, 106, 112),
                                   QColor(176, 177, 181)};

// Opens its own painter on the image, as every edge helper does, and the painter is closed when
// the function returns. The dark grid lines go only on the top and left, so the next cell's left
// line closes this cell's right side. The dot sits at a fixed offset of 16.5 rather than at half
// of kCell.
void paintCell(QImage& image, int left) {
    QPainter painter(&image);
    const QRect cell(left, 0, layout::kCell, layout::kCell);
    fillVertical(painter, QRectF(cell), QColor(244, 242, 236), QColor(226, 223, 215));
    // The top and left lines of every cell draw the grid between cells and
    // the board's upper and left outline.
    painter.fillRect(QRect(left, 0, layout::kCell, 1), QColor(150, 146, 136));
    painter.fillRect(QRect(left, 0, 1, layout::kCell), QColor(150, 146, 136));
    // Translucent light lines one pixel inside the dark grid lines give each cell a raised inner
    // bevel, stronger along the top (alpha 200) than down the left (alpha 150).
    painter.fillRect(QRect(left + 1, 1, layout::kCell - 1, 1), QColor(255, 255, 255, 200));
    painter.fillRect(QRect(left + 1, 1, 1, layout::kCell - 1), QColor(255, 255, 255, 150));
    // A faint dot in the middle, like a pin in a board.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 20));
    painter.drawEllipse(QPointF(left + 16.5, 16.5), 1.6, 1.6);
}

// kEdge one-pixel columns just right of the cell, full cell height, darkest next to the cell and
// lighter going outwards.
void paintRightEdge(QImage& image, int cellLeft) {
    QPainter painter(&image);
    for (int i = 0; i < kEdge; ++i) {
        painter.fillRect(QRect(cellLeft + layout::kCell + i, 0, 1, layout::kCell), kEdgeShades[i]);
    }
}

// The same shades as rows under the cell, spanning only the cell's width.
void paintLowerEdge(QImage& image, int cellLeft) {
    QPainter painter(&image);
    for (int i = 0; i < kEdge; ++i) {
        painter.fillRect(QRect(cellLeft, layout::kCell + i, layout::kCell, 1), kEdgeShades[i]);
    }
}

// Fills the kEdge-by-kEdge square that neither edge reaches. Each pixel takes the shade of its
// larger offset, so bands of equal shade turn the corner as L shapes; for example, dx 1 and dy 2
// gives the outermost shade.
void paintCorner(QImage& image, int cellLeft) {
    for (int dy = 0; dy < kEdge; ++dy) {
        for (int dx = 0; dx < kEdge; ++dx) {
            image.setPixelColor(cellLeft + layout::kCell + dx, layout::kCell + dy,
                                kEdgeShades[std::max(dx, dy)]);
        }
    }
}

// Tile n goes at x = (n-1)·tile. The canvas size is passed separately, so a strip can take a fixed
// layout size. The gem table holds ten colours, picked by n-1, and classic tiles ask
// classicTileColour for n.
QImage tileStrip(QSize size, int tile, bool gems) {
    QImage image = newCanvas(size);
    QPainter painter(&image);
    for (int n = 1; n <= layout::kTileCount; ++n) {
        const QRectF rect((n - 1) * tile, 0, tile, tile);
        if (gems) {
            static const QColor kGems[] = {
                QColor(196, 30, 58),   QColor(230, 120, 30),  QColor(236, 200, 50),
                QColor(30, 150, 80),   QColor(120, 196, 130), QColor(50, 180, 200),
                QColor(36, 80, 190),   QColor(128, 60, 190),  QColor(226, 130, 170),
                QColor(120, 124, 134),
            };
            paintGemTile(painter, rect, kGems[n - 1]);
        } else {
            paintBevelTile(painter, rect, classicTileColour(n));
        }
    }
    return image;
}

// The pattern of "Wzory" tile n, drawn over the whole tile in `ink`.
void paintPattern(QPainter& painter, const QRectF& rect, int piece, const QColor& ink) {
    const qreal x = rect.left();
    const qreal y = rect.top();
    const qreal s = rect.width();
    const qreal u = s / 8;  // the pattern's unit: 4 pixels on a 32-pixel tile
    // Saving and clipping keep every pattern inside its tile, even where lines run past it. The
    // restore at the end returns the clip, pen and brush to the caller's state.
    painter.save();
    painter.setClipRect(rect);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    switch (piece) {
        case 1:  // horizontal stripes
            for (int i = 0; i < 4; ++i) {
                // Stripe i starts at y + u·(2i+0.5) and is u high: on a 32-pixel tile (u 4) the
                // stripes start at 2, 10, 18 and 26, with 4-pixel gaps.
                painter.drawRect(QRectF(x, y + u * (2 * i + 0.5), s, u));
            }
            break;
        case 2:  // vertical stripes
            for (int i = 0; i < 4; ++i) {
                painter.drawRect(QRectF(x + u * (2 * i + 0.5), y, u, s));
            }
            break;
        case 3:    // stripes rising to the right
        case 4: {  // stripes falling to the right
            QPen pen(ink, u * 0.9);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            for (int i = -4; i <= 4; ++i) {
                // Lines start 3u apart along the edge. i runs from -4 so that the first lines
                // begin well left of the tile and the diagonals still cover its left part; the
                // clip trims them.
                const qreal at = x + i * 2 * u * 1.5;
                if (piece == 3) {
                    painter.drawLine(QPointF(at, y + s), QPointF(at + s, y));
                } else {
                    painter.drawLine(QPointF(at, y), QPointF(at + s, y + s));
                }
            }
            break;
        }
        case 5:  // dots
            for (int i = 0; i < 4; ++i) {
                for (int j = 0; j < 4; ++j) {
                    // Dot centres fall on odd units (1, 3, 5 and 7 u) in both directions, and the
                    // 0.7u radius leaves a gap between dots.
                    painter.drawEllipse(QPointF(x + u * (2 * i + 1), y + u * (2 * j + 1)), u * 0.7,
                                        u * 0.7);
                }
            }
            break;
        case 6:  // checks
            for (int i = 0; i < 4; ++i) {
                for (int j = 0; j < 4; ++j) {
                    // Only squares where i + j is even are filled, starting at the top-left, which
                    // gives a 4-by-4 checkerboard of 2u squares.
                    if ((i + j) % 2 == 0) {
                        painter.drawRect(QRectF(x + 2 * u * i, y + 2 * u * j, 2 * u, 2 * u));
                    }
                }
            }
            break;
        case 7:  // a grid of thin lines
            for (int i = 0; i < 4; ++i) {
                // Each bar is 0.5u wide and spans 0.75u to 1.25u past an even unit, so the bars
                // centre on the odd units, as the dots do.
                painter.drawRect(QRectF(x + u * (2 * i + 0.75), y, u * 0.5, s));
                painter.drawRect(QRectF(x, y + u * (2 * i + 0.75), s, u * 0.5));
            }
            break;
        case 8: {  // squares inside each other
            QPen pen(ink, u * 0.75);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            for (int i = 0; i < 3; ++i) {
                // Insets of 0.75u, 2.25u and 3.75u with a 0.75u pen leave 0.75u of base colour
                // between the nested outlines.
                const qreal in = u * (0.75 + 1.5 * i);
                painter.drawRect(rect.adjusted(in, in, -in, -in));
            }
            break;
        }
        case 9: {  // zigzags
            QPen pen(ink, u * 0.8);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            for (int row = 0; row < 3; ++row) {
                QPainterPath zigzag;
                // Rows start 0.8u, 3.6u and 6.4u down. Each zigzag drops 1.4u over one unit and
                // climbs back, four times across the tile's 8u.
                const qreal top = y + u * (0.8 + 2.8 * row);
                zigzag.moveTo(x, top);
                for (int i = 0; i < 4; ++i) {
                    zigzag.lineTo(x + u * (2 * i + 1), top + u * 1.4);
                    zigzag.lineTo(x + u * (2 * i + 2), top);
                }
                painter.drawPath(zigzag);
            }
            break;
        }
        default:  // bricks
            for (int row = 0; row < 4; ++row) {
                const qreal top = y + 2 * u * row;
                painter.drawRect(QRectF(x, top, s, u * 0.5));
                for (int i = 0; i < 3; ++i) {
                    // Even rows put the vertical joints at 1.5, 5.5 and 9.5u, and odd rows at 3.5,
                    // 7.5 and 11.5u, so the bricks are staggered. Joints past 8u fall outside the
                    // clip. This default case also draws piece 10 and any number not listed above.
                    const qreal left = x + u * (row % 2 == 0 ? 1.5 + 4 * i : 3.5 + 4 * i);
                    painter.drawRect(QRectF(left, top, u * 0.5, 2 * u));
                }
            }
            break;
    }
    painter.restore();
}

// A "Wzory" tile: its colour, its pattern and its number in a white badge
// in the middle, with a dark rim so that the cells of a piece stay apart.
void paintPatternTile(QPainter& painter, const QRectF& rect, int piece) {
    const QColor base = patternTileColour(piece);
    painter.save();
    painter.fillRect(rect, base);
    prepare(painter);
    // Bases of lightness 140 or more get a dark translucent ink and darker bases a light one, so
    // the pattern shows on every colour.
    const QColor ink = base.lightness() >= 140 ? QColor(0, 0, 0, 125) : QColor(255, 255, 255, 150);
    paintPattern(painter, rect, piece, ink);

    const QString number = QString::number(piece);
    const QFont font = artFont(rect.height() * 0.40, QFont::Black);
    const QFontMetricsF metrics(font);
    // The badge is the number's advance plus 16% of the tile wide and its cap height plus 20% of
    // the tile high, centred on the tile. On a 32-pixel tile that adds about 5 pixels across and 6
    // down.
    const qreal width = metrics.horizontalAdvance(number) + rect.width() * 0.16;
    const qreal height = metrics.capHeight() + rect.height() * 0.2;
    const QRectF badge(rect.center().x() - width / 2, rect.center().y() - height / 2, width,
                       height);
    // The outline width scales with the tile, one unit per 32 pixels of width.
    painter.setPen(QPen(QColor(0, 0, 0), rect.width() / 32));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawRoundedRect(badge, height * 0.3, height * 0.3);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0));
    painter.drawText(badge, Qt::AlignCenter, number);

    // With antialiasing off, the rim falls on whole pixels. Shrinking the rect by one keeps its
    // right and lower lines inside the tile rather than on the next one.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(0, 0, 0, 150));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

}  // namespace

QImage gridTiles() {
    QImage image = newCanvas(layout::kGridTiles);
    // Plain cell; right edge; lower edge; both, at the four places the
    // outline painter copies them from.
    paintCell(image, 0);
    // Each variant starts 35 units to the right of the one before.
    paintCell(image, 35);
    paintRightEdge(image, 35);
    paintCell(image, 70);
    paintLowerEdge(image, 70);
    paintCell(image, 105);
    paintRightEdge(image, 105);
    paintLowerEdge(image, 105);
    // The corner patch goes on top of both edges to fill the square where they would meet.
    paintCorner(image, 105);
    return image;
}

QImage classicTiles() {
    return tileStrip(layout::kTileStrip, layout::kCell, false);
}

QImage classicPreview() {
    return tileStrip(layout::kTilePreview, layout::kPreviewTile, false);
}

QImage stoneTiles() {
    // The size is built from kTileCount and kCell rather than taken from layout::kTileStrip.
    return tileStrip(QSize(layout::kTileCount * layout::kCell, layout::kCell), layout::kCell, true);
}

QImage stonePreview() {
    return tileStrip(layout::kTilePreview, layout::kPreviewTile, true);
}

QImage patternTiles() {
    QImage image = newCanvas(QSize(layout::kTileCount * layout::kCell, layout::kCell));
    QPainter painter(&image);
    for (int n = 1; n <= layout::kTileCount; ++n) {
        paintPatternTile(painter, QRectF((n - 1) * layout::kCell, 0, layout::kCell, layout::kCell),
                         n);
    }
    return image;
}

// IgnoreAspectRatio stretches the strip to exactly layout::kTilePreview, whatever proportion the
// full strip has.
QImage patternPreview() {
    // The tiles themselves, halved: the patterns and numbers still show.
    return patternTiles().scaled(layout::kTilePreview, Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
}

}  // namespace tavora::artgen
