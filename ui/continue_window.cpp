/*
 * Lets the user pick a stored player from a skinned list to resume. The constructor wires a double
 * click on the list, the Ok area and Enter to confirm, and Cancel, Escape and window close
 * requests to cancel. confirm only emits confirmed with the list's selected row and leaves closing
 * to whoever listens. run places the window, fills the list through listPlayers and blocks in
 * exec.
 */
#include "ui/continue_window.h"

#include <QKeyEvent>

#include "ui/window_layout.h"
#include "widgets/list_panel.h"
#include "widgets/scroll_bar.h"
#include "widgets/skin_label.h"

namespace tavora {

ContinueWindow::ContinueWindow(DialogContext& context, QWidget* parent)
    : SkinDialog(context, QStringLiteral("Tavora continue"), kContinueSize, SkinSlot::Continue,
                 parent) {
    // Keys reach the window itself, but Tab goes round its controls only.
    setFocusPolicy(Qt::ClickFocus);
    m_players = new ListPanel(this, textListLayout(kContinueListClip, kContinueListBar));
    skinScrollBar(*m_players);
    connect(m_players, &ListPanel::surfaceDoubleClicked, this, &ContinueWindow::confirm);
    m_confirm = addButtonArea(kContinueConfirm, [this] { confirm(); });
    m_cancel = addButtonArea(kContinueCancel, [this] { cancel(); });
    // Tab runs list surface, Cancel, Ok, which differs from the order the two areas were created
    // in.
    setTabOrder(m_players->surface(), m_cancel);
    setTabOrder(m_cancel, m_confirm);
}

void ContinueWindow::setAccessibleNames(const AccessibleNames& names) {
    setAccessibleName(names.continuation);
    m_players->setAccessibleName(names.players);
    m_players->scrollBar()->setAccessibleName(names.scrollBar);
    m_confirm->setAccessibleName(names.confirm);
    m_cancel->setAccessibleName(names.cancel);
}

int ContinueWindow::run(const QStringList& playerNames) {
    placeBesideMain(kContinueOffset);
    listPlayers(playerNames);
    return exec();
}

void ContinueWindow::listPlayers(const QStringList& playerNames) {
    m_players->setTextRows(playerNames);
    m_players->showFromTop();
}

void ContinueWindow::confirm() {
    // A double click or key that arrives while the window is hidden reports nothing.
    if (isVisible()) {
        emit confirmed(m_players->selected());
    }
}

void ContinueWindow::cancel() {
    closeCancelled();
}

void ContinueWindow::reject() {
    // A close request of the window system cancels.
    cancel();
}

void ContinueWindow::keyPressEvent(QKeyEvent* event) {
    // Accepted up front, so Alt+F4 stays accepted and is swallowed; only keys that fall to the
    // last branch are ignored again and can propagate.
    event->accept();
    if (isAltF4(event)) {
        return;
    }
    if (isEnter(event)) {
        confirm();
    } else if (event->key() == Qt::Key_Escape) {
        cancel();
    } else if (event->key() == Qt::Key_Down) {
        m_players->selectNext();
    } else if (event->key() == Qt::Key_Up) {
        m_players->selectPrevious();
    } else {
        event->ignore();
    }
}

}  // namespace tavora
