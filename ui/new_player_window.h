#pragma once

#include "ui/skin_dialog.h"

class QLineEdit;

namespace tavora {

class ListPanel;

// Where a new player is named and given a package. Confirming reports the
// name as typed and the package chosen (confirmed()); whoever creates the
// player closes the window once it is done, or leaves it open, with the
// name and the choice kept, to say what is wrong.
//
// Keys: Enter confirms and Escape cancels (neither reaches the name);
// Alt+F4 does nothing; Up and Down move the package selection and still
// reach the name field. Tab goes from the name to the packages (where the
// list's own keys work) and on to Cancel and Ok.
class NewPlayerWindow : public SkinDialog {
    Q_OBJECT
public:
    NewPlayerWindow(DialogContext& context, QWidget* parent = nullptr);

    // Shows the window modally with an empty name, the packages listed from
    // the top and the first one selected; returns how it was closed
    // (Accepted once a player is created).
    int run(const QStringList& packageNames);

    void confirm();
    void cancel();
    void setAccessibleNames(const AccessibleNames& names) override;

    // The controls by their roles, for tests.
    QLineEdit* nameField() const { return m_name; }
    ListPanel& packageList() const { return *m_packages; }
    QWidget* confirmArea() const;
    QWidget* cancelArea() const;

signals:
    // The name as typed, and the row of the package chosen (-1 with none).
    void confirmed(const QString& name, int package);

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
