/*
 * Gives the game's skinned Qt widgets roles, names and actions for screen readers.
 * setAccessibleRole stores a role in a dynamic property and, on first use, installs a factory that
 * Qt asks whenever it needs a widget's interface. A widget with a role gets a SkinnedAccessible,
 * which falls back to a label's text for its name and adds a press action routed to Clickable. A
 * List-role widget that also implements AccessibleItems gets an ItemsAccessible, which makes its
 * item children on demand and keeps their registered ids. The announce functions send Qt
 * accessibility events; announceItemsChanged also drops the cached item interfaces, so it must
 * follow any change to a list's items.
 */
#include "widgets/accessibility.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include "widgets/clickable.h"
#include "widgets/skin_label.h"

namespace tavora {
namespace {

constexpr auto kRoleProperty = "tavoraAccessibleRole";

// A widget without the property gives NoRole, which makes the factory decline it, so Qt falls back
// to its own interface.
QAccessible::Role roleOf(const QObject* object) {
    const QVariant role = object->property(kRoleProperty);
    return role.isValid() ? static_cast<QAccessible::Role>(role.toInt()) : QAccessible::NoRole;
}

// A skinned control: the role it was given, and a label's text as its name
// when it has no name of its own.
class SkinnedAccessible : public QAccessibleWidget {
public:
    SkinnedAccessible(QWidget* control, QAccessible::Role role)
        : QAccessibleWidget(control, role) {}

    // Only the Name falls back, and only when Qt has none; simplified() folds line breaks and runs
    // of spaces, so "New\n  game" is read as "New game".
    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) {
            if (const auto* label = qobject_cast<const SkinLabel*>(widget())) {
                text = label->text().simplified();
            }
        }
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Buttons and menu items are reported focusable exactly when their focus policy allows
        // focus.
        if (role() == QAccessible::Button || role() == QAccessible::MenuItem) {
            state.focusable = widget()->focusPolicy() != Qt::NoFocus;
        }
        return state;
    }

    // The press action goes first so that readers take it as the default.
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (clickable() != nullptr) {
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString& action) override {
        if (action == pressAction() && clickable() != nullptr) {
            clickable()->activate();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    // Only Button and MenuItem roles can be pressed; a Clickable widget with any other role gets
    // no press action.
    Clickable* clickable() const {
        const QAccessible::Role r = role();
        if (r != QAccessible::Button && r != QAccessible::MenuItem) {
            return nullptr;
        }
        return qobject_cast<Clickable*>(widget());
    }
};

class ItemsAccessible;

// One item of a list control. It belongs to no object of its own: the list
// makes it when a reader asks, and drops it when the items change.
class ItemAccessible : public QAccessibleInterface {
public:
    // The list is held through a QPointer, so after the list is destroyed isValid is false and
    // window() null.
    ItemAccessible(QWidget* list, int item) : m_list(list), m_item(item) {}

    // Also false for an index past the current count, such as item 5 of a list now holding 3.
    bool isValid() const override { return m_list && m_item < items()->accessibleItemCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_list);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? items()->accessibleItemName(m_item)
                                                   : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Items report local rectangles; Qt expects screen coordinates.
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect local = items()->accessibleItemRect(m_item);
        return QRect(m_list->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        // Only the current item is selected, and it is focused only while the list itself has
        // focus.
        if (isValid() && items()->accessibleCurrentItem() == m_item) {
            state.selected = true;
            state.focused = m_list->hasFocus();
        }
        // An item scrolled outside the list's own rectangle is reported invisible and offscreen.
        if (isValid() && !m_list->rect().intersects(items()->accessibleItemRect(m_item))) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }

private:
    const AccessibleItems* items() const {
        return dynamic_cast<const AccessibleItems*>(m_list.data());
    }

    QPointer<QWidget> m_list;
    int m_item;
};

// A list control with its items as children.
class ItemsAccessible : public SkinnedAccessible {
public:
    explicit ItemsAccessible(QWidget* list) : SkinnedAccessible(list, QAccessible::List) {}
    ~ItemsAccessible() override { forgetItems(); }

    int childCount() const override { return items()->accessibleItemCount(); }
    // Items are made lazily and registered with Qt; the cached id makes the same index return the
    // same interface until forgetItems.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        const auto known = m_ids.constFind(index);
        if (known != m_ids.constEnd()) {
            return QAccessible::accessibleInterface(*known);
        }
        auto* item = new ItemAccessible(widget(), index);
        m_ids.insert(index, QAccessible::registerAccessibleInterface(item));
        return item;
    }
    // Only items already made can be found; any other interface gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = m_ids.constBegin(); it != m_ids.constEnd(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child) {
                return it.key();
            }
        }
        return -1;
    }
    // The point comes in screen coordinates; the scan creates an interface only for the item hit.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i) {
            if (items()->accessibleItemRect(i).contains(local)) {
                return child(i);
            }
        }
        return nullptr;
    }
    // No focus child while the list lacks focus or has no current item (-1).
    QAccessibleInterface* focusChild() const override {
        const int current = items()->accessibleCurrentItem();
        return widget()->hasFocus() && current >= 0 ? child(current) : nullptr;
    }

    // Deletes every registered item interface through Qt, which owns them once registered.
    void forgetItems() {
        for (const QAccessible::Id id : std::as_const(m_ids)) {
            QAccessible::deleteAccessibleInterface(id);
        }
        m_ids.clear();
    }

