#include "ToDoCopy.h"

#include <cmath>

namespace ToDoCopy {

namespace {

const QChar CR(13);
const QChar TAB(9);

// The most blanks one gap gets, whatever the font measures.
constexpr int MaxPadding = 500;

// Blanks are added until the line (its tabs left out) is at least `position` wide. A blank
// that adds no width (a font that measures it 0 wide) would never get there: the padding then
// stops, as it does after MaxPadding blanks.
void padTo(QString &line, int position, const TextWidth &width)
{
    QString measured = QString(line).remove(TAB);
    double reached = width(measured);
    for (int added = 0; added < MaxPadding && std::lround(reached) < position; ++added) {
        measured += QLatin1Char(' ');
        const double wider = width(measured);
        if (!(wider > reached))
            break;
        line += QLatin1Char(' ');
        reached = wider;
    }
}

} // namespace

Positions columnPositions(const QList<ToDoRow> &rows, const TextWidth &width)
{
    double w1 = width(QString(21, QLatin1Char('n')));
    double w2 = width(QStringLiteral("Projected Date"));
    for (const ToDoRow &row : rows) {
        w1 = std::max(w1, width(row.ItemText));
        w2 = std::max(w2, width(row.ToDoDate));
    }
    const double p1 = w1 + 10;
    return { int(std::lround(p1)), int(std::lround(p1 + w2 + 40)) };
}

QString copyText(const QString &dateLine, const QList<ToDoRow> &rows, const TextWidth &width)
{
    QString text = QStringLiteral("To Do List\r\n") + dateLine + QStringLiteral("\r\n\r\n")
        + QString(11, QLatin1Char(' ')) + QStringLiteral("To Do Item")
        + QString(27, QLatin1Char(' ')) + QStringLiteral("To Do Date")
        + QString(28, QLatin1Char(' ')) + QStringLiteral("Actual Date") + CR;
    const Positions at = columnPositions(rows, width);
    for (const ToDoRow &row : rows) {
        const QString item = row.ItemText.trimmed();
        if (item.isEmpty())
            continue;
        QString line = item;
        padTo(line, at.p1, width);
        line += TAB + row.ToDoDate.trimmed();
        padTo(line, at.p2, width);
        line += TAB + row.ActualDate.trimmed() + TAB;
        text += line + CR;
    }
    return text;
}

} // namespace ToDoCopy
