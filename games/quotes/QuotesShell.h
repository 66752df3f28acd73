#pragma once

#include "QuotesGame.h"

// The famous quotes game as the program runs it: its mode in the shared ActivityMode, its
// messages, questions and sounds through the shared module and the host, and the shared values
// its reset clears.
class QuotesShellGame : public QuotesGame
{
public:
    QuotesShellGame();
    void ResetQuoteState() override;
    // A Word Entry length option; its caption is also kept in the shared PrintFontColor.
    void chooseWordLength(int row);

protected:
    int tell(Message message) override;
    QString askTimerAnswer(const QString &offered) override;
    QString askHallOfFameName() override;
    void playCorrectSound() override;
    void playIncorrectSound() override;
    void beep() override;
};
