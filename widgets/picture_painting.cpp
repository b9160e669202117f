/*
 * Draws skin pictures through a painter, turning on smooth scaling only while a picture drawn at
 * another density than the painter's device is being drawn. Each of the three drawPicture
 * overloads builds a DensityScaling guard first, so the painter's earlier render hint is restored
 * once the draw call returns.
 */
#include "widgets/picture_painting.h"

#include <QPaintDevice>

namespace tavora {
namespace {

// Turns smooth scaling on for a picture of another density than the
// painter's device, and back off when it goes out of scope.
class DensityScaling {
public:
    DensityScaling(QPainter& painter, const QImage& picture)
        : m_painter(painter), m_was(painter.testRenderHint(QPainter::SmoothPixmapTransform)) {
        const QPaintDevice* device = painter.device();
        // A painter with no device counts as density 1, so a 2x picture still scales smoothly
        // there.
        const qreal deviceRatio = device != nullptr ? device->devicePixelRatio() : 1.0;
        if (!qFuzzyCompare(picture.devicePixelRatio(), deviceRatio)) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        }
    }
    // Restores the hint as it was before, so a painter that already had smooth scaling keeps it.
    ~DensityScaling() { m_painter.setRenderHint(QPainter::SmoothPixmapTransform, m_was); }
    DensityScaling(const DensityScaling&) = delete;
    DensityScaling& operator=(const DensityScaling&) = delete;

private:
    QPainter& m_painter;
    bool m_was;
};

}  // namespace

void drawPicture(QPainter& painter, QPoint at, const QImage& picture) {
    const DensityScaling scaling(painter, picture);
    painter.drawImage(at, picture);
}

void drawPicture(QPainter& painter, const QRect& target, const QImage& picture) {
    const DensityScaling scaling(painter, picture);
    painter.drawImage(target, picture);
}

void drawPicture(QPainter& painter, const QRect& target, const QImage& picture,
                 const QRect& source) {
    const DensityScaling scaling(painter, picture);
    const qreal ratio = picture.devicePixelRatio();
    // The source is given in layout pixels and multiplied by the ratio to get image pixels: source
    // (10, 0, 20, 8) of a 2x picture reads (20, 0, 40, 16).
    painter.drawImage(QRectF(target), picture,
                      QRectF(source.x() * ratio, source.y() * ratio, source.width() * ratio,
                             source.height() * ratio));
}

}  // namespace tavora
