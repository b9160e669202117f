/*
 * Tests for reading the header of skin and piece-set archives, and for listing a folder of them.
 * readSkinInfo and readPieceSetInfo open one pak archive, parse the key lines of its about.txt and
 * take a preview JPEG from it; on failure they return no value and fill the error text. listSkins
 * and listPieceSets put a built-in row first, then one row per sound archive in file-name order,
 * and collect the names of damaged files. findSkin and findPieceSet look rows up by exact name.
 * Every fixture test builds its archives in memory with buildPak and writes them into a fresh
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "look/piece_set_info.h"
#include "look/skin_info.h"
#include "pictures/pak_loading.h"
#include "tests/pictures/pak_test_support.h"
#include "tests/support/test_jpeg.h"

namespace tavora {
namespace {

using Entries = std::vector<std::pair<QString, QByteArray>>;

const QByteArray kAbout = "Name=Ivory\r\nAutor=Tarnel\r\nData=12.12.2026 r.\r\nKolor=$2B5A8A\r\n";

// Keeps only the first half of a valid JPEG, so the entry begins like a picture but its data end
// early; for a 1000-byte JPEG, 500 bytes remain.
QByteArray brokenJpeg() {
    const QByteArray jpeg = test::plainJpeg(120, 100, {10, 20, 30});
    return jpeg.left(jpeg.size() / 2);
}

// A folder of archives, as "Skins/" or "Puzzles/" is.
class ArchiveFolderTest : public ::testing::Test {
protected:
    // The path ends in a slash, so path() only appends a file name, and the listing functions get
    // the folder in that form.
    QString folder() const { return m_dir.path() + u'/'; }
    QString path(const QString& file) const { return folder() + file; }
    // addArchive writes a well-formed pak; addFile writes raw bytes, for files that are empty, no
    // archive, or an archive patched by hand.
    void addArchive(const QString& file, const Entries& entries) {
        test::writeFile(path(file), test::buildPak(entries));
    }
    void addFile(const QString& file, const QByteArray& bytes) {
        test::writeFile(path(file), bytes);
    }

    // QTemporaryDir removes the folder and its files when the fixture is destroyed, so no test
    // sees another's archives.
    QTemporaryDir m_dir;
};

using SkinInfoTest = ArchiveFolderTest;

TEST_F(SkinInfoTest, ReadsTheRowFromAboutTextAndThePreview) {
    // The preview entry is written as "MINI.JPG" yet is found, so entry lookup does not depend on
    // letter case.
    addArchive("ivory.skn", {{"about.txt", kAbout}, {"MINI.JPG", test::plainJpeg(120, 100, {})}});
    QString error;
    const std::optional<SkinInfo> info = readSkinInfo(path("ivory.skn"), error);
    ASSERT_TRUE(info) << error.toStdString();
    EXPECT_EQ(info->name, "Ivory");
    EXPECT_EQ(info->fileName, "ivory.skn");
    EXPECT_EQ(info->author, "Tarnel");
    EXPECT_EQ(info->date, "12.12.2026 r.");
    EXPECT_EQ(info->colour.code, 0x2B5A8A);
    EXPECT_EQ(decodePreview(info->preview).width(), 120);
    EXPECT_EQ(decodePreview(info->preview).height(), 100);
}

// Kolor is the only required key: clRed is stored as 0x0000FF, with red in the low byte, and the
// absent name, author and preview stay empty.
TEST_F(SkinInfoTest, NeedsOnlyAColourAndLeavesOtherKeysAndThePreviewEmpty) {
    addArchive("bare.skn", {{"about.txt", "Kolor=clRed"}});
    QString error;
    const std::optional<SkinInfo> info = readSkinInfo(path("bare.skn"), error);
    ASSERT_TRUE(info) << error.toStdString();
    EXPECT_TRUE(info->name.isEmpty());
    EXPECT_TRUE(info->author.isEmpty());
    EXPECT_EQ(info->colour.code, 0x0000FF);
    EXPECT_TRUE(info->preview.isEmpty());
}

// Each case must give no value and a non-empty error. Note that "Kolor =0" fails, so the key must
// be followed directly by '=', and that an about.txt over 1 MiB fails even though its first lines
// are sound.
TEST_F(SkinInfoTest, RefusesEveryKindOfDamagedArchive) {
    const std::pair<const char*, QByteArray> cases[] = {
        {"no about.txt", test::buildPak({{"mini.jpg", test::plainJpeg(120, 100, {})}})},
        {"zero-length file", QByteArray()},
        {"no archive", QByteArray("Name=x\r\nKolor=0\r\n")},
        {"about.txt without a line", test::buildPak({{"about.txt", ""}})},
        {"about.txt that starts with NUL", test::buildPak({{"about.txt", QByteArray(4, '\0')}})},
        {"no Kolor", test::buildPak({{"about.txt", "Name=x"}})},
        {"empty Kolor", test::buildPak({{"about.txt", "Name=x\r\nKolor="}})},
        {"invalid Kolor", test::buildPak({{"about.txt", "Name=x\r\nKolor=brown"}})},
        {"Kolor with a blank before =", test::buildPak({{"about.txt", "Name=x\r\nKolor =0"}})},
        {"broken mini.jpg", test::buildPak({{"about.txt", kAbout}, {"mini.jpg", brokenJpeg()}})},
        {"about.txt over 1 MiB",
         test::buildPak({{"about.txt", kAbout + QByteArray(1024 * 1024, 'x')}})},
    };
    // Every case is written under the same file name before being read.
    for (const auto& [what, bytes] : cases) {
        addFile("damaged.skn", bytes);
        QString error;
        EXPECT_FALSE(readSkinInfo(path("damaged.skn"), error)) << what;
        EXPECT_FALSE(error.isEmpty()) << what;
    }
}

// The preview is cut down to what the settings window shows: 1300 x 450 comes back as 1200 x 400,
// so each side is limited on its own and the 3:1 shape is not kept.
TEST_F(SkinInfoTest, DecodesOnlyThePartOfAPreviewTheSettingsWindowCanShow) {
    addArchive("wide.skn", {{"about.txt", kAbout}, {"mini.jpg", test::plainJpeg(1300, 450, {})}});
    QString error;
    const std::optional<SkinInfo> info = readSkinInfo(path("wide.skn"), error);
    ASSERT_TRUE(info) << error.toStdString();
    EXPECT_EQ(decodePreview(info->preview).width(), 1200);
    EXPECT_EQ(decodePreview(info->preview).height(), 400);
}

TEST_F(SkinInfoTest, RefusesAnAboutTextWhoseDataLiePastTheEnd) {
    QByteArray bytes = test::buildPak({{"about.txt", kAbout}});
    // Overwrites the size field of the first entry with 1 << 20 (1048576 bytes), far more than the
    // file holds, so the entry's data would lie past the end.
    test::setInt32(bytes, test::entrySizeAt(bytes, 0), 1 << 20);
    addFile("cut.skn", bytes);
    QString error;
    EXPECT_FALSE(readSkinInfo(path("cut.skn"), error));
}

TEST_F(SkinInfoTest, ListsTheBuiltInSkinFirstThenTheArchivesAndNamesTheDamagedOnes) {
    addArchive("b.skn", {{"about.txt", "Name=Same\r\nKolor=clBlue"}});
    addArchive("a.skn", {{"about.txt", "Name=Same\r\nKolor=clRed"}});
    addArchive("c.skn", {{"about.txt", "Name=Other\r\nKolor=bad"}});
    addFile("d.SKN", QByteArray());
    addArchive("notes.txt", {{"about.txt", "Name=Ignored\r\nKolor=0"}});

    const ArchiveListing<SkinInfo> listing = listSkins(folder(), test::plainJpeg(120, 100, {}));
    ASSERT_EQ(listing.rows.size(), 3u);
    const SkinInfo& builtin = listing.rows[0];
    EXPECT_EQ(builtin.name, "Black");
    EXPECT_TRUE(builtin.fileName.isEmpty());
    EXPECT_EQ(builtin.author, "A. Norbel");
    EXPECT_EQ(builtin.date, "20.07.2010 r.");
    EXPECT_EQ(builtin.colour.code, 0);
    EXPECT_EQ(decodePreview(builtin.preview).width(), 120);
    EXPECT_EQ(listing.rows[1].fileName, "a.skn");
    EXPECT_EQ(listing.rows[2].fileName, "b.skn");
    EXPECT_EQ(listing.damagedFiles, QStringList({"c.skn", "d.SKN"}));

    // Of two skins of one name the first is found; names match exactly.
    EXPECT_EQ(findSkin(listing.rows, "Same"), 1);
    // Row 1 has the colour of clRed, which confirms that the first "Same" row is a.skn.
    EXPECT_EQ(listing.rows[1].colour.code, 0x0000FF);
    EXPECT_EQ(findSkin(listing.rows, "Black"), 0);
    EXPECT_EQ(findSkin(listing.rows, "same"), -1);
    // "Other" is not found because c.skn is damaged and so has no row.
    EXPECT_EQ(findSkin(listing.rows, "Other"), -1);
}

TEST_F(SkinInfoTest, AMissingSkinsFolderListsTheBuiltInSkinOnly) {
    // The Skins/ subfolder was never created here, so the listing comes from a folder that does
    // not exist.
    const ArchiveListing<SkinInfo> listing = listSkins(folder() + "Skins/", QByteArray());
    ASSERT_EQ(listing.rows.size(), 1u);
    EXPECT_TRUE(listing.damagedFiles.isEmpty());
}

// ---- Piece sets ----------------------------------------------------------

TEST(PieceSetPreview, IsNamedAfterTheTileEntryWithoutItsExtension) {
    // Each pair is a tile entry name and its expected preview name: the text after the last dot is
    // dropped, "m.jpg" is appended in lower case, and the letter case of the stem is kept, so
    // "a.b.jpg" gives "a.bm.jpg" and "TILES.JPG" gives "TILESm.jpg".
    const std::pair<const char*, const char*> cases[] = {
        {"tiles.jpg", "tilesm.jpg"}, {"tiles", "tilesm.jpg"}, {"", "m.jpg"},
        {"a.b.jpg", "a.bm.jpg"},     {".jpg", "m.jpg"},       {"tiles.", "tilesm.jpg"},
        {"TILES.JPG", "TILESm.jpg"},
    };
    for (const auto& [file, preview] : cases) {
        EXPECT_EQ(pieceSetPreviewEntry(QString::fromLatin1(file)), QString::fromLatin1(preview))
            << file;
    }
}

using PieceSetInfoTest = ArchiveFolderTest;

// The preview comes from tilesm.jpg, which is 160 wide, not from the 320-wide tile strip.
TEST_F(PieceSetInfoTest, ReadsTheRowAndThePreviewNamedAfterTheTileEntry) {
    addArchive("stones.puz", {{"about.txt", "Name=Kamienie\r\nFile=tiles.jpg\r\nAutor=T\r\nData=D"},
                              {"tiles.jpg", test::plainJpeg(320, 32, {})},
                              {"tilesm.jpg", test::plainJpeg(160, 16, {})}});
    QString error;
    const std::optional<PieceSetInfo> info = readPieceSetInfo(path("stones.puz"), error);
    ASSERT_TRUE(info) << error.toStdString();
    EXPECT_EQ(info->name, "Kamienie");
    EXPECT_EQ(info->file, "tiles.jpg");
    EXPECT_EQ(info->fileName, "stones.puz");
    EXPECT_EQ(info->author, "T");
    EXPECT_EQ(info->date, "D");
    EXPECT_EQ(decodePreview(info->preview).width(), 160);
}

// An about.txt with no key at all is accepted. With File empty, the preview would be m.jpg; no
// such entry exists, so the preview stays empty.
TEST_F(PieceSetInfoTest, NeedsNoKeyAndDoesNotLookForTheTiles) {
    addArchive("bare.puz", {{"about.txt", "just a line"}});
    QString error;
    const std::optional<PieceSetInfo> info = readPieceSetInfo(path("bare.puz"), error);
    ASSERT_TRUE(info) << error.toStdString();
    EXPECT_TRUE(info->name.isEmpty());
    EXPECT_TRUE(info->file.isEmpty());
    EXPECT_TRUE(info->preview.isEmpty());
}

// Unlike the skin cases, these check only that no value is returned. The last case shows that an
// empty File still leads to a lookup of m.jpg, and a broken m.jpg fails the whole archive.
TEST_F(PieceSetInfoTest, RefusesEveryKindOfDamagedArchive) {
    const std::pair<const char*, QByteArray> cases[] = {
        {"no about.txt", test::buildPak({{"tiles.jpg", test::plainJpeg(320, 32, {})}})},
        {"zero-length file", QByteArray()},
        {"no archive", QByteArray("Name=x")},
        {"about.txt without a line", test::buildPak({{"about.txt", ""}})},
        {"broken preview",
         test::buildPak({{"about.txt", "Name=x\r\nFile=t.jpg"}, {"tm.jpg", brokenJpeg()}})},
        {"broken preview of an empty File",
         test::buildPak({{"about.txt", "Name=x"}, {"m.jpg", brokenJpeg()}})},
    };
    for (const auto& [what, bytes] : cases) {
        addFile("damaged.puz", bytes);
        QString error;
        EXPECT_FALSE(readPieceSetInfo(path("damaged.puz"), error)) << what;
    }
}

// The two "Same" rows come in file-name order, so findPieceSet returns a.puz, whose File is a.jpg;
// lookup is case-sensitive, so "klasyk" finds nothing.
TEST_F(PieceSetInfoTest, ListsTheBuiltInSetFirstThenTheArchives) {
    addArchive("b.puz", {{"about.txt", "Name=Same\r\nFile=b.jpg"}});
    addArchive("a.puz", {{"about.txt", "Name=Same\r\nFile=a.jpg"}});
    addFile("c.puz", "junk");
    const ArchiveListing<PieceSetInfo> listing =
        listPieceSets(folder(), test::plainJpeg(160, 16, {}));
    ASSERT_EQ(listing.rows.size(), 3u);
    EXPECT_EQ(listing.rows[0].name, "Klasyk");
    EXPECT_TRUE(listing.rows[0].file.isEmpty());
    EXPECT_TRUE(listing.rows[0].fileName.isEmpty());
    EXPECT_EQ(listing.rows[0].author, "A. Norbel");
    EXPECT_EQ(listing.rows[0].date, "20.07.2010 r.");
    EXPECT_EQ(decodePreview(listing.rows[0].preview).width(), 160);
    EXPECT_EQ(listing.damagedFiles, QStringList({"c.puz"}));
    EXPECT_EQ(listing.rows[findPieceSet(listing.rows, "Same")].file, "a.jpg");
    EXPECT_EQ(findPieceSet(listing.rows, "klasyk"), -1);
}

// One row of the tile-strip table: a label, the bytes of the tile entry and the status expected
// from readTileStrip.
struct StripCase {
    const char* what;
    QByteArray entry;
    TileStrip::Status status;
};

// readTileStrip gives Read for a strip of at least 320 x 32, which holds ten tiles of 32 x 32, and
// crops larger strips such as 355 x 35 to that size. A strip that is too small, cannot be decoded
// or is empty gives Faulty with an error text. Tiles are null unless the status is Read.
TEST(TileStrip, NeedsAllTenTilesAndTellsMissingFromFaulty) {
    const StripCase cases[] = {
        {"exactly 320 x 32", test::plainJpeg(320, 32, {200, 0, 0}), TileStrip::Status::Read},
        {"the built-in 355 x 35", test::plainJpeg(355, 35, {}), TileStrip::Status::Read},
        {"one column short", test::plainJpeg(319, 32, {}), TileStrip::Status::Faulty},
        {"one row short", test::plainJpeg(320, 31, {}), TileStrip::Status::Faulty},
        {"broken", brokenJpeg(), TileStrip::Status::Faulty},
        {"empty", QByteArray(), TileStrip::Status::Faulty},
    };
    for (const StripCase& c : cases) {
        PakArchive archive;
        ASSERT_TRUE(archive.openData(test::buildPak({{"tiles.jpg", c.entry}}), "set.puz"));
        // The entry is stored as "tiles.jpg" but asked for as "TILES.jpg", so the letter case of
        // the name must not matter.
        const TileStrip strip = readTileStrip(archive, "TILES.jpg");
        EXPECT_EQ(strip.status, c.status) << c.what;
        EXPECT_EQ(strip.tiles.isNull(), c.status != TileStrip::Status::Read) << c.what;
        EXPECT_EQ(strip.error.isEmpty(), c.status != TileStrip::Status::Faulty) << c.what;
        if (c.status == TileStrip::Status::Read) {
            // Only the ten tiles are kept.
            EXPECT_EQ(strip.tiles.width(), 320) << c.what;
            EXPECT_EQ(strip.tiles.height(), 32) << c.what;
        }
    }
    // An archive with no tile entry gives Missing, a status separate from Faulty.
    PakArchive archive;
    ASSERT_TRUE(archive.openData(test::buildPak({{"about.txt", "x"}}), "set.puz"));
    EXPECT_EQ(readTileStrip(archive, "tiles.jpg").status, TileStrip::Status::Missing);
}

}  // namespace
}  // namespace tavora
