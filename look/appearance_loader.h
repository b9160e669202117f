#pragma once

#include "look/archive_info.h"
#include "model/program_state.h"

namespace tavora {

class Appearance;
class Messages;

// Lists the skins and piece sets and applies the ones chosen, keeping the
// program state (lists, rows and names in use, frame colour) and what the
// windows draw with (the Appearance) in step. Every fault falls back to the
// built-in skin "Black" or set "Klasyk" with a message; nothing half loaded
// ever reaches the windows.
class AppearanceLoader {
public:
    AppearanceLoader(ProgramState& state, Appearance& appearance, Messages& messages);

    // Rebuilds both lists from the program folder's "Skins/" and "Puzzles/",
    // the built-in rows first. False when an archive is damaged: the message
    // naming the first such file has been shown (only that one), and the
    // program has to end.
    bool listAppearance();
    // The same with lists made already (see listContent), whose built-in rows
    // get their previews here.
    bool listAppearance(ArchiveListing<SkinInfo> skins, ArchiveListing<PieceSetInfo> sets);

    // Applies a skin. Start-up: the row named by the configured skin name
    // (message 15 and the built-in skin when there is none). Change: the row
    // of state.appearance.skinIndex. Language only: the pictures that carry
    // words, of the skin in use, in the current language. An archive that
    // cannot be opened (message 14) or holds a picture that cannot be read
    // (message 13) gives the whole built-in skin. Afterwards the settings'
    // skin name, skinIndex and skinColour describe the skin on screen.
    void loadSkin(SkinLoadMode mode);

    // Applies the piece set named by the settings' piece-set name. A name in
    // no row, an archive that cannot be opened or a tile strip that cannot be
    // read or is smaller than 320 x 32 gives message 16 and the built-in set.
    // An archive that lacks its tile strip entry leaves the tiles as they are.
    void loadPieceSet();
    // What choosing a skin and a piece set in the settings window does: the
    // skin of row `skinRow` is applied unless it is the one in use, and the
    // set of row `pieceSetRow` likewise; an unchanged choice reloads nothing.
    // The set is applied by its row, not by the first set of its name, so of
    // two sets with one name the one chosen is applied.
    void applyChoice(int skinRow, int pieceSetRow);
    // Applies row `row` of the piece-set list; its name becomes the settings'
    // piece-set name. Faults as for loadPieceSet; a row outside the list
    // gives the built-in set.
    void loadPieceSetRow(int row);

private:
    void loadBuiltInSkin();
    void loadBuiltInTiles();
    // Applies the row of state.appearance.pieceSetIndex.
    void applyPieceSetRow();

    ProgramState& m_state;
    Appearance& m_appearance;
    Messages& m_messages;
};

}  // namespace tavora
