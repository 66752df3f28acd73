/*
 * Runs a to-do window: a grid of ItemRows rows, each holding an item text, a to-do date and an
 * actual date, with an entry box, a list of item names, a month calendar for the date cells, and
 * files for the grid and the names. The constructor builds the controls and menus, Form_Load puts
 * back the designed state and reads both files, and Form_Activate sizes the grid and the entry
 * box. A click on a cell goes through HandleGridClick, which records the pick in m_logic and then
 * either writes the entry box's text into the cell or opens the calendar for a date cell. m_logic
 * holds the changed flag, the pick state and the selected row, and the commands are switched on or
 * off from it after each step. Message answers are parked with parkAnswer, read back with
 * parkedAnswer, and WorkValue is reset to 0 around them.
 */
#include "ToDo1.h"

#include "BackupMenu.h"
#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "DateFormats.h"
#include "GridBackgroundSelector.h"
#include "GridRowTooltip.h"
#include "Host.h"
#include "MonthView.h"
#include "OrganizerColors.h"
#include "Panel3D.h"
#include "PrintPreviewPanel.h"
#include "TextConversion.h"
#include "ToDo1Design.h"
#include "ToDoDates.h"
#include "ToDoGrid.h"
#include "ToDoSpelling.h"
#include "Toolbar.h"
#include "Twips.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace pastimo;
using namespace Cordane1;
using namespace ToDo1Design;

void EntryBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The line edit handles the double click first, so its own response happens before the
    // callback; without a callback set, the box behaves as a plain line edit.
    QLineEdit::mouseDoubleClickEvent(event);
    if (onDoubleClick)
        onDoubleClick();
}

// The colour handler is not a child widget, so the window deletes it itself.
ToDo1::~ToDo1()
{
    // The grid's model tells of its reset as the grid is destroyed, after this window's own
    // part is gone: the window stops listening to it first.
    if (VSGd1)
        VSGd1->model()->disconnect(this);
    delete Colors;
}

// The steps run in this order because createBackupMenu hands over the mU, mUB and mUR menu items
// and connectControls wires controls made by the earlier steps.
ToDo1::ToDo1()
    : ChromeWindow(chromeParams())
{
    setObjectName(QStringLiteral("ToDo1"));
    setWindowTitle(Caption);
    createControls();
    createMenus();
    createOrganizerParts();
    createBackupMenu();
    connectControls();
    // The designed client area is given in twips, and the menu bar's height is added so that the
    // menu bar does not take room from that area.
    resize(twipsToPixels(11910), twipsToPixels(8850) + menuBar()->sizeHint().height());
}

// ---------------------------------------------------------------------------------------------
// Load, activation, closing

void ToDo1::Form_Load()
{
    // The designed state of everything the window changes while it runs.
    SSPanel80->hide();
    SSPanel4->hide();
    mO->menuAction()->setEnabled(true);
    mE1->menuAction()->setEnabled(true);
    MonthView1->hide();
    mOCopy->setVisible(false);
    Command1[DeleteName]->setEnabled(false);
    Command1[AddItem]->setEnabled(false);
    Command1[DeleteRow]->setEnabled(false);
    mODel->setEnabled(false);
    endPick();
    MonthView1->setSelectedDate(today());

    // The names are read before the grid, and the grid is then marked clean, so the load itself
    // does not count as a change to save.
    LoadItemNames();
    SetupGridAndLoad();
    m_logic.MarkClean();
    // Copy depends on row 1, so it is refreshed only after the grid is filled.
    refreshCopyCommand();
    loadColorsAndPrintSettings();
    // Label2's background serves as the system colour for the four panels, the print preview's
    // targets and the background selector.
    const QColor system = backColor(Label2);
    for (QWidget *w : { static_cast<QWidget *>(Panel3D2[0]), static_cast<QWidget *>(Panel3D2[1]),
             static_cast<QWidget *>(Panel3D2[2]), static_cast<QWidget *>(Panel3D2[3]) })
        setBackColor(w, system);
    for (QWidget *w : SSPanel80->panelColorTargets())
        setBackColor(w, system);
    setBackColor(SSPanel4, system);
    // Text2's box colour is the plain, unhighlighted colour that setEntryHighlight(false) also
    // returns to.
    setBoxColor(Text1_0, boxColor(Text2));
    setBoxColor(Combo1, boxColor(Text2));
}

