#pragma once

#include <QByteArray>
#include <QString>

namespace pastimo {

// Text in the Windows-1252 code page, the single-byte "ANSI" text of every data file.
QString fromAnsi(const QByteArray &bytes);
// Characters outside the code page become "?".
QByteArray toAnsi(const QString &text);
// Whether the code page holds a character (toAnsi keeps it as it is).
bool fitsAnsi(QChar ch);
// The code page's byte for a character, 0 to 255; -1 when the code page lacks it. The five
// bytes the code page leaves unassigned stand for the characters of the same number.
int ansiByteOf(QChar ch);
// The text without the characters the code page cannot hold.
QString withinAnsi(const QString &text);

} // namespace pastimo
