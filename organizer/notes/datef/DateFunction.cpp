/*
 * Static helpers that turn the Date Function window's box texts into dates and back, with no
 * widget involved. The month list drives month numbering. `formDate` checks a month, day text and
 * year text against the calendar. `walkDownDay` and `correctedDay` settle a day the chosen month
 * or year does not have. The display and printout texts use a fixed English locale, so month and
 * weekday names do not follow the system language.
 */
#include "DateFunction.h"

#include "TextConversion.h"

#include <QLocale>

namespace {

// Pinned to English (United States) so that "MMMM" and "dddd" give the English month and weekday
// names on any system.
QLocale english()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// A year box text that names a whole year: digits only (blanks around them allowed).
int yearFromText(const QString &yearText)
{
    bool ok = false;
    // Empty text, letters or a decimal point make `toInt` fail, and 0 comes back; 0 lies below
    // `FirstYear`, so every caller treats it as no usable year.
    const int year = yearText.trimmed().toInt(&ok);
    return ok ? year : 0;
}

} // namespace

QStringList DateFunction::monthNames()
{
    return { QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"),
        QStringLiteral("July"), QStringLiteral("August"), QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December") };
}

QStringList DateFunction::dayTexts()
{
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    return days;
}

QStringList DateFunction::yearTexts()
{
    QStringList years;
    for (int year = FirstYear; year <= LastYear; ++year)
        years << QString::number(year);
    return years;
}

int DateFunction::monthNumber(const QString &name)
{
    // `indexOf` gives -1 for a name not in the list, so the result is 0; the match is case
    // sensitive, so "march" also gives 0.
    return monthNames().indexOf(name) + 1;
}

QDate DateFunction::formDate(int month, const QString &dayText, const QString &yearText)
{
    bool dayOk = false;
    const int day = dayText.trimmed().toInt(&dayOk);
    const int year = yearFromText(yearText);
    // The year is checked here because `QDate` itself accepts years outside this range; the upper
    // bound is the calendar's 9999, not the list's 2500.
    if (!dayOk || year < FirstYear || year > CalendarLastYear)
        return {};
    return QDate(year, month, day); // invalid for a day the month lacks
}

DateFunction::DayPick DateFunction::walkDownDay(int month, int day, const QString &yearText)
{
    // For example, month 2, day 31 and year "2023": 31, 30 and 29 form no date, so 28 is returned
    // with 28 February 2023.
    for (int tried = day; tried >= 1; --tried) {
        const QDate date = formDate(month, QString::number(tried), yearText);
        if (date.isValid())
            return { tried, date };
    }
    // The day texts built in the loop always parse, so this is reached only when the year text
    // fails, or when the day given is below 1 and the loop never runs.
    return { day, {} };
}

int DateFunction::correctedDay(int month, int day, const QString &yearText)
{
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return day == 31 ? 30 : day;
    case 2: {
        if (day > 29)
            day = 29;
        // An unusable year text gives 0, which fails the `FirstYear` test, so a 29 is kept; "2024"
        // keeps 29 and "2023" turns it into 28.
        const int year = yearFromText(yearText);
        if (day == 29 && year >= FirstYear && !QDate::isLeapYear(year))
            day = 28;
        return day;
    }
    default:
        return day;
    }
}

DateFunction::YearEntry DateFunction::classifyYear(const QString &yearText)
{
    // `size` counts characters, so "175" and "17530" are both `Incomplete`, and nothing is checked
    // until exactly four characters are present.
    if (yearText.size() != 4)
        return YearEntry::Incomplete;
    const int value = pastimo::ValInt(yearText);
    // Written as `FirstYear - 1` so that 1752 and anything below it, including the 0 a non-number
    // may give, all fall here.
    if (value <= FirstYear - 1)
        return YearEntry::BelowMinimum;
    if (value > LastYear)
        return YearEntry::AboveMaximum;
    return YearEntry::Accept;
}

QDate DateFunction::withYear(const QDate &date, int year)
{
    // `daysInMonth` is read from the 1st of the target month, which always exists. Moving 29
    // February 2024 to 2023 gives min(29, 28) = 28, so the result is 28 February 2023.
    const int day = qMin(date.day(), QDate(year, date.month(), 1).daysInMonth());
    return QDate(year, date.month(), day);
}

QString DateFunction::monthText(const QDate &date)
{
    return english().toString(date, QStringLiteral("MMMM"));
}

QString DateFunction::dayText(const QDate &date)
{
    return QString::number(date.day());
}

QString DateFunction::yearText(const QDate &date)
{
    // Zero-padded to four digits, so a year below 1000 still fills the four-character year box.
    return QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString DateFunction::weekdayText(const QDate &date)
{
    return english().toString(date, QStringLiteral("dddd"));
}

QString DateFunction::printTitle()
{
    return QStringLiteral("Calandar Function Printout");
}

QString DateFunction::printDateLine(const QDate &date)
{
    // Weekday and month are spelled out, the day has no leading zero and the year has four digits,
    // all in English.
    return english().toString(date, QStringLiteral("dddd - MMMM d, yyyy"));
}

QString DateFunction::printProductLine()
{
    return QStringLiteral("Pastimo");
}

QString DateFunction::printedOnLine(const QDate &today)
{
    // A purely numeric format, so no locale names are involved; month and day always have two
    // digits.
    return QStringLiteral("Printed on ") + today.toString(QStringLiteral("MM-dd-yyyy"));
}
