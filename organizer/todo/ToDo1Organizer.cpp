// The to-do window's organizer parts: the print preview with the list and the worksheet, the
// spelling check, the clipboard copy, the grid background and the colours.

#include "ToDo1.h"

#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "GridBackgroundSelector.h"
#include "Host.h"
#include "OrganizerColors.h"
#include "Panel3D.h"
#include "PrintDocument.h"
#include "PrintFitting.h"
#include "PrintFont.h"
#include "PrintPreviewPanel.h"
#include "TablePrintout.h"
#include "ToDo1Design.h"
#include "ToDoCopy.h"
#include "ToDoGrid.h"
#include "ToDoSpelling.h"
#include "Twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

using namespace pastimo;
using namespace Cordane1;

using ToDo1Design::LoadingSentinel;

namespace {

const QString WorksheetStatus = QStringLiteral("Print To Do Worksheet");

// The sizes the previews of the list and of the worksheet start from, points. Each printout
// keeps its words at least as far from the paper's edges at any size as they stand at its own.
constexpr double ListSize = 14;
constexpr double WorksheetSize = 18;

// The worksheet at `size`, with or without its lines, its words within `kept`.
void layOutWorksheet(PrintDocument &doc, double size, bool lines, const PrintFitting::Room &kept)
{
    doc.setFontSize(size);
    const double w = doc.pageWidth();
    const double bottom = doc.pageHeight() - doc.marginBottom();
    doc.setCurrentY(360);
    const int lineHeight = int(std::lround(doc.textHeight(QStringLiteral("P")) + 10));
    const double limit = doc.pageHeight() - lineHeight - 300;
    if (lines)
        doc.drawLine(2, doc.currentY(), w - 8, doc.currentY());
    const double top = doc.currentY();
    // The title keeps within the margins, each header within its column between the frame
    // and the dividers, at any size.
    PrintFitting::printTitle(
        doc, QStringLiteral("To Do Item Worksheet"), w / 2, PrintFitting::titleRoom(doc));
    if (lines)
        doc.drawLine(2, doc.currentY(), w - 8, doc.currentY());
    doc.setCurrentY(doc.currentY() + 20);
    doc.setFontSize(size - 4);
    const double header = doc.currentY();
    using PrintFitting::PaperEdge;
    using PrintFitting::within;
    const double half = PrintFitting::HeaderGap / 2;
    PrintFitting::printRow(doc,
        { { QStringLiteral("Priority"), w / 20, within({ PaperEdge, w / 10 - half }, kept) },
            { QStringLiteral("To Do Item"), w / 2.9, { w / 10 + half, w / 1.65 - half } },
            { QStringLiteral("To Do Date"), w / 1.43, { w / 1.65 + half, w / 1.25 - half } },
            { QStringLiteral("Actual Date"), w / 1.12,
                within({ w / 1.25 + half, w - PaperEdge }, kept) } });
    doc.setCurrentY(doc.currentY() + 20);
    if (lines)
        doc.drawLine(2, doc.currentY(), w - 10, doc.currentY());
    doc.setCurrentY(doc.currentY() + 100);
    // Blank rows while they fit on the one page.
    const double rowHeight = doc.textHeight();
    while (doc.currentY() < limit && doc.currentY() + rowHeight <= bottom) {
        doc.printText(QString());
        const double y = doc.currentY();
        if (lines) {
            doc.drawLine(2, top, 2, y);
            doc.drawLine(w - 10, top, w - 10, y);
            doc.drawLine(w / 10, header - 10, w / 10, y);
            doc.drawLine(w / 1.65, header - 20, w / 1.65, y);
            doc.drawLine(w / 1.25, header - 20, w / 1.25, y);
            doc.drawLine(2, y, w - 6, y);
        }
        doc.setCurrentY(y + 100);
    }
}

// The entry box's design face, from which the printouts take their font.
QFont entryDesignFont()
{
    return QFont(QStringLiteral("MS Sans Serif"));
}

} // namespace

