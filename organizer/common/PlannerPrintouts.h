#pragma once

// The daily planner's printouts, drawn in the shared print font (PrintFont): the month table
// (the month view's rows under a title and an "As of" date line) and the shown day's fourteen
// appointment rows in one column or in two column pairs. The planner window passes its data
// in; each renderer builds a complete new document.
//
//     PlannerPrintouts::RenderGridPrintout(VSPrinter1->document(), shownDate, monthRows,
//                                          GridLinesOff == 0, host().now().date());
//     PlannerPrintouts::RenderDayOneColumn(VSPrinter1->document(), shownDate, day);

#include "TablePrintout.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <array>

namespace pastimo {
class PrintDocument;
}

namespace PlannerPrintouts {

inline constexpr int Rows = 14;

// The sizes the previews of the day and of the month start from, points. Each printout keeps
// its words at least as far from the paper's edges at any size as they stand at its own.
inline constexpr double DaySize = 10;
inline constexpr double MonthSize = 14;

// The fourteen time boxes and appointment boxes of the day shown.
struct DayRows
{
    std::array<QString, Rows> times;
    std::array<QString, Rows> texts;
};

// "January" .. "December".
QString monthName(int month);
// "Appointments/Activities For March 5, 2007".
QString dayTitle(const QDate &date);
// The month printout's layout: the title, "As of  " & today ("mmmm dd, yyyy"), the three
// columns and the two separators.
TablePrintout::Layout monthLayout(const QDate &shown, const QDate &today, bool gridLines);

// The month printout: one row per row of the month view (day label, time, appointment).
void RenderGridPrintout(pastimo::PrintDocument &document, const QDate &shown,
    const QList<QStringList> &monthRows, bool gridLines, const QDate &today);
// The day in one column: a line for every row whose time or text is not empty. In both day
// printouts a time or text too wide for its column wraps within it at its blanks (the texts
// end at the right margin), printed smaller when a word of it is wider than the column, and a
// line that would pass the bottom margin goes on on a new page. The title and the headers keep
// to the paper and clear of each other at any size (PrintFitting).
void RenderDayOneColumn(pastimo::PrintDocument &document, const QDate &shown, const DayRows &day);
// The day in two column pairs: rows 0..6 on the left beside rows 7..13 on the right.
void RenderDayTwoColumns(pastimo::PrintDocument &document, const QDate &shown, const DayRows &day);

} // namespace PlannerPrintouts
