// The to-do window's construction: its controls, menus, grid and event bindings.
#include "ToDo1.h"

#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "GridBackgroundSelector.h"
#include "GridRowTooltip.h"
#include "MonthView.h"
#include "OrganizerColors.h"
#include "Panel3D.h"
#include "PrintPreviewPanel.h"
#include "ToDo1Design.h"
#include "ToDoGrid.h"
#include "ToDoSpelling.h"
#include "Toolbar.h"
#include "Twips.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

using namespace pastimo;
using namespace Cordane1;
using namespace ToDo1Design;

// ---------------------------------------------------------------------------------------------
// Building the window

void ToDo1::createControls()
{
    // Each rectangle here is in twips as left, top, width and height, and the make helpers and
    // twipsRect turn it into pixels.
    Panel3D1 = makePanel(QStringLiteral("Panel3D1"), face(), { 795, 918, 9825, 7300 });
    Panel3D1->setAccessibleName(QStringLiteral("To do list"));

    // Panel3D2[2] is the captioned entry strip. Panel3D2[0] sits inside it and holds both the list
    // of remembered names and the entry box.
    Panel3D2[2] = makePanel(
        arrayName(QStringLiteral("Panel3D2"), 2), Panel3D1, { 345, 160, 9135, 1048 }, Caption);
    Panel3D2[2]->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Command1[DeleteName] = makeButton(arrayName(QStringLiteral("Command1"), DeleteName),
        Panel3D2[2], { 1030, 494, 2060, 360 }, QStringLiteral("&Delete Item fm File"));
    Panel3D2[0] = makePanel(
        arrayName(QStringLiteral("Panel3D2"), 0), Panel3D2[2], { 3130, 494, 2820, 360 });
    Combo1 = new DropDownList(Panel3D2[0]);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(twipsRect(45, 29, 2730, 315));
    Combo1->setFont(defaultControlFont());
    // Read as what it is; the name it shows is its value.
    nameList(Combo1, QStringLiteral("Remembered item names"));
    Combo1->setMaxVisibleItems(16);
    Text1_0 = new EntryBox(Panel3D2[0]);
    Text1_0->setObjectName(QStringLiteral("Text1_0"));
    Text1_0->setGeometry(
        twipsRect(EntryDesign.x(), EntryDesign.y(), EntryDesign.width(), EntryDesign.height()));
    Text1_0->setFont(defaultControlFont());
    // The entry's length is capped at the item length the to-do file defines, so a typed item fits
    // its field in that file.
    Text1_0->setMaxLength(ToDoFiles::MaxItemLength);
    Text1_0->setAccessibleName(QStringLiteral("To do item"));
    holdToCodePage(Text1_0);
    // Raising the entry box puts it above the list that was created before it in the same panel.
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
    // Every button made through this helper goes on the bottom strip Panel3D2[3] and lands in
    // Command1 at its named index.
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

    // The calendar stays hidden until a date cell is picked. Its twips position here is only where
    // it starts out.
    MonthView1 = new MonthView(QStringLiteral("MonthView1"), Panel3D1);
    MonthView1->setLeftTwips(870);
    MonthView1->setTopTwips(1740);
    MonthView1->setAccessibleName(QStringLiteral("Month calendar"));
    MonthView1->hide();

    Text2 = makeTextBox(QStringLiteral("Text2"), Panel3D1, { 0, 0, 600, 300 });
    Text2->hide();

    // Only these four controls get an explicit tab order. The rest follow the order in which they
    // were created.
    setTabOrder(Text1_0, Command1[AddItem]);
    setTabOrder(Command1[AddItem], VSGd1);
    setTabOrder(VSGd1, Command1[DeleteRow]);
}

