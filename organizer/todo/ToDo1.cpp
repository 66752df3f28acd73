#include "ToDo1.h"

#include "BackupMenu.h"
#include "Compat.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "GridBackgroundSelector.h"
#include "GridRowTooltip.h"
#include "Host.h"
#include "MonthView.h"
#include "OrganizerColors.h"
#include "Panel3D.h"
#include "PrintPreviewPanel.h"
#include "StatusBar.h"
#include "ToDoDates.h"
#include "ToDoGrid.h"
#include "ToDoSpelling.h"
#include "Toolbar.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace pastimo;
using namespace Cordane1;

namespace {

const QString Caption = QStringLiteral("To Do List");
constexpr int LoadingSentinel = -899;

enum Button { ExitButton, DeleteName, AddItem, DeleteRow, PrintButton, SaveButton, ClearButton };

// A text box's or list's background (the runtime's BackColor of an edit control).
void setBoxColor(QWidget *box, const QColor &color)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, color);
    p.setColor(QPalette::Window, color);
    box->setPalette(p);
}

QColor boxColor(const QWidget *box)
{
    return box->palette().color(QPalette::Base);
}

QString leftTrimmed(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

} // namespace

void NameList::showPopup()
{
    if (onDropDown)
        onDropDown();
    QComboBox::showPopup();
}

void EntryBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (onDoubleClick)
        onDoubleClick();
}

// The colour handler is not a child widget, so the window deletes it itself.
ToDo1::~ToDo1()
{
    delete Colors;
}

ToDo1::ToDo1()
    : ChromeWindow(ChromeWindowId::ToDo1)
{
    setObjectName(QStringLiteral("ToDo1"));
    setWindowTitle(Caption);
    createControls();
    createMenus();
    createOrganizerParts();
    createBackupMenu();
    connectControls();
    resize(twipsToPixels(11910), twipsToPixels(8850) + menuBar()->sizeHint().height());
}

// ---------------------------------------------------------------------------------------------
// Building the window

void ToDo1::createControls()
{
    Panel3D1 = makePanel(QStringLiteral("Panel3D1"), face(), { 795, 918, 9825, 7300 });
    Panel3D1->setAccessibleName(QStringLiteral("To do list"));

    Panel3D2[2] = makePanel(
        arrayName(QStringLiteral("Panel3D2"), 2), Panel3D1, { 345, 160, 9135, 1048 }, Caption);
    Panel3D2[2]->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Command1[DeleteName] = makeButton(arrayName(QStringLiteral("Command1"), DeleteName),
        Panel3D2[2], { 1030, 494, 2060, 360 }, QStringLiteral("&Delete Item fm File"));
    Panel3D2[0] = makePanel(
        arrayName(QStringLiteral("Panel3D2"), 0), Panel3D2[2], { 3130, 494, 2820, 360 });
    Combo1 = new NameList(Panel3D2[0]);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(twipsRect(45, 29, 2730, 315));
    Combo1->setFont(defaultControlFont());
    Combo1->setAccessibleName(QStringLiteral("Remembered item names"));
    Combo1->setMaxVisibleItems(16);
    Text1_0 = new EntryBox(Panel3D2[0]);
    Text1_0->setObjectName(QStringLiteral("Text1_0"));
    Text1_0->setGeometry(twipsRect(30, 29, 2490, 306));
    Text1_0->setFont(defaultControlFont());
    Text1_0->setMaxLength(ToDoFiles::MaxItemLength);
    Text1_0->setAccessibleName(QStringLiteral("To do item"));
    Text1_0->raise();
    Command1[AddItem] = makeButton(arrayName(QStringLiteral("Command1"), AddItem), Panel3D2[2],
        { 6000, 494, 2060, 360 }, QStringLiteral("&Add to To Do Grid"));
    Label7 = makeLabel(
        QStringLiteral("Label7"), Panel3D2[2], { 6000, 195, 3000, 255 }, QStringLiteral("Date:"));

    Panel3D2[1]
        = makePanel(arrayName(QStringLiteral("Panel3D2"), 1), Panel3D1, { 345, 1215, 9135, 5296 });
    VSGd1 = new ToDoGrid(QStringLiteral("VSGd1"), Panel3D2[1]);
    VSGd1->setGeometry(twipsRect(120, 108, 8880, 5081));
    VSGd1->setFont(defaultControlFont());
    VSGd1->setAccessibleName(QStringLiteral("To do grid"));
    GridRowTooltip::attach(VSGd1, 1);

    Panel3D2[3]
        = makePanel(arrayName(QStringLiteral("Panel3D2"), 3), Panel3D1, { 345, 6515, 9135, 645 });
    Label2 = makeLabel(QStringLiteral("Label2"), Panel3D2[3], { 315, 173, 315, 374 });
    Label2->setAutoFillBackground(true);
    Label2->hide();
    const auto button = [this](int index, const QRect &twips, const QString &caption) {
        Command1[index]
            = makeButton(arrayName(QStringLiteral("Command1"), index), Panel3D2[3], twips, caption);
    };
    button(DeleteRow, { 160, 140, 1800, 360 }, QStringLiteral("&Delete Item from Grid"));
    button(ClearButton, { 2200, 140, 1100, 360 }, QStringLiteral("&Clear Grid"));
    button(PrintButton, { 3575, 140, 1100, 360 }, QStringLiteral("&Print"));
    button(SaveButton, { 4930, 140, 1100, 360 }, QStringLiteral("&Save"));
    Command6 = makeButton(QStringLiteral("Command6"), Panel3D2[3], { 6275, 140, 1300, 360 },
        QStringLiteral("Spelling Chec&k"));
    button(ExitButton, { 7875, 140, 1100, 360 }, QStringLiteral("E&xit"));

    MonthView1 = new MonthView(QStringLiteral("MonthView1"), Panel3D1);
    MonthView1->setLeftTwips(870);
    MonthView1->setTopTwips(1740);
    MonthView1->setAccessibleName(QStringLiteral("Month calendar"));
    MonthView1->hide();

    Text2 = makeTextBox(QStringLiteral("Text2"), Panel3D1, { 0, 0, 600, 300 });
    Text2->hide();

    setTabOrder(Text1_0, Command1[AddItem]);
    setTabOrder(Command1[AddItem], VSGd1);
    setTabOrder(VSGd1, Command1[DeleteRow]);
}