void ToDo1::createOrganizerParts()
{
    PrintPreviewPanel::Config pc;
    pc.disabledMenus = { mO->menuAction(), mE1->menuAction() };
    pc.render = [this] { renderCurrentPrintout(); };
    pc.autoSizeLetters = [this] { return statusText() == WorksheetStatus ? 62 : 76; };
    pc.setStatusText = [this](const QString &t) { setStatusText(t); };
    // Closing the preview gives the "As of" option back as well.
    pc.showCaption = [this] {
        showCaptionInStatus();
        SSCheck81->setEnabled(true);
    };
    pc.printRangeCaption = QStringLiteral("Only Rows with a To Do Item");
    pc.guideLinesRecord = SettingsFiles::NotesGuideLinesOption;
    pc.enlargedLeft = 60;
    pc.enlargedMargin = 120;
    pc.threeDNames = true;
    SSPanel80 = new PrintPreviewPanel(Panel3D1, pc);
    SSPanel80->setGeometry(twipsRect(330, 160, 9135, 6990));
    QGroupBox *options = SSPanel80->printOptionsFrame();
    SSCheck80 = makeCheck(QStringLiteral("SSCheck80"), options, { 120, 300, 2880, 330 },
        QStringLiteral("Print Grid Lines"));
    SSCheck81 = makeCheck(QStringLiteral("SSCheck81"), options, { 120, 690, 2880, 330 },
        QStringLiteral("Print 'As of' date on each page"));
    onClick(SSCheck80, [this] { TogglePrintGridLines(); });
    onClick(SSCheck81, [this] { TogglePrintAsOfDate(); });
    connect(SSPanel80->printRangeOption(), &QRadioButton::clicked, this,
        [this] { renderCurrentPrintout(); });
    // The panel lays out its own controls whenever it is resized: the window's elastic layout
    // stretches the panel and leaves its insides to it.
    for (QWidget *c : SSPanel80->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        c->setProperty("elasticSkip", true);

    GridBackgroundSelector::Config gc;
    gc.grid = VSGd1;
    gc.defaultColor = [this] { return Text2->palette().color(QPalette::Base); };
    gc.setStatusText = [this](const QString &t) { setStatusText(t); };
    gc.showCaption = [this] { showCaptionInStatus(); };
    gc.markColorsDirty = [this] { Colors->gridBackgroundChosen(); };
    gc.selectFirstCell = [this] { setCurrentCell(1, 1); };
    gc.keepChoiceOnCancel = true;
    gc.panelName = QStringLiteral("SSPanel4");
    SSPanel4 = new GridBackgroundSelector(Panel3D1, gc);

    OrganizerColors::Surface s;
    s.dialogParent = this;
    s.panelColor = [this] { return backColor(Panel3D1); };
    s.applyPanelColor = [this](const QColor &c) { setBackColor(Panel3D1, c); };
    s.textColor = [this] { return VSGd1->palette().color(QPalette::Text); };
    s.textConflictColor = [this] { return GridBackgroundSelector::backColor(VSGd1); };
    s.applyTextColor = [this](const QColor &c) { setForeColor(VSGd1, c); };
    s.systemPanelColor = [this] { return backColor(Label2); };
    s.setStatusText = [this](const QString &t) { setStatusText(t); };
    s.showCaption = [this] { showCaptionInStatus(); };
    Colors = new OrganizerColors({ SettingsFiles::ToDoPanelColor, SettingsFiles::ToDoGridTextColor,
                                     SettingsFiles::ToDoGridBackground },
        s, SSPanel4);

    ToDoSpelling::Config sc;
    sc.item = [this](int r) { return cell(r, 1); };
    sc.setItem = [this](int r, const QString &text) { setCell(r, 1, text); };
    sc.showRow = [this](int r) {
        setCurrentCell(r, 1);
        VSGd1->scrollTo(VSGd1->model()->index(r - 1, 1));
        holdPick();
    };
    sc.rowCorrected = [this](int r, const QString &before) {
        const ToDoFiles::ItemNameList::Result result = m_logic.ReplaceName(before, cell(r, 1));
        refreshNameList();
        reportNamesNotSaved(result.written);
        if (result.changed)
            Text1_0->clear();
        m_logic.MarkDirty();
    };
    sc.rowDone = [this](int) { endPick(); };
    sc.markDirty = [this] { m_logic.MarkDirty(); };
    sc.setStatusText = [this](const QString &t) { setStatusText(t); };
    sc.showCaption = [this] { showCaptionInStatus(); };
    sc.dialogParent = this;
    Spelling = new ToDoSpelling(new SpellChecker(systemSpellingEngine(), this), sc, this);
}

// Load steps of the colours and the print preview.
void ToDo1::loadColorsAndPrintSettings()
{
    // What a missing or unreadable record leaves: a dark cyan panel and black grid text.
    setBackColor(Panel3D1, colorFromNumber(DarkCyan));
    setForeColor(VSGd1, QColor(Qt::black));
    GridBackgroundSelector::clearWallpaper(VSGd1);
    Colors->LoadPanelColors();
    SSPanel4->forgetChoice();

    WorkValue = LoadingSentinel;
    SSCheck80->setChecked(true);
    SSCheck81->setChecked(true);
    SSCheck81->setEnabled(true);
    m_logic.ResetPrintOptions();
    SSPanel80->LoadGuideLinesSetting();
    WorkValue = 0;

    Spelling->LoadAutoCorrectList();
    PrintFontUnderline = false;
    PrintFontStrikethru = false;
    PrintFontColor = QString::number(numberFromColor(VSGd1->palette().color(QPalette::Text)));
}

void ToDo1::AttachSpellChecker()
{
    Spelling->AttachSpellChecker(Text1_0);
}

// ---------------------------------------------------------------------------------------------
// Spelling

void ToDo1::mOSpell_Click()
{
    setCurrentCell(1, 1);
    Spelling->RunSpellingCheck();
    spellingCheckEnded();
}

// ---------------------------------------------------------------------------------------------
// Clipboard copy

void ToDo1::mECopy_Click()
{
    const QString name
        = PrintFontName.isEmpty() ? QStringLiteral("Times New Roman") : PrintFontName;
    const double size = PrintFontSize > 0 ? PrintFontSize : 10;
    const QFontMetricsF metrics(PrintDocument::layoutFont(
        name, size, PrintFontBold, PrintFontItalic, PrintFontUnderline, PrintFontStrikethru));
    const ToDoCopy::TextWidth width
        = [&metrics](const QString &text) { return metrics.horizontalAdvance(text); };
    host().setClipboardText(ToDoCopy::copyText(Label7->text(), gridRows(), width));
    host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Copy Option"),
                          QStringLiteral("Data has been copied to the Windows Clipboard.") },
        this);
}

