#pragma once

#include <QDate>
#include <QRect>
#include <QString>
#include <QTime>

struct RandomTestSeam;

// The runtime's helpers that need no widgets: twips, random numbers, Str, Val, RTrim and the date
// formats. Logic classes use them through this header; windows through Compat.h.

namespace pastimo {

// Twips (1/1440 inch) to screen pixels at 96 dpi, 15 twips a pixel, and back.
constexpr int twipsPerPixel = 15;
constexpr int twipsToPixels(int twips)
{
    return twips / twipsPerPixel;
}
constexpr int pixelsToTwips(int pixels)
{
    return pixels * twipsPerPixel;
}

// A rectangle given in twips, in pixels.
constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return { twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height) };
}

// Whether a text is a colour number (decimal digits, as the settings files store them).
bool isColorNumber(const QString &text);

// The runtime's random numbers: Rnd gives 0 <= r < 1 in single precision, the next step of a
// 24-bit generator. Randomize re-seeds from the clock (or from a number): the seed is mixed
// with the whole running state, so a re-seed moves the sequence on from where it was, and
// draws made at any steady rhythm, each right after a re-seed, are as good as independent
// even when the clock reads nearly the same fraction of a second every time.
float Rnd();
void Randomize();
void Randomize(double seed);
// Int(n * Rnd + 1), computed in single precision: 1 to n.
int RandomInt(int n);

// The generator's running state. The program never sets it: only the tests do, through
// RandomTestSeam (tests/support), to play a fixed sequence.
class RandomState
{
public:
    // The state the program starts with.
    static constexpr quint32 StartState = 0x50000;

private:
    friend struct ::RandomTestSeam;
    static quint32 get();
    static void set(quint32 state);
};

// Str() of a number: a leading blank stands for the sign of a positive number.
QString Str(qint64 value);
// Val: the leading number of a text. Leading blanks (spaces and tabs) are skipped, then an
// optional sign, digits with at most one decimal point; it stops at the first other character.
// A text that does not begin with a number reads as 0.
double Val(const QString &text);
// ValInt: Val as an integer, its fraction dropped (cut toward zero: -2.7 reads as -2). A file or a
// user can hold any digits: a number beyond int reads as the nearest int (INT_MAX or INT_MIN), and
// *fits, when given, tells whether the number lay within int.
int ValInt(const QString &text, bool *fits = nullptr);
// RTrim: the text without trailing blanks.
QString RTrim(const QString &text);
// A message text for display: a lone carriage return is a line break.
QString displayText(const QString &text);

// "mmmm d, yyyy", e.g. June 18, 2007.
QString formatLongDate(const QDate &date);
// "h:nn AM/PM", e.g. 9:05 PM.
QString formatClockTime(const QTime &time);

} // namespace pastimo
