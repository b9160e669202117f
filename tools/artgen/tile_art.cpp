#include <QPainter>
#include <algorithm>

#include "tools/artgen/layout.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/pictures.h"

namespace tavora::artgen {
namespace {

constexpr int kEdge = 3;  // the shadow edge along the board's right and lower outline

// Shades of the edge, from the cell outwards: a short drop shadow on the
// white of the grid image.
const QColor kEdgeShades[kEdge] = {QColor(58, 60, 66), QColor(104, 106, 112),
                                   QColor(176, 177, 181)};

void paintCell(QImage& image, int left) {
    QPainter painter(&image);
    const QRect cell(left, 0, layout::kCell, layout::kCell);
    fillVertical(painter, QRectF(cell), QColor(244, 242, 236), QColor(226, 223, 215));
    // The top and left lines of every cell draw the grid between cells and
    // the board's upper and left outline.
    painter.fillRect(QRect(left, 0, layout::kCell, 1), QColor(150, 146, 136));
    painter.fillRect(QRect(left, 0, 1, layout::kCell), QColor(150, 146, 136));
    painter.fillRect(QRect(left + 1, 1, layout::kCell - 1, 1), QColor(255, 255, 255, 200));
    painter.fillRect(QRect(left + 1, 1, 1, layout::kCell - 1), QColor(255, 255, 255, 150));
    // A faint dot in the middle, like a pin in a board.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 20));
    painter.drawEllipse(QPointF(left + 16.5, 16.5), 1.6, 1.6);
}

void paintRightEdge(QImage& image, int cellLeft) {
    QPainter painter(&image);
    for (int i = 0; i < kEdge; ++i) {
        painter.fillRect(QRect(cellLeft + layout::kCell + i, 0, 1, layout::kCell), kEdgeShades[i]);
    }
}

void paintLowerEdge(QImage& image, int cellLeft) {
    QPainter painter(&image);
    for (int i = 0; i < kEdge; ++i) {
        painter.fillRect(QRect(cellLeft, layout::kCell + i, layout::kCell, 1), kEdgeShades[i]);
    }
}

void paintCorner(QImage& image, int cellLeft) {
    QPainter painter(&image);
    for (int dy = 0; dy < kEdge; ++dy) {
        for (int dx = 0; dx < kEdge; ++dx) {
            painter.fillRect(QRect(cellLeft + layout::kCell + dx, layout::kCell + dy, 1, 1),
                             kEdgeShades[std::max(dx, dy)]);
        }
    }
}

QImage tileStrip(QSize size, int tile, bool gems, int scale) {
    QImage image = newCanvas(size, scale);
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

}  // namespace

QImage gridTiles(int scale) {
    QImage image = newCanvas(layout::kGridTiles, scale);
    // Plain cell; right edge; lower edge; both, at the four places the
    // outline painter copies them from.
    paintCell(image, 0);
    paintCell(image, 35);
    paintRightEdge(image, 35);
    paintCell(image, 70);
    paintLowerEdge(image, 70);
    paintCell(image, 105);
    paintRightEdge(image, 105);
    paintLowerEdge(image, 105);
    paintCorner(image, 105);
    return image;
}

QImage classicTiles(int scale) {
    return tileStrip(layout::kTileStrip, layout::kCell, false, scale);
}

QImage classicPreview(int scale) {
    return tileStrip(layout::kTilePreview, layout::kPreviewTile, false, scale);
}

QImage stoneTiles(int scale) {
    return tileStrip(QSize(layout::kTileCount * layout::kCell, layout::kCell), layout::kCell, true,
                     scale);
}

QImage stonePreview(int scale) {
    return tileStrip(layout::kTilePreview, layout::kPreviewTile, true, scale);
}

}  // namespace tavora::artgen
