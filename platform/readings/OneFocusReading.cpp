#include "OneFocusReading.h"

#include "ItemReading.h"
#include "ItemViewReading.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFocusFrame>
#include <QHash>
#include <QListView>
#include <QMenu>
#include <QPointer>

#include <algorithm>

namespace pastimo {

namespace {

// One item of a list: its text, place, selection and check mark, and the focus only while its
// list has the focus. Its place among the list's children is its row, as the list's own
// accessibility events count them.
class ListItemReading : public QAccessibleInterface,
                        public QAccessibleTableCellInterface,
                        public QAccessibleActionInterface
{
public:
    ListItemReading(QListView *view, const QModelIndex &index)
        : m_view(view)
        , m_index(index)
    {
    }

    // Its place among the list's children now; -1 once it names nothing any more.
    int row() const { return m_view && m_index.isValid() ? m_index.row() : -1; }
    const QListView *view() const { return m_view; }

    bool isValid() const override { return row() >= 0; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_view ? QAccessible::queryAccessibleInterface(m_view) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override { }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override
    {
        return isValid() ? itemText(m_index, t) : QString();
    }
    QRect rect() const override { return isValid() ? itemRect(m_view, m_index) : QRect(); }
    QAccessible::State state() const override
    {
        if (!isValid())
            return {};
        QAccessible::State s = itemState(m_view, m_index);
        const QVariant check = m_index.data(Qt::CheckStateRole);
        if ((m_index.flags() & Qt::ItemIsUserCheckable) && check.isValid())
            s.checkable = true;
        if (check.toInt() == Qt::Checked)
            s.checked = true;
        if (s.selectable) {
            s.multiSelectable = m_view->selectionMode() == QAbstractItemView::MultiSelection;
            s.extSelectable = m_view->selectionMode() == QAbstractItemView::ExtendedSelection;
        }
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // An item is one cell of the list's one column.
    bool isSelected() const override { return isValid() && itemSelected(m_view, m_index); }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    // Toggling an item selects it, as a click does, or takes the selection off it.
    QStringList actionNames() const override { return { toggleAction() }; }
    void doAction(const QString &action) override
    {
        if (action != toggleAction() || !isValid() || !m_view->selectionModel()
            || m_view->selectionMode() == QAbstractItemView::NoSelection)
            return;
        QItemSelectionModel *selection = m_view->selectionModel();
        if (selection->isSelected(m_index))
            selection->select(m_index, QItemSelectionModel::Deselect);
        else if (m_view->selectionMode() == QAbstractItemView::SingleSelection)
            selection->setCurrentIndex(m_index, QItemSelectionModel::ClearAndSelect);
        else
            selection->select(m_index, QItemSelectionModel::Select);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QListView> m_view;
    QPersistentModelIndex m_index;
};

// A list as a screen reader reads it: its items as its children, one a row, and the table
// interface of one column over them.
class ListViewReading : public ItemViewReading
{
public:
    explicit ListViewReading(QListView *view)
        : ItemViewReading(view, QAccessible::List)
    {
    }

    QListView *view() const { return static_cast<QListView *>(widget()); }

    int childCount() const override { return rowCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *item = dynamic_cast<const ListItemReading *>(child);
        return item && item->view() == view() ? item->row() : -1;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = ItemViewReading::state();
        if (isValid()) {
            s.multiSelectable = view()->selectionMode() == QAbstractItemView::MultiSelection;
            s.extSelectable = view()->selectionMode() == QAbstractItemView::ExtendedSelection;
        }
        return s;
    }

    QAccessibleInterface *cellAt(int row, int column) const override
    {
        return column == 0 ? child(row) : nullptr;
    }
    int selectedCellCount() const override { return int(selectedRows().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> items;
        for (int row : selectedRows())
            if (QAccessibleInterface *item = child(row))
                items << item;
        return items;
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override { return rowCount() > 0 ? 1 : 0; }
    int rowCount() const override
    {
        const QAbstractItemModel *model = isValid() ? view()->model() : nullptr;
        return model ? model->rowCount(view()->rootIndex()) : 0;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        const QItemSelectionModel *s = isValid() ? view()->selectionModel() : nullptr;
        if (s)
            for (const QModelIndex &at : s->selectedIndexes())
                if (at.parent() == view()->rootIndex() && at.column() == view()->modelColumn())
                    rows << at.row();
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }
    bool selectRow(int row) override { return actOnRow(row, false); }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override { return actOnRow(row, true); }
    bool unselectColumn(int) override { return false; }

protected:
    int childIndexOf(const QModelIndex &index) const override
    {
        return index.parent() == view()->rootIndex() ? index.row() : -1;
    }
    QAccessibleInterface *makeChild(int index) const override
    {
        const QAbstractItemModel *model = isValid() ? view()->model() : nullptr;
        const QModelIndex at = model
            ? model->index(index, view()->modelColumn(), view()->rootIndex())
            : QModelIndex();
        return at.isValid() ? new ListItemReading(view(), at) : nullptr;
    }

private:
    bool actOnRow(int row, bool off)
    {
        auto *item = dynamic_cast<ListItemReading *>(child(row));
        if (!item || item->isSelected() != off)
            return false;
        item->doAction(QAccessibleActionInterface::toggleAction());
        return item->isSelected() != off;
    }
};

QAccessibleInterface *listReading(const QString &, QObject *object)
{
    // A list being destroyed is no longer one and is left to Qt.
    auto *view = qobject_cast<QListView *>(object);
    return view ? new ListViewReading(view) : nullptr;
}

// A part that hands the focus on to another control and so reads focused with it: the area
// inside a scrolling control, where it shows its content (it hands the focus on to its
// control), and a dialog's row of buttons (to its default button). Read as Qt reads it, but
// never as focused: the control it hands on to reads so.
class HandingOnReading : public QAccessibleWidget
{
public:
    HandingOnReading(QWidget *part, QAccessible::Role role)
        : QAccessibleWidget(part, role)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = false;
        return s;
    }
};

bool isViewport(const QWidget *w)
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(w->parentWidget());
    return area && area->viewport() == w;
}

// Gives each such part its reading as it is made ready to show. Qt's own readings take these
// plain parts before any factory of ours could: the reading is set on the part alone.
class HandingOnReadingGiver : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Polish || !watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        QAccessible::Role role = QAccessible::NoRole;
        if (qobject_cast<QDialogButtonBox *>(w))
            role = QAccessible::Grouping;
        else if (isViewport(w))
            role = QAccessible::Client;
        else
            return false;
        QAccessibleInterface *made = QAccessible::queryAccessibleInterface(w);
        if (made && dynamic_cast<HandingOnReading *>(made))
            return false;
        if (made)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        QAccessible::registerAccessibleInterface(new HandingOnReading(w, role));
        return false;
    }
};

} // namespace

void installOneFocusReading()
{
    QAccessible::installFactory(listReading);
    QCoreApplication::instance()->installEventFilter(
        new HandingOnReadingGiver(QCoreApplication::instance()));
}

QList<QAccessibleInterface *> childPartsOf(const QAccessibleWidget &reading)
{
    QList<QAccessibleInterface *> parts;
    const auto *control = qobject_cast<const QWidget *>(reading.object());
    if (!control)
        return parts;
    // Qt reads every child control but windows of their own, menus, the focus frame and the
    // few parts it makes for itself by name.
    for (QObject *o : control->children()) {
        auto *c = qobject_cast<QWidget *>(o);
        if (!c || c->isWindow() || qobject_cast<QMenu *>(c) || qobject_cast<QFocusFrame *>(c))
            continue;
        const QString name = c->objectName();
        if (name == QLatin1String("qt_rubberband")
            || name == QLatin1String("qt_qmainwindow_extended_splitter")
            || name == QLatin1String("qt_spinbox_lineedit"))
            continue;
        parts << QAccessible::queryAccessibleInterface(c);
    }
    // Qt's own list decides: where it holds other parts than these, it is taken as it is.
    const int count = reading.QAccessibleWidget::childCount();
    if (parts.size() == count
        && (count == 0 || parts.constLast() == reading.QAccessibleWidget::child(count - 1)))
        return parts;
    parts.clear();
    for (int i = 0; i < count; ++i)
        parts << reading.QAccessibleWidget::child(i);
    return parts;
}

} // namespace pastimo
