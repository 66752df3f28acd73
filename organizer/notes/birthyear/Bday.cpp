#include "Bday.h"

#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "GridBackgroundSelector.h"
#include "GridRowTooltip.h"
#include "Host.h"
#include "OrganizerColors.h"
#include "Panel3D.h"
#include "TableGrid.h"
#include "Toolbar.h"
#include "Twips.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

using namespace pastimo;

namespace {

const QString Caption = QStringLiteral("Birthyear Information");
const QString InputEditTitle = QStringLiteral("Input/Edit Information");
const QString SeriousHeading = QStringLiteral("On The More Serious Side Of ");
const QString LighterHeading = QStringLiteral("On The Lighter Side Of ");
const QString FiveCaption = QStringLiteral("&Five Year Cost Chart");
const QString CloseChartCaption = QStringLiteral("&Close Cost Chart");
constexpr qint64 LightGrey = 0xC0C0C0;

QString saveQuestion(int year)
{
    return QStringLiteral("Save Input or Changes made to %1?").arg(year);
}

} // namespace

Bday::Bday()
    : ChromeWindow(chromeParams())
{
    setWindowTitle(Caption);
    createControls();
    createInputPanel();
    createMenus();
    createColors();
    connectControls();
    resize(twipsToPixels(11865), twipsToPixels(8700) + menuBar()->sizeHint().height());
}

Bday::~Bday()
{
    delete m_colors;
}

void Bday::createControls()
{
    Panel3D1 = makePanel(QStringLiteral("Panel3D1"), face(), { 120, 480, 9825, 7200 });
    Panel3D1->setAccessibleName(QStringLiteral("Birthyear Information"));
    Panel3D1->hide();

    // Two hidden controls keep the system colours: the window colour and the panel colour.
    Text2 = makeTextBox(QStringLiteral("Text2"), Panel3D1, { 180, -30, 555, 306 });
    Text2->setAutoFillBackground(true);
    setBackColor(Text2, palette().color(QPalette::Base));
    Text2->hide();
    Label9 = makeLabel(QStringLiteral("Label9"), Panel3D1, { 75, 536, 315, 476 });
    Label9->setAutoFillBackground(true);
    setBackColor(Label9, palette().color(QPalette::Button));
    Label9->hide();

    Panel3D2 = makePanel(QStringLiteral("Panel3D2"), Panel3D1, { 375, 175, 9075, 6847 },
        QStringLiteral("What was Happening the Year You Where Born?"));
    Panel3D2->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1 = makeLabel(
        QStringLiteral("Label1"), Panel3D2, { 400, 485, 990, 253 }, QStringLiteral("Birth Year:"));
    Panel3D3 = makePanel(QStringLiteral("Panel3D3"), Panel3D2, { 1215, 417, 1350, 402 });
    Panel3D3->setBevelOuter(Panel3D::Bevel::Inset);
    Combo1 = new QComboBox(Panel3D3);
    // The year list is read as what it is, the year it shows being its value.
    nameList(Combo1, QStringLiteral("Birth Year"));
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(twipsRect(45, 46, 1260, 315));
    Combo1->setFont(defaultControlFont());
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setCompleter(nullptr);
    Combo1->setMaxVisibleItems(15);
    Combo1->lineEdit()->setAccessibleName(QStringLiteral("Birth Year"));
    Combo1->lineEdit()->setMaxLength(4);
    Label1->setBuddy(Combo1);

    Command6 = makeButton(QStringLiteral("Command6"), Panel3D2, { 2800, 426, 2200, 372 },
        QStringLiteral("&Input/Edit Information"));
    Command1
        = makeButton(QStringLiteral("Command1"), Panel3D2, { 5215, 426, 2200, 372 }, FiveCaption);
    Command7 = makeButton(
        QStringLiteral("Command7"), Panel3D2, { 7630, 426, 1100, 372 }, QStringLiteral("E&xit"));

    Panel3D4 = makePanel(QStringLiteral("Panel3D4"), Panel3D2, { 165, 870, 8745, 5816 });
    Panel3D4->setBevelOuter(Panel3D::Bevel::Inset);
    const QFont textFont = controlFont(QStringLiteral("MS Sans Serif"), 9.75);
    auto heading
        = [this, &textFont](const QString &name, const QRect &twips, QLabel *&label,
              const QString &labelName, const QRect &labelTwips, const QString &description) {
              Panel3D *panel = makePanel(name, Panel3D4, twips);
              panel->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
              QFont bold = defaultControlFont();
              bold.setBold(true);
              panel->setFont(bold);
              label = makeLabel(labelName, panel, labelTwips, {}, textFont);
              label->setTextFormat(Qt::PlainText);
              label->setWordWrap(true);
              label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
              describeShownText(label, description);
              return panel;
          };
    Panel3D5 = heading(QStringLiteral("Panel3D5"), { 160, 145, 8445, 2755 }, Label5,
        QStringLiteral("Label5"), { 115, 357, 8190, 2213 }, QStringLiteral("More serious side"));
    Panel3D6 = heading(QStringLiteral("Panel3D6"), { 160, 2970, 8445, 2717 }, Label6,
        QStringLiteral("Label6"), { 120, 338, 8190, 2213 }, QStringLiteral("Lighter side"));

    Panel3D7 = makePanel(QStringLiteral("Panel3D7"), Panel3D4, { 160, 140, 8445, 5543 },
        QStringLiteral("Approximate Cost of Items for Years Shown!"));
    // The chart covers both texts whole. Its designed height stops 4 twips above the lighter
    // text's bottom edge: a strip too thin to see, which would still leave that text's heading
    // beside the chart (read by a screen reader, reached by a click).
    Panel3D7->setGeometry(
        Panel3D7->geometry().united(Panel3D5->geometry()).united(Panel3D6->geometry()));
    Panel3D7->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Grid1 = new TableGrid(QStringLiteral("Grid1"), Panel3D7);
    Grid1->setGeometry(twipsRect(120, 300, 8205, 5130));
    Grid1->setFont(defaultControlFont());
    Grid1->setRows(22);
    // Each row's tip names its year.
    GridRowTooltip::attach(Grid1, 0);
    Grid1->setCols(6);
    // All 21 years fit without scrolling: rows of 15 pixels, as the grid was designed.
    Grid1->verticalHeader()->setMinimumSectionSize(12);
    Grid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid1->verticalHeader()->setDefaultSectionSize(15);
    for (int r = 0; r < Grid1->rowCount(); ++r)
        Grid1->setRowHeight(r, 15);
    Grid1->horizontalHeader()->setFixedHeight(18);
    Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid1->setAccessibleName(QStringLiteral("Approximate Cost of Items for Years Shown"));
    Panel3D7->hide();

    SSPanel4 = nullptr; // made with the colours (createColors)
}

