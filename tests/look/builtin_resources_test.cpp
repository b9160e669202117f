/*
 * Checks the pictures, bitmaps and sounds built into the program. Each named JPEG must decode with
 * the program's own decoder at the size its window is laid out for, and at twice that size for
 * dense screens. pictureScaleFor picks between those two scales from a screen's pixel ratio.
 * Pictures that ship already decoded must match the decoder's pixels exactly. A caller painting on
 * a picture it was handed must not change what later callers get.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QSize>
#include <span>
#include <vector>

#include "look/builtin_resources.h"
#include "look/predecoded_pictures.h"
#include "pictures/jpeg_decoder.h"

namespace tavora {
namespace {

// One built-in picture's lookup name and its expected size in layout pixels at scale 1.
struct PictureSize {
    const char* name;
    QSize size;
};

// Every built-in picture at the size the windows are laid out for.
const PictureSize kJpegSizes[] = {
    {"oknoglowne", {900, 750}},
    {"oknorozgrywki", {844, 664}},
    {"menugame", {134, 19}},
    {"aboutgame", {118, 231}},
    {"kontynuacjapl", {290, 430}},
    {"kontynuacjaang", {290, 430}},
    {"aboutpl", {304, 266}},
    {"aboutang", {304, 266}},
    {"oknogratulacjepl", {263, 297}},
    {"oknogratulacjeang", {263, 297}},
    {"menugra", {160, 129}},
    {"menupomoc", {160, 129}},
    {"nowygraczpl", {633, 430}},
    {"nowygraczang", {633, 430}},
    {"oknostatystykapl", {288, 429}},
    {"oknostatystykaang", {288, 429}},
    {"oknoUstawieniapl", {614, 506}},
    {"oknoustawieniaang", {614, 506}},
    {"oknorekordypl", {620, 510}},
    {"oknorekordyang", {620, 510}},
    {"butleft", {33, 49}},
    {"butright", {33, 49}},
    {"mini", {120, 100}},
    {"siatka", {140, 35}},
    {"but35", {355, 35}},
    {"klockimini", {160, 16}},
    {"tlowarning", {308, 189}},
    {"tlowarningang", {308, 189}},
    {"buttak", {75, 30}},
    {"butok", {75, 30}},
    {"butnie", {75, 30}},
    {"butno", {75, 30}},
    {"butzamknij", {75, 30}},
    {"butclose", {75, 30}},
    {"butanuluj", {75, 30}},
    {"butcancel", {75, 30}},
    {"IkoInfo", {40, 63}},
    {"IkoPytanie", {40, 63}},
    {"IkoUwaga", {40, 63}},
};

// At scale 1 the decoded width and height must equal the table's size exactly, so a picture
// swapped for one of another size fails here.
TEST(BuiltinResources, EveryPictureDecodesWithOurDecoderAtItsSize) {
    for (const PictureSize& expected : kJpegSizes) {
        const RgbImage image = builtinJpeg(QString::fromLatin1(expected.name));
        ASSERT_FALSE(image.isNull()) << expected.name;
        EXPECT_EQ(QSize(image.width(), image.height()), expected.size) << expected.name;
    }
}

// The three scroll-bar bitmaps come from builtinBitmap rather than the JPEG table, so their sizes
// are checked on their own.
TEST(BuiltinResources, ScrollBarBitmapsHaveTheirSizes) {
    EXPECT_EQ(builtinBitmap(QStringLiteral("bmpslider")).size(), QSize(16, 267));
    EXPECT_EQ(builtinBitmap(QStringLiteral("bmpdown")).size(), QSize(16, 16));
    EXPECT_EQ(builtinBitmap(QStringLiteral("bmptop")).size(), QSize(16, 16));
}

// At scale 2 the raw pixels are doubled, for example 900 x 750 becomes 1800 x 1500.
TEST(BuiltinResources, EveryPictureComesAtTwiceItsSizeForDenseScreens) {
    for (const PictureSize& expected : kJpegSizes) {
        const QString name = QString::fromLatin1(expected.name);
        const RgbImage image = builtinJpeg(name, 2);
        ASSERT_FALSE(image.isNull()) << expected.name;
        EXPECT_EQ(QSize(image.width(), image.height()), expected.size * 2) << expected.name;
        // As the windows draw it: over the same layout pixels as the 1x one.
        const QImage picture = builtinPicture(name, 2);
        // builtinPicture tags the 2x image with a device pixel ratio of 2, so its
        // device-independent size is again the 1x layout size and windows need no other
        // coordinates.
        EXPECT_EQ(picture.devicePixelRatio(), 2.0) << expected.name;
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(expected.size)) << expected.name;
    }
    // The bitmaps follow the same rule: twice the pixels of the 1x bitmap, over the same
    // device-independent area.
    for (const char* name : {"bmpslider", "bmpdown", "bmptop"}) {
        const QImage once = builtinBitmap(QString::fromLatin1(name));
        const QImage twice = builtinBitmap(QString::fromLatin1(name), 2);
        EXPECT_EQ(twice.size(), once.size() * 2) << name;
        EXPECT_EQ(twice.deviceIndependentSize(), QSizeF(once.size())) << name;
    }
}

// Ratios below 1.5 stay at scale 1 and ratios from 1.5 up use scale 2, for example 1.49 gives 1
// and 1.5 gives 2. Since 3.0 still gives 2, no scale above 2 is ever chosen.
TEST(BuiltinResources, DenseScreensFromOneAndAHalfGetThe2xPictures) {
    const struct {
        qreal ratio;
        int scale;
    } cases[] = {{1.0, 1}, {1.25, 1}, {1.49, 1}, {1.5, 2}, {2.0, 2}, {3.0, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(pictureScaleFor(c.ratio), c.scale) << c.ratio;
    }
}

// Bytes 0 to 3 must read RIFF and bytes 8 to 11 must read WAVE. The 4 bytes between them hold the
// RIFF chunk size and are skipped.
TEST(BuiltinResources, SoundsArePcmWaves) {
    for (const char* name : {"Upadl", "RUNDA", "koniec", "zle"}) {
        QFile file(builtinSoundPath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray head = file.read(12);
        EXPECT_TRUE(head.startsWith("RIFF") && head.mid(8, 4) == "WAVE") << name;
    }
}

// The pictures that come decoded with the program, and a few that do not.
TEST(BuiltinResources, PicturesAreThePixelsOurDecoderMakesOfTheirJpegs) {
    std::vector<QString> names;
    for (const PredecodedPicture& picture :
         std::span(kPredecodedPictures, kPredecodedPictureCount)) {
        names.push_back(QString::fromLatin1(picture.name));
    }
    // An empty table would let the loop below pass without checking any predecoded picture.
    ASSERT_FALSE(names.empty());
    // A differently cased spelling of a listed name, plus two names the loop otherwise would not
    // reach; each must still yield JPEG data that decodes.
    names.push_back(QStringLiteral("OknoGlowne"));
    names.push_back(QStringLiteral("menugame"));
    names.push_back(QStringLiteral("oknoUstawieniapl"));
    for (const QString& name : names) {
        const QByteArray data = builtinJpegData(name);
        const JpegResult jpeg = decodeJpeg(std::span(
            reinterpret_cast<const uint8_t*>(data.constData()), static_cast<size_t>(data.size())));
        ASSERT_TRUE(jpeg.ok()) << name.toStdString();
        const QImage decoded = toQImage(jpeg.image);
        // Both paths a window may take, the stored picture and the freshly decoded wrapped one,
        // must equal the decoder's output in format as well as in pixels.
        for (const QImage& picture : {builtinPicture(name), toQImage(builtinJpeg(name))}) {
            EXPECT_EQ(picture.format(), decoded.format()) << name.toStdString();
            EXPECT_TRUE(picture == decoded) << name.toStdString();
        }
    }
}

// The picture must come back as a separate copy each time. A QPainter fill and a direct setPixel
// are both tried, so that writes through either path detach the copy from the built-in image.
TEST(BuiltinResources, PaintingOnAPictureLeavesTheBuiltinOneAsItIs) {
    const QImage original = builtinPicture(QStringLiteral("oknoglowne"));
    QImage changed = builtinPicture(QStringLiteral("oknoglowne"));
    {
        // The painter lives in its own block, so painting is finished before pixels are set or
        // read.
        QPainter painter(&changed);
        painter.fillRect(0, 0, 10, 10, Qt::red);
    }
    changed.setPixel(20, 20, qRgb(0, 255, 0));
    EXPECT_EQ(changed.pixel(5, 5), qRgb(255, 0, 0));
    // A later call must still return the untouched pixels, including at (5, 5), where the copy was
    // painted red.
    EXPECT_EQ(builtinPicture(QStringLiteral("oknoglowne")), original);
    EXPECT_NE(builtinPicture(QStringLiteral("oknoglowne")).pixel(5, 5), qRgb(255, 0, 0));
}

// A 3 x 2 image with one odd pixel at (2, 1), its last column and row, shows that toQImage keeps
// width, height and pixel order when it takes over an RgbImage.
TEST(BuiltinResources, WrappedPicturesKeepTheirPixels) {
    RgbImage image(3, 2, Rgb{10, 20, 30});
    image.setPixel(2, 1, Rgb{200, 100, 50});
    const QImage wrapped = toQImage(std::move(image));
    ASSERT_EQ(wrapped.size(), QSize(3, 2));
    EXPECT_EQ(wrapped.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(wrapped.pixel(2, 1), qRgb(200, 100, 50));
}

}  // namespace
}  // namespace tavora
