#pragma once

#include <jpeglib.h>

#include <QByteArray>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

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

// The ways a four-colour JPEG stores its inks. Adobe's writers mark the file
// (APP14) and store each ink inverted, 255 for none; a file without the mark
// stores the ink amounts as they are. Either may be kept as CMYK or turned
// into YCCK by the encoder.
enum class CmykForm { AdobeCmyk, AdobeYcck, UnmarkedCmyk };

// A plain-coloured picture as a four-colour JPEG in the given form, with the
// colour split into inks the simple way (black takes the common part).
inline QByteArray cmykJpeg(int width, int height, Rgb colour, CmykForm form) {
    const int most = std::max({colour.r, colour.g, colour.b});
    auto ink = [most](int channel) { return most == 0 ? 0 : (most - channel) * 255 / most; };
    uint8_t inks[4] = {static_cast<uint8_t>(ink(colour.r)), static_cast<uint8_t>(ink(colour.g)),
                       static_cast<uint8_t>(ink(colour.b)), static_cast<uint8_t>(255 - most)};
    if (form != CmykForm::UnmarkedCmyk) {
        for (uint8_t& value : inks) {
            value = static_cast<uint8_t>(255 - value);
        }
    }
    std::vector<JSAMPLE> row(static_cast<size_t>(width) * 4);
    for (size_t i = 0; i < row.size(); ++i) {
        row[i] = inks[i % 4];
    }

    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    // Both CMYK and YCCK get the Adobe mark from libjpeg; only the unmarked
    // form goes without.
    jpeg_set_colorspace(&info, form == CmykForm::AdobeYcck ? JCS_YCCK : JCS_CMYK);
    info.write_Adobe_marker = form == CmykForm::UnmarkedCmyk ? FALSE : TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

// Whether two colours are the same within JPEG's rounding.
inline bool nearColour(Rgb a, Rgb b, int tolerance = 4) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace tavora::test
