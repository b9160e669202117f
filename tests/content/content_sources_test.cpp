/*
 * Checks the shipped content files in the source tree against what the program's readers accept
 * and the sizes its windows expect. Skin JPEGs go through the program's own decoder and are sized,
 * skin BMPs and WAVE sounds are checked field by field from their headers, and about.txt files are
 * parsed for their keys. The Wzory tiles are also compared by lightness alone. File helpers
 * resolve paths under TAVORA_SOURCE_DIR. Parameterised fixtures run the same checks once for each
 * skin folder and once for each piece-set folder.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <string>
#include <vector>

#include "pictures/jpeg_decoder.h"

// The shipped artwork and sounds beyond the built-in skin: the sources of
// the "Ivory" and "Kontrast" skins and the "Kamienie" and "Wzory" piece
// sets, and the four WAVE sounds.
// A regenerated file that our readers would refuse fails here, before it is
// packed into an archive or compiled into the program.
namespace tavora {
namespace {

// A missing file is recorded as a failure but still returns empty bytes, so the caller's decode
// then fails and its ASSERT ends that test.
QByteArray readSource(const QString& relative) {
    QFile file(QStringLiteral(TAVORA_SOURCE_DIR "/") + relative);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing " << relative.toStdString();
        return {};
    }
    return file.readAll();
}

JpegResult decodeSource(const QString& relative) {
    const QByteArray bytes = readSource(relative);
    // The span only borrows the bytes, which live until the call returns.
    return decodeJpeg(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                static_cast<size_t>(bytes.size())));
}

// The value of a key=value line of an about.txt, lines ending in CR LF.
QString aboutValue(const QByteArray& about, const char* key) {
    // The first matching key wins. A line without '=' or with an empty key is skipped, and a key
    // that is absent gives an empty string. For example, "name=Ivory\r\n" read for "Name" gives
    // "Ivory".
    for (const QByteArray& line : about.split('\n')) {
        const QByteArray trimmed = line.endsWith('\r') ? line.chopped(1) : line;
        const qsizetype equals = trimmed.indexOf('=');
        if (equals > 0 && trimmed.left(equals).compare(key, Qt::CaseInsensitive) == 0) {
            return QString::fromLatin1(trimmed.mid(equals + 1));
        }
    }
    return {};
}

// A file name with the width and height it must have in pixels.
struct Entry {
    const char* name;
    int width;
    int height;
};

// Every picture of a skin archive at the size its window shows.
const Entry kSkinPictures[] = {
    {"oknoglowne.jpg", 900, 750},
    {"oknorozgrywki.jpg", 844, 664},
    {"menugame.jpg", 134, 19},
    {"aboutgame.jpg", 118, 231},
    {"kontynuacjapl.jpg", 290, 430},
    {"kontynuacjaang.jpg", 290, 430},
    {"aboutpl.jpg", 304, 266},
    {"aboutang.jpg", 304, 266},
    {"oknogratulacjepl.jpg", 263, 297},
    {"oknogratulacjeang.jpg", 263, 297},
    {"menugra.jpg", 160, 129},
    {"menupomoc.jpg", 160, 129},
    {"nowygraczpl.jpg", 633, 430},
    {"nowygraczang.jpg", 633, 430},
    {"oknostatystykapl.jpg", 288, 429},
    {"oknostatystykaang.jpg", 288, 429},
    {"oknoustawieniapl.jpg", 614, 506},
    {"oknoustawieniaang.jpg", 614, 506},
    {"oknorekordypl.jpg", 620, 510},
    {"oknorekordyang.jpg", 620, 510},
    {"butleft.jpg", 33, 49},
    {"butright.jpg", 33, 49},
    {"mini.jpg", 120, 100},
};
// These are checked from their BMP headers, not decoded.
const Entry kSkinBitmaps[] = {
    {"bmpslider.bmp", 16, 267},
    {"bmpdown.bmp", 16, 16},
    {"bmptop.bmp", 16, 16},
};

// The shipped skins and piece sets: each folder with the name its
// about.txt gives it.
struct Shipped {
    const char* folder;
    const char* name;
};

class ShippedSkin : public ::testing::TestWithParam<Shipped> {
protected:
    QString path(const char* entry) const {
        return QStringLiteral("content/skins/%1/%2")
            .arg(QString::fromLatin1(GetParam().folder), QString::fromLatin1(entry));
    }
};

// The ASSERT stops the loop at the first picture that fails to decode, so later pictures are not
// reported.
TEST_P(ShippedSkin, EveryPictureDecodesWithOurDecoderAtItsSize) {
    for (const Entry& entry : kSkinPictures) {
        const JpegResult result = decodeSource(path(entry.name));
        ASSERT_TRUE(result.ok()) << entry.name << ": " << result.error.toStdString();
        EXPECT_EQ(result.image.width(), entry.width) << entry.name;
        EXPECT_EQ(result.image.height(), entry.height) << entry.name;
    }
}

TEST_P(ShippedSkin, ScrollBarBitmapsAreUncompressedBmpsOfTheirSizes) {
    for (const Entry& entry : kSkinBitmaps) {
        const QByteArray bmp = readSource(path(entry.name));
        // 54 bytes cover the 14-byte BMP file header plus the 40-byte info header. Within them,
        // width sits at 18, height at 22 (negative for top-down rows, hence abs), compression at
        // 30 (0 is uncompressed) and the total file size at 2.
        ASSERT_GE(bmp.size(), 54) << entry.name;
        const auto* bytes = reinterpret_cast<const uchar*>(bmp.constData());
        EXPECT_TRUE(bmp.startsWith("BM")) << entry.name;
        EXPECT_EQ(qFromLittleEndian<qint32>(bytes + 18), entry.width) << entry.name;
        EXPECT_EQ(std::abs(qFromLittleEndian<qint32>(bytes + 22)), entry.height) << entry.name;
        EXPECT_EQ(qFromLittleEndian<quint32>(bytes + 30), 0u) << entry.name << " is compressed";
        EXPECT_EQ(qFromLittleEndian<quint32>(bytes + 2), static_cast<quint32>(bmp.size()))
            << entry.name;
    }
}

TEST_P(ShippedSkin, AboutNamesTheSkinAndGivesAColour) {
    const QByteArray about = readSource(path("about.txt"));
    EXPECT_EQ(aboutValue(about, "Name"), QString::fromLatin1(GetParam().name));
    EXPECT_FALSE(aboutValue(about, "Autor").isEmpty());
    const QString colour = aboutValue(about, "Kolor");
    // The colour is '$' followed by hex that must fit in 24 bits: "$FF8000" passes, while
    // "$1000000" or "$GG" fails.
    ASSERT_TRUE(colour.startsWith(QLatin1Char('$'))) << colour.toStdString();
    bool ok = false;
    const uint value = colour.mid(1).toUInt(&ok, 16);
    EXPECT_TRUE(ok && value <= 0xFFFFFFu) << colour.toStdString();
}

// Each instance is named after its folder, e.g.
// Skins/ShippedSkin.EveryPictureDecodesWithOurDecoderAtItsSize/ivory.
INSTANTIATE_TEST_SUITE_P(Skins, ShippedSkin,
                         ::testing::Values(Shipped{"ivory", "Ivory"},
                                           Shipped{"kontrast", "Kontrast"}),
                         [](const ::testing::TestParamInfo<Shipped>& info) {
                             return std::string(info.param.folder);
                         });

class ShippedPieceSet : public ::testing::TestWithParam<Shipped> {
protected:
    QString path(const QString& entry) const {
        return QStringLiteral("content/puzzles/%1/%2")
            .arg(QString::fromLatin1(GetParam().folder), entry);
    }
};

TEST_P(ShippedPieceSet, TilesCoverTenPiecesAndThePreviewFitsARow) {
    const QByteArray about = readSource(path(QStringLiteral("about.txt")));
    EXPECT_EQ(aboutValue(about, "Name"), QString::fromLatin1(GetParam().name));
    const QString file = aboutValue(about, "File");
    ASSERT_EQ(file, QStringLiteral("tiles.jpg"));
    const JpegResult tiles = decodeSource(path(file));
    ASSERT_TRUE(tiles.ok()) << tiles.error.toStdString();
    // At least 320×32 holds ten 32-pixel tiles in a row, the layout the Wzory tests below index as
    // n × 32.
    EXPECT_GE(tiles.image.width(), 320);
    EXPECT_GE(tiles.image.height(), 32);
    // The preview is the strip's name with "m" before the extension.
    const JpegResult preview = decodeSource(path(QStringLiteral("tilesm.jpg")));
    ASSERT_TRUE(preview.ok()) << preview.error.toStdString();
    // 160×16 is ten tiles of 16 pixels in a single row.
    EXPECT_EQ(preview.image.width(), 160);
    EXPECT_EQ(preview.image.height(), 16);
}

INSTANTIATE_TEST_SUITE_P(PieceSets, ShippedPieceSet,
                         ::testing::Values(Shipped{"kamienie", "Kamienie"},
                                           Shipped{"wzory", "Wzory"}),
                         [](const ::testing::TestParamInfo<Shipped>& info) {
                             return std::string(info.param.folder);
                         });

// Lightness alone, as an eye that tells no colours apart sees a pixel.
int grey(Rgb pixel) {
    // Rec. 601 luma weights in thousandths, giving 0 to 255. Pure red (255,0,0) gives 76.
    return (pixel.r * 299 + pixel.g * 587 + pixel.b * 114) / 1000;
}

TEST(PatternPieceSet, EveryTwoTilesDifferInLightnessAlone) {
    // Seen without any colour, tile against tile pixel by pixel: the
    // patterns and numbers tell them apart where the colours cannot.
    const JpegResult tiles = decodeSource(QStringLiteral("content/puzzles/wzory/tiles.jpg"));
    ASSERT_TRUE(tiles.ok()) << tiles.error.toStdString();
    // All 45 pairs of the ten tiles are compared. A pixel counts when the two greys differ by more
    // than 40, and more than 150 of a tile's 1024 pixels must count.
    for (int a = 0; a < 10; ++a) {
        for (int b = a + 1; b < 10; ++b) {
            int differing = 0;
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    const int d = grey(tiles.image.pixel(a * 32 + x, y)) -
                                  grey(tiles.image.pixel(b * 32 + x, y));
                    differing += std::abs(d) > 40 ? 1 : 0;
                }
            }
            EXPECT_GT(differing, 150) << "tiles " << a + 1 << " and " << b + 1;
        }
    }
}

TEST(PatternPieceSet, EachTileCarriesItsNumberOnALightBadgeInTheMiddle) {
    const JpegResult tiles = decodeSource(QStringLiteral("content/puzzles/wzory/tiles.jpg"));
    ASSERT_TRUE(tiles.ok());
    for (int n = 0; n < 10; ++n) {
        // Round the middle: the badge's white and the number's black.
        int light = 0;
        int dark = 0;
        // A 16×10 block of 160 pixels round the tile's middle: more than 30 must be lighter than
        // 200 and more than 12 darker than 60.
        for (int y = 11; y < 21; ++y) {
            for (int x = 8; x < 24; ++x) {
                const int g = grey(tiles.image.pixel(n * 32 + x, y));
                light += g > 200 ? 1 : 0;
                dark += g < 60 ? 1 : 0;
            }
        }
        EXPECT_GT(light, 30) << "tile " << n + 1;
        EXPECT_GT(dark, 12) << "tile " << n + 1;
    }
}

TEST(ContrastSkin, TheMenuWritesItsBlackEntriesOnWhite) {
    for (const char* page : {"menugra.jpg", "menupomoc.jpg"}) {
        const JpegResult picture =
            decodeSource(QStringLiteral("content/skins/kontrast/") + QString::fromLatin1(page));
        ASSERT_TRUE(picture.ok()) << page;
        // Where the menu lays its entries: from x 16, 121 wide, rows 11 to 112.
        int darkest = 255;
        // Every third pixel is sampled, 34 rows by 37 columns, and even the darkest sample must be
        // lighter than 220.
        for (int y = 12; y < 112; y += 3) {
            for (int x = 20; x < 130; x += 3) {
                darkest = std::min(darkest, grey(picture.image.pixel(x, y)));
            }
        }
        EXPECT_GT(darkest, 220) << page;
    }
}

// A canonical 16-bit mono PCM WAVE whose chunk sizes agree with the file:
// what the sound player loads without conversion.
TEST(ShippedSounds, AreShortMonoSixteenBitPcmWaves) {
    // These offsets assume the canonical layout: the RIFF size at 4, a 16-byte fmt body from 20,
    // "data" at 36 and its size at 40. The data size equal to file size minus 44 means no other
    // chunk is present. The byte rate at 28 must be rate × 2, as one channel of 16 bits is 2 bytes
    // a frame.
    for (const char* name : {"upadl", "runda", "koniec", "zle"}) {
        const QByteArray wav =
            readSource(QStringLiteral("resources/sounds/%1.wav").arg(QString::fromLatin1(name)));
        ASSERT_GE(wav.size(), 44) << name;
        const auto* bytes = reinterpret_cast<const uchar*>(wav.constData());
        EXPECT_TRUE(wav.startsWith("RIFF") && wav.mid(8, 8) == "WAVEfmt ") << name;
        EXPECT_EQ(qFromLittleEndian<quint32>(bytes + 4), static_cast<quint32>(wav.size() - 8))
            << name;
        EXPECT_EQ(qFromLittleEndian<quint16>(bytes + 20), 1) << name << ": not PCM";
        EXPECT_EQ(qFromLittleEndian<quint16>(bytes + 22), 1) << name << ": not mono";
        const quint32 rate = qFromLittleEndian<quint32>(bytes + 24);
        EXPECT_GE(rate, 11025u) << name;
        EXPECT_EQ(qFromLittleEndian<quint32>(bytes + 28), rate * 2) << name;
        EXPECT_EQ(qFromLittleEndian<quint16>(bytes + 34), 16) << name << ": not 16-bit";
        EXPECT_EQ(wav.mid(36, 4), QByteArray("data")) << name;
        const quint32 data = qFromLittleEndian<quint32>(bytes + 40);
        EXPECT_EQ(data, static_cast<quint32>(wav.size() - 44)) << name;
        // data / 2 is the frame count. At 22050 Hz, 30000 bytes give 15000 frames and pass.
        EXPECT_LT(data / 2, rate) << name << ": longer than a second";
    }
}

}  // namespace
}  // namespace tavora
