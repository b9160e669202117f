#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Writing the generated pictures: JPEG through libjpeg (full-resolution
// colour, so thin coloured lines and small words stay crisp), BMP and PNG
// through Qt.
namespace tavora::artgen {

inline constexpr int kJpegQuality = 94;

// Encodes a picture as a baseline JPEG; empty on failure, with the reason.
QByteArray encodeJpeg(const QImage& image, int quality, QString* error);

// Each writes the whole file atomically; false with a reason on failure.
bool writeFile(const QString& path, const QByteArray& bytes, QString* error);
bool writeJpeg(const QString& path, const QImage& image, QString* error);
bool writeBmp(const QString& path, const QImage& image, QString* error);
bool writePng(const QString& path, const QImage& image, QString* error);

}  // namespace tavora::artgen
