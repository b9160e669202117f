#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "pictures/rgb_image.h"

namespace tavora {

// The pictures, bitmaps and sounds compiled into the program. Names match
// without regard to case, so "oknoUstawieniapl" finds "oknoustawieniapl".
QByteArray builtinJpegData(const QString& name);
QString builtinBitmapPath(const QString& name);
QString builtinSoundPath(const QString& name);

// Decodes a built-in JPEG with our own decoder; a null picture if it is
// missing or damaged (which a test rules out for every shipped resource).
RgbImage builtinJpeg(const QString& name);
QImage builtinBitmap(const QString& name);
// A built-in JPEG as a QImage, the same pixels as builtinJpeg gives. The
// pictures of the first screen come decoded with the program and cost no
// decoding: their QImage shows the program's constant data.
QImage builtinPicture(const QString& name);

// Hands the pixels to a QImage that owns them from then on (no copy).
QImage toQImage(RgbImage image);

}  // namespace tavora
