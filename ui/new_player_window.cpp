#include "ui/new_player_window.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "model/dialog_rules.h"
#include "model/play.h"
#include "model/program_state.h"
#include "model/storage.h"
#include "model/texts.h"
#include "ui/window_layout.h"
#include "widgets/list_panel.h"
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
    m_name->installEventFilter(this);

    m_packages = new ListPanel(this, textListLayout(kNewPlayerListClip, kNewPlayerListBar),
                               context.appearance);
    m_confirm = addButtonArea(kNewPlayerConfirm, [this] { confirm(); });
    m_cancel = addButtonArea(kNewPlayerCancel, [this] { cancel(); });
    m_name->setFocus();
}

QWidget* NewPlayerWindow::confirmArea() const {
    return m_confirm;
}

QWidget* NewPlayerWindow::cancelArea() const {
    return m_cancel;
}

void NewPlayerWindow::showNewPlayer() {
    placeBesideMain(kNewPlayerOffset);
    QStringList names;
    for (const PackageInfo& package : m_context.state.packages) {
        names << package.name;
    }
    m_packages->setTextRows(names);
    m_packages->showFromTop();
    m_name->clear();
    m_name->setFocus();
    exec();
}

void NewPlayerWindow::confirm() {
    ProgramState& state = m_context.state;
    const QString name = m_name->text();
    switch (checkNewPlayerName(name, state.players)) {
        case NameCheck::Empty:
            showMessage(messageText(MessageCode::EmptyPlayerName, state.settings));
            return;
        case NameCheck::Taken:
            showMessage(messageText(MessageCode::PlayerExists, state.settings));
            return;
        case NameCheck::Unstorable:
            showMessage(unstorableNameMessage(unstorableCharacters(name), languageCode()));
            return;
        case NameCheck::Accepted:
            break;
    }
    // Without a package there is nothing to give the new player.
    const int chosen = m_packages->selected();
    if (chosen < 0 || static_cast<size_t>(chosen) >= state.packages.size()) {
        showMessage(messageText(MessageCode::PackageUnreadable, state.settings));
        return;
    }
    // Read aside, so that a package that has gone bad since the start
    // leaves the interrupted game as it was.
    const QString filePath = state.packages[static_cast<size_t>(chosen)].filePath;
    Package package;
    if (!m_context.storage.readPackage(filePath, package) || package.boards.empty()) {
        showMessage(messageText(MessageCode::PackageUnreadable, state.settings));
        return;
    }

    state.players.push_back({name, package.name, 0, 0, QDateTime::currentDateTime()});
    const int player = static_cast<int>(state.players.size()) - 1;
    // Marked first, so a failed write is tried again at the next occasion.
    state.game.playersDirty = true;
    m_context.storage.writePlayers();
    closeWindow();
    // Entered once the window is gone: a tick of the interrupted game's
    // clock while it closes cannot count against the new player.
    enterPlayerGame(state.game, filePath, std::move(package), player, 0, 0);
    m_context.play.startBoard(state.game.currentBoardIndex);
}

void NewPlayerWindow::cancel() {
    if (isVisible()) {
        closeAndShowBoard();
    }
}

void NewPlayerWindow::reject() {
    // A close request of the window system cancels.
    cancel();
}

bool NewPlayerWindow::handleKey(QKeyEvent* event) {
    if (isAltF4(event)) {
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
    event->accept();
}

}  // namespace tavora
