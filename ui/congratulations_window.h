#pragma once

#include "ui/skin_dialog.h"

namespace tavora {

class SkinLabel;

// Sums up a finished package: the player, the package, its number of boards
// and the time. Closing it (the Close area or Enter; Escape and Alt+F4 do
// nothing, nor does a close request of the window system) enters the result
// in the statistics and writes them, removes the player and writes the
// players file, so a finished player never comes back, and then asks for the
// statistics window on that package.
class CongratulationsWindow : public SkinDialog {
    Q_OBJECT
public:
    CongratulationsWindow(DialogContext& context, QWidget* parent = nullptr);

    // Shows the window modally for the current player and the package in
    // play; returns once it is closed.
    void showCongratulations();
    // The closing routine.
    void closeCongratulations();

    // The summary as shown, line breaks in place of carriage returns.
    QString shownText() const;
    QWidget* closeArea() const { return m_close; }
    QWidget* textLabel() const;

signals:
    // The result is recorded: the statistics window should open on the
    // package just finished.
    void resultRecorded();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    QWidget* m_close;
    SkinLabel* m_text;
};

}  // namespace tavora
