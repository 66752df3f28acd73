#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The rules of the Date Function window: the dates it accepts, the month, day and year boxes
// and how a day the month lacks gives way, and the printout's lines. Holds no widget.
class DateFunction
{
public:
    static constexpr int FirstYear = 1753;
    static constexpr int LastYear = 2500;
    // The month calendar itself goes no further than this.
    static constexpr int CalendarLastYear = 9999;

    // "January" .. "December".
    static QStringList monthNames();
    // The month list's day entries, "1" .. "31".
    static QStringList dayTexts();
    // The year list's entries, "1753" .. "2500".
    static QStringList yearTexts();

    // 1 to 12 for a month name written exactly as the month list has it, 0 otherwise.
    static int monthNumber(const QString &name);

    // The date named by a month number and the texts of the day and year boxes; invalid when
    // they name no day of the calendar (February 30, a year before 1753, a partly typed year).
    static QDate formDate(int month, const QString &dayText, const QString &yearText);

    // A day picked from the day list: the day walks down one at a time until the month has
    // it, stopping at day 1. The date is invalid when even day 1 forms no date (the year box
    // holds no usable year); the day is then the day as picked.
    struct DayPick
    {
        int day = 0;
        QDate date;
    };
    static DayPick walkDownDay(int month, int day, const QString &yearText);

    // A month or year picked: the day the month and year leave standing. A 31 becomes 30 in
    // the 30-day months; in February a day above 29 becomes 29, and 29 becomes 28 when the
    // year has no February 29. A year box without a usable year changes only the first two.
    static int correctedDay(int month, int day, const QString &yearText);

    // What a change of the year box asks for.
    enum class YearEntry {
        Incomplete, // fewer or more than four characters: nothing happens yet
        BelowMinimum, // four characters worth 1752 or less (letters included)
        AboveMaximum, // four characters worth more than 2500
        Accept, // a year of the range
    };
    static YearEntry classifyYear(const QString &yearText);

    // The date moved to another year, its day kept or, for February 29, brought to the 28th.
    static QDate withYear(const QDate &date, int year);

    // The texts the window shows for a date: "mmmm", "d", "yyyy" and "dddd".
    static QString monthText(const QDate &date);
    static QString dayText(const QDate &date);
    static QString yearText(const QDate &date);
    static QString weekdayText(const QDate &date);

    // The printout: its title, its date line "dddd - mmmm d, yyyy", the product line and the
    // "Printed on mm-dd-yyyy" line.
    static QString printTitle();
    static QString printDateLine(const QDate &date);
    static QString printProductLine();
    static QString printedOnLine(const QDate &today);
};
