#pragma once

// The row tooltip of a list grid: when the user rests the pointer on a row, the tip names the
// row by its number and the text of one column of it, " Row 3: 3rd ". The window names the
// grid and the column; the rows are counted as the grid counts them (the header row is 0).
//
//     GridRowTooltip::attach(VSGd1, 0);                     // the planner: the day label
//     GridRowTooltip::attach(VSGd1, 1);                     // the To Do List: the item

#include <QObject>
#include <QString>

class QWidget;

namespace pastimo {
class TableGrid;
}

class GridRowTooltip : public QObject
{
    Q_OBJECT
public:
    // Gives the grid its row tips from `column`; the tooltip object lives as long as the grid.
    static GridRowTooltip *attach(pastimo::TableGrid *grid, int column);

    // The tip of row `row` whose named cell reads `cellText`: " Row " & row & ": " & text & " ".
    static QString text(int row, const QString &cellText);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend struct GridRowTooltipTestSeam;

    GridRowTooltip(pastimo::TableGrid *grid, int column);
    // The tip the grid shows for one of its rows (1 and up; the header row 0 has none).
    QString tipForRow(int row) const;
    pastimo::TableGrid *m_grid;
    // The viewport as it was when attached: the filter still sees its events while the grid
    // is being destroyed, when the grid can no longer be asked for it.
    QWidget *m_viewport;
    int m_column;
};
