#include "Zcalandar1.h"

#include "BackupMenu.h"
#include "CalendarOptions.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "FlexGrid.h"
#include "GridBackgroundSelector.h"
#include "GridRowTooltip.h"
#include "Host.h"
#include "MonthView.h"
#include "OrganizerColors.h"
#include "Panel3D.h"
#include "PlannerClipboard.h"
#include "PlannerPrintouts.h"
#include "PrintFont.h"
#include "PrintPreviewPanel.h"
#include "SpellingCheck.h"
#include "StatusBar.h"
#include "Toolbar.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace pastimo;
using namespace Cordane1;

namespace {

// The designed size of the month calendar's panel, twips.
constexpr int PanelDesignWidth = 3390;
constexpr int PanelDesignHeight = 5250;

// The side-toolbar button of the Clear commands, which keeps a state of its own.
constexpr int SideClearButton = 5;
// The side-toolbar buttons the calendar options hold off while they are open.
constexpr int SideButtonsHeldByOptions = 7;

// The highlight of the box that has the focus: palette colour 14.
const QColor FocusHighlight(255, 255, 0);

// The designed places, twips.
constexpr int RowsLeft = 3570;
constexpr int RowsTop = 900;
constexpr int RowStep = 435;
constexpr int RowHeight = 375;
constexpr int TimeWidth = 1000;
constexpr int TextLeft = RowsLeft + TimeWidth + 60;
constexpr int TextWidth = 5480;
constexpr int PickerWidth = TimeWidth + 215;

void runPendingEvents()
{
    QCoreApplication::processEvents();
}

QString caption()
{
    return QLatin1String(Zcalandar1::Caption);
}

// The background of a text box: its base, where the text stands, and its frame.
void setBoxBackColor(QLineEdit *box, const QColor &color)
{
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, color);
    box->setPalette(pal);
    setBackColor(box, color);
}

} // namespace

// The colour handler is not a child widget, so the window deletes it itself.
Zcalandar1::~Zcalandar1()
{
    delete colors;
}

Zcalandar1::Zcalandar1()
    : ChromeWindow(ChromeWindowId::Zcalandar1)
{
    setWindowTitle(caption());
    createMenus();
    createControls();
    createOrganizerParts();
    connectControls();
    resize(twipsToPixels(12000), twipsToPixels(9000));
}

// ---------------------------------------------------------------------------------------------
// Controls

