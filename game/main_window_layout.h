#pragma once

#include <QRect>

#include "model/play_constants.h"

// Where the main window's controls lie, relative to their parents. The
// skin's pictures put the button faces and headings under these places.
namespace tavora::main_layout {

inline constexpr QRect kBackground(0, 0, 900, 750);
inline constexpr QRect kTitleStrip(8, 2, 593, 19);
inline constexpr QRect kHelpButton(815, 2, 17, 17);
inline constexpr QRect kMinimiseButton(847, 2, 17, 17);
inline constexpr QRect kCloseButton(869, 3, 17, 17);
inline constexpr QRect kMenuGamePolish(41, 34, 49, 16);
inline constexpr QRect kMenuHelpPolish(103, 34, 49, 16);
inline constexpr QRect kEnglishMenu(35, 31, 134, 18);
inline constexpr QRect kMenuGameEnglish(8, 1, 49, 17);
inline constexpr QRect kMenuHelpEnglish(64, 0, 57, 18);
inline constexpr QRect kBoardPanel(26, 57, 844, 664);
inline constexpr QRect kBoardCaption(160, 48, 249, 13);
inline constexpr QRect kPlayer(25, 102, 85, 13);
inline constexpr QRect kPackage(25, 131, 85, 13);
inline constexpr QRect kRound(30, 159, 59, 13);
inline constexpr QRect kTime(30, 189, 60, 13);
inline constexpr QRect kGridFrame(315, 190, kGridImageSize, kGridImageSize);
inline constexpr QRect kEnglishPanel(0, 0, 118, 231);
inline constexpr QRect kPlayerEnglish(25, 102, 82, 13);
inline constexpr QRect kPackageEnglish(25, 131, 78, 13);
inline constexpr QRect kRoundEnglish(30, 159, 56, 13);
inline constexpr QRect kTimeEnglish(30, 187, 60, 13);
// The line that tells a solved board's time, relative to the board panel
// though it lies on the window: right of the board caption, in the strip no
// piece starts in (their homes lie from y 140 of the window).
inline constexpr QRect kSolveNote(430, 40, 300, 26);
inline constexpr int kSolveNoteShownMs = 8000;
inline constexpr int kSolveNoteFontPixels = 14;

}  // namespace tavora::main_layout
