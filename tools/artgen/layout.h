#pragma once

#include <QRect>
#include <QSize>

// Where the windows lay their transparent labels, text fields and white
// panels over the pictures. The artwork must put button faces, light fields
// and headings exactly there, so these follow the windows' own layout.
namespace tavora::artgen::layout {

// Main window (900 x 746 shown of a 900 x 750 picture).
inline constexpr QSize kMain(900, 750);
inline constexpr QRect kTitleStrip(8, 2, 593, 19);
inline constexpr QRect kHelpButton(815, 2, 17, 17);
inline constexpr QRect kMinimiseButton(847, 2, 17, 17);
inline constexpr QRect kCloseButton(869, 3, 17, 17);
inline constexpr QRect kMenuGamePolish(41, 34, 49, 16);
inline constexpr QRect kMenuHelpPolish(103, 34, 49, 16);
inline constexpr QRect kEnglishMenu(35, 31, 134, 19);  // the picture is one line taller
inline constexpr QRect kMenuGameEnglish(8, 1, 49, 17);
inline constexpr QRect kMenuHelpEnglish(64, 0, 57, 18);
inline constexpr QRect kBoardPanel(26, 57, 844, 664);

// Board panel, relative to it.
inline constexpr QRect kBoardCaption(160, 48, 249, 13);
inline constexpr QRect kPlayer(25, 102, 85, 13);
inline constexpr QRect kPackage(25, 131, 85, 13);
inline constexpr QRect kRound(30, 159, 59, 13);
inline constexpr QRect kTime(30, 189, 60, 13);
inline constexpr QRect kTimeEnglish(30, 187, 60, 13);
inline constexpr QRect kGrid(315, 190, 322, 322);
inline constexpr QRect kEnglishPanel(0, 0, 118, 231);
// Where pieces wait beside the grid (window left and top of piece n,
// relative to the main window): columns left and right of the grid.
inline constexpr int kPieceLeftColumn = 160;
inline constexpr int kPieceMiddleColumn = 380;
inline constexpr int kPieceRightColumn = 700;
inline constexpr int kPieceRowPitch = 140;
inline constexpr int kFirstCellLeft = 342;  // grid cell (1,1) in the main window
inline constexpr int kFirstCellTop = 248;
inline constexpr int kCell = 32;

// Game menu pages: the window shows the top-left 153 x 122 of a page.
inline constexpr QSize kMenuPicture(160, 129);
inline constexpr QSize kMenuPage(153, 122);
inline constexpr int kMenuEntryLeft = 16;
inline constexpr int kGameEntryTops[] = {11, 26, 41, 63, 78, 99};
inline constexpr int kHelpEntryTops[] = {12, 39, 53};
inline constexpr int kLanguageHeadingTop = 76;

// Continue window.
inline constexpr QSize kContinue(290, 430);
inline constexpr QRect kContinueList(45, 105, 169, 225);
inline constexpr QRect kContinueBar(224, 104, 16, 225);
inline constexpr QRect kContinueOk(160, 379, 81, 17);
inline constexpr QRect kContinueCancel(38, 379, 69, 17);

// New player window.
inline constexpr QSize kNewPlayer(633, 430);
inline constexpr QRect kNewPlayerList(63, 111, 169, 226);
inline constexpr QRect kNewPlayerBar(240, 112, 16, 225);
inline constexpr QRect kNewPlayerName(355, 111, 201, 16);
inline constexpr QRect kNewPlayerOk(496, 385, 81, 17);
inline constexpr QRect kNewPlayerCancel(371, 386, 69, 17);

// Statistics window.
inline constexpr QSize kStatistics(288, 429);
inline constexpr QRect kStatisticsBox(45, 62, 156, 17);
inline constexpr QRect kStatisticsArrow(230, 62, 17, 17);
inline constexpr QRect kStatisticsResults(44, 104, 197, 225);
inline constexpr int kStatisticsTimeRight = 180;  // inside the results panel
inline constexpr QRect kStatisticsClose(160, 379, 81, 17);

// Settings window.
inline constexpr QSize kSettings(614, 506);
inline constexpr QRect kSkinStrip(88, 88, 441, 137);
inline constexpr QRect kArrowLeft(40, 184, 33, 49);
inline constexpr QRect kArrowRight(536, 184, 33, 49);
inline constexpr QRect kPieceSetList(53, 321, 236, 135);
inline constexpr QRect kPieceSetBar(304, 320, 16, 141);
inline constexpr QRect kSettingsOk(484, 459, 81, 17);
inline constexpr QRect kSettingsCancel(380, 457, 69, 17);
inline constexpr QSize kArrowButton(33, 49);

// About and congratulations windows.
inline constexpr QSize kAbout(304, 266);
inline constexpr QRect kAboutClose(202, 220, 65, 17);
inline constexpr QSize kCongratulations(263, 297);
inline constexpr QRect kCongratulationsText(40, 120, 182, 96);
inline constexpr QRect kCongratulationsClose(136, 254, 89, 16);

// Warning dialog.
inline constexpr QSize kWarning(308, 189);
inline constexpr QRect kWarningText(80, 54, 193, 71);
inline constexpr QRect kWarningIcon(24, 40, 40, 63);
inline constexpr QSize kWarningButton(75, 30);
inline constexpr QSize kWarningIconSize(40, 63);
inline constexpr int kWarningButtonTop = 135;
inline constexpr int kWarningButtonLefts[] = {32, 118, 204, 150};  // yes, no, cancel, close

// Scroll bar bitmaps and the previews.
inline constexpr QSize kScrollButton(16, 16);
inline constexpr QSize kScrollSlider(16, 267);
inline constexpr QSize kSkinPreview(120, 100);

// Tiles.
inline constexpr QSize kGridTiles(140, 35);
inline constexpr QSize kTileStrip(355, 35);
inline constexpr QSize kTilePreview(160, 16);
inline constexpr int kTileCount = 10;
inline constexpr int kPreviewTile = 16;

}  // namespace tavora::artgen::layout
