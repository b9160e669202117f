#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>

class QWidget;

// What screen readers are told of the skinned controls: a role for each,
// the items of the pick lists, and the changes worth announcing. Names and
// descriptions are the controls' own (QWidget::setAccessibleName and
// setAccessibleDescription); a skinned label without a name is read by its
// text.
namespace tavora {

// Gives a control the role a screen reader announces it by. Call it when the
// control is made, before anything asks for its accessibility. A button
// (QAccessible::Button) that is a Clickable can be pressed by the reader.
void setAccessibleRole(QWidget* control, QAccessible::Role role);

// A control that shows items to choose from (the rows of a list, the
// columns of the skin strip). With the role QAccessible::List it shows them
// to a reader as its children, the current one selected.
class AccessibleItems {
public:
    virtual ~AccessibleItems() = default;
    virtual int accessibleItemCount() const = 0;
    virtual QString accessibleItemName(int item) const = 0;
    // Where the item lies, in the control's own coordinates.
    virtual QRect accessibleItemRect(int item) const = 0;
    // The item chosen, or -1.
    virtual int accessibleCurrentItem() const = 0;
};

// The current item of a list control changed: a reader says it.
void announceCurrentItem(QWidget* control);
// The items of a list control were replaced.
void announceItemsChanged(QWidget* control);
// The name of a control changed, or is to be said again even if the words
// are the same (a status repeated).
void announceNameChanged(QWidget* control);

}  // namespace tavora
