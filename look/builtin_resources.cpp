#include "look/builtin_resources.h"

#include <QFile>
#include <span>

#include "look/predecoded_pictures.h"
#include "pictures/jpeg_decoder.h"

namespace tavora {

QByteArray builtinJpegData(const QString& name) {
    QFile file(QStringLiteral(":/jpeg/") + name.toLower());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

QString builtinBitmapPath(const QString& name) {
    return QStringLiteral(":/bitmap/") + name.toLower();
}

QString builtinSoundPath(const QString& name) {
    return QStringLiteral(":/sound/") + name.toLower();
}

RgbImage builtinJpeg(const QString& name) {
    const QByteArray data = builtinJpegData(name);
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.constData());
    return decodeJpeg(std::span(bytes, static_cast<size_t>(data.size()))).image;
}

QImage builtinBitmap(const QString& name) {
    return QImage(builtinBitmapPath(name), "BMP");
}

QImage builtinPicture(const QString& name) {
    const std::span predecoded(kPredecodedPictures, kPredecodedPictureCount);
    for (const PredecodedPicture& picture : predecoded) {
        if (name.compare(QLatin1String(picture.name), Qt::CaseInsensitive) == 0) {
            // Read-only: a QImage that is written to copies the pixels first.
            return QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.width,
                          picture.height, picture.width * 3, QImage::Format_RGB888);
        }
    }
    return toQImage(builtinJpeg(name));
}

QImage toQImage(RgbImage image) {
    if (image.isNull()) {
        return {};
    }
    auto* owned = new RgbImage(std::move(image));
    return QImage(
        owned->bits(), owned->width(), owned->height(), owned->bytesPerLine(),
        QImage::Format_RGB888, [](void* p) { delete static_cast<RgbImage*>(p); }, owned);
}

}  // namespace tavora
