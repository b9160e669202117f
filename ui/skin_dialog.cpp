/*
 * Gives every skinned dialog its common frame: the constructor makes a frameless modal window
 * whose background picture covers the whole window and is refreshed through followSkin at each
 * skin change. Subclasses add clickable areas with addButtonArea, call placeBesideMain before
 * exec, and end exec with closeConfirmed or closeCancelled, which report Accepted or Rejected.
 */
#include "ui/skin_dialog.h"

#include <QKeyEvent>

#include "platform/window_place.h"
#include "widgets/accessibility.h"
#include "widgets/image_view.h"
#include "widgets/list_panel.h"
#include "widgets/skin_label.h"

namespace tavora {

SkinDialog::SkinDialog(DialogContext& context, const QString& title, QSize size, SkinSlot picture,
                       QWidget* parent)
    : QDialog(parent), m_context(context) {
    setAccessibleRole(this, QAccessible::Dialog);
    setUpFramelessWindow(this, title, size, Qt::Dialog);
    setModal(true);
    setFont(captionFont());
    m_place = new WindowPlace(this);
    // Made before any subclass adds its children, so it lies beneath them all.
    m_background = new ImageView(this, QRect(QPoint(0, 0), size));

    followSkin(
        [this, picture] { m_background->setPicture(m_context.appearance.skinPicture(picture)); });
}

void SkinDialog::followSkin(std::function<void()> apply) {
    // Must run before `apply` is moved into the connection, which would leave it empty.
    apply();
    connect(&m_context.appearance, &Appearance::skinChanged, this, std::move(apply));
}

void SkinDialog::skinScrollBar(ListPanel& list) {
    // `list` is held by reference for as long as this dialog lives, so it must live as long.
    followSkin([this, &list] {
        const Appearance& look = m_context.appearance;
        list.setScrollPictures(look.skinPicture(SkinSlot::ScrollUp),
                               look.skinPicture(SkinSlot::ScrollDown),
                               look.skinPicture(SkinSlot::ScrollSlider));
    });
}

void SkinDialog::placeBesideMain(QPoint offset) {
    // The main window's place is asked for at every placement, so a move of the main window
    // between showings is followed.
    m_place->moveTo(m_context.mainPlace() + offset);
}

SkinLabel* SkinDialog::addButtonArea(QRect area, std::function<void()> action) {
    auto* label = new SkinLabel(this, area, true);
    label->makeKeyboardButton();
    connect(label, &SkinLabel::clicked, this, std::move(action));
    return label;
}

void SkinDialog::closeConfirmed() {
    if (isVisible()) {
        done(Accepted);
    }
}

void SkinDialog::closeCancelled() {
    if (isVisible()) {
        done(Rejected);
    }
}

bool SkinDialog::isAltF4(const QKeyEvent* event) {
    return event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier;
}

bool SkinDialog::isEnter(const QKeyEvent* event) {
    // Return is the main keyboard's key, Enter the keypad's.
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace tavora