void ToDo1::Form_Activate()
{
    ActivateChromeLayout();
    SSPanel80->CapturePreviewSize();
    // The grid's width in twips includes both frame edges. Column 0 gets 2% and columns 1 to 3 get
    // 32% each, 98% in all: for 10000 twips that is 200, then 3200 three times, 9800 in total.
    const int w = pixelsToTwips(VSGd1->viewport()->width() + VSGd1->frameWidth() * 2);
    VSGd1->setColWidth(0, int(w * 0.02));
    for (int c = 1; c <= 3; ++c)
        VSGd1->setColWidth(c, int(w * 0.32));
    VSGd1->setFixedAlignment(0, Qt::AlignCenter);
    // The smaller display shows the entry box as designed: the window keeps its controls from
    // one visit to the next, and a visit in the full screen display widened it, which the
    // return to the designed size does not quite undo. In either display the box stops short
    // of the name list's arrow, which the style may draw wider than the design allowed for.
    const int entryWidth = DisplayMode == FullScreenDisplay ? int(Panel3D1->width() * 0.261)
                                                            : twipsToPixels(EntryDesign.width());
    Text1_0->resize(qMin(entryWidth, Combo1->arrowLeft() - Text1_0->x()), Text1_0->height());
    // Pending layout and resize events run before the chrome is shown, so it appears with the
    // sizes just set.
    QCoreApplication::processEvents();
    ActivateChromeShow();
    setCurrentCell(1, 1);
    // A grid whose row 1 has no item counts as empty, whatever later rows hold: Save and Clear
    // Grid wait until the grid has changes.
    if (cell(1, 1).isEmpty())
        setSaveAndClearEnabled(false);
    // The focus goes to Exit only when Exit is enabled, because a disabled button cannot take it.
    if (Command1[ExitButton]->isEnabled())
        giveFocus(Command1[ExitButton]);
    Label7->setText(QStringLiteral("Date: ") + formatLongDate(today()));
    RestorePointer();
}

// Returning true cancels the close. Only a grid whose dirty flag is exactly 1 asks; Yes saves
// through AskSaveBeforeExit and No discards.
bool ToDo1::Form_QueryUnload()
{
    if (m_logic.gridDirty() != 1)
        return false;
    AskSaveBeforeExit();
    // Cancel, or a failed save that AskSaveBeforeExit turns into Cancel, keeps the window open
    // with its changes.
    if (parkedAnswer() == MsgAnswer::Cancel) {
        WorkValue = 0;
        return true;
    }
    // Once the user has answered, the grid counts as clean, so no later step asks again during
    // this close.
    m_logic.MarkClean();
    return false;
}

void ToDo1::Form_Unload()
{
    Colors->AskSavePanelColorsIfChanged();
    WorkValue = 0;
    m_logic.ForgetNames();
    HideMonthView();
}

void ToDo1::mOEx_Click()
{
    Unload();
}

bool ToDo1::printPreviewShown() const
{
    return SSPanel80 && SSPanel80->isVisible();
}

bool ToDo1::sideToolbarBlocked() const
{
    return printPreviewShown();
}

void ToDo1::SideToolbarButtonClick(int index)
{
    // While the print preview is open, every side-toolbar button only beeps.
    if (printPreviewShown()) {
        host().beep();
        return;
    }
    ChromeWindow::SideToolbarButtonClick(index);
}

void ToDo1::mH_Click()
{
    HideMonthView();
    ChromeWindow::mH_Click();
}

QDate ToDo1::today() const
{
    // The window's today comes from the host's clock, not the system clock, so dates, sorting and
    // the calendar follow host().now().
    return host().now().date();
}

// ---------------------------------------------------------------------------------------------
// Menus

void ToDo1::mO_Click()
{
    HideMonthView();
    // Opening the menu brings Insert New Row into line with the current pick.
    refreshInsertCommand();
}

// The menus look at the grid without moving its current cell: the picked row stays the one
// that Delete Item fm Grid and Insert New Row act on.
void ToDo1::mE1_Click()
{
    HideMonthView();
    refreshCopyCommand();
}

void ToDo1::ShowPopupMenu()
{
    if (printPreviewShown())
        return;
    // Copy is shown only for the length of the popup, and only while row 1 holds text. exec blocks
    // until the menu closes, and then Copy is hidden again.
    mOCopy->setVisible(!cell(1, 1).isEmpty());
    mO->exec(QCursor::pos());
    mOCopy->setVisible(false);
}

// The pick steps of the grid; Insert New Row follows each.
void ToDo1::holdPick()
{
    m_logic.HoldPick();
    refreshInsertCommand();
}

void ToDo1::endPick()
{
    m_logic.EndPick();
    refreshInsertCommand();
}

void ToDo1::spellingCheckEnded()
{
    m_logic.SpellingCheckEnded();
    refreshInsertCommand();
}

// Insert New Row (and its side button) is offered while a cell is picked, for the row it would
// insert at; with nothing picked it stays off, also at a new opening.
void ToDo1::refreshInsertCommand()
{
    // For example, with the pick state 1 and the selected row 0, the command stays off, and it
    // also stays off for a row past ItemRows.
    mOIN->setEnabled(m_logic.gridPickState() != 0 && m_logic.selectedRow() >= 1
        && m_logic.selectedRow() <= ItemRows);
}

// Copy (and its side button) is offered while row 1 holds an item: a grid whose first row is
// empty counts as empty.
void ToDo1::refreshCopyCommand()
{
    mECopy->setEnabled(!cell(1, 1).isEmpty());
}

