#include "PlannerFiles.h"

#include "Ansi.h"
#include "Compat.h"
#include "RecordFile.h"

using namespace pastimo;

namespace PlannerFiles {

namespace {
constexpr int TextOffset = Slots * SlotTimeWidth;
constexpr int MarkerOffset = TextOffset + Slots * SlotTextWidth;

// A field without its trailing blanks; zero bytes of a never-written record count as blanks.
QString field(const QByteArray &bytes, int offset, int width)
{
    QByteArray raw = bytes.mid(offset, width);
    while (!raw.isEmpty() && (raw.back() == ' ' || raw.back() == '\0'))
        raw.chop(1);
    return fromAnsi(raw);
}

void putField(QByteArray &bytes, int offset, int width, const QString &text)
{
    QByteArray chars = toAnsi(text).left(width);
    chars.append(QByteArray(width - chars.size(), ' '));
    bytes.replace(offset, width, chars);
}
} // namespace

PlannerDayRecord PlannerDayRecord::decode(const QByteArray &bytes)
{
    PlannerDayRecord day;
    for (int i = 0; i < Slots; ++i) {
        day.SlotTime[i] = field(bytes, i * SlotTimeWidth, SlotTimeWidth);
        day.SlotText[i] = field(bytes, TextOffset + i * SlotTextWidth, SlotTextWidth);
    }
    day.SavedMarker = field(bytes, MarkerOffset, SavedMarkerWidth);
    return day;
}

QByteArray PlannerDayRecord::encode() const
{
    QByteArray bytes(DayRecordLength, '\0');
    for (int i = 0; i < Slots; ++i) {
        putField(bytes, i * SlotTimeWidth, SlotTimeWidth, SlotTime[i]);
        putField(bytes, TextOffset + i * SlotTextWidth, SlotTextWidth, SlotText[i]);
    }
    putField(bytes, MarkerOffset, SavedMarkerWidth, SavedMarker);
    return bytes;
}

bool PlannerDayRecord::hasEntries() const
{
    if (SavedMarker != QLatin1String("Full"))
        return false;
    for (const QString &text : SlotText)
        if (!text.isEmpty())
            return true;
    return false;
}

QString PlannerYearFile(int year)
{
    return Str(year) + QStringLiteral(".Cal");
}

int DayRecordNumber(const QDate &date)
{
    const int d = date.day();
    switch (date.month()) {
    case 10:
        return 320 + d;
    case 11:
        return 360 + d;
    case 12:
        return 400 + d;
    default:
        return 10 * d + date.month();
    }
}

PlannerDayRecord readDay(const QDate &date)
{
    const RecordFile file(PlannerYearFile(date.year()), DayRecordLength);
    return PlannerDayRecord::decode(file.read(DayRecordNumber(date)));
}

} // namespace PlannerFiles
