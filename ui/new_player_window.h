#pragma once

#include "ui/skin_dialog.h"

class QLineEdit;

namespace tavora {

class ListPanel;

// Creates a player: the user types a name, picks a package and confirms.
// Confirming stores the new player at once and starts the package's first
// board; the name is refused with a message, and the window stays open, when
// it is empty, already taken (letter case counts) or holds characters the
// players file cannot hold. A package that cannot be read creates no player.
//
// Keys: Enter confirms and Escape cancels (neither reaches the name);
// Alt+F4 does nothing; Up and Down move the package selection and still
// reach the name field.
class NewPlayerWindow : public SkinDialog {
    Q_OBJECT
public:
    NewPlayerWindow(DialogContext& context, QWidget* parent = nullptr);

    // Shows the window modally with an empty name, the packages listed from
    // the top and the first one selected; returns once it is closed.
    void showNewPlayer();

    void confirm();
    // Closes the window and brings the interrupted game back.
    void cancel();

    // The controls by their roles, for tests.
    QLineEdit* nameField() const { return m_name; }
    ListPanel& packageList() const { return *m_packages; }
    QWidget* confirmArea() const;
    QWidget* cancelArea() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    // The window's own keys; true when the key is used up.
    bool handleKey(QKeyEvent* event);

    QLineEdit* m_name;
    ListPanel* m_packages;
    QWidget* m_confirm;
    QWidget* m_cancel;
};

}  // namespace tavora