void ToDo1::createMenus()
{
    auto item = [this](QMenu *menu, const QString &name, const QString &caption) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    mOBC = item(mO, QStringLiteral("mOBC"), QStringLiteral("Grid &Background Selector"));
    mOTC = item(mO, QStringLiteral("mOTC"), QStringLiteral("Grid &Text  Color"));
    mOC = item(mO, QStringLiteral("mOC"), QStringLiteral("Panel &Color"));
    makeMenuSeparator(mO, QStringLiteral("mOSeparator1"));
    mODel = item(mO, QStringLiteral("mODel"), QStringLiteral("&Delete Item fm Grid"));
    mOCl = item(mO, QStringLiteral("mOCl"), QStringLiteral("&Clear Grid"));
    mOIN = item(mO, QStringLiteral("mOIN"), QStringLiteral("&Insert New Row"));
    makeMenuSeparator(mO, QStringLiteral("mOSeparator2"));
    mOW = item(mO, QStringLiteral("mOW"), QStringLiteral("Print To Do &Worksheet"));
    makeMenuSeparator(mO, QStringLiteral("mOSeparator3"));
    mOCopy = item(mO, QStringLiteral("mOCopy"), QStringLiteral("Cop&y"));
    mOCopy->setVisible(false);
    mOPrt = item(mO, QStringLiteral("mOPrt"), QStringLiteral("&Print"));
    mOS = item(mO, QStringLiteral("mOS"), QStringLiteral("&Save"));
    mOSpell = item(mO, QStringLiteral("mOSpell"), QStringLiteral("Spelling Chec&k"));
    makeMenuSeparator(mO, QStringLiteral("mOSeparator4"));
    mOEx = item(mO, QStringLiteral("mOEx"), QStringLiteral("E&xit"));

    mE1 = addWindowMenu(QStringLiteral("&Edit"), QStringLiteral("mE1"));
    mECopy = item(mE1, QStringLiteral("mECopy"), QStringLiteral("&Copy"));
    mU = addWindowMenu(QStringLiteral("&Utilities"), QStringLiteral("mU"));
    mUB = item(mU, QStringLiteral("mUB"), QStringLiteral("&Backup To Do File to Disk"));
    mUR = item(mU, QStringLiteral("mUR"), QStringLiteral("&Restore To Do File from Disk"));
}

