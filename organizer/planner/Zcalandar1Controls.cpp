// The planner window's controls, menus, organizer parts and event bindings.
#include "Zcalandar1.h"

#include "BackupMenu.h"
#include "CalendarOptions.h"
#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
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
#include "TableGrid.h"
#include "Toolbar.h"
#include "Twips.h"
#include "Zcalandar1Design.h"

#include <QCalendarWidget>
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
using namespace Zcalandar1Design;

// ---------------------------------------------------------------------------------------------
// Controls

void Zcalandar1::createControls()
{
    // Every rectangle passed to the make helpers is in twips; Panel3D1 is the main panel, and the
    // other controls sit inside it unless given another parent.
    Panel3D1 = makePanel(QStringLiteral("Panel3D1"), face(), { 300, 240, 10200, 7050 });
    // Label2 holds the system's panel colour, which "No" in the panel colour question and a
    // "Default" record stand for; it never takes another colour, and it lets the panel's own
    // colour show through.
    Label2 = makeLabel(QStringLiteral("Label2"), Panel3D1, { 30, 30, 10140, 6990 });
    // The Window role takes the window's Button colour, and backColor(Label2) later reads this as
    // the system panel colour for applyDesignPanelColors and OrganizerColors.
    QPalette system = Label2->palette();
    system.setColor(QPalette::Window, palette().color(QPalette::Button));
    Label2->setPalette(system);
    Label2->setAutoFillBackground(false);
    describeShownText(Label2, QStringLiteral("Panel background"));
    // Label2 is lowered beneath its siblings so that this panel-sized label never covers the rows,
    // buttons or calendar.
    Label2->lower();

    SSPanel1 = makePanel(
        QStringLiteral("SSPanel1"), Panel3D1, { 90, 90, PanelDesignWidth, PanelDesignHeight });
    MonthView1 = new MonthView(QStringLiteral("MonthView1"), SSPanel1);
    MonthView1->setAccessibleName(QStringLiteral("Month calendar"));
    MonthView1->setLeftTwips(100);
    // This reads the first calendar's base colour before any panel colour is applied, so
    // applyDesignPanelColors can later put the day grids back to it.
    m_monthDesignColor = MonthView1->calendars().first()->palette().color(QPalette::Base);

    // The six buttons form two columns at 90 and 1815 twips and three rows at 5430, 5910 and 6390
    // twips, each row 480 twips below the last.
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
    // Timer1 is only set up here; connectControls routes each one-second tick to Timer1_Timer.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    // SSPanel4's caption shows the selected date, and connectRows treats an empty caption as "no
    // day selected".
    SSPanel4 = makePanel(QStringLiteral("SSPanel4"), Panel3D1, { RowsLeft, 90, 4200, 480 }, {},
        controlFont(QStringLiteral("Arial"), 12, true));
    SSPanel4->setBevelOuter(Panel3D::Bevel::Inset);
    describeShownText(SSPanel4, QStringLiteral("Selected date"));
    createRows(Panel3D1);
    createMonthView();
    createCalendarOptions();
    // createPrintPreview reads mO and mE1, so createMenus must already have run when
    // createControls is called.
    createPrintPreview();
}

