#pragma once

#include "PlannerFiles.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <array>
#include <optional>

// The daily planner's days: which day the fourteen rows show, moving a day between its year
// file and the rows, the change flag, and the month list read from the year file.
class DailyPlanner
{
public:
    static constexpr int Rows = PlannerFiles::Slots;
    static constexpr int TimeLength = 8; // characters a time box takes
    static constexpr int TextLength = 45; // characters an appointment box takes

    // The fourteen rows as the window's boxes hold them.
    struct DayRows
    {
        std::array<QString, Rows> times;
        std::array<QString, Rows> texts;
        // Any row with a time or a text.
        bool hasData() const;
    };

    // What became of a save.
    enum class SaveResult {
        Saved,
        Failed, // the year file could not be written; it is as it was
        NoDayLoaded // no day was read, so there is nothing the rows could be saved as
    };

    // Reads the day of the calendar's date (an invalid date: no day selected); a year without a
    // file gets an empty one. True when it was read; the rows to show are then rowsToShow().
    // On failure no day is loaded: the rows are to be blanked and nothing can be saved until a
    // day is read.
    bool LoadDay(const QDate &date);
    // A day has been read and its rows are shown.
    bool dayLoaded() const { return m_dayLoaded; }
    // The last LoadDay failed because the year file is there but cannot be read.
    bool yearFileUnreadable() const { return m_unreadable; }
    // The day's rows as read: its slots when saved ("Full"), otherwise fourteen empty rows.
    DayRows rowsToShow() const;
    // The day read last has been saved once (its Clear commands are offered).
    bool loadedDaySaved() const { return DayBuffer.isSaved(); }

    // Copies the rows into DayBuffer and marks it saved; trailing blanks go, long texts are
    // cut to their fields.
    void BuildDayRecord(const DayRows &rows);
    // Writes the rows as the record of the day that was loaded (never a day the calendar
    // merely shows). A failed write leaves the file and the change flag as they were.
    SaveResult SaveLoadedDay(const DayRows &rows);

    // The rows changed (typing, a picked time, Clear, a paste, a spelling correction). Rows of
    // a day that could not be read are not the day's, so they are never offered for saving.
    void MarkDirty();
    void MarkClean() { EntriesDirty = 0; }

    // 1 while the rows hold changes not yet saved.
    qint16 entriesDirty() const { return EntriesDirty; }
    // The year of the calendar's date when last read.
    qint16 selectedYear() const { return SelectedYear; }
    // The day whose rows are shown: its year file, its record and its date.
    qint16 loadedYear() const { return LoadedYear; }
    qint16 loadedRecord() const { return LoadedRecord; }
    const QDate &loadedDate() const { return LoadedDate; }

    // --- The month list ---------------------------------------------------------------------
    // "January" .. "December"; empty outside 1..12.
    static QString MonthName(int month);
    // "March 2007".
    static QString MonthTitle(int year, int month);
    // The month view's rows (day label on a day's first row, time, text): every slot with a
    // text of every saved day, in day and slot order. The file is read once (a missing one is
    // created empty); no value when it cannot be read.
    static std::optional<QList<QStringList>> ReadMonthRows(int year, int month);

    // --- Small texts ------------------------------------------------------------------------
    // "January 15, 2007".
    static QString DateCaption(const QDate &date);
    // The clock: "9:05 AM", "12:00 PM".
    static QString ClockText(const QTime &time);
    // The time picker's 31 half-hour times, "7:00 AM" to "10:00 PM".
    static QStringList TimePickerTimes();
    // The backup item is offered while the year's file holds data.
    static bool YearFileHasData(int year);

private:
    // The records of day 1 and of the last day of a month (February always to day 29), and the
    // step between consecutive days.
    static int MonthFirstRecord(int month);
    static int MonthLastRecord(int month);
    static int MonthRecordStep(int month);
    // " 1st", " 2nd", " 3rd", " 4th" ... " 11th" ... " 22nd" ... " 31st".
    static QString DayOrdinalLabel(int day);

    // Every read and write of the file passes through it.
    PlannerFiles::PlannerDayRecord DayBuffer;
    // The calendar's date when last read.
    qint16 SelectedYear = 0;
    qint16 SelectedRecord = 0;
    // The day whose rows are shown.
    qint16 LoadedYear = 0;
    qint16 LoadedRecord = 0;
    QDate LoadedDate;
    qint16 EntriesDirty = 0;

    bool m_dayLoaded = false;
    bool m_unreadable = false;
};
