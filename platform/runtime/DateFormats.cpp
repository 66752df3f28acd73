/*
 * Formats dates and times through a fixed US English locale, so month names and AM/PM ignore the
 * system's language.
 */
#include "DateFormats.h"

#include <QLocale>

namespace pastimo {

QString formatLongDate(const QDate &date)
{
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(date, QStringLiteral("MMMM d, yyyy"));
}

QString formatClockTime(const QTime &time)
{
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(time, QStringLiteral("h:mm AP"));
}

} // namespace pastimo
