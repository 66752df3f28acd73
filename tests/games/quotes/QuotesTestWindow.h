#pragma once

#include "QuotesGame.h"
#include "QuotesMessages.h"

// The window's side of the famous quotes game for the logic's tests: messages, questions and
// sounds as the program gives them (through the fake host); no pointer, no events, no shared
// values.
struct QuotesTestWindow : QuotesWindow
{
    int tell(QuotesMessage message) override { return QuotesMessages::tell(message); }
    QString ask(QuotesQuestion question, const QString &offered) override
    {
        return QuotesMessages::ask(question, offered);
    }
    void beep() override { QuotesMessages::beep(); }
    void play(QuotesSound sound) override { QuotesMessages::play(sound); }
    void showBusy(bool) override { }
    void pumpEvents() override { }
    void showState() override { }
    void quoteStateReset() override { }
};

// Holds the test window before the game that is given it is made.
struct QuotesTestWindowHolder
{
    QuotesTestWindow window;
};