void ToDo1::connectControls()
{
    for (int i = 0; i < int(Command1.size()); ++i) {
        onClick(Command1[i], [this, i] { Command1_Click(i); });
        onGotFocus(Command1[i], [this] { Command1_GotFocus(); });
    }
    onClick(Command6, [this] { mOSpell_Click(); });
    connect(Text1_0, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    // A pasted double quote never stays in the box (a typed one is refused as it is typed).
    connect(Text1_0, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!text.contains(QLatin1Char('"')))
            return;
        const int cursor = Text1_0->cursorPosition();
        const int before = int(text.left(cursor).count(QLatin1Char('"')));
        Text1_0->setText(ToDoFiles::withoutQuotes(text));
        Text1_0->setCursorPosition(cursor - before);
    });
    onClick(Text1_0, [this] { Text1_Click(); });
    Text1_0->onDoubleClick = [this] {
        if (!leftTrimmed(Text1_0->text()).isEmpty())
            Command1_Click(AddItem);
    };
    onGotFocus(Text1_0, [this] { Text1_GotFocus(); });
    onKeyDown(Text1_0, [this](int &keyCode, int) { Text1_KeyDown(keyCode); });
    onKeyPress(Text1_0, [](int &keyAscii) {
        if (keyAscii == 34 || keyAscii == 13)
            keyAscii = 0;
    });
    onKeyUp(Text1_0, [this](int &, int) { Text1_KeyUp(); });
    connect(Combo1, &QComboBox::activated, this, [this](int index) { Combo1_Click(index); });
    Combo1->onDropDown = [this] { Combo1_DropDown(); };
    onGotFocus(Combo1, [this] { Combo1_GotFocus(); });
    onKeyDown(Combo1, [this](int &keyCode, int) {
        if (keyCode == 13) {
            Text1_0->setText(Combo1->currentText());
            AddNameIfNew();
        }
    });

    connect(VSGd1, &QTableWidget::cellClicked, this, [this] { HandleGridClick(); });
    connect(VSGd1, &QTableWidget::currentCellChanged, this, [this] { UpdateDeleteCommands(); });
    VSGd1->onEditStarted = [this](int, int) { EnableSaveAndClear(); };
    VSGd1->onEdited = [this](int row, int col) { AddEditedItemName(row, col); };
    VSGd1->onHeaderClicked = [this](int col) {
        const bool ascending = col == m_sortColumn ? !m_sortAscending : true;
        SortGrid(col, ascending);
    };
    connect(MonthView1, &MonthView::dateClicked, this,
        [this](const QDate &date) { PutPickedDate(date); });

    connect(mO, &QMenu::aboutToShow, this, [this] { mO_Click(); });
    connect(mE1, &QMenu::aboutToShow, this, [this] { mE1_Click(); });
    onClick(mOBC, [this] { mOBC_Click(); });
    onClick(mOTC, [this] { mOTC_Click(); });
    onClick(mOC, [this] { mOC_Click(); });
    onClick(mODel, [this] { mODel_Click(); });
    onClick(mOCl, [this] { mOCl_Click(); });
    onClick(mOIN, [this] { mOIN_Click(); });
    onClick(mOW, [this] { mOW_Click(); });
    onClick(mOCopy, [this] { mECopy_Click(); });
    onClick(mOPrt, [this] { mOPrt_Click(); });
    onClick(mOS, [this] { mOS_Click(); });
    onClick(mOSpell, [this] { mOSpell_Click(); });
    onClick(mOEx, [this] { mOEx_Click(); });
    onClick(mECopy, [this] { mECopy_Click(); });
    // Copy stays on the side toolbar while its Edit menu item is off (row 1 without an item).
    bindCommands<ToDo1>(
        { { 1, mOBC }, { 2, mOTC }, { 3, mOC }, { 4, mOIN }, { 5, &ToDo1::mECopy_Click },
            { 6, mOW }, { 7, mOPrt }, { 8, mH }, { 9, mOEx } },
        &ToDo1::mOEx_Click);

    onWindowKeyDown(this, [this](int &keyCode, int) {
        if (keyCode == 46 && PickedCol >= 1 && GridPickState == 1 && !VSGd1->isEditing()) {
            setCell(PickedRow, PickedCol, QString());
            setCurrentCell(currentRow(), 1);
            PickedCol = 0;
            GridDirty = 1;
            HideMonthView();
            GridPickState = 0;
            if (Command1[ExitButton]->isEnabled())
                giveFocus(Command1[ExitButton]);
        } else if (keyCode == 112) {
            keyCode = 0;
            OpenHelp();
        }
    });
    onWindowKeyPress(this, [this](int &keyAscii) {
        if (keyAscii != 27 || VSGd1->isEditing())
            return;
        keyAscii = 0;
        if (SSPanel80->EscapeKey())
            return;
        if (SSPanel4->isVisible()) {
            SSPanel4->ApplyGridBackgroundChoice(GridBackgroundSelector::Cancel);
            return;
        }
        mOEx_Click();
    });

    const auto popup = [this](int button, int, int, int) {
        if (button == 2)
            ShowPopupMenu();
    };
    QList<QWidget *> popupControls { face(), backgroundImage(), Label7, Panel3D1, VSGd1,
        MonthView1 };
    for (QPushButton *b : Command1)
        popupControls << b;
    for (pastimo::Panel3D *p : Panel3D2)
        popupControls << p;
    for (QWidget *w : popupControls)
        if (w)
            onMouseUp(w, popup);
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
    GridPickState = 0;
    MonthView1->setSelectedDate(today());

    LoadItemNames();
    SetupGridAndLoad();
    GridDirty = 0;
    loadColorsAndPrintSettings();
    const QColor system = backColor(Label2);
    for (QWidget *w : { static_cast<QWidget *>(Panel3D2[0]), static_cast<QWidget *>(Panel3D2[1]),
             static_cast<QWidget *>(Panel3D2[2]), static_cast<QWidget *>(Panel3D2[3]) })
        setBackColor(w, system);
    for (QWidget *w : SSPanel80->panelColorTargets())
        setBackColor(w, system);
    setBackColor(SSPanel4, system);
    setBoxColor(Text1_0, boxColor(Text2));
    setBoxColor(Combo1, boxColor(Text2));
}