void Zcalandar1::createControls()
{
    Panel3D1 = makePanel(QStringLiteral("Panel3D1"), face(), { 300, 240, 10200, 7050 });
    // Label2 holds the system's panel colour, which "No" in the panel colour question and a
    // "Default" record stand for; it never takes another colour, and it lets the panel's own
    // colour show through.
    Label2 = makeLabel(QStringLiteral("Label2"), Panel3D1, { 30, 30, 10140, 6990 });
    QPalette system = Label2->palette();
    system.setColor(QPalette::Window, palette().color(QPalette::Button));
    Label2->setPalette(system);
    Label2->setAutoFillBackground(false);
    describeShownText(Label2, QStringLiteral("Panel background"));
    Label2->lower();

    SSPanel1 = makePanel(
        QStringLiteral("SSPanel1"), Panel3D1, { 90, 90, PanelDesignWidth, PanelDesignHeight });
    MonthView1 = new MonthView(QStringLiteral("MonthView1"), SSPanel1);
    MonthView1->setAccessibleName(QStringLiteral("Month calendar"));
    MonthView1->setLeftTwips(100);

    Command1 = makeButton(
        QStringLiteral("Command1"), Panel3D1, { 90, 5430, 1665, 420 }, QStringLiteral("&Save"));
    Command3 = makeButton(QStringLiteral("Command3"), Panel3D1, { 1815, 5430, 1665, 420 },
        QStringLiteral("Clear &Entries"));
    Command4 = makeButton(QStringLiteral("Command4"), Panel3D1, { 90, 5910, 1665, 420 },
        QStringLiteral("&View Month"));
    Command7 = makeButton(
        QStringLiteral("Command7"), Panel3D1, { 1815, 5910, 1665, 420 }, QStringLiteral("&Print"));
    Command8 = makeButton(QStringLiteral("Command8"), Panel3D1, { 90, 6390, 1665, 420 },
        QStringLiteral("Spelling Chec&k"));
    Command2 = makeButton(
        QStringLiteral("Command2"), Panel3D1, { 1815, 6390, 1665, 420 }, QStringLiteral("E&xit"));
    SSPanel5 = makePanel(QStringLiteral("SSPanel5"), Panel3D1, { 7830, 90, 2280, 480 }, {},
        controlFont(QStringLiteral("Arial"), 12, true));
    SSPanel5->setBevelOuter(Panel3D::Bevel::Inset);
    describeShownText(SSPanel5, QStringLiteral("Clock"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    SSPanel4 = makePanel(QStringLiteral("SSPanel4"), Panel3D1, { RowsLeft, 90, 4200, 480 }, {},
        controlFont(QStringLiteral("Arial"), 12, true));
    SSPanel4->setBevelOuter(Panel3D::Bevel::Inset);
    describeShownText(SSPanel4, QStringLiteral("Selected date"));
    createRows(Panel3D1);
    createMonthView();
    createCalendarOptions();
    createPrintPreview();
}

void Zcalandar1::createCalendarOptions()
{
    SSPanel6 = makePanel(QStringLiteral("SSPanel6"), Panel3D1, { RowsLeft, 630, 6540, 6330 },
        QStringLiteral("Calendar Options"), controlFont(QStringLiteral("Arial"), 12, true));
    SSPanel6->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const auto frame = [this](const QString &name, const QRect &twips, const QString &caption) {
        return makeFrame(name, SSPanel6, twips, caption);
    };
    QGroupBox *f2 = frame(QStringLiteral("SSFrame2"), { 240, 480, 2900, 900 },
        QStringLiteral("Number of Months to Display"));
    QGroupBox *f3 = frame(QStringLiteral("SSFrame3"), { 3400, 480, 2900, 900 },
        QStringLiteral("Display the Week Numbers"));
    QGroupBox *f5 = frame(QStringLiteral("SSFrame5"), { 3400, 1560, 2900, 900 },
        QStringLiteral("Display Today's Date"));
    QGroupBox *f4 = frame(
        QStringLiteral("SSFrame4"), { 240, 1560, 2900, 3600 }, QStringLiteral("Start Week With"));
    const auto option = [](QGroupBox *parent, const QString &name, int index, const QRect &twips,
                            const QString &caption) {
        return makeOption(arrayName(name, index), parent, twips, caption);
    };
    SSOption2[0] = option(f2, QStringLiteral("SSOption2"), 0, { 150, 300, 2600, 240 },
        QStringLiteral("One Month (1)"));
    SSOption2[1] = option(f2, QStringLiteral("SSOption2"), 1, { 150, 570, 2600, 240 },
        QStringLiteral("Two Months (2)"));
    SSOption3[0] = option(f3, QStringLiteral("SSOption3"), 0, { 150, 300, 2600, 240 },
        QStringLiteral("Yes (Display)"));
    SSOption3[1] = option(f3, QStringLiteral("SSOption3"), 1, { 150, 570, 2600, 240 },
        QStringLiteral("No (Don't Display)"));
    // "Yes" stands on the left, as in the week-number group, though it is button 1.
    SSOption5[1] = option(
        f5, QStringLiteral("SSOption5"), 1, { 150, 400, 1200, 240 }, QStringLiteral("Yes"));
    SSOption5[0] = option(
        f5, QStringLiteral("SSOption5"), 0, { 1500, 400, 1200, 240 }, QStringLiteral("No"));
    static const char *const days[]
        = { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" };
    for (int i = 0; i < 7; ++i)
        SSOption4[i] = option(f4, QStringLiteral("SSOption4"), i, { 150, 330 + i * 450, 2600, 240 },
            QLatin1String(days[i]));
    Command14 = makeButton(
        QStringLiteral("Command14"), SSPanel6, { 2370, 5520, 1800, 420 }, QStringLiteral("&Close"));
    SSPanel6->hide();
}

void Zcalandar1::createRows(QWidget *parent)
{
    Label1_0 = makeLabel(QStringLiteral("Label1_0"), parent, { RowsLeft, 630, TimeWidth, 240 },
        QStringLiteral("Time"));
    Label1_1 = makeLabel(QStringLiteral("Label1_1"), parent, { TextLeft, 630, TextWidth, 240 },
        QStringLiteral("Appointment/Activity"));
    for (QLabel *label : { Label1_0, Label1_1 })
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);

    Combo1 = new TimePicker(parent);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setAccessibleName(QStringLiteral("Time picker"));
    Combo1->setFont(defaultControlFont());
    Combo1->setMaxVisibleItems(16);
    Combo1->setFocusPolicy(Qt::NoFocus);
    Combo1->hide();

    for (int r = 0; r < Rows; ++r) {
        const int top = RowsTop + r * RowStep;
        Text1[r] = makeTextBox(
            arrayName(QStringLiteral("Text1"), r), parent, { RowsLeft, top, TimeWidth, RowHeight });
        Text1[r]->setMaxLength(DailyPlanner::TimeLength);
        Text1[r]->setAccessibleName(QStringLiteral("Time %1").arg(r + 1));
        Text2[r] = makeTextBox(
            arrayName(QStringLiteral("Text2"), r), parent, { TextLeft, top, TextWidth, RowHeight });
        Text2[r]->setMaxLength(DailyPlanner::TextLength);
        Text2[r]->setAccessibleName(QStringLiteral("Appointment %1").arg(r + 1));
    }
    for (int r = 0; r < Rows; ++r) {
        setTabOrder(Text1[r], Text2[r]);
        if (r + 1 < Rows)
            setTabOrder(Text2[r], Text1[r + 1]);
    }
    Text3 = makeTextBox(QStringLiteral("Text3"), parent, { RowsLeft, RowsTop, TimeWidth, 300 });
    // Its background is the rows' normal background.
    setBackColor(Text3, Text3->palette().color(QPalette::Base));
    Text3->hide();
}

void Zcalandar1::createMonthView()
{
    SSPanel3 = makePanel(QStringLiteral("SSPanel3"), Panel3D1, { 90, 90, 10020, 6870 }, {},
        controlFont(QStringLiteral("Arial"), 12, true));
    SSPanel3->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    VSGd1 = new FlexGrid(QStringLiteral("VSGd1"), SSPanel3);
    VSGd1->setGeometry(twipsRect(150, 480, 9720, 5640));
    VSGd1->setAccessibleName(QStringLiteral("Month entries"));
    VSGd1->setFont(defaultControlFont());
    GridRowTooltip::attach(VSGd1, 0);
    Command5 = makeButton(
        QStringLiteral("Command5"), SSPanel3, { 3000, 6270, 1800, 420 }, QStringLiteral("&Close"));
    Command6 = makeButton(QStringLiteral("Command6"), SSPanel3, { 5220, 6270, 1800, 420 },
        QStringLiteral("Print &Month"));
    SSPanel3->hide();
}

void Zcalandar1::createPrintPreview()
{
    // While the preview shows, the Options and Edit menus and everything it lies over are
    // out of reach.
    PrintPreviewPanel::Config c;
    c.disabledMenus = { mO->menuAction(), mE1->menuAction() };
    c.coveredControls = { Panel3D1 };
    c.render = [this] { RenderPreview(); };
    c.autoSizeLetters = [this] { return PrintMode == 0 ? 76 : 114; };
    c.setStatusText = [this](const QString &t) { setStatusText(t); };
    c.showCaption = [this] { showCaptionInStatus(); };
    c.printRangeCaption = QStringLiteral("All Data Will Be Printed");
    c.guideLinesRecord = SettingsFiles::PlannerGuideLinesOption;
    SSPanel80 = new PrintPreviewPanel(face(), c);
    // The panel lays out its own controls for the size it is given.
    SSPanel80->setProperty("elasticSkip", true);
    SSPanel80->setGeometry(twipsRect(300, 240, 10200, 7050));
    SSPanel80->hide();

    QGroupBox *options = SSPanel80->printOptionsFrame();
    Option83_0 = makeOption(arrayName(QStringLiteral("Option83"), 0), options,
        { 120, 330, 2200, 260 }, QStringLiteral("One Column Output"));
    Option83_1 = makeOption(arrayName(QStringLiteral("Option83"), 1), options,
        { 120, 630, 2200, 260 }, QStringLiteral("Two Column Output"));
    Check83 = makeCheck(QStringLiteral("Check83"), options, { 120, 360, 2200, 260 },
        QStringLiteral("Print Grid Lines"));
    Check83->hide();
}

void Zcalandar1::createMenus()
{
    auto item = [](QMenu *menu, const QString &name, const QString &caption) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    mOGrid = item(mO, QStringLiteral("mOGrid"), QStringLiteral("Grid &Background Selector"));
    mOC = item(mO, QStringLiteral("mOC"), QStringLiteral("Panel C&olor"));
    mOTC = item(mO, QStringLiteral("mOTC"), QStringLiteral("&Text Color"));
    makeMenuSeparator(mO, QStringLiteral("mOSeparator1"));
    mOV = item(mO, QStringLiteral("mOV"), QStringLiteral("&View Entire Month"));
    mOV->setCheckable(true);
    mOClr = item(mO, QStringLiteral("mOClr"), QStringLiteral("Clear &Entries"));
    makeMenuSeparator(mO, QStringLiteral("mOSeparator2"));
    mOCopy = item(mO, QStringLiteral("mOCopy"), QStringLiteral("&Copy"));
    mOCopy->setVisible(false);
    mOP = item(mO, QStringLiteral("mOP"), QStringLiteral("&Print"));
    mOS = item(mO, QStringLiteral("mOS"), QStringLiteral("&Save"));
    mOSpell = item(mO, QStringLiteral("mOSpell"), QStringLiteral("Spelling Chec&k"));
    makeMenuSeparator(mO, QStringLiteral("mOSeparator3"));
    mOCal = item(mO, QStringLiteral("mOCal"), QStringLiteral("Calendar &Display Options"));
    makeMenuSeparator(mO, QStringLiteral("mOSeparator4"));
    mOE = item(mO, QStringLiteral("mOE"), QStringLiteral("E&xit"));

    mE1 = addWindowMenu(QStringLiteral("&Edit"), QStringLiteral("mE1"));
    mECopy = item(mE1, QStringLiteral("mECopy"), QStringLiteral("&Copy"));
    makeMenuSeparator(mE1, QStringLiteral("mE1Separator1"));
    mECopyDay = item(mE1, QStringLiteral("mECopyDay"),
        QStringLiteral("C&opy all entries for pasteing to another day"));
    mEPaste = item(
        mE1, QStringLiteral("mEPaste"), QStringLiteral("&Paste all entries from another day"));

    mU = addWindowMenu(QStringLiteral("&Utilities"), QStringLiteral("mU"));
    mUB = item(mU, QStringLiteral("mUB"), QStringLiteral("&Backup Selected Year File to Disk"));
    mUR = item(mU, QStringLiteral("mUR"), QStringLiteral("&Restore Selected Year File from Disk"));
}

void Zcalandar1::createOrganizerParts()
{
    GridBackgroundSelector::Config g;
    g.grid = VSGd1;
    g.defaultColor = [this] { return backColor(Text3); };
    g.setStatusText = [this](const QString &t) { setStatusText(t); };
    g.showCaption = [this] { showCaptionInStatus(); };
    g.markColorsDirty = [this] { colors->ColorsDirty = 1; };
    SSPanel7 = new GridBackgroundSelector(face(), g);
    SSPanel7->setProperty("elasticSkip", true);
    SSPanel7->hide();

    OrganizerColors::Surface s;
    s.dialogParent = this;
    s.panelColor = [this] { return Panel3D1->backColor(); };
    s.panelConflictColor = [this] { return SSPanel4->foreColor(); };
    s.applyPanelColor = [this](const QColor &c) { applyPanelColorToPanels(c); };
    s.textColor = [this] { return Text1[0]->palette().color(QPalette::Text); };
    s.textConflictColor = [this] { return backColor(Text3); };
    s.applyTextColor = [this](const QColor &c) { applyTextColor(c); };
    s.systemPanelColor = [this] { return backColor(Label2); };
    s.setStatusText = [this](const QString &t) { setStatusText(t); };
    s.showCaption = [this] { showCaptionInStatus(); };
    colors = new OrganizerColors(OrganizerColors::plannerRecords(), s, SSPanel7);

    SpellingCheck::Config sc;
    sc.entries = QList<QLineEdit *>(Text2.begin(), Text2.end());
    sc.lengthLimit = DailyPlanner::TextLength;
    sc.markDirty = [this] {
        m_logic.MarkDirty();
        EnableDayActions();
    };
    sc.setStatusText = [this](const QString &t) { setStatusText(t); };
    sc.showCaption = [this] { showCaptionInStatus(); };
    sc.dialogParent = this;
    spelling = new SpellingCheck(new SpellChecker(systemSpellingEngine(), this), sc, this);

    BackupMenu::Config b;
    b.dataPresent = [this] { return DailyPlanner::YearFileHasData(m_logic.LoadedYear); };
    b.askSave = [this] { return m_logic.EntriesDirty == 0 || AskSaveBeforeNextAction(); };
    b.backupCategory = 32;
    b.restoreCategory = 33;
    b.workValue = [this] { return qint32(m_logic.SelectedYear); };
    // The rows a save question blanked show the day again.
    b.afterBackup = [this] { LoadDay(); };
    b.reloadAfterRestore = [this] {
        Form_Load();
        Command2->setEnabled(true);
    };
    backup = new BackupMenu(mU, mUB, mUR, b, this);
}

void Zcalandar1::applyPanelColorToPanels(const QColor &color)
{
    for (Panel3D *panel : { Panel3D1, SSPanel1, SSPanel3, SSPanel4, SSPanel5 })
        panel->setBackColor(color);
    for (QLabel *label : { Label1_0, Label1_1 })
        setBackColor(label, color);
    SSPanel80->applyPanelColor(color);
}

void Zcalandar1::applyTextColor(const QColor &color)
{
    for (int r = 0; r < Rows; ++r) {
        setForeColor(Text1[r], color);
        setForeColor(Text2[r], color);
    }
    setForeColor(VSGd1, color);
}

void Zcalandar1::connectControls()
{
    connect(MonthView1, &MonthView::selectionChanged, this, [this] {
        if (!m_settingCalendar)
            SelectCalendarDay();
    });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connectRows();

    onClick(Command1, [this] { SaveDayClick(); });
    onClick(Command2, [this] { ExitPlanner(); });
    onClick(Command3, [this] { ClearEntriesClick(); });
    onClick(Command4, [this] { mOV_Click(); });
    onClick(Command5, [this] { CloseMonthView(); });
    onClick(Command6, [this] { Command6_Click(); });
    onClick(Command7, [this] { Command7_Click(); });
    onClick(Command8, [this] { spelling->RunSpellingCheck(); });
    onClick(Option83_0, [this] {
        if (m_settingOption)
            return;
        PrintMode = 2;
        RenderPreview();
    });
    onClick(Option83_1, [this] {
        if (m_settingOption)
            return;
        PrintMode = 22;
        RenderPreview();
    });
    onClick(Check83, [this] {
        GridLinesOff = Check83->isChecked() ? 0 : 1;
        if (SSPanel80->isVisible())
            RenderPreview();
    });

    for (int i = 0; i < 2; ++i) {
        onClick(SSOption2[i], [this, i] { SelectCalendarOption(2, i); });
        onClick(SSOption3[i], [this, i] { SelectCalendarOption(3, i); });
        onClick(SSOption5[i], [this, i] { SelectCalendarOption(5, i); });
    }
    for (int i = 0; i < 7; ++i)
        onClick(SSOption4[i], [this, i] { SelectCalendarOption(4, i); });
    onClick(Command14, [this] { CloseCalendarOptions(); });

    onClick(mOGrid, [this] { mOGrid_Click(); });
    onClick(mOC, [this] { mOC_Click(); });
    onClick(mOTC, [this] { mOTC_Click(); });
    onClick(mOV, [this] { mOV_Click(); });
    onClick(mOClr, [this] { mOClr_Click(); });
    onClick(mOCopy, [this] { mECopy_Click(); });
    onClick(mOP, [this] { mOP_Click(); });
    onClick(mOS, [this] { SaveDayClick(); });
    onClick(mOSpell, [this] { spelling->RunSpellingCheck(); });
    onClick(mOCal, [this] { mOCal_Click(); });
    onClick(mOE, [this] { mOE_Click(); });
    onClick(mECopy, [this] { mECopy_Click(); });
    onClick(mECopyDay, [this] { CopyDayEntries(); });
    // View Month, Clear and Copy keep states of their own on the side toolbar (the day's
    // actions switch Clear without its menu item, and leave View Month and Copy on).
    bindCommands<Zcalandar1>(
        { { 1, mOGrid }, { 2, mOC }, { 3, mOTC }, { 4, &Zcalandar1::mOV_Click },
            { 5, &Zcalandar1::mOClr_Click }, { 6, &Zcalandar1::mECopy_Click }, { 7, mOP },
            { 8, mOCal }, { 9, mH }, { 10, mOE } },
        &Zcalandar1::mOE_Click);
    onClick(mEPaste, [this] { PasteDayEntries(); });

    onWindowKeyDown(this, [this](int &keyCode, int) {
        if (keyCode == 112) {
            keyCode = 0;
            OpenHelp();
        }
    });
    onWindowKeyPress(this, [this](int &keyAscii) {
        if (keyAscii == 27) {
            keyAscii = 0;
            EscapeKeyChain();
        }
    });

    // The right button opens the options menu as a popup.
    const auto popup = [this](int button, int, int, int) {
        if (button != 2)
            return;
        PopupSource = 2;
        ShowPopupMenu();
    };
    for (QWidget *w : std::initializer_list<QWidget *> { face(), Label2, Panel3D1, SSPanel1,
             SSPanel3, MonthView1, Command1, Command2, Command3, Command4, Command5, Command6,
             Command7, VSGd1, VSGd1->viewport() })
        onMouseUp(w, popup);
    if (backgroundImage())
        onMouseUp(backgroundImage(), popup);
}

void Zcalandar1::connectRows()
{
    for (int r = 0; r < Rows; ++r) {
        for (QLineEdit *box : { Text1[r], Text2[r] }) {
            onClick(box, [this] {
                if (SSPanel4->caption().isEmpty())
                    DisableEntryRows();
            });
            // Every change the user makes (typing, deleting, pasting) marks the rows changed.
            connect(box, &QLineEdit::textEdited, this, [this] {
                m_logic.MarkDirty();
                EnableDayActions();
            });
            // Enter moves on; as a character it is dropped, so it neither beeps nor types.
            onKeyPress(box, [](int &keyAscii) {
                if (keyAscii == 13)
                    keyAscii = 0;
            });
        }
        onGotFocus(Text1[r], [this, r] { PlaceTimePicker(r); });
        onGotFocus(Text2[r], [this, r] {
            spelling->AttachSpellChecker(r);
            setBoxBackColor(Text2[r], FocusHighlight);
            Combo1->hide();
        });
        onLostFocus(Text1[r], [this] { resetBoxColors(Text1); });
        onLostFocus(Text2[r], [this] { resetBoxColors(Text2); });
        onKeyDown(Text1[r], [this, r](int &keyCode, int shift) {
            if (keyCode == 13) {
                giveFocus(Text2[r]);
            } else if (keyCode == 115 || (keyCode == 40 && (shift & 4))) {
                // F4 or Alt+Down opens the time picker from the keyboard.
                keyCode = 0;
                PlaceTimePicker(r);
                Combo1->showPopup();
            }
        });
        onKeyDown(Text2[r], [this, r](int &keyCode, int) {
            if (keyCode == 13)
                giveFocus(Text1[(r + 1) % Rows]);
        });
    }
    connect(Combo1, &QComboBox::activated, this, [this](int index) { TimePickerClick(index); });
}

void Zcalandar1::resetBoxColors(const std::array<QLineEdit *, Rows> &boxes)
{
    for (QLineEdit *box : boxes)
        setBoxBackColor(box, backColor(Text3));
}

// ---------------------------------------------------------------------------------------------
// Load, activation, unload

void Zcalandar1::Form_Load()
{
    SSPanel3->hide();
    SSPanel80->hide();
    SSPanel7->hide();
    SSPanel6->hide();
    mOV->setChecked(false);
    mOGrid->setEnabled(false);
    // Calendar options that were open when the window closed hold no side button any more.
    for (int b = 1; b <= SideButtonsHeldByOptions; ++b)
        Toolbar2->setButtonHeld(b, false);
    mEPaste->setEnabled(false);
    for (QMenu *menu : { mO, mE1 }) {
        menu->setEnabled(true);
        menu->menuAction()->setEnabled(true);
    }
    Panel3D1->setEnabled(true);

    m_logic.MarkClean();
    // The design colours first: a record that holds no colour leaves them, whatever the last
    // opening showed. Text3 is never recoloured.
    applyPanelColorToPanels(backColor(Label2));
    applyTextColor(Text3->palette().color(QPalette::Text));
    colors->LoadPanelColors();
    SSPanel5->setCaption(DailyPlanner::ClockText(host().now().time()));
    setCalendarDate(host().now().date());
    LoadDay();
    m_logic.MarkClean();
    spelling->LoadAutoCorrectList();
    SSPanel80->LoadGuideLinesSetting();
    MonthView1->setBackColor(backColor(Label2));
    CalendarOptions = CalendarDisplayOptions::read();
    runPendingEvents();
    ShowSelectedDate();
    EnableEntryRows();
    colors->ColorsDirty = 0;
    colors->PanelColorIsDefault = 0;
    Combo1->clear();
    Combo1->addItems(DailyPlanner::TimePickerTimes());
    PrintFontUnderline = false;
    PrintFontStrikethru = false;
    Timer1->start();
}

void Zcalandar1::Form_Activate()
{
    ActivateChromeLayout();
    SSPanel80->CapturePreviewSize();
    SelectCalendarOptionButtons();
    ApplyCalendarOptions();
    runPendingEvents();
    ActivateChromeShow();
    showCaptionInStatus();
}

bool Zcalandar1::Form_QueryUnload()
{
    // The close box asks the same questions as Exit, so unsaved rows are never dropped.
    if (m_exiting)
        return false;
    Combo1->hide();
    WorkValue = 0;
    if (m_logic.EntriesDirty == 1 && !AskSaveBeforeExit())
        return true;
    const bool cancelled = WorkValue == vbCancel;
    WorkValue = 0;
    return cancelled;
}

void Zcalandar1::Form_Unload()
{
    Timer1->stop();
    colors->AskSavePanelColorsIfChanged();
}

// ---------------------------------------------------------------------------------------------
// Days

void Zcalandar1::setCalendarDate(const QDate &date)
{
    m_settingCalendar = true;
    MonthView1->setSelectedDate(date);
    m_settingCalendar = false;
}

void Zcalandar1::setRows(const DailyPlanner::DayRows &rows)
{
    for (int r = 0; r < Rows; ++r) {
        Text1[r]->setText(rows.times[r]);
        Text2[r]->setText(rows.texts[r]);
    }
}

DailyPlanner::DayRows Zcalandar1::currentRows() const
{
    DailyPlanner::DayRows rows;
    for (int r = 0; r < Rows; ++r) {
        rows.times[r] = Text1[r]->text();
        rows.texts[r] = Text2[r]->text();
    }
    return rows;
}

void Zcalandar1::LoadDay()
{
    Combo1->hide();
    if (!m_logic.LoadDay(MonthView1->selectedDate())) {
        ClearDayRows();
        DisableDayActions();
        return;
    }
    setRows(m_logic.rowsToShow());
    EnableEntryRows();
    setClearCommandsEnabled(m_logic.loadedDaySaved());
    setSaveCommandsEnabled(true);
    runPendingEvents();
    ShowSelectedDate();
}

void Zcalandar1::SelectCalendarDay()
{
    const QDate clicked = MonthView1->selectedDate();
    if (clicked == m_logic.LoadedDate)
        return;
    if (m_logic.EntriesDirty == 1 && !AskSaveBeforeNextAction()) {
        // The rows could not be saved: the day they belong to stays shown.
        setCalendarDate(m_logic.LoadedDate);
        return;
    }
    LoadDay();
    if (Command4->isEnabled())
        giveFocus(Command4);
}

void Zcalandar1::ShowSelectedDate()
{
    SSPanel4->setCaption(DailyPlanner::DateCaption(MonthView1->selectedDate()));
}

void Zcalandar1::Timer1_Timer()
{
    SSPanel5->setCaption(DailyPlanner::ClockText(host().now().time()));
}

void Zcalandar1::setClearCommandsEnabled(bool enabled)
{
    Command3->setEnabled(enabled);
    Toolbar2->button(SideClearButton)->setEnabled(enabled);
    mOClr->setEnabled(enabled);
}

void Zcalandar1::setSaveCommandsEnabled(bool enabled)
{
    // Rows that are not a day read from its file are never saved over that day.
    const bool canSave = enabled && m_logic.dayLoaded();
    Command1->setEnabled(canSave);
    mOS->setEnabled(canSave && !mOV->isChecked());
}

void Zcalandar1::DisableDayActions()
{
    for (QWidget *w : { Command4, Command1, Command3 })
        w->setEnabled(false);
    Toolbar2->button(SideClearButton)->setEnabled(false);
    for (QAction *a : { mOCopy, mECopy, mOClr, mOS, mOV })
        a->setEnabled(false);
}

void Zcalandar1::EnableDayActions()
{
    for (QWidget *w : { Command4, Command3 })
        w->setEnabled(true);
    Toolbar2->button(SideClearButton)->setEnabled(true);
    for (QAction *a : { mOCopy, mECopy, mOClr, mOV })
        a->setEnabled(true);
    setSaveCommandsEnabled(true);
}

void Zcalandar1::DisableEntryRows()
{
    if (!Text1[0]->isEnabled())
        return;
    host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Data Entry"),
                          QStringLiteral("Please select a Day before entering data!") },
        this);
    for (int r = 0; r < Rows; ++r) {
        releaseFocus(Text1[r]);
        releaseFocus(Text2[r]);
        Text1[r]->setEnabled(false);
        Text2[r]->setEnabled(false);
    }
    if (Command2->isVisible())
        giveFocus(Command2);
}