void Bday::createInputPanel()
{
    Panel3D8 = makePanel(QStringLiteral("Panel3D8"), Panel3D4, { 160, 1414, 8445, 2750 });
    const char *const captions[3]
        = { "Input/Edit Year:", "Input/Edit Side:", "Length (Max. = 500):" };
    const QRect places[3]
        = { { 75, 241, 1410, 194 }, { 2100, 241, 1350, 194 }, { 6015, 241, 1680, 194 } };
    for (int i = 0; i < 3; ++i)
        Label7[i] = makeLabel(arrayName(QStringLiteral("Label7"), i), Panel3D8, places[i],
            QString::fromLatin1(captions[i]));
    Label3 = makeLabel(QStringLiteral("Label3"), Panel3D8, { 1530, 224, 525, 253 });
    describeShownText(Label3, QStringLiteral("Input/Edit Year"));
    Label4 = makeLabel(QStringLiteral("Label4"), Panel3D8, { 3500, 228, 2360, 253 });
    describeShownText(Label4, QStringLiteral("Input/Edit Side"));
    setForeColor(Label4, colorFromNumber(0xFF0000));
    Label2 = makeLabel(QStringLiteral("Label2"), Panel3D8, { 7745, 228, 545, 253 });
    describeShownText(Label2, QStringLiteral("Length"));

    Text1 = new QPlainTextEdit(Panel3D8);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(270, 654, 6570, 1869));
    Text1->setFont(defaultControlFont());
    Text1->setTabChangesFocus(true);
    Text1->setAccessibleName(QStringLiteral("Text of the side"));
    holdToCodePage(Text1);
    // At most 500 characters, a line break counting as the two it is saved with.
    setInputLimit(Text1, BirthYear::TextLength);
    // A right click here offers the window's Options menu, not the box's own edit menu.
    Text1->setContextMenuPolicy(Qt::NoContextMenu);

    Command2 = makeButton(QStringLiteral("Command2"), Panel3D8, { 7015, 654, 1275, 372 },
        QStringLiteral("&Serious Side"));
    Command3 = makeButton(QStringLiteral("Command3"), Panel3D8, { 7015, 1052, 1275, 372 },
        QStringLiteral("&Lighter Side"));
    Command4 = makeButton(
        QStringLiteral("Command4"), Panel3D8, { 7015, 1517, 1275, 372 }, QStringLiteral("Save"));
    Command5 = makeButton(
        QStringLiteral("Command5"), Panel3D8, { 7015, 1958, 1275, 372 }, QStringLiteral("&Close"));
    Panel3D8->hide();

    setTabOrder(Combo1, Command6);
    setTabOrder(Command6, Command1);
    setTabOrder(Command1, Command7);
    setTabOrder(Command7, Text1);
    setTabOrder(Text1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command5);
}