void ToDo1::Form_Activate()
{
    ActivateChromeLayout();
    SSPanel80->CapturePreviewSize();
    const int w = pixelsToTwips(VSGd1->viewport()->width() + VSGd1->frameWidth() * 2);
    VSGd1->setColWidth(0, int(w * 0.02));
    for (int c = 1; c <= 3; ++c)
        VSGd1->setColWidth(c, int(w * 0.32));
    VSGd1->setFixedAlignment(0, Qt::AlignCenter);
    if (DisplayMode == FullScreenDisplay)
        Text1_0->resize(int(Panel3D1->width() * 0.261), Text1_0->height());
    QCoreApplication::processEvents();
    ActivateChromeShow();
    setCurrentCell(1, 1);
    // Save and Clear Grid are offered while any row holds an item.
    if (!anyItem())
        setSaveAndClearEnabled(false);
    if (Command1[ExitButton]->isEnabled())
        giveFocus(Command1[ExitButton]);
    Label7->setText(QStringLiteral("Date: ") + formatLongDate(today()));
    RestorePointer();
}

bool ToDo1::Form_QueryUnload()
{
    if (GridDirty != 1)
        return false;
    AskSaveBeforeExit();
    if (WorkValue == vbCancel) {
        WorkValue = 0;
        return true;
    }
    GridDirty = 0;
    return false;
}

void ToDo1::Form_Unload()
{
    Colors->AskSavePanelColorsIfChanged();
    WorkValue = 0;
    Names.ItemNames.clear();
    NameFound = 0;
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
    return host().now().date();
}

// ---------------------------------------------------------------------------------------------
// Menus

void ToDo1::mO_Click()
{
    HideMonthView();
    mOIN->setEnabled(GridPickState != 0);
}

// The menus look at the grid without moving its current cell: the picked row stays the one
// that Delete Item fm Grid and Insert New Row act on.
void ToDo1::mE1_Click()
{
    HideMonthView();
    mECopy->setEnabled(anyItem());
}

void ToDo1::ShowPopupMenu()
{
    if (printPreviewShown())
        return;
    mOCopy->setVisible(anyItem());
    mO->exec(QCursor::pos());
    mOCopy->setVisible(false);
}

void ToDo1::mU_Click()
{
    Backup->EnableBackupMenu();
}

void ToDo1::mUB_Click()
{
    Backup->OpenBackupUtility();
}

