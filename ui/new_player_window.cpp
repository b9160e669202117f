/*
 * Collects a new player's name in a plain line edit and a package choice from a skinned list, and
 * reports both through confirmed without closing. Keys typed in the name field are caught by the
 * event filter before the field sees them, and keys with focus elsewhere reach keyPressEvent. Both
 * routes go through handleKey, so Enter, Escape and Alt+F4 act the same wherever the focus is.
 */
#include "ui/new_player_window.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "ui/window_layout.h"
#include "widgets/list_panel.h"
#include "widgets/scroll_bar.h"
#include "widgets/skin_label.h"

namespace tavora {

NewPlayerWindow::NewPlayerWindow(DialogContext& context, QWidget* parent)
    : SkinDialog(context, QStringLiteral("Tavora new player"), kNewPlayerSize, SkinSlot::NewPlayer,
                 parent) {
    // A plain field that blends into the white box painted in the picture.
    m_name = new QLineEdit(this);
    m_name->setGeometry(kNewPlayerName);
    m_name->setFrame(false);
    m_name->setFont(captionFont());
    m_name->setTextMargins(0, 0, 0, 0);
    m_name->setStyleSheet(QStringLiteral(
        "QLineEdit { border: none; padding: 0px; margin: 0px; background: white; color: black; }"));
    // The window filters the field's events so Enter and Escape can be taken before the line edit
    // handles them.
    m_name->installEventFilter(this);

    m_packages = new ListPanel(this, textListLayout(kNewPlayerListClip, kNewPlayerListBar));
    skinScrollBar(*m_packages);
    m_confirm = addButtonArea(kNewPlayerConfirm, [this] { confirm(); });
    m_cancel = addButtonArea(kNewPlayerCancel, [this] { cancel(); });
    setTabOrder(m_name, m_packages->surface());
    setTabOrder(m_packages->surface(), m_cancel);
    setTabOrder(m_cancel, m_confirm);
    m_name->setFocus();
}

void NewPlayerWindow::setAccessibleNames(const AccessibleNames& names) {
    setAccessibleName(names.newPlayer);
    m_name->setAccessibleName(names.playerName);
    m_packages->setAccessibleName(names.packages);
    m_packages->scrollBar()->setAccessibleName(names.scrollBar);
    m_confirm->setAccessibleName(names.confirm);
    m_cancel->setAccessibleName(names.cancel);
}

QWidget* NewPlayerWindow::confirmArea() const {
    return m_confirm;
}

QWidget* NewPlayerWindow::cancelArea() const {
    return m_cancel;
}

int NewPlayerWindow::run(const QStringList& packageNames) {
    placeBesideMain(kNewPlayerOffset);
    m_packages->setTextRows(packageNames);
    m_packages->showFromTop();
    // The name is cleared and the package list refilled on each run, so nothing from an earlier
    // run remains.
    m_name->clear();
    m_name->setFocus();
    return exec();
}

void NewPlayerWindow::confirm() {
    // A key or click that arrives after the window is hidden reports nothing.
    if (isVisible()) {
        emit confirmed(m_name->text(), m_packages->selected());
    }
}

void NewPlayerWindow::cancel() {
    closeCancelled();
}

void NewPlayerWindow::reject() {
    // A close request of the window system cancels.
    cancel();
}

bool NewPlayerWindow::handleKey(QKeyEvent* event) {
    if (isAltF4(event)) {
        // Alt+F4 is swallowed: returning true keeps it from the field, and nothing closes.
        return true;
    }
    if (isEnter(event)) {
        confirm();
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return true;
    }
    if (event->key() == Qt::Key_Down) {
        m_packages->selectNext();
    } else if (event->key() == Qt::Key_Up) {
        m_packages->selectPrevious();
    }
    return false;  // the field still gets every other key, Up and Down too
}

bool NewPlayerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_name && event->type() == QEvent::KeyPress) {
        return handleKey(static_cast<QKeyEvent*>(event));
    }
    return SkinDialog::eventFilter(watched, event);
}

void NewPlayerWindow::keyPressEvent(QKeyEvent* event) {
    // Keys the name field lets through were seen by the filter already.
    if (focusWidget() != m_name) {
        handleKey(event);
    }
    // Accepted whatever happens, so no key goes on to the parent.
    event->accept();
}

}  // namespace tavora
