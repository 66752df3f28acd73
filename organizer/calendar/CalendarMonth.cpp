#include "CalendarMonth.h"

#include "ProgramFolder.h"
#include "QuotedFile.h"

#include <QFile>

#include <algorithm>

using namespace pastimo;

namespace {

// Left edges of the seven weekdays' entry lines (Sunday first), as parts of the page width,
// and tops of the weeks' first lines as parts of the page height: they put the lines just
// under the day number of each cell of the table on a letter page in portrait.
constexpr double ColumnDivisors[7] = { 21, 5.6, 3.22, 2.265, 1.742, 1.417, 1.195 };
constexpr double FiveRowDivisors[5] = { 4.97, 2.93, 2.07, 1.603, 1.3065 };
constexpr double SixRowDivisors[6] = { 6.97, 3.5, 2.345, 1.761, 1.413, 1.178 };

// The values read past the table's last day are dropped.
constexpr int TableValues = CalendarMonth::TableDays * CalendarMonth::LinesPerDay;

} // namespace

CalendarMonth::Layout CalendarMonth::ShowCalendarDate(const QDate &date)
{
    Layout layout;
    layout.date = date;
    if (!date.isValid())
        return layout;
    QDate t(date.year(), date.month(), 1);
    int c = t.dayOfWeek() % 7; // Sunday = 0
    int r = 0;
    while (t.month() == date.month()) {
        if (c >= 7) {
            ++r;
            c = 0;
        }
        layout.DayGrid[r][c] = t.day();
        if (t == date) {
            layout.row = r;
            layout.column = c;
            layout.ShownDay = t.day();
        }
        t = t.addDays(1);
        ++c;
    }
    layout.WeekRows = r + 1;
    return layout;
}

double CalendarMonth::columnDivisor(int weekday)
{
    return ColumnDivisors[std::clamp(weekday, 0, 6)];
}

double CalendarMonth::rowDivisor(int weekRows, int week)
{
    if (weekRows >= 6)
        return SixRowDivisors[std::clamp(week, 0, 5)];
    // Four and five week rows share their first four divisors.
    return FiveRowDivisors[std::clamp(week, 0, 4)];
}

int CalendarMonth::tableTop(int weekRows)
{
    return weekRows == 6 ? SixRowsTableTop : TableTop;
}

QString CalendarMonth::monthKey(const QDate &date)
{
    return date.toString(QStringLiteral("yyyyMM"));
}

QString CalendarMonth::monthFileName(const QString &key)
{
    return key.trimmed() + QStringLiteral(".Fil");
}

QString CalendarMonth::entry(int day, int line) const
{
    if (day < 1 || day > TableDays || line < 1 || line > LinesPerDay)
        return {};
    return m_entries[day][line];
}

void CalendarMonth::setEntry(int day, int line, const QString &text)
{
    if (day < 1 || day > TableDays || line < 1 || line > LinesPerDay)
        return;
    m_entries[day][line] = text;
}

void CalendarMonth::clearEntries()
{
    for (auto &day : m_entries)
        for (QString &line : day)
            line.clear();
}

void CalendarMonth::EntryTyped(int day, int line, const QString &text)
{
    setEntry(day, line, text);
    EntriesChanged = true;
}

void CalendarMonth::ForgetMonth()
{
    clearEntries();
    EntriesChanged = false;
    MonthLoaded = NotLoaded;
}

void CalendarMonth::DiscardChanges()
{
    MonthSavePending = 0;
    EntriesChanged = false;
}

bool CalendarMonth::LoadMonthFile(const QString &key, ReadOutcome *found)
{
    MonthKey = key;
    // The file is read as far as the entries it can give hold (each line a quoted entry of at
    // most EntryWidth characters): a longer file is read that far, never refused, so a month
    // file grown huge opens as quickly as a full one and keeps every entry saved in it.
    const FileContent file = readFile(ProgramFolder::resolve(monthFileName(key)), ReadLimit);
    if (found)
        *found = file.outcome;
    if (!file.wasRead())
        return false;
    QuotedFieldReader reader(file.bytes);
    // Value n goes to day (n - 1) div 10 + 1, line (n - 1) mod 10 + 1; values past the table
    // are dropped, so reading stops there.
    for (int n = 0; n < TableValues && !reader.atEnd(); ++n) {
        const QString value = reader.readField(EntryWidth);
        if (reader.pastEnd())
            break;
        m_entries[n / LinesPerDay + 1][n % LinesPerDay + 1] = value;
    }
    return true;
}

QByteArray CalendarMonth::monthFileBytes() const
{
    QByteArray bytes;
    bytes.reserve(EmptyFileSize);
    for (int day = 1; day <= FileDays; ++day)
        for (int line = 1; line <= LinesPerDay; ++line)
            bytes += quotedLine({ m_entries[day][line] });
    return bytes;
}

bool CalendarMonth::SaveMonthFile()
{
    if (MonthKey.trimmed().isEmpty())
        return false;
    if (!writeWholeFile(monthFileName(MonthKey), monthFileBytes()))
        return false;
    MonthSavePending = 0;
    EntriesChanged = false;
    return true;
}

bool CalendarMonth::DeleteMonthFile(const QString &key)
{
    const QString name = monthFileName(key);
    if (!ProgramFolder::exists(name))
        return true;
    return QFile::remove(ProgramFolder::resolve(name));
}
