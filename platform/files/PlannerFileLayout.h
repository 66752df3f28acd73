#pragma once

#include <QDate>
#include <QString>

// The layout of the daily planner's year files, which the planner and the main window's
// reminder read and write (PlannerFiles.h) and the backup copies: one 900-byte record per day,
// numbered by DayRecordNumber; text fields are Windows-1252, blank-padded, without length or
// terminator.
namespace PlannerFiles {

inline constexpr int DayRecordLength = 900;
// Records 1 to 431: the record of 31 December is the last.
inline constexpr int DayRecordCount = 431;
// Fourteen time slots: their times (10 bytes each) from byte 0, their texts (50 bytes each)
// after them, then the saved marker (10 bytes).
inline constexpr int Slots = 14;
inline constexpr int SlotTimeWidth = 10;
inline constexpr int SlotTextWidth = 50;
inline constexpr int SlotTextOffset = Slots * SlotTimeWidth;
inline constexpr int SavedMarkerOffset = SlotTextOffset + Slots * SlotTextWidth;
inline constexpr int SavedMarkerWidth = 10;
// The day's fields end here; the rest of the record is a tail no reader looks at, which the
// backup does not copy.
inline constexpr int DayDataLength = SavedMarkerOffset + SavedMarkerWidth;
inline constexpr int TailWidth = DayRecordLength - DayDataLength;
// The marker of a day that has been saved.
inline constexpr const char *SavedMarkerText = "Full";

// The bare name of a year's file: the year with a leading blank, then ".Cal" (" 2007.Cal").
QString PlannerYearFile(int year);
// The record number of a day: 10 * day + month for January to September, 320 + day for
// October, 360 + day for November, 400 + day for December.
int DayRecordNumber(const QDate &date);

} // namespace PlannerFiles
