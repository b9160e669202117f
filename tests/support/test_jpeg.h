#pragma once

#include <jpeglib.h>

#include <QByteArray>
#include <cstdio>
#include <cstdlib>

#include "pictures/rgb_image.h"

namespace tavora::test {

// Encodes a picture as a baseline JPEG with libjpeg, so tests can make
// pictures of any size and colour without an image plugin. A plain colour
// comes back from decoding within a step or two of what was put in.
inline QByteArray encodeJpeg(const RgbImage& image, int quality = 95) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto* row = const_cast<JSAMPLE*>(image.bits() + info.next_scanline * image.bytesPerLine());
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

inline QByteArray plainJpeg(int width, int height, Rgb colour) {
    return encodeJpeg(RgbImage(width, height, colour));
}

// Whether two colours are the same within JPEG's rounding.
inline bool nearColour(Rgb a, Rgb b, int tolerance = 4) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace tavora::test
