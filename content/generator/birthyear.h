#pragma once

#include <QByteArray>
#include <QString>

namespace contentgen {

// "Bhday1.FIL" from its readable source (Bhday1.txt): one 1100-byte record per year from 1900
// to 2025, the serious text in bytes 0-499 and the lighter text in bytes 500-999, each in
// Windows-1252 and padded with blanks, then 100 zero bytes. Returns an empty array and says why
// in `error` when the source lacks a year or a text, or a text is too long or holds a character
// the file cannot store.
QByteArray birthyearFile(const QByteArray &source, QString *error);

} // namespace contentgen
