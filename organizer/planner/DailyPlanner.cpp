#include "DailyPlanner.h"

#include "RecordFile.h"
#include "TextConversion.h"

#include <QTime>

using namespace PlannerFiles;

namespace {

// Text without its trailing blanks (leading blanks stay).
QString withoutTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

// A year file opened as a random-access file: opening it to read a day or a month creates it,
// empty, when it is missing, so a year whose days were only looked at has an empty file (which
// holds no data: it offers no backup).
pastimo::RecordFile yearFile(int year)
{
    return pastimo::RecordFile(PlannerYearFile(year), DayRecordLength, DayRecordCount);
}

} // namespace

bool DailyPlanner::DayRows::hasData() const
{
    for (int r = 0; r < Rows; ++r)
        if (!times[r].isEmpty() || !texts[r].isEmpty())
            return true;
    return false;
}

bool DailyPlanner::LoadDay(const QDate &date)
{
    m_dayLoaded = false;
    m_unreadable = false;
    if (!date.isValid())
        return false;
    LoadedDate = date;
    SelectedYear = qint16(date.year());
    SelectedRecord = qint16(DayRecordNumber(date));
    const pastimo::FileContent got = yearFile(SelectedYear).readRecord(SelectedRecord);
    if (got.unreadable()) {
        m_unreadable = true;
        return false;
    }
    DayBuffer = PlannerDayRecord::decode(got.bytes);
    LoadedRecord = SelectedRecord;
    LoadedYear = SelectedYear;
    m_dayLoaded = true;
    return true;
}

DailyPlanner::DayRows DailyPlanner::rowsToShow() const
{
    DayRows rows;
    if (!m_dayLoaded || !DayBuffer.isSaved())
        return rows;
    for (int r = 0; r < Rows; ++r) {
        rows.times[r] = DayBuffer.SlotTime[r];
        rows.texts[r] = DayBuffer.SlotText[r];
    }
    return rows;
}

void DailyPlanner::BuildDayRecord(const DayRows &rows)
{
    for (int r = 0; r < Rows; ++r) {
        DayBuffer.SlotTime[r] = withoutTrailingBlanks(rows.times[r]).left(SlotTimeWidth);
        DayBuffer.SlotText[r] = withoutTrailingBlanks(rows.texts[r]).left(SlotTextWidth);
    }
    DayBuffer.SavedMarker = QLatin1String(SavedMarkerText);
}

DailyPlanner::SaveResult DailyPlanner::SaveLoadedDay(const DayRows &rows)
{
    if (!m_dayLoaded)
        return SaveResult::NoDayLoaded;
    BuildDayRecord(rows);
    if (!writeDayRecord(LoadedYear, LoadedRecord, DayBuffer))
        return SaveResult::Failed;
    EntriesDirty = 0;
    return SaveResult::Saved;
}

void DailyPlanner::MarkDirty()
{
    if (m_dayLoaded)
        EntriesDirty = 1;
}

int DailyPlanner::MonthFirstRecord(int month)
{
    return DayRecordNumber(QDate(2000, month, 1));
}

int DailyPlanner::MonthLastRecord(int month)
{
    // A leap year, so February ends at day 29.
    return DayRecordNumber(QDate(2000, month, 1).addMonths(1).addDays(-1));
}

int DailyPlanner::MonthRecordStep(int month)
{
    return month <= 9 ? 10 : 1;
}

QString DailyPlanner::DayOrdinalLabel(int day)
{
    const char *suffix = "th";
    if (day == 1 || day == 21 || day == 31)
        suffix = "st";
    else if (day == 2 || day == 22)
        suffix = "nd";
    else if (day == 3 || day == 23)
        suffix = "rd";
    return pastimo::Str(day) + QLatin1String(suffix);
}

QString DailyPlanner::MonthName(int month)
{
    static const char *const names[] = { "January", "February", "March", "April", "May", "June",
        "July", "August", "September", "October", "November", "December" };
    if (month < 1 || month > 12)
        return {};
    return QLatin1String(names[month - 1]);
}

QString DailyPlanner::MonthTitle(int year, int month)
{
    return MonthName(month) + QLatin1Char(' ') + QString::number(year);
}

std::optional<QList<QStringList>> DailyPlanner::ReadMonthRows(int year, int month)
{
    const pastimo::FileContent file = yearFile(year).readRecords(1, DayRecordCount);
    if (file.unreadable())
        return std::nullopt;
    QList<QStringList> rows;
    const int step = MonthRecordStep(month);
    int d = 1;
    for (int n = MonthFirstRecord(month); n <= MonthLastRecord(month); n += step, ++d) {
        const PlannerDayRecord day = dayInYearFile(file.bytes, n);
        if (!day.isSaved())
            continue;
        bool first = true;
        for (int i = 0; i < Slots; ++i) {
            if (day.SlotText[i].isEmpty())
                continue;
            rows << QStringList { first ? DayOrdinalLabel(d) : QString(), day.SlotTime[i],
                day.SlotText[i] };
            first = false;
        }
    }
    return rows;
}

QString DailyPlanner::DateCaption(const QDate &date)
{
    if (!date.isValid())
        return {};
    return MonthName(date.month()) + QLatin1Char(' ') + QString::number(date.day())
        + QStringLiteral(", ") + QString::number(date.year());
}

QString DailyPlanner::ClockText(const QTime &time)
{
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QString::number(hour) + QLatin1Char(':')
        + QStringLiteral("%1").arg(time.minute(), 2, 10, QLatin1Char('0'))
        + (time.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

QStringList DailyPlanner::TimePickerTimes()
{
    QStringList times;
    for (int half = 14; half <= 44; ++half)
        times << ClockText(QTime(half / 2, (half % 2) * 30));
    return times;
}

bool DailyPlanner::YearFileHasData(int year)
{
    return yearFileSize(year) > 0;
}