void ToDo1::createBackupMenu()
{
    BackupMenu::Config c;
    // A backup treats the data as present when any row's item cell holds more than spaces.
    c.dataPresent = [this] { return anyItem(); };
    // Unsaved changes are offered for saving before a backup or a restore; Cancel stops.
    c.askSave = [this] {
        // When the dirty flag is anything but 1, the backup or restore goes ahead without a
        // prompt.
        if (m_logic.gridDirty() != 1)
            return true;
        AskSaveBeforeExit();
        const bool go = parkedAnswer() != MsgAnswer::Cancel;
        WorkValue = 0;
        return go;
    };
    c.backupCategory = 30;
    c.restoreCategory = 31;
    // After a restore, the whole designed state is reset through Form_Load, which reads both
    // files, then pending events run and the grid file is read once more.
    c.reloadAfterRestore = [this] {
        Form_Load();
        QCoreApplication::processEvents();
        SetupGridAndLoad();
    };
    Backup = new BackupMenu(mU, mUB, mUR, c, this);
}

void ToDo1::mOS_Click()
{
    SaveToDoGrid();
}

// ---------------------------------------------------------------------------------------------
// The grid's contents

QString ToDo1::cell(int row, int col) const
{
    // Here row 0 is the header row and rows 1 to ItemRows are items. The table's own row numbers,
    // used with item(), insertRow and removeRow, start at 0 for item row 1.
    return VSGd1->textMatrix(row, col);
}

void ToDo1::setCell(int row, int col, const QString &text)
{
    // Writes to the header row, to column 0 or past the grid are ignored, so callers may pass
    // unchecked numbers.
    if (row < 1 || row > ItemRows || col < 1 || col > 3)
        return;
    VSGd1->setCellText(row, col, text);
}

ToDoRow ToDo1::row(int r) const
{
    return { cell(r, 1), cell(r, 2), cell(r, 3) };
}

QList<ToDoRow> ToDo1::gridRows() const
{
    QList<ToDoRow> rows;
    // Index 0 of the list is grid row 1; the list always has ItemRows entries.
    rows.reserve(ItemRows);
    for (int r = 1; r <= ItemRows; ++r)
        rows << row(r);
    return rows;
}

void ToDo1::setGridRows(const QList<ToDoRow> &rows)
{
    for (int r = 1; r <= ItemRows; ++r) {
        const ToDoRow row = rows.value(r - 1);
        setCell(r, 1, row.ItemText);
        setCell(r, 2, row.ToDoDate);
        setCell(r, 3, row.ActualDate);
    }
}

bool ToDo1::anyItem() const
{
    // Only the item column counts, and leading spaces are ignored, so a cell written by
    // Text1_KeyDown with its two leading spaces still counts as an item.
    for (int r = 1; r <= ItemRows; ++r)
        if (!leftTrimmed(cell(r, 1)).isEmpty())
            return true;
    return false;
}

int ToDo1::currentRow() const
{
    // Converts the table's row, which starts at 0, to the grid row numbering used by cell and
    // setCell.
    return VSGd1->currentRow() + 1;
}

int ToDo1::currentCol() const
{
    // With no current cell the table reports -1; this is raised to 0, the marker column, which no
    // step treats as a pick.
    return std::max(0, VSGd1->currentColumn());
}

void ToDo1::setCurrentCell(int row, int col)
{
    if (row < 1 || row > ItemRows)
        return;
    // Rows outside 1 to ItemRows are ignored; the column is passed on unchanged, because both
    // numberings share their columns.
    VSGd1->setCurrentCell(row - 1, col);
}

// ---------------------------------------------------------------------------------------------
// Files

void ToDo1::SetupGridAndLoad()
{
    // Column 0 is the fixed marker column and columns 1 to 3 hold the item and the two dates; the
    // extra row holds the headers.
    VSGd1->setCols(4);
    VSGd1->setRows(ItemRows + 1);
    const QString headers[4] = { QString(), QStringLiteral("To Do Item"),
        QStringLiteral("To Do Date"), QStringLiteral("Actual Date") };
    for (int c = 0; c < 4; ++c) {
        VSGd1->setTextMatrix(0, c, headers[c]);
        VSGd1->setFixedAlignment(c, Qt::AlignCenter);
        if (c > 0)
            VSGd1->setColAlignment(c, Qt::AlignCenter);
    }
    // found stays Missing unless readGrid reports otherwise. A missing file leaves the grid empty
    // without a message; only an unreadable file is reported.
    ReadOutcome found = ReadOutcome::Missing;
    if (const std::optional<QList<ToDoRow>> rows = ToDoFiles::readGrid(&found))
        setGridRows(*rows);
    else if (found == ReadOutcome::Unreadable)
        ShowUnreadableFile(QLatin1String(ToDoFiles::GridFile), this);
}

