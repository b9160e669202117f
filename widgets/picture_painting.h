#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

namespace tavora {

// Draws a picture over the layout pixels it covers by its device pixel
// ratio: from `at`, or stretched over `target`. A picture of another density
// than the device it is drawn on (a skin's 1x picture on a 2x screen, a 2x
// picture on a 1x screen) is scaled smoothly, not with doubled or dropped
// pixels; one of the device's own density is copied pixel for pixel.
void drawPicture(QPainter& painter, QPoint at, const QImage& picture);
void drawPicture(QPainter& painter, const QRect& target, const QImage& picture);
// The part of the picture under `source`, in its layout pixels, over `target`.
void drawPicture(QPainter& painter, const QRect& target, const QImage& picture,
                 const QRect& source);

}  // namespace tavora