void Bday::createMenus()
{
    mOBC = addMenuCommand(
        mO, QStringLiteral("mOBC"), QStringLiteral("&Grid Background Selector"), &Bday::mOBC_Click);
    mOCol = addMenuCommand(
        mO, QStringLiteral("mOCol"), QStringLiteral("Panel C&olor"), &Bday::mOCol_Click);
    mOTC = addMenuCommand(
        mO, QStringLiteral("mOTC"), QStringLiteral("&Text Color"), &Bday::mOTC_Click);
    makeMenuSeparator(mO, QStringLiteral("mO3"));
    mOI = addMenuCommand(mO, QStringLiteral("mOI"), QStringLiteral("&Input/Edit Information"),
        &Bday::Command6_Click);
    mOSide = addMenuCommand(
        mO, QStringLiteral("mOSide"), QStringLiteral("&Serious Side"), &Bday::Command2_Click);
    mOL = addMenuCommand(
        mO, QStringLiteral("mOL"), QStringLiteral("&Ligher Side"), &Bday::Command3_Click);
    mOSave = addMenuCommand(
        mO, QStringLiteral("mOSave"), QStringLiteral("&Save"), &Bday::mOSave_Click);
    mOCl = addMenuCommand(mO, QStringLiteral("mOCl"), QStringLiteral("&Close"), &Bday::mOCl_Click);
    makeMenuSeparator(mO, QStringLiteral("mO1"));
    mOF = addMenuCommand(mO, QStringLiteral("mOF"), FiveCaption, &Bday::Command1_Click);
    mOC = addMenuCommand(mO, QStringLiteral("mOC"), CloseChartCaption, &Bday::Command1_Click);
    makeMenuSeparator(mO, QStringLiteral("mO2"));
    mOE = addMenuCommand(mO, QStringLiteral("mOE"), QStringLiteral("E&xit"), &Bday::mOE_Click);

    mU = addWindowMenu(QStringLiteral("&Edit"), QStringLiteral("mU"));
    mUCopy = addMenuCommand(
        mU, QStringLiteral("mUCopy"), QStringLiteral("&Copy"), &Bday::mUCopy_Click);
}

void Bday::createColors()
{
    GridBackgroundSelector::Config config;
    config.grid = Grid1;
    config.defaultColor = [this] { return backColor(Text2); };
    config.setStatusText = [this](const QString &t) { setStatusText(t); };
    config.showCaption = [this] { showCaptionInStatus(); };
    config.markColorsDirty = [this] { m_colors->gridBackgroundChosen(); };
    config.panelName = QStringLiteral("SSPanel4");
    SSPanel4 = new GridBackgroundSelector(face(), config);

    OrganizerColors::Surface s;
    s.dialogParent = this;
    s.panelColor = [this] { return backColor(Panel3D1); };
    // The system colour is refused when it would hide the texts or the headings.
    s.panelConflictColor = [this] { return Label5->palette().color(QPalette::WindowText); };
    // The panel only frames the texts: any colour from the dialog is taken.
    s.panelDialogColorChecked = false;
    s.applyPanelColor = [this](const QColor &c) { setBackColor(Panel3D1, c); };
    s.textColor = [this] { return Label5->palette().color(QPalette::WindowText); };
    s.textConflictColor = [this] { return backColor(Panel3D1); };
    s.applyTextColor = [this](const QColor &c) {
        setForeColor(Label5, c);
        setForeColor(Label6, c);
    };
    s.systemPanelColor = [this] { return backColor(Label9); };
    s.setStatusText = [this](const QString &t) { setStatusText(t); };
    s.showCaption = [this] { showCaptionInStatus(); };
    m_colors = new OrganizerColors(
        { SettingsFiles::BirthyearPanelColor, SettingsFiles::BirthyearTextColor,
            SettingsFiles::BirthyearGridBackground },
        s, SSPanel4);
}

