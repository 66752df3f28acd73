#pragma once

#include "FileAccess.h"
#include "PlannerFileLayout.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>
#include <optional>

// The daily planner's year files, read and written: one 900-byte record per day, laid out as
// PlannerFileLayout.h says.
namespace PlannerFiles {

// One day of the planner: 14 times and texts and the saved marker, blanks stripped.
struct PlannerDayRecord
{
    std::array<QString, Slots> SlotTime;
    std::array<QString, Slots> SlotText;
    QString SavedMarker; // "Full" once the day has been saved
    // Bytes 850..899, which no reader looks at: kept as read so a record written back is
    // unchanged; empty writes zeros.
    QByteArray Tail;

    static PlannerDayRecord decode(const QByteArray &bytes);
    // The 900 bytes, every field blank-padded to its width, the unused tail zero.
    QByteArray encode() const;
    // The day has been saved: the marker is exactly "Full" (case and leading blanks count).
    bool isSaved() const;
    // A saved day with at least one slot text.
    bool hasEntries() const;
};

// Reads a day from its year file; the file is created, empty, when missing. `found` tells a
// file that is there but cannot be read (a day without data is returned then).
PlannerDayRecord readDay(const QDate &date, pastimo::ReadOutcome *found = nullptr);

// Record n of a year file's bytes; beyond the end it reads as zero bytes (no data).
PlannerDayRecord dayInYearFile(const QByteArray &yearBytes, int record);
// Writes a day as its record; a file too short grows, the records skipped reading as zero
// bytes. False when the day could not be stored: the file is then as it was.
bool writeDayRecord(int year, int record, const PlannerDayRecord &day);
// The length of a year's file in bytes; 0 when there is none.
qint64 yearFileSize(int year);

} // namespace PlannerFiles
