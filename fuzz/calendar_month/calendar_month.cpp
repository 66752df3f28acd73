// The Calendar Maker's month files as a user may leave them (edited by hand, damaged, cut
// short or overlong): a month file reads into the entries, only the file's 31 days are ever
// written, and what was written reads back the same with no double quote in any entry. The
// month's table of days is whole for the date the file stands for.
#include "CalendarMonth.h"
#include "FuzzSupport.h"

namespace {

QString asWritten(QString text)
{
    return text.replace(QLatin1Char('"'), QLatin1Char('\''));
}

// Every day of the month stands in exactly one cell of the table, in order, a week a row.
void checkLayout(const QDate &date)
{
    const CalendarMonth::Layout layout = CalendarMonth::ShowCalendarDate(date);
    fuzz::check(layout.WeekRows >= 4 && layout.WeekRows <= 6, "a month takes four to six weeks");
    int next = 1;
    for (int week = 0; week < 7; ++week)
        for (int weekday = 0; weekday < 8; ++weekday) {
            const int day = layout.dayAt(week, weekday);
            if (day == 0)
                continue;
            fuzz::check(day == next++ && week < layout.WeekRows && weekday < 7,
                "the days of a month follow each other in the table");
        }
    fuzz::check(next == date.daysInMonth() + 1, "every day of a month is in the table");
    fuzz::check(
        layout.dayAt(layout.row, layout.column) == date.day() && layout.ShownDay == date.day(),
        "the date's own cell holds its day");
    CalendarMonth::tableTop(layout.WeekRows);
    fuzz::check(CalendarMonth::rowDivisor(layout.WeekRows, layout.row) > 1.0
            && CalendarMonth::columnDivisor(layout.column) > 1.0,
        "entry lines are placed on the page");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    // The month the file stands for varies with the input's length (1900 to 2099).
    const QDate date(1900 + int(size % 200), 1 + int(size % 12), 1 + int(size % 31) % 28);
    checkLayout(date);
    const QString key = CalendarMonth::monthKey(date);
    fuzz::writeFile(CalendarMonth::monthFileName(key), bytes);

    CalendarMonth month;
    fuzz::check(
        month.LoadMonthFile(key) && month.monthKeyInMemory() == key, "a month with a file loads");
    fuzz::check(month.entry(0, 1).isEmpty() && month.entry(1, 11).isEmpty()
            && month.entry(CalendarMonth::TableDays + 1, 1).isEmpty(),
        "there is nothing outside the table");

    month.RequestSave();
    fuzz::check(month.SaveMonthFile() && !month.savePending(), "a month file is written");
    const std::optional<QByteArray> written
        = fuzz::fileBytes(QDir(fuzz::programFolder()).filePath(CalendarMonth::monthFileName(key)));
    fuzz::check(written && written->size() >= CalendarMonth::EmptyFileSize
            && written->count('\n') >= CalendarMonth::FileLines,
        "a month file has its 310 lines");

    CalendarMonth again;
    fuzz::check(again.LoadMonthFile(key), "a written month loads");
    for (int day = 1; day <= CalendarMonth::TableDays; ++day)
        for (int line = 1; line <= CalendarMonth::LinesPerDay; ++line) {
            const QString expected
                = day <= CalendarMonth::FileDays ? asWritten(month.entry(day, line)) : QString();
            fuzz::check(again.entry(day, line) == expected, "a written month reads back the same");
            fuzz::check(!again.entry(day, line).contains(CalendarMonth::RefusedCharacter),
                "no entry read back holds a double quote");
        }

    // Deleted, the month has no file and loading leaves the entries as they were.
    fuzz::check(CalendarMonth::DeleteMonthFile(key), "a month file is deleted");
    fuzz::check(!again.LoadMonthFile(key) && again.entry(1, 1) == asWritten(month.entry(1, 1)),
        "a month without a file loads nothing");
    return 0;
}