void Bday::connectControls()
{
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Combo1, &QComboBox::editTextChanged, this, [this] {
        if (!m_settingText)
            Combo1_Change();
    });
    onGotFocus(Combo1, [this] { Combo1_GotFocus(); });
    onKeyDown(Combo1, [this](int &keyCode, int) { Combo1_KeyDown(keyCode); });
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command3, [this] { Command3_Click(); });
    onClick(Command4, [this] { Command4_Click(); });
    onClick(Command5, [this] { Command5_Click(); });
    onClick(Command6, [this] { Command6_Click(); });
    onClick(Command7, [this] { mOE_Click(); });
    onKeyDown(Text1, [this](int &keyCode, int) { Text1_KeyDown(keyCode); });
    // The chart's columns fill the grid whatever size the window gives it.
    connect(Grid1, &TableGrid::viewportResized, this, [this] { layOutCostColumns(); });
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingText)
            Text1_Change();
    });

    // The side Exit button still closes the window while its menu item is off (Input/Edit).
    bindCommands<Bday>({ { 1, mOBC }, { 2, mOCol }, { 3, mOTC }, { 4, mUCopy }, { 5, mH },
                           { 6, &Bday::mOE_Click } },
        &Bday::mOE_Click);

    onWindowKeyDown(this, [this](int &keyCode, int) {
        if (keyCode != 27)
            return;
        keyCode = 0;
        // The innermost thing open closes first: the selector lies over the chart.
        if (SSPanel4->isVisible())
            SSPanel4->ApplyGridBackgroundChoice(GridBackgroundSelector::Cancel);
        else if (Panel3D7->isVisible())
            Command1_Click();
        else if (Panel3D8->isVisible())
            Command5_Click();
        else
            mOE_Click();
    });

    // The Options menu comes up on a right click anywhere but on the hidden colour box, the
    // year list and the grid background selector.
    QList<QWidget *> noPopup { Text2, Combo1, SSPanel4 };
    noPopup << SSPanel4->findChildren<QWidget *>();
    keepOptionsPopupOff(noPopup);
    // A click the selector's parts leave unused goes no further, to the window's surface.
    SSPanel4->setAttribute(Qt::WA_NoMousePropagation);
}

// ---------------------------------------------------------------------------------------------
// Load, activation, unload

void Bday::Form_Load()
{
    m_toldUnreadable = false;
    // The colours as designed; the stored ones replace them.
    setBackColor(Panel3D1, colorFromNumber(LightGrey));
    setForeColor(Label5, Qt::black);
    setForeColor(Label6, Qt::black);
    SSPanel4->hide();
    SSPanel4->button(GridBackgroundSelector::UseAbove)->setEnabled(false);
    SSPanel4->forgetChoice();
    GridBackgroundSelector::clearWallpaper(Grid1);
    GridBackgroundSelector::setBackColor(Grid1, backColor(Text2));
    m_colors->LoadPanelColors();

    YearListLimit = BirthYear::YearListLimit;
    m_settingText = true;
    Combo1->clear();
    Combo1->addItems(BirthYear::yearTexts());
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    m_settingText = false;
    Cordane1::WorkValue = YearListLimit + 1;

    ShownYear = 0;
    InputDirty = 0;
    EditSide = 0;
    RecordBuffer = {};
    Panel3D5->setCaption(QString());
    Panel3D6->setCaption(QString());
    Label5->clear();
    Label6->clear();
    Label2->clear();
    Label3->clear();
    Label4->clear();
    m_settingText = true;
    Text1->clear();
    m_settingText = false;
    Panel3D7->hide();
    Panel3D8->hide();
    Command1->setText(FiveCaption);
    Command4->setEnabled(false);
    mOSave->setEnabled(false);
    ResetEditMode();
    enableSelectorItem(false);
    enableCopyItem(false);

    SetUpCostGrid();
    LoadCostChart();

    const QColor panel = backColor(Label9);
    for (QWidget *w : { static_cast<QWidget *>(SSPanel4), static_cast<QWidget *>(Panel3D2),
             static_cast<QWidget *>(Panel3D3), static_cast<QWidget *>(Panel3D5),
             static_cast<QWidget *>(Panel3D6), static_cast<QWidget *>(Panel3D7),
             static_cast<QWidget *>(Panel3D8) })
        setBackColor(w, panel);
    setBackColor(Combo1, backColor(Text2));
    setBackColor(Text1, backColor(Text2));
    Cordane1::PrintFontUnderline = false;
    Cordane1::PrintFontStrikethru = false;
}

