/*
 * Turns rendered QImages into JPEG, BMP or PNG bytes and saves them to disk. JPEG goes through
 * libjpeg into a memory buffer, with its fatal errors routed back through setjmp and longjmp so
 * they become an error string rather than an exit. BMP and PNG are encoded by QImageWriter into a
 * QByteArray. Every format ends in writeFile, which saves through QSaveFile so a file is replaced
 * only after its bytes are fully written.
 */
#include "tools/artgen/picture_files.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace tavora::artgen {
namespace {

// base must remain the first member: libjpeg hands back only the jpeg_error_mgr pointer, and
// onError casts it to the enclosing struct.
struct ErrorManager {
    jpeg_error_mgr base;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg must not continue after error_exit, so this handler saves the formatted message and
// jumps back to compress's setjmp instead of returning.
[[noreturn]] void onError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    longjmp(manager->jump, 1);
}

// Kept free of objects with destructors, so the jump out of libjpeg skips
// nothing that needs cleaning up.
bool compress(const unsigned char* rgb, int width, int height, int quality, unsigned char** out,
              unsigned long* outSize, char* message) {
    jpeg_compress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.message[0] = '\0';
    // setjmp returns zero on the first pass; after onError's longjmp it returns 1, and the partly
    // built compressor is destroyed before the message is copied out.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
        return false;
    }
    jpeg_create_compress(&info);
    // jpeg_mem_dest allocates and grows the output buffer with malloc, which is why encodeJpeg
    // releases it with std::free.
    jpeg_mem_dest(&info, out, outSize);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // Forcing baseline keeps the quantisation tables within 8-bit values.
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE;
    info.dct_method = JDCT_ISLOW;
    // No chroma subsampling: the pictures are full of small coloured detail.
    for (int i = 0; i < info.num_components; ++i) {
        // These assignments must follow jpeg_set_defaults, which sets the default subsampling;
        // factors of 1 on every component keep colour at full resolution.
        info.comp_info[i].h_samp_factor = 1;
        info.comp_info[i].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Rows are tightly packed, three bytes per pixel, so row n starts at n × width × 3; the
        // const_cast only satisfies JSAMPROW's type.
        JSAMPROW row = const_cast<JSAMPROW>(rgb + static_cast<size_t>(info.next_scanline) *
                                                      static_cast<size_t>(width) * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

QByteArray encodeJpeg(const QImage& image, int quality, QString* error) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // QImage scan lines can be padded to four bytes (width 101 gives 303 bytes of pixels in a
    // 304-byte line), so the rows are copied into a gap-free buffer for libjpeg.
    std::vector<unsigned char> pixels(static_cast<size_t>(rgb.width()) * rgb.height() * 3);
    for (int y = 0; y < rgb.height(); ++y) {
        std::copy_n(rgb.constScanLine(y), static_cast<size_t>(rgb.width()) * 3,
                    pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgb.width() * 3);
    }
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    char message[JMSG_LENGTH_MAX] = {};
    const bool ok =
        compress(pixels.data(), rgb.width(), rgb.height(), quality, &out, &outSize, message);
    QByteArray bytes;
    if (ok) {
        bytes = QByteArray(reinterpret_cast<const char*>(out), static_cast<qsizetype>(outSize));
    } else {
        *error = QStringLiteral("JPEG encoding failed: %1").arg(QString::fromLocal8Bit(message));
    }
    // The buffer is freed on both paths; on success its bytes have already been copied into the
    // QByteArray.
    std::free(out);
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    // A failed open, a short write or a failed commit all report the file's error; an uncommitted
    // QSaveFile never replaces the existing file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool writeJpeg(const QString& path, const QImage& image, QString* error) {
    const QByteArray bytes = encodeJpeg(image, kJpegQuality, error);
    // Empty bytes count as an encoding failure and skip the write.
    return !bytes.isEmpty() && writeFile(path, bytes, error);
}

bool writeBmp(const QString& path, const QImage& image, QString* error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    // RGB32 drops the alpha channel before encoding.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        *error = QStringLiteral("BMP encoding failed: %1").arg(writer.errorString());
        return false;
    }
    return writeFile(path, bytes, error);
}

bool writePng(const QString& path, const QImage& image, QString* error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(0);  // kept in the repository: packed as tightly as the writer can
    // Converting to ARGB32 keeps transparency and hands the writer unpremultiplied colour.
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32))) {
        *error = QStringLiteral("PNG encoding failed: %1").arg(writer.errorString());
        return false;
    }
    return writeFile(path, bytes, error);
}

}  // namespace tavora::artgen