void ToDo1::createMenus()
{
    // All options commands go into mO, which is the window's own menu and is not created in this
    // function.
    mOBC = addMenuCommand(mO, QStringLiteral("mOBC"), QStringLiteral("Grid &Background Selector"),
        &ToDo1::mOBC_Click);
    mOTC = addMenuCommand(
        mO, QStringLiteral("mOTC"), QStringLiteral("Grid &Text  Color"), &ToDo1::mOTC_Click);
    mOC = addMenuCommand(
        mO, QStringLiteral("mOC"), QStringLiteral("Panel &Color"), &ToDo1::mOC_Click);
    makeMenuSeparator(mO, QStringLiteral("mOSeparator1"));
    mODel = addMenuCommand(
        mO, QStringLiteral("mODel"), QStringLiteral("&Delete Item fm Grid"), &ToDo1::mODel_Click);
    mOCl = addMenuCommand(
        mO, QStringLiteral("mOCl"), QStringLiteral("&Clear Grid"), &ToDo1::mOCl_Click);
    mOIN = addMenuCommand(
        mO, QStringLiteral("mOIN"), QStringLiteral("&Insert New Row"), &ToDo1::mOIN_Click);
    makeMenuSeparator(mO, QStringLiteral("mOSeparator2"));
    mOW = addMenuCommand(
        mO, QStringLiteral("mOW"), QStringLiteral("Print To Do &Worksheet"), &ToDo1::mOW_Click);
    makeMenuSeparator(mO, QStringLiteral("mOSeparator3"));
    mOCopy = addMenuCommand(
        mO, QStringLiteral("mOCopy"), QStringLiteral("Cop&y"), &ToDo1::mECopy_Click);
    // The options Copy item is hidden but runs mECopy_Click, the same handler as Edit > Copy.
    mOCopy->setVisible(false);
    mOPrt = addMenuCommand(
        mO, QStringLiteral("mOPrt"), QStringLiteral("&Print"), &ToDo1::mOPrt_Click);
    mOS = addMenuCommand(mO, QStringLiteral("mOS"), QStringLiteral("&Save"), &ToDo1::mOS_Click);
    mOSpell = addMenuCommand(
        mO, QStringLiteral("mOSpell"), QStringLiteral("Spelling Chec&k"), &ToDo1::mOSpell_Click);
    makeMenuSeparator(mO, QStringLiteral("mOSeparator4"));
    mOEx = addMenuCommand(mO, QStringLiteral("mOEx"), QStringLiteral("E&xit"), &ToDo1::mOEx_Click);

    mE1 = addWindowMenu(QStringLiteral("&Edit"), QStringLiteral("mE1"));
    mECopy = addMenuCommand(
        mE1, QStringLiteral("mECopy"), QStringLiteral("&Copy"), &ToDo1::mECopy_Click);
    // The Utilities items are bound by the backup menu (createBackupMenu).
    mU = addWindowMenu(QStringLiteral("&Utilities"), QStringLiteral("mU"));
    // These two items are made here without a handler. createBackupMenu binds them later.
    mUB = makeMenuItem(mU, QStringLiteral("mUB"), QStringLiteral("&Backup To Do File to Disk"));
    mUR = makeMenuItem(mU, QStringLiteral("mUR"), QStringLiteral("&Restore To Do File from Disk"));
}

