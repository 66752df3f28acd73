#pragma once

#include <QTableWidget>

namespace pastimo {

// Reads a table to a screen reader so that one control at a time reads as focused: a cell reads
// as focused while it is the current cell of a table that has the keyboard focus, and the table
// itself then does not (Qt's own reading marks the current cell focused wherever the focus is,
// so a grid or a calendar would be heard as focused beside the control that is). Cells,
// headers, places and selection read as Qt reads them. Every table grid reads so, and every
// calendar's day grid (nameCalendarParts, MonthView.h).
void readFocusOnlyWhileFocused(QTableView *table);

// A table grid: a table whose row 0 is the fixed header row, addressed like the cells below
// it. Rows and columns count the header row; widths are in twips. Cells are read-only. A screen
// reader hears its current cell as focused only while the grid has the focus.
class TableGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit TableGrid(const QString &objectName, QWidget *parent = nullptr);

    // Rows including the header row (at least 1).
    int rows() const { return rowCount() + 1; }
    void setRows(int rows);
    int cols() const { return columnCount(); }
    void setCols(int cols);

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);

    // Column width in twips.
    void setColWidth(int col, int twips);
    // Alignment of a column's cells, and of its header.
    void setColAlignment(int col, Qt::Alignment alignment);
    void setFixedAlignment(int col, Qt::Alignment alignment);

signals:
    // The part that shows the cells has a new size: the grid was resized (or shown after it was
    // resized while hidden), or a scroll bar came or went. Columns laid out from that width
    // follow it here.
    void viewportResized();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<Qt::Alignment> m_alignments;
};

} // namespace pastimo
