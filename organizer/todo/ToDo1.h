#pragma once

#include "DropDownList.h"
#include "SingleInstance.h"
#include "ToDoFiles.h"
#include "ToDoList.h"
#include "WindowChrome.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <array>
#include <functional>

class BackupMenu;
class GridBackgroundSelector;
class OrganizerColors;
class PrintPreviewPanel;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class ToDoGrid;
class ToDoSpelling;

namespace pastimo {
class MonthView;
class Panel3D;
} // namespace pastimo

// The entry box: a text box that also reports a double click.
class EntryBox : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    std::function<void()> onDoubleClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

// The to-do list window: up to 500 to-do items with a to-do date and an actual date each, in
// a grid, with an entry box over a list of remembered item names.
class ToDo1 : public ChromeWindow, public pastimo::SingleInstance<ToDo1>
{
    Q_OBJECT
public:
    // The window's row of the chrome (ToDo1Chrome.cpp).
    static ChromeWindowParams chromeParams();

    static constexpr int ItemRows = ToDoFiles::ItemRows;
    static constexpr qint64 EntryHighlight = 65535; // yellow
    static constexpr qint64 DarkCyan = 8421376;

    ~ToDo1() override;

private:
    friend class pastimo::SingleInstance<ToDo1>;
    // The tests' one way in besides the controls: the logic, the grid's cells and current cell,
    // the steps no control reaches alone, and the spelling check they drive.
    friend struct ToDo1TestSeam;

    // --- Window steps -------------------------------------------------------------------------
    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload() override;
    void Form_Unload() override;
    bool printPreviewShown() const override;
    bool sideToolbarBlocked() const override;
    void SideToolbarButtonClick(int index) override;

    // --- Files --------------------------------------------------------------------------------
    void SetupGridAndLoad();
    // Writes the grid when it holds changes; false when the write failed (then reported, and
    // the grid stays marked changed).
    bool SaveToDoGrid();
    void AskSaveBeforeExit();
    void LoadItemNames();
    void AddItemName(const QString &text);
    void DeleteItemName();

    // --- Item entry ---------------------------------------------------------------------------
    void Text1_Change();
    void Text1_Click();
    void Text1_GotFocus();
    void Text1_KeyDown(int &keyCode);
    void Text1_KeyUp();
    void Combo1_Click(int index);
    void Combo1_DropDown();
    void Combo1_GotFocus();
    void Command1_Click(int index);
    void Command1_GotFocus();
    void AddItemToGrid();
    void AddNameIfNew();

    // --- Grid ---------------------------------------------------------------------------------
    void HandleGridClick();
    void UpdateDeleteCommands();
    void AddEditedItemName(int row, int col);
    void EnableSaveAndClear();
    void SortGrid(int col, bool ascending);
    void ShowPopupMenu();

    // --- Dates --------------------------------------------------------------------------------
    void PutPickedDate(const QDate &date);
    void CheckItemBeforeDates();
    void HideMonthView();

    // --- Grid contents ------------------------------------------------------------------------
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString &text);
    ToDoRow row(int r) const;
    QList<ToDoRow> gridRows() const;
    void setGridRows(const QList<ToDoRow> &rows);
    bool anyItem() const;
    int currentRow() const;
    int currentCol() const;
    void setCurrentCell(int row, int col);

    // --- Printouts (the preview panel) ----------------------------------------------------------
    void RenderGridPrintout();
    void RenderWorksheetPrintout();
    void TogglePrintGridLines();
    void TogglePrintAsOfDate();

    // The menu commands.
    void mO_Click();
    void mE1_Click();
    void mOBC_Click();
    void mOTC_Click();
    void mOC_Click();
    void mODel_Click();
    void mOCl_Click();
    void mOIN_Click();
    void mOW_Click();
    void mECopy_Click();
    void mOPrt_Click();
    void mOS_Click();
    void mOSpell_Click();
    void mOEx_Click();
    void mH_Click() override;

    // The change flag, the picked cell, the item names and the printout's choices.
    ToDoList m_logic;

    // --- Controls -----------------------------------------------------------------------------
    pastimo::Panel3D *Panel3D1 = nullptr;
    std::array<pastimo::Panel3D *, 4> Panel3D2 {};
    std::array<QPushButton *, 7> Command1 {};
    QPushButton *Command6 = nullptr;
    EntryBox *Text1_0 = nullptr;
    // The remembered item names: it tells the window before it opens.
    pastimo::DropDownList *Combo1 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Text2 = nullptr;
    ToDoGrid *VSGd1 = nullptr;
    pastimo::MonthView *MonthView1 = nullptr;
    PrintPreviewPanel *SSPanel80 = nullptr;
    GridBackgroundSelector *SSPanel4 = nullptr;
    OrganizerColors *Colors = nullptr;
    ToDoSpelling *Spelling = nullptr;
    // The Utilities menu (backup and restore of the to-do file).
    BackupMenu *Backup = nullptr;
    QCheckBox *SSCheck80 = nullptr;
    QCheckBox *SSCheck81 = nullptr;

    QAction *mOBC = nullptr;
    QAction *mOTC = nullptr;
    QAction *mOC = nullptr;
    QAction *mODel = nullptr;
    QAction *mOCl = nullptr;
    QAction *mOIN = nullptr;
    QAction *mOW = nullptr;
    QAction *mOCopy = nullptr;
    QAction *mOPrt = nullptr;
    QAction *mOS = nullptr;
    QAction *mOSpell = nullptr;
    QAction *mOEx = nullptr;
    QMenu *mE1 = nullptr;
    QAction *mECopy = nullptr;
    QMenu *mU = nullptr;
    QAction *mUB = nullptr;
    QAction *mUR = nullptr;

    ToDo1();
    void createControls();
    void createMenus();
    void createOrganizerParts();
    void createBackupMenu();
    void connectControls();
    void setEntryHighlight(bool on);
    void holdPick();
    void endPick();
    void spellingCheckEnded();
    void refreshInsertCommand();
    void refreshCopyCommand();
    void setSaveAndClearEnabled(bool on);
    void refreshNameList();
    void reportNamesNotSaved(bool written);
    void placeMonthView(int col);
    void runDateCellSteps(bool entryInUse);
    void deleteRow(int r);
    void layGridOnPicture();
    void renderCurrentPrintout();
    void loadColorsAndPrintSettings();
    void SSCommandsEnabled();
    void AttachSpellChecker();
    QString dateLine() const;
    QDate today() const;
};
