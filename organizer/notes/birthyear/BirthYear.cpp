/*
 * Maps each year from 1900 to 2025 to a fixed 1100-byte record in the year file, and converts
 * between the stored form (Windows-1252, CR LF line breaks, blank-padded 500-byte sides) and the
 * text the window shows. readYear and writeYear turn the year into a record number, then go
 * through decodeRecord or encodeRecord. encodeRecord keeps a side's read bytes when its shown text
 * is unchanged, so unedited sides are written back exactly. The rest serves the window: year
 * parsing, the counter colour, the clipboard text, and the cost chart's headers, column widths,
 * dollar text and file fields.
 */
#include "BirthYear.h"

#include "Ansi.h"
#include "QuotedFile.h"
#include "RecordFile.h"

#include <QLocale>

using namespace pastimo;

namespace BirthYear {

namespace {

// One text cut or padded to its 500 stored characters.
QByteArray fixedText(const QString &shownText)
{
    // The cut comes after encoding and after LF becomes CR LF, so the limit of 500 counts stored
    // bytes, with each line break taking two.
    QByteArray bytes = toAnsi(storedForm(shownText)).left(TextLength);
    bytes.append(QByteArray(TextLength - bytes.size(), ' '));
    return bytes;
}

// A stored text without its trailing blanks; zero bytes (a gap the file system filled) count
// as blanks.
QString shownText(const QByteArray &field)
{
    QByteArray bytes = field;
    // Zero bytes become blanks first, so the trim below removes any trailing mix of both; leading
    // and inner blanks stay.
    bytes.replace('\0', ' ');
    qsizetype end = bytes.size();
    while (end > 0 && bytes.at(end - 1) == ' ')
        --end;
    return shownForm(fromAnsi(bytes.left(end)));
}

RecordFile yearFile()
{
    // A new RecordFile is built for each read or write; no handle is kept between calls.
    return RecordFile(QString::fromLatin1(FileName), RecordLength, recordNumber(LastYear));
}

} // namespace

QStringList yearTexts()
{
    QStringList years;
    // The bound is inclusive: offsets 0 to 125 give 126 entries.
    for (int i = 0; i <= YearListLimit; ++i)
        years << QString::number(FirstYear + i);
    return years;
}

int recordNumber(int year)
{
    // 1900 gives 1 and 2025 gives 126 (2025 - 1899); 0 marks a year outside the range, which
    // readYear and writeYear test before touching the file.
    return year >= FirstYear && year <= LastYear ? year - (FirstYear - 1) : 0;
}

std::optional<int> parseYear(const QString &text)
{
    const QString t = text.trimmed();
    if (t.size() != 4)
        return std::nullopt;
    // The digit check rejects forms that toInt would accept, such as "+199"; "1899" passes it but
    // fails recordNumber below.
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int year = t.toInt();
    if (recordNumber(year) == 0)
        return std::nullopt;
    return year;
}

int storedLength(const QString &shownText)
{
    // Each LF will be stored as CR LF, so it counts twice: "a\nb" shows 3 characters and stores 4.
    return int(shownText.size() + shownText.count(QLatin1Char('\n')));
}

QString storedForm(const QString &shownText)
{
    QString t = shownText;
    // Existing CR LF pairs are collapsed first so that they are not turned into CR CR LF.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

QString shownForm(const QString &storedText)
{
    QString t = storedText;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // A lone CR still left shows as a line break; storing it again would make it CR LF, which is
    // why the record keeps the bytes it read.
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

namespace {

// One side as it is stored: its stored characters, byte for byte, when the text is still what
// they show, otherwise the text cut or padded to its 500 characters. A side that shows no text
// (never written, a gap of zero bytes) is padded with blanks like any empty text.
QByteArray storedSide(const QString &text, const QByteArray &stored)
{
    // The field counts as unchanged only when it is a full 500 bytes that trims to exactly this
    // text; an empty text is always rebuilt as 500 blanks.
    if (stored.size() == TextLength && !text.isEmpty() && shownText(stored) == text)
        return stored;
    return fixedText(text);
}

} // namespace

QByteArray encodeRecord(const BirthYearRecord &record)
{
    QByteArray bytes = storedSide(record.SeriousSide, record.StoredSerious)
        + storedSide(record.LighterSide, record.StoredLighter);
    // 1000 text bytes plus 100 zero bytes make the 1100-byte record.
    bytes.append(QByteArray(RecordLength - bytes.size(), '\0'));
    return bytes;
}

BirthYearRecord decodeRecord(const QByteArray &bytes)
{
    // mid accepts short input: 600 bytes give a whole serious side and 100 lighter bytes, which
    // are padded below with 400 blanks.
    QByteArray serious = bytes.mid(0, TextLength);
    QByteArray lighter = bytes.mid(TextLength, TextLength);
    serious.append(QByteArray(TextLength - serious.size(), ' '));
    lighter.append(QByteArray(TextLength - lighter.size(), ' '));
    return { shownText(serious), shownText(lighter), serious, lighter };
}

BirthYearRecord readYear(int year, ReadOutcome *found)
{
    const int record = recordNumber(year);
    // An out-of-range year returns before `found` is written.
    if (record == 0)
        return {};
    const FileContent got = yearFile().readRecord(record);
    if (found)
        *found = got.outcome;
    // decodeRecord pads whatever bytes came back, so a short or empty read still yields two texts.
    return decodeRecord(got.bytes);
}

bool writeYear(int year, const BirthYearRecord &record)
{
    const int number = recordNumber(year);
    if (number == 0)
        return false;
    return yearFile().write(number, encodeRecord(record));
}

qint64 counterColor(int length)
{
    // The test is strictly greater than: 480 stays blue and 481 turns red.
    return length > CounterWarning ? CounterRed : CounterBlue;
}

QString clipboardText(const QString &year, const QString &serious, const QString &lighter)
{
    const QString y = year.trimmed();
    const QStringList lines = { QStringLiteral("What was Happening During the Year ") + y,
        QStringLiteral("On The More Serious Side of ") + y, storedForm(serious), QString(),
        QStringLiteral("On The Lighter Side of ") + y, storedForm(lighter) };
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QString costYearText(int row)
{
    return QString::number(FirstYear + 5 * (row - 1));
}

QString costHeader(int col)
{
    static const char *const headers[] = { "Year", "Gallon of Gas", "Gallon of Milk",
        "Loaf of Bread", "A New Auto", "A New Home" };
    return col >= 0 && col <= CostItems ? QString::fromLatin1(headers[col]) : QString();
}

double costColumnShare(int col)
{
    return col == 0 ? 0.14 : 0.165;
}

QList<int> costColumnWidths(int width)
{
    double total = 0;
    for (int c = 0; c <= CostItems; ++c)
        total += costColumnShare(c);
    QList<int> widths;
    double share = 0;
    int left = 0;
    for (int c = 0; c <= CostItems; ++c) {
        share += costColumnShare(c);
        // Each right edge is rounded from the running share, and the last edge is the width
        // itself, so rounding errors do not add up. For width 100 the edges are 15, 32, 49, 66, 83
        // and 100, giving widths 15, 17, 17, 17, 17 and 17.
        const int right = c == CostItems ? qMax(0, width) : qRound(qMax(0, width) * share / total);
        widths << right - left;
        left = right;
    }
    return widths;
}

QString currencyText(const QString &field)
{
    bool ok = false;
    // The field is trimmed so that padded numbers still parse; " 0.5" shows as "$0.50".
    const double value = field.trimmed().toDouble(&ok);
    if (!ok)
        return field;
    // The prices are United States prices: they are shown in dollars whatever the user's
    // own currency is.
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toCurrencyString(value, QStringLiteral("$"), 2);
}

QStringList readCostFields()
{
    QStringList fields;
    // The reader is capped at CostFileBytes, so only as much of the file as 105 fields take is
    // read.
    std::optional<QuotedFieldReader> reader
        = QuotedFieldReader::open(QString::fromLatin1(CostFileName), CostFileBytes);
    if (!reader)
        return fields;
    while (!reader->atEnd() && fields.size() < CostFields) {
        const QString field = reader->readField(CostFieldWidth);
        if (reader->pastEnd())
            break;
        fields << field;
    }
    return fields;
}

} // namespace BirthYear
