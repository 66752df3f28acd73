/*
 * Gives a table view a screen-reader reading of its own and builds the TableGrid control on it.
 * The reading lays its children out as a grid one column wider than the model: the corner, then
 * the column headers, then each row as its row header followed by its cells.
 * TableReading::makeChild turns a child position into a CornerReading, HeaderReading or
 * CellReading, and each part works its position back out from its section or persistent index, so
 * it reads as invalid once that cell or section is gone. readFocusOnlyWhileFocused marks a view
 * with a property that the tableReading factory checks. TableGrid maps its row 0 to the horizontal
 * header items and its rows 1 and up to the widget's rows 0 and up, and keeps a per-column
 * alignment that each cell takes when it is written.
 */
#include "TableGrid.h"

#include "ItemReading.h"
#include "ItemViewReading.h"
#include "OwnReading.h"
#include "Twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QPointer>

namespace pastimo {

namespace {

// Set on a view by readFocusOnlyWhileFocused; tableReading makes a TableReading only for views
// that carry it.
const char *const ownReadingProperty = "pastimoTableReading";

// The table's children are laid out as the view's own accessibility events count them: a row
// of column headers above the cells and a column of row headers on their left (the corner
// where they meet first), each row of the table one row of children.
int columnsOfChildren(const QTableView *view)
{
    // The extra column holds the row headers. With 3 model columns each row has 4 children. With
    // no model there are none.
    return view->model() ? view->model()->columnCount() + 1 : 0;
}

// With 3 columns: child 0 is the corner, children 1 to 3 are the column headers, child 4 is row
// 0's header, and cell (0,0) is (0+1)*4+0+1 = 5.
int cellChildIndex(const QTableView *view, int row, int col)
{
    return (row + 1) * columnsOfChildren(view) + col + 1;
}

// One child of a table's reading: a cell, a header or the corner.
class TablePart : public QAccessibleInterface
{
public:
    // Held as a QPointer, so a part that outlives its view reads as invalid instead of touching a
    // deleted widget.
    explicit TablePart(QTableView *view)
        : m_view(view)
    {
    }
    // Its place among the table's children now; -1 once it names nothing any more.
    virtual int childIndex() const = 0;
    const QTableView *view() const { return m_view; }

    // Validity is worked out on each call, so a part whose cell or section has been removed stops
    // being valid without being told.
    bool isValid() const override { return m_view && childIndex() >= 0; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_view ? QAccessible::queryAccessibleInterface(m_view) : nullptr;
    }
    // Parts are leaves: cells and headers have no children to read.
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    // The reading is read-only: setting text through it changes nothing.
    void setText(QAccessible::Text, const QString &) override { }

protected:
    QPointer<QTableView> m_view;
};

// A cell: its text, place, selection, and the focus only while its table has the focus.
class CellReading : public TablePart, public QAccessibleTableCellInterface
{
public:
    CellReading(QTableView *view, const QModelIndex &index)
        : TablePart(view)
        , m_index(index)
    {
    }

    int childIndex() const override
    {
        // The persistent index follows moves in the model. After one row is inserted above it,
        // cell (0,0) of a 3-column table moves from child 5 to child 9.
        return m_view && m_index.isValid() ? cellChildIndex(m_view, m_index.row(), m_index.column())
                                           : -1;
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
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
        // Editable comes from the model's flags alone; TableGrid's cells never have
        // ItemIsEditable, so they never read as editable.
        if (m_index.flags() & Qt::ItemIsEditable)
            s.editable = true;
        return s;
    }
    // Only the table-cell interface is offered; any other type asked for gives null.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableCellInterface
            ? static_cast<QAccessibleTableCellInterface *>(this)
            : nullptr;
    }

