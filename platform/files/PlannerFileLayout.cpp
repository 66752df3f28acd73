/*
 * Names a year's planner file and maps a date to its record number, spreading January to September
 * by day and month.
 */
#include "PlannerFileLayout.h"

#include "TextConversion.h"

namespace PlannerFiles {

static_assert(DayDataLength == 850 && TailWidth == 50);

QString PlannerYearFile(int year)
{
    return pastimo::Str(year) + QStringLiteral(".Cal");
}

int DayRecordNumber(const QDate &date)
{
    const int d = date.day();
    switch (date.month()) {
    case 10:
        // October begins at 321, past 30 September's 309.
        return 320 + d;
    case 11:
        return 360 + d;
    case 12:
        return 400 + d;
    default:
        return 10 * d + date.month();
    }
}

} // namespace PlannerFiles
