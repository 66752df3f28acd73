#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>

// The daily planner's year files: one 900-byte record per day.
namespace PlannerFiles {

inline constexpr int DayRecordLength = 900;
inline constexpr int Slots = 14;
inline constexpr int SlotTimeWidth = 10;
inline constexpr int SlotTextWidth = 50;
inline constexpr int SavedMarkerWidth = 10;

// One day of the planner: 14 times and texts and the saved marker, blanks stripped.
struct PlannerDayRecord
{
    std::array<QString, Slots> SlotTime;
    std::array<QString, Slots> SlotText;
    QString SavedMarker; // "Full" once the day has been saved

    static PlannerDayRecord decode(const QByteArray &bytes);
    // The 900 bytes, every field blank-padded to its width, the unused tail zero.
    QByteArray encode() const;
    // A saved day with at least one slot text.
    bool hasEntries() const;
};

// The bare name of a year's file: the year with a leading blank, then ".Cal" (" 2007.Cal").
QString PlannerYearFile(int year);
// The record number of a day: 10 * day + month for January to September, 320 + day for
// October, 360 + day for November, 400 + day for December.
int DayRecordNumber(const QDate &date);
// Reads a day from its year file; the file is created, empty, when missing.
PlannerDayRecord readDay(const QDate &date);

} // namespace PlannerFiles