void Bday::Form_Activate()
{
    ActivateChromeLayout();
    SSPanel4->move((Panel3D1->width() - SSPanel4->width()) / 2 + Panel3D1->x(), SSPanel4->y());
    showCaptionInStatus();
    SetUpCostGrid();
    QCoreApplication::processEvents();
    ActivateChromeShow();
    Cordane1::RestorePointer();
}

bool Bday::Form_QueryUnload()
{
    // Input not yet saved is offered for saving however the window closes.
    if (InputDirty != 1)
        return false;
    Cordane1::parkAnswer(host().messageBox(
        { MsgIcon::Question, MsgButtons::YesNoCancel, 1, InputEditTitle, saveQuestion(ShownYear) },
        this));
    if (Cordane1::parkedAnswer() == MsgAnswer::Yes)
        return !Command4_Click();
    if (Cordane1::parkedAnswer() == MsgAnswer::No) {
        dropInput();
        return false;
    }
    return true;
}

void Bday::Form_Unload()
{
    SSPanel4->CloseGridBackgroundSelector();
    m_colors->AskSavePanelColorsIfChanged();
    ShownYear = 0;
    InputDirty = 0;
    YearListLimit = 0;
}

void Bday::mOE_Click()
{
    Cordane1::WorkValue = 0;
    Unload();
}

void Bday::SideToolbarButtonClick(int index)
{
    // The colours are not changed while the chart covers the texts.
    if (Panel3D7->isVisible() && (index == 2 || index == 3)) {
        host().beep();
        return;
    }
    ChromeWindow::SideToolbarButtonClick(index);
}

// ---------------------------------------------------------------------------------------------
// The year

void Bday::enableSelectorItem(bool on)
{
    mOBC->setEnabled(on);
}

void Bday::enableCopyItem(bool on)
{
    mUCopy->setEnabled(on);
}

bool Bday::textShown() const
{
    return !Label5->text().trimmed().isEmpty() || !Label6->text().trimmed().isEmpty();
}

void Bday::Combo1_Change()
{
    enableSelectorItem(false);
}

bool Bday::checkUnsavedInput()
{
    if (InputDirty != 1)
        return true;
    Cordane1::parkAnswer(
        host().messageBox({ MsgIcon::Question, MsgButtons::YesNo, 1, QStringLiteral("Quillmere"),
                              saveQuestion(ShownYear) },
            this));
    if (Cordane1::parkedAnswer() == MsgAnswer::Yes)
        return Command4_Click();
    dropInput();
    return true;
}

void Bday::Combo1_GotFocus()
{
    checkUnsavedInput();
}

void Bday::Combo1_Click()
{
    if (!checkUnsavedInput()) {
        // The input could not be saved: the year stays, and so does the input.
        m_settingText = true;
        Combo1->setEditText(ShownYear ? QString::number(ShownYear) : QString());
        m_settingText = false;
        return;
    }
    enableSelectorItem(false);
    ResetEditMode();
    LoadYearRecord();
}

void Bday::Combo1_KeyDown(int &keyCode)
{
    if (keyCode != 13)
        return;
    keyCode = 0;
    if (!BirthYear::parseYear(Combo1->currentText()))
        return;
    if (!checkUnsavedInput())
        return;
    ResetEditMode();
    LoadYearRecord();
}

void Bday::LoadYearRecord()
{
    const std::optional<int> year = BirthYear::parseYear(Combo1->currentText());
    if (!year)
        return;
    showYear(*year);
}

