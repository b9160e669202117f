#pragma once

#include <QDialog>
#include <QPoint>
#include <functional>

#include "look/appearance.h"
#include "model/texts.h"

class QKeyEvent;

namespace tavora {

class ImageView;
class ListPanel;
class SkinLabel;
class WindowPlace;

// What the dialog windows are drawn with: the skin's pictures, and the main
// window's place as the program keeps it.
struct DialogContext {
    const Appearance& appearance;
    std::function<QPoint()> mainPlace;
};

// A borderless modal window drawn over one skin picture, opened at a fixed
// offset from the main window. Its picture follows the skin (and so the
// language, which is painted into it). A dialog shows what it is given and
// reports what the player chose; it changes nothing itself. Confirming
// accepts it, cancelling rejects it. Its button areas are reached with Tab
// and pressed with Space or Enter; to screen readers it is a dialog with
// named controls.
class SkinDialog : public QDialog {
    Q_OBJECT
public:
    WindowPlace& place() { return *m_place; }
    ImageView* background() const { return m_background; }

    // What screen readers call the window and its controls, in the language
    // of the moment (the window's own words are painted in its picture).
    virtual void setAccessibleNames(const AccessibleNames& names) = 0;

protected:
    SkinDialog(DialogContext& context, const QString& title, QSize size, SkinSlot picture,
               QWidget* parent);

    // Moves the window to the main window's place plus `offset`.
    void placeBesideMain(QPoint offset);
    // Runs `apply` now and again whenever the skin changes.
    void followSkin(std::function<void()> apply);
    // Gives the list's scroll bar the skin's pictures, now and at every
    // change of skin.
    void skinScrollBar(ListPanel& list);
    // A transparent clickable area, with a hand cursor, over a button face
    // painted in the picture; a button reached with Tab.
    SkinLabel* addButtonArea(QRect area, std::function<void()> action);
    // Closes the window as confirmed, or as cancelled; nothing happens when
    // it is not open.
    void closeConfirmed();
    void closeCancelled();

    // Alt+F4 with Alt alone held.
    static bool isAltF4(const QKeyEvent* event);
    static bool isEnter(const QKeyEvent* event);

    DialogContext& m_context;

private:
    WindowPlace* m_place;
    ImageView* m_background;
};

}  // namespace tavora
