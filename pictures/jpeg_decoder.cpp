#include "pictures/jpeg_decoder.h"

// clang-format off
#include <cstdio>
#include <csetjmp>
#include <jpeglib.h>
// clang-format on

#include <vector>

namespace tavora {
namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool warned;
};

[[noreturn]] void errorExit(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

void emitMessage(j_common_ptr info, int level) {
    // Level -1 is a warning about corrupt data; treat it as fatal.
    if (level < 0) {
        auto* manager = reinterpret_cast<ErrorManager*>(info->err);
        (*info->err->format_message)(info, manager->message);
        manager->warned = true;
        std::longjmp(manager->jump, 1);
    }
}

void outputMessage(j_common_ptr) {}  // never print to stderr

// Mixes a row of inks into RGB the plain way: each colour is what its
// complementary ink and the black leave of the paper.
void cmykRowToRgb(const JSAMPLE* inks, JDIMENSION width, bool inverted, uint8_t* rgb) {
    auto paper = [inverted](JSAMPLE ink) { return inverted ? int{ink} : 255 - int{ink}; };
    auto mix = [](int colour, int black) {
        return static_cast<uint8_t>((colour * black + 127) / 255);
    };
    for (JDIMENSION x = 0; x < width; ++x, inks += 4, rgb += 3) {
        const int black = paper(inks[3]);
        rgb[0] = mix(paper(inks[0]), black);
        rgb[1] = mix(paper(inks[1]), black);
        rgb[2] = mix(paper(inks[2]), black);
    }
}

// Decodes into `pixels`, or, without pixels, only checks that the picture
// decodes: every coefficient is still read, as that is where damage shows,
// but the picture is made at an eighth of its size, a row at a time, and
// thrown away. Both ways see the same markers and the same coded data, so
// both come to the same verdict.
//
// Only trivially destructible objects live in this frame, so leaving it
// through longjmp skips no destructor.
bool decodeInto(const uint8_t* data, unsigned long size, std::vector<uint8_t>* pixels, int* width,
                int* height, char* error) {
    const bool checkOnly = pixels == nullptr;
    jpeg_decompress_struct info;
    ErrorManager manager;
    info.err = jpeg_std_error(&manager.base);
    manager.base.error_exit = errorExit;
    manager.base.emit_message = emitMessage;
    manager.base.output_message = outputMessage;
    manager.warned = false;
    manager.message[0] = '\0';
    if (setjmp(manager.jump)) {
        std::snprintf(error, JMSG_LENGTH_MAX, "%s", manager.message);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = 512L * 1024 * 1024;
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    if (static_cast<int64_t>(info.image_width) * info.image_height > kMaxJpegPixels) {
        std::snprintf(error, JMSG_LENGTH_MAX, "picture of %ux%u pixels is too large",
                      info.image_width, info.image_height);
        jpeg_destroy_decompress(&info);
        return false;
    }
    // libjpeg turns grey and YCbCr into RGB itself, but four-colour pictures
    // (CMYK, or YCCK as print-oriented editors often store them) only into
    // CMYK; those we mix into RGB below.
    const bool fourColour = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = fourColour ? JCS_CMYK : JCS_RGB;
    if (checkOnly) {
        info.scale_num = 1;
        info.scale_denom = 8;
    }
    jpeg_start_decompress(&info);
    if (info.output_components != (fourColour ? 4 : 3)) {
        std::snprintf(error, JMSG_LENGTH_MAX, "unsupported colour layout");
        jpeg_destroy_decompress(&info);
        return false;
    }
    *width = static_cast<int>(info.output_width);
    *height = static_cast<int>(info.output_height);
    if (!checkOnly) {
        pixels->resize(static_cast<size_t>(*width) * static_cast<size_t>(*height) * 3);
    }
    const size_t stride = static_cast<size_t>(*width) * 3;
    // A row of inks, and when checking the one row of pixels, from libjpeg's
    // own pool: they go with the decompressor, however decoding ends.
    JSAMPARRAY inks = fourColour ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info),
                                                             JPOOL_IMAGE, info.output_width * 4, 1)
                                 : nullptr;
    JSAMPARRAY scratch = checkOnly
                             ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info),
                                                         JPOOL_IMAGE, info.output_width * 3, 1)
                             : nullptr;
    // Adobe's writers store every ink inverted (255 for none) and say so with
    // their APP14 marker; YCCK always comes with it.
    const bool inverted = info.saw_Adobe_marker;
    while (info.output_scanline < info.output_height) {
        uint8_t* out = checkOnly ? scratch[0] : pixels->data() + info.output_scanline * stride;
        if (!fourColour) {
            JSAMPROW row = out;
            jpeg_read_scanlines(&info, &row, 1);
            continue;
        }
        jpeg_read_scanlines(&info, inks, 1);
        cmykRowToRgb(inks[0], info.output_width, inverted, out);
    }
    jpeg_finish_decompress(&info);
    const bool clean = info.err->num_warnings == 0 && !manager.warned;
    jpeg_destroy_decompress(&info);
    if (!clean) {
        std::snprintf(error, JMSG_LENGTH_MAX, "corrupt JPEG data");
    }
    return clean;
}

}  // namespace

QString checkJpeg(std::span<const uint8_t> data) {
    if (data.empty()) {
        return QStringLiteral("empty JPEG data");
    }
    int width = 0;
    int height = 0;
    char error[JMSG_LENGTH_MAX] = {};
    if (decodeInto(data.data(), static_cast<unsigned long>(data.size()), nullptr, &width, &height,
                   error)) {
        return {};
    }
    const QString reason = QString::fromLocal8Bit(error);
    return reason.isEmpty() ? QStringLiteral("invalid JPEG data") : reason;
}

JpegResult decodeJpeg(std::span<const uint8_t> data) {
    JpegResult result;
    if (data.empty()) {
        result.error = QStringLiteral("empty JPEG data");
        return result;
    }
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
    char error[JMSG_LENGTH_MAX] = {};
    if (!decodeInto(data.data(), static_cast<unsigned long>(data.size()), &pixels, &width, &height,
                    error)) {
        result.error = QString::fromLocal8Bit(error);
        if (result.error.isEmpty()) {
            result.error = QStringLiteral("invalid JPEG data");
        }
        return result;
    }
    result.image = RgbImage::fromPixels(width, height, std::move(pixels));
    return result;
}

}  // namespace tavora
