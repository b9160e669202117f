#include "ui/about_window.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "model/play.h"
#include "ui/window_layout.h"
#include "widgets/skin_label.h"

namespace tavora {

AboutWindow::AboutWindow(DialogContext& context, QWidget* parent)
    : SkinDialog(context, QStringLiteral("Tavora about"), kAboutSize, SkinSlot::About, parent) {
    setFocusPolicy(Qt::StrongFocus);
    m_close = addButtonArea(kAboutClose, [this] { closeAbout(); });
}

void AboutWindow::showAbout() {
    placeBesideMain(kAboutOffset);
    m_context.play.hideBoard();
    QCoreApplication::processEvents();
    exec();
}

void AboutWindow::closeAbout() {
    if (isVisible()) {
        closeAndShowBoard();
    }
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
