#include "ui/about_window.h"

#include <QKeyEvent>

#include "ui/window_layout.h"
#include "widgets/skin_label.h"

namespace tavora {

AboutWindow::AboutWindow(DialogContext& context, QWidget* parent)
    : SkinDialog(context, QStringLiteral("Tavora about"), kAboutSize, SkinSlot::About, parent) {
    // Keys reach the window itself, but Tab goes round its controls only.
    setFocusPolicy(Qt::ClickFocus);
    m_close = addButtonArea(kAboutClose, [this] { closeAbout(); });
}

int AboutWindow::run() {
    placeBesideMain(kAboutOffset);
    return exec();
}

void AboutWindow::setAccessibleNames(const AccessibleNames& names) {
    setAccessibleName(names.about);
    m_close->setAccessibleName(names.close);
}

void AboutWindow::closeAbout() {
    closeConfirmed();
}

void AboutWindow::reject() {
    closeAbout();
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        closeAbout();
        return;
    }
    // No other key does anything; Enter must not close it as a default
    // button would.
    event->accept();
}

}  // namespace tavora
