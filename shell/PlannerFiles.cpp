/*
 * Reads and writes one day of the planner as a fixed-length record of a per-year file. decode
 * splits a record's bytes into slot times, slot texts, the saved marker and the raw tail, and
 * encode rebuilds the same layout blank-padded so that a record read and written back keeps its
 * tail. readDay creates a missing year file, reads the whole file in one capped read and picks the
 * day out with dayInYearFile. Writes go through RecordFile one record at a time.
 */
#include "PlannerFiles.h"

#include "Ansi.h"
#include "ProgramFolder.h"
#include "RecordFile.h"

#include <QFile>
#include <QFileInfo>

using namespace pastimo;

namespace PlannerFiles {

namespace {
// A field without its trailing blanks; zero bytes of a never-written record count as blanks.
QString field(const QByteArray &bytes, int offset, int width)
{
    // mid stops at the end of the bytes, so a field past the end of a short record comes out
    // shorter or empty.
    QByteArray raw = bytes.mid(offset, width);
    while (!raw.isEmpty() && (raw.back() == ' ' || raw.back() == '\0'))
        raw.chop(1);
    return fromAnsi(raw);
}

void putField(QByteArray &bytes, int offset, int width, const QString &text)
{
    // Over-long text is cut to the width and short text is blank-padded: with width 5, "Lunch at
    // noon" becomes "Lunch" and "Tea" becomes "Tea  ".
    QByteArray chars = toAnsi(text).left(width);
    chars.append(QByteArray(width - chars.size(), ' '));
    // The replacement is exactly as long as what it replaces, so the record stays DayRecordLength
    // bytes and later offsets still hold.
    bytes.replace(offset, width, chars);
}
} // namespace

PlannerDayRecord PlannerDayRecord::decode(const QByteArray &bytes)
{
    PlannerDayRecord day;
    for (int i = 0; i < Slots; ++i) {
        day.SlotTime[i] = field(bytes, i * SlotTimeWidth, SlotTimeWidth);
        day.SlotText[i] = field(bytes, SlotTextOffset + i * SlotTextWidth, SlotTextWidth);
    }
    // Only blanks follow a saved day's "Full"; zero bytes after it do not make it one.
    QByteArray marker = bytes.mid(SavedMarkerOffset, SavedMarkerWidth);
    // Only blanks are chopped here, so "Full" followed by zero bytes keeps those zeros and isSaved
    // is false.
    while (marker.endsWith(' '))
        marker.chop(1);
    day.SavedMarker = fromAnsi(marker);
    day.Tail = bytes.mid(DayDataLength, TailWidth);
    return day;
}

QByteArray PlannerDayRecord::encode() const
{
    // Zero-filled, so any byte that no field or tail covers is written as zero.
    QByteArray bytes(DayRecordLength, '\0');
    for (int i = 0; i < Slots; ++i) {
        putField(bytes, i * SlotTimeWidth, SlotTimeWidth, SlotTime[i]);
        putField(bytes, SlotTextOffset + i * SlotTextWidth, SlotTextWidth, SlotText[i]);
    }
    putField(bytes, SavedMarkerOffset, SavedMarkerWidth, SavedMarker);
    // A tail longer than TailWidth is cut to it; a shorter or empty tail leaves the remaining
    // bytes zero.
    bytes.replace(DayDataLength, std::min<qsizetype>(Tail.size(), TailWidth), Tail.left(TailWidth));
    return bytes;
}

bool PlannerDayRecord::isSaved() const
{
    return SavedMarker == QLatin1String(SavedMarkerText);
}

bool PlannerDayRecord::hasEntries() const
{
    // An unsaved day has no entries, even when its slot texts hold text.
    if (!isSaved())
        return false;
    for (const QString &text : SlotText)
        if (!text.isEmpty())
            return true;
    return false;
}

namespace {
// The year file in one read, up to its layout's 431 records and never past them.
FileContent readYear(int year)
{
    return readFile(
        ProgramFolder::resolve(PlannerYearFile(year)), qint64(DayRecordCount) * DayRecordLength);
}
} // namespace

PlannerDayRecord readDay(const QDate &date, ReadOutcome *found)
{
    // Opening the year file for reading creates it, empty, when it is missing.
    const QString path = ProgramFolder::resolve(PlannerYearFile(date.year()));
    if (!QFile::exists(path)) {
        QFile create(path);
        // A failed creation is not reported here; the read that follows reports the outcome
        // through found.
        if (create.open(QIODevice::WriteOnly))
            create.close();
    }
    const FileContent got = readYear(date.year());
    if (found)
        *found = got.outcome;
    return dayInYearFile(got.bytes, DayRecordNumber(date));
}

PlannerDayRecord dayInYearFile(const QByteArray &yearBytes, int record)
{
    QByteArray bytes(DayRecordLength, '\0');
    // Record numbers start at 1: record 3 begins at byte 2 * 900 = 1800. The product is taken in
    // qint64.
    const qint64 offset = qint64(record - 1) * DayRecordLength;
    // Record 0 or below, or an offset at or past the end, gives all zero bytes; a record cut off
    // by the end keeps its zero padding.
    if (record >= 1 && offset < yearBytes.size()) {
        const QByteArray got = yearBytes.mid(offset, DayRecordLength);
        bytes.replace(0, got.size(), got);
    }
    return PlannerDayRecord::decode(bytes);
}

bool writeDayRecord(int year, int record, const PlannerDayRecord &day)
{
    return RecordFile(PlannerYearFile(year), DayRecordLength).write(record, day.encode());
}

qint64 yearFileSize(int year)
{
    const QFileInfo info(ProgramFolder::resolve(PlannerYearFile(year)));
    // A path that is missing or is not a regular file counts as size 0.
    return info.isFile() ? info.size() : 0;
}

} // namespace PlannerFiles
