#pragma once

#include <QString>

namespace pastimo {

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

} // namespace pastimo
