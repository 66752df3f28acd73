// The birth-year window's files as a user may leave them (edited by hand, damaged, cut short):
// every year of "Bhday1.FIL" reads as two texts the window can show and store again, storing
// a year changes its own record only, and "Cost1.Fil" reads as at most one field a cell.
//
// An input is "Bhday1.FIL", then (after a line "@@@@") "Cost1.Fil"; without that line there
// is no cost file.
#include "BirthYear.h"
#include "FuzzSupport.h"

using namespace BirthYear;

namespace {

bool fitsRecord(const QString &text)
{
    return storedLength(text) <= TextLength;
}

// A text as the window shows it: no carriage return, no zero byte, no trailing blank, and no
// more than a record holds.
void checkShown(const QString &text)
{
    fuzz::check(!text.contains(QLatin1Char('\r')) && !text.contains(QChar(0))
            && !text.endsWith(QLatin1Char(' ')) && text.size() <= TextLength,
        "a stored text reads as a text the window shows");
}

void checkRecord(const BirthYearRecord &record)
{
    checkShown(record.SeriousSide);
    checkShown(record.LighterSide);
    const QByteArray stored = encodeRecord(record);
    fuzz::check(stored.size() == RecordLength, "a year is stored as one record");
    const BirthYearRecord once = decodeRecord(stored);
    // A text that fits its 500 characters is stored whole; a longer one is cut once, and the
    // cut text then stays as it is.
    if (fitsRecord(record.SeriousSide))
        fuzz::check(once.SeriousSide == record.SeriousSide, "a serious text is stored whole");
    if (fitsRecord(record.LighterSide))
        fuzz::check(once.LighterSide == record.LighterSide, "a lighter text is stored whole");
    const BirthYearRecord twice = decodeRecord(encodeRecord(once));
    fuzz::check(twice.SeriousSide == once.SeriousSide && twice.LighterSide == once.LighterSide,
        "a stored year stores again as it is");
}

void checkCosts(bool present)
{
    const QStringList fields = readCostFields();
    fuzz::check(fields.size() <= CostFields, "the cost chart has a cell for every field read");
    if (!present)
        fuzz::check(fields.isEmpty(), "a missing cost file reads as no fields");
    for (qsizetype k = 0; k < fields.size(); ++k) {
        fuzz::check(costColumn(int(k)) >= 1 && costColumn(int(k)) <= CostItems
                && costRow(int(k)) >= 1 && costRow(int(k)) <= CostRows,
            "a field has its cell in the chart");
        const QString shown = currencyText(fields[k]);
        bool number = false;
        fields[k].trimmed().toDouble(&number);
        fuzz::check(number ? shown.contains(QLatin1Char('$')) : shown == fields[k],
            "a price shows in dollars, any other field as it stands");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> files = fuzz::files(fuzz::bytesOf(data, size), 2);
    const QByteArray before = files[0];
    fuzz::writeFile(QLatin1String(FileName), before);
    if (files.size() > 1)
        fuzz::writeFile(QLatin1String(CostFileName), files[1]);
    else
        fuzz::removeFile(QLatin1String(CostFileName));

    // The years the file holds, the first one past its end and the last year of all.
    const int stored = int(before.size() / RecordLength) + 1;
    for (int year = FirstYear; year <= LastYear; ++year) {
        if (year >= FirstYear + stored && year < LastYear)
            continue;
        const BirthYearRecord record = readYear(year);
        checkRecord(record);
        if (year > FirstYear + stored - 1)
            fuzz::check(record.SeriousSide.isEmpty() && record.LighterSide.isEmpty(),
                "a year past the end of the file is empty");
    }
    fuzz::check(readYear(FirstYear - 1).SeriousSide.isEmpty() && !writeYear(LastYear + 1, {}),
        "there are no years outside 1900 to 2025");

    // The first year's texts stored as another year (one of the first few, or now and then the
    // last of all, far past the end): that record changes and nothing else.
    const BirthYearRecord first = readYear(FirstYear);
    const int year = size % 8 == 7 ? LastYear : FirstYear + int(size % 8);
    fuzz::check(writeYear(year, first), "a year is stored");
    const BirthYearRecord back = readYear(year);
    const BirthYearRecord expected = decodeRecord(encodeRecord(first));
    fuzz::check(
        back.SeriousSide == expected.SeriousSide && back.LighterSide == expected.LighterSide,
        "a stored year reads back as it was stored");
    const qint64 offset = qint64(recordNumber(year) - 1) * RecordLength;
    QByteArray after = before;
    if (after.size() < offset + RecordLength)
        after.append(QByteArray(offset + RecordLength - after.size(), '\0'));
    after.replace(offset, RecordLength, encodeRecord(first));
    fuzz::check(
        fuzz::fileBytes(QDir(fuzz::programFolder()).filePath(QLatin1String(FileName))) == after,
        "storing a year changes its own record only");

    // A year typed as the first line of a text.
    const QString typed = first.SeriousSide.section(QLatin1Char('\n'), 0, 0).left(8);
    if (const std::optional<int> parsed = parseYear(typed))
        fuzz::check(yearTexts().value(*parsed - FirstYear) == typed.trimmed(),
            "a typed year is one of the list");

    checkCosts(files.size() > 1);
    return 0;
}