void Zcalandar1::EnableEntryRows()
{
    if (Text1[0]->isEnabled())
        return;
    for (int r = 0; r < Rows; ++r) {
        Text1[r]->setEnabled(true);
        Text2[r]->setEnabled(true);
    }
    giveFocus(Command2);
}

void Zcalandar1::ClearDayRows()
{
    setRows({});
}

void Zcalandar1::CopyDayEntries()
{
    bool any = false;
    for (int r = 0; r < Rows; ++r) {
        CopiedTimes[r] = Text1[r]->text();
        CopiedTexts[r] = Text2[r]->text();
        any = any || !CopiedTimes[r].isEmpty() || !CopiedTexts[r].isEmpty();
    }
    mEPaste->setEnabled(any);
    if (!any)
        host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1,
                              QStringLiteral("Copy all entries for pasteing to another day"),
                              QStringLiteral("No Entries to Copy have been found!") },
            this);
}

void Zcalandar1::PasteDayEntries()
{
    for (int r = 0; r < Rows; ++r) {
        if (!CopiedTimes[r].trimmed().isEmpty())
            Text1[r]->setText(CopiedTimes[r]);
        if (!CopiedTexts[r].trimmed().isEmpty())
            Text2[r]->setText(CopiedTexts[r]);
    }
    m_logic.MarkDirty();
    EnableDayActions();
}

