#pragma once

// The date cells of the to-do grid. The program writes a date as "dddd - mmm d, yy" (for
// example "Sunday - Dec 13, 26"); the two-digit year is for display only: reading such a text
// back, its weekday tells the century, so the day it stands for is found again in any century
// from 1800 to 2199. A cell may also hold a date the user typed (a short date such as
// 12/13/2026) or any other text.

#include <QDate>
#include <QString>
#include <optional>

namespace ToDoDates {

// "dddd - mmm d, yy" in English names.
QString displayText(const QDate &date);

// The day a cell's text stands for: the display form (its weekday choosing the century), or a
// short date ("12/13/2026", "12/13/26", "2026-12-13", "Dec 13, 2026"), also when it follows a
// "-". None for an empty cell or a text that is no date. `today` places a two-digit year that
// no weekday settles within fifty years of it.
std::optional<QDate> cellDate(const QString &text, const QDate &today);

} // namespace ToDoDates