    bool isSelected() const override { return isValid() && itemSelected(m_view, m_index); }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        // A column's header is child column+1, so column 2's header is child 3; a hidden header
        // gives an empty list.
        return headerCell(m_view && !m_view->horizontalHeader()->isHidden(), m_index.column() + 1);
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override
    {
        // A row's header begins its row of children: row 1 of a 3-column table has its header at
        // (1+1)*4 = 8. Without a view the product is 0 and the list comes back empty, because the
        // view check fails first.
        return headerCell(m_view && !m_view->verticalHeader()->isHidden(),
            (m_index.row() + 1) * (m_view ? columnsOfChildren(m_view) : 0));
    }
    int columnIndex() const override { return m_index.column(); }
    int rowIndex() const override { return m_index.row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QList<QAccessibleInterface *> headerCell(bool shown, int childIndex) const
    {
        // The header is fetched through the table's own child(), so it is the same interface a
        // screen reader gets by walking the table's children.
        QAccessibleInterface *table = shown && isValid() ? parent() : nullptr;
        QAccessibleInterface *header = table ? table->child(childIndex) : nullptr;
        return header ? QList<QAccessibleInterface *> { header } : QList<QAccessibleInterface *> {};
    }

    QPersistentModelIndex m_index;
};

// A column or row header: its text and place; a hidden header reads as invisible.
class HeaderReading : public TablePart
{
public:
    HeaderReading(QTableView *view, int section, Qt::Orientation orientation)
        : TablePart(view)
        , m_section(section)
        , m_orientation(orientation)
    {
    }

    int childIndex() const override
    {
        if (!m_view || !m_view->model() || m_section < 0)
            return -1;
        const QAbstractItemModel *model = m_view->model();
        if (m_orientation == Qt::Horizontal)
            return m_section < model->columnCount() ? m_section + 1 : -1;
        // A row header sits at the start of its row of children, e.g. row 0 with 3 columns at 4. A
        // section past the model's count reads as invalid.
        return m_section < model->rowCount() ? (m_section + 1) * columnsOfChildren(m_view) : -1;
    }
    QAccessible::Role role() const override
    {
        return m_orientation == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        const QAbstractItemModel *model = m_view->model();
        // The model's accessible text is preferred; the displayed header text is used only when
        // that is empty.
        const QString own
            = model->headerData(m_section, m_orientation, Qt::AccessibleTextRole).toString();
        return own.isEmpty() ? model->headerData(m_section, m_orientation).toString() : own;
    }
    QRect rect() const override
    {
        const QHeaderView *h = header();
        if (!h || !h->isVisible())
            return {};
        // Section positions are in viewport coordinates, so the rectangle is mapped to the screen
        // from the viewport rather than from the header widget.
        const int at = h->sectionViewportPosition(m_section);
        const int size = h->sectionSize(m_section);
        const QRect local = m_orientation == Qt::Horizontal ? QRect(at, 0, size, h->height())
                                                            : QRect(0, at, h->width(), size);
        return globalRect(h->viewport(), local);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const QHeaderView *h = header();
        // A section scrolled out of the header's visible area reads as invisible, just as a hidden
        // header does.
        if (!h || !h->isVisible() || !globalRect(h, h->rect()).intersects(rect()))
            s.invisible = true;
        return s;
    }

private:
    const QHeaderView *header() const
    {
        if (!isValid())
            return nullptr;
        return m_orientation == Qt::Horizontal ? m_view->horizontalHeader()
                                               : m_view->verticalHeader();
    }

    int m_section;
    Qt::Orientation m_orientation;
};

// The corner where the two headers meet; it reads nothing.
class CornerReading : public TablePart
{
public:
    using TablePart::TablePart;
    // The corner is always child 0 while the view has a model.
    int childIndex() const override { return m_view && m_view->model() ? 0 : -1; }
    QAccessible::Role role() const override { return QAccessible::Pane; }
    QString text(QAccessible::Text) const override { return {}; }
    QRect rect() const override
    {
        if (!isValid() || m_view->horizontalHeader()->isHidden()
            || m_view->verticalHeader()->isHidden())
            return {};
        const QRect top = m_view->horizontalHeader()->geometry();
        const QRect left = m_view->verticalHeader()->geometry();
        // The corner takes its x and width from the row header and its y and height from the
        // column header. TableGrid hides its row header, so its corner has an empty rectangle and
        // reads as invisible.
        return globalRect(m_view, QRect(left.x(), top.y(), left.width(), top.height()));
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = rect().isEmpty();
        return s;
    }
};

// A table as a screen reader reads it: its cells and headers as its children, and the table
// interface over them.
class TableReading : public ItemViewReading
{
public:
    explicit TableReading(QTableView *view)
        : ItemViewReading(view, QAccessible::Table)
    {
    }

