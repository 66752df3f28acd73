#pragma once

#include "Clock.h"
#include "FileAccess.h"
#include "HostTypes.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace pastimo {

class PrintDocument;

// A font choice made in the font dialog.
struct FontChoice
{
    QFont font;
    QColor color;
};

// Everything of the desktop a window needs that a test must control or observe:
// dialogs, sound, the clock, the pointer, the browser and help. The host in use is also the
// program's clock (Clock.h) and the way its files reach the disk (FileDevices, FileAccess.h).
class Host : public Clock, public FileDevices
{
public:
    virtual ~Host() = default;

    // Shows a message box and returns the answer (OK, Yes, ...).
    virtual MsgAnswer messageBox(const MessageBoxSpec &box, QWidget *parent = nullptr) = 0;
    // Shows an input box; an empty text when cancelled. A position of
    // (-1, -1) centres the box; otherwise it is the box's top-left corner in twips.
    virtual QString inputBox(const QString &prompt, const QString &title,
        const QString &defaultText = {}, QPoint twips = { -1, -1 }, QWidget *parent = nullptr)
        = 0;
    // The colour dialog, starting at the given colour; no value when the user cancels.
    virtual std::optional<QColor> chooseColor(const QColor &initial, QWidget *parent = nullptr) = 0;
    // The font dialog; no value when cancelled.
    virtual std::optional<FontChoice> chooseFont(
        const FontChoice &initial, QWidget *parent = nullptr)
        = 0;

    // The clock: now() and pause(milliseconds), as Clock declares them.

    // Plays a wave file to its end before returning; silent when there is no audio device.
    virtual void playWave(const QString &path) = 0;
    // The system beep.
    virtual void beep() = 0;

    // Sets the application-wide pointer.
    virtual void setPointer(Pointer shape) = 0;

    // Opens a web page in the user's browser; false when no browser took it (the address is
    // no web address, or no browser could be started).
    virtual bool openUrl(const QString &address) = 0;
    // Opens the help viewer at a context id.
    virtual void showHelp(int contextId, QWidget *parent = nullptr) = 0;

    // Puts text on the clipboard.
    virtual void setClipboardText(const QString &text) = 0;
    // Puts a picture on the clipboard.
    virtual void setClipboardImage(const QImage &image) = 0;

    // Printing (every printout goes through printDocument, PrintJob.h). Whether a printer is
    // set up.
    virtual bool hasPrinter() = 0;
    // Every page of the document on the printer chosen in the print dialog, or on the system's
    // default printer without a dialog.
    virtual PrintOutcome printOnPrinter(const PrintDocument &document, QWidget *parent = nullptr,
        PrinterChoice choice = PrinterChoice::InDialog)
        = 0;
    // The file dialog that names the PDF file a printout goes into when no printer is set up,
    // starting at `suggested`; empty when cancelled. It does not ask about replacing a file
    // that exists: its caller does.
    virtual QString choosePdfFile(const QString &suggested, QWidget *parent = nullptr) = 0;
    // The page-setup dialog (paper, orientation) starting from a layout; none when cancelled.
    virtual std::optional<QPageLayout> pageSetup(
        const QPageLayout &layout, QWidget *parent = nullptr)
        = 0;
    // Gives the system printer a font name and reads back the name it reports; none when the
    // printer cannot take that font or there is no printer.
    virtual std::optional<QString> printerFontName(const QString &requested) = 0;
};

// The host the program runs with, as setHost installed it: QtHost (qthost/), which the program
// installs at start-up, or FakeHost in tests. Asking for it before one is installed is a fault
// that ends the program.
Host &host();
void setHost(Host *host);

} // namespace pastimo
