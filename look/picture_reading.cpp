/*
 * Reads a picture from memory or from a file with a QImageReader that is given one format and
 * barred from detecting another.
 */
#include "look/picture_reading.h"

#include <QBuffer>
#include <QImageReader>

namespace tavora {
namespace {

QImage readOnlyAs(QImageReader& reader) {
    // This must come before read(): data not in the named format then yields a null image.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

QImage readPictureAs(const QByteArray& data, const char* format) {
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, format);
    return readOnlyAs(reader);
}

QImage readPictureFileAs(const QString& path, const char* format) {
    QImageReader reader(path, format);
    return readOnlyAs(reader);
}

}  // namespace tavora
