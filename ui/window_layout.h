#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "widgets/widget_layout.h"

// Sizes, places and colours of the game menu and the dialog windows. Places
// of windows are offsets from the main window's top-left corner; places of
// controls are relative to their window.
namespace tavora {

// ---- Game menu ------------------------------------------------------------

inline constexpr QPoint kGameMenuOffset(55, 55);
inline constexpr QPoint kHelpMenuOffset(113, 55);
inline constexpr QSize kGameMenuSize(153, 121);
inline constexpr QSize kHelpMenuSize(153, 122);
inline constexpr QSize kMenuPageSize(153, 122);

inline constexpr QColor kMenuNormalColour(0, 0, 0);
inline constexpr QColor kMenuHoverColour(128, 128, 128);
inline constexpr QColor kMenuCurrentLanguageColour(210, 210, 210);

// Entries are 121 x 13 unless stated; separators are 121 x 16.
inline constexpr QRect kMenuNewPlayer(16, 11, 121, 13);
inline constexpr QRect kMenuContinue(16, 26, 121, 13);
inline constexpr QRect kMenuRandomBoard(16, 41, 121, 13);
inline constexpr QRect kMenuSeparatorGame1(16, 47, 121, 16);
inline constexpr QRect kMenuStatistics(16, 63, 121, 13);
inline constexpr QRect kMenuSettings(16, 78, 121, 13);
inline constexpr QRect kMenuSeparatorGame2(16, 83, 121, 16);
inline constexpr QRect kMenuClose(16, 99, 121, 13);
inline constexpr QRect kMenuHelp(16, 12, 121, 13);
inline constexpr QRect kMenuSeparatorHelp1(16, 20, 121, 16);
inline constexpr QRect kMenuHomePage(16, 39, 121, 13);
inline constexpr QRect kMenuAbout(16, 53, 121, 13);
inline constexpr QRect kMenuSeparatorHelp2(16, 60, 121, 16);
inline constexpr QRect kMenuLanguageLabel(16, 76, 121, 13);
inline constexpr QRect kMenuPolish(32, 88, 94, 13);
inline constexpr QRect kMenuEnglish(32, 99, 94, 13);

inline constexpr auto kMenuSeparatorCaption = "____________________";  // 20 underscores

// ---- New player window ------------------------------------------------------

inline constexpr QSize kNewPlayerSize(633, 430);
inline constexpr QPoint kNewPlayerOffset(85, 107);
inline constexpr QRect kNewPlayerName(355, 111, 201, 16);
inline constexpr QRect kNewPlayerConfirm(496, 385, 81, 17);
inline constexpr QRect kNewPlayerCancel(371, 386, 69, 17);
inline constexpr QRect kNewPlayerListClip(63, 111, 169, 226);
inline constexpr QRect kNewPlayerListBar(240, 112, 16, 225);

// ---- Continue window ----------------------------------------------------

inline constexpr QSize kContinueSize(290, 430);
inline constexpr QPoint kContinueOffset(85, 107);
inline constexpr QRect kContinueConfirm(160, 379, 81, 17);
inline constexpr QRect kContinueCancel(38, 379, 69, 17);
inline constexpr QRect kContinueListClip(45, 105, 169, 225);
inline constexpr QRect kContinueListBar(224, 104, 16, 225);

// ---- Statistics window --------------------------------------------------

inline constexpr QSize kStatisticsSize(288, 429);
inline constexpr QPoint kStatisticsOffset(254, 110);
inline constexpr QRect kStatisticsClose(160, 379, 81, 17);
inline constexpr QRect kStatisticsDropDown(230, 62, 17, 17);
// The package box lies in a white panel that cuts off its frame and arrow,
// so that only its text shows over the picture.
inline constexpr QRect kStatisticsBoxPanel(45, 62, 156, 17);
inline constexpr QRect kStatisticsBox(-3, -2, 178, 21);
inline constexpr int kStatisticsBoxItemHeight = 13;
inline constexpr int kStatisticsBoxVisibleItems = 20;
// The box as the picture frames it: from the box's own left edge (the panel
// hides its frame) over the arrow, as far past it as the box reaches past
// the panel on the left. The package list drops straight below it, as wide.
inline constexpr QRect kStatisticsBoxShown(42, 60, 208, 21);
inline constexpr QRect kStatisticsResults(44, 104, 197, 225);
inline constexpr int kStatisticsTimeRight = 180;  // times end here
inline constexpr int kStatisticsNameGap = 6;      // least room between a name and its time
inline constexpr int kStatisticsMaxRows = 15;

// The statistics window opens the records of the package shown.
inline constexpr QRect kStatisticsRecords(38, 379, 81, 17);

// ---- Records window -----------------------------------------------------

inline constexpr QSize kRecordsSize(620, 510);
inline constexpr QPoint kRecordsOffset(140, 100);
// The player and package boxes, each in a white panel that cuts off the
// box's frame and arrow (as in the statistics window), with the picture's
// arrow beside it.
inline constexpr QRect kRecordsOwnerPanel(32, 64, 230, 17);
inline constexpr QRect kRecordsOwnerArrow(270, 64, 17, 17);
inline constexpr QRect kRecordsPackagePanel(322, 64, 230, 17);
inline constexpr QRect kRecordsPackageArrow(560, 64, 17, 17);
// The box inside its panel, and as the picture frames it.
inline constexpr QRect kRecordsBoxInPanel(-3, -2, 252, 21);
inline constexpr QRect kRecordsBoxShownOffset(-3, -2, 258, 21);
inline constexpr int kRecordsBoxVisibleItems = 16;
// The table: a row per board, the board's name then three columns of
// numbers that end at their right edges.
inline constexpr QRect kRecordsTable(32, 110, 556, 184);
inline constexpr int kRecordsTableRows = 11;
inline constexpr int kRecordsBestRight = 380;
inline constexpr int kRecordsLastRight = 460;
inline constexpr int kRecordsSolvesRight = 540;
// The chart of the best and last times, per board.
inline constexpr QRect kRecordsChart(32, 322, 556, 130);
inline constexpr QRect kRecordsClose(507, 474, 81, 17);

// ---- About and congratulations windows ------------------------------------

inline constexpr QSize kAboutSize(304, 266);
inline constexpr QPoint kAboutOffset(350, 148);
inline constexpr QRect kAboutClose(202, 220, 65, 17);

inline constexpr QSize kCongratulationsSize(263, 297);
inline constexpr QPoint kCongratulationsOffset(333, 138);
inline constexpr QRect kCongratulationsClose(136, 254, 89, 16);
// 18 pixels wider than the classic 182: in the sans-serif face the windows
// write with, the closing sentence of the summary would be cut short.
inline constexpr QRect kCongratulationsText(40, 120, 200, 96);

// ---- Settings window --------------------------------------------------------

inline constexpr QSize kSettingsSize(614, 506);
inline constexpr QPoint kSettingsOffset(153, 91);
inline constexpr QRect kSettingsAccept(484, 459, 81, 17);
inline constexpr QRect kSettingsCancel(380, 457, 69, 17);
// The skin strip shows through this white viewport; its columns are 140
// pixels wide, so three and a bit of the fourth are in view.
inline constexpr QRect kSkinStripViewport(88, 88, 441, 137);
inline constexpr QRect kSkinArrowLeft(40, 184, 33, 49);
inline constexpr QRect kSkinArrowRight(536, 184, 33, 49);
inline constexpr QRect kPieceSetListClip(53, 321, 236, 135);
inline constexpr QRect kPieceSetListBar(304, 320, 16, 141);
inline constexpr QPoint kPieceSetPreviewAt(20, 6);  // below the row's top
inline constexpr int kPieceSetNameTop = 24;         // below the row's top
inline constexpr int kPieceSetNameWidth = 200;      // the name is centred in this
inline constexpr int kPieceSetNameMargin = 4;       // kept free at either side of it

}  // namespace tavora