void Zcalandar1::createCalendarOptions()
{
    // The options panel starts at RowsLeft and top 630, the same place as the row headers, so when
    // shown it lies over the time and appointment rows.
    SSPanel6 = makePanel(QStringLiteral("SSPanel6"), Panel3D1, { RowsLeft, 630, 6540, 6330 },
        QStringLiteral("Calendar Options"), controlFont(QStringLiteral("Arial"), 12, true));
    SSPanel6->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const auto frame = [this](const QString &name, const QRect &twips, const QString &caption) {
        return makeFrame(name, SSPanel6, twips, caption);
    };
    // The frames stand in two columns; the "Start Week With" frame is 3600 twips tall so it can
    // hold seven buttons.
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
    // In SSOption5 index 0 is "No" and index 1 is "Yes", and SelectCalendarOption(5, i) receives
    // that index.
    SSOption5[0] = option(
        f5, QStringLiteral("SSOption5"), 0, { 1500, 400, 1200, 240 }, QStringLiteral("No"));
    static const char *const days[]
        = { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" };
    // The buttons are spaced 450 twips apart, so Saturday (i = 6) sits at 330 + 2700 = 3030,
    // inside the 3600-twip frame; index 0 is Sunday.
    for (int i = 0; i < 7; ++i)
        SSOption4[i] = option(f4, QStringLiteral("SSOption4"), i, { 150, 330 + i * 450, 2600, 240 },
            QLatin1String(days[i]));
    Command14 = makeButton(
        QStringLiteral("Command14"), SSPanel6, { 2370, 5520, 1800, 420 }, QStringLiteral("&Close"));
    // The panel stays hidden until it is opened from the options command.
    SSPanel6->hide();
}

void Zcalandar1::createRows(QWidget *parent)
{
    // Both headers sit at top 630, above the first row at RowsTop, and are aligned to the bottom
    // so they rest on the rows.
    Label1_0 = makeLabel(QStringLiteral("Label1_0"), parent, { RowsLeft, 630, TimeWidth, 240 },
        QStringLiteral("Time"));
    Label1_1 = makeLabel(QStringLiteral("Label1_1"), parent, { TextLeft, 630, TextWidth, 240 },
        QStringLiteral("Appointment/Activity"));
    for (QLabel *label : { Label1_0, Label1_1 })
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);

    // One picker serves all the rows, and PlaceTimePicker moves it to the focused time box.
    Combo1 = new TimePicker(parent);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // Read as what it is; the time it shows is its value.
    nameList(Combo1, QStringLiteral("Time picker"));
    Combo1->setFont(defaultControlFont());
    Combo1->setMaxVisibleItems(16);
    // With NoFocus the picker never takes focus, so focus stays in the row's time box while a time
    // is chosen.
    Combo1->setFocusPolicy(Qt::NoFocus);
    Combo1->hide();

    for (int r = 0; r < Rows; ++r) {
        // Row r sits r steps of RowStep below RowsTop; for example row 2 starts at RowsTop + 2 *
        // RowStep.
        const int top = RowsTop + r * RowStep;
        Text1[r] = makeTextBox(
            arrayName(QStringLiteral("Text1"), r), parent, { RowsLeft, top, TimeWidth, RowHeight });
        // Typing keeps to each box's limit; a stored time or text shows as wide as its field.
        limitTyping(Text1[r], DailyPlanner::TimeLength, PlannerFiles::SlotTimeWidth);
        Text1[r]->setAccessibleName(QStringLiteral("Time %1").arg(r + 1));
        Text2[r] = makeTextBox(
            arrayName(QStringLiteral("Text2"), r), parent, { TextLeft, top, TextWidth, RowHeight });
        limitTyping(Text2[r], DailyPlanner::TextLength, PlannerFiles::SlotTextWidth);
        Text2[r]->setAccessibleName(QStringLiteral("Appointment %1").arg(r + 1));
        holdToCodePage(Text1[r]);
        holdToCodePage(Text2[r]);
    }
    // The tab order runs from a row's time to its text, then to the next row's time; no successor
    // is set for the last row's text box.
    for (int r = 0; r < Rows; ++r) {
        setTabOrder(Text1[r], Text2[r]);
        if (r + 1 < Rows)
            setTabOrder(Text2[r], Text1[r + 1]);
    }
    // Text3 is never shown; its background is the colour read by resetBoxColors, the grid
    // selector's default and the text-colour conflict check.
    Text3 = makeTextBox(QStringLiteral("Text3"), parent, { RowsLeft, RowsTop, TimeWidth, 300 });
    // Its background is the rows' normal background.
    setBackColor(Text3, Text3->palette().color(QPalette::Base));
    Text3->hide();
}

