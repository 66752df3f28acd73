/*
 * Turns the quotes game's message, question and sound codes into what the user sees and hears.
 * tell picks the icon, buttons, default button, title and text for each message and hands them to
 * the host's message box. ask picks the prompt and title of the two input boxes. play and beep
 * pass sounds on to the shared module and the host.
 */
#include "QuotesMessages.h"

#include "Cordane1.h"
#include "FileAccess.h"
#include "HallOfFame.h"
#include "Host.h"

using namespace pastimo;

namespace {

// Bundles the five settings into one request to the host's message box and returns the host's
// answer unchanged.
MsgAnswer box(
    MsgIcon icon, MsgButtons buttons, int defaultButton, const QString &title, const QString &text)
{
    return host().messageBox({ icon, buttons, defaultButton, title, text });
}

const QString Directions = QStringLiteral("Activity Directions");
const QString HallOfFameTitle = QStringLiteral("Hall of Fame");

} // namespace

namespace QuotesMessages {

// Each case returns the answer of its own box, except AllQuotesShown, which shows the shared
// module's notice and always answers OK.
pastimo::MsgAnswer tell(QuotesMessage message)
{
    switch (message) {
    case QuotesMessage::ResumeContinue:
        return box(MsgIcon::Exclamation, MsgButtons::OKOnly, 1, Directions,
            QStringLiteral("Please Click Continue to Resume Activity"));
    case QuotesMessage::ResumeNext:
        return box(MsgIcon::Exclamation, MsgButtons::OKOnly, 1, Directions,
            QStringLiteral("Please Click Next to Resume Activity"));
    case QuotesMessage::CloseViewErrors:
        return box(MsgIcon::Exclamation, MsgButtons::OKOnly, 1, Directions,
            QStringLiteral("Please Close View Errors to Resume Activity"));
    case QuotesMessage::AllQuotesShown:
        // The notice is shown by the shared module rather than by a box here, so the answer is
        // fixed as OK whatever the user does.
        Cordane1::ShowAllDisplayedNotice(QStringLiteral("Quotes"));
        return MsgAnswer::OK;
    case QuotesMessage::ConfirmDeleteAll:
        // The answer is parked in the shared WorkValue, as every question's is.
        Cordane1::parkAnswer(
            box(MsgIcon::Critical, MsgButtons::YesNo, 2, QStringLiteral("Hall of Fame Entries"),
                QStringLiteral("Do you Really Want to Delete\rAll Hall of Fame Entries!")));
        // The answer is read back from where it was parked rather than taken from the box
        // directly, so the caller sees exactly the value other code reads from the shared
        // WorkValue.
        return Cordane1::parkedAnswer();
    case QuotesMessage::HallOfFameUnreadable:
        // The text is built from the hall of fame file's name, so it names the file that could not
        // be read.
        return box(MsgIcon::Critical, MsgButtons::OKOnly, 1, HallOfFameTitle,
            unreadableFileText(QLatin1String(HallOfFame::FileName)));
    case QuotesMessage::HallOfFameUnwritable:
        return box(MsgIcon::Critical, MsgButtons::OKOnly, 1, HallOfFameTitle,
            notSavedText(QLatin1String(HallOfFame::FileName),
                QStringLiteral("The Hall of Fame file \"QuotHof.Fil\" cannot be written.")));
    }
    // Reached only by a value outside the listed enumerators; it answers as if OK had been
    // clicked.
    return MsgAnswer::OK;
}

// Any question other than TimerAnswer gets the hall of fame name prompt; the offered text is the
// box's starting text in both cases.
QString ask(QuotesQuestion question, const QString &offered)
{
    if (question == QuotesQuestion::TimerAnswer)
        return host().inputBox(
            QStringLiteral("There are 2 choices: To count down to 0 and then check your "
                           "selections, enter total number of Seconds (From 10 to 300) and click "
                           "OK or press Enter. To just keep tract of time enter 0 and click OK or "
                           "press Enter."),
            QStringLiteral("Timer Options"), offered);
    return host().inputBox(
        QStringLiteral("CONGRATULATIONS!\rYou have established yourself as a Hall of Fame "
                       "Inductee for this Quote and   Word Grouping.\r\rPlease enter your name "
                       "below (Up to 8 letters)."),
        QStringLiteral("Hall of Fame Input Box"), offered);
}

void play(QuotesSound sound)
{
    // Any sound other than Correct plays the incorrect sound.
    if (sound == QuotesSound::Correct)
        Cordane1::PlayCorrectSound();
    else
        Cordane1::PlayIncorrectSound();
}

void beep()
{
    host().beep();
}

} // namespace QuotesMessages
