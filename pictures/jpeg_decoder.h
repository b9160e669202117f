#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

#include "pictures/rgb_image.h"

namespace tavora {

// Largest picture we agree to decode; skins and tile strips are far smaller.
inline constexpr int64_t kMaxJpegPixels = 8192LL * 8192LL;

struct JpegResult {
    RgbImage image;  // null on failure
    QString error;   // why decoding failed; empty on success
    bool ok() const { return !image.isNull(); }
};

// Decodes a JPEG held in memory into 24-bit RGB. Any fault, including one
// that libjpeg would only warn about (a truncated file, whose missing part it
// would paint grey), is a failure: a damaged picture is never shown.
JpegResult decodeJpeg(std::span<const uint8_t> data);

// Whether decodeJpeg would decode the data: the same verdict, for little more
// than half the work and without the picture's memory. Empty when it would;
// otherwise the reason decodeJpeg would give.
QString checkJpeg(std::span<const uint8_t> data);

}  // namespace tavora