void Zcalandar1::createMonthView()
{
    // The month view panel covers nearly all of Panel3D1 (10020 by 6870 inside 10200 by 7050), so
    // it hides the calendar and the rows while shown.
    SSPanel3 = makePanel(QStringLiteral("SSPanel3"), Panel3D1, { 90, 90, 10020, 6870 }, {},
        controlFont(QStringLiteral("Arial"), 12, true));
    SSPanel3->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    VSGd1 = new TableGrid(QStringLiteral("VSGd1"), SSPanel3);
    VSGd1->setGeometry(twipsRect(150, 480, 9720, 5640));
    VSGd1->setAccessibleName(QStringLiteral("Month entries"));
    VSGd1->setFont(defaultControlFont());
    // This attaches a row tooltip to the grid, passing column 0.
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
    // Both menus must exist here; mE1 is set only by createMenus.
    c.disabledMenus = { mO->menuAction(), mE1->menuAction() };
    c.render = [this] { RenderPreview(); };
    // The print options set PrintMode to 2 or 22, and both give 114 letters here; 76 applies only
    // when PrintMode is 0.
    c.autoSizeLetters = [this] { return PrintMode == 0 ? 76 : 114; };
    c.setStatusText = [this](const QString &t) { setStatusText(t); };
    c.showCaption = [this] { showCaptionInStatus(); };
    c.printRangeCaption = QStringLiteral("All Data Will Be Printed");
    c.guideLinesRecord = SettingsFiles::PlannerGuideLinesOption;
    // The preview is parented to face() and given Panel3D1's own rectangle, so it covers the whole
    // planner panel.
    SSPanel80 = new PrintPreviewPanel(face(), c);
    // The panel lays out its own controls for the size it is given.
    SSPanel80->setProperty("elasticSkip", true);
    SSPanel80->setGeometry(twipsRect(300, 240, 10200, 7050));
    SSPanel80->hide();

    // The planner's print options go into the preview's own options frame; Check83's top of 360
    // overlaps the column buttons, and it starts hidden.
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
    // bindCommands in connectControls ties side buttons 1 to 10 to these actions, so each action's
    // enabled state also governs its button.
    mOGrid = addMenuCommand(mO, QStringLiteral("mOGrid"),
        QStringLiteral("Grid &Background Selector"), &Zcalandar1::mOGrid_Click);
    mOC = addMenuCommand(
        mO, QStringLiteral("mOC"), QStringLiteral("Panel C&olor"), &Zcalandar1::mOC_Click);
    mOTC = addMenuCommand(
        mO, QStringLiteral("mOTC"), QStringLiteral("&Text Color"), &Zcalandar1::mOTC_Click);
    makeMenuSeparator(mO, QStringLiteral("mOSeparator1"));
    mOV = addCheckableMenuCommand(
        mO, QStringLiteral("mOV"), QStringLiteral("&View Entire Month"), &Zcalandar1::mOV_Click);
    mOClr = addMenuCommand(
        mO, QStringLiteral("mOClr"), QStringLiteral("Clear &Entries"), &Zcalandar1::mOClr_Click);
    makeMenuSeparator(mO, QStringLiteral("mOSeparator2"));
    // mOCopy stays hidden, and it runs the same handler as the Edit menu's Copy.
    mOCopy = addMenuCommand(
        mO, QStringLiteral("mOCopy"), QStringLiteral("&Copy"), &Zcalandar1::mECopy_Click);
    mOCopy->setVisible(false);
    mOP = addMenuCommand(
        mO, QStringLiteral("mOP"), QStringLiteral("&Print"), &Zcalandar1::mOP_Click);
    // Save runs SaveDayClick directly, which is also the Save button's handler.
    mOS = addMenuCommand(
        mO, QStringLiteral("mOS"), QStringLiteral("&Save"), &Zcalandar1::SaveDayClick);
    mOSpell = addMenuCommand(mO, QStringLiteral("mOSpell"), QStringLiteral("Spelling Chec&k"),
        &Zcalandar1::mOSpell_Click);
    makeMenuSeparator(mO, QStringLiteral("mOSeparator3"));
    mOCal = addMenuCommand(mO, QStringLiteral("mOCal"), QStringLiteral("Calendar &Display Options"),
        &Zcalandar1::mOCal_Click);
    makeMenuSeparator(mO, QStringLiteral("mOSeparator4"));
    mOE = addMenuCommand(
        mO, QStringLiteral("mOE"), QStringLiteral("E&xit"), &Zcalandar1::mOE_Click);

    mE1 = addWindowMenu(QStringLiteral("&Edit"), QStringLiteral("mE1"));
    mECopy = addMenuCommand(
        mE1, QStringLiteral("mECopy"), QStringLiteral("&Copy"), &Zcalandar1::mECopy_Click);
    makeMenuSeparator(mE1, QStringLiteral("mE1Separator1"));
    mECopyDay = addMenuCommand(mE1, QStringLiteral("mECopyDay"),
        QStringLiteral("C&opy all entries for pasteing to another day"),
        &Zcalandar1::CopyDayEntries);
    mEPaste = addMenuCommand(mE1, QStringLiteral("mEPaste"),
        QStringLiteral("&Paste all entries from another day"), &Zcalandar1::PasteDayEntries);

    mU = addWindowMenu(QStringLiteral("&Utilities"), QStringLiteral("mU"));
    // These are plain items; BackupMenu, built in createOrganizerParts, gives them their actions.
    mUB = makeMenuItem(
        mU, QStringLiteral("mUB"), QStringLiteral("&Backup Selected Year File to Disk"));
    mUR = makeMenuItem(
        mU, QStringLiteral("mUR"), QStringLiteral("&Restore Selected Year File from Disk"));
}