void Zcalandar1::EscapeKeyChain()
{
    if (SSPanel80->EscapeKey())
        return;
    if (SSPanel7->isVisible()) {
        SSPanel7->ApplyGridBackgroundChoice(GridBackgroundSelector::Cancel);
        return;
    }
    if (SSPanel3->isVisible()) {
        CloseMonthView();
        return;
    }
    if (SSPanel6->isVisible()) {
        CloseCalendarOptions();
        return;
    }
    ExitPlanner();
}

// ---------------------------------------------------------------------------------------------
// Rows

void Zcalandar1::PlaceTimePicker(int row)
{
    setBoxBackColor(Text1[row], FocusHighlight);
    PickerRow = qint16(row);
    const QRect box = Text1[row]->geometry();
    // The picker is a little wider than the box, so its button shows just right of it (the
    // box may be stretched with the window).
    const int offset = qMax(1, box.width() * 15 / TimeWidth);
    Combo1->setGeometry(
        box.left() + offset, box.top(), box.width() * PickerWidth / TimeWidth, box.height());
    Combo1->setCurrentIndex(-1);
    Combo1->raise();
    Combo1->show();
    Text1[row]->raise();
}

void Zcalandar1::TimePickerClick(int index)
{
    if (index < 0)
        return;
    Text1[PickerRow]->setText(Combo1->itemText(index));
    giveFocus(Text2[PickerRow]);
    m_logic.MarkDirty();
    EnableDayActions();
}