void Bday::showYear(int year)
{
    Cordane1::ShowHourglass();
    enableCopyItem(true);
    Command1->setText(FiveCaption);
    // The chart closes; a grid background selector open beside it stays, as on closing the
    // chart by its button.
    Panel3D7->hide();
    ShownYear = year;
    Label3->setText(QString::number(ShownYear));
    ReadOutcome found = ReadOutcome::Read;
    RecordBuffer = BirthYear::readYear(ShownYear, &found);
    if (found == ReadOutcome::Unreadable && !m_toldUnreadable) {
        m_toldUnreadable = true;
        Cordane1::ShowUnreadableFile(QLatin1String(BirthYear::FileName), this);
    }
    const QString y = QString::number(year);
    m_settingText = true;
    if (Combo1->currentText().trimmed() != y)
        Combo1->setEditText(y);
    // The year shown is the list's entry too: a typed year that stayed only text would be picked
    // from the list (Combo1_Click) when the focus leaves the box, closing the Input/Edit panel
    // that the year had just been loaded for.
    Combo1->setCurrentIndex(Combo1->findText(y));
    m_settingText = false;
    Panel3D5->setCaption(SeriousHeading + y);
    Panel3D6->setCaption(LighterHeading + y);
    Label5->setText(RecordBuffer.SeriousSide);
    Label6->setText(RecordBuffer.LighterSide);
    Cordane1::RestorePointer();
}

// ---------------------------------------------------------------------------------------------
// The cost chart

void Bday::Command1_Click()
{
    if (Command1->text().left(5) == QLatin1String("&Five")) {
        const QString chartStatus = QStringLiteral("Five Year Cost Chart");
        setStatusText(chartStatus);
        // The Input/Edit panel closes first, asking about unsaved input: kept open (Cancel, or a
        // save that failed), it stays as it was, its input with it, and the chart does not open.
        if (Panel3D8->isVisible()) {
            if (!Command5_Click())
                return;
            setStatusText(chartStatus);
        }
        enableCopyItem(false);
        enableSelectorItem(true);
        Command1->setText(CloseChartCaption);
        Panel3D7->raise();
        Panel3D7->show();
        mOF->setVisible(false);
        mOC->setVisible(true);
        // The focus that the Input/Edit button loses goes to the chart's own button.
        const bool focusLeaves = Command6->hasFocus();
        if (focusLeaves)
            releaseFocus(Command6);
        Command6->setEnabled(false);
        mOI->setEnabled(false);
        if (focusLeaves)
            giveFocus(Command1);
        return;
    }
    // A selector still open stays open, its preview on the grid: it lies in the window's main
    // panel, not in the chart, and only its own buttons (or Esc) settle it.
    showCaptionInStatus();
    enableSelectorItem(false);
    enableCopyItem(ShownYear != 0 && textShown());
    Command1->setText(FiveCaption);
    // A chart that held the focus (in its grid) gives it to the button that opens it again;
    // the focus anywhere else (the year box, after Alt+F and Esc) stays where it is, so the
    // next key goes on there.
    const bool chartHeldFocus = Panel3D7->isAncestorOf(focusWidget());
    closePanel(Panel3D7, chartHeldFocus ? Command1 : nullptr);
    mOF->setVisible(true);
    mOC->setVisible(false);
    // Input/Edit stays off while its panel is open.
    const bool inputOpen = Panel3D8->isVisible();
    Command6->setEnabled(!inputOpen);
    mOI->setEnabled(!inputOpen);
}

void Bday::SetUpCostGrid()
{
    layOutCostColumns();
    for (int c = 0; c <= BirthYear::CostItems; ++c) {
        Grid1->setColAlignment(c, Qt::AlignCenter);
        Grid1->setFixedAlignment(c, Qt::AlignCenter);
        Grid1->setTextMatrix(0, c, BirthYear::costHeader(c));
    }
    for (int r = 1; r <= BirthYear::CostRows; ++r) {
        const QString year = BirthYear::costYearText(r);
        Grid1->setTextMatrix(r, 0, year);
    }
}

void Bday::layOutCostColumns()
{
    const QList<int> widths = BirthYear::costColumnWidths(Grid1->viewport()->width());
    for (int c = 0; c < widths.size(); ++c)
        Grid1->setColWidth(c, pixelsToTwips(widths[c]));
}

