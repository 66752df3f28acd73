#pragma once

#include "QuotesWindow.h"

// The famous quotes game's messages, questions and sounds as the program gives them: message
// and input boxes through the host, sounds as the sound settings choose them.
namespace QuotesMessages {

// Shows the message box; returns the answer (6 Yes, 7 No, 1 OK).
pastimo::MsgAnswer tell(QuotesMessage message);
// Shows the input box offering a text; empty when cancelled.
QString ask(QuotesQuestion question, const QString &offered);
void play(QuotesSound sound);
void beep();

} // namespace QuotesMessages
