#pragma once

#include "ToDoFiles.h"

// The to-do window's state apart from its controls: whether the grid holds changes, the cell
// picked last and what picking began, the remembered item names, how the grid was sorted last
// and the printout's choices. The window changes it only through these steps and reads the
// fields.
class ToDoList
{
public:
    // SelectedRow right after a row was inserted or deleted.
    static constexpr qint16 NoRow = 999;
    // WorksheetMode: the list is the printout, or the worksheet is.
    static constexpr qint16 ListPrintout = 0;
    static constexpr qint16 WorksheetPrintout = 99;

    // 1 while the grid holds changes not yet saved.
    qint16 GridDirty = 0;
    // 0 nothing picked, 1 a cell picked (typing and list picks go into it), 2 after the spelling
    // check.
    qint16 GridPickState = 0;
    // The cell picked last, and the row that Delete Item fm Grid and Insert New Row act on.
    qint16 PickedCol = 0;
    qint16 PickedRow = 0;
    qint16 SelectedRow = 0;
    // 1 while a text just looked up is a remembered name.
    qint16 NameFound = 0;
    ToDoFiles::ItemNameList Names;
    // The column the grid was sorted by last (-1 none) and in which order.
    int SortColumn = -1;
    bool SortAscending = true;
    qint16 WorksheetMode = ListPrintout;
    qint16 NoPrintGridLines = 0;
    // 0 prints the "As of" date line on every page of the list, 1 an empty line instead.
    qint16 PrintAsOfEachPage = 0;

    // --- The grid ----------------------------------------------------------------------------
    void MarkDirty() { GridDirty = 1; }
    void MarkClean() { GridDirty = 0; }
    void SetPickState(qint16 state) { GridPickState = state; }
    // A cell of the grid was clicked: it is the picked cell, its row the selected one.
    void PickCell(int row, int col);
    void SelectRow(int row) { SelectedRow = qint16(row); }
    // A row was inserted or deleted: no row is selected until the next pick.
    void RowsMoved() { SelectedRow = NoRow; }
    // The picked cell's text was deleted: no column is picked.
    void ClearPickedColumn() { PickedCol = 0; }
    // The order a click on a column's header sorts in: ascending, or the reverse of the last
    // sort by the same column.
    bool NextSortAscending(int col) const { return col == SortColumn ? !SortAscending : true; }
    void NoteSort(int col, bool ascending);

    // --- The item names ----------------------------------------------------------------------
    pastimo::ReadOutcome LoadNames() { return Names.load(); }
    ToDoFiles::ItemNameList::Result AddName(const QString &text) { return Names.add(text); }
    ToDoFiles::ItemNameList::Result RemoveName(const QString &text) { return Names.remove(text); }
    ToDoFiles::ItemNameList::Result ReplaceName(const QString &old, const QString &corrected)
    {
        return Names.replace(old, corrected);
    }
    // Looks a text up among the remembered names: NameFound tells, and so does the result.
    bool FindName(const QString &text);
    void ClearNameFound() { NameFound = 0; }
    // The window closed: the names are read again at the next opening.
    void ForgetNames();

    // --- The printout ------------------------------------------------------------------------
    void ChoosePrintout(qint16 mode) { WorksheetMode = mode; }
    void SetPrintGridLines(bool on) { NoPrintGridLines = on ? 0 : 1; }
    void SetPrintAsOfEachPage(bool on) { PrintAsOfEachPage = on ? 0 : 1; }
    // Grid lines and the date line on every page, as at every opening.
    void ResetPrintOptions();
};
