#include "ui/skin_dialog.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "model/messages.h"
#include "model/play.h"
#include "model/program_state.h"
#include "platform/window_place.h"
#include "widgets/image_view.h"
#include "widgets/skin_label.h"

namespace tavora {

SkinDialog::SkinDialog(DialogContext& context, const QString& title, QSize size, SkinSlot picture,
                       QWidget* parent)
    : QDialog(parent), m_context(context) {
    setUpFramelessWindow(this, title, size, Qt::Dialog);
    setModal(true);
    setFont(captionFont());
    m_place = new WindowPlace(this);
    m_background = new ImageView(this, QRect(QPoint(0, 0), size));

    auto showPicture = [this, picture] {
        m_background->setImage(m_context.appearance.picture(picture));
    };
    showPicture();
    connect(&context.appearance, &Appearance::skinChanged, this, showPicture);
}

void SkinDialog::placeBesideMain(QPoint offset) {
    m_place->moveTo(m_context.mainPlace() + offset);
}

SkinLabel* SkinDialog::addButtonArea(QRect area, std::function<void()> action) {
    auto* label = new SkinLabel(this, area, true);
    connect(label, &SkinLabel::clicked, this, std::move(action));
    return label;
}

void SkinDialog::closeWindow() {
    done(Accepted);
    QCoreApplication::processEvents();
}

void SkinDialog::closeAndShowBoard() {
    closeWindow();
    m_context.play.showBoard();
}

void SkinDialog::showMessage(const QString& text) {
    m_context.messages.showWarning(text);
}

const QString& SkinDialog::languageCode() const {
    return m_context.state.settings.languageCode;
}

bool SkinDialog::isAltF4(const QKeyEvent* event) {
    return event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier;
}

bool SkinDialog::isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace tavora
