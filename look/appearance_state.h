#pragma once

#include <vector>

#include "look/piece_set_info.h"
#include "look/skin_colour.h"
#include "look/skin_info.h"

// What the program keeps about skins and piece sets for the whole run. The
// names of the skin and the set in use belong to the settings (they are
// stored in the configuration file); everything else is here.
namespace tavora {

// How a skin is applied. Start-up looks the configured name up; a change
// applies the row the player chose; a language switch reloads only the
// pictures that carry words.
enum class SkinLoadMode { LanguageOnly = 0, Change = 1, StartUp = 2 };
// Both modes look the set up by its name (the settings window applies the
// row it shows instead, see AppearanceLoader::loadPieceSetRow).
enum class PieceSetLoadMode { Change = 1, StartUp = 2 };

struct AppearanceState {
    std::vector<SkinInfo> skinList;          // row 0 is the built-in skin
    int skinIndex = 0;                       // the row in use; 0 is the built-in skin
    SkinColour skinColor;                    // "Kolor" of the skin in use
    std::vector<PieceSetInfo> pieceSetList;  // row 0 is the built-in set
    int pieceSetIndex = 0;                   // the row in use; 0 is the built-in set
};

}  // namespace tavora
