/*
 * Reads and writes the shared print-font values kept in Cordane1, and applies them to a print
 * document. choice() and take() convert between those values and a font dialog's FontChoice.
 * SeedPrintFont and takeForPrinter pass the face through printerFace, so PrintFontName ends up as
 * the name the printer reports. BeginPrintout copies the values onto a document before starting
 * it.
 */
#include "PrintFont.h"

#include "Colors.h"
#include "Cordane1.h"
#include "Host.h"
#include "PrintDocument.h"

using namespace pastimo;
using namespace Cordane1;

namespace PrintFont {

QColor color()
{
    if (isColorNumber(PrintFontColor))
        return colorFromNumber(PrintFontColor.trimmed().toLongLong());
    return Qt::black;
}

FontChoice choice()
{
    QFont font(PrintFontName.isEmpty() ? QStringLiteral("Times New Roman") : PrintFontName);
    // A size of zero or below gives a 10-point font, so the dialog never opens at a size that is
    // not set.
    font.setPointSizeF(PrintFontSize > 0 ? PrintFontSize : 10);
    font.setBold(PrintFontBold);
    font.setItalic(PrintFontItalic);
    font.setUnderline(PrintFontUnderline);
    font.setStrikeOut(PrintFontStrikethru);
    return { font, color() };
}

void take(const FontChoice &choice)
{
    PrintFontName = choice.font.family();
    // Rounded through float, the same rounding BeginPrintout applies when it hands the size to the
    // document.
    PrintFontSize = double(float(choice.font.pointSizeF()));
    PrintFontBold = choice.font.bold();
    PrintFontItalic = choice.font.italic();
    PrintFontUnderline = choice.font.underline();
    PrintFontStrikethru = choice.font.strikeOut();
    // Stored as the text of a signed 32-bit number, which color() parses back with toLongLong.
    PrintFontColor = QString::number(qint32(numberFromColor(choice.color)));
}

QString nameCaption()
{
    return QLatin1Char(' ') + PrintFontName;
}

QString sizeCaption()
{
    return QLatin1Char(' ') + QString::number(PrintFontSize);
}

QString printerFace(const QString &face)
{
    // An empty result means the printer does not take that face, so the next name is tried.
    std::optional<QString> reported = host().printerFontName(face);
    if (!reported)
        reported = host().printerFontName(QStringLiteral("Times New Roman"));
    // Without a printer that takes a font, "Courier".
    return reported ? *reported : QStringLiteral("Courier");
}

void SeedPrintFont(const QFont &reference, double defaultSize)
{
    QString face = reference.family();
    if (face == QLatin1String("MS Sans Serif") || face == QLatin1String("MS Serif")) {
        face = QStringLiteral("Times New Roman");
        // Only these two faces reset the size; for any other face PrintFontSize keeps its stored
        // value.
        PrintFontSize = defaultSize;
    }
    PrintFontName = printerFace(face);
    PrintFontBold = reference.bold();
    PrintFontItalic = reference.italic();
}

void takeForPrinter(const FontChoice &choice)
{
    take(choice);
    PrintFontName = printerFace(PrintFontName);
}

void BeginPrintout(PrintDocument &document, bool clear)
{
    if (clear)
        document.clear();
    document.setFontName(PrintFontName);
    // The document takes the size as a float.
    document.setFontSize(float(PrintFontSize));
    document.setFontBold(PrintFontBold);
    document.setFontItalic(PrintFontItalic);
    document.setFontUnderline(PrintFontUnderline);
    document.setFontStrikethru(PrintFontStrikethru);
    document.setTextColor(color());
    document.setLineColor(color());
    document.startDoc();
}

} // namespace PrintFont