void Zcalandar1::ScanRows()
{
    RowsHaveData = currentRows().hasData() ? 1 : 0;
}

void Zcalandar1::ShowSaveFailed()
{
    host().messageBox(
        { MsgIcon::Critical, MsgButtons::OKOnly, 1, QStringLiteral("Save"),
            QStringLiteral("The entries for %1 could not be saved in the file \"%2\".\r"
                           "Please check that the program folder can be written to, then try "
                           "again.")
                .arg(DailyPlanner::DateCaption(m_logic.LoadedDate),
                    PlannerFiles::PlannerYearFile(m_logic.LoadedYear)) },
        this);
}

void Zcalandar1::SaveDayClick()
{
    Combo1->hide();
    if (!m_logic.dayLoaded())
        return;
    ScanRows();
    int answer = vbYes;
    if (RowsHaveData == 0)
        answer = host().messageBox(
            { MsgIcon::Information, MsgButtons::YesNo, 2, QStringLiteral("Save"),
                QStringLiteral("There are currently No Entries to Save!\r"
                               "Save anyway?") },
            this);
    if (answer != vbNo) {
        if (m_logic.SaveLoadedDay(currentRows()) == DailyPlanner::SaveResult::Saved)
            setClearCommandsEnabled(true);
        else
            ShowSaveFailed();
    }
    WorkValue = 0;
}

