#pragma once

#include "SingleInstance.h"
#include "ThoughtsViewer.h"
#include "WindowChrome.h"

class PrintPreviewPanel;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pastimo {
class Panel3D;
}

// The thoughts window: general or humorous thoughts, one at a time at random, with the search,
// the display font and colours and the printout of general thoughts, and the rest of the story
// of humorous ones.
class Form10 : public ChromeWindow, public pastimo::SingleInstance<Form10>
{
    Q_OBJECT
public:
    // The window's row of the chrome (Form10Chrome.cpp).
    static ChromeWindowParams chromeParams();

    // Side-toolbar buttons: Print follows its menu item, Copy keeps a state of its own (the
    // popup menu turns it off).
    static constexpr int CopySideButton = 4;
    static constexpr int PrintSideButton = 5;

private:
    friend class pastimo::SingleInstance<Form10>;
    // The tests' one way in besides the controls: the viewer, the display's text and the popup.
    friend struct Form10TestSeam;
    Form10();

    // --- Steps of the window ------------------------------------------------------------------
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    bool Form_QueryUnload() override;
    void Form_Unload() override;

    // --- The viewer -----------------------------------------------------------------------------
    void Command1_Click(); // "&Start" / "&Next"
    void Command2_Click(); // "&Print"
    void Command3_Click(); // "E&xit"
    void Command4_Click(); // "S&earch" or "&The Rest of the Story"
    void ShowThought();
    void CenterThought();
    void ShowRestOfStory();
    void NotifyAllThoughtsShown();
    void ShowPopupMenu();

    // --- The search -----------------------------------------------------------------------------
    void Command5_Click(); // "&New" / "&Begin" / "&Next"
    void Command6_Click(); // "&Close"
    void SearchThoughts();

    // --- Display font and colours ---------------------------------------------------------------
    void ChooseColor();
    void LoadDisplaySettings();
    void SaveDisplaySettings();
    void AskSaveDisplaySettings();
    // Shrinks the display font until a line of 27 letters "N" fits the display area.
    void FitDisplayFont();

    // --- The printout ---------------------------------------------------------------------------
    void RenderPrintPreview();

    // The thought text as the display shows it (line breaks as new lines).
    static QString displayText(const QString &thought);

    // --- Chrome hooks ---------------------------------------------------------------------------
    int panelColorSet() const override;
    bool panelColorConflicts(int slot, const QColor &color) const override;
    void applyPanelColor(int slot, const QColor &color, bool fallback = false) override;
    bool printPreviewShown() const override;
    void SideToolbarButtonClick(int index) override;

    // The commands of the menus and the side toolbar.
    void mODD_Click();
    void mOC_Click();
    void mOUp_Click();
    void mOL_Click();
    void mOSr_Click();
    void mOCopy_Click();
    void mOCop_Click();
    void mOP_Click();
    void mORest_Click();
    void mOS_Click();
    void mON_Click();
    void mOE_Click();

    void createControls();
    void createMenus();
    void connectControls();
    void applyDesignState();
    // A designed place and size (twips) as the window shows it now, stretched or not.
    QRect designRect(int left, int top, int width, int height) const;
    void LoadHumorousThoughts();
    void ShowThoughtLoadError();
    void ClearSharedValues();
    void layoutButtons();
    // Copy and print: Command2, mOCop, mOP and side buttons 4 and 5.
    void setCopyPrintEnabled(bool on);
    void FocusSearchEntry();
    void ToggleSearchMenuCheck();
    void CheckColorConflict();
    void showSearchMessage(const QString &text);
    // Whether the test line (27 letters "N") fits the display area, with or without the margin.
    bool testLineFits(bool withMargin) const;
    void sizeLabelToCaption();
    void setLabelCaption(const QString &text);
    bool humorous() const { return m_mode == ThoughtsViewer::Humorous; }
    // The display font by the name the printer font starts from.
    QFont printReferenceFont() const;

    // --- Controls -------------------------------------------------------------------------------
    pastimo::Panel3D *SSPanel1 = nullptr;
    pastimo::Panel3D *Panel3D1 = nullptr;
    pastimo::Panel3D *Panel3D2 = nullptr;
    QLabel *Label1 = nullptr;
    pastimo::Panel3D *Panel3D5 = nullptr;
    pastimo::Panel3D *Panel3D4 = nullptr;
    pastimo::Panel3D *Panel3D3 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QLabel *Label2 = nullptr;
    PrintPreviewPanel *SSPanel80 = nullptr;

    QAction *mODD = nullptr;
    QAction *mOC = nullptr;
    QAction *mOUp = nullptr;
    QAction *mOL = nullptr;
    QAction *mO2 = nullptr;
    QAction *mOSr = nullptr;
    QAction *mO5 = nullptr;
    QAction *mOCopy = nullptr;
    QAction *mOP = nullptr;
    QAction *mORest = nullptr;
    QAction *mO1 = nullptr;
    QAction *mOS = nullptr;
    QAction *mON = nullptr;
    QAction *mO3 = nullptr;
    QAction *mOE = nullptr;
    QMenu *mEdit = nullptr;
    QAction *mOCop = nullptr;

    // The panel the next colour choice is for: 0 the display area (upper panel), 1 the lower.
    qint16 ColorTarget = 0;
    // 9 once the Exit command has closed the window.
    qint16 ClosedFromPopup = 0;

    ThoughtsViewer m_logic;
    int m_mode = ThoughtsViewer::General; // ThoughtMode at load
    QString m_labelCaption; // Label1's caption as set, carriage returns kept (shown as line breaks)
    QFont m_designFont;
};
