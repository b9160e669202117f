/*
 * Checks listContent and ContentListingAhead against a temporary program folder. The folder holds
 * skins, piece sets and packages, both sound ones and damaged ones. Sound files appear as listed
 * rows, while damaged ones appear only by file name in each list's damagedFiles. A listing made
 * ahead for one folder is handed out once through take. Later takes, and takes for another folder,
 * are listed anew from what is on disk at that moment.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "look/content_listing.h"
#include "tests/pictures/pak_test_support.h"
#include "tests/support/package_folder.h"
#include "tests/support/test_jpeg.h"

namespace tavora {
namespace {

// A program folder with a skin, a piece set and a package of each kind:
// sound and damaged.
class ContentListingTest : public ::testing::Test {
protected:
    // Adds one sound item of each kind called ivory, then a damaged skin and a damaged package,
    // both called zepsuty. The lists are expected to show the sound items and name only the
    // damaged files.
    void SetUp() override {
        ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("Skins")));
        ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("Puzzles")));
        addContent(folder(), QStringLiteral("ivory"), QStringLiteral("Próbny"));
        const QByteArray jpeg = test::plainJpeg(120, 100, {});
        // The skin's preview JPEG is cut to its first half, so it cannot decode, and the skin is
        // reported in skins.damagedFiles instead of as a row.
        test::writeFile(folder() + QStringLiteral("Skins/zepsuty.skn"),
                        test::buildPak({{"about.txt", "Name=Z\r\nKolor=0"},
                                        {"mini.jpg", jpeg.left(jpeg.size() / 2)}}));
        test::writeFile(folder() + QStringLiteral("Zestawy/zepsuty.dat"), "<Zestaw/>");
    }

    // Writes a skin, a piece set and a package under one file stem into any program folder,
    // creating the subfolders first. The package carries its own display name, which can differ
    // from the file stem.
    static void addContent(const QString& programFolder, const QString& file,
                           const QString& package) {
        QDir(programFolder).mkpath(QStringLiteral("Skins"));
        QDir(programFolder).mkpath(QStringLiteral("Puzzles"));
        test::writeFile(programFolder + QStringLiteral("Skins/") + file + QStringLiteral(".skn"),
                        test::buildPak({{"about.txt", "Name=" + file.toLatin1() + "\r\nKolor=0"},
                                        {"mini.jpg", test::plainJpeg(120, 100, {})}}));
        test::writeFile(
            programFolder + QStringLiteral("Puzzles/") + file + QStringLiteral(".puz"),
            test::buildPak({{"about.txt", "Name=" + file.toLatin1() + "\r\nFile=t.jpg"}}));
        putPackage(programFolder, file + QStringLiteral(".dat"), smallPackage(package));
    }

    // The trailing slash lets callers append subfolder paths directly, and it must match the
    // programFolder that the listing reports.
    QString folder() const { return m_dir.path() + u'/'; }

    // The added item is expected at row 1 of the skins and piece sets, with row 0 not checked.
    // Exactly one package is expected, because the damaged package must not be counted among the
    // packages.
    static void expectListsOf(const ContentListing& listing, const QString& folder,
                              const QString& file, const QString& package) {
        EXPECT_EQ(listing.programFolder, folder);
        ASSERT_EQ(listing.skins.rows.size(), 2u);
        EXPECT_EQ(listing.skins.rows[1].name, file);
        EXPECT_FALSE(listing.skins.rows[1].preview.isEmpty());
        ASSERT_EQ(listing.pieceSets.rows.size(), 2u);
        EXPECT_EQ(listing.pieceSets.rows[1].name, file);
        EXPECT_TRUE(listing.packages.folderHasFiles);
        ASSERT_EQ(listing.packages.packages.size(), 1u);
        EXPECT_EQ(listing.packages.packages[0].name, package);
    }

    QTemporaryDir m_dir;
};

// Skins and packages each name their damaged file, while the piece sets name none, because no
// damaged piece set was written.
TEST_F(ContentListingTest, ListsSkinsPieceSetsAndPackagesAndNamesTheDamagedOnes) {
    const ContentListing listing = listContent(folder());
    expectListsOf(listing, folder(), QStringLiteral("ivory"), QStringLiteral("Próbny"));
    EXPECT_EQ(listing.skins.damagedFiles, QStringList{QStringLiteral("zepsuty.skn")});
    EXPECT_TRUE(listing.pieceSets.damagedFiles.isEmpty());
    EXPECT_EQ(listing.packages.damagedFiles, QStringList{QStringLiteral("zepsuty.dat")});
}

// The first take hands over the lists made at construction. After amber is added, the second take
// must see 3 skin rows and 2 packages, so it cannot be returning the earlier result again.
TEST_F(ContentListingTest, ListsMadeAheadAreTheListsOfTheirFolderAndAreTakenOnce) {
    ContentListingAhead ahead(folder());
    const ContentListing first = ahead.take(folder());
    expectListsOf(first, folder(), QStringLiteral("ivory"), QStringLiteral("Próbny"));
    EXPECT_EQ(first.skins.damagedFiles, QStringList{QStringLiteral("zepsuty.skn")});
    EXPECT_EQ(first.packages.damagedFiles, QStringList{QStringLiteral("zepsuty.dat")});

    // Taken again, the lists are made anew and see what changed since.
    addContent(folder(), QStringLiteral("amber"), QStringLiteral("Drugi"));
    const ContentListing again = ahead.take(folder());
    EXPECT_EQ(again.skins.rows.size(), 3u);
    EXPECT_EQ(again.packages.packages.size(), 2u);
}

// Asking for a folder other than the one given at construction must list that folder, not hand
// over the lists made ahead.
TEST_F(ContentListingTest, AnotherFolderThanTheOneListedAheadIsListedWhenAsked) {
    QTemporaryDir other;
    const QString otherFolder = other.path() + u'/';
    addContent(otherFolder, QStringLiteral("amber"), QStringLiteral("Drugi"));
    ContentListingAhead ahead(folder());
    expectListsOf(ahead.take(otherFolder), otherFolder, QStringLiteral("amber"),
                  QStringLiteral("Drugi"));
}

}  // namespace
}  // namespace tavora
