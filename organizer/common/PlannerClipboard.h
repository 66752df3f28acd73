#pragma once

// The planner's Edit > Copy texts: the shown day's fourteen rows, or every row of the month
// view, laid out in columns with blanks and tabs. Lines end with CR alone; only the month
// copy's two title lines end with CR LF.
//
//     host().setClipboardText(PlannerClipboard::dayText(shownDate, day));
//     host().setClipboardText(PlannerClipboard::monthText(SSPanel3->caption(), rows,
//                                                         PlannerClipboard::fontWidth(font())));

#include "PlannerPrintouts.h"

#include <QFont>
#include <functional>

namespace PlannerClipboard {

// Width of a text in twips.
using TextWidth = std::function<double(const QString &)>;

// Widths in a font as a window shows it (the planner passes its window's font).
TextWidth fontWidth(const QFont &font);

// 17 lines: title, empty, header, then rows 0..13, empty rows included.
QString dayText(const QDate &shown, const PlannerPrintouts::DayRows &day);
// Title "Month Calendar For " & caption, empty, header, then one line per month-view row:
// day, blanks to 500 twips, TAB, time, blanks to 1600 twips, TAB, text.
QString monthText(
    const QString &panelCaption, const QList<QStringList> &monthRows, const TextWidth &width);

} // namespace PlannerClipboard
