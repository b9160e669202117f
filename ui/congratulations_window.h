#pragma once

#include "ui/skin_dialog.h"

namespace tavora {

class SkinLabel;

// Sums up a finished package: the player, the package, its number of boards
// and the time, already stored when it opens. Only the Close area and Enter
// close it; Escape and Alt+F4 do nothing, nor does a close request of the
// window system.
class CongratulationsWindow : public SkinDialog {
    Q_OBJECT
public:
    CongratulationsWindow(DialogContext& context, QWidget* parent = nullptr);

    // Shows the summary (each carriage return starts a line) modally;
    // returns once the window is closed.
    int run(const QString& summary);
    void closeCongratulations();

    // The summary as shown, line breaks in place of carriage returns.
    QString shownText() const;
    QWidget* closeArea() const { return m_close; }
    QWidget* textLabel() const;

    void setAccessibleNames(const AccessibleNames& names) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    QWidget* m_close;
    SkinLabel* m_text;
};

}  // namespace tavora
