/*
 * Plugs the quotes game into the rest of the program. The constructor hands the base game the
 * shared ActivityMode, and the reset clears the shared values the game borrows after the base
 * reset has run. The message, question and sound hooks show their boxes through the host and play
 * sounds through the shared module, answering with plain integer codes.
 */
#include "QuotesShell.h"

#include "Cordane1.h"
#include "FileAccess.h"
#include "HallOfFame.h"
#include "Host.h"

using namespace pastimo;

namespace {

// Bundles the five settings into one host message box request and returns the answer as a plain
// integer.
int box(
    MsgIcon icon, MsgButtons buttons, int defaultButton, const QString &title, const QString &text)
{
    return host().messageBox({ icon, buttons, defaultButton, title, text });
}

const QString Directions = QStringLiteral("Activity Directions");
const QString HallOfFameTitle = QStringLiteral("Hall of Fame");

} // namespace

// The base game is built with the shared module's ActivityMode, which the header names as where
// the mode is kept.
QuotesShellGame::QuotesShellGame()
    : QuotesGame(Cordane1::ActivityMode)
{
}

void QuotesShellGame::ResetQuoteState()
{
    // The base reset runs first, which also notifies the window; the shared print colour, work
    // string, thought mode and work value are emptied after it.
    QuotesGame::ResetQuoteState();
    Cordane1::PrintFontColor.clear();
    Cordane1::WorkString.clear();
    Cordane1::ThoughtMode = 0;
    Cordane1::WorkValue = 0;
}

// PrintFontColor gets OptionCaption even when ChooseWordLengthOption returned early because the
// mode could not be chosen; it then holds the caption that was already current.
void QuotesShellGame::chooseWordLength(int row)
{
    ChooseWordLengthOption(row);
    Cordane1::PrintFontColor = OptionCaption;
}

int QuotesShellGame::tell(Message message)
{
    switch (message) {
    case Message::ResumeContinue:
        return box(MsgIcon::Exclamation, MsgButtons::OKOnly, 1, Directions,
            QStringLiteral("Please Click Continue to Resume Activity"));
    case Message::ResumeNext:
        return box(MsgIcon::Exclamation, MsgButtons::OKOnly, 1, Directions,
            QStringLiteral("Please Click Next to Resume Activity"));
    case Message::CloseViewErrors:
        return box(MsgIcon::Exclamation, MsgButtons::OKOnly, 1, Directions,
            QStringLiteral("Please Close View Errors to Resume Activity"));
    case Message::AllQuotesShown:
        Cordane1::ShowAllDisplayedNotice(QStringLiteral("Quotes"));
        return vbOK;
    case Message::ConfirmDeleteAll:
        // The answer is parked in the shared WorkValue, as every question's is.
        Cordane1::WorkValue
            = box(MsgIcon::Critical, MsgButtons::YesNo, 2, QStringLiteral("Hall of Fame Entries"),
                QStringLiteral("Do you Really Want to Delete\rAll Hall of Fame Entries!"));
        return Cordane1::WorkValue;
    case Message::HallOfFameUnreadable:
        return box(MsgIcon::Critical, MsgButtons::OKOnly, 1, HallOfFameTitle,
            unreadableFileText(QLatin1String(HallOfFame::FileName)));
    case Message::HallOfFameUnwritable:
        return box(MsgIcon::Critical, MsgButtons::OKOnly, 1, HallOfFameTitle,
            notSavedText(QLatin1String(HallOfFame::FileName),
                QStringLiteral("The Hall of Fame file \"QuotHof.Fil\" cannot be written.")));
    }
    // Reached only by a value outside the listed enumerators; it answers with the OK code.
    return vbOK;
}

QString QuotesShellGame::askTimerAnswer(const QString &offered)
{
    // The offered text is the box's starting text.
    return host().inputBox(
        QStringLiteral("There are 2 choices: To count down to 0 and then check your selections, "
                       "enter total number of Seconds (From 10 to 300) and click OK or press "
                       "Enter. To just keep tract of time enter 0 and click OK or press Enter."),
        QStringLiteral("Timer Options"), offered);
}

QString QuotesShellGame::askHallOfFameName()
{
    // The name box always opens empty.
    return host().inputBox(
        QStringLiteral("CONGRATULATIONS!\rYou have established yourself as a Hall of Fame "
                       "Inductee for this Quote and   Word Grouping.\r\rPlease enter your name "
                       "below (Up to 8 letters)."),
        QStringLiteral("Hall of Fame Input Box"), QString());
}

void QuotesShellGame::playCorrectSound()
{
    Cordane1::PlayCorrectSound();
}

void QuotesShellGame::playIncorrectSound()
{
    Cordane1::PlayIncorrectSound();
}

void QuotesShellGame::beep()
{
    host().beep();
}
