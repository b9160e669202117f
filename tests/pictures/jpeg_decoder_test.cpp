/*
 * Checks the JPEG decoder on pictures read from the source tree and on four-colour pictures
 * generated by the test helpers: sizes, colours in each stored form, and refusal of cut, foreign,
 * corrupt and oversized data. The last test holds checkJpeg to the same verdict and error text as
 * decodeJpeg for every such input. Colours are compared with a tolerance of 6 through
 * test::nearColour.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPoint>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "pictures/jpeg_decoder.h"
#include "tests/support/test_jpeg.h"

namespace tavora {
namespace {

// Reads a file relative to TAVORA_SOURCE_DIR; a failed open is reported but the test goes on with
// the empty data that readAll then returns.
std::vector<uint8_t> readFixture(const char* relative) {
    QFile file(QStringLiteral(TAVORA_SOURCE_DIR "/") + QString::fromLatin1(relative));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative;
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

// The grid tiles: a small colour picture with known size.
const char* const kSample = "resources/pictures/siatka.jpg";

// The fixtures are 64 x 16 pictures of four plain 16 x 16 blocks side by side,
// made with ImageMagick from
//   convert -size 16x16 'xc:rgb(230,120,30)' 'xc:rgb(20,140,160)'
//           'xc:rgb(120,40,150)' 'xc:rgb(200,200,200)' +append -quality 95 ...
// cmyk_as_ycck.jpg: -colorspace CMYK, which ImageMagick stores as Adobe YCCK
//   with inverted inks, as print-oriented editors do;
// progressive.jpg: -interlace JPEG -sampling-factor 2x2;
// full_chroma.jpg: -sampling-factor 1x1 (4:4:4);
// grayscale.jpg: grey blocks 30, 100, 170, 240, -colorspace Gray.
const char* const kCmykSample = "tests/pictures/fixtures/cmyk_as_ycck.jpg";
using BlockColours = std::array<Rgb, 4>;
constexpr BlockColours kBlockColours = {
    {{230, 120, 30}, {20, 140, 160}, {120, 40, 150}, {200, 200, 200}}};
constexpr BlockColours kGreyBlocks = {
    {{30, 30, 30}, {100, 100, 100}, {170, 170, 170}, {240, 240, 240}}};

// The sample is 140 x 35, and the pixel buffer holds three bytes per pixel, one each for red,
// green and blue.
TEST(JpegDecoder, DecodesAPictureToRgbOfItsSize) {
    const std::vector<uint8_t> data = readFixture(kSample);
    const JpegResult result = decodeJpeg(data);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.image.width(), 140);
    EXPECT_EQ(result.image.height(), 35);
    EXPECT_EQ(result.image.pixels().size(), 140u * 35u * 3u);
}

// The four fixtures hold the same blocks stored in different ways, so each must decode to the same
// colours (grey ones for the grayscale file).
TEST(JpegDecoder, DecodesEveryStoredFormToItsColours) {
    const struct Case {
        const char* file;
        BlockColours colours;
    } cases[] = {
        {"tests/pictures/fixtures/cmyk_as_ycck.jpg", kBlockColours},
        {"tests/pictures/fixtures/progressive.jpg", kBlockColours},
        {"tests/pictures/fixtures/full_chroma.jpg", kBlockColours},
        {"tests/pictures/fixtures/grayscale.jpg", kGreyBlocks},
    };
    for (const Case& c : cases) {
        const JpegResult result = decodeJpeg(readFixture(c.file));
        ASSERT_TRUE(result.ok()) << c.file << ": " << result.error.toStdString();
        ASSERT_EQ(result.image.width(), 64) << c.file;
        ASSERT_EQ(result.image.height(), 16) << c.file;
        for (int block = 0; block < 4; ++block) {
            const Rgb expected = c.colours[static_cast<size_t>(block)];
            // The points lie inside each 16-pixel block, away from its edges, so colour blurred
            // across block borders by compression is not sampled; block 2 at (8, 8) is pixel (40,
            // 8).
            for (const QPoint place : {QPoint(2, 2), QPoint(8, 8), QPoint(13, 13)}) {
                const Rgb got = result.image.pixel(block * 16 + place.x(), place.y());
                EXPECT_TRUE(test::nearColour(got, expected, 6))
                    << c.file << " block " << block << " at " << place.x() << "," << place.y()
                    << ": got " << int(got.r) << "," << int(got.g) << "," << int(got.b);
            }
        }
    }
}

TEST(JpegDecoder, DecodesFourColourPicturesInEveryInkForm) {
    const Rgb colours[] = {
        {230, 120, 30}, {20, 140, 160}, {255, 255, 255}, {0, 0, 0}, {90, 90, 90}};
    // Each colour, including white, black and grey, is made into a 24 x 8 picture in each of three
    // ink forms, and the centre pixel (12, 4) must come back within tolerance.
    for (const test::CmykForm form :
         {test::CmykForm::AdobeCmyk, test::CmykForm::AdobeYcck, test::CmykForm::UnmarkedCmyk}) {
        for (const Rgb colour : colours) {
            const QByteArray bytes = test::cmykJpeg(24, 8, colour, form);
            const JpegResult result = decodeJpeg(
                std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), bytes.size()));
            const int formNumber = static_cast<int>(form);
            ASSERT_TRUE(result.ok()) << "form " << formNumber << ": " << result.error.toStdString();
            EXPECT_EQ(result.image.width(), 24);
            EXPECT_EQ(result.image.height(), 8);
            const Rgb got = result.image.pixel(12, 4);
            EXPECT_TRUE(test::nearColour(got, colour, 6))
                << "form " << formNumber << ": " << int(colour.r) << "," << int(colour.g) << ","
                << int(colour.b) << " came back as " << int(got.r) << "," << int(got.g) << ","
                << int(got.b);
        }
    }
}

TEST(JpegDecoder, FailsOnEveryTruncation) {
    // libjpeg decodes a cut file "successfully" with a grey rest; we must not.
    for (const char* file : {kSample, kCmykSample}) {
        const std::vector<uint8_t> data = readFixture(file);
        // Lengths run from nothing to all but the last two bytes, where the end-of-image marker of
        // a whole JPEG sits; every cut must fail with a non-empty error.
        for (size_t length : {size_t{0}, size_t{1}, size_t{2}, size_t{20}, data.size() / 2,
                              data.size() - 10, data.size() - 2}) {
            const JpegResult result = decodeJpeg(std::span(data.data(), length));
            EXPECT_FALSE(result.ok()) << file << " cut to " << length;
            EXPECT_FALSE(result.error.isEmpty()) << file << " cut to " << length;
        }
    }
}

TEST(JpegDecoder, FailsOnDataThatIsNoJpeg) {
    // A bitmap header, a run of 0xFF bytes, and a start-of-image marker followed straight by an
    // end-of-image marker with no frame between them.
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
    for (const char* file : {kSample, kCmykSample}) {
        std::vector<uint8_t> data = readFixture(file);
        // Rewrite the frame header (SOF0) to claim 60000 x 60000 pixels.
        bool patched = false;
        // The bound keeps i + 8 inside the data; both baseline (0xC0) and progressive (0xC2) frame
        // markers are searched.
        for (size_t i = 0; i + 9 < data.size(); ++i) {
            if (data[i] == 0xFF && (data[i + 1] == 0xC0 || data[i + 1] == 0xC2)) {
                // After the marker come two bytes of length and one of precision, so these four
                // bytes are the height and the width, high byte first.
                data[i + 5] = 0xEA;
                data[i + 6] = 0x60;
                data[i + 7] = 0xEA;
                data[i + 8] = 0x60;
                patched = true;
                break;
            }
        }
        ASSERT_TRUE(patched) << file;
        const JpegResult result = decodeJpeg(data);
        EXPECT_FALSE(result.ok()) << file;
        // The failure must come with a size reason, not some other error.
        EXPECT_TRUE(result.error.contains(QLatin1String("too large"))) << file;
    }
}

// Checking must come to decoding's verdict, for the same reason, on every
// kind of input: it is what refuses a damaged skin before its pictures are
// ever decoded.
TEST(JpegCheck, GivesTheVerdictAndReasonOfDecoding) {
    // Every input is paired with a name used only in failure messages.
    std::vector<std::pair<std::string, std::vector<uint8_t>>> inputs;
    for (const char* file :
         {kSample, kCmykSample, "tests/pictures/fixtures/progressive.jpg",
          "tests/pictures/fixtures/full_chroma.jpg", "tests/pictures/fixtures/grayscale.jpg",
          "resources/pictures/oknoglowne.jpg"}) {
        const std::vector<uint8_t> data = readFixture(file);
        inputs.emplace_back(file, data);
        // The cut copies are built here as new vectors, unlike the spans of the truncation test.
        for (size_t length : {size_t{0}, size_t{2}, size_t{20}, data.size() / 2, data.size() - 2}) {
            inputs.emplace_back(std::string(file) + " cut to " + std::to_string(length),
                                std::vector<uint8_t>(data.begin(), data.begin() + length));
        }
        std::vector<uint8_t> corrupt = data;
        for (size_t i = data.size() / 2; i < data.size() / 2 + 16 && i + 2 < data.size(); ++i) {
            corrupt[i] = (i % 2 == 0) ? 0xFF : 0xD3;
        }
        inputs.emplace_back(std::string(file) + " with corrupt scan data", corrupt);
        std::vector<uint8_t> flipped = data;
        // Flipping one byte two thirds in gives a damage that may or may not make decoding fail;
        // either way the two verdicts must agree.
        flipped[data.size() * 2 / 3] ^= 0x5A;
        inputs.emplace_back(std::string(file) + " with a changed byte", flipped);
    }
    inputs.emplace_back("no JPEG", std::vector<uint8_t>{'B', 'M', 0, 0, 0, 0});
    // Adobe CMYK and unmarked CMYK pictures are added as two more four-colour inputs.
    for (const test::CmykForm form : {test::CmykForm::AdobeCmyk, test::CmykForm::UnmarkedCmyk}) {
        const QByteArray bytes = test::cmykJpeg(24, 8, Rgb{20, 140, 160}, form);
        inputs.emplace_back("four colours", std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    for (const auto& [name, data] : inputs) {
        const JpegResult decoded = decodeJpeg(data);
        // The check gives only the error text, so equal text means the same verdict and the same
        // reason.
        EXPECT_EQ(checkJpeg(data), decoded.error) << name;
    }
}

}  // namespace
}  // namespace tavora
