#pragma once

#include "model/appearance_state.h"
#include "ui/skin_dialog.h"

namespace tavora {

class ImageView;
class ListPanel;
class SkinStrip;

// Chooses the skin and the piece set. The skins stand side by side in a
// strip scrolled a column at a time by two arrows (shown only while there is
// somewhere to go) or by the mouse wheel, the piece sets in a list with a
// scroll bar; the chosen skin and set are framed in the frame colour of the
// skin in use.
//
// Accepting reports the skin and the set chosen (their rows); cancelling
// reports nothing. Every showing frames the skin and the set in use and
// scrolls the least that brings them into view; otherwise the strip keeps
// its scroll offset and the list its scroll position from one showing to
// the next.
//
// Keys: Enter accepts, Escape cancels, Alt+F4 does nothing. Tab goes round
// the arrows (while they show), the strip, the piece-set list, Cancel and
// Ok; in the strip Left and Right choose the skin beside and bring it into
// view, in the list Up and Down choose the set above or below. No other key
// does anything.
class SettingsWindow : public SkinDialog {
    Q_OBJECT
public:
    SettingsWindow(DialogContext& context, QWidget* parent = nullptr);

    // Takes the skins and piece sets from the program's lists, once they are
    // listed: the strip from its first column, the list from its top.
    void setLists(const AppearanceState& lists);

    // Shows the window modally beside the main window, with the skin and the
    // set in use framed; returns how it was closed (Accepted when the
    // player's choice stands).
    int run(int skinRow, int pieceSetRow);
    // The rows framed as chosen.
    int chosenSkin() const;
    int chosenPieceSet() const;

    void acceptSettings();
    void cancelSettings();
    void setAccessibleNames(const AccessibleNames& names) override;

    // Scroll the strip by one column, as the arrows do.
    void scrollSkinsRight();
    void scrollSkinsLeft();

    // The controls by their roles, for tests.
    SkinStrip& skinStrip() const { return *m_strip; }
    QWidget* skinViewport() const { return m_viewport; }
    ListPanel& pieceSetList() const { return *m_pieceSets; }
    ImageView* leftArrow() const { return m_left; }
    ImageView* rightArrow() const { return m_right; }
    QWidget* acceptArea() const { return m_accept; }
    QWidget* cancelArea() const { return m_cancel; }
    // The 1-based number of the leftmost column while the arrows are in use;
    // 0 with three skins or fewer.
    int firstVisibleSkin() const { return m_firstVisibleSkin; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    ImageView* makeArrow(QRect geometry, SkinSlot picture);
    // Puts column `first` (counted from 1; 0 with every column in view) at
    // the left edge, each arrow shown while there is somewhere to go.
    void showSkinsFrom(int first);
    // Scrolls the least that shows the chosen column whole.
    void showChosenSkin();

    QWidget* m_viewport;
    SkinStrip* m_strip;
    ListPanel* m_pieceSets;
    ImageView* m_left;
    ImageView* m_right;
    QWidget* m_accept;
    QWidget* m_cancel;
    int m_firstVisibleSkin = 0;
};

}  // namespace tavora