bool ToDo1::SaveToDoGrid()
{
    // A grid whose flag is 0 is reported as saved without writing anything.
    if (m_logic.gridDirty() == 0)
        return true;
    ShowHourglass();
    const bool written = ToDoFiles::writeGrid(gridRows());
    RestorePointer();
    // After a failed write, the grid stays dirty and false is returned, so AskSaveBeforeExit can
    // turn the answer into Cancel.
    if (written) {
        m_logic.MarkClean();
        return true;
    }
    host().messageBox({ MsgIcon::Critical, MsgButtons::OKOnly, 1, Caption,
                          notSavedText(QLatin1String(ToDoFiles::GridFile),
                              QStringLiteral("The To Do List could not be saved in \"%1\". Your "
                                             "changes are still in the grid.")
                                  .arg(QLatin1String(ToDoFiles::GridFile))) },
        this);
    return false;
}

void ToDo1::AskSaveBeforeExit()
{
    WorkValue = 0;
    // The answer is parked for the caller, which reads it with parkedAnswer after this method
    // returns.
    parkAnswer(host().messageBox({ MsgIcon::Question, MsgButtons::YesNoCancel, 1, Caption,
                                     QStringLiteral("Save changes made to To Do Grid before "
                                                    "exiting?") },
        this));
    if (parkedAnswer() == MsgAnswer::Yes) {
        ShowHourglass();
        // A save that fails keeps the window open with its changes.
        if (!SaveToDoGrid())
            parkAnswer(MsgAnswer::Cancel);
        RestorePointer();
    }
}

void ToDo1::refreshNameList()
{
    Combo1->clear();
    Combo1->addItems(m_logic.names().shownNames());
    // After the refill, no name is shown as chosen.
    Combo1->setCurrentIndex(-1);
}

void ToDo1::reportNamesNotSaved(bool written)
{
    if (written)
        return;
    host().messageBox({ MsgIcon::Critical, MsgButtons::OKOnly, 1, Caption,
                          notSavedText(QLatin1String(ToDoFiles::NamesFile),
                              QStringLiteral("The list of item names could not be saved in \"%1\".")
                                  .arg(QLatin1String(ToDoFiles::NamesFile))) },
        this);
}

void ToDo1::LoadItemNames()
{
    Combo1->clear();
    Text1_0->clear();
    // A missing names file gives an empty list without a message; only an unreadable file is
    // reported.
    if (m_logic.LoadNames() == ReadOutcome::Unreadable)
        ShowUnreadableFile(QLatin1String(ToDoFiles::NamesFile), this);
    refreshNameList();
}

void ToDo1::AddItemName(const QString &text)
{
    const ToDoFiles::ItemNameList::Result result = m_logic.AddName(text);
    // The list is refilled from m_logic before any failure to write is reported.
    refreshNameList();
    reportNamesNotSaved(result.written);
    Text1_0->clear();
}