void Zcalandar1::ClearEntriesClick()
{
    setStatusText(QStringLiteral("Clear Entries"));
    Combo1->hide();
    ScanRows();
    if (RowsHaveData == 0) {
        host().messageBox(
            { MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Clear Entries"),
                QStringLiteral("There are currently No Entries to Clear!") },
            this);
        return;
    }
    const int answer = host().messageBox(
        { MsgIcon::Question, MsgButtons::YesNoCancel, 1, QStringLiteral("Clear Entries"),
            QStringLiteral("Clear all Entries for ") + SSPanel4->caption() + QLatin1Char('?') },
        this);
    if (answer == vbYes) {
        ClearDayRows();
        m_logic.MarkDirty();
    }
    showCaptionInStatus();
}

void Zcalandar1::ExitPlanner()
{
    Combo1->hide();
    WorkValue = 0;
    if (m_logic.EntriesDirty == 1 && !AskSaveBeforeExit())
        return;
    if (WorkValue == vbCancel)
        return;
    WorkValue = 0;
    colors->AskSavePanelColorsIfChanged();
    WorkValue = 0;
    m_exiting = true;
    Unload();
    m_exiting = false;
    UnloadedByExit = 9;
}

bool Zcalandar1::AskSaveBeforeExit()
{
    WorkValue = host().messageBox(
        { MsgIcon::Question, MsgButtons::YesNoCancel, 1, QStringLiteral("Daily Planner"),
            QStringLiteral("Save changes/entries before exiting?") },
        this);
    if (WorkValue == vbYes) {
        if (m_logic.SaveLoadedDay(currentRows()) != DailyPlanner::SaveResult::Saved) {
            ShowSaveFailed();
            WorkValue = vbCancel;
            return false;
        }
    } else if (WorkValue == vbNo) {
        m_logic.MarkClean();
    }
    return true;
}

