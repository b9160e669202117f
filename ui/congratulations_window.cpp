/*
 * Shows a finished-package summary in a modal skinned dialog that only the Close area and Enter
 * can end. run places the window beside the main one, turns carriage returns into line breaks in
 * both the label and its accessible name, then blocks in exec until closeCongratulations ends it
 * through closeConfirmed. reject is left empty, so the dialog's usual close paths do nothing.
 */
#include "ui/congratulations_window.h"

#include <QKeyEvent>

#include "ui/window_layout.h"
#include "widgets/skin_label.h"

namespace tavora {

CongratulationsWindow::CongratulationsWindow(DialogContext& context, QWidget* parent)
    : SkinDialog(context, QStringLiteral("Tavora congratulations"), kCongratulationsSize,
                 SkinSlot::Congratulations, parent) {
    // Keys reach the window itself, but Tab goes round its controls only.
    setFocusPolicy(Qt::ClickFocus);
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

int CongratulationsWindow::run(const QString& summary) {
    placeBesideMain(kCongratulationsOffset);
    QString text = summary;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_text->setText(text);
    // The accessible name carries the same converted text, so a screen reader reads the summary as
    // it is shown.
    m_text->setAccessibleName(text);
    return exec();
}

void CongratulationsWindow::setAccessibleNames(const AccessibleNames& names) {
    setAccessibleName(names.congratulations);
    m_close->setAccessibleName(names.close);
}

void CongratulationsWindow::closeCongratulations() {
    closeConfirmed();
}

void CongratulationsWindow::reject() {
    // Only the Close area and Enter close it.
}

void CongratulationsWindow::keyPressEvent(QKeyEvent* event) {
    // Every key is accepted, so none goes on to the parent; only Enter has an effect.
    event->accept();
    if (isEnter(event)) {
        closeCongratulations();
    }
    // Escape and Alt+F4 do nothing.
}

}  // namespace tavora