private:
    const AccessibleItems* items() const { return dynamic_cast<const AccessibleItems*>(widget()); }

    // Mutable because the const child() fills the cache.
    mutable QHash<int, QAccessible::Id> m_ids;
};

QAccessibleInterface* skinnedFactory(const QString&, QObject* object) {
    auto* control = qobject_cast<QWidget*>(object);
    if (control == nullptr) {
        return nullptr;
    }
    const QAccessible::Role role = roleOf(control);
    if (role == QAccessible::NoRole) {
        return nullptr;
    }
    // A List-role widget that does not implement AccessibleItems gets a plain interface with no
    // item children.
    if (role == QAccessible::List && dynamic_cast<AccessibleItems*>(control) != nullptr) {
        return new ItemsAccessible(control);
    }
    return new SkinnedAccessible(control, role);
}

}  // namespace

void setAccessibleRole(QWidget* control, QAccessible::Role role) {
    // The factory is told once, before the first control that needs it.
    static const bool installed = [] {
        QAccessible::installFactory(skinnedFactory);
        return true;
    }();
    Q_UNUSED(installed);
    control->setProperty(kRoleProperty, static_cast<int>(role));
}

// Does nothing for a widget that is not an item list or has no current item.
void announceCurrentItem(QWidget* control) {
    const auto* items = dynamic_cast<const AccessibleItems*>(control);
    if (items == nullptr || items->accessibleCurrentItem() < 0) {
        return;
    }
    const int current = items->accessibleCurrentItem();
    QAccessibleEvent selection(control, QAccessible::Selection);
    selection.setChild(current);
    QAccessible::updateAccessibility(&selection);
    // The Focus event is sent only when the list holds focus, matching what focusChild reports.
    if (control->hasFocus()) {
        QAccessibleEvent focus(control, QAccessible::Focus);
        focus.setChild(current);
        QAccessible::updateAccessibility(&focus);
    }
}

void announceItemsChanged(QWidget* control) {
    // The cached items are dropped before the reorder event, so a reader that queries again builds
    // fresh ones with the new names and count.
    if (auto* list =
            dynamic_cast<ItemsAccessible*>(QAccessible::queryAccessibleInterface(control))) {
        list->forgetItems();
    }
    QAccessibleEvent reorder(control, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
}

void announceNameChanged(QWidget* control) {
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace tavora