bool Zcalandar1::AskSaveBeforeNextAction()
{
    WorkValue = host().messageBox(
        { MsgIcon::Question, MsgButtons::YesNo, 1, QStringLiteral("Daily Planner"),
            QStringLiteral("Save changes/entries before next action?") },
        this);
    if (WorkValue == vbYes) {
        if (m_logic.SaveLoadedDay(currentRows()) != DailyPlanner::SaveResult::Saved) {
            ShowSaveFailed();
            WorkValue = 0;
            return false;
        }
    } else {
        m_logic.MarkClean();
    }
    WorkValue = 0;
    ClearDayRows();
    runPendingEvents();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Month view

void Zcalandar1::ShowMonthView()
{
    setStatusText(QStringLiteral("View Month"));
    if (m_logic.EntriesDirty == 1 && !AskSaveBeforeNextAction()) {
        showCaptionInStatus();
        return;
    }
    Combo1->hide();
    if (mOV->isChecked()) {
        CloseMonthView();
        return;
    }
    const QDate shown = MonthView1->selectedDate();
    VSGd1->setRows(2);
    VSGd1->clearContents();
    VSGd1->setCols(3);
    SSPanel3->setCaption(DailyPlanner::MonthTitle(shown.year(), shown.month()));
    const int width = pixelsToTwips(VSGd1->viewport()->width());
    VSGd1->setColWidth(0, qRound(0.156 * width));
    VSGd1->setColWidth(1, qRound(0.2 * width));
    VSGd1->setColWidth(2, qRound(0.64 * width));
    for (int c = 0; c < 3; ++c)
        VSGd1->setFixedAlignment(c, Qt::AlignCenter);
    VSGd1->setColAlignment(0, Qt::AlignCenter);
    VSGd1->setColAlignment(1, Qt::AlignCenter);
    VSGd1->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    VSGd1->setTextMatrix(0, 0, QStringLiteral("Day"));
    VSGd1->setTextMatrix(0, 1, QStringLiteral("Time"));
    VSGd1->setTextMatrix(0, 2, QStringLiteral("Appointment/Activity"));

    const QList<QStringList> rows
        = DailyPlanner::ReadMonthRows(shown.year(), shown.month()).value_or(QList<QStringList>());
    VSGd1->setRows(int(rows.size()) + 2);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 3; ++c)
            VSGd1->setTextMatrix(r + 1, c, rows[r][c]);
    if (VSGd1->rows() > 2)
        VSGd1->setRows(VSGd1->rows() - 1);
    // The header's first cell is current: no entry row is marked.
    VSGd1->setCurrentCell(-1, -1);

    mOGrid->setEnabled(true);
    SSPanel3->raise();
    SSPanel3->show();
    mOV->setChecked(true);
    mOClr->setEnabled(false);
    mOS->setEnabled(false);
    giveFocus(VSGd1);
}

void Zcalandar1::CloseMonthView()
{
    mOV->setChecked(false);
    mOClr->setEnabled(true);
    mOS->setEnabled(true);
    if (SSPanel7->isVisible())
        SSPanel7->ApplyGridBackgroundChoice(GridBackgroundSelector::Cancel);
    releaseFocus(SSPanel3);
    LoadDay();
    SSPanel3->hide();
    mOGrid->setEnabled(false);
    showCaptionInStatus();
}

QList<QStringList> Zcalandar1::monthViewRows() const
{
    QList<QStringList> rows;
    for (int r = 1; r < VSGd1->rows(); ++r)
        rows << QStringList { VSGd1->textMatrix(r, 0), VSGd1->textMatrix(r, 1),
            VSGd1->textMatrix(r, 2) };
    return rows;
}

// ---------------------------------------------------------------------------------------------
// Print preview, copies, popup

QFont Zcalandar1::printReferenceFont() const
{
    // The time boxes are designed in "MS Sans Serif", which the printer font starts from
    // whatever face stands in for it on screen.
    QFont font = Text1[0]->font();
    font.setFamily(QStringLiteral("MS Sans Serif"));
    return font;
}

void Zcalandar1::Command7_Click()
{
    PrintMode = 2;
    Combo1->hide();
    Check83->hide();
    Option83_0->show();
    Option83_1->show();
    ScanRows();
    const bool any = RowsHaveData == 1;
    RowsHaveData = 0;
    // The preview renders the one-column day when it opens.
    m_settingOption = true;
    Option83_0->setChecked(true);
    m_settingOption = false;
    SSPanel80->setGeometry(Panel3D1->geometry());
    SSPanel80->OpenPrintPreview(printReferenceFont(), 10, any);
}

void Zcalandar1::Command6_Click()
{
    PrintMode = 0;
    Option83_0->hide();
    Option83_1->hide();
    Check83->move(Check83->x(), twipsToPixels(360));
    Check83->show();
    Check83->setChecked(true);
    GridLinesOff = 0;
    SSPanel80->setGeometry(Panel3D1->geometry());
    SSPanel80->OpenPrintPreview(printReferenceFont(), 14, true);
}

void Zcalandar1::RenderPreview()
{
    const QDate shown = MonthView1->selectedDate();
    if (PrintMode == 0) {
        PlannerPrintouts::RenderGridPrintout(
            SSPanel80->document(), shown, monthViewRows(), GridLinesOff == 0, host().now().date());
    } else {
        PlannerPrintouts::DayRows day;
        const DailyPlanner::DayRows rows = currentRows();
        day.times = rows.times;
        day.texts = rows.texts;
        if (PrintMode == 2)
            PlannerPrintouts::RenderDayOneColumn(SSPanel80->document(), shown, day);
        else
            PlannerPrintouts::RenderDayTwoColumns(SSPanel80->document(), shown, day);
    }
    SSPanel80->refresh();
}

