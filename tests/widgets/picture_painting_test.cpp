#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "widgets/picture_painting.h"

namespace tavora {
namespace {

// A canvas standing for a screen of `ratio` device pixels a layout pixel.
QImage screen(QSize layout, int ratio) {
    QImage image(layout * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    return image;
}

// A picture of `ratio` device pixels a layout pixel, the pixels set by `colour(x, y)`.
template <typename Colour>
QImage picture(QSize layout, int ratio, Colour colour) {
    QImage image(layout * ratio, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, colour(x, y));
        }
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

QRgb checker(int x, int y) {
    return (x + y) % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
}

TEST(PicturePainting, APictureOfTheScreensDensityIsCopiedPixelForPixel) {
    for (int ratio : {1, 2}) {
        QImage target = screen(QSize(3, 2), ratio);
        const QImage shown = picture(QSize(3, 2), ratio, checker);
        QPainter painter(&target);
        drawPicture(painter, QPoint(0, 0), shown);
        painter.end();
        EXPECT_EQ(target.convertToFormat(QImage::Format_RGB32),
                  shown.convertToFormat(QImage::Format_RGB32))
            << ratio;
    }
}

TEST(PicturePainting, A1xPictureOnA2xScreenIsScaledSmoothlyNotPixelDoubled) {
    // Black, then white: doubled pixels would give black, black, white, white.
    QImage target = screen(QSize(2, 1), 2);
    const QImage shown = picture(
        QSize(2, 1), 1, [](int x, int) { return x == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255); });
    QPainter painter(&target);
    drawPicture(painter, QPoint(0, 0), shown);
    painter.end();
    const int inner = qGray(target.pixel(1, 0));
    EXPECT_GT(inner, 10);
    EXPECT_LT(inner, 245);
    // And the painter is left as it was found.
    QPainter again(&target);
    EXPECT_FALSE(again.testRenderHint(QPainter::SmoothPixmapTransform));
}

TEST(PicturePainting, APartOfA2xPictureIsChosenInLayoutPixels) {
    // Four layout rows: red, red, blue, blue.
    const QImage shown = picture(
        QSize(2, 4), 2, [](int, int y) { return y < 4 ? qRgb(255, 0, 0) : qRgb(0, 0, 255); });
    QImage target = screen(QSize(2, 1), 2);
    QPainter painter(&target);
    drawPicture(painter, QRect(0, 0, 2, 1), shown, QRect(0, 2, 2, 1));
    painter.end();
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(target.pixel(x, 0), qRgb(0, 0, 255)) << x;
        EXPECT_EQ(target.pixel(x, 1), qRgb(0, 0, 255)) << x;
    }
}

}  // namespace
}  // namespace tavora
