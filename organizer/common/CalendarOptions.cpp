#include "CalendarOptions.h"

#include "MonthView.h"
#include "RecordFile.h"
#include "SettingsFiles.h"

#include <QtEndian>

using namespace pastimo;

namespace {

RecordFile optionsFile()
{
    return RecordFile(
        QString::fromLatin1(SettingsFiles::SWR2), SettingsFiles::SettingsRecordLength);
}

} // namespace

CalendarDisplayOptions CalendarDisplayOptions::read()
{
    qint16 values[4] = { 0, 0, 0, 0 };
    for (int i = 0; i < 4; ++i) {
        const QByteArray bytes
            = SettingsFiles::readRecord({ SettingsFiles::SWR2, FirstRecord + i });
        if (bytes.size() >= 2)
            values[i] = qFromLittleEndian<qint16>(bytes.constData());
    }
    return { values[0], values[1], values[2], values[3] };
}

bool CalendarDisplayOptions::write() const
{
    const RecordFile file = optionsFile();
    const qint16 values[4]
        = { MonthsShownOption, WeekNumbersOption, FirstDayOfWeek, TodayDateOption };
    QList<QByteArray> records;
    for (int i = 0; i < 4; ++i) {
        // Only the integer changes; the rest of the record keeps its bytes.
        const FileContent got = file.readRecord(FirstRecord + i);
        if (got.unreadable())
            return false;
        QByteArray bytes = got.bytes;
        bytes.resize(file.recordLength(), '\0');
        qToLittleEndian<qint16>(values[i], bytes.data());
        records << bytes;
    }
    return file.writeRecords(FirstRecord, records);
}

CalendarDisplayOptions::MonthLayout CalendarDisplayOptions::monthLayout() const
{
    MonthLayout layout;
    if ((MonthsShownOption != 0 && MonthsShownOption != 1)
        || (WeekNumbersOption != 0 && WeekNumbersOption != 1))
        return layout;
    layout.valid = true;
    layout.monthsShown = MonthsShownOption == 1 ? 2 : 1;
    layout.weekNumbers = WeekNumbersOption == 0;
    layout.left = WeekNumbersOption == 0 ? 100 : 400;
    return layout;
}

void CalendarDisplayOptions::apply(MonthView &view, int panelHeightTwips) const
{
    const MonthLayout layout = monthLayout();
    if (layout.valid) {
        view.setMonthRows(layout.monthsShown);
        view.setShowWeekNumbers(layout.weekNumbers);
        view.setLeftTwips(layout.left);
    }
    // The today footer changes the control's height too, so it is set before the centring.
    view.setShowToday(TodayDateOption != 0);
    view.setTopTwips(int(float(panelHeightTwips) / 2.0f - float(view.heightTwips()) / 2.0f));
    if (FirstDayOfWeek >= 1 && FirstDayOfWeek <= 7)
        view.setStartOfWeek(FirstDayOfWeek);
}