void ToDo1::DeleteItemName()
{
    // With no names in the list, there is nothing to remove.
    if (Combo1->count() == 0)
        return;
    // The name removed is the one in the entry box, which Combo1_Click put there.
    const ToDoFiles::ItemNameList::Result result = m_logic.RemoveName(Text1_0->text());
    Text1_0->clear();
    refreshNameList();
    reportNamesNotSaved(result.written);
    Command1[DeleteName]->setEnabled(false);
    Command1[AddItem]->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------
// Item entry

void ToDo1::setEntryHighlight(bool on)
{
    // Command1_GotFocus tells whether the highlight is on by comparing the box colour with the
    // EntryHighlight colour.
    setBoxColor(Text1_0, on ? colorFromNumber(EntryHighlight) : boxColor(Text2));
}

void ToDo1::setSaveAndClearEnabled(bool on)
{
    Command1[ClearButton]->setEnabled(on);
    Command1[SaveButton]->setEnabled(on);
    mOS->setEnabled(on);
    mOCl->setEnabled(on);
}

void ToDo1::Text1_Change()
{
    // Add Item is on only while the entry holds something other than leading spaces.
    Command1[AddItem]->setEnabled(!leftTrimmed(Text1_0->text()).isEmpty());
}

void ToDo1::Text1_Click()
{
    // Clicking the entry ends any pick and moves the current cell to the item column of the same
    // row.
    endPick();
    setCurrentCell(currentRow(), 1);
}

void ToDo1::Text1_GotFocus()
{
    AttachSpellChecker();
    HideMonthView();
    setEntryHighlight(true);
}

void ToDo1::Text1_KeyDown(int &keyCode)
{
    // Two key codes run Delete Item and Insert New Row, and only while the Delete Row button is
    // on; any code other than 13 then stops here.
    if (keyCode == 46 && Command1[DeleteRow]->isEnabled()) {
        mODel_Click();
        return;
    }
    if (keyCode == 45 && Command1[DeleteRow]->isEnabled()) {
        mOIN_Click();
        return;
    }
    if (keyCode != 13)
        return;
    // While a cell is picked, code 13 writes the entry text into the current cell with two leading
    // spaces and offers the unspaced text to the name list.
    if (!Text1_0->text().isEmpty() && m_logic.gridPickState() == 1) {
        setCell(currentRow(), currentCol(), QStringLiteral("  ") + Text1_0->text());
        m_logic.MarkDirty();
        AddNameIfNew();
    }
}

void ToDo1::Text1_KeyUp()
{
    // Matching ignores case and leading spaces, and the first name beginning with the typed text
    // is chosen: typing "bu" chooses "Buy bread" when it is the first name starting that way.
    const QString t = leftTrimmed(Text1_0->text()).toUpper();
    if (t.isEmpty() || t == QLatin1String(" "))
        return;
    for (int i = 0; i < Combo1->count(); ++i) {
        const QString name = Combo1->itemText(i);
        if (name.size() >= t.size() && name.left(t.size()).toUpper() == t) {
            Combo1->setCurrentIndex(i);
            return;
        }
    }
}

void ToDo1::Combo1_Click(int index)
{
    const QString name = Combo1->itemText(index);
    // An empty name, such as the text read for index -1, is ignored.
    if (name.isEmpty())
        return;
    // While a cell is picked, the name goes straight into the current cell, which ends the pick.
    // Otherwise it goes into the entry box for Add Item or Delete Name.
    if (m_logic.gridPickState() == 1) {
        setCell(currentRow(), currentCol(), name);
        endPick();
        giveFocus(Command1[ExitButton]);
        m_logic.MarkDirty();
        return;
    }
    Text1_0->setText(name);
    setEntryHighlight(true);
    Combo1->setCurrentIndex(-1);
    Command1[DeleteName]->setEnabled(true);
    Command1[AddItem]->setEnabled(true);
}

void ToDo1::Combo1_DropDown()
{
    HideMonthView();
    Command1[DeleteName]->setEnabled(false);
}

void ToDo1::Combo1_GotFocus()
{
    // A date cell stops being current, so a name chosen next lands in the item column, not in a
    // date column.
    if (currentCol() == 2 || currentCol() == 3) {
        endPick();
        setCurrentCell(currentRow(), 1);
    }
    Command1[DeleteName]->setEnabled(false);
}

void ToDo1::Command1_Click(int index)
{
    // The calendar is closed before any button acts.
    HideMonthView();
    switch (index) {
    case ExitButton:
        mOEx_Click();
        break;
    case DeleteName:
        DeleteItemName();
        break;
    case AddItem:
        AddItemToGrid();
        break;
    case DeleteRow:
        mODel_Click();
        break;
    case PrintButton:
        mOPrt_Click();
        break;
    case SaveButton:
        SaveToDoGrid();
        break;
    case ClearButton:
        mOCl_Click();
        break;
    default:
        break;
    }
}

void ToDo1::Command1_GotFocus()
{
    // The entry box loses its highlight once a button takes the focus.
    if (boxColor(Text1_0) == colorFromNumber(EntryHighlight))
        setEntryHighlight(false);
    // Save and Clear come back when the grid has changes but the buttons were turned off, as
    // Form_Activate does for an empty row 1.
    if (!Command1[ClearButton]->isEnabled() && m_logic.gridDirty() == 1)
        setSaveAndClearEnabled(true);
    // A selection left at NoRow is set to 0 and the pick ends, so no row is marked for deletion or
    // insertion.
    if (m_logic.selectedRow() == ToDoList::NoRow) {
        m_logic.SelectRow(0);
        endPick();
    }
}

void ToDo1::AddItemToGrid()
{
    const QString text = Text1_0->text();
    if (leftTrimmed(text).isEmpty())
        return;
    // The item goes into the first row whose item cell is empty after trailing spaces are cut:
    // with rows 1 to 3 filled and row 4 holding "   ", it goes into row 4. A target of 0 means
    // that no row is free.
    int target = 0;
    for (int r = 1; r <= ItemRows && target == 0; ++r)
        if (RTrim(cell(r, 1)).isEmpty())
            target = r;
    if (target == 0) {
        host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1, Caption,
                              QStringLiteral("All 500 rows of the To Do Grid hold an item. "
                                             "Delete an item before adding another.") },
            this);
        return;
    }
    setCurrentCell(target, 1);
    VSGd1->scrollToItem(VSGd1->item(target - 1, 1));
    setCell(target, 1, text);
    // The name is offered before the entry is cleared, because AddNameIfNew reads the entry box.
    AddNameIfNew();
    Text1_0->clear();
    m_logic.MarkDirty();
    endPick();
    giveFocus(Command1[ExitButton]);
}

void ToDo1::AddNameIfNew()
{
    Command1[DeleteName]->setEnabled(false);
    Command1[AddItem]->setEnabled(false);
    const QString text = Text1_0->text();
    if (text.isEmpty())
        return;
    // A name already on the list only clears the found mark that FindName left.
    if (!m_logic.FindName(text))
        AddItemName(text);
    else
        m_logic.ClearNameFound();
}

// ---------------------------------------------------------------------------------------------
// Grid editing

