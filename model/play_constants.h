#pragma once

// Fixed numbers of the board on screen, the pieces and the main window.
namespace tavora {

inline constexpr int kCellPixels = 32;  // a cell on screen
inline constexpr int kPieceWindowSize = 320;

inline constexpr int kMainWidth = 900;
inline constexpr int kMainHeight = 746;

// The grid image inside the main window, and the first cell inside it.
inline constexpr int kGridImageLeft = 341;
inline constexpr int kGridImageTop = 247;
inline constexpr int kGridImageSize = 322;
inline constexpr int kFirstCellLeft = 342;
inline constexpr int kFirstCellTop = 248;

inline constexpr int kClockPeriodMs = 1000;
inline constexpr int kSolvedPauseMs = 1000;

// What is being played: nothing, a player's package, or a random board.
enum class GameMode { None = 0, PlayerGame = 1, RandomBoard = 2 };

}  // namespace tavora