// ---------------------------------------------------------------------------------------------
// Printouts

void ToDo1::mOPrt_Click()
{
    SSPanel80->printRangeOption()->setText(QStringLiteral("Only Rows with a To Do Item"));
    bool any = false;
    for (int r = 1; r <= ItemRows && !any; ++r)
        any = !cell(r, 1).isEmpty();
    m_logic.ChoosePrintout(ToDoList::ListPrintout);
    if (!SSPanel80->OpenPrintPreview(entryDesignFont(), ListSize, any))
        return;
    SSCommandsEnabled();
}

void ToDo1::mOW_Click()
{
    SSPanel80->printRangeOption()->setText(QStringLiteral("Print To Do Item Worksheet"));
    m_logic.ChoosePrintout(ToDoList::WorksheetPrintout);
    SSCheck81->setEnabled(false);
    // The status text chooses the worksheet for every later rendering of the panel.
    setStatusText(WorksheetStatus);
    SSPanel80->OpenPrintPreview(entryDesignFont(), WorksheetSize);
    setStatusText(WorksheetStatus);
    RestorePointer();
}

void ToDo1::SSCommandsEnabled()
{
    SSPanel80->command(0)->setEnabled(true);
    SSPanel80->command(1)->setEnabled(true);
}

void ToDo1::renderCurrentPrintout()
{
    if (m_logic.worksheetMode() == ToDoList::WorksheetPrintout)
        RenderWorksheetPrintout();
    else
        RenderGridPrintout();
    SSPanel80->refresh();
}

