// The planner's day records, read from year files of any content (the daily reminder reads
// them at start-up): any 900 bytes decode, and a decoded day encodes to 900 bytes that decode
// the same.
#include "FuzzSupport.h"
#include "PlannerFiles.h"

using namespace PlannerFiles;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const PlannerDayRecord day = PlannerDayRecord::decode(bytes);
    const QByteArray encoded = day.encode();
    fuzz::check(encoded.size() == DayRecordLength, "a day encodes to one record");
    const PlannerDayRecord again = PlannerDayRecord::decode(encoded);
    fuzz::check(again.SlotTime == day.SlotTime && again.SlotText == day.SlotText
            && again.SavedMarker == day.SavedMarker,
        "a decoded day round-trips");
    day.hasEntries();

    // The same bytes as a year file, read at a day of each month's numbering.
    fuzz::writeFile(PlannerYearFile(2007), bytes);
    for (const QDate date : { QDate(2007, 1, 1), QDate(2007, 10, 31), QDate(2007, 12, 31) })
        readDay(date);
    return 0;
}
