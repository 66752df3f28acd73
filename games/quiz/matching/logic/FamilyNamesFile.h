#pragma once

#include "FileAccess.h"

#include <QString>
#include <QStringList>

// "FNames.Fil": the eighteen family names, one 128-byte record each (records 1 to 18). A record
// holds the name as a text record (TextRecord.h): a 2-byte little-endian character count, then
// the name in the ANSI code page; the rest is filler. A record past the end of the file or with a
// count of 0 is the empty name. Every access opens the file, which creates it empty when it is
// missing, and closes it again.
namespace FamilyNamesFile {

inline constexpr const char *FileName = "FNames.Fil";
inline constexpr int RecordLength = 128;
inline constexpr int NameCount = 18;
// What the entry fields accept; a record could hold up to 126 characters.
inline constexpr int MaxNameLength = 8;

// Name n (1 to 18) as stored, without trimming.
QString readName(int record);
// Names 1 to count; `found` tells a file that cannot be read (the names are then empty, and
// the file is kept: writeNames leaves it as it is).
QStringList readNames(int count = NameCount, pastimo::ReadOutcome *found = nullptr);
// Stores names as records 1, 2, ... in one replacement of the file: all are written, or on
// failure nothing changes (returns false).
[[nodiscard]] bool writeNames(const QStringList &names);

// Whether the matching game can deal family names: record 1 holds a name.
bool hasNames();

} // namespace FamilyNamesFile
