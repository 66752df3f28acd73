#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace pastimo {

// "mmmm d, yyyy", e.g. June 18, 2007.
QString formatLongDate(const QDate &date);
// "h:nn AM/PM", e.g. 9:05 PM.
QString formatClockTime(const QTime &time);

} // namespace pastimo
