// The to-do list's files as a user may leave them (edited by hand, damaged, copied from an old
// disk): the grid file reads as its 500 rows and the names file as a bounded list of trimmed
// names; written back, both read the same again and no field holds a double quote; every date
// cell that reads as a day gives that day back from its display form.
//
// An input is the grid file "TODOActv.FIL", then (after a line "@@@@") the names file
// "TODONAME.FIL"; without that line there is no names file.
#include "FuzzSupport.h"
#include "ToDoDates.h"
#include "ToDoFiles.h"

using namespace ToDoFiles;

namespace {

// A text as the program writes it: a double quote has no place in a quoted field.
QString asWritten(QString text)
{
    return text.replace(QLatin1Char('"'), QLatin1Char('\''));
}

void checkDates(const QString &cell)
{
    static const QDate today(2026, 12, 14);
    for (const QDate &now : { today, QDate() }) {
        const std::optional<QDate> day = ToDoDates::cellDate(cell, now);
        if (!day)
            continue;
        fuzz::check(day->isValid(), "a cell reads as a real day or as none");
        const QString shown = ToDoDates::displayText(*day);
        fuzz::check(!shown.isEmpty() && !shown.contains(QLatin1Char('"')),
            "a day's display form is a text a field can hold");
        // A two-digit year is placed by its weekday within 1800 to 2199.
        if (day->year() >= 1800 && day->year() <= 2199)
            fuzz::check(ToDoDates::cellDate(shown, now) == day,
                "a day written in its display form reads back as the same day");
    }
}

// Writing back writes all 1,500 lines and reading back reads them again, whatever the input: that
// is done for a quarter of the inputs (chosen by their bytes, so a run stays repeatable), which
// keeps thousands of runs to seconds.
void checkGrid(bool writeBack)
{
    const std::optional<QList<ToDoRow>> rows = readGrid();
    fuzz::check(rows.has_value(), "a grid file that is there reads");
    fuzz::check(rows->size() == ItemRows, "the grid always has its 500 rows");

    QList<ToDoRow> expected;
    expected.reserve(rows->size());
    for (const ToDoRow &row : *rows) {
        expected.append(
            { asWritten(row.ItemText), asWritten(row.ToDoDate), asWritten(row.ActualDate) });
        if (!row.ToDoDate.isEmpty())
            checkDates(row.ToDoDate);
        if (!row.ActualDate.isEmpty())
            checkDates(row.ActualDate);
    }

    if (!writeBack)
        return;
    fuzz::check(writeGrid(*rows), "the grid file is written");
    const std::optional<QByteArray> written
        = fuzz::fileBytes(pastimo::ProgramFolder::resolve(QLatin1String(GridFile)));
    fuzz::check(written && written->count('\n') >= 3 * ItemRows,
        "the grid file has a line for every field");
    const std::optional<QList<ToDoRow>> again = readGrid();
    fuzz::check(again.has_value() && *again == expected, "a written grid reads back the same");
    for (const ToDoRow &row : *again)
        fuzz::check(!row.ItemText.contains(QLatin1Char('"'))
                && !row.ToDoDate.contains(QLatin1Char('"'))
                && !row.ActualDate.contains(QLatin1Char('"')),
            "no field of a written grid holds a double quote");
}

void checkNames()
{
    ItemNameList names;
    names.load();
    fuzz::check(names.entries().size() <= MaxNames, "the names list is bounded");
    QStringList expected;
    for (const QString &name : std::as_const(names.entries())) {
        fuzz::check(name == name.trimmed(), "a name is read trimmed");
        fuzz::check(names.contains(name), "a name read is remembered");
        expected << asWritten(name);
    }
    fuzz::check(names.shownNames().size() == names.entries().size(), "every name is shown");
    // An emptied list is kept as one empty name.
    if (expected.isEmpty())
        expected << QString();

    fuzz::check(names.save(), "the names file is written");
    ItemNameList again;
    again.load();
    fuzz::check(again.entries() == expected, "written names read back the same");

    // Forgetting the first name and remembering it again keeps it in the list and the file.
    const QString first = again.entries().first();
    const qsizetype count = again.entries().size();
    const ItemNameList::Result removed = again.remove(first);
    fuzz::check(removed.changed && removed.written, "a remembered name is forgotten");
    fuzz::check(again.entries().size() == qMax<qsizetype>(1, count - 1), "one name is forgotten");
    const ItemNameList::Result added = again.add(first);
    fuzz::check(added.changed && added.written && again.contains(first), "a name is remembered");
    ItemNameList reread;
    reread.load();
    fuzz::check(reread.entries() == again.entries(), "the names file holds the list");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> files = fuzz::files(fuzz::bytesOf(data, size), 2);
    fuzz::writeFile(QLatin1String(GridFile), files[0]);
    if (files.size() > 1)
        fuzz::writeFile(QLatin1String(NamesFile), files[1]);
    else
        fuzz::removeFile(QLatin1String(NamesFile));

    checkGrid(qHashBits(data, size) % 4 == 0);
    checkNames();
    return 0;
}
