#pragma once

// One way to print for every printout of the program: the print dialog and the printer chosen
// there (or the default printer straight away, for a printout that goes there without
// asking), or, with no printer set up, a PDF file that the user names. A file that exists is
// replaced only when the user says so, and only once the new one is completely written.
//
//     if (!tellPrintFailure(printDocument(document, window), window))
//         return;   // cancelled, or failed and told
//
// A failed printout is told to the user once, by tellPrintFailure.

#include "Host.h"

class QWidget;

namespace pastimo {

class PrintDocument;

[[nodiscard]] PrintOutcome printDocument(const PrintDocument &document, QWidget *parent = nullptr,
    PrinterChoice choice = PrinterChoice::InDialog);

// Tells the user that a printout failed, naming the PDF file it was to go into; true when it
// was printed. A cancelled printout is no failure and tells nothing.
bool tellPrintFailure(const PrintOutcome &outcome, QWidget *parent = nullptr);

} // namespace pastimo