void ToDo1::mUR_Click()
{
    Backup->OpenRestoreUtility();
}

void ToDo1::createBackupMenu()
{
    BackupMenu::Config c;
    c.dataPresent = [this] { return anyItem(); };
    // Unsaved changes are offered for saving before a backup or a restore; Cancel stops.
    c.askSave = [this] {
        if (GridDirty != 1)
            return true;
        AskSaveBeforeExit();
        const bool go = WorkValue != vbCancel;
        WorkValue = 0;
        return go;
    };
    c.backupCategory = 30;
    c.restoreCategory = 31;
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
    return VSGd1->textMatrix(row, col);
}

void ToDo1::setCell(int row, int col, const QString &text)
{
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
    for (int r = 1; r <= ItemRows; ++r)
        if (!leftTrimmed(cell(r, 1)).isEmpty())
            return true;
    return false;
}

int ToDo1::currentRow() const
{
    return VSGd1->currentRow() + 1;
}

int ToDo1::currentCol() const
{
    return std::max(0, VSGd1->currentColumn());
}

void ToDo1::setCurrentCell(int row, int col)
{
    if (row < 1 || row > ItemRows)
        return;
    VSGd1->setCurrentCell(row - 1, col);
}

// ---------------------------------------------------------------------------------------------
// Files

void ToDo1::SetupGridAndLoad()
{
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
    ReadOutcome found = ReadOutcome::Missing;
    if (const std::optional<QList<ToDoRow>> rows = ToDoFiles::readGrid(&found))
        setGridRows(*rows);
    else if (found == ReadOutcome::Unreadable)
        ShowUnreadableFile(QLatin1String(ToDoFiles::GridFile), this);
}

