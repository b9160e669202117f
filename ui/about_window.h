#pragma once

#include "ui/skin_dialog.h"

namespace tavora {

// The program's information, all of it painted into the skin's picture,
// with a Close area. Escape closes it too.
class AboutWindow : public SkinDialog {
    Q_OBJECT
public:
    AboutWindow(DialogContext& context, QWidget* parent = nullptr);

    // Shows the window modally and returns once it is closed.
    int run();
    void closeAbout();

    QWidget* closeArea() const { return m_close; }

    void setAccessibleNames(const AccessibleNames& names) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    QWidget* m_close;
};

}  // namespace tavora
