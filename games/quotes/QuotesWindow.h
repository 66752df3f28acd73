#pragma once

#include <QString>

#include "HostTypes.h"

// What the famous quotes game tells or asks the user.
enum class QuotesMessage {
    ResumeContinue, // "Please Click Continue to Resume Activity"
    ResumeNext, // "Please Click Next to Resume Activity"
    CloseViewErrors, // "Please Close View Errors to Resume Activity"
    AllQuotesShown, // a new random cycle of the quotes begins
    ConfirmDeleteAll, // delete all hall of fame entries? (Yes 6, No 7)
    HallOfFameUnreadable,
    HallOfFameUnwritable
};

// The game's input boxes.
enum class QuotesQuestion {
    TimerAnswer, // seconds to count down, or 0 to count up
    HallOfFameName
};

// The sounds of a placement or a check.
enum class QuotesSound { Correct, Incorrect };

// What the famous quotes game asks of the window that shows it: messages, questions and sounds,
// the busy pointer, a pass of the event loop with the state shown, and the shared values that
// the game borrows from the rest of the program.
class QuotesWindow
{
public:
    virtual ~QuotesWindow() = default;
    // Shows a message; returns the answer.
    virtual pastimo::MsgAnswer tell(QuotesMessage message) = 0;
    // An input box offering a text; empty when cancelled.
    virtual QString ask(QuotesQuestion question, const QString &offered) = 0;
    virtual void beep() = 0;
    // Plays a sound to its end.
    virtual void play(QuotesSound sound) = 0;
    virtual void showBusy(bool on) = 0;
    // Shows the game as it stands and lets pending window events run.
    virtual void pumpEvents() = 0;
    // Shows the game as it stands at once, running no other event: before a sound or a
    // question holds the program up.
    virtual void showState() = 0;
    // The quote state was reset: the shared values the game borrows are emptied too.
    virtual void quoteStateReset() = 0;
};
