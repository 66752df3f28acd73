#pragma once

#include <QString>

#include <cmath>

// Small measures the famous quotes rules share.
namespace QuotesHelpers {

// Whole twips from a value held in single precision, halves to the even number.
inline int twips(double value)
{
    return int(std::nearbyint(float(value)));
}

// The length of a text without its leading blanks.
inline int ansiLength(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return int(text.size()) - i;
}

// Whether a word of the quote is to be typed in Word Entry under a length option (1, 2, 35, 5,
// 6 or 9): by its length, a trailing mark included.
bool isEntryWord(const QString &word, int lengthOption);

// The running accuracy of the moves in Two Panels: boxes over moves in percent, or moves over
// boxes above 100; 0 without a move.
int moveAccuracy(int boxes, int moves);

// A report's accuracy text: five characters below 100 ("  85%"), "100%" for 100.
QString accuracyText(int accuracy);

// The clock's start value for an answer to the timer question.
struct TimerStart
{
    bool abandoned = false; // an empty answer abandons the Start
    bool countDown = false;
    int minutes = 0;
    int seconds = 0;
};
TimerStart timerStartFor(const QString &answer);

} // namespace QuotesHelpers
