/*
 * Answers tooltip events on a list grid's viewport with the number of the row under the pointer
 * and the text of one chosen column, and hides any tip where the pointer rests on no data row. The
 * filter object is parented to the grid and hooks the viewport's events from its construction
 * onward.
 */
#include "GridRowTooltip.h"

#include "TableGrid.h"

#include <QHelpEvent>
#include <QToolTip>

GridRowTooltip::GridRowTooltip(pastimo::TableGrid *grid, int column)
    : QObject(grid)
    , m_grid(grid)
    , m_viewport(grid->viewport())
    , m_column(column)
{
    m_viewport->installEventFilter(this);
}

GridRowTooltip *GridRowTooltip::attach(pastimo::TableGrid *grid, int column)
{
    return new GridRowTooltip(grid, column);
}

QString GridRowTooltip::text(int row, const QString &cellText)
{
    return QStringLiteral(" Row ") + QString::number(row) + QStringLiteral(": ") + cellText
        + QLatin1Char(' ');
}

QString GridRowTooltip::tipForRow(int row) const
{
    // Rows run from 1 to rows() - 1; the header row and rows past the end give an empty tip.
    if (row < 1 || row >= m_grid->rows())
        return {};
    return text(row, m_grid->textMatrix(row, m_column));
}

bool GridRowTooltip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_viewport && event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // A negative row means the pointer is past the last row and gives no tip; otherwise the
        // view's row 0 is the grid's row 1, hence the + 1.
        const int tableRow = m_grid->rowAt(help->pos().y());
        const QString tip = tableRow < 0 ? QString() : tipForRow(tableRow + 1);
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, m_grid->viewport());
        // The event is consumed in either case, so the view never shows a tooltip of its own over
        // the viewport.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
