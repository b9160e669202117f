#pragma once

#include "ui/skin_dialog.h"

namespace tavora {

class ListPanel;

// Lists the stored players to resume one of them. Confirming reports the
// player chosen (confirmed()); whoever resumes the game closes the window,
// or leaves it open for another choice when the player cannot go on.
//
// Keys: Enter confirms, Escape cancels, Up and Down move the selection,
// Alt+F4 does nothing. A double click anywhere on the list confirms. Tab
// goes from the list to Cancel and Ok.
class ContinueWindow : public SkinDialog {
    Q_OBJECT
public:
    ContinueWindow(DialogContext& context, QWidget* parent = nullptr);

    // Shows the window modally with the players listed from the top and the
    // first one selected; returns how it was closed (Accepted once a player
    // is resumed).
    int run(const QStringList& playerNames);
    // Lists these players instead, from the top with the first selected.
    void listPlayers(const QStringList& playerNames);

    void confirm();
    void cancel();
    void setAccessibleNames(const AccessibleNames& names) override;

    // The controls by their roles, for tests.
    ListPanel& playerList() const { return *m_players; }
    QWidget* confirmArea() const { return m_confirm; }
    QWidget* cancelArea() const { return m_cancel; }

signals:
    // The row of the player chosen.
    void confirmed(int player);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    ListPanel* m_players;
    QWidget* m_confirm;
    QWidget* m_cancel;
};

}  // namespace tavora
