#pragma once

#include "ui/skin_dialog.h"

namespace tavora {

class ListPanel;

// Resumes a stored player at the board where he stopped, with the time he
// has counted so far. Unsaved progress of the game in progress is written
// first. A player whose package is gone, cannot be read or has no board
// left for him gets a message; the window stays open for another choice and
// the stored player is kept.
//
// Keys: Enter confirms, Escape cancels, Up and Down move the selection,
// Alt+F4 does nothing. A double click anywhere on the list confirms.
class ContinueWindow : public SkinDialog {
    Q_OBJECT
public:
    ContinueWindow(DialogContext& context, QWidget* parent = nullptr);

    // Shows the window modally with the players listed from the top and the
    // first one selected; returns once it is closed.
    void showContinue();

    void confirm();
    // Closes the window and brings the interrupted game back.
    void cancel();

    // The controls by their roles, for tests.
    ListPanel& playerList() const { return *m_players; }
    QWidget* confirmArea() const { return m_confirm; }
    QWidget* cancelArea() const { return m_cancel; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    ListPanel* m_players;
    QWidget* m_confirm;
    QWidget* m_cancel;
};

}  // namespace tavora