void ToDo1::connectControls()
{
    // Each Command1 button passes its own index to Command1_Click, and all of them share one
    // got-focus handler.
    for (int i = 0; i < int(Command1.size()); ++i) {
        onClick(Command1[i], [this, i] { Command1_Click(i); });
        onGotFocus(Command1[i], [this] { Command1_GotFocus(); });
    }
    onClick(Command6, [this] { mOSpell_Click(); });
    connect(Text1_0, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    // A pasted double quote or line break never stays in the box (a typed quote is refused as
    // it is typed): the item's field in the to-do file could not hold it.
    connect(Text1_0, &QLineEdit::textEdited, this, [this](const QString &text) {
        // The edited text is converted to a file field. The box is rewritten only when the
        // conversion changed it.
        const QString field = ToDoFiles::asField(text);
        // Returning early on unchanged text keeps ordinary typing from resetting the text and the
        // cursor on every keystroke.
        if (field == text)
            return;
        const int cursor = Text1_0->cursorPosition();
        Text1_0->setText(field);
        // The new cursor position is the length of the converted text left of the old cursor. This
        // keeps the cursor beside the same surviving characters and does not move it to the end.
        Text1_0->setCursorPosition(int(ToDoFiles::asField(text.left(cursor)).size()));
    });
    onClick(Text1_0, [this] { Text1_Click(); });
    Text1_0->onDoubleClick = [this] {
        // A double click adds the item only when the text is not blank after trimming the left
        // side. An empty or all-space entry does nothing.
        if (!leftTrimmed(Text1_0->text()).isEmpty())
            Command1_Click(AddItem);
    };
    onGotFocus(Text1_0, [this] { Text1_GotFocus(); });
    onKeyDown(Text1_0, [this](int &keyCode, int) { Text1_KeyDown(keyCode); });
    onKeyPress(Text1_0, [](int &keyAscii) {
        // Setting keyAscii to 0 swallows the key, so a typed double quote (34) or Enter (13) never
        // reaches the box.
        if (keyAscii == 34 || keyAscii == 13)
            keyAscii = 0;
    });
    onKeyUp(Text1_0, [this](int &, int) { Text1_KeyUp(); });
    connect(Combo1, &QComboBox::activated, this, [this](int index) { Combo1_Click(index); });
    Combo1->onDropDown = [this] { Combo1_DropDown(); };
    onGotFocus(Combo1, [this] { Combo1_GotFocus(); });
    onKeyDown(Combo1, [this](int &keyCode, int) {
        // Enter in the list copies the shown name into the entry box. AddNameIfNew then decides
        // whether to store it.
        if (keyCode == 13) {
            Text1_0->setText(Combo1->currentText());
            AddNameIfNew();
        }
    });

    connect(VSGd1, &QTableWidget::cellClicked, this, [this] { HandleGridClick(); });
    connect(VSGd1, &QTableWidget::currentCellChanged, this, [this] { UpdateDeleteCommands(); });
    VSGd1->onEditStarted = [this](int, int) { EnableSaveAndClear(); };
    VSGd1->onEdited = [this](int row, int col) { AddEditedItemName(row, col); };
    // m_logic.NextSortAscending(col) chooses the direction for each header click.
    VSGd1->onHeaderClicked = [this](int col) { SortGrid(col, m_logic.NextSortAscending(col)); };
    connect(MonthView1, &MonthView::dateClicked, this,
        [this](const QDate &date) { PutPickedDate(date); });

    connect(mO, &QMenu::aboutToShow, this, [this] { mO_Click(); });
    connect(mE1, &QMenu::aboutToShow, this, [this] { mE1_Click(); });
    // Each side-button number is paired with the menu action it triggers. The numbers match those
    // in chromeParams.
    bindCommands<ToDo1>({ { 1, mOBC }, { 2, mOTC }, { 3, mOC }, { 4, mOIN }, { 5, mECopy },
                            { 6, mOW }, { 7, mOPrt }, { 8, mH }, { 9, mOEx } },
        &ToDo1::mOEx_Click);
    // Copy follows row 1's item as the grid changes, so its side button is never offered for a
    // grid that counts as empty.
    QAbstractItemModel *cells = VSGd1->model();
    // Cell edits, inserted rows, removed rows and model resets all call refreshCopyCommand, so
    // none of these changes can leave the Copy command out of date.
    connect(cells, &QAbstractItemModel::dataChanged, this, [this] { refreshCopyCommand(); });
    connect(cells, &QAbstractItemModel::rowsInserted, this, [this] { refreshCopyCommand(); });
    connect(cells, &QAbstractItemModel::rowsRemoved, this, [this] { refreshCopyCommand(); });
    connect(cells, &QAbstractItemModel::modelReset, this, [this] { refreshCopyCommand(); });

    onWindowKeyDown(this, [this](int &keyCode, int) {
        // Delete (46) clears a date only when a column of 1 or more is picked, the pick state is 1
        // and no cell editor is open. During an edit the key stays with the editor.
        if (keyCode == 46 && m_logic.pickedCol() >= 1 && m_logic.gridPickState() == 1
            && !VSGd1->isEditing()) {
            setCell(m_logic.pickedRow(), m_logic.pickedCol(), QString());
            // After the date cell is cleared, the current cell moves to column 1 of its row. Then
            // the picked column is cleared, the grid is marked changed and the calendar is hidden
            // before the pick ends.
            setCurrentCell(currentRow(), 1);
            m_logic.ClearPickedColumn();
            m_logic.MarkDirty();
            HideMonthView();
            endPick();
            // Focus goes to Exit only when that button is enabled, because focusing a disabled
            // button is not possible.
            if (Command1[ExitButton]->isEnabled())
                giveFocus(Command1[ExitButton]);
        } else if (keyCode == 112) {
            keyCode = 0;
            OpenHelp();
        }
    });
    onWindowKeyPress(this, [this](int &keyAscii) {
        // Escape (27) is ignored while a grid cell is being edited, so the editor can use it to
        // cancel.
        if (keyAscii != 27 || VSGd1->isEditing())
            return;
        keyAscii = 0;
        // Escape is handled in this order. The print preview gets it first, an open background
        // selector is cancelled next, and only when neither takes it does the window close through
        // mOEx_Click.
        if (SSPanel80->EscapeKey())
            return;
        if (SSPanel4->isVisible()) {
            SSPanel4->ApplyGridBackgroundChoice(GridBackgroundSelector::Cancel);
            return;
        }
        mOEx_Click();
    });

    const auto popup = [this](int button, int, int, int) {
        // Only button 2 on mouse-up opens the popup menu. The other arguments are ignored.
        if (button == 2)
            ShowPopupMenu();
    };
    // The popup is attached to the face, the background image, the date label, the panels, the
    // grid, the calendar and every Command1 button.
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
