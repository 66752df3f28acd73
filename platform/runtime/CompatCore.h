#pragma once

#include <QDate>
#include <QRect>
#include <QString>
#include <QTime>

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

// The runtime's random numbers: Rnd gives 0 <= r < 1 in single precision; Randomize re-seeds
// from the clock or from a number, and every later Rnd follows from it.
float Rnd();
void Randomize();
void Randomize(double seed);
// Int(n * Rnd + 1), computed in single precision: 1 to n.
int RandomInt(int n);

// Str() of a number: a leading blank stands for the sign of a positive number.
QString Str(qint64 value);
// Val: the leading number of a text. Leading blanks (spaces and tabs) are skipped, then an
// optional sign, digits with at most one decimal point; it stops at the first other character.
// A text that does not begin with a number reads as 0.
double Val(const QString &text);
// ValInt: Val as an integer, cut toward zero as the runtime's Fix cuts it. A file or a user can
// hold any digits: a number beyond int reads as the nearest int (INT_MAX or INT_MIN), and *fits,
// when given, tells whether the number lay within int.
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
