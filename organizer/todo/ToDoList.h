#pragma once

#include "ToDoFiles.h"

// The to-do window's state apart from its controls: whether the grid holds changes, the cell
// picked last and what picking began, the remembered item names, how the grid was sorted last
// and the printout's choices. The window changes it only through these steps and reads it
// through the accessors below.
class ToDoList
{
public:
    // SelectedRow right after a row was inserted or deleted.
    static constexpr qint16 NoRow = 999;
    // WorksheetMode: the list is the printout, or the worksheet is.
    static constexpr qint16 ListPrintout = 0;
    static constexpr qint16 WorksheetPrintout = 99;

    // --- The grid ----------------------------------------------------------------------------
    void MarkDirty() { GridDirty = 1; }
    void MarkClean() { GridDirty = 0; }
    // A cell of the grid was clicked: it is the picked cell, its row the selected one.
    void PickCell(int row, int col);
    // The picked cell takes typing and list picks (a click with an empty entry box, or the row
    // the spelling check asks about).
    void HoldPick() { GridPickState = 1; }
    // The pick ended: an edit in place, a delete, an insert, a name chosen or an item added.
    void EndPick() { GridPickState = 0; }
    // A spelling check of the items has ended.
    void SpellingCheckEnded() { GridPickState = 2; }
    void SelectRow(int row) { SelectedRow = qint16(row); }
    // A row was inserted or deleted: no row is selected until the next pick.
    void RowsMoved() { SelectedRow = NoRow; }
    // The picked cell's text was deleted: no column is picked.
    void ClearPickedColumn() { PickedCol = 0; }
    // The order a click on a column's header sorts in: ascending, or the reverse of the last
    // sort by the same column.
    bool NextSortAscending(int col) const { return col == SortColumn ? !SortAscending : true; }
    void NoteSort(int col, bool ascending);

    // 1 while the grid holds changes not yet saved.
    qint16 gridDirty() const { return GridDirty; }
    // 0 nothing picked, 1 a cell picked (typing and list picks go into it), 2 after the spelling
    // check.
    qint16 gridPickState() const { return GridPickState; }
    // The cell picked last, and the row that Delete Item fm Grid and Insert New Row act on.
    qint16 pickedCol() const { return PickedCol; }
    qint16 pickedRow() const { return PickedRow; }
    qint16 selectedRow() const { return SelectedRow; }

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
    const ToDoFiles::ItemNameList &names() const { return Names; }

    // --- The printout ------------------------------------------------------------------------
    void ChoosePrintout(qint16 mode) { WorksheetMode = mode; }
    // "Print Grid Lines" and "Print 'As of' date on each page" checked or cleared.
    void ChoosePrintGridLines(bool on) { NoPrintGridLines = on ? 0 : 1; }
    void ChooseAsOfDateOnEachPage(bool on) { PrintAsOfEachPage = on ? 0 : 1; }
    // Grid lines and the date line on every page, as at every opening.
    void ResetPrintOptions();

    qint16 worksheetMode() const { return WorksheetMode; }
    qint16 noPrintGridLines() const { return NoPrintGridLines; }
    // 0 prints the "As of" date line on every page of the list, 1 an empty line instead.
    qint16 printAsOfEachPage() const { return PrintAsOfEachPage; }

private:
    qint16 GridDirty = 0;
    qint16 GridPickState = 0;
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
    qint16 PrintAsOfEachPage = 0;
};
