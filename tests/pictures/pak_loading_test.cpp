/*
 * Checks the loading helpers on an archive opened from memory under the name "skin.skn". The
 * archive holds an intact sample picture, a copy cut in half, a copy whose size field reaches past
 * the end of the data, and an empty entry. readPakEntry must tell a read entry from a missing one
 * and a broken one. readPakJpeg must return nothing for a missing entry, and for every failure an
 * error naming both the entry and the archive.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "pictures/pak_archive.h"
#include "pictures/pak_loading.h"
#include "tests/pictures/pak_test_support.h"

namespace tavora {
namespace {

QByteArray samplePicture() {
    // The picture comes from the source tree; TAVORA_SOURCE_DIR is joined to the path as a string
    // literal.
    QFile file(QStringLiteral(TAVORA_SOURCE_DIR "/resources/pictures/siatka.jpg"));
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A skin with a sound picture, a damaged one, one whose bytes lie past the
// end of the file, and an empty entry.
class PakLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QByteArray picture = samplePicture();
        QByteArray bytes = test::buildPak({{"oknoglowne.jpg", picture},
                                           {"menugra.jpg", picture.left(picture.size() / 2)},
                                           {"menupomoc.jpg", picture},
                                           {"empty.jpg", {}}});
        // Entry 2 is menupomoc.jpg; a size of 1 << 30 (1 GiB) reaches far past the end of the
        // data, so that entry is present but broken.
        test::setInt32(bytes, test::entrySizeAt(bytes, 2), 1 << 30);
        // The name given here is the one the JPEG errors must quote.
        ASSERT_TRUE(m_archive.openData(bytes, "skin.skn"));
    }
    PakArchive m_archive;
};

TEST_F(PakLoadingTest, TellsAReadEntryFromAMissingAndABrokenOne) {
    const PakEntryData read = readPakEntry(m_archive, u"OKNOGLOWNE.JPG");
    EXPECT_TRUE(read.read());
    EXPECT_EQ(read.data, samplePicture());

    const PakEntryData missing = readPakEntry(m_archive, u"aboutgame.jpg");
    EXPECT_TRUE(missing.missing());
    // A missing entry comes with no data.
    EXPECT_TRUE(missing.data.isEmpty());

    const PakEntryData broken = readPakEntry(m_archive, u"menupomoc.jpg");
    EXPECT_TRUE(broken.broken());
    EXPECT_TRUE(broken.error.contains("menupomoc.jpg"));
}

TEST_F(PakLoadingTest, DecodesAJpegEntryAndNamesTheEntryThatFails) {
    const std::optional<JpegResult> good = readPakJpeg(m_archive, u"oknoglowne.jpg");
    ASSERT_TRUE(good.has_value());
    ASSERT_TRUE(good->ok()) << good->error.toStdString();
    // 140 is the width of the sample picture.
    EXPECT_EQ(good->image.width(), 140);

    // A missing entry gives no result at all, unlike a failure, which gives a result that carries
    // an error.
    EXPECT_EQ(readPakJpeg(m_archive, u"aboutgame.jpg"), std::nullopt);

    // The three fail in different ways: half the bytes, bytes past the end of the file, and no
    // bytes.
    for (const QString name : {"menugra.jpg", "menupomoc.jpg", "empty.jpg"}) {
        const std::optional<JpegResult> bad = readPakJpeg(m_archive, name);
        ASSERT_TRUE(bad.has_value()) << name.toStdString();
        EXPECT_FALSE(bad->ok()) << name.toStdString();
        EXPECT_TRUE(bad->error.contains(name)) << bad->error.toStdString();
        EXPECT_TRUE(bad->error.contains("skin.skn")) << bad->error.toStdString();
    }
}

}  // namespace
}  // namespace tavora
