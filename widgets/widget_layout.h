#pragma once

#include <QPoint>

// Sizes of the skinned list controls: the text and piece-set list panels and
// the skin strip of the settings window.
namespace tavora {

// ---- List panels ----------------------------------------------------------

inline constexpr int kTextRowHeight = 16;
inline constexpr int kTextVisibleRows = 14;
inline constexpr int kTextLeft = 8;  // a row's text starts here
inline constexpr int kTextTop = 2;   // below the row's top
inline constexpr int kPieceSetRowHeight = 45;
inline constexpr int kPieceSetVisibleRows = 3;
// Scrolling with the mouse buttons never moves by more than this many rows.
inline constexpr int kListSmallChangeMaximum = 5;

// ---- Skin strip -----------------------------------------------------------

inline constexpr int kSkinColumnWidth = 140;
inline constexpr int kSkinVisibleColumns = 3;
inline constexpr QPoint kSkinPreviewAt(10, 5);  // in the column
inline constexpr int kSkinNameTop = 105;
inline constexpr int kSkinAuthorTop = 118;
inline constexpr int kSkinAuthorMaxLength = 20;
inline constexpr int kSkinTextMargin = 4;  // kept free at either side of a column's texts
// A column's frame, right and bottom edges exclusive.
inline constexpr int kSkinFrameLeft = 1;
inline constexpr int kSkinFrameTop = 2;
inline constexpr int kSkinFrameRight = 139;
inline constexpr int kSkinFrameBottom = 135;

}  // namespace tavora
