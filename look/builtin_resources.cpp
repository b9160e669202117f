/*
 * Finds built-in pictures, bitmaps and sounds among the Qt resources, with "@2x" names for
 * high-density screens. Pictures decoded at build time are used directly at 1x, and JPEGs are
 * decoded otherwise. toQImage wraps an RgbImage's pixels in a QImage without copying them.
 */
#include "look/builtin_resources.h"

#include <QFile>
#include <span>
#include <vector>

#include "look/picture_reading.h"
#include "look/predecoded_pictures.h"
#include "pictures/jpeg_decoder.h"

namespace tavora {
namespace {

// "name", or "name@2x" for the picture at 2x (the suffix Qt uses for
// pictures of high-density screens).
QString resourceName(const QString& name, int scale) {
    const QString lower = name.toLower();
    // Names are lowercased first. For example, "Mini" at scale 2 becomes "mini@2x" and "But35" at
    // scale 1 becomes "but35".
    return scale == 1 ? lower : lower + QStringLiteral("@%1x").arg(scale);
}

// The picture as decoded at build time, when it is one of those (only 1x
// pictures are); otherwise null.
const PredecodedPicture* predecodedPicture(const QString& name, int scale) {
    if (scale != 1) {
        return nullptr;
    }
    for (const PredecodedPicture& picture :
         std::span(kPredecodedPictures, kPredecodedPictureCount)) {
        // This is a linear search with case-insensitive matching, so any spelling of a name
        // matches its resource.
        if (name.compare(QLatin1String(picture.name), Qt::CaseInsensitive) == 0) {
            return &picture;
        }
    }
    return nullptr;
}

}  // namespace

QByteArray builtinJpegData(const QString& name, int scale) {
    QFile file(QStringLiteral(":/jpeg/") + resourceName(name, scale));
    // A missing resource gives empty data rather than an error.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

QString builtinBitmapPath(const QString& name, int scale) {
    return QStringLiteral(":/bitmap/") + resourceName(name, scale);
}

QString builtinSoundPath(const QString& name) {
    return QStringLiteral(":/sound/") + name.toLower();
}

int pictureScaleFor(qreal devicePixelRatio) {
    // For example, a ratio of 1.25 gives 1, and both 1.5 and 3 give 2, so no pictures above 2x are
    // ever asked for.
    return devicePixelRatio >= 1.5 ? 2 : 1;
}

RgbImage builtinJpeg(const QString& name, int scale) {
    if (const PredecodedPicture* picture = predecodedPicture(name, scale)) {
        // The build-time pixels are packed three bytes a pixel with no row padding, so exactly
        // width * height * 3 bytes are copied.
        const auto* bytes = reinterpret_cast<const uint8_t*>(picture->pixels);
        return RgbImage::fromPixels(
            picture->width, picture->height,
            std::vector<uint8_t>(bytes, bytes + static_cast<size_t>(picture->width) *
                                                    static_cast<size_t>(picture->height) * 3));
    }
    const QByteArray data = builtinJpegData(name, scale);
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.constData());
    return decodeJpeg(std::span(bytes, static_cast<size_t>(data.size()))).image;
}

QImage builtinBitmap(const QString& name, int scale) {
    QImage bitmap = readPictureFileAs(builtinBitmapPath(name, scale), "bmp");
    bitmap.setDevicePixelRatio(scale);
    return bitmap;
}

QImage builtinPicture(const QString& name, int scale) {
    // This path sets no device pixel ratio because it is only taken at scale 1, which is QImage's
    // default ratio.
    if (const PredecodedPicture* picture = predecodedPicture(name, scale)) {
        // Read-only: a QImage that is written to copies the pixels first.
        return QImage(reinterpret_cast<const uchar*>(picture->pixels), picture->width,
                      picture->height, picture->width * 3, QImage::Format_RGB888);
    }
    QImage picture = toQImage(builtinJpeg(name, scale));
    picture.setDevicePixelRatio(scale);
    return picture;
}

QImage toQImage(RgbImage image) {
    if (image.isNull()) {
        return {};
    }
    // The RgbImage is moved to the heap and handed to the QImage's cleanup function. It is deleted
    // when the last QImage sharing the buffer is destroyed, so the pixels are never copied.
    auto* owned = new RgbImage(std::move(image));
    return QImage(
        owned->bits(), owned->width(), owned->height(), owned->bytesPerLine(),
        QImage::Format_RGB888, [](void* p) { delete static_cast<RgbImage*>(p); }, owned);
}

}  // namespace tavora
