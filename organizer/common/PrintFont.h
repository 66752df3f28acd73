#pragma once

// The shared print font (PrintFontName, PrintFontSize, PrintFontBold, PrintFontItalic,
// PrintFontUnderline, PrintFontStrikethru, PrintFontColor of the shared module) as the
// printouts read it, and the steps that set it.
//
//     SeedPrintFont(Text1[0]->font(), 10);     // every open of a print preview
//     if (PrintFontSize <= 0) PrintFontSize = 10;
//     BeginPrintout(doc, true);                // a renderer's first steps

#include <QColor>
#include <QFont>
#include <QString>

namespace pastimo {
class PrintDocument;
struct FontChoice;
} // namespace pastimo

namespace PrintFont {

// PrintFontColor as a colour: its number, black when it holds no number (the games use it as a
// scratch text while they run).
QColor color();
// The seven values as a font of PrintFontSize points (10 when unset) and its colour.
pastimo::FontChoice choice();
// Takes a font dialog's answer into the seven values.
void take(const pastimo::FontChoice &choice);
// The same for a printout's font: a face the printer does not take (a name no font has, typed
// into the dialog) falls back as printerFace says, so PrintFontName names the face printed.
void takeForPrinter(const pastimo::FontChoice &choice);
// " " & PrintFontName and " " & PrintFontSize, as the preview's caption panels show them.
QString nameCaption();
QString sizeCaption();

// The face the printer prints a name in, by the name it reports: the name itself when the
// printer takes it, else "Times New Roman", else (no printer takes a font) "Courier".
QString printerFace(const QString &face);

// Seeds the name, bold and italic from the window's reference text box: "MS Sans Serif" and
// "MS Serif" (the dialog faces) give "Times New Roman" at the window's default size; any other
// face is tried on the printer as it is. A face the printer refuses falls back to
// "Times New Roman", then to "Courier"; PrintFontName is the name the printer reports.
void SeedPrintFont(const QFont &reference, double defaultSize);

// The first steps of every printout: the font and colours from the shared values, then a new
// document (which replaces the one shown). `clear` discards the old document first.
void BeginPrintout(pastimo::PrintDocument &document, bool clear = true);

} // namespace PrintFont
