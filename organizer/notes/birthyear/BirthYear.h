#pragma once

// The birth-year information: the two texts kept for each year from 1900 to 2025 in
// "Bhday1.FIL", and the five-year cost chart read from "Cost1.Fil".
//
// "Bhday1.FIL" holds one 1100-byte record per year (record = year - 1899): bytes 0-499 the
// serious side, bytes 500-999 the lighter side, each Windows-1252 text padded with blanks, then
// 100 bytes of filler. A record that was never written reads as two empty texts.

#include "FileAccess.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace BirthYear {

inline constexpr int FirstYear = 1900;
inline constexpr int LastYear = 2025;
// The last offset of the year list (1900 + 125 = 2025).
inline constexpr int YearListLimit = LastYear - FirstYear;
inline constexpr int RecordLength = 1100;
inline constexpr int TextLength = 500;
inline constexpr const char *FileName = "Bhday1.FIL";

// The year list: "1900", "1901", ..., "2025".
QStringList yearTexts();
// The record of a year: 1 for 1900 .. 126 for 2025; 0 for any other year.
int recordNumber(int year);
// A typed year: four digits from 1900 to 2025 (blanks around it allowed); nothing else.
std::optional<int> parseYear(const QString &text);

// The two texts of a year as the window shows them: trailing blanks (and zero bytes) dropped.
// A record read from the file also keeps each side's 500 stored characters, so that a side the
// user did not change is written back exactly as it was read (a text holding a lone CR or LF
// shows as a line break, which would otherwise be stored as CR LF, one character longer).
struct BirthYearRecord
{
    BirthYearRecord() = default;
    BirthYearRecord(const QString &serious, const QString &lighter,
        const QByteArray &storedSerious = {}, const QByteArray &storedLighter = {})
        : SeriousSide(serious)
        , LighterSide(lighter)
        , StoredSerious(storedSerious)
        , StoredLighter(storedLighter)
    {
    }
    QString SeriousSide;
    QString LighterSide;
    QByteArray StoredSerious;
    QByteArray StoredLighter;
};

// A text's length as it is stored: a line break takes two characters (CR LF).
int storedLength(const QString &shownText);
// A shown text (line breaks "\n") in the stored form (CR LF) and back.
QString storedForm(const QString &shownText);
QString shownForm(const QString &storedText);

// The 1100 bytes of a record: each text left-aligned in 500 characters, cut or padded with
// blanks, then zero filler; a side whose text is still what its stored characters show keeps
// those characters byte for byte (zero bytes among them too), unless it shows no text.
QByteArray encodeRecord(const BirthYearRecord &record);
// A record's bytes (any length; missing bytes count as blanks) as the two shown texts.
BirthYearRecord decodeRecord(const QByteArray &bytes);

// Reads a year's record from "Bhday1.FIL"; two empty texts for a year outside 1900..2025, a
// record past the end of the file or a file that cannot be read, which `found` tells (such a
// file is kept: writeYear leaves it as it is).
BirthYearRecord readYear(int year, pastimo::ReadOutcome *found = nullptr);
// Writes a year's record; false when the year is outside 1900..2025 or the write failed (the
// file then stays as it was).
[[nodiscard]] bool writeYear(int year, const BirthYearRecord &record);

// The counter's colour for a text length: dark red above 480 characters, dark blue otherwise.
inline constexpr qint64 CounterBlue = 0x800000;
inline constexpr qint64 CounterRed = 0x000080;
inline constexpr int CounterWarning = 480;
qint64 counterColor(int length);

// The clipboard copy of a year's two texts (each line ended by CR LF).
QString clipboardText(const QString &year, const QString &serious, const QString &lighter);

// --- The five-year cost chart -----------------------------------------------------------
inline constexpr const char *CostFileName = "Cost1.Fil";
inline constexpr int CostRows = 21; // 1900, 1905, ..., 2000
inline constexpr int CostItems = 5;
inline constexpr int CostFields = CostRows * CostItems;
// A price is a decimal number: what a reader takes of one field, and of the whole table.
inline constexpr int CostFieldWidth = 32;
inline constexpr qint64 CostFileBytes = pastimo::quotedFieldBytes(CostFields, CostFieldWidth);

// Row r (1 to 21) stands for the year 1900 + 5 (r - 1).
QString costYearText(int row);
// The header of column c (0 "Year", 1 to 5 the items).
QString costHeader(int col);
// Column c's share of the grid's width.
double costColumnShare(int col);
// The widths of the six columns, in pixels, for a grid that shows `width` pixels of cells: the
// whole width, shared in the columns' proportions (the year column 0.14 to each item's 0.165),
// each column's edges taken to the nearest pixel so that together they are the width exactly.
QList<int> costColumnWidths(int width);
// A price as the chart shows it: US dollars with thousands separators and two decimals
// ("$0.50", "$15,000.00"); a field that is no number is shown as it stands.
QString currencyText(const QString &field);
// The fields of "Cost1.Fil" in order, at most 105 (further fields have no cell), each cut to
// 32 characters; empty when the file is missing or cannot be read. Only as much of the file
// is read as 105 such fields take.
QStringList readCostFields();
// The place of field k (from 0): column (k div 21) + 1, row (k mod 21) + 1.
inline int costColumn(int k)
{
    return k / CostRows + 1;
}
inline int costRow(int k)
{
    return k % CostRows + 1;
}

} // namespace BirthYear