    QTableView *view() const { return static_cast<QTableView *>(widget()); }
    const QAbstractItemModel *model() const { return isValid() ? view()->model() : nullptr; }

    int childCount() const override
    {
        // Counts the header row too: 2 rows of 3 columns give (2+1)*4 = 12 children.
        return model() ? (model()->rowCount() + 1) * columnsOfChildren(view()) : 0;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Any interface can be passed in; one that is not a part of this view gives -1.
        const auto *part = dynamic_cast<const TablePart *>(child);
        return part && part->view() == view() ? part->childIndex() : -1;
    }

    QAccessibleInterface *cellAt(int row, int column) const override
    {
        // Checked first because an out-of-range column would wrap into the next row of children.
        // Column 3 of row 0 in a 3-column table gives (0+1)*4+3+1 = 8, which is row 1's header.
        if (!model() || row < 0 || column < 0 || row >= model()->rowCount()
            || column >= model()->columnCount())
            return nullptr;
        return child(cellChildIndex(view(), row, column));
    }
    int selectedCellCount() const override { return int(selectedIndexes().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        // Selected indexes that have no cell here are skipped, so the list can be shorter than
        // selectedCellCount.
        for (const QModelIndex &at : selectedIndexes())
            if (QAccessibleInterface *cell = cellAt(at.row(), at.column()))
                cells << cell;
        return cells;
    }
    QString columnDescription(int column) const override
    {
        return model() ? model()->headerData(column, Qt::Horizontal).toString() : QString();
    }
    QString rowDescription(int row) const override
    {
        return model() ? model()->headerData(row, Qt::Vertical).toString() : QString();
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override { return model() ? model()->columnCount() : 0; }
    int rowCount() const override { return model() ? model()->rowCount() : 0; }
    QList<int> selectedColumns() const override
    {
        QList<int> columns;
        if (const QItemSelectionModel *s = selection())
            for (const QModelIndex &at : s->selectedColumns())
                columns << at.column();
        return columns;
    }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        if (const QItemSelectionModel *s = selection())
            for (const QModelIndex &at : s->selectedRows())
                rows << at.row();
        return rows;
    }
    bool isColumnSelected(int column) const override
    {
        const QItemSelectionModel *s = selection();
        // Rows and columns are judged under the view's root index, the same parent makeChild uses
        // for its cells.
        return s && s->isColumnSelected(column, view()->rootIndex());
    }
    bool isRowSelected(int row) const override
    {
        const QItemSelectionModel *s = selection();
        return s && s->isRowSelected(row, view()->rootIndex());
    }
    // These tables pick one cell at a time: a whole row or column is never selected.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

protected:
    // The inverse of makeChild for cells: a model index gives its position among the children.
    int childIndexOf(const QModelIndex &index) const override
    {
        return cellChildIndex(view(), index.row(), index.column());
    }
    QAccessibleInterface *makeChild(int index) const override
    {
        const int columns = columnsOfChildren(view());
        // Decoding with 4 children a row: 0 gives row -1, column -1, the corner; 2 gives a column
        // header for column 1; 4 gives row 0's header; 9 gives cell (1,0).
        const int row = index / columns - 1;
        const int col = index % columns - 1;
        if (row < 0 && col < 0)
            return new CornerReading(view());
        if (row < 0)
            return new HeaderReading(view(), col, Qt::Horizontal);
        if (col < 0)
            return new HeaderReading(view(), row, Qt::Vertical);
        // A position that no longer names a cell under the root index gives no child at all.
        const QModelIndex at = model()->index(row, col, view()->rootIndex());
        return at.isValid() ? new CellReading(view(), at) : nullptr;
    }

private:
    const QItemSelectionModel *selection() const
    {
        return isValid() ? view()->selectionModel() : nullptr;
    }
    QModelIndexList selectedIndexes() const
    {
        const QItemSelectionModel *s = selection();
        return s ? s->selectedIndexes() : QModelIndexList();
    }
};

// Any view without the property gets null, which leaves it to the other factories and to Qt's own
// reading.
QAccessibleInterface *tableReading(const QString &, QObject *object)
{
    auto *view = qobject_cast<QTableView *>(object);
    if (view && view->property(ownReadingProperty).toBool())
        return new TableReading(view);
    return nullptr;
}

} // namespace

void readFocusOnlyWhileFocused(QTableView *table)
{
    readOwnWay<TableReading>(table, ownReadingProperty, tableReading);
}

TableGrid::TableGrid(const QString &objectName, QWidget *parent)
    : QTableWidget(parent)
{
    readFocusOnlyWhileFocused(this);
    setObjectName(objectName);
    // Row headers stay in the reading, but a hidden header gives them no header cells, and their
    // rectangles are empty.
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab and Shift+Tab go on to the next or previous control of the window, as in any other
    // control; the arrow keys move between the cells.
    setTabKeyNavigation(false);
    // Starts with two columns and one cell row, i.e. rows() is 2: the header row and one row below
    // it.
    setColumnCount(2);
    setRowCount(1);
}

void TableGrid::setRows(int rows)
{
    // The count includes the header row, so setRows(1) leaves only the header; 0 or a negative
    // count also gives no cell rows.
    setRowCount(qMax(0, rows - 1));
}

void TableGrid::setCols(int cols)
{
    setColumnCount(qMax(0, cols));
    // New columns get left, vertically centred alignment; columns dropped lose theirs.
    m_alignments.resize(columnCount(), Qt::AlignLeft | Qt::AlignVCenter);
}

QString TableGrid::textMatrix(int row, int col) const
{
    // Row 0 reads the header item. An out-of-range place or a cell never written has no item and
    // reads as an empty string.
    const QTableWidgetItem *cell = row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
    return cell ? cell->text() : QString();
}

void TableGrid::setTextMatrix(int row, int col, const QString &text)
{
    // Unlike textMatrix, a write out of range is ignored instead of creating an item.
    if (row < 0 || row >= rows() || col < 0 || col >= cols())
        return;
    if (row == 0) {
        QTableWidgetItem *header = horizontalHeaderItem(col);
        if (!header) {
            // Header items are made on their first write.
            header = new QTableWidgetItem;
            setHorizontalHeaderItem(col, header);
        }
        header->setText(text);
        return;
    }
    QTableWidgetItem *cell = item(row - 1, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        // Without ItemIsEditable the cell cannot be edited, which keeps the grid read-only even if
        // edit triggers change.
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row - 1, col, cell);
    }
    // Alignment is set on every write. A column with no stored alignment, such as one of the
    // constructor's two columns before any setCols, takes the left, vertically centred default.
    cell->setTextAlignment(m_alignments.value(col, Qt::AlignLeft | Qt::AlignVCenter));
    cell->setText(text);
}

void TableGrid::resizeEvent(QResizeEvent *event)
{
    // A scroll area hands its viewport's resizes here, with the viewport already at its size.
    QTableWidget::resizeEvent(event);
    // Emitted after the base class has laid the view out for the new size, so listeners read the
    // settled viewport width.
    emit viewportResized();
}

void TableGrid::setColWidth(int col, int twips)
{
    setColumnWidth(col, twipsToPixels(twips));
}

void TableGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= cols())
        return;
    m_alignments[col] = alignment;
    // Cells already written take the new alignment here; cells written later take it in
    // setTextMatrix.
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem *cell = item(r, col))
            cell->setTextAlignment(alignment);
}

void TableGrid::setFixedAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= cols())
        return;
    // The header item is made if it is missing, so an alignment set before the header's text stays
    // in place when the text is written.
    QTableWidgetItem *header = horizontalHeaderItem(col);
    if (!header) {
        header = new QTableWidgetItem;
        setHorizontalHeaderItem(col, header);
    }
    header->setTextAlignment(alignment);
}

} // namespace pastimo