bool ToDo1::SaveToDoGrid()
{
    if (GridDirty == 0)
        return true;
    ShowHourglass();
    const bool written = ToDoFiles::writeGrid(gridRows());
    RestorePointer();
    if (written) {
        GridDirty = 0;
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
    WorkValue = host().messageBox({ MsgIcon::Question, MsgButtons::YesNoCancel, 1, Caption,
                                      QStringLiteral("Save changes made to To Do Grid before "
                                                     "exiting?") },
        this);
    if (WorkValue == vbYes) {
        ShowHourglass();
        // A save that fails keeps the window open with its changes.
        if (!SaveToDoGrid())
            WorkValue = vbCancel;
        RestorePointer();
    }
}

void ToDo1::refreshNameList()
{
    Combo1->clear();
    Combo1->addItems(Names.shownNames());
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
    if (Names.load() == ReadOutcome::Unreadable)
        ShowUnreadableFile(QLatin1String(ToDoFiles::NamesFile), this);
    refreshNameList();
}

void ToDo1::AddItemName(const QString &text)
{
    const ToDoFiles::ItemNameList::Result result = Names.add(text);
    refreshNameList();
    reportNamesNotSaved(result.written);
    Text1_0->clear();
}

void ToDo1::DeleteItemName()
{
    if (Combo1->count() == 0)
        return;
    const ToDoFiles::ItemNameList::Result result = Names.remove(Text1_0->text());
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
    Command1[AddItem]->setEnabled(!leftTrimmed(Text1_0->text()).isEmpty());
}

void ToDo1::Text1_Click()
{
    GridPickState = 0;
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
    if (!Text1_0->text().isEmpty() && GridPickState == 1) {
        setCell(currentRow(), currentCol(), QStringLiteral("  ") + Text1_0->text());
        GridDirty = 1;
        AddNameIfNew();
    }
}

void ToDo1::Text1_KeyUp()
{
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
    if (name.isEmpty())
        return;
    if (GridPickState == 1) {
        setCell(currentRow(), currentCol(), name);
        GridPickState = 0;
        giveFocus(Command1[ExitButton]);
        GridDirty = 1;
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
    if (currentCol() == 2 || currentCol() == 3) {
        GridPickState = 0;
        setCurrentCell(currentRow(), 1);
    }
    Command1[DeleteName]->setEnabled(false);
}

void ToDo1::Command1_Click(int index)
{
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
    if (boxColor(Text1_0) == colorFromNumber(EntryHighlight))
        setEntryHighlight(false);
    if (!Command1[ClearButton]->isEnabled() && GridDirty == 1)
        setSaveAndClearEnabled(true);
    if (SelectedRow == NoRow) {
        SelectedRow = 0;
        GridPickState = 0;
    }
}

void ToDo1::AddItemToGrid()
{
    const QString text = Text1_0->text();
    if (leftTrimmed(text).isEmpty())
        return;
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
    AddNameIfNew();
    Text1_0->clear();
    GridDirty = 1;
    GridPickState = 0;
    giveFocus(Command1[ExitButton]);
}

void ToDo1::AddNameIfNew()
{
    Command1[DeleteName]->setEnabled(false);
    Command1[AddItem]->setEnabled(false);
    const QString text = Text1_0->text();
    if (text.isEmpty())
        return;
    NameFound = Names.contains(text) ? 1 : 0;
    if (NameFound != 1)
        AddItemName(text);
    else
        NameFound = 0;
}

// ---------------------------------------------------------------------------------------------
// Grid editing

void ToDo1::HandleGridClick()
{
    PickedCol = qint16(currentCol());
    PickedRow = SelectedRow = qint16(currentRow());
    if (RTrim(Text1_0->text()).isEmpty()) {
        if (PickedCol > 1 && RTrim(cell(PickedRow, 1)).isEmpty()) {
            setCurrentCell(PickedRow, 1);
            CheckItemBeforeDates();
            return;
        }
        setEntryHighlight(false);
        if (currentCol() != 0)
            GridPickState = 1;
        MonthView1->setSelectedDate(today());
        if (PickedCol == 2 || PickedCol == 3)
            runDateCellSteps(false);
        if (PickedCol == 1)
            HideMonthView();
        Command1[DeleteRow]->setEnabled(true);
        mODel->setEnabled(true);
        return;
    }
    if (PickedCol == 1) {
        setCell(PickedRow, 1, Text1_0->text());
        GridDirty = 1;
        AddNameIfNew();
        Text1_0->clear();
        setEntryHighlight(false);
        giveFocus(Command1[ExitButton]);
    } else if (PickedCol > 1) {
        Text1_0->clear();
        setEntryHighlight(false);
        runDateCellSteps(true);
    }
}

void ToDo1::UpdateDeleteCommands()
{
    if (GridPickState == 1)
        SelectedRow = qint16(currentRow());
    const bool on
        = currentCol() == 1 && !RTrim(cell(currentRow(), 1)).isEmpty() && GridPickState == 1;
    Command1[DeleteRow]->setEnabled(on);
    mODel->setEnabled(on);
}

void ToDo1::AddEditedItemName(int row, int col)
{
    Command1[DeleteName]->setEnabled(false);
    Command1[AddItem]->setEnabled(false);
    GridDirty = 1;
    const QString text = cell(row, col);
    if (text.trimmed().isEmpty() || col != 1)
        return;
    NameFound = 0;
    if (!Names.contains(text))
        AddItemName(text);
    GridPickState = 0;
    Text1_0->clear();
}

void ToDo1::EnableSaveAndClear()
{
    if (Command1[ClearButton]->isEnabled())
        return;
    GridDirty = 1;
    setSaveAndClearEnabled(true);
}

void ToDo1::SortGrid(int col, bool ascending)
{
    if (col < 1 || col > 3)
        return;
    m_sortColumn = col;
    m_sortAscending = ascending;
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
            k.group = t.isEmpty() ? 3 : 1;
            k.text = t.toUpper();
            return k;
        }
        if (t.isEmpty()) {
            k.group = r.hasItem() ? 2 : 3;
            return k;
        }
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
            const QString shown = ToDoDates::displayText(QDate::fromJulianDay(keyed[i].first.day));
            (col == 2 ? r.ToDoDate : r.ActualDate) = shown;
        }
        changed = changed || r != rows[i];
        rows[i] = r;
    }
    setGridRows(rows);
    if (changed)
        GridDirty = 1;
    QCoreApplication::processEvents();
}

