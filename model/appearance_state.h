#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "data/skin_colour.h"

// What the program keeps about skins and piece sets for the whole run. The
// names of the skin and the set in use belong to the settings (they are
// stored in the configuration file); everything else is here.
namespace tavora {

// The previews are kept as their JPEG data, checked to decode when the lists
// are built and decoded only when the settings window first draws them.

// One row of the skin list.
struct SkinInfo {
    QString name;          // "Name": shown in the settings window, stored in the configuration
    QString fileName;      // the archive's file name without folder; empty for the built-in skin
    QString author;        // "Autor": shown in the settings window
    QString date;          // "Data": a date as the author wrote it; kept, never shown
    SkinColour colour;     // "Kolor": the colour of the settings window's selection frames
    QByteArray preview;    // "mini.jpg" (120 x 100) as stored, found sound; empty when none
    int previewScale = 1;  // preview pixels a layout pixel: 2 for a built-in one at 2x
};

// One row of the piece-set list.
struct PieceSetInfo {
    QString name;          // "Name": shown in the settings window, stored in the configuration
    QString file;          // "File": the archive entry holding the tile strip; empty when built in
    QString fileName;      // the archive's file name without folder; empty for the built-in set
    QString author;        // "Autor": kept, never shown
    QString date;          // "Data": kept, never shown
    QByteArray preview;    // a JPEG drawn in the settings window, found sound; empty when none
    int previewScale = 1;  // preview pixels a layout pixel: 2 for a built-in one at 2x
};

// How a skin is applied. Start-up looks the configured name up; a change
// applies the row the player chose; a language switch reloads only the
// pictures that carry words.
enum class SkinLoadMode { LanguageOnly = 0, Change = 1, StartUp = 2 };

struct AppearanceState {
    std::vector<SkinInfo> skinList;          // row 0 is the built-in skin
    int skinIndex = 0;                       // the row in use; 0 is the built-in skin
    SkinColour skinColour;                   // "Kolor" of the skin in use
    std::vector<PieceSetInfo> pieceSetList;  // row 0 is the built-in set
    int pieceSetIndex = 0;                   // the row in use; 0 is the built-in set
};

}  // namespace tavora
