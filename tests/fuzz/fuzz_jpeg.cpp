// The game's JPEG decoder (decodeJpeg, through which every skin, piece set
// and built-in picture is read, and checkJpeg, which checks a skin's pictures
// without decoding them) on any bytes. Besides not crashing it must
// agree with libjpeg itself, driven here the plain way with warnings counted
// instead of fatal: a picture libjpeg decodes without a warning within the
// size limit decodes to the same pixels, and any warning or error (a cut or
// corrupt file, which libjpeg would paint grey) is a failure with a reason.
//
// libjpeg comes from the system, without coverage instrumentation, so what
// the fuzzer sees of its inside comes from libjpeg's own messages: every
// marker it traces, every warning and error, and the frame's parameters feed
// libFuzzer's extra counters, and an input that makes libjpeg say something
// new is kept.
#include <csetjmp>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "pictures/jpeg_decoder.h"
#include "tests/fuzz/fuzz_check.h"

using namespace tavora;

namespace {

// Counters libFuzzer reads after each input as coverage of its own: one per
// message code of each level (trace, warning, error), then features of the
// frame. They are cleared before every input.
constexpr size_t kLevels = 3;
constexpr size_t kFrameFeatures = 1024;
__attribute__((used, section("__libfuzzer_extra_counters")))
uint8_t extraCounters[kLevels * JMSG_LASTMSGCODE + kFrameFeatures];

void count(size_t index) {
    uint8_t& counter = extraCounters[index];
    counter = static_cast<uint8_t>(counter == 255 ? 255 : counter + 1);
}

void countMessage(j_common_ptr info, size_t level) {
    const int code = info->err->msg_code;
    if (code >= 0 && code < JMSG_LASTMSGCODE) {
        count(level * JMSG_LASTMSGCODE + static_cast<size_t>(code));
    }
}

void countFrame(const jpeg_decompress_struct& info) {
    uint32_t key =
        static_cast<uint32_t>(info.jpeg_color_space) * 2u + (info.progressive_mode ? 1u : 0u);
    key = key * 2u + (info.arith_code ? 1u : 0u);
    key = key * 8u + static_cast<uint32_t>(info.num_components & 7);
    key = key * 2u + (info.restart_interval > 0 ? 1u : 0u);
    key = key * 4u + static_cast<uint32_t>(info.max_h_samp_factor & 3);
    key = key * 4u + static_cast<uint32_t>(info.max_v_samp_factor & 3);
    key = key * 2u + (info.data_precision == 8 ? 1u : 0u);
    count(kLevels * JMSG_LASTMSGCODE + key % kFrameFeatures);
}

struct Reference {
    bool decoded = false;  // no error, no warning, RGB or four-colour
    bool tooLarge = false;
    int components = 3;     // of `pixels`: 4 for inks before mixInks
    bool inverted = false;  // inks stored inverted, as Adobe's writers mark
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

struct CountingErrors {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void referenceErrorExit(j_common_ptr info) {
    countMessage(info, 2);
    std::longjmp(reinterpret_cast<CountingErrors*>(info->err)->jump, 1);
}

void referenceOutput(j_common_ptr) {}

// As libjpeg's standard emit_message: warnings counted in num_warnings.
void referenceMessage(j_common_ptr info, int level) {
    countMessage(info, level < 0 ? 1 : 0);
    if (level < 0) {
        ++info->err->num_warnings;
    }
}

// Only trivially destructible objects live in this frame besides `result`,
// which longjmp leaves as it was.
void decodeReference(const uint8_t* data, size_t size, Reference& result) {
    jpeg_decompress_struct info;
    CountingErrors errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = referenceErrorExit;
    errors.base.output_message = referenceOutput;
    errors.base.emit_message = referenceMessage;
    errors.base.trace_level = 1;  // every marker, so each counts
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        result.decoded = false;
        return;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = 512L * 1024 * 1024;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    countFrame(info);
    if (static_cast<int64_t>(info.image_width) * info.image_height > kMaxJpegPixels) {
        result.tooLarge = true;
        jpeg_destroy_decompress(&info);
        return;
    }
    // libjpeg gives four-colour pictures only as inks, mixed into RGB by
    // mixInks below, outside this frame.
    const bool fourColour = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    const int components = fourColour ? 4 : 3;
    info.out_color_space = fourColour ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components == components) {
        result.components = components;
        result.inverted = info.saw_Adobe_marker;
        result.width = static_cast<int>(info.output_width);
        result.height = static_cast<int>(info.output_height);
        const size_t stride = static_cast<size_t>(result.width) * static_cast<size_t>(components);
        result.pixels.resize(stride * result.height);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = result.pixels.data() + info.output_scanline * stride;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        result.decoded = info.err->num_warnings == 0;
    }
    jpeg_destroy_decompress(&info);
}

// Shows inks as what they leave of white paper, as the game does.
void mixInks(Reference& result) {
    if (result.components != 4) {
        return;
    }
    const size_t count = result.pixels.size() / 4;
    std::vector<uint8_t> rgb(count * 3);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* ink = &result.pixels[i * 4];
        const int white = result.inverted ? ink[3] : 255 - ink[3];
        for (size_t c = 0; c < 3; ++c) {
            const int paper = result.inverted ? ink[c] : 255 - ink[c];
            rgb[i * 3 + c] = static_cast<uint8_t>((paper * white + 127) / 255);
        }
    }
    result.pixels = std::move(rgb);
    result.components = 3;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const JpegResult result = decodeJpeg(std::span(data, size));
    FUZZ_CHECK(result.ok() == result.error.isEmpty());
    // Checking a picture without decoding it (how skins are read) comes to
    // the same verdict, for the same reason.
    FUZZ_CHECK(checkJpeg(std::span(data, size)) == result.error);
    if (result.ok()) {
        const RgbImage& image = result.image;
        FUZZ_CHECK(image.width() > 0 && image.height() > 0);
        FUZZ_CHECK(static_cast<int64_t>(image.width()) * image.height() <= kMaxJpegPixels);
        FUZZ_CHECK(image.pixels().size() ==
                   static_cast<size_t>(image.width()) * image.height() * 3);
    }
    Reference reference;
    decodeReference(data, size, reference);
    mixInks(reference);
    FUZZ_CHECK(result.ok() == reference.decoded);
    if (result.ok()) {
        FUZZ_CHECK(result.image.width() == reference.width);
        FUZZ_CHECK(result.image.height() == reference.height);
        FUZZ_CHECK(result.image.pixels() == reference.pixels);
    }
    return 0;
}
