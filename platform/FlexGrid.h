#pragma once

#include <QTableWidget>

namespace pastimo {

// A flexible grid: a table whose row 0 is the fixed header row, addressed like the cells below
// it. Rows and columns count the header row; widths are in twips. Cells are read-only.
class FlexGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit FlexGrid(const QString &objectName, QWidget *parent = nullptr);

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

private:
    QList<Qt::Alignment> m_alignments;
};

} // namespace pastimo