void Zcalandar1::createOrganizerParts()
{
    // createOrganizerParts reads VSGd1, Text2, mU, mUB and mUR, so it must follow both
    // createControls and createMenus.
    GridBackgroundSelector::Config g;
    g.grid = VSGd1;
    // The grid's default background is Text3's colour, the same normal row background used by
    // resetBoxColors.
    g.defaultColor = [this] { return backColor(Text3); };
    g.setStatusText = [this](const QString &t) { setStatusText(t); };
    g.showCaption = [this] { showCaptionInStatus(); };
    g.markColorsDirty = [this] { colors->gridBackgroundChosen(); };
    // Like the preview, the selector is parented to face() and skipped by elastic resizing.
    SSPanel7 = new GridBackgroundSelector(face(), g);
    SSPanel7->setProperty("elasticSkip", true);
    SSPanel7->hide();

    OrganizerColors::Surface s;
    s.dialogParent = this;
    s.panelColor = [this] { return Panel3D1->backColor(); };
    s.panelConflictColor = [this] { return SSPanel4->foreColor(); };
    s.applyPanelColor = [this](const QColor &c) { applyPanelColorToPanels(c); };
    // Row 0's time box stands for the text colour of all rows, because applyTextColor gives every
    // box the same colour.
    s.textColor = [this] { return Text1[0]->palette().color(QPalette::Text); };
    s.textConflictColor = [this] { return backColor(Text3); };
    s.applyTextColor = [this](const QColor &c) { applyTextColor(c); };
    s.systemPanelColor = [this] { return backColor(Label2); };
    s.setStatusText = [this](const QString &t) { setStatusText(t); };
    s.showCaption = [this] { showCaptionInStatus(); };
    // OrganizerColors receives the grid background selector, and the selector calls back into
    // colors when a background is chosen.
    colors = new OrganizerColors(OrganizerColors::plannerRecords(), s, SSPanel7);

    SpellingCheck::Config sc;
    // Only the appointment texts are spell-checked; corrections mark the day changed and enable
    // the day actions, as typing does.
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
    b.dataPresent = [this] { return DailyPlanner::YearFileHasData(m_logic.loadedYear()); };
    // This returns true at once when nothing has changed; otherwise AskSaveBeforeNextAction
    // decides, and it returns false when a save the user asked for failed.
    b.askSave = [this] { return m_logic.entriesDirty() == 0 || AskSaveBeforeNextAction(); };
    b.backupCategory = 32;
    b.restoreCategory = 33;
    // The backup and restore work on the selected year.
    b.workValue = [this] { return qint32(m_logic.selectedYear()); };
    // The rows a save question blanked show the day again.
    b.afterBackup = [this] { LoadDay(); };
    // After a restore the whole window reloads through Form_Load, and then the Exit button is
    // enabled again.
    b.reloadAfterRestore = [this] {
        Form_Load();
        Command2->setEnabled(true);
    };
    backup = new BackupMenu(mU, mUB, mUR, b, this);
}