void Zcalandar1::ShowPopupMenu()
{
    if (SSPanel80->isVisible() || SSPanel6->isVisible())
        return;
    mOCopy->setVisible(mECopy->isEnabled() && PopupSource == 2);
    PopupSource = 0;
    mO->exec(QCursor::pos());
    if (UnloadedByExit != 9)
        mOCopy->setVisible(false);
    UnloadedByExit = 0;
}

bool Zcalandar1::printPreviewShown() const
{
    return SSPanel80 && SSPanel80->isVisible();
}

bool Zcalandar1::sideToolbarBlocked() const
{
    if (printPreviewShown()) {
        host().beep();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Menu commands

void Zcalandar1::mOGrid_Click()
{
    SSPanel7->move(Panel3D1->geometry().right() - SSPanel7->width() - twipsToPixels(120),
        Panel3D1->y() + twipsToPixels(600));
    SSPanel7->raise();
    SSPanel7->OpenGridBackgroundSelector();
}

void Zcalandar1::mOC_Click()
{
    colors->ChoosePanelColor();
}

void Zcalandar1::mOTC_Click()
{
    colors->ChooseTextColor();
}

void Zcalandar1::mOV_Click()
{
    ShowMonthView();
}

void Zcalandar1::mOClr_Click()
{
    ClearEntriesClick();
}

void Zcalandar1::mECopy_Click()
{
    // The month view copies its grid when the month has entries (its first row then has a day
    // label); otherwise the shown day's rows are copied when any holds a time or a text.
    const bool month = SSPanel3->isVisible();
    RowsHaveData = 0;
    if (month)
        RowsHaveData = VSGd1->textMatrix(1, 0).trimmed().isEmpty() ? 0 : 1;
    else
        ScanRows();
    if (RowsHaveData != 1) {
        host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Copy"),
                              QStringLiteral("There are currently No Entries to Copy!") },
            this);
        return;
    }
    RowsHaveData = 0;
    if (month) {
        host().setClipboardText(PlannerClipboard::monthText(
            SSPanel3->caption(), monthViewRows(), PlannerClipboard::fontWidth(font())));
    } else {
        PlannerPrintouts::DayRows day;
        const DailyPlanner::DayRows rows = currentRows();
        day.times = rows.times;
        day.texts = rows.texts;
        host().setClipboardText(PlannerClipboard::dayText(MonthView1->selectedDate(), day));
    }
    host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Copy Option"),
                          QStringLiteral("Data has been copied to the Windows Clipboard.") },
        this);
}

void Zcalandar1::mOP_Click()
{
    setStatusText(QStringLiteral("Print"));
    if (SSPanel3->isVisible())
        Command6_Click();
    else
        Command7_Click();
    if (!SSPanel80->isVisible())
        showCaptionInStatus();
}

void Zcalandar1::mOCal_Click()
{
    if (SSPanel6->isVisible())
        CloseCalendarOptions();
    else
        OpenCalendarOptions();
}

// ---------------------------------------------------------------------------------------------
// Calendar display options

void Zcalandar1::SelectCalendarOptionButtons()
{
    const auto select = [](auto &buttons, int index) {
        if (index >= 0 && index < int(buttons.size()))
            buttons[index]->setChecked(true);
    };
    // Each selection runs its group's handler, which applies the choice.
    select(SSOption2, CalendarOptions.MonthsShownOption);
    select(SSOption3, CalendarOptions.WeekNumbersOption);
    select(SSOption4, CalendarOptions.FirstDayOfWeek - 1);
    select(SSOption5, CalendarOptions.TodayDateOption);
}

void Zcalandar1::SelectCalendarOption(int group, int index)
{
    switch (group) {
    case 2:
        CalendarOptions.MonthsShownOption = qint16(index);
        break;
    case 3:
        CalendarOptions.WeekNumbersOption = qint16(index);
        break;
    case 4:
        CalendarOptions.FirstDayOfWeek = qint16(index + 1);
        break;
    default:
        CalendarOptions.TodayDateOption = qint16(index);
        break;
    }
    ApplyCalendarOptions();
}

void Zcalandar1::ApplyCalendarOptions()
{
    // In the full screen display the month control grows with its panel, as the controls
    // around it are stretched, as far as it fits in the panel.
    double scale = 1.0;
    if (DisplayMode == FullScreenDisplay)
        scale = qMax(1.0,
            qMin(SSPanel1->width() / double(twipsToPixels(PanelDesignWidth)),
                SSPanel1->height() / double(twipsToPixels(PanelDesignHeight))));
    for (;;) {
        MonthView1->setScale(scale);
        CalendarOptions.apply(*MonthView1, pixelsToTwips(SSPanel1->height()));
        const bool fits = MonthView1->geometry().right() < SSPanel1->width()
            && MonthView1->height() <= SSPanel1->height();
        if (fits || scale <= 1.0)
            break;
        scale = qMax(1.0, scale - 0.1);
    }
    runPendingEvents();
}

void Zcalandar1::OpenCalendarOptions()
{
    for (int b = 1; b <= SideButtonsHeldByOptions; ++b)
        Toolbar2->setButtonHeld(b, true);
    setStatusText(QStringLiteral("Calendar Display Options"));
    CalendarOptions = CalendarDisplayOptions::read();
    SelectCalendarOptionButtons();
    mO->setEnabled(false);
    mECopy->setEnabled(false);
    SSPanel6->raise();
    SSPanel6->show();
}

void Zcalandar1::CloseCalendarOptions()
{
    if (!CalendarOptions.write())
        ShowSettingsNotSaved(SettingsFiles::SWR2, this);
    mO->setEnabled(true);
    mECopy->setEnabled(true);
    releaseFocus(SSPanel6);
    SSPanel6->hide();
    // The side buttons come back as the window stands now (the grid button only while the month
    // shows, Clear as the day picked meanwhile gives it).
    for (int b = 1; b <= SideButtonsHeldByOptions; ++b)
        Toolbar2->setButtonHeld(b, false);
    runPendingEvents();
    showCaptionInStatus();
}

void Zcalandar1::mOE_Click()
{
    ExitPlanner();
}
