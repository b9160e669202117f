/*
 * Starts the whole program through ProgramWindows from a temporary folder holding a package plus
 * the skin and piece-set archives each test writes, and checks how its look is chosen and loaded.
 * A test may first write a configuration naming a skin and set under its own data home, then call
 * start(). It then compares grabbed pixels with plain JPEG colours or the built-in pictures. The
 * tests also cover lazy decoding of skin pictures, dialogs made on first use, and what applyChoice
 * and setLanguage change in pictures, settings and accessible names.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QTemporaryDir>

#include "data/configuration.h"
#include "game/main_window.h"
#include "game/piece_window.h"
#include "game/program_windows.h"
#include "look/appearance.h"
#include "look/appearance_loader.h"
#include "look/builtin_resources.h"
#include "model/board_rules.h"
#include "model/piece_rules.h"
#include "model/texts.h"
#include "tests/pictures/pak_test_support.h"
#include "tests/support/memory_storage.h"
#include "tests/support/package_folder.h"
#include "tests/support/player_game.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_sound.h"
#include "tests/support/test_jpeg.h"
#include "ui/about_window.h"
#include "ui/new_player_window.h"
#include "ui/settings_window.h"
#include "widgets/image_view.h"

namespace tavora {
namespace {

// Plain colours for test JPEGs; they are compared with nearColour because JPEG compression may
// shift them slightly.
constexpr Rgb kGreen{30, 200, 40};
constexpr Rgb kRed{220, 30, 30};

// Drops the alpha channel so that a grabbed QRgb can be compared with an Rgb.
Rgb rgbOf(QRgb pixel) {
    return {static_cast<uint8_t>(qRed(pixel)), static_cast<uint8_t>(qGreen(pixel)),
            static_cast<uint8_t>(qBlue(pixel))};
}

// A program started from a folder of its own, with skins and piece sets the
// test puts there first.
class ProgramAppearanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QDir dir(m_folder.path());
        // Skins are read from Skins and piece sets from Puzzles; the single package a.dat gives
        // start() something to load.
        ASSERT_TRUE(dir.mkpath("Zestawy") && dir.mkpath("Skins") && dir.mkpath("Puzzles"));
        putPackage(m_folder.path(), QStringLiteral("a.dat"), smallPackage());
    }
    void TearDown() override {
        // program stays null in a test that never calls start().
        if (program) {
            program->mainWindow().hide();
        }
    }

    void addSkin(const QString& file, const std::vector<std::pair<QString, QByteArray>>& e) {
        test::writeFile(m_folder.path() + "/Skins/" + file, test::buildPak(e));
    }
    void addPieceSet(const QString& file, const std::vector<std::pair<QString, QByteArray>>& e) {
        test::writeFile(m_folder.path() + "/Puzzles/" + file, test::buildPak(e));
    }
    // The configuration file the program reads at start names these.
    void configure(const QString& skin, const QString& pieceSet) {
        // The configuration lives below the data home, so start() must be pointed at m_dataHome to
        // find it.
        const QString folder = m_dataHome.path() + QStringLiteral("/Tarnel/Tavora");
        ASSERT_TRUE(QDir().mkpath(folder));
        // A fixed seed gives writeSettings the same generator state in every run.
        std::mt19937 random(1);
        ASSERT_TRUE(writeSettings(folder + QStringLiteral("/Tavora.ini"),
                                  Settings{QStringLiteral("pl"), skin, pieceSet}, random));
    }
    void start() {
        // Set before construction so the program uses this test's own data home.
        state.folders.userDataHome = m_dataHome.path();
        // The trailing callback takes an int and does nothing here.
        program = std::make_unique<ProgramWindows>(state, messages, sound, storage, m_folder.path(),
                                                   [](int) {});
        started = program->start();
    }
    // A board of two pieces in a player game.
    void startBoard() { startTwoPieceGame(state, program->board()); }
    QImage mainWindowShot() { return program->mainWindow().grab().toImage(); }
    // The middle of the first cell of piece n in its window.
    QRgb pieceCellPixel(int n) {
        // The middle of the piece's first cell, (16,16) into it as into its tile.
        const QRect cell = pieceRegionRects(state.game.piece(n)).front();
        return program->pieceWindow(n).picture().pixel(cell.topLeft() + QPoint(16, 16));
    }

    QTemporaryDir m_folder;
    QTemporaryDir m_dataHome;  // the user's data folder of this test alone
    bool started = false;
    ProgramState state;
    RecordingMessages messages;
    RecordingSound sound;
    MemoryStorage storage;
    std::unique_ptr<ProgramWindows> program;
};

TEST_F(ProgramAppearanceTest, ADamagedArchiveAtStartShowsOneMessageAndEndsTheProgram) {
    // A zero-byte skin archive counts as damaged. bad.puz lacks about.txt as well, yet only one
    // message is shown, naming the skin file, and start fails.
    test::writeFile(m_folder.path() + "/Skins/empty.skn", QByteArray());
    addPieceSet("bad.puz", {{"tiles.jpg", test::plainJpeg(320, 32, kRed)}});
    // A skin name that matches no archive.
    state.settings.skinName = QStringLiteral("Missing too");
    start();
    EXPECT_FALSE(started);
    EXPECT_EQ(messages.texts(), QStringList({"Skórka zawarta w pliku empty.skn jest uszkodzona."
                                             "\rUsuń plik skórki i uruchom program ponownie."}));
}

TEST_F(ProgramAppearanceTest, StartsWithTheConfiguredSkinAndSetAndRepaintsOnAChange) {
    addSkin("green.skn", {{"about.txt", "Name=Green\r\nKolor=clGreen"},
                          {"oknoglowne.jpg", test::plainJpeg(900, 750, kGreen)}});
    addPieceSet("red.puz", {{"about.txt", "Name=Red\r\nFile=t.jpg"},
                            {"t.jpg", test::plainJpeg(320, 32, kRed)}});
    configure(QStringLiteral("Green"), QStringLiteral("Red"));
    start();
    EXPECT_TRUE(started);
    EXPECT_TRUE(messages.empty());
    // Index 0 is the built-in choice, so the one added skin and the one added set each land at
    // index 1.
    EXPECT_EQ(state.appearance.skinIndex, 1);
    EXPECT_EQ(state.appearance.pieceSetIndex, 1);
    // Three spots spread over the 900 by 750 background: lower left, upper right and top middle.
    const QPoint spots[] = {{20, 730}, {880, 60}, {450, 40}};
    QImage shot = mainWindowShot();
    for (const QPoint spot : spots) {
        EXPECT_TRUE(test::nearColour(rgbOf(shot.pixel(spot)), kGreen))
            << spot.x() << "," << spot.y();
    }

    // The settings window's choice of the built-in skin.
    program->appearanceLoader().applyChoice(0, state.appearance.pieceSetIndex);
    shot = mainWindowShot();
    // After index 0 is chosen, the pixels must equal the built-in background exactly, not just
    // nearly.
    const QImage builtin = toQImage(builtinJpeg("oknoglowne"));
    for (const QPoint spot : spots) {
        EXPECT_EQ(shot.pixel(spot), builtin.pixel(spot)) << spot.x() << "," << spot.y();
    }
    // Choosing the built-in skin writes its name back into the settings.
    EXPECT_EQ(state.settings.skinName, "Black");
}

TEST_F(ProgramAppearanceTest, ChangingTheSetDuringPlayRepaintsThePiecesAtOnce) {
    addPieceSet("red.puz", {{"about.txt", "Name=Red\r\nFile=t.jpg"},
                            {"t.jpg", test::plainJpeg(320, 32, kRed)}});
    start();
    startBoard();
    // The built-in tile strip holds 32-pixel tiles side by side. Piece 2's tile starts at x 32, so
    // (48,16) is its middle, the same spot pieceCellPixel samples.
    const RgbImage builtin = builtinJpeg("but35");
    ASSERT_EQ(rgbOf(pieceCellPixel(2)), builtin.pixel(32 + 16, 16));

    // Keeps the current skin and picks set 1, the red one; both pieces on the board must repaint
    // straight away.
    program->appearanceLoader().applyChoice(state.appearance.skinIndex, 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(test::nearColour(rgbOf(pieceCellPixel(1)), kRed));
    EXPECT_TRUE(test::nearColour(rgbOf(pieceCellPixel(2)), kRed));
}

TEST_F(ProgramAppearanceTest, StartDecodesOnlyThePicturesOnScreenAndMakesNoDialog) {
    start();
    ASSERT_TRUE(started);
    const QImage shot = mainWindowShot();
    const QImage builtin = toQImage(builtinJpeg("oknoglowne"));
    EXPECT_EQ(shot.pixel(450, 40), builtin.pixel(450, 40));
    // The main window's background, and in Polish nothing else: the board
    // panel is hidden and the dialogs are not made.
    const Appearance& look = program->appearance();
    // Of all the skin slots, only the main background may be decoded after start.
    for (int i = 0; i < kSkinSlotCount; ++i) {
        const auto slot = static_cast<SkinSlot>(i);
        EXPECT_EQ(look.skinPicture(slot).isDecoded(), slot == SkinSlot::MainBackground) << i;
    }
    EXPECT_TRUE(program->mainWindow().findChildren<QDialog*>().isEmpty());

    // A dialog is made, with its picture, when it is first needed.
    EXPECT_EQ(program->aboutWindow().background()->image(), look.picture(SkinSlot::About));
    EXPECT_TRUE(look.skinPicture(SkinSlot::About).isDecoded());
    EXPECT_FALSE(look.skinPicture(SkinSlot::Statistics).isDecoded());
}

// The dialogs are made when first opened, before or after a change of
// language: screen readers hear each in the language in force.
TEST_F(ProgramAppearanceTest, DialogsMadeBeforeOrAfterALanguageSwitchAreNamedInItsLanguage) {
    start();
    ASSERT_TRUE(started);
    // Made while Polish is in force.
    AboutWindow& madeBefore = program->aboutWindow();
    EXPECT_EQ(madeBefore.accessibleName(), accessibleNames(QStringLiteral("pl")).about);

    program->setLanguage(QStringLiteral("ang"));
    const AccessibleNames english = accessibleNames(QStringLiteral("ang"));
    // The dialog that already exists is renamed by the switch, not only the ones made afterwards.
    EXPECT_EQ(madeBefore.accessibleName(), english.about);
    EXPECT_EQ(program->settingsWindow().accessibleName(), english.settings);
    EXPECT_EQ(program->newPlayerWindow().accessibleName(), english.newPlayer);
}

TEST_F(ProgramAppearanceTest, ALanguageSwitchReloadsThePicturesWithWords) {
    start();
    program->setLanguage(QStringLiteral("ang"));
    // The Continue picture carries words, so its built-in picture differs by language and is
    // reloaded on the switch.
    EXPECT_EQ(program->appearance().picture(SkinSlot::Continue),
              toQImage(builtinJpeg("kontynuacjaang")));
    // The language switch leaves the skin choice unchanged.
    EXPECT_EQ(state.settings.skinName, "Black");
}

}  // namespace
}  // namespace tavora