void Zcalandar1::applyPanelColorToPanels(const QColor &color)
{
    // Label2 is left out so that it keeps the system colour it stands for.
    for (Panel3D *panel : { Panel3D1, SSPanel1, SSPanel3, SSPanel4, SSPanel5, SSPanel6 })
        panel->setBackColor(color);
    for (QLabel *label : { Label1_0, Label1_1 })
        setBackColor(label, color);
    // The preview's own targets, then the planner's print options on it (not Check83).
    SSPanel80->applyPanelColor(color);
    // Only the two column buttons take the panel colour; Check83 is not changed.
    for (QRadioButton *option : { Option83_0, Option83_1 })
        setBackColor(option, color);
    // The month grids follow the panel colour as well; applyDesignPanelColors then puts them back
    // to their own design colour.
    MonthView1->setMonthBackColor(color);
}

void Zcalandar1::applyDesignPanelColors()
{
    // The order matters: the first call also paints the month grids with the panel colour, and the
    // next line puts them back to their design colour.
    applyPanelColorToPanels(backColor(Label2));
    // The months' day grids are designed in the style's base colour, not the panel colour.
    MonthView1->setMonthBackColor(m_monthDesignColor);
}

void Zcalandar1::applyTextColor(const QColor &color)
{
    for (int r = 0; r < Rows; ++r) {
        setForeColor(Text1[r], color);
        setForeColor(Text2[r], color);
    }
    // The month view grid takes the same text colour as the rows.
    setForeColor(VSGd1, color);
}

