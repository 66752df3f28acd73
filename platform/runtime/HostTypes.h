#pragma once

#include <QString>

// The values the host's services (Host.h) take and give that need Qt Core only, so that logic
// classes can name a message box's answer or describe a box without the widgets.
namespace pastimo {

// Message-box answers. Their numbers are the ones the windows park in WorkValue and that the
// program's settings and hand-overs have always used, so they stay fixed.
enum class MsgAnswer : qint32 {
    OK = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7
};

// Button sets of a message box.
enum class MsgButtons { OKOnly, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };

// Icon of a message box.
enum class MsgIcon { None, Critical, Question, Exclamation, Information };

// Everything that describes one message box; a lone "\r" in the text is a line break.
struct MessageBoxSpec
{
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::OKOnly;
    int defaultButton = 1; // 1 = first button, 2 = second, 3 = third
    QString title;
    QString text;
};

// The application-wide mouse pointer shapes the program uses.
enum class Pointer { Default, Hourglass, NoDrop };

// Where a printout goes when a printer is set up: the printer chosen in the print dialog, or
// straight to the system's default printer without a dialog.
enum class PrinterChoice { InDialog, Default };

// What became of a printout.
struct PrintOutcome
{
    enum class Status { Printed, Cancelled, Failed };
    Status status = Status::Cancelled;
    // The PDF file the printout went into, or was to go into, when it went into one.
    QString pdfFile;
};

} // namespace pastimo
