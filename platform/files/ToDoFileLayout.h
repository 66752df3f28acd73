#pragma once

#include "FileAccess.h"

// The layout of the to-do list's grid file "TODOActv.FIL", which the to-do list reads and
// writes (ToDoFiles.h) and the backup copies: 500 rows of three fields (the item, the to-do
// date, the actual date), one field a line in double quotes, CR LF line ends, Windows-1252;
// always 1,500 lines.
namespace ToDoFileLayout {

inline constexpr const char *GridFile = "TODOActv.FIL";
inline constexpr int ItemRows = 500;
inline constexpr int FieldsPerRow = 3;
inline constexpr int GridFields = ItemRows * FieldsPerRow;
// An item holds at most 25 characters (its entry box and its cell take no more).
inline constexpr int MaxItemLength = 25;
// A date cell holds a date or any text the user typed into the cell, at most as much as the
// cell's line editor takes.
inline constexpr int MaxDateLength = 32767;
// The most bytes a grid file of the program holds: what a reader takes of the file.
inline constexpr qint64 GridFileBytes = pastimo::quotedFieldBytes(ItemRows, MaxItemLength)
    + pastimo::quotedFieldBytes(qint64(ItemRows) * (FieldsPerRow - 1), MaxDateLength);

} // namespace ToDoFileLayout
