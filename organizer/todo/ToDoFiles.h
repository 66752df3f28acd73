#pragma once

// The to-do list's two files in the program folder.
//
// "TODOActv.FIL" holds the grid: 500 rows of three fields (item, to-do date, actual date), one
// field a line, each in double quotes, CR LF line ends, Windows-1252: always 1,500 lines.
// "TODONAME.FIL" holds the remembered item names, one quoted name a line; an emptied list is
// one line of two double quotes.
//
//     QList<ToDoRow> rows = ToDoFiles::readGrid().value_or(ToDoFiles::emptyGrid());
//     ToDoFiles::writeGrid(rows);          // false: nothing replaced, the old file stays

#include "FileAccess.h"
#include "ToDoFileLayout.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One grid row.
struct ToDoRow
{
    QString ItemText;
    QString ToDoDate;
    QString ActualDate;
    bool operator==(const ToDoRow &) const = default;
    // Whether the item cell is empty once blanks are taken away.
    bool hasItem() const { return !ItemText.trimmed().isEmpty(); }
};

namespace ToDoFiles {

inline constexpr int ItemRows = ToDoFileLayout::ItemRows;
inline constexpr int MaxItemLength = ToDoFileLayout::MaxItemLength;
inline constexpr int MaxNames = 5000;
inline constexpr const char *GridFile = ToDoFileLayout::GridFile;
inline constexpr const char *NamesFile = "TODONAME.FIL";
// The most a name file of the program holds: 5,000 names, each an item of at most 25
// characters.
inline constexpr qint64 NamesFileBytes = pastimo::quotedFieldBytes(MaxNames, MaxItemLength);

// A text without its double quotes (the quoted form has no way to carry one).
QString withoutQuotes(const QString &text);
// A text as a field can hold it: no double quote, and no line break (a field is one line of
// the file; a blank takes the place of each line break, so the words stay apart).
QString asField(const QString &text);

QList<ToDoRow> emptyGrid();
// The grid file's 1,500 lines for 500 rows (missing rows are written empty, rows past 500
// are not written).
QByteArray gridBytes(const QList<ToDoRow> &rows);
// The first 500 rows of the grid file (a short file gives empty rows after its end), each field
// cut to its width (an item to 25 characters); none when there is no file or it cannot be read,
// which `found` tells apart. A file that cannot be read is kept: writeGrid then leaves it as it
// is. Only as much of the file is read as 500 rows take.
std::optional<QList<ToDoRow>> readGrid(pastimo::ReadOutcome *found = nullptr);
// Replaces the grid file whole; false when it could not be written (the old file stays).
[[nodiscard]] bool writeGrid(const QList<ToDoRow> &rows);

// The remembered item names, in the order they were remembered. An emptied list is held as a
// single empty name, as its file keeps it.
class ItemNameList
{
public:
    // Reads the name file, each name cut to 25 characters and trimmed, at most 5,000 names; an
    // empty list when there is no file or it cannot be read (then kept: save() leaves it as it
    // is). Returns what reading found.
    pastimo::ReadOutcome load();
    // Whether a text is remembered: compared without trailing blanks and without regard to
    // case; a text that is blank equals the empty entry, so it always counts as remembered.
    bool contains(const QString &text) const;
    // Remembers a text as it stands (taking the place of the single empty name) and rewrites the
    // file. Added is false when the list is full; the result of the write is in `written`.
    struct Result
    {
        bool changed = false;
        bool written = true;
    };
    Result add(const QString &text);
    // Forgets the first name equal to a text (both trimmed, without regard to case) and rewrites
    // the file, also when nothing matched. The last name leaves one empty name behind.
    Result remove(const QString &text);
    // Puts a corrected text in place of the first name equal to `old` (as `remove` compares),
    // or adds it when `old` is not remembered; does nothing more when the corrected text is
    // remembered already (the old name is then forgotten).
    Result replace(const QString &old, const QString &corrected);
    // The names as the drop-down list shows them: trimmed, in alphabetical order without
    // regard to case.
    QStringList shownNames() const;
    // Entries 1 .. n of the list as they stand (index 0 here is entry 1).
    const QStringList &entries() const { return ItemNames; }
    // Forgets every name until the next load; the file stays as it is.
    void forget() { ItemNames.clear(); }
    [[nodiscard]] bool save() const;

private:
    QStringList ItemNames;

    // The name file's bytes: a quoted line per name, one empty name for an empty list.
    static QByteArray fileBytes(const QStringList &names);
};

} // namespace ToDoFiles