void Bday::LoadCostChart()
{
    for (int r = 1; r <= BirthYear::CostRows; ++r)
        for (int c = 1; c <= BirthYear::CostItems; ++c)
            Grid1->setTextMatrix(r, c, QString());
    const QStringList fields = BirthYear::readCostFields();
    for (int k = 0; k < fields.size(); ++k)
        Grid1->setTextMatrix(
            BirthYear::costRow(k), BirthYear::costColumn(k), BirthYear::currencyText(fields[k]));
}

// ---------------------------------------------------------------------------------------------
// Input/Edit

void Bday::Command6_Click()
{
    const std::optional<int> year = BirthYear::parseYear(Combo1->currentText());
    if (!year) {
        host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1, InputEditTitle,
                              QStringLiteral("First Select Year for Input or Editing!") },
            this);
        giveFocus(Combo1);
        return;
    }
    // A year typed but not yet loaded is loaded first, so what is edited and saved is the
    // year the panel names.
    if (*year != ShownYear)
        showYear(*year);
    enableCopyItem(false);
    setStatusText(InputEditTitle);
    Label2->clear();
    Label3->setText(QString::number(ShownYear));
    Label4->clear();
    InputDirty = 0;

    mOI->setVisible(false);
    mOE->setEnabled(false);
    for (QAction *a : { mOSide, mOL, mOSave, mOCl })
        a->setVisible(true);
    setTabStop(Combo1, false);
    setTabStop(Command1, false);
    if (Command6->hasFocus())
        releaseFocus(Command6);
    Command6->setEnabled(false);
    Command7->setEnabled(false);
    Command2->setEnabled(true);
    Command3->setEnabled(true);
    mOSide->setEnabled(true);
    mOL->setEnabled(true);

    Panel3D8->move(Panel3D8->x(), Panel3D4->height() / 2 - Panel3D8->height() / 2);
    Panel3D8->raise();
    Panel3D8->show();
    m_settingText = true;
    Text1->clear();
    m_settingText = false;
    giveFocus(Command5);
}

void Bday::Command2_Click()
{
    Panel3D8->move(Panel3D8->x(), Panel3D6->y());
    if (Command2->hasFocus())
        releaseFocus(Command2);
    Command2->setEnabled(false);
    mOSide->setEnabled(false);
    Command3->setEnabled(true);
    mOL->setEnabled(true);
    EditSide = 1;
    showSideText(Label5->text());
    Label4->setText(QStringLiteral("On The More Serious Side"));
    giveFocus(Text1);
}

void Bday::Command3_Click()
{
    Panel3D8->move(Panel3D8->x(), Panel3D5->y());
    if (Command3->hasFocus())
        releaseFocus(Command3);
    Command3->setEnabled(false);
    mOL->setEnabled(false);
    Command2->setEnabled(true);
    mOSide->setEnabled(true);
    EditSide = 2;
    showSideText(Label6->text());
    Label4->setText(QStringLiteral("On The Lighter Side"));
    giveFocus(Text1);
}

void Bday::showSideText(const QString &text)
{
    m_settingText = true;
    Text1->setPlainText(text);
    m_settingText = false;
    Text1->moveCursor(QTextCursor::End);
    showCounter(BirthYear::storedLength(plainTextOf(Text1)));
}

void Bday::Text1_KeyDown(int &keyCode)
{
    // Tab only moves on to the next control.
    if (keyCode == 9)
        return;
    if (!Label4->text().isEmpty()) {
        markInput();
        return;
    }
    keyCode = 0;
    refuseInput();
}

void Bday::markInput()
{
    InputDirty = 1;
    Command4->setEnabled(true);
    mOSave->setEnabled(true);
}

void Bday::refuseInput()
{
    host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1, InputEditTitle,
                          QStringLiteral("First select 'Side' to input or edit data!") },
        this);
    m_settingText = true;
    Text1->clear();
    m_settingText = false;
    giveFocus(Command2);
}

void Bday::showCounter(int length)
{
    Label2->setText(QString::number(length));
    setForeColor(Label2, colorFromNumber(BirthYear::counterColor(length)));
}

void Bday::Text1_Change()
{
    // Only what the user puts in comes here (the program sets the box's text past this step),
    // by a key, which has marked it already, or without one: a drop, a middle-button paste, an
    // input method. Each is input as a key's is, and refused the same way before a side is
    // chosen.
    if (Label4->text().isEmpty()) {
        refuseInput();
        return;
    }
    markInput();
    const QString text = plainTextOf(Text1);
    if (EditSide == 1)
        Label5->setText(text);
    else if (EditSide == 2)
        Label6->setText(text);
    else
        return;
    showCounter(BirthYear::storedLength(text));
}

