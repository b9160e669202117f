#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "pictures/rgb_image.h"

namespace tavora {

// The pictures, bitmaps and sounds compiled into the program. Names match
// without regard to case, so "oknoUstawieniapl" finds "oknoustawieniapl".
// Every picture and bitmap comes at two scales: as the windows are laid out
// (1) and with twice the pixels each way (2) for high-density screens.
QByteArray builtinJpegData(const QString& name, int scale = 1);
QString builtinBitmapPath(const QString& name, int scale = 1);
QString builtinSoundPath(const QString& name);

// The scale of the built-in pictures for a screen of this device pixel
// ratio: the 2x pictures from 1.5 up, where doubling the 1x ones would blur
// them more than shrinking the 2x ones sharpens them.
int pictureScaleFor(qreal devicePixelRatio);

// Decodes a built-in JPEG with our own decoder; a null picture if it is
// missing or damaged (which a test rules out for every shipped resource).
RgbImage builtinJpeg(const QString& name, int scale = 1);
QImage builtinBitmap(const QString& name, int scale = 1);
// A built-in JPEG as the windows draw it: its device pixel ratio is its
// scale, so it covers the same layout pixels at either scale. The 1x
// pictures of the first screen come decoded with the program and cost no
// decoding: their QImage shows the program's constant data.
QImage builtinPicture(const QString& name, int scale = 1);

// Hands the pixels to a QImage that owns them from then on (no copy).
QImage toQImage(RgbImage image);

}  // namespace tavora
