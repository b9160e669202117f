#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <vector>

#include "pictures/jpeg_decoder.h"

// The shipped artwork and sounds beyond the built-in skin: the sources of
// the "Ivory" skin and the "Kamienie" piece set, and the four WAVE sounds.
// A regenerated file that our readers would refuse fails here, before it is
// packed into an archive or compiled into the program.
namespace tavora {
namespace {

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
    return decodeJpeg(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                static_cast<size_t>(bytes.size())));
}

// The value of a key=value line of an about.txt, lines ending in CR LF.
QString aboutValue(const QByteArray& about, const char* key) {
    for (const QByteArray& line : about.split('\n')) {
        const QByteArray trimmed = line.endsWith('\r') ? line.chopped(1) : line;
        const qsizetype equals = trimmed.indexOf('=');
        if (equals > 0 && trimmed.left(equals).compare(key, Qt::CaseInsensitive) == 0) {
            return QString::fromLatin1(trimmed.mid(equals + 1));
        }
    }
    return {};
}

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
const Entry kSkinBitmaps[] = {
    {"bmpslider.bmp", 16, 267},
    {"bmpdown.bmp", 16, 16},
    {"bmptop.bmp", 16, 16},
};

const QString kIvory = QStringLiteral("content/skins/ivory/");
const QString kStones = QStringLiteral("content/puzzles/kamienie/");

TEST(ShippedSkin, EveryPictureDecodesWithOurDecoderAtItsSize) {
    for (const Entry& entry : kSkinPictures) {
        const JpegResult result = decodeSource(kIvory + QString::fromLatin1(entry.name));
        ASSERT_TRUE(result.ok()) << entry.name << ": " << result.error.toStdString();
        EXPECT_EQ(result.image.width(), entry.width) << entry.name;
        EXPECT_EQ(result.image.height(), entry.height) << entry.name;
    }
}

TEST(ShippedSkin, ScrollBarBitmapsAreUncompressedBmpsOfTheirSizes) {
    for (const Entry& entry : kSkinBitmaps) {
        const QByteArray bmp = readSource(kIvory + QString::fromLatin1(entry.name));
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

TEST(ShippedSkin, AboutNamesTheSkinAndGivesAColour) {
    const QByteArray about = readSource(kIvory + QStringLiteral("about.txt"));
    EXPECT_EQ(aboutValue(about, "Name"), QStringLiteral("Ivory"));
    EXPECT_FALSE(aboutValue(about, "Autor").isEmpty());
    const QString colour = aboutValue(about, "Kolor");
    ASSERT_TRUE(colour.startsWith(QLatin1Char('$'))) << colour.toStdString();
    bool ok = false;
    const uint value = colour.mid(1).toUInt(&ok, 16);
    EXPECT_TRUE(ok && value <= 0xFFFFFFu) << colour.toStdString();
}

TEST(ShippedPieceSet, TilesCoverTenPiecesAndThePreviewFitsARow) {
    const QByteArray about = readSource(kStones + QStringLiteral("about.txt"));
    EXPECT_EQ(aboutValue(about, "Name"), QStringLiteral("Kamienie"));
    const QString file = aboutValue(about, "File");
    ASSERT_EQ(file, QStringLiteral("tiles.jpg"));
    const JpegResult tiles = decodeSource(kStones + file);
    ASSERT_TRUE(tiles.ok()) << tiles.error.toStdString();
    EXPECT_GE(tiles.image.width(), 320);
    EXPECT_GE(tiles.image.height(), 32);
    // The preview is the strip's name with "m" before the extension.
    const JpegResult preview = decodeSource(kStones + QStringLiteral("tilesm.jpg"));
    ASSERT_TRUE(preview.ok()) << preview.error.toStdString();
    EXPECT_EQ(preview.image.width(), 160);
    EXPECT_EQ(preview.image.height(), 16);
}

// A canonical 16-bit mono PCM WAVE whose chunk sizes agree with the file:
// what the sound player loads without conversion.
TEST(ShippedSounds, AreShortMonoSixteenBitPcmWaves) {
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
        EXPECT_LT(data / 2, rate) << name << ": longer than a second";
    }
}

}  // namespace
}  // namespace tavora
