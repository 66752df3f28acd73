/*
 * Steps that set more than one field of the window's state together, such as a pick setting the
 * picked and selected row at once.
 */
#include "ToDoList.h"

void ToDoList::PickCell(int row, int col)
{
    PickedCol = qint16(col);
    PickedRow = SelectedRow = qint16(row);
}

void ToDoList::NoteSort(int col, bool ascending)
{
    SortColumn = col;
    SortAscending = ascending;
}

bool ToDoList::FindName(const QString &text)
{
    // Kept as 1 or 0 for later reads through the state.
    NameFound = Names.contains(text) ? 1 : 0;
    return NameFound == 1;
}

void ToDoList::ForgetNames()
{
    Names.forget();
    NameFound = 0;
}

void ToDoList::ResetPrintOptions()
{
    NoPrintGridLines = 0;
    PrintAsOfEachPage = 0;
}
