#include "ui/continue_window.h"

#include <QKeyEvent>

#include "model/dialog_rules.h"
#include "model/play.h"
#include "model/program_state.h"
#include "model/storage.h"
#include "model/texts.h"
#include "ui/window_layout.h"
#include "widgets/list_panel.h"
#include "widgets/skin_label.h"

namespace tavora {

ContinueWindow::ContinueWindow(DialogContext& context, QWidget* parent)
    : SkinDialog(context, QStringLiteral("Tavora continue"), kContinueSize, SkinSlot::Continue,
                 parent) {
    setFocusPolicy(Qt::StrongFocus);
    m_players = new ListPanel(this, textListLayout(kContinueListClip, kContinueListBar),
                              context.appearance);
    connect(m_players, &ListPanel::surfaceDoubleClicked, this, &ContinueWindow::confirm);
    m_confirm = addButtonArea(kContinueConfirm, [this] { confirm(); });
    m_cancel = addButtonArea(kContinueCancel, [this] { cancel(); });
}

void ContinueWindow::showContinue() {
    placeBesideMain(kContinueOffset);
    QStringList names;
    for (const PlayerRecord& player : m_context.state.players) {
        names << player.name;
    }
    m_players->setTextRows(names);
    m_players->showFromTop();
    exec();
}

void ContinueWindow::confirm() {
    ProgramState& state = m_context.state;
    if (state.game.playersDirty) {
        m_context.storage.writePlayers();
    }
    const int selected = m_players->selected();
    if (selected < 0 || static_cast<size_t>(selected) >= state.players.size()) {
        return;  // no player to continue
    }
    const PlayerRecord& player = state.players[static_cast<size_t>(selected)];
    const int found = findPackageByName(state.packages, player.packageName);
    if (found < 0) {
        showMessage(messageText(MessageCode::PackageDeleted, state.settings));
        return;
    }
    // Read aside and checked before anything changes, so a failure leaves
    // the interrupted game and the stored player as they were.
    const QString filePath = state.packages[static_cast<size_t>(found)].filePath;
    Package package;
    if (!m_context.storage.readPackage(filePath, package)) {
        showMessage(messageText(MessageCode::PackageUnreadable, state.settings));
        return;
    }
    switch (checkContinue(player, package)) {
        case ContinueCheck::Finished:
            showMessage(playerFinishedPackageMessage(languageCode()));
            return;
        case ContinueCheck::DamagedProgress:
            showMessage(damagedProgressMessage(languageCode()));
            return;
        case ContinueCheck::Ready:
            break;
    }
    const int boardIndex = player.boardIndex;
    const int time = player.time;
    closeWindow();
    // Entered once the window is gone: a tick of the interrupted game's
    // clock while it closes cannot count against this player.
    enterPlayerGame(state.game, filePath, std::move(package), selected, boardIndex, time);
    m_context.play.startBoard(state.game.currentBoardIndex);
}

void ContinueWindow::cancel() {
    if (isVisible()) {
        closeAndShowBoard();
    }
}

void ContinueWindow::reject() {
    // A close request of the window system cancels.
    cancel();
}

void ContinueWindow::keyPressEvent(QKeyEvent* event) {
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
