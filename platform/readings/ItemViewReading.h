#pragma once

// What every list and table reads to a screen reader alike: its children made as they are asked
// for, the child under a point, and the focus on its current item only while it has the keyboard
// focus.

#include <QAccessibleWidget>
#include <QHash>

class QAbstractItemView;
class QModelIndex;

namespace pastimo {

// A list or a table as a screen reader reads it. Its children (its items, and a table's headers)
// are made when first asked for and kept while each still stands at its place; rows added, moved
// or removed make them anew. The current item reads as focused only while the view has the
// keyboard focus, and the view itself then does not. A view's own reading says where each item
// stands among its children and makes the child of a place; a child's place is what the view's
// indexOfChild says of it.
class ItemViewReading : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    ItemViewReading(QAbstractItemView *view, QAccessible::Role role);
    ~ItemViewReading() override;

    QAccessibleInterface *child(int index) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

protected:
    QAbstractItemView *itemView() const;
    // The place among the children of the child that reads the item at `index`; -1 for none.
    virtual int childIndexOf(const QModelIndex &index) const = 0;
    // A new reading of the child at a place below childCount(); null where none stands there.
    virtual QAccessibleInterface *makeChild(int index) const = 0;

private:
    // The child that reads the current item, while the view has the focus.
    QAccessibleInterface *focusedChild() const;
    void forgetChildren() const;

    mutable QHash<int, QAccessible::Id> m_children;
};

} // namespace pastimo
