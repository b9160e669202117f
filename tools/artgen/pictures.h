#pragma once

#include <QImage>
#include <QPolygon>

#include "tools/artgen/art_style.h"

// Every picture the generator draws, each at the exact size its window or
// loader expects (see layout.h), in layout pixels: `scale` 2 gives the same
// picture with twice the pixels each way for high-density screens.
namespace tavora::artgen {

// Main window: background with the Polish menu strip, the board panel with
// the Polish headings, and the two English overlays cut from the same art.
QImage mainBackground(const Palette& palette, int scale);    // "oknoglowne", 900 x 750
QImage boardPanel(const Palette& palette, int scale);        // "oknorozgrywki", 844 x 664
QImage englishMenuStrip(const Palette& palette, int scale);  // "menugame", 134 x 19
QImage englishInfoPanel(const Palette& palette, int scale);  // "aboutgame", 118 x 231

// Game menu pages, light where the program writes its black entries.
QImage gameMenuPage(const Palette& palette, int scale);  // "menugra", 160 x 129
QImage helpMenuPage(const Palette& palette, int scale);  // "menupomoc", 160 x 129

// Dialog windows, with their words in the given language.
QImage continueWindow(const Palette& palette, Language language, int scale);         // 290 x 430
QImage newPlayerWindow(const Palette& palette, Language language, int scale);        // 633 x 430
QImage statisticsWindow(const Palette& palette, Language language, int scale);       // 288 x 429
QImage recordsWindow(const Palette& palette, Language language, int scale);          // 620 x 510
QImage settingsWindow(const Palette& palette, Language language, int scale);         // 614 x 506
QImage aboutWindow(const Palette& palette, Language language, int scale);            // 304 x 266
QImage congratulationsWindow(const Palette& palette, Language language, int scale);  // 263 x 297
// "butleft" / "butright", 33 x 49
QImage arrowButton(const Palette& palette, bool right, int scale);

// Scroll-bar bitmaps, drawn on white (their transparent colour).
QImage scrollUpButton(const Palette& palette, int scale);    // "bmptop", 16 x 16
QImage scrollDownButton(const Palette& palette, int scale);  // "bmpdown", 16 x 16
QImage scrollSlider(const Palette& palette, int scale);      // "bmpslider", 16 x 267

// The warning dialog's own pictures; they do not follow the skin.
enum class WarningButton { Yes, No, Cancel, Close };
enum class WarningIcon { Information, Question, Warning };
QImage warningBackground(Language language, int scale);                    // 308 x 189
QImage warningButton(WarningButton button, Language language, int scale);  // 75 x 30
QImage warningIcon(WarningIcon icon, int scale);                           // 40 x 63
// The dialog's window shape (18 points, the last repeating the first).
QPolygon warningShape();

// Tiles: the grid cells, and the two piece sets with their previews.
QImage gridTiles(int scale);       // "siatka", 140 x 35
QImage classicTiles(int scale);    // "but35", 355 x 35
QImage classicPreview(int scale);  // "klockimini", 160 x 16
QImage stoneTiles(int scale);      // the "Kamienie" set, 355 x 35
QImage stonePreview(int scale);    // its preview, 160 x 16
// Archives hold 1x pictures only.
QImage patternTiles();    // the "Wzory" set: colours, patterns and numbers, 320 x 32
QImage patternPreview();  // its preview, 160 x 16

// The skin's preview for the settings window: the main window in play,
// scaled down ("mini", 120 x 100).
QImage skinPreview(const Palette& palette, int scale);

}  // namespace tavora::artgen