void ToDo1::mODel_Click()
{
    setStatusText(QStringLiteral("Delete Activity from Grid"));
    GridPickState = 0;
    const int r = SelectedRow;
    if (r >= 1 && r <= ItemRows) {
        for (int c = 1; c <= 3; ++c) {
            if (!VSGd1->item(r - 1, c))
                setCell(r, c, QString());
            VSGd1->item(r - 1, c)->setBackground(QColor(255, 0, 0));
        }
        setCurrentCell(r, 1);
        const ToDoRow shown = row(r);
        QString text;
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
        WorkValue = host().messageBox(
            { MsgIcon::Question, MsgButtons::YesNoCancel, 2, QStringLiteral("Delete Row"), text },
            this);
        if (WorkValue == vbYes) {
            GridDirty = 1;
            deleteRow(r);
            setCurrentCell(r, 1);
            GridPickState = 0;
            SelectedRow = NoRow;
        } else {
            // The red row gets its own colours back.
            for (int c = 1; c <= 3; ++c)
                if (QTableWidgetItem *item = VSGd1->item(r - 1, c))
                    item->setBackground(QBrush());
        }
    }
    WorkValue = 0;
    Command1[DeleteRow]->setEnabled(false);
    mODel->setEnabled(false);
    Command1[SaveButton]->setEnabled(true);
    giveFocus(Command1[ExitButton]);
    GridPickState = 0;
    showCaptionInStatus();
}

void ToDo1::deleteRow(int r)
{
    VSGd1->removeRow(r - 1);
    VSGd1->setRows(ItemRows + 1);
}

void ToDo1::mOIN_Click()
{
    const int r = SelectedRow;
    if (r >= 1 && r <= ItemRows) {
        if (!RTrim(cell(ItemRows, 1)).isEmpty()) {
            // The row pushed off the bottom would take its item with it.
            host().messageBox(
                { MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Insert New Row"),
                    QStringLiteral("Row 500, the last row of the To Do Grid, holds "
                                   "an item, so no row can be inserted. Delete a "
                                   "row first.") },
                this);
        } else {
            VSGd1->insertRow(r - 1);
            VSGd1->setRows(ItemRows + 1);
            setCurrentCell(r, 1);
            GridDirty = 1;
        }
    }
    SelectedRow = NoRow;
    GridPickState = 0;
    // Insert New Row and its side button stay off until the Options menu opens on a picked row.
    mOIN->setEnabled(false);
    giveFocus(Command1[ExitButton]);
}

void ToDo1::mOCl_Click()
{
    setStatusText(QStringLiteral("Clear Grid"));
    WorkValue = 0;
    WorkValue = host().messageBox(
        { MsgIcon::Question, MsgButtons::YesNoCancel, 2, QStringLiteral("Clear Grid"),
            QStringLiteral("Do you really want To Clear the Grid?") },
        this);
    if (WorkValue == vbYes) {
        VSGd1->setRows(1);
        QCoreApplication::processEvents();
        VSGd1->setRows(ItemRows + 1);
        GridDirty = 1;
    }
    showCaptionInStatus();
}

// ---------------------------------------------------------------------------------------------
// Date cells

void ToDo1::placeMonthView(int col)
{
    const double width = pixelsToTwips(Panel3D1->width());
    MonthView1->setLeftTwips(int(float(width) * (col == 2 ? 0.7f : 0.33f)));
    MonthView1->raise();
    MonthView1->show();
}

void ToDo1::runDateCellSteps(bool entryInUse)
{
    placeMonthView(PickedCol);
    setCurrentCell(PickedRow, PickedCol);
    const QString text = cell(PickedRow, PickedCol);
    if (text.isEmpty()) {
        setCell(PickedRow, PickedCol, ToDoDates::displayText(MonthView1->selectedDate()));
        GridDirty = 1;
        if (!entryInUse && Command1[PrintButton]->isEnabled())
            giveFocus(Command1[PrintButton]);
    } else if (const std::optional<QDate> d = ToDoDates::cellDate(text, today())) {
        MonthView1->setSelectedDate(*d);
    }
}

void ToDo1::PutPickedDate(const QDate &date)
{
    if (PickedRow < 1 || PickedRow > ItemRows || PickedCol < 2 || PickedCol > 3)
        return;
    setCurrentCell(PickedRow, PickedCol);
    setCell(PickedRow, PickedCol, ToDoDates::displayText(date));
    GridDirty = 1;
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
    int found = 0;
    for (int r = 1; r <= ItemRows && found == 0; ++r)
        if (RTrim(cell(r, 1)).isEmpty())
            found = r;
    if (found == 0)
        return;
    VSGd1->scrollTo(VSGd1->model()->index(found - 1, 0), QAbstractItemView::PositionAtTop);
    setCurrentCell(found, 1);
    HandleGridClick();
}

void ToDo1::HideMonthView()
{
    MonthView1->hide();
}
