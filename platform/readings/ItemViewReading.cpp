/*
 * Gives an item view to screen readers as a table whose children are its items. child makes each
 * child lazily through makeChild, registers it with QAccessible and keeps its id by child index in
 * m_children. A kept child is reused only while indexOfChild still puts it at that index. Any
 * model change other than changed data, and the destructor, delete every kept child.
 */
#include "ItemViewReading.h"

#include <QAbstractItemView>

namespace pastimo {

ItemViewReading::ItemViewReading(QAbstractItemView *view, QAccessible::Role role)
    : QAccessibleWidget(view, role)
{
}

ItemViewReading::~ItemViewReading()
{
    // Deletes the interfaces child registered, so none is left behind once the view's reading is
    // gone.
    forgetChildren();
}

QAbstractItemView *ItemViewReading::itemView() const
{
    // The widget given to the constructor is always an item view, so the cast holds.
    return static_cast<QAbstractItemView *>(widget());
}

QAccessibleInterface *ItemViewReading::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // A child made before stays while it still stands at its place (rows moved since make it
    // stand elsewhere: it gives way to a new one).
    if (const auto kept = m_children.constFind(index); kept != m_children.cend()) {
        QAccessibleInterface *made = QAccessible::accessibleInterface(*kept);
        if (made && indexOfChild(made) == index)
            return made;
        // A stale child is deleted before it is replaced, so the registry never holds two children
        // for one place.
        QAccessible::deleteAccessibleInterface(*kept);
        m_children.remove(index);
    }
    QAccessibleInterface *made = makeChild(index);
    if (!made)
        return nullptr;
    // QAccessible holds the registered interface, and only its id is kept here for reuse and later
    // deletion.
    m_children.insert(index, QAccessible::registerAccessibleInterface(made));
    return made;
}

QAccessibleInterface *ItemViewReading::childAt(int x, int y) const
{
    if (!isValid() || !itemView()->model())
        return nullptr;
    // indexAt works in viewport coordinates, so the screen point is mapped to the viewport first.
    const QModelIndex at = itemView()->indexAt(itemView()->viewport()->mapFromGlobal(QPoint(x, y)));
    return at.isValid() ? child(childIndexOf(at)) : nullptr;
}

QAccessibleInterface *ItemViewReading::focusChild() const
{
    if (QAccessibleInterface *focused = focusedChild())
        return focused;
    return QAccessibleWidget::focusChild();
}

// While an item reads as focused, the view it belongs to does not.
QAccessible::State ItemViewReading::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // Keeps the view and its current item from both reading as focused.
    if (s.focused && focusedChild())
        s.focused = false;
    return s;
}

void *ItemViewReading::interface_cast(QAccessible::InterfaceType t)
{
    // The table interface is this object, cast to that base.
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

void ItemViewReading::modelChange(QAccessibleTableModelChangeEvent *event)
{
    // Changed data leaves every row in its place, so kept children stay; inserted, removed or
    // moved rows can shift places, so all are dropped.
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
        forgetChildren();
}

QAccessibleInterface *ItemViewReading::focusedChild() const
{
    // Without the keyboard focus on the view, no item reads as focused.
    if (!isValid() || !itemView()->model() || !itemView()->hasFocus())
        return nullptr;
    const QModelIndex current = itemView()->currentIndex();
    return current.isValid() ? child(childIndexOf(current)) : nullptr;
}

void ItemViewReading::forgetChildren() const
{
    // Deletes each registered child, then empties the cache, so the next child call makes fresh
    // ones.
    for (const QAccessible::Id id : std::as_const(m_children))
        QAccessible::deleteAccessibleInterface(id);
    m_children.clear();
}

} // namespace pastimo
