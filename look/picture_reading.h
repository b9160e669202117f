#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Pictures read by Qt in one named format only. Left to find out what a
// picture is, Qt loads every image-format plugin it has to ask each whether
// it can read it, even when told the format; and a plugin would then read
// what the game takes for a BMP or a PNG even when it is something else.
namespace tavora {

// The picture held in `data`, read as `format` ("bmp", "png"); a null
// picture when it is no sound picture of that format.
QImage readPictureAs(const QByteArray& data, const char* format);
// The same for a file (also one of the program's resources, ":/...").
QImage readPictureFileAs(const QString& path, const char* format);

}  // namespace tavora
