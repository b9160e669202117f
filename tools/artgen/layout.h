/*
 * Gives the art generator the windows' own geometry, mostly by re-exporting the game's and UI's
 * layout constants under shorter names, so that the button faces, light fields and headings drawn
 * into the pictures fall exactly under the widgets that sit over them. Coordinates inside the
 * board panel are relative to kBoardPanel, and the art code works in that frame after copying the
 * panel out of the main picture. A few sizes are set only here, such as the English menu strip,
 * the menu picture, the settings arrow button, the warning icon and the scroll, preview and tile
 * bitmaps. Picture sizes may exceed what a window shows: 900 x 750 against 746 rows for the main
 * window, and 160 x 129 against 153 x 122 for a menu page.
 */
#pragma once

#include <QRect>
#include <QSize>

#include "game/main_window_layout.h"
#include "model/play_constants.h"
#include "ui/warning_dialog.h"
#include "ui/window_layout.h"

// Where the windows lay their transparent labels, text fields and white
// panels over the pictures. The artwork must put button faces, light fields
// and headings exactly there, so the places are the windows' own.
namespace tavora::artgen::layout {

// Main window (900 x 746 shown of a 900 x 750 picture).
inline constexpr QSize kMain(900, 750);
inline constexpr QRect kTitleStrip = main_layout::kTitleStrip;
inline constexpr QRect kHelpButton = main_layout::kHelpButton;
inline constexpr QRect kMinimiseButton = main_layout::kMinimiseButton;
inline constexpr QRect kCloseButton = main_layout::kCloseButton;
inline constexpr QRect kMenuGamePolish = main_layout::kMenuGamePolish;
inline constexpr QRect kMenuHelpPolish = main_layout::kMenuHelpPolish;
// Set here rather than taken from main_layout; englishMenuStrip cuts exactly this rectangle out of
// the main picture before writing the English menu words.
inline constexpr QRect kEnglishMenu(35, 31, 134, 19);  // the picture is one line taller
inline constexpr QRect kMenuGameEnglish = main_layout::kMenuGameEnglish;
inline constexpr QRect kMenuHelpEnglish = main_layout::kMenuHelpEnglish;
// In main window coordinates; boardPanelBase copies this rectangle out, so everything listed under
// the next heading is measured from its top-left corner.
inline constexpr QRect kBoardPanel = main_layout::kBoardPanel;

// Board panel, relative to it.
inline constexpr QRect kBoardCaption = main_layout::kBoardCaption;
inline constexpr QRect kPlayer = main_layout::kPlayer;
inline constexpr QRect kPackage = main_layout::kPackage;
inline constexpr QRect kRound = main_layout::kRound;
inline constexpr QRect kTime = main_layout::kTime;
inline constexpr QRect kTimeEnglish = main_layout::kTimeEnglish;
// The grid's frame, not its cells; boardPanelBase draws two hairlines just outside it, at 7 and 5
// pixels.
inline constexpr QRect kGrid = main_layout::kGridFrame;
inline constexpr QRect kEnglishPanel = main_layout::kEnglishPanel;
inline constexpr int kFirstCellLeft = tavora::kFirstCellLeft;  // grid cell (1,1) in the main window
inline constexpr int kFirstCellTop = tavora::kFirstCellTop;
inline constexpr int kCell = kCellPixels;

// Game menu pages: the window shows the top-left 153 x 122 of a page.
inline constexpr QSize kMenuPicture(160, 129);
// menuPage draws the page at this size on the larger kMenuPicture canvas; the canvas pixels
// outside it keep the menu's bottom colour.
inline constexpr QSize kMenuPage = kMenuPageSize;
inline constexpr int kMenuEntryLeft = kMenuNewPlayer.x();
// The order must match the glyph order in gameMenuPage (person, play, die, bars, gear, cross);
// reordering only one list puts icons beside the wrong entries.
inline constexpr int kGameEntryTops[] = {kMenuNewPlayer.y(),   kMenuContinue.y(),
                                         kMenuRandomBoard.y(), kMenuStatistics.y(),
                                         kMenuSettings.y(),    kMenuClose.y()};
// helpMenuPage pairs these three with the question, globe and info glyphs, and the language
// heading top with the speech glyph.
inline constexpr int kHelpEntryTops[] = {kMenuHelp.y(), kMenuHomePage.y(), kMenuAbout.y()};
inline constexpr int kLanguageHeadingTop = kMenuLanguageLabel.y();

// Continue window.
inline constexpr QSize kContinue = kContinueSize;
inline constexpr QRect kContinueList = kContinueListClip;
inline constexpr QRect kContinueBar = kContinueListBar;
inline constexpr QRect kContinueOk = kContinueConfirm;
inline constexpr QRect kContinueCancel = tavora::kContinueCancel;

// New player window.
inline constexpr QSize kNewPlayer = kNewPlayerSize;
inline constexpr QRect kNewPlayerList = kNewPlayerListClip;
inline constexpr QRect kNewPlayerBar = kNewPlayerListBar;
inline constexpr QRect kNewPlayerName = tavora::kNewPlayerName;
inline constexpr QRect kNewPlayerOk = kNewPlayerConfirm;
inline constexpr QRect kNewPlayerCancel = tavora::kNewPlayerCancel;

// Statistics window.
inline constexpr QSize kStatistics = kStatisticsSize;
inline constexpr QRect kStatisticsBox = kStatisticsBoxPanel;
inline constexpr QRect kStatisticsArrow = kStatisticsDropDown;
inline constexpr QRect kStatisticsResults = tavora::kStatisticsResults;
// A single x position, not a rectangle, like the three column edges of the records window below.
inline constexpr int kStatisticsTimeRight = tavora::kStatisticsTimeRight;
inline constexpr QRect kStatisticsClose = tavora::kStatisticsClose;

inline constexpr QRect kStatisticsRecords = tavora::kStatisticsRecords;

// Records window.
inline constexpr QSize kRecords = kRecordsSize;
inline constexpr QRect kRecordsOwnerBox = kRecordsOwnerPanel;
inline constexpr QRect kRecordsOwnerArrow = tavora::kRecordsOwnerArrow;
inline constexpr QRect kRecordsPackageBox = kRecordsPackagePanel;
inline constexpr QRect kRecordsPackageArrow = tavora::kRecordsPackageArrow;
inline constexpr QRect kRecordsTable = tavora::kRecordsTable;
inline constexpr int kRecordsBestRight = tavora::kRecordsBestRight;
inline constexpr int kRecordsLastRight = tavora::kRecordsLastRight;
inline constexpr int kRecordsSolvesRight = tavora::kRecordsSolvesRight;
inline constexpr QRect kRecordsChart = tavora::kRecordsChart;
inline constexpr QRect kRecordsClose = tavora::kRecordsClose;

// Settings window.
inline constexpr QSize kSettings = kSettingsSize;
inline constexpr QRect kSkinStrip = kSkinStripViewport;
inline constexpr QRect kArrowLeft = kSkinArrowLeft;
inline constexpr QRect kArrowRight = kSkinArrowRight;
inline constexpr QRect kPieceSetList = kPieceSetListClip;
inline constexpr QRect kPieceSetBar = kPieceSetListBar;
inline constexpr QRect kSettingsOk = kSettingsAccept;
inline constexpr QRect kSettingsCancel = tavora::kSettingsCancel;
// Defined here only; it is not taken from the settings window's layout.
inline constexpr QSize kArrowButton(33, 49);

// About and congratulations windows.
inline constexpr QSize kAbout = kAboutSize;
inline constexpr QRect kAboutClose = tavora::kAboutClose;
inline constexpr QSize kCongratulations = kCongratulationsSize;
inline constexpr QRect kCongratulationsText = tavora::kCongratulationsText;
inline constexpr QRect kCongratulationsClose = tavora::kCongratulationsClose;

// Warning dialog.
inline constexpr QSize kWarning = kWarningSize;
inline constexpr QRect kWarningText = kWarningTextRect;
inline constexpr QRect kWarningIcon = kWarningIconRect;
inline constexpr QSize kWarningButton = kWarningButtonSize;
// Set here, while the icon's placement, kWarningIcon, comes from the dialog.
inline constexpr QSize kWarningIconSize(40, 63);
// All four buttons share the Yes button's top, so the artwork assumes they sit on one row.
inline constexpr int kWarningButtonTop = kWarningYesPlace.y();
// Indexed in the order yes, no, cancel, close.
inline constexpr int kWarningButtonLefts[] = {kWarningYesPlace.x(), kWarningNoPlace.x(),
                                              kWarningCancelPlace.x(), kWarningClosePlace.x()};

// Scroll bar bitmaps and the previews.
inline constexpr QSize kScrollButton(16, 16);
inline constexpr QSize kScrollSlider(16, 267);
inline constexpr QSize kSkinPreview(120, 100);

// Tiles.
inline constexpr QSize kGridTiles(140, 35);
inline constexpr QSize kTileStrip(355, 35);
inline constexpr QSize kTilePreview(160, 16);
// With kPreviewTile 16 this matches kTilePreview: 10 tiles x 16 pixels = 160 wide, 16 high.
inline constexpr int kTileCount = 10;
inline constexpr int kPreviewTile = 16;

}  // namespace tavora::artgen::layout
