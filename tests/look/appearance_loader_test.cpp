/*
 * Tests for AppearanceLoader, which lists the skin and piece-set archives into ProgramState,
 * applies the chosen skin's pictures and colour to an Appearance, and applies a piece set's tiles.
 * On any fault it reports through RecordingMessages and falls back to the built-in "Black" skin or
 * "Klasyk" set. The loader fixture makes a program folder with Skins/ and Puzzles/ subfolders, and
 * startWith calls the loader in the order it needs: listAppearance, then loadSkin in StartUp mode,
 * then loadPieceSet. The fixture is a template on the screen scale, so the same steps are checked
 * at 1x and 2x. The file also tests skinEntryName, tilesAtScale and frameColour, and checks the
 * archives packed by the build.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "look/appearance.h"
#include "look/appearance_loader.h"
#include "look/builtin_resources.h"
#include "look/frame_colour.h"
#include "look/piece_set_info.h"
#include "look/skin_archive.h"
#include "look/skin_info.h"
#include "tests/pictures/pak_test_support.h"
#include "tests/support/recording_messages.h"
#include "tests/support/test_jpeg.h"

namespace tavora {
namespace {

using Entries = std::vector<std::pair<QString, QByteArray>>;

// Four colours that tell apart which entry or slot a picture came from.
constexpr Rgb kRed{220, 30, 30};
constexpr Rgb kGreen{30, 200, 40};
constexpr Rgb kBlue{30, 40, 210};
constexpr Rgb kYellow{230, 220, 20};

// A small picture of one colour, as a skin slot's JPEG entry.
QByteArray plain(Rgb colour) {
    // The picture is 16 x 16, so the default probe point (8, 8) in isColour falls inside it.
    return test::plainJpeg(16, 16, colour);
}

// The first half of a valid JPEG: it starts like a picture but cannot be decoded in full.
QByteArray brokenJpeg() {
    const QByteArray jpeg = plain(kRed);
    return jpeg.left(jpeg.size() / 2);
}

// A scroll-bar bitmap: black on white, white at (0, 0).
QByteArray scrollBitmap() {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(5, 5, qRgb(0, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Builds an about.txt with CR LF line ends; the colour defaults to clBlack when a test gives none.
QByteArray about(const char* name, const char* colour = "clBlack") {
    return QByteArray("Name=") + name + "\r\nAutor=Tester\r\nKolor=" + colour + "\r\n";
}

// Reads one pixel, by default the centre of a 16 x 16 picture, and passes its three channels to
// nearColour, which accepts values close to the expected colour.
bool isColour(const QImage& picture, Rgb colour, QPoint at = {8, 8}) {
    const QRgb p = picture.pixel(at);
    return test::nearColour({static_cast<uint8_t>(qRed(p)), static_cast<uint8_t>(qGreen(p)),
                             static_cast<uint8_t>(qBlue(p))},
                            colour);
}

// Compares all kSkinSlotCount slots in slot order and stops at the first that differs.
bool sameSkin(const SkinPictures& a, const SkinPictures& b) {
    for (int i = 0; i < kSkinSlotCount; ++i) {
        const auto slot = static_cast<SkinSlot>(i);
        // Compare as pixels: a bitmap slot may differ only in format.
        if (a[slot].image().convertToFormat(QImage::Format_ARGB32) !=
            b[slot].image().convertToFormat(QImage::Format_ARGB32)) {
            return false;
        }
    }
    return true;
}

// A program folder with Skins/ and Puzzles/, the state, the look and the
// messages of one run, on a screen whose built-in pictures are of `Scale`.
template <int Scale>
class LoaderFixture : public ::testing::Test {
protected:
    // Both archive folders must exist, because listAppearance reads them under programFolder,
    // which ends in a slash.
    void SetUp() override {
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("Skins"));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("Puzzles"));
        state.folders.programFolder = m_dir.path() + u'/';
    }

    QString skinPath(const QString& file) const { return m_dir.path() + "/Skins/" + file; }
    QString pieceSetPath(const QString& file) const { return m_dir.path() + "/Puzzles/" + file; }
    void addSkin(const QString& file, const Entries& entries) {
        test::writeFile(skinPath(file), test::buildPak(entries));
    }
    void addPieceSet(const QString& file, const Entries& entries) {
        test::writeFile(pieceSetPath(file), test::buildPak(entries));
    }
    // The listing must come first, because loading looks names up in the lists it fills; the skin
    // and set names are put into the settings before it runs.
    void startWith(const QString& skin, const QString& pieceSet = "Klasyk") {
        state.settings.skinName = skin;
        state.settings.pieceSetName = pieceSet;
        ASSERT_TRUE(loader.listAppearance()) << messages.texts().join('|').toStdString();
        loader.loadSkin(SkinLoadMode::StartUp);
        loader.loadPieceSet();
    }
    const QImage& picture(SkinSlot slot) const { return appearance.picture(slot); }
    // The built-in look is proven by five checks: the name "Black", row 0, colour code 0, a black
    // frame, and every slot equal to the built-in pictures for this language and the fixture's
    // scale.
    void expectBuiltInSkin(const QString& language) {
        EXPECT_EQ(state.settings.skinName, "Black");
        EXPECT_EQ(state.appearance.skinIndex, 0);
        EXPECT_EQ(state.appearance.skinColour.code, 0);
        EXPECT_EQ(appearance.frameColour(), QColor(Qt::black));
        EXPECT_TRUE(sameSkin(appearance.pictures(), builtinSkinPictures(language, Scale)));
    }

    QTemporaryDir m_dir;
    ProgramState state;
    // Made for the Polish language and the fixture's scale. Before any load it holds the built-in
    // pictures, which some tests save and compare with later.
    Appearance appearance{QStringLiteral("pl"), Scale};
    RecordingMessages messages;
    // Declared after state, appearance and messages, so that all three exist when the loader is
    // built, since members are built in declaration order.
    AppearanceLoader loader{state, appearance, messages};
};

using AppearanceLoaderTest = LoaderFixture<1>;
// A screen of twice the density.
using DenseScreenLoaderTest = LoaderFixture<2>;

// ---- Skins ---------------------------------------------------------------

TEST_F(AppearanceLoaderTest, ASkinOfOnlyAboutTextChangesNameAndColourButNoPicture) {
    // $00FF00 becomes code 0x00FF00 and a green frame. The row is 1 because row 0 is the built-in
    // skin, and no slot changes because the archive has no picture.
    addSkin("bare.skn", {{"about.txt", about("Bare", "$00FF00")}});
    const SkinPictures before = appearance.pictures();
    startWith("Bare");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(state.settings.skinName, "Bare");
    EXPECT_EQ(state.appearance.skinIndex, 1);
    EXPECT_EQ(state.appearance.skinColour.code, 0x00FF00);
    EXPECT_EQ(appearance.frameColour(), QColor(0, 255, 0));
    EXPECT_TRUE(sameSkin(appearance.pictures(), before));
}

TEST_F(AppearanceLoaderTest, AppliesTheArchivesPicturesAndKeepsThoseItLacks) {
    // "OKNOGLOWNE.JPG" in capitals still fills the main background, and BoardPanel, which has no
    // entry, keeps its built-in picture.
    addSkin("green.skn", {{"about.txt", about("Green", "clRed")},
                          {"OKNOGLOWNE.JPG", plain(kGreen)},
                          {"menugra.jpg", plain(kBlue)}});
    const QImage builtinBoard = picture(SkinSlot::BoardPanel);
    startWith("Green");
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(isColour(picture(SkinSlot::MainBackground), kGreen));
    EXPECT_TRUE(isColour(picture(SkinSlot::MenuGame), kBlue));
    EXPECT_EQ(picture(SkinSlot::BoardPanel), builtinBoard);
    EXPECT_EQ(appearance.frameColour(), QColor(255, 0, 0));
}

// After loading, no slot of the skin is decoded yet; asking for the MenuGame picture decodes that
// slot only, and the main background stays undecoded.
TEST_F(AppearanceLoaderTest, ChecksEveryPictureAtOnceButDecodesEachWhenFirstShown) {
    addSkin("green.skn", {{"about.txt", about("Green")},
                          {"oknoglowne.jpg", plain(kGreen)},
                          {"menugra.jpg", plain(kBlue)}});
    startWith("Green");
    EXPECT_TRUE(messages.empty());
    for (const SkinSlot slot : {SkinSlot::MainBackground, SkinSlot::MenuGame}) {
        EXPECT_FALSE(appearance.skinPicture(slot).isDecoded()) << static_cast<int>(slot);
    }
    EXPECT_TRUE(isColour(picture(SkinSlot::MenuGame), kBlue));
    EXPECT_TRUE(appearance.skinPicture(SkinSlot::MenuGame).isDecoded());
    EXPECT_FALSE(appearance.skinPicture(SkinSlot::MainBackground).isDecoded());
}

TEST_F(AppearanceLoaderTest, ABrokenPictureOfTheConfiguredSkinIsFoundAtStart) {
    // The broken picture belongs to a window that is not open at start.
    addSkin("broken.skn", {{"about.txt", about("Broken")},
                           {"oknoglowne.jpg", plain(kGreen)},
                           {"oknostatystykapl.jpg", brokenJpeg()}});
    startWith("Broken");
    // The statistics picture is broken yet the fault shows at start, so loading checks every entry
    // of the skin even when its window is closed.
    EXPECT_EQ(messages.texts(), QStringList({"Skórka Broken zawiera błędy.\rSprawdź tę skórkę."}));
    expectBuiltInSkin("pl");
}

TEST_F(AppearanceLoaderTest, KeepsNoMoreOfAPictureThanAWindowCanShow) {
    addSkin("huge.skn",
            {{"about.txt", about("Huge")}, {"oknoglowne.jpg", test::plainJpeg(1100, 40, kGreen)}});
    startWith("Huge");
    // The 1100-wide picture is cut to 1024 columns; the height of 40 is kept, and the pixel at x =
    // 1000, inside the kept part, is still green.
    EXPECT_EQ(picture(SkinSlot::MainBackground).size(), QSize(1024, 40));
    EXPECT_TRUE(isColour(picture(SkinSlot::MainBackground), kGreen, {1000, 20}));
}

TEST_F(AppearanceLoaderTest, ABrokenPictureGivesMessage13AndTheWholeBuiltInSkin) {
    addSkin("good.skn", {{"about.txt", about("Good")}, {"oknoglowne.jpg", plain(kYellow)}});
    // The broken picture comes after a sound one in slot order.
    addSkin("broken.skn", {{"about.txt", about("Broken", "clRed")},
                           {"oknoglowne.jpg", plain(kGreen)},
                           {"menugra.jpg", brokenJpeg()}});
    // Rows are in file-name order, so row 1 is broken.skn and row 2 is good.skn.
    startWith("Good");
    ASSERT_TRUE(isColour(picture(SkinSlot::MainBackground), kYellow));

    state.appearance.skinIndex = 1;  // "Broken", chosen in the settings window
    // Change mode applies a row picked by index. The main background is green in the broken skin,
    // yet the result must be the whole built-in skin, not a mix of it and the sound pictures.
    loader.loadSkin(SkinLoadMode::Change);
    EXPECT_EQ(messages.texts(), QStringList({"Skórka Broken zawiera błędy.\rSprawdź tę skórkę."}));
    expectBuiltInSkin("pl");
}

TEST_F(AppearanceLoaderTest, AScrollBarBitmapThatIsNoSoundBmpMakesTheSkinFaulty) {
    // A picture of another format is no bitmap either, however readable.
    for (const QByteArray& bytes : {QByteArray("BM not a bitmap"), test::plainJpeg(16, 16, {})}) {
        addSkin("bad.skn", {{"about.txt", about("Bad")}, {"bmptop.bmp", bytes}});
        // Clears the messages of the last round, so each round checks only its own.
        messages.shown.clear();
        state.settings.languageCode = "ang";
        startWith("Bad");
        EXPECT_EQ(messages.texts(), QStringList({"Skin Bad is faulty.\rSorry."}));
        expectBuiltInSkin("ang");
    }
}

TEST_F(AppearanceLoaderTest, AConfiguredSkinThatIsGoneGivesMessage15AndBlack) {
    // "Removed" has no row in the listing, so the start-up load reports the skin as deleted and
    // takes "Black".
    startWith("Removed");
    EXPECT_EQ(messages.texts(),
              QStringList({"Skórka Removed zosatła usunięta.\rWczytano skórkę podstawową."}));
    expectBuiltInSkin("pl");
}

TEST_F(AppearanceLoaderTest, SkinNamesMatchWithLetterCase) {
    state.settings.languageCode = "ang";
    // "black" does not match the row "Black", so it counts as a deleted skin, and the settings are
    // rewritten to the exact name.
    startWith("black");
    EXPECT_EQ(messages.texts(), QStringList({"Skin black was deleted.\rRead skin \"Black\"."}));
    EXPECT_EQ(state.settings.skinName, "Black");
}

TEST_F(AppearanceLoaderTest, AnArchiveThatCannotBeOpenedGivesMessage14NamingTheChosenSkin) {
    addSkin("later.skn", {{"about.txt", about("Later")}, {"oknoglowne.jpg", plain(kGreen)}});
    startWith("Black");
    // The file is removed after listing, so its row stays but opening the archive fails when the
    // row is applied.
    ASSERT_TRUE(QFile::remove(skinPath("later.skn")));

    state.appearance.skinIndex = 1;
    loader.loadSkin(SkinLoadMode::Change);
    EXPECT_EQ(messages.texts(), QStringList({"Wystąpiły problemy z wczytaniem skórki Later."
                                             "\rSprawdź tę skórkę."}));
    expectBuiltInSkin("pl");
}

// Both archives are named "Twin": start-up takes a.skn (red), the first row of that name, and
// index 2 then applies b.skn. clBlue is stored as 0xFF0000, with blue in the high byte.
TEST_F(AppearanceLoaderTest, OfTwoSkinsOfOneNameStartUpFindsTheFirst) {
    addSkin("a.skn", {{"about.txt", about("Twin", "clRed")}, {"oknoglowne.jpg", plain(kRed)}});
    addSkin("b.skn", {{"about.txt", about("Twin", "clBlue")}, {"oknoglowne.jpg", plain(kBlue)}});
    startWith("Twin");
    EXPECT_EQ(state.appearance.skinIndex, 1);
    EXPECT_TRUE(isColour(picture(SkinSlot::MainBackground), kRed));

    // The settings window can still apply the second one by its row.
    state.appearance.skinIndex = 2;
    loader.loadSkin(SkinLoadMode::Change);
    EXPECT_TRUE(isColour(picture(SkinSlot::MainBackground), kBlue));
    EXPECT_EQ(state.appearance.skinIndex, 2);
    EXPECT_EQ(state.appearance.skinColour.code, 0xFF0000);
}

// The archive is written again with a broken main background and no settings picture. LanguageOnly
// mode then reloads only the slots whose entry names depend on the language: Continue turns blue
// from kontynuacjaang.jpg, the main background stays green because it is not read, and no message
// appears.
TEST_F(AppearanceLoaderTest, ALanguageSwitchReloadsOnlyThePicturesWithWords) {
    addSkin("words.skn", {{"about.txt", about("Words")},
                          {"oknoglowne.jpg", plain(kGreen)},
                          {"kontynuacjapl.jpg", plain(kRed)},
                          {"kontynuacjaang.jpg", plain(kBlue)},
                          // Looked up as "oknoUstawieniapl.jpg", in any case.
                          {"oknoustawieniapl.jpg", plain(kYellow)}});
    startWith("Words");
    EXPECT_TRUE(isColour(picture(SkinSlot::Continue), kRed));
    EXPECT_TRUE(isColour(picture(SkinSlot::Settings), kYellow));

    // The other pictures are not read again: a fault in them goes unseen.
    addSkin("words.skn", {{"about.txt", about("Words")},
                          {"oknoglowne.jpg", brokenJpeg()},
                          {"kontynuacjapl.jpg", plain(kRed)},
                          {"kontynuacjaang.jpg", plain(kBlue)}});
    // The language code is changed before loadSkin, so the loader builds the entry names for
    // "ang".
    state.settings.languageCode = "ang";
    loader.loadSkin(SkinLoadMode::LanguageOnly);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(isColour(picture(SkinSlot::Continue), kBlue));
    EXPECT_TRUE(isColour(picture(SkinSlot::MainBackground), kGreen));
    // No English settings picture in the archive: the slot keeps its picture.
    EXPECT_TRUE(isColour(picture(SkinSlot::Settings), kYellow));
    EXPECT_EQ(state.settings.skinName, "Words");
}

TEST_F(AppearanceLoaderTest, ALanguageSwitchWithTheBuiltInSkinTakesItsPicturesInTheNewLanguage) {
    // With the built-in skin, a language switch must give exactly the built-in pictures for "ang".
    startWith("Black");
    state.settings.languageCode = "ang";
    loader.loadSkin(SkinLoadMode::LanguageOnly);
    EXPECT_TRUE(messages.empty());
    expectBuiltInSkin("ang");
}

TEST_F(AppearanceLoaderTest, AFaultFoundByALanguageSwitchGivesTheWholeBuiltInSkin) {
    // The English picture is broken; a Polish start never reads it.
    addSkin("half.skn", {{"about.txt", about("Half")},
                         {"oknoglowne.jpg", plain(kGreen)},
                         {"aboutang.jpg", brokenJpeg()}});
    // The Polish start never reads aboutang.jpg, so no message appears until the switch reads it.
    // The fault then gives an English message and replaces every slot, including the green
    // background that was already shown.
    startWith("Half");
    ASSERT_TRUE(messages.empty());
    state.settings.languageCode = "ang";
    loader.loadSkin(SkinLoadMode::LanguageOnly);
    EXPECT_EQ(messages.texts(), QStringList({"Skin Half is faulty.\rSorry."}));
    // Nothing of the faulty skin stays on screen under the name "Black".
    expectBuiltInSkin("ang");
}

TEST_F(AppearanceLoaderTest, ScrollBarBitmapsShowWhiteAsTransparentFromArchiveAndBuiltIn) {
    addSkin("bars.skn", {{"about.txt", about("Bars")}, {"bmpslider.bmp", scrollBitmap()}});
    startWith("Bars");
    ASSERT_TRUE(messages.empty());
    const QImage& slider = picture(SkinSlot::ScrollSlider);
    // Every white pixel of the bitmap becomes fully transparent, so the slider must have an alpha
    // channel; the black pixel at (5, 5) stays opaque.
    EXPECT_TRUE(slider.hasAlphaChannel());
    EXPECT_EQ(qAlpha(slider.pixel(0, 0)), 0);
    EXPECT_EQ(slider.pixel(5, 5), qRgba(0, 0, 0, 255));

    // Back to "Black": the built-in bitmaps are drawn the same way.
    state.appearance.skinIndex = 0;
    loader.loadSkin(SkinLoadMode::Change);
    for (const SkinSlot slot : {SkinSlot::ScrollSlider, SkinSlot::ScrollDown, SkinSlot::ScrollUp}) {
        const QImage& bitmap = picture(slot);
        // chopped(4) drops ".bmp", so "bmpdown.bmp" becomes "bmpdown", the name of the built-in
        // resource.
        const QImage original = builtinBitmap(skinEntryName(slot, "pl").chopped(4));
        ASSERT_EQ(bitmap.size(), original.size());
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                // The mask drops the alpha byte, so only the colour decides: a white pixel must
                // become alpha 0 and any other must stay at 255.
                const bool white = (original.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
                EXPECT_EQ(qAlpha(bitmap.pixel(x, y)), white ? 0 : 255) << x << "," << y;
            }
        }
    }
}

TEST_F(AppearanceLoaderTest, SkinEntriesAreNamedAfterTheBuiltInPicturesInTheLanguage) {
    // Entry names are in lower case except the Polish settings picture, which keeps
    // "oknoUstawieniapl.jpg". Slots with words get a language suffix, and "de" falls back to
    // "ang". Scroll-bar slots end in ".bmp".
    EXPECT_EQ(skinEntryName(SkinSlot::MainBackground, "pl"), "oknoglowne.jpg");
    EXPECT_EQ(skinEntryName(SkinSlot::Settings, "pl"), "oknoUstawieniapl.jpg");
    EXPECT_EQ(skinEntryName(SkinSlot::Settings, "ang"), "oknoustawieniaang.jpg");
    EXPECT_EQ(skinEntryName(SkinSlot::Continue, "de"), "kontynuacjaang.jpg");
    EXPECT_EQ(skinEntryName(SkinSlot::ScrollDown, "ang"), "bmpdown.bmp");
}

// ---- Listing -------------------------------------------------------------

TEST_F(AppearanceLoaderTest, ADamagedArchiveIsReportedOnceAndEndsTheProgram) {
    // Three files are damaged, but the one message names b.skn alone, and listAppearance returns
    // false.
    addSkin("b.skn", {{"about.txt", "Name=x"}});  // no colour
    test::writeFile(skinPath("c.skn"), QByteArray());
    addPieceSet("p.puz", {{"mini.jpg", plain(kRed)}});  // no about.txt
    EXPECT_FALSE(loader.listAppearance());
    EXPECT_EQ(messages.texts(), QStringList({"Skórka zawarta w pliku b.skn jest uszkodzona."
                                             "\rUsuń plik skórki i uruchom program ponownie."}));
}

TEST_F(AppearanceLoaderTest, ADamagedPieceSetArchiveIsReported) {
    state.settings.languageCode = "ang";
    addPieceSet("set.puz", {{"about.txt", ""}});
    EXPECT_FALSE(loader.listAppearance());
    EXPECT_EQ(messages.texts(),
              QStringList({"File set.puz is faulty.\rDelete file and start program again."}));
}

// Skin row 0 takes the built-in preview of 120 x 100. Row 1 is read from mini.jpg and sampled at
// its centre (60, 50). The built-in piece-set preview is 160 x 16.
TEST_F(AppearanceLoaderTest, ListsBothWithTheBuiltInRowsAndTheirPreviews) {
    addSkin("s.skn", {{"about.txt", about("S")}, {"mini.jpg", test::plainJpeg(120, 100, kRed)}});
    addPieceSet("p.puz", {{"about.txt", "Name=P\r\nFile=t.jpg"}});
    ASSERT_TRUE(loader.listAppearance());
    const AppearanceState& look = state.appearance;
    ASSERT_EQ(look.skinList.size(), 2u);
    EXPECT_EQ(decodePreview(look.skinList[0].preview).width(), 120);
    EXPECT_EQ(decodePreview(look.skinList[0].preview).height(), 100);
    EXPECT_TRUE(test::nearColour(decodePreview(look.skinList[1].preview).pixel(60, 50), kRed));
    ASSERT_EQ(look.pieceSetList.size(), 2u);
    EXPECT_EQ(decodePreview(look.pieceSetList[0].preview).width(), 160);
    EXPECT_EQ(decodePreview(look.pieceSetList[0].preview).height(), 16);
    EXPECT_EQ(look.pieceSetList[1].name, "P");
}

// ---- Piece sets ----------------------------------------------------------

TEST_F(AppearanceLoaderTest, APieceSetOfExactlyTenTilesIsApplied) {
    // A strip of exactly 320 x 32 is used whole; its bottom-right pixel (319, 31) must still be
    // red.
    addPieceSet("red.puz", {{"about.txt", "Name=Red\r\nFile=tiles.jpg"},
                            {"tiles.jpg", test::plainJpeg(320, 32, kRed)}});
    startWith("Black", "Red");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(state.appearance.pieceSetIndex, 1);
    EXPECT_EQ(state.settings.pieceSetName, "Red");
    EXPECT_EQ(appearance.pieceTiles().width(), 320);
    EXPECT_TRUE(test::nearColour(appearance.pieceTiles().pixel(319, 31), kRed));
}

// One column short makes the strip faulty: the set is reported by name, and the settings, the row
// and the tiles all go back to the built-in set.
TEST_F(AppearanceLoaderTest, ATileStripTooSmallGivesMessage16AndTheBuiltInSet) {
    addPieceSet("small.puz", {{"about.txt", "Name=Small\r\nFile=tiles.jpg"},
                              {"tiles.jpg", test::plainJpeg(319, 32, kRed)}});
    startWith("Black", "Small");
    EXPECT_EQ(messages.texts(), QStringList({"Plik puzzla Small został usunięty lub jest "
                                             "uszkodzony.\rWczytano puzzle podstawowe."}));
    EXPECT_EQ(state.appearance.pieceSetIndex, 0);
    EXPECT_EQ(state.settings.pieceSetName, "Klasyk");
    EXPECT_EQ(appearance.pieceTiles(), builtinJpeg("but35"));
}

// Three ways a chosen set can fail: a broken tile JPEG, an archive removed after listing, and a
// name with no row. Each round first loads "Good" and checks for green, so the fallback is seen
// replacing tiles that were applied.
TEST_F(AppearanceLoaderTest, EveryFaultOfAChosenSetGivesMessage16NamingIt) {
    addPieceSet("broken.puz",
                {{"about.txt", "Name=Broken\r\nFile=tiles.jpg"}, {"tiles.jpg", brokenJpeg()}});
    addPieceSet("gone.puz", {{"about.txt", "Name=Gone\r\nFile=tiles.jpg"},
                             {"tiles.jpg", test::plainJpeg(320, 32, kRed)}});
    addPieceSet("good.puz", {{"about.txt", "Name=Good\r\nFile=tiles.jpg"},
                             {"tiles.jpg", test::plainJpeg(320, 32, kGreen)}});
    state.settings.languageCode = "ang";
    startWith("Black", "Good");
    ASSERT_TRUE(QFile::remove(pieceSetPath("gone.puz")));

    for (const QString name : {"Broken", "Gone", "Nowhere"}) {
        messages.clear();
        state.settings.pieceSetName = "Good";
        loader.loadPieceSet();
        ASSERT_TRUE(test::nearColour(appearance.pieceTiles().pixel(5, 5), kGreen));

        state.settings.pieceSetName = name;
        loader.loadPieceSet();
        EXPECT_EQ(messages.texts(), QStringList({"Puzzle " + name +
                                                 " was deleted or it is faulty."
                                                 "\rRead puzzle \"Klasyk\"."}));
        EXPECT_EQ(state.settings.pieceSetName, "Klasyk");
        EXPECT_EQ(state.appearance.pieceSetIndex, 0);
        EXPECT_EQ(appearance.pieceTiles(), builtinJpeg("but35"));
    }
}

// "Empty" names a tile entry the archive lacks, so the strip is Missing, not Faulty. The set is
// chosen without a message, and the red tiles of the last set stay.
TEST_F(AppearanceLoaderTest, ASetWithoutItsTileEntryKeepsTheTilesWithoutAMessage) {
    addPieceSet("red.puz", {{"about.txt", "Name=Red\r\nFile=tiles.jpg"},
                            {"tiles.jpg", test::plainJpeg(320, 32, kRed)}});
    addPieceSet("empty.puz", {{"about.txt", "Name=Empty\r\nFile=elsewhere.jpg"}});
    startWith("Black", "Red");
    const RgbImage redTiles = appearance.pieceTiles();

    state.settings.pieceSetName = "Empty";
    loader.loadPieceSet();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(state.appearance.pieceSetIndex, findPieceSet(state.appearance.pieceSetList, "Empty"));
    EXPECT_GT(state.appearance.pieceSetIndex, 0);
    EXPECT_EQ(state.settings.pieceSetName, "Empty");
    EXPECT_EQ(appearance.pieceTiles(), redTiles);
}

// Three sets share one name. loadPieceSetRow applies the given row, not the first set of that
// name: row 2 gives blue. Row 3 has a broken strip, so it falls back even though row 1, of the
// same name, is sound.
TEST_F(AppearanceLoaderTest, ARowIsAppliedItselfNotTheFirstSetOfItsName) {
    addPieceSet("a.puz", {{"about.txt", "Name=Twin\r\nFile=t.jpg"},
                          {"t.jpg", test::plainJpeg(320, 32, kRed)}});
    addPieceSet("b.puz", {{"about.txt", "Name=Twin\r\nFile=t.jpg"},
                          {"t.jpg", test::plainJpeg(320, 32, kBlue)}});
    addPieceSet("c.puz", {{"about.txt", "Name=Twin\r\nFile=t.jpg"}, {"t.jpg", brokenJpeg()}});
    startWith("Black", "Twin");
    ASSERT_EQ(state.appearance.pieceSetIndex, 1);

    loader.loadPieceSetRow(2);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(state.appearance.pieceSetIndex, 2);
    EXPECT_EQ(state.settings.pieceSetName, "Twin");
    EXPECT_TRUE(test::nearColour(appearance.pieceTiles().pixel(5, 5), kBlue));

    // A faulty row is reported, though the first of its name is sound.
    loader.loadPieceSetRow(3);
    EXPECT_EQ(messages.texts(), QStringList({"Plik puzzla Twin został usunięty lub jest "
                                             "uszkodzony.\rWczytano puzzle podstawowe."}));
    EXPECT_EQ(state.appearance.pieceSetIndex, 0);
    EXPECT_EQ(state.settings.pieceSetName, "Klasyk");
    EXPECT_EQ(appearance.pieceTiles(), builtinJpeg("but35"));
}

// ---- Frame colour --------------------------------------------------------

// ---- Screens of twice the density ----------------------------------------

TEST_F(DenseScreenLoaderTest, TheBuiltInLookIsDrawnFromThe2xPictures) {
    // At 2x, each built-in slot has a device pixel ratio of 2 and the same device-independent size
    // as its 1x picture. The built-in previews double in width, to 240 and 320.
    startWith("Black");
    EXPECT_TRUE(messages.empty());
    const SkinPictures once = builtinSkinPictures(QStringLiteral("pl"));
    for (int i = 0; i < kSkinSlotCount; ++i) {
        const auto slot = static_cast<SkinSlot>(i);
        EXPECT_EQ(picture(slot).devicePixelRatio(), 2.0) << i;
        EXPECT_EQ(picture(slot).deviceIndependentSize(), QSizeF(once[slot].image().size())) << i;
    }
    EXPECT_EQ(appearance.pieceTiles(), builtinJpeg("but35", 2));
    const AppearanceState& look = state.appearance;
    EXPECT_EQ(look.skinList[0].previewScale, 2);
    EXPECT_EQ(decodePreview(look.skinList[0].preview).width(), 240);
    EXPECT_EQ(look.pieceSetList[0].previewScale, 2);
    EXPECT_EQ(decodePreview(look.pieceSetList[0].preview).width(), 320);
}

// The skin's JPEG stays at ratio 1 and the windows scale it. The slot the archive lacks keeps its
// 2x built-in picture, the row's preview scale is 1, and the 320 x 32 strip is doubled to 640 x
// 64.
TEST_F(DenseScreenLoaderTest, AnArchivesPicturesKeepTheirDensityAndItsTilesAreDoubled) {
    addSkin("green.skn", {{"about.txt", about("Green")},
                          {"oknoglowne.jpg", plain(kGreen)},
                          {"mini.jpg", test::plainJpeg(120, 100, kRed)}});
    addPieceSet("red.puz", {{"about.txt", "Name=Red\r\nFile=tiles.jpg"},
                            {"tiles.jpg", test::plainJpeg(320, 32, kRed)}});
    startWith("Green", "Red");
    EXPECT_TRUE(messages.empty());
    // The windows scale the archive's 1x picture as they draw it.
    EXPECT_EQ(picture(SkinSlot::MainBackground).devicePixelRatio(), 1.0);
    EXPECT_TRUE(isColour(picture(SkinSlot::MainBackground), kGreen));
    // What the archive lacks stays built in, at 2x.
    EXPECT_EQ(picture(SkinSlot::BoardPanel).devicePixelRatio(), 2.0);
    EXPECT_EQ(state.appearance.skinList[1].previewScale, 1);
    // The piece windows are painted from tiles of the screen's scale.
    EXPECT_EQ(appearance.pieceTiles().width(), 640);
    EXPECT_EQ(appearance.pieceTiles().height(), 64);
    EXPECT_TRUE(test::nearColour(appearance.pieceTiles().pixel(639, 63), kRed));
}

TEST_F(DenseScreenLoaderTest, AFaultFallsBackToThe2xBuiltInLook) {
    addSkin("bad.skn", {{"about.txt", about("Bad")}, {"oknoglowne.jpg", brokenJpeg()}});
    addPieceSet("small.puz", {{"about.txt", "Name=Small\r\nFile=tiles.jpg"},
                              {"tiles.jpg", test::plainJpeg(319, 32, kRed)}});
    startWith("Bad", "Small");
    // One message for the faulty skin and one for the too-small set.
    EXPECT_EQ(messages.texts().size(), 2);
    expectBuiltInSkin("pl");
    EXPECT_EQ(appearance.pieceTiles(), builtinJpeg("but35", 2));
}

// Ten tiles of 32 x 32, each of its own colour; for example, tile 3 has (60, 190, 220). At 2x,
// each tile is 64 wide, and its first two and last two columns, at rows 0, 31 and 63, must keep
// its colour exactly. A blend with the next tile at a border would fail this. At scale 1 to 1 the
// strip comes back unchanged.
TEST(TileScaling, ScalesEveryTileOnItsOwnSoNoneTakesColourFromItsNeighbour) {
    RgbImage strip(320, 32);
    const auto colour = [](int n) {
        return Rgb{static_cast<uint8_t>(20 * n), static_cast<uint8_t>(250 - 20 * n),
                   static_cast<uint8_t>(n % 2 == 0 ? 30 : 220)};
    };
    for (int n = 0; n < 10; ++n) {
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                strip.setPixel(n * 32 + x, y, colour(n));
            }
        }
    }
    const RgbImage doubled = tilesAtScale(strip, 1, 2);
    ASSERT_EQ(doubled.width(), 640);
    ASSERT_EQ(doubled.height(), 64);
    for (int n = 0; n < 10; ++n) {
        for (int x : {n * 64, n * 64 + 1, n * 64 + 62, n * 64 + 63}) {
            for (int y : {0, 31, 63}) {
                EXPECT_EQ(doubled.pixel(x, y), colour(n))
                    << "tile " << n << " at " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(tilesAtScale(strip, 1, 1), strip);
}

// Plain codes keep their red in the low byte, so 0x2B5A8A is shown as (0x8A, 0x5A, 0x2B). System
// colours come from the Active group of the palette: BtnFace from Button, Window from Base, and
// kDefault from WindowText. kNone gives alpha 0.
TEST(FrameColour, ShowsPlainColoursAsTheyAreAndSystemColoursFromThePalette) {
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::Base, QColor(4, 5, 6));
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(7, 8, 9));
    EXPECT_EQ(frameColour(SkinColour{0x2B5A8A}, palette), QColor(0x8A, 0x5A, 0x2B));
    EXPECT_EQ(frameColour(systemColour(SystemColour::BtnFace), palette), QColor(1, 2, 3));
    EXPECT_EQ(frameColour(systemColour(SystemColour::Window), palette), QColor(4, 5, 6));
    EXPECT_EQ(frameColour(SkinColour{SkinColour::kDefault}, palette), QColor(7, 8, 9));
    EXPECT_EQ(frameColour(SkinColour{SkinColour::kNone}, palette).alpha(), 0);
    EXPECT_EQ(frameColour(SkinColour{static_cast<int32_t>(0xFF000019u)}, palette),
              QColor(Qt::black));
}

// The skins and piece sets the build packs from content/ must list and load
// without a fault, in both languages.
TEST(ShippedAppearance, EverySkinAndPieceSetOfTheBuildLoadsWhole) {
    // TAVORA_BINARY_DIR is a macro from the build; the packed Skins/ and Puzzles/ are read from
    // there.
    const QString skins = QStringLiteral(TAVORA_BINARY_DIR "/Skins/");
    const QString sets = QStringLiteral(TAVORA_BINARY_DIR "/Puzzles/");
    const QStringList skinFiles = QDir(skins).entryList({"*.skn"}, QDir::Files);
    const QStringList setFiles = QDir(sets).entryList({"*.puz"}, QDir::Files);
    // When the build packed nothing, the test is skipped rather than passing with no checks.
    if (skinFiles.isEmpty() && setFiles.isEmpty()) {
        GTEST_SKIP() << "the build packed no skin or piece set";
    }
    for (const QString& file : skinFiles) {
        QString error;
        const std::optional<SkinInfo> info = readSkinInfo(skins + file, error);
        ASSERT_TRUE(info) << error.toStdString();
        EXPECT_FALSE(info->name.isEmpty()) << file.toStdString();
        EXPECT_FALSE(info->preview.isEmpty()) << file.toStdString();
        // Each skin is read with all slots in both languages, on top of the built-in pictures, and
        // every slot must then give an image, so that a picture checked on reading also decodes
        // when shown.
        for (const char* language : {"pl", "ang"}) {
            PakArchive archive;
            ASSERT_TRUE(archive.open(skins + file));
            const SkinPictures builtin = builtinSkinPictures(language);
            const std::optional<SkinPictures> pictures =
                readSkinArchive(archive, builtin, SkinSlots::All, language, error);
            ASSERT_TRUE(pictures) << error.toStdString();
            // Checked when read, every picture also decodes when shown.
            for (int i = 0; i < kSkinSlotCount; ++i) {
                EXPECT_FALSE((*pictures)[static_cast<SkinSlot>(i)].image().isNull())
                    << file.toStdString() << " slot " << i;
            }
        }
    }
    for (const QString& file : setFiles) {
        QString error;
        const std::optional<PieceSetInfo> info = readPieceSetInfo(sets + file, error);
        ASSERT_TRUE(info) << error.toStdString();
        EXPECT_FALSE(info->name.isEmpty()) << file.toStdString();
        PakArchive archive;
        ASSERT_TRUE(archive.open(sets + file));
        // Each packed piece set must have a tile strip that reads in full, not one that is missing
        // or faulty.
        const TileStrip strip = readTileStrip(archive, info->file);
        EXPECT_EQ(strip.status, TileStrip::Status::Read)
            << file.toStdString() << ": " << strip.error.toStdString();
    }
}

}  // namespace
}  // namespace tavora