void ToDo1::HandleGridClick()
{
    // The pick is taken from the current cell, so the table must have moved its current cell
    // before this runs.
    m_logic.PickCell(currentRow(), currentCol());
    if (RTrim(Text1_0->text()).isEmpty()) {
        // A date cell in a row without an item is refused. The calendar closes, and
        // CheckItemBeforeDates moves the pick to the first empty item cell.
        if (m_logic.pickedCol() > 1 && RTrim(cell(m_logic.pickedRow(), 1)).isEmpty()) {
            setCurrentCell(m_logic.pickedRow(), 1);
            CheckItemBeforeDates();
            return;
        }
        setEntryHighlight(false);
        if (currentCol() != 0)
            holdPick();
        // The calendar starts at today, so runDateCellSteps writes today into an empty date cell.
        MonthView1->setSelectedDate(today());
        if (m_logic.pickedCol() == 2 || m_logic.pickedCol() == 3)
            runDateCellSteps(false);
        if (m_logic.pickedCol() == 1)
            HideMonthView();
        Command1[DeleteRow]->setEnabled(true);
        mODel->setEnabled(true);
        return;
    }
    // A pick in the item column takes the entry text as it stands, without the two leading spaces
    // that Text1_KeyDown adds.
    if (m_logic.pickedCol() == 1) {
        setCell(m_logic.pickedRow(), 1, Text1_0->text());
        m_logic.MarkDirty();
        AddNameIfNew();
        Text1_0->clear();
        setEntryHighlight(false);
        giveFocus(Command1[ExitButton]);
    } else if (m_logic.pickedCol() > 1) {
        Text1_0->clear();
        setEntryHighlight(false);
        runDateCellSteps(true);
    }
}

void ToDo1::UpdateDeleteCommands()
{
    // While a cell is picked, the selection follows the current row, and this is the row Delete
    // Row and Insert New Row act on.
    if (m_logic.gridPickState() == 1)
        m_logic.SelectRow(currentRow());
    const bool on = currentCol() == 1 && !RTrim(cell(currentRow(), 1)).isEmpty()
        && m_logic.gridPickState() == 1;
    Command1[DeleteRow]->setEnabled(on);
    mODel->setEnabled(on);
}

void ToDo1::AddEditedItemName(int row, int col)
{
    Command1[DeleteName]->setEnabled(false);
    Command1[AddItem]->setEnabled(false);
    // Every edit marks the grid changed, even an empty one or one in a date column; only non-empty
    // item text can join the name list.
    m_logic.MarkDirty();
    const QString text = cell(row, col);
    if (text.trimmed().isEmpty() || col != 1)
        return;
    m_logic.ClearNameFound();
    if (!m_logic.names().contains(text))
        AddItemName(text);
    endPick();
    Text1_0->clear();
}

void ToDo1::EnableSaveAndClear()
{
    // Once Clear is on, the grid has already been marked changed by this route.
    if (Command1[ClearButton]->isEnabled())
        return;
    m_logic.MarkDirty();
    setSaveAndClearEnabled(true);
}

void ToDo1::SortGrid(int col, bool ascending)
{
    // Columns outside 1 to 3, such as the marker column, are ignored.
    if (col < 1 || col > 3)
        return;
    m_logic.NoteSort(col, ascending);
    VSGd1->horizontalHeader()->setSortIndicatorShown(true);
    VSGd1->horizontalHeader()->setSortIndicator(
        col, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    if (col == 1)
        HideMonthView();
    QList<ToDoRow> rows = gridRows();
    const QDate now = today();
    const auto text = [col](const ToDoRow &r) {
        return col == 1 ? r.ItemText : col == 2 ? r.ToDoDate : r.ActualDate;
    };
    // Rows without an item (and, for a date column, without a date) always go to the bottom;
    // dates sort by the day they stand for, other texts after them.
    struct Key
    {
        int group = 0; // 0 a date, 1 a text, 2 empty cell of a row with an item, 3 empty row
        qint64 day = 0;
        QString text;
    };
    const auto keyOf = [&](const ToDoRow &r) {
        Key k;
        const QString t = text(r).trimmed();
        if (col == 1) {
            // In the item column, each cell that is not empty is sorted as text, ignoring case.
            k.group = t.isEmpty() ? 3 : 1;
            k.text = t.toUpper();
            return k;
        }
        if (t.isEmpty()) {
            k.group = r.hasItem() ? 2 : 3;
            return k;
        }
        // A date is read relative to today; text that is not read as a date sorts among the texts,
        // after every date.
        if (const std::optional<QDate> d = ToDoDates::cellDate(t, now)) {
            k.day = d->toJulianDay();
        } else {
            k.group = 1;
            k.text = t.toUpper();
        }
        return k;
    };
    QList<QPair<Key, ToDoRow>> keyed;
    for (const ToDoRow &r : std::as_const(rows))
        keyed.append({ keyOf(r), r });
    // Groups always ascend, whatever the direction, so empty cells stay at the bottom. For
    // example, ascending gives day 3, day 10, "soon", empty, and descending gives day 10, day 3,
    // "soon", empty. stable_sort keeps equal keys in their earlier order.
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto &a, const auto &b) {
        if (a.first.group != b.first.group)
            return a.first.group < b.first.group;
        if (a.first.group == 0 && a.first.day != b.first.day)
            return ascending ? a.first.day < b.first.day : a.first.day > b.first.day;
        if (a.first.group == 1 && a.first.text != b.first.text)
            return ascending ? a.first.text < b.first.text : a.first.text > b.first.text;
        return false;
    });
    bool changed = false;
    for (int i = 0; i < keyed.size(); ++i) {
        ToDoRow r = keyed[i].second;
        // A date in a date column is shown in the display form after the sort.
        if (col > 1 && keyed[i].first.group == 0) {
            // The date is written back from its day number, so each date read in another form
            // comes out in the display form.
            const QString shown = ToDoDates::displayText(QDate::fromJulianDay(keyed[i].first.day));
            (col == 2 ? r.ToDoDate : r.ActualDate) = shown;
        }
        // The grid is marked changed only when some row differs from the row that was in its
        // place. Rows already in order, with dates already in the display form, leave the flag
        // alone.
        changed = changed || r != rows[i];
        rows[i] = r;
    }
    setGridRows(rows);
    if (changed)
        m_logic.MarkDirty();
    QCoreApplication::processEvents();
}

