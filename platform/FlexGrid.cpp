/*
 * A QTableWidget addressed like a grid whose row 0 is the header: grid row r is table row r - 1,
 * and row 0 reads and writes the horizontal header items. setRows counts that header row, so
 * setRows(11) gives 10 table rows. Cells are created on first write, selectable but not editable,
 * and take the alignment kept for their column in m_alignments.
 */
#include "FlexGrid.h"

#include "Compat.h"

#include <QHeaderView>

namespace pastimo {

FlexGrid::FlexGrid(const QString &objectName, QWidget *parent)
    : QTableWidget(parent)
{
    setObjectName(objectName);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab and Shift+Tab go on to the next or previous control of the window, as in any other
    // control; the arrow keys move between the cells.
    setTabKeyNavigation(false);
    setColumnCount(2);
    setRowCount(1);
}

void FlexGrid::setRows(int rows)
{
    // E.g. 1 leaves only the header with no table rows; 0 or less also gives none.
    setRowCount(qMax(0, rows - 1));
}

void FlexGrid::setCols(int cols)
{
    setColumnCount(qMax(0, cols));
    // New columns get left, vertically centered alignment, and existing entries keep theirs.
    m_alignments.resize(columnCount(), Qt::AlignLeft | Qt::AlignVCenter);
}

QString FlexGrid::textMatrix(int row, int col) const
{
    const QTableWidgetItem *cell = row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
    return cell ? cell->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    // Writes outside rows() and cols() are dropped without notice.
    if (row < 0 || row >= rows() || col < 0 || col >= cols())
        return;
    if (row == 0) {
        QTableWidgetItem *header = horizontalHeaderItem(col);
        if (!header) {
            header = new QTableWidgetItem;
            setHorizontalHeaderItem(col, header);
        }
        header->setText(text);
        return;
    }
    QTableWidgetItem *cell = item(row - 1, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row - 1, col, cell);
    }
    // The alignment is set on every write; a column missing from m_alignments gets left,
    // vertically centered.
    cell->setTextAlignment(m_alignments.value(col, Qt::AlignLeft | Qt::AlignVCenter));
    cell->setText(text);
}

void FlexGrid::setColWidth(int col, int twips)
{
    setColumnWidth(col, twipsToPixels(twips));
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= cols())
        return;
    m_alignments[col] = alignment;
    // Existing cells are realigned here; cells made later take the alignment from m_alignments in
    // setTextMatrix.
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem *cell = item(r, col))
            cell->setTextAlignment(alignment);
}

void FlexGrid::setFixedAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= cols())
        return;
    // The header item is created when it is missing, so the alignment is already in place when
    // text arrives.
    QTableWidgetItem *header = horizontalHeaderItem(col);
    if (!header) {
        header = new QTableWidgetItem;
        setHorizontalHeaderItem(col, header);
    }
    header->setTextAlignment(alignment);
}

} // namespace pastimo
