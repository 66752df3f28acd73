#pragma once

#include <QByteArray>
#include <QString>

namespace pastimo {

// Text in the Windows-1252 code page, the single-byte "ANSI" text of every data file.
QString fromAnsi(const QByteArray &bytes);
// Characters outside the code page become "?".
QByteArray toAnsi(const QString &text);

} // namespace pastimo
