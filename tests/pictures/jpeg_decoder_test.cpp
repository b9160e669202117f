#include <gtest/gtest.h>

#include <QFile>
#include <vector>

#include "pictures/jpeg_decoder.h"

namespace tavora {
namespace {

std::vector<uint8_t> readFixture(const char* relative) {
    QFile file(QStringLiteral(TAVORA_SOURCE_DIR "/") + QString::fromLatin1(relative));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative;
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

// The grid tiles: a small colour picture with known size.
const char* const kSample = "resources/pictures/siatka.jpg";

TEST(JpegDecoder, DecodesAPictureToRgbOfItsSize) {
    const std::vector<uint8_t> data = readFixture(kSample);
    const JpegResult result = decodeJpeg(data);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.image.width(), 140);
    EXPECT_EQ(result.image.height(), 35);
    EXPECT_EQ(result.image.pixels().size(), 140u * 35u * 3u);
}

TEST(JpegDecoder, FailsOnEveryTruncation) {
    const std::vector<uint8_t> data = readFixture(kSample);
    // libjpeg decodes a cut file "successfully" with a grey rest; we must not.
    for (size_t length : {size_t{0}, size_t{1}, size_t{2}, size_t{20}, data.size() / 2,
                          data.size() - 10, data.size() - 2}) {
        const JpegResult result = decodeJpeg(std::span(data.data(), length));
        EXPECT_FALSE(result.ok()) << "length " << length;
        EXPECT_FALSE(result.error.isEmpty()) << "length " << length;
    }
}

TEST(JpegDecoder, FailsOnDataThatIsNoJpeg) {
    const std::vector<std::vector<uint8_t>> inputs = {
        {'B', 'M', 0, 0, 0, 0},
        std::vector<uint8_t>(4096, 0xFF),
        {0xFF, 0xD8, 0xFF, 0xD9},
    };
    for (const auto& input : inputs) {
        EXPECT_FALSE(decodeJpeg(input).ok());
    }
}

TEST(JpegDecoder, FailsOnCorruptScanData) {
    std::vector<uint8_t> data = readFixture(kSample);
    // Overwrite the middle of the entropy-coded data with marker garbage.
    for (size_t i = data.size() / 2; i < data.size() / 2 + 16 && i + 2 < data.size(); ++i) {
        data[i] = (i % 2 == 0) ? 0xFF : 0xD3;
    }
    EXPECT_FALSE(decodeJpeg(data).ok());
}

TEST(JpegDecoder, RefusesAHugePictureBeforeAllocatingIt) {
    std::vector<uint8_t> data = readFixture(kSample);
    // Rewrite the frame header (SOF0) to claim 60000 x 60000 pixels.
    bool patched = false;
    for (size_t i = 0; i + 9 < data.size(); ++i) {
        if (data[i] == 0xFF && (data[i + 1] == 0xC0 || data[i + 1] == 0xC2)) {
            data[i + 5] = 0xEA;
            data[i + 6] = 0x60;
            data[i + 7] = 0xEA;
            data[i + 8] = 0x60;
            patched = true;
            break;
        }
    }
    ASSERT_TRUE(patched);
    const JpegResult result = decodeJpeg(data);
    EXPECT_FALSE(result.ok());
}

}  // namespace
}  // namespace tavora