bool Bday::Command4_Click()
{
    Cordane1::ShowHourglass();
    // The buffer takes the texts once they are written: it holds what the file holds.
    BirthYear::BirthYearRecord record = RecordBuffer;
    record.SeriousSide = Label5->text();
    record.LighterSide = Label6->text();
    const bool saved = BirthYear::writeYear(ShownYear, record);
    if (saved)
        RecordBuffer = record;
    Cordane1::RestorePointer();
    if (!saved) {
        host().messageBox(
            { MsgIcon::Exclamation, MsgButtons::OKOnly, 1, InputEditTitle,
                notSavedText(QString::fromLatin1(BirthYear::FileName),
                    QStringLiteral("The texts of %1 could not be written to \"%2\"; they "
                                   "have not been saved. They are still shown, so you can "
                                   "save again.")
                        .arg(ShownYear ? QString::number(ShownYear) : QStringLiteral("this year"),
                            QString::fromLatin1(BirthYear::FileName))) },
            this);
        return false;
    }
    InputDirty = 0;
    return true;
}

bool Bday::Command5_Click()
{
    if (InputDirty == 1) {
        Cordane1::parkAnswer(host().messageBox({ MsgIcon::Question, MsgButtons::YesNoCancel, 1,
                                                   InputEditTitle, saveQuestion(ShownYear) },
            this));
        showCaptionInStatus();
        if (Cordane1::parkedAnswer() == MsgAnswer::Yes) {
            if (!Command4_Click())
                return false;
        } else if (Cordane1::parkedAnswer() == MsgAnswer::No) {
            dropInput();
        } else {
            return false;
        }
    }
    if (textShown())
        enableCopyItem(true);
    ResetEditMode();
    showCaptionInStatus();
    // The focus, gone with the panel, goes back to the button that opened it.
    giveFocus(Command6);
    return true;
}

void Bday::dropInput()
{
    InputDirty = 0;
    Label5->setText(RecordBuffer.SeriousSide);
    Label6->setText(RecordBuffer.LighterSide);
    // A panel that stays open shows the side being edited as it is stored, ready to be edited
    // again.
    if (!Panel3D8->isVisible() || (EditSide != 1 && EditSide != 2))
        return;
    showSideText(EditSide == 1 ? RecordBuffer.SeriousSide : RecordBuffer.LighterSide);
}

void Bday::mOSave_Click()
{
    Command4_Click();
}

void Bday::mOCl_Click()
{
    Command5_Click();
}

void Bday::ResetEditMode()
{
    if (Panel3D8->isAncestorOf(focusWidget()))
        releaseFocus(Panel3D8);
    Panel3D8->hide();
    Command6->setEnabled(true);
    Command7->setEnabled(true);
    mOI->setEnabled(true);
    mOE->setEnabled(true);
    mOI->setVisible(true);
    setTabStop(Combo1, true);
    setTabStop(Command1, true);
    for (QAction *a : { mOSide, mOL, mOSave, mOCl })
        a->setVisible(false);
    mOC->setVisible(false);
    mOF->setVisible(true);
    showCaptionInStatus();
}

// ---------------------------------------------------------------------------------------------
// Colours, background and copy

void Bday::mOBC_Click()
{
    SSPanel4->OpenGridBackgroundSelector();
}

void Bday::mOCol_Click()
{
    m_colors->ChoosePanelColor();
}

void Bday::mOTC_Click()
{
    setStatusText(QStringLiteral("Text Color"));
    m_colors->ChooseTextColor();
    showCaptionInStatus();
}

void Bday::mUCopy_Click()
{
    Cordane1::ShowHourglass();
    QCoreApplication::processEvents();
    // The texts shown are those of the year loaded last, whatever the year box holds now.
    host().setClipboardText(
        BirthYear::clipboardText(QString::number(ShownYear), Label5->text(), Label6->text()));
    Cordane1::RestorePointer();
    host().messageBox(
        { MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Copy Option"),
            QStringLiteral("Selected Data has been copied to the Windows Clipboard.") },
        this);
}