void Zcalandar1::connectControls()
{
    connect(MonthView1, &MonthView::selectionChanged, this, [this] {
        // m_settingCalendar is set while the code itself moves the calendar, so that change does
        // not load or select a day.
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
        // While m_settingOption is set, a click on a column button changes neither PrintMode nor
        // the preview.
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
        // The flag is inverted: a checked box gives GridLinesOff 0, and an unchecked box gives 1.
        GridLinesOff = Check83->isChecked() ? 0 : 1;
        // The preview is redrawn only while it is showing; otherwise the new setting waits for the
        // next render.
        if (SSPanel80->isVisible())
            RenderPreview();
    });

    for (int i = 0; i < 2; ++i) {
        // Groups 2, 3 and 5 each have two buttons, and group 4 has seven; each click passes its
        // group and its button index.
        onClick(SSOption2[i], [this, i] { SelectCalendarOption(2, i); });
        onClick(SSOption3[i], [this, i] { SelectCalendarOption(3, i); });
        onClick(SSOption5[i], [this, i] { SelectCalendarOption(5, i); });
    }
    for (int i = 0; i < 7; ++i)
        onClick(SSOption4[i], [this, i] { SelectCalendarOption(4, i); });
    onClick(Command14, [this] { CloseCalendarOptions(); });

    // Each side button stands for its menu item and shows its state, so a button never acts
    // where its item may not (Clear under the month view, the month view after a day that could
    // not be read).
    bindCommands<Zcalandar1>({ { 1, mOGrid }, { 2, mOC }, { 3, mOTC }, { 4, mOV }, { 5, mOClr },
                                 { 6, mECopy }, { 7, mOP }, { 8, mOCal }, { 9, mH }, { 10, mOE } },
        &Zcalandar1::mOE_Click);

    onWindowKeyDown(this, [this](int &keyCode, int) {
        // Key code 112 is cleared before help opens, so no other handler acts on it.
        if (keyCode == 112) {
            keyCode = 0;
            OpenHelp();
        }
    });
    onWindowKeyPress(this, [this](int &keyAscii) {
        // Escape is cleared so the key does nothing else, and then EscapeKeyChain decides what it
        // closes.
        if (keyAscii == 27) {
            keyAscii = 0;
            EscapeKeyChain();
        }
    });

    // The right button opens the options menu as a popup.
    const auto popup = [this](int button, int, int, int) {
        // Any button other than the right one (2) is ignored.
        if (button != 2)
            return;
        // PopupSource records where the popup came from before ShowPopupMenu runs.
        PopupSource = 2;
        ShowPopupMenu();
    };
    // The grid's viewport is listed as well as the grid itself, because mouse releases over the
    // cells reach the viewport.
    for (QWidget *w : std::initializer_list<QWidget *> { face(), Label2, Panel3D1, SSPanel1,
             SSPanel3, MonthView1, Command1, Command2, Command3, Command4, Command5, Command6,
             Command7, VSGd1, VSGd1->viewport() })
        onMouseUp(w, popup);
    // The background image may be absent, so its handler is added only when it exists.
    if (backgroundImage())
        onMouseUp(backgroundImage(), popup);
}

void Zcalandar1::connectRows()
{
    for (int r = 0; r < Rows; ++r) {
        for (QLineEdit *box : { Text1[r], Text2[r] }) {
            onClick(box, [this] {
                // An empty date caption means no day is selected, so a click on any row disables
                // the entry rows.
                if (SSPanel4->caption().isEmpty())
                    DisableEntryRows();
            });
            // Every change the user makes (typing, deleting, pasting) marks the rows changed.
            connect(box, &QLineEdit::textEdited, this, [this] {
                // textEdited fires only for user edits, so setRows and other programmatic setText
                // calls do not mark the day changed.
                m_logic.MarkDirty();
                EnableDayActions();
            });
            // Enter moves on; as a character it is dropped, so it neither beeps nor types.
            onKeyPress(box, [](int &keyAscii) {
                if (keyAscii == 13)
                    keyAscii = 0;
            });
        }
        // Focus on a time box moves the shared picker to that row.
        onGotFocus(Text1[r], [this, r] { PlaceTimePicker(r); });
        onGotFocus(Text2[r], [this, r] {
            spelling->AttachSpellChecker(r);
            // An appointment box is highlighted while focused, and the picker is hidden because it
            // serves only the time boxes.
            setBoxBackColor(Text2[r], FocusHighlight);
            Combo1->hide();
        });
        // Leaving any box resets the background of its whole column, not just that box, which
        // clears the focus highlight.
        onLostFocus(Text1[r], [this] { resetBoxColors(Text1); });
        onLostFocus(Text2[r], [this] { resetBoxColors(Text2); });
        onKeyDown(Text1[r], [this, r](int &keyCode, int shift) {
            if (keyCode == 13) {
                // Enter in a time box moves focus to the same row's appointment box.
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
    // activated fires only when the user picks an item, so filling or moving the picker does not
    // write a time.
    connect(Combo1, &QComboBox::activated, this, [this](int index) { TimePickerClick(index); });
}

void Zcalandar1::resetBoxColors(const std::array<QLineEdit *, Rows> &boxes)
{
    // Each box goes back to Text3's background, the rows' normal colour.
    for (QLineEdit *box : boxes)
        setBoxBackColor(box, backColor(Text3));
}
