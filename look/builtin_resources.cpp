#include "look/builtin_resources.h"

#include <QFile>
#include <span>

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
