/*
 * Reads what a screen reader needs of one item of a view. The item's screen rectangle comes from
 * the view's viewport, and its state is built from that rectangle, the selection model, the
 * keyboard focus and the item's flags.
 */
#include "ItemReading.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QWidget>

namespace pastimo {

QRect globalRect(const QWidget *on, const QRect &local)
{
    // Returning a null rect keeps an empty area from becoming a point on the screen.
    return local.isEmpty() ? QRect() : QRect(on->mapToGlobal(local.topLeft()), local.size());
}

QString itemText(const QModelIndex &index, QAccessible::Text t)
{
    if (t == QAccessible::Description)
        return index.data(Qt::AccessibleDescriptionRole).toString();
    if (t != QAccessible::Name)
        return {};
    const QString own = index.data(Qt::AccessibleTextRole).toString();
    // An item that sets no accessible text is read by the text it shows.
    return own.isEmpty() ? index.data(Qt::DisplayRole).toString() : own;
}

QRect itemRect(const QAbstractItemView *view, const QModelIndex &index)
{
    if (!view->isVisible())
        return {};
    return globalRect(view->viewport(), view->visualRect(index));
}

bool itemSelected(const QAbstractItemView *view, const QModelIndex &index)
{
    return view->selectionModel() && view->selectionModel()->isSelected(index);
}

QAccessible::State itemState(const QAbstractItemView *view, const QModelIndex &index)
{
    QAccessible::State s;
    // A hidden view yields an empty item rect, which intersects nothing, so its items read as
    // invisible.
    if (!globalRect(view, view->rect()).intersects(itemRect(view, index)))
        s.invisible = true;
    s.selected = itemSelected(view, index);
    const QItemSelectionModel *selection = view->selectionModel();
    if (selection && selection->currentIndex() == index && view->hasFocus())
        s.focused = true;
    const Qt::ItemFlags flags = index.flags();
    // Any item that can be selected also reads as focusable.
    if (flags & Qt::ItemIsSelectable) {
        s.selectable = true;
        s.focusable = true;
    }
    if (!(flags & Qt::ItemIsEnabled))
        s.disabled = true;
    return s;
}

} // namespace pastimo
