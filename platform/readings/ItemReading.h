#pragma once

// What a screen reader reads of one item of a list or a table: its text, its place and its
// state, the same for every kind of view. Each is asked of an item that still names a row.

#include <QAccessible>
#include <QRect>
#include <QString>

class QAbstractItemView;
class QModelIndex;
class QWidget;

namespace pastimo {

// A rectangle of a control in screen coordinates; an empty one stays empty.
QRect globalRect(const QWidget *on, const QRect &local);

// An item's name (the text it gives a screen reader, else the text it shows) or description.
QString itemText(const QModelIndex &index, QAccessible::Text t);

// Where an item stands on the screen; nowhere while its view is hidden.
QRect itemRect(const QAbstractItemView *view, const QModelIndex &index);

// Whether an item is selected.
bool itemSelected(const QAbstractItemView *view, const QModelIndex &index);

// An item's state: invisible while out of its view's sight, selected, focused only while it is
// the current item of a view with the keyboard focus, selectable and focusable where it can be
// picked, disabled where it is off.
QAccessible::State itemState(const QAbstractItemView *view, const QModelIndex &index);

} // namespace pastimo