QString ToDo1::dateLine() const
{
    if (m_logic.printAsOfEachPage() == 1)
        return {};
    return QStringLiteral("As of  ")
        + QLocale(QLocale::English, QLocale::UnitedStates)
              .toString(today(), QStringLiteral("dddd, MMMM d, yyyy"));
}

void ToDo1::RenderGridPrintout()
{
    m_logic.ChoosePrintout(ToDoList::ListPrintout);
    PrintDocument &doc = SSPanel80->document();
    PrintFont::BeginPrintout(doc);
    TablePrintout::Layout layout;
    layout.title = QStringLiteral("To Do List");
    layout.dateLine = dateLine();
    layout.columns
        = { { QStringLiteral("To Do Item"), { 5.2 }, TablePrintout::Masked25, { 0, 360 } },
              { QStringLiteral("To Do Date"), { 1.9 }, TablePrintout::Centred, { 1.9 } },
              { QStringLiteral("Actual Date"), { 1.2 }, TablePrintout::Centred, { 1.2 } } };
    layout.separators = { { 2.7 }, { 1.47 } };
    layout.gridLines = m_logic.noPrintGridLines() == 0;
    layout.gapAboveHeaders = 30;
    layout.gapBelowHeaders = 100;
    layout.startSize = ListSize;
    QList<QStringList> rows;
    for (int r = 1; r <= ItemRows; ++r)
        if (!cell(r, 1).isEmpty())
            rows << QStringList { cell(r, 1), cell(r, 2).trimmed(), cell(r, 3).trimmed() };
    TablePrintout::PrintTableRows(doc, layout, rows);
    doc.endDoc();
    RestorePointer();
}

void ToDo1::RenderWorksheetPrintout()
{
    SSPanel80->updateFontCaptions();
    QCoreApplication::processEvents();
    PrintDocument &doc = SSPanel80->document();
    PrintFont::BeginPrintout(doc);
    const bool lines = m_logic.noPrintGridLines() == 0;
    const PrintFitting::Room kept = PrintFitting::keptRoom(doc, [&](PrintDocument &atStart) {
        layOutWorksheet(atStart, WorksheetSize, lines, PrintFitting::Anywhere);
    });
    layOutWorksheet(doc, float(PrintFontSize), lines, kept);
    doc.endDoc();
}

void ToDo1::TogglePrintGridLines()
{
    m_logic.ChoosePrintGridLines(SSCheck80->isChecked());
    if (WorkValue == LoadingSentinel)
        return;
    QCoreApplication::processEvents();
    if (SSPanel80->isVisible())
        renderCurrentPrintout();
}

void ToDo1::TogglePrintAsOfDate()
{
    m_logic.ChooseAsOfDateOnEachPage(SSCheck81->isChecked());
    if (WorkValue == LoadingSentinel)
        return;
    QCoreApplication::processEvents();
    if (SSPanel80->isVisible()) {
        RenderGridPrintout();
        SSPanel80->refresh();
    }
}

// ---------------------------------------------------------------------------------------------
// Grid background and colours

void ToDo1::mOBC_Click()
{
    // Closing the selector from the menu brings the stored background back, as Cancel does, so
    // the grid never shows a background that would not be saved.
    if (SSPanel4->isVisible()) {
        SSPanel4->ApplyGridBackgroundChoice(GridBackgroundSelector::Cancel);
        return;
    }
    SSPanel4->OpenGridBackgroundSelector();
    if (SSPanel4->isVisible()) {
        SSPanel4->move((Panel3D1->width() - SSPanel4->width()) / 2, twipsToPixels(255));
        SSPanel4->raise();
    }
}

void ToDo1::mOTC_Click()
{
    Colors->ChooseTextColor();
}

void ToDo1::mOC_Click()
{
    Colors->ChoosePanelColor();
}
