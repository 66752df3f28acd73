#pragma once

#include "BirthYear.h"
#include "SingleInstance.h"
#include "WindowChrome.h"

class GridBackgroundSelector;
class OrganizerColors;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace pastimo {
class TableGrid;
class Panel3D;
} // namespace pastimo

// The Birthyear Information window: two texts about any year from 1900 to 2025, written and
// edited one side at a time, and a five-year cost chart.
class Bday : public ChromeWindow, public pastimo::SingleInstance<Bday>
{
    Q_OBJECT
public:
    // The window's row of the chrome (BdayChrome.cpp).
    static ChromeWindowParams chromeParams();

    ~Bday() override;

private:
    friend class pastimo::SingleInstance<Bday>;
    // The tests' one way in besides the controls: the year shown, the input's change flag and
    // the colours.
    friend struct BdayTestSeam;
    Bday();

    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload() override;
    void Form_Unload() override;
    void SideToolbarButtonClick(int index) override;

    // The year box.
    void Combo1_Change();
    void Combo1_Click();
    void Combo1_GotFocus();
    void Combo1_KeyDown(int &keyCode);
    // Reads and shows the year in the year box.
    void LoadYearRecord();

    // The cost chart on and off.
    void Command1_Click();
    void SetUpCostGrid();
    // The column widths of the chart from the grid's width now.
    void layOutCostColumns();
    void LoadCostChart();

    // The Input/Edit panel.
    void Command6_Click();
    void Command2_Click();
    void Command3_Click();
    void Text1_KeyDown(int &keyCode);
    // Text the user put into the box by any means: copied into the side's text.
    void Text1_Change();
    // The box shows a side's text (the counter with it), as the program sets it.
    void showSideText(const QString &text);
    // Input not yet saved: "Save" is offered.
    void markInput();
    // Input before a side is chosen: the user is told to choose one, and the box emptied.
    void refuseInput();
    // Writes both texts into the shown year's record; false (and the user told) when the
    // write failed, the input then stays marked as unsaved.
    bool Command4_Click();
    // Closes the panel, asking about unsaved input; false when the user kept it open.
    bool Command5_Click();
    void ResetEditMode();
    // Drops unsaved input: the texts shown go back to what is stored (the record buffer), and so
    // does the text box while the panel stays open.
    void dropInput();

    // The menu commands.
    void mOBC_Click();
    void mOCol_Click();
    void mOTC_Click();
    void mOSave_Click();
    void mOCl_Click();
    void mUCopy_Click();
    void mOE_Click();

    void createControls();
    void createInputPanel();
    void createMenus();
    void connectControls();
    void createColors();
    // The grid background selector's menu item and the copy's (their side buttons follow).
    void enableSelectorItem(bool on);
    void enableCopyItem(bool on);
    // Whether either text shows something.
    bool textShown() const;
    // Asks whether to save unsaved input before the year changes (title "Quillmere"); false
    // when the user chose to save and the save failed.
    bool checkUnsavedInput();
    // Shows a year's record (the year already checked).
    void showYear(int year);
    // The text of the side being edited, as the counter counts it.
    void showCounter(int length);

    // --- Window state -------------------------------------------------------------------------
    // The year whose record was read last; 0 before the first.
    int ShownYear = 0;
    // The texts of ShownYear as read last, and the buffer the save fills.
    BirthYear::BirthYearRecord RecordBuffer;
    // 1 while the Input/Edit panel holds input not yet saved.
    qint16 InputDirty = 0;
    // Whether the user has been told, since the window opened, that the year file could not
    // be read (every year shown reads it again).
    bool m_toldUnreadable = false;
    // The side being edited: 1 serious, 2 lighter; 0 before a side was chosen.
    qint16 EditSide = 0;
    // The last offset of the year list while the window is loaded.
    int YearListLimit = 0;

    // --- Controls ---------------------------------------------------------------------------
    pastimo::Panel3D *Panel3D1 = nullptr;
    QWidget *Text2 = nullptr;
    QLabel *Label9 = nullptr;
    GridBackgroundSelector *SSPanel4 = nullptr;
    pastimo::Panel3D *Panel3D2 = nullptr;
    QLabel *Label1 = nullptr;
    pastimo::Panel3D *Panel3D3 = nullptr;
    QComboBox *Combo1 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command7 = nullptr;
    pastimo::Panel3D *Panel3D4 = nullptr;
    pastimo::Panel3D *Panel3D5 = nullptr;
    QLabel *Label5 = nullptr;
    pastimo::Panel3D *Panel3D6 = nullptr;
    QLabel *Label6 = nullptr;
    pastimo::Panel3D *Panel3D7 = nullptr;
    pastimo::TableGrid *Grid1 = nullptr;
    pastimo::Panel3D *Panel3D8 = nullptr;
    std::array<QLabel *, 3> Label7 {};
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label2 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;

    QAction *mOBC = nullptr;
    QAction *mOCol = nullptr;
    QAction *mOTC = nullptr;
    QAction *mOI = nullptr;
    QAction *mOSide = nullptr;
    QAction *mOL = nullptr;
    QAction *mOSave = nullptr;
    QAction *mOCl = nullptr;
    QAction *mOF = nullptr;
    QAction *mOC = nullptr;
    QAction *mOE = nullptr;
    QMenu *mU = nullptr;
    QAction *mUCopy = nullptr;

    OrganizerColors *m_colors = nullptr;
    bool m_settingText = false;
};