void ToDo1::mODel_Click()
{
    setStatusText(QStringLiteral("Delete Activity from Grid"));
    endPick();
    // The row acted on is the selected row, not the current cell, so the menus can open without
    // moving it.
    const int r = m_logic.selectedRow();
    if (r >= 1 && r <= ItemRows) {
        for (int c = 1; c <= 3; ++c) {
            // An empty cell is written first, so that each of the three cells has an item to paint
            // red.
            if (!VSGd1->item(r - 1, c))
                setCell(r, c, QString());
            VSGd1->item(r - 1, c)->setBackground(QColor(255, 0, 0));
        }
        setCurrentCell(r, 1);
        const ToDoRow shown = row(r);
        QString text;
        // A row with no item text asks plainly. Otherwise the dates that are present are listed:
        // an item with only a to-do date shows that date alone, and one with neither shows
        // "without dates".
        if (shown.ItemText.isEmpty()) {
            text = QStringLiteral("Delete This Row?");
        } else {
            QStringList dates;
            for (const QString &d : { shown.ToDoDate.trimmed(), shown.ActualDate.trimmed() })
                if (!d.isEmpty())
                    dates << d;
            text = QStringLiteral("Delete Activity and Dates for - \r") + shown.ItemText
                + QStringLiteral(", ")
                + (dates.isEmpty() ? QStringLiteral("without dates")
                                   : dates.join(QStringLiteral(" and ")))
                + QLatin1Char('?');
        }
        WorkValue = 0;
        parkAnswer(host().messageBox(
            { MsgIcon::Question, MsgButtons::YesNoCancel, 2, QStringLiteral("Delete Row"), text },
            this));
        // Only Yes marks the grid changed and removes the row; the new row r is then current.
        if (parkedAnswer() == MsgAnswer::Yes) {
            m_logic.MarkDirty();
            deleteRow(r);
            setCurrentCell(r, 1);
            endPick();
            m_logic.RowsMoved();
        }
        // With a background setting starting "WP", in any case, the grid is laid on the picture
        // again, which also clears the red.
        if (SSPanel4->gridBackgroundSetting().toUpper().startsWith(QLatin1String("WP"))) {
            layGridOnPicture();
        } else if (parkedAnswer() != MsgAnswer::Yes) {
            // The red row gets its own colours back.
            for (int c = 1; c <= 3; ++c)
                if (QTableWidgetItem *item = VSGd1->item(r - 1, c))
                    item->setBackground(QBrush());
        }
    }
    // Whatever the answer, Delete Row is turned off and the pick ends, so a second delete needs a
    // new pick.
    WorkValue = 0;
    Command1[DeleteRow]->setEnabled(false);
    mODel->setEnabled(false);
    Command1[SaveButton]->setEnabled(true);
    giveFocus(Command1[ExitButton]);
    endPick();
    showCaptionInStatus();
}

// Under a background picture the grid is laid anew on it: every cell keeps its text and loses
// its colour, the picture is loaded again from the stored setting, and row 1, column 1 becomes
// the current cell.
void ToDo1::layGridOnPicture()
{
    // Column 0 is skipped; only the item and date cells lose their colour.
    for (int r = 0; r < VSGd1->rowCount(); ++r)
        for (int c = 1; c < VSGd1->columnCount(); ++c)
            if (QTableWidgetItem *item = VSGd1->item(r, c))
                item->setBackground(QBrush());
    GridBackgroundSelector::clearWallpaper(VSGd1);
    SSPanel4->loadSetting(SSPanel4->gridBackgroundSetting());
    setCurrentCell(1, 1);
}

void ToDo1::deleteRow(int r)
{
    // Removing the row shortens the table, and setRows adds an empty row at the bottom, so the
    // grid keeps ItemRows item rows.
    VSGd1->removeRow(r - 1);
    VSGd1->setRows(ItemRows + 1);
}

