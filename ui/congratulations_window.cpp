#include "ui/congratulations_window.h"

#include <QDateTime>
#include <QKeyEvent>

#include "model/dialog_rules.h"
#include "model/program_state.h"
#include "model/storage.h"
#include "model/texts.h"
#include "ui/window_layout.h"
#include "widgets/skin_label.h"

namespace tavora {

CongratulationsWindow::CongratulationsWindow(DialogContext& context, QWidget* parent)
    : SkinDialog(context, QStringLiteral("Tavora congratulations"), kCongratulationsSize,
                 SkinSlot::Congratulations, parent) {
    setFocusPolicy(Qt::StrongFocus);
    m_text = new SkinLabel(this, kCongratulationsText);
    m_text->setTextColour(palette().color(QPalette::WindowText));
    m_close = addButtonArea(kCongratulationsClose, [this] { closeCongratulations(); });
}

QString CongratulationsWindow::shownText() const {
    return m_text->text();
}

QWidget* CongratulationsWindow::textLabel() const {
    return m_text;
}

void CongratulationsWindow::showCongratulations() {
    placeBesideMain(kCongratulationsOffset);
    const ProgramState& state = m_context.state;
    const PlayerRecord* player = currentPlayer(state);
    QString text = congratulationsText(languageCode(), player != nullptr ? player->name : QString(),
                                       player != nullptr ? player->packageName : QString(),
                                       static_cast<int>(state.game.packageInPlay.boards.size()),
                                       player != nullptr ? player->time : 0);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_text->setText(text);
    exec();
}

void CongratulationsWindow::closeCongratulations() {
    if (!isVisible()) {
        return;
    }
    closeWindow();
    ProgramState& state = m_context.state;
    addStatisticsEntry(state, QDateTime::currentDateTime());
    m_context.storage.writeStatistics();
    removeCurrentPlayer(state);
    m_context.storage.writePlayers();
    emit resultRecorded();
}

void CongratulationsWindow::reject() {
    // Only the Close area and Enter close it: the result must be recorded.
}

void CongratulationsWindow::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (isEnter(event)) {
        closeCongratulations();
    }
    // Escape and Alt+F4 do nothing.
}

}  // namespace tavora
