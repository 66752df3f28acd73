/*
 * Sends a finished document to the host's printer when the host has one, and otherwise to a PDF
 * file the user names, then turns a failed result into one message. printDocument produces the
 * outcome and tellPrintFailure reads it, using its PDF file name to tell a printer failure from a
 * file failure. On the PDF route the file choice loops until the user cancels, writes a new file,
 * or agrees to replace an existing one.
 */
#include "PrintJob.h"

#include "PrintDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pastimo {

namespace {

const QString PdfTitle = QStringLiteral("Print to PDF File");

// The PDF file first offered: "Pastimo.pdf" in the user's documents (the home folder when
// there are none).
QString suggestedPdfFile()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty location, or one that is not an existing folder, falls back to the home folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("Pastimo.pdf"));
}

bool askReplace(const QString &path, QWidget *parent)
{
    return host().messageBox({ MsgIcon::Exclamation, MsgButtons::YesNo, 2, PdfTitle,
                                 QStringLiteral("The file\r") + QDir::toNativeSeparators(path)
                                     + QStringLiteral("\ralready exists. Do you want to replace "
                                                      "it?") },
               parent)
        == MsgAnswer::Yes;
}

} // namespace

PrintOutcome printDocument(const PrintDocument &document, QWidget *parent, PrinterChoice choice)
{
    // An empty document asks the host nothing and shows no dialog.
    if (document.pageCount() == 0)
        return {};
    if (host().hasPrinter())
        return host().printOnPrinter(document, parent, choice);
    // No printer: the pages go into a PDF file the user names; declining to replace a file
    // offers the choice again.
    QString offered = suggestedPdfFile();
    for (;;) {
        QString path = host().choosePdfFile(offered, parent);
        if (path.isEmpty())
            return {};
        // The check ignores case, so "report.PDF" stays as it is and "report" becomes
        // "report.pdf".
        if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            path += QStringLiteral(".pdf");
        // After a declined replace, the dialog reopens on the completed name the user gave, not on
        // the first suggestion.
        offered = path;
        // Only an existing file raises the question; answering No goes round the loop to the file
        // dialog again.
        if (QFileInfo::exists(path) && !askReplace(path, parent))
            continue;
        // The path travels with both success and failure, so tellPrintFailure can name the file.
        return { document.writePdf(path) ? PrintOutcome::Status::Printed
                                         : PrintOutcome::Status::Failed,
            path };
    }
}

bool tellPrintFailure(const PrintOutcome &outcome, QWidget *parent)
{
    // Cancelled and printed outcomes show nothing; only Printed gives true.
    if (outcome.status != PrintOutcome::Status::Failed)
        return outcome.status == PrintOutcome::Status::Printed;
    // An outcome with no PDF file named is reported as a printer failure.
    const QString text = outcome.pdfFile.isEmpty()
        ? QStringLiteral("The printout could not be sent to the printer.")
        : QStringLiteral("The printout could not be saved as the PDF file:\r")
            + QDir::toNativeSeparators(outcome.pdfFile);
    host().messageBox(
        { MsgIcon::Exclamation, MsgButtons::OKOnly, 1, QStringLiteral("Print"), text }, parent);
    return false;
}

} // namespace pastimo