void ToDo1::mOIN_Click()
{
    const int r = m_logic.selectedRow();
    if (r >= 1 && r <= ItemRows) {
        // The check is on the item column only; dates in the last row do not block an insert.
        if (!RTrim(cell(ItemRows, 1)).isEmpty()) {
            // The row pushed off the bottom would take its item with it.
            host().messageBox(
                { MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Insert New Row"),
                    QStringLiteral("Row 500, the last row of the To Do Grid, holds "
                                   "an item, so no row can be inserted. Delete a "
                                   "row first.") },
                this);
        } else {
            // An empty row moves nothing of the user's into or out of the file: the grid is
            // not marked changed.
            VSGd1->insertRow(r - 1);
            // The insert lengthens the table, and setRows cuts the bottom row away to keep
            // ItemRows item rows.
            VSGd1->setRows(ItemRows + 1);
            setCurrentCell(r, 1);
        }
    }
    // The rows move, or a move is refused, with the pick ended in either case.
    m_logic.RowsMoved();
    endPick();
    giveFocus(Command1[ExitButton]);
}

void ToDo1::mOCl_Click()
{
    setStatusText(QStringLiteral("Clear Grid"));
    WorkValue = 0;
    parkAnswer(host().messageBox(
        { MsgIcon::Question, MsgButtons::YesNoCancel, 2, QStringLiteral("Clear Grid"),
            QStringLiteral("Do you really want To Clear the Grid?") },
        this));
    if (parkedAnswer() == MsgAnswer::Yes) {
        // Dropping to the header row alone discards every item row; once events have run, the
        // count is restored with empty rows.
        VSGd1->setRows(1);
        QCoreApplication::processEvents();
        VSGd1->setRows(ItemRows + 1);
        m_logic.MarkDirty();
    }
    showCaptionInStatus();
}

// ---------------------------------------------------------------------------------------------
// Date cells

void ToDo1::placeMonthView(int col)
{
    // The calendar's left edge is 70% of the panel width for the to-do date and 33% for the actual
    // date: for a 10000-twip panel, 7000 and 3300.
    const double width = pixelsToTwips(Panel3D1->width());
    MonthView1->setLeftTwips(int(float(width) * (col == 2 ? 0.7f : 0.33f)));
    MonthView1->raise();
    MonthView1->show();
}

void ToDo1::runDateCellSteps(bool entryInUse)
{
    placeMonthView(m_logic.pickedCol());
    setCurrentCell(m_logic.pickedRow(), m_logic.pickedCol());
    const QString text = cell(m_logic.pickedRow(), m_logic.pickedCol());
    // An empty date cell takes the calendar's date at once and marks the grid changed. A cell that
    // already holds a date moves the calendar to it, and text that is not read as a date leaves
    // the calendar as it was.
    if (text.isEmpty()) {
        setCell(m_logic.pickedRow(), m_logic.pickedCol(),
            ToDoDates::displayText(MonthView1->selectedDate()));
        m_logic.MarkDirty();
        if (!entryInUse && Command1[PrintButton]->isEnabled())
            giveFocus(Command1[PrintButton]);
    } else if (const std::optional<QDate> d = ToDoDates::cellDate(text, today())) {
        MonthView1->setSelectedDate(*d);
    }
}

void ToDo1::PutPickedDate(const QDate &date)
{
    // Only a pick of a date column within the grid takes the calendar's date; any other pick is
    // ignored.
    if (m_logic.pickedRow() < 1 || m_logic.pickedRow() > ItemRows || m_logic.pickedCol() < 2
        || m_logic.pickedCol() > 3)
        return;
    setCurrentCell(m_logic.pickedRow(), m_logic.pickedCol());
    setCell(m_logic.pickedRow(), m_logic.pickedCol(), ToDoDates::displayText(date));
    m_logic.MarkDirty();
    if (Command1[PrintButton]->isEnabled())
        giveFocus(Command1[PrintButton]);
}

void ToDo1::CheckItemBeforeDates()
{
    HideMonthView();
    host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Item Grid"),
                          QStringLiteral("Please, enter an Item before any dates.") },
        this);
    WorkValue = 0;
    // found stays 0 when every item cell holds text, and then only the message is shown.
    int found = 0;
    for (int r = 1; r <= ItemRows && found == 0; ++r)
        if (RTrim(cell(r, 1)).isEmpty())
            found = r;
    if (found == 0)
        return;
    VSGd1->scrollTo(VSGd1->model()->index(found - 1, 0), QAbstractItemView::PositionAtTop);
    setCurrentCell(found, 1);
    // The current cell is now in the item column, so HandleGridClick picks column 1 and does not
    // come back here.
    HandleGridClick();
}

// The calendar serves the picked date cell. When it holds the focus as it hides, the focus goes
// back to the grid, not on to the next control, whose focus step would end the pick (the name
// list's does).
void ToDo1::HideMonthView()
{
    if (MonthView1->isAncestorOf(QApplication::focusWidget()))
        closePanel(MonthView1, VSGd1);
    else
        MonthView1->hide();
}
