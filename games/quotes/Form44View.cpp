// The famous quotes window showing the game as it stands: the boards, the buttons with their
// captions, the option buttons, the panels, the menus with their marks and the grids.
#include "Form44.h"

#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "DialogFace.h"
#include "Panel3D.h"
#include "TableGrid.h"
#include "TextConversion.h"
#include "Toolbar.h"
#include "Twips.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTimer>

#include <cmath>

using namespace pastimo;

namespace {

QString startCaption(StartStep step)
{
    switch (step) {
    case StartStep::Start:
        return QStringLiteral("&Start");
    case StartStep::End:
        return QStringLiteral("&End");
    case StartStep::Next:
        return QStringLiteral("&Next");
    }
    return {};
}

QString checkCaption(CheckStep step)
{
    switch (step) {
    case CheckStep::Check:
        return QStringLiteral("&Check");
    case CheckStep::Continue:
        return QStringLiteral("&Cont.");
    case CheckStep::Report:
        return QStringLiteral("Perf&Rp");
    }
    return {};
}

// What a count panel is for, from its heading: "# Moves" is the number of moves.
QString readoutPurpose(const QString &heading)
{
    if (heading.startsWith(QLatin1String("# ")))
        return QStringLiteral("Number of ") + heading.mid(2).toLower();
    return heading;
}

} // namespace

void Form44::refresh()
{
    if (m_dragging && m_logic.dragSource() == 0)
        cancelDrag();
    renderBoards();
    renderControls();
    renderMenus();
    renderGrids();
    if (m_logic.timerRunning() && !Timer1->isActive())
        Timer1->start();
    else if (!m_logic.timerRunning() && Timer1->isActive())
        Timer1->stop();
}

void Form44::renderBoards()
{
    const bool single = m_logic.activityMode() != PanelMode::TwoPanels;
    const int upper = m_logic.upperFrameHeightForMode();
    Panel3D19->setGeometry(scaledRect(0, 0, 9570, upper));
    Panel3D1->setGeometry(scaledRect(60, 64, 9435, upper - 145));
    Panel3D20->setVisible(!single);

    for (int board = 0; board < 2; ++board) {
        const auto &model = board == 0 ? m_logic.label1() : m_logic.label2();
        const auto &labels = board == 0 ? Label1Boxes : Label2Words;
        for (int i = 0; i < QuotesGame::LabelCount; ++i) {
            QLabel *l = labels[i];
            const WordBox &b = model[i];
            if (l->text() != displayText(b.caption))
                l->setText(displayText(b.caption));
            if (i == QuotesGame::DirectionsIndex) {
                l->adjustSize();
                QWidget *parent = l->parentWidget();
                l->move(parent->width() / 2 - l->width() / 2, scaledRect(0, b.top, 0, 0).y());
            } else {
                l->setGeometry(scaledRect(b.left, b.top, b.width, b.height));
                setBackColor(l, paletteColor(b.back));
                describeShownText(
                    l, QStringLiteral("%1 %2").arg(board == 0 ? "Word box" : "Word").arg(i + 1));
            }
            if (i != QuotesGame::DirectionsIndex)
                setForeColor(l, paletteColor(b.fore));
            l->setVisible(b.visible);
        }
    }
    colorDirections();
    renderAttribution();
    Panel3D6->move(Panel3D19->width() / 2 - Panel3D6->width() / 2, Panel3D6->y());
    Panel3D6->move(Panel3D6->x(), Panel3D1->height() - Panel3D6->height() - twipsToPixels(60));
    Panel3D7->move(Panel3D7->x(), Panel3D1->height() - Panel3D7->height() - twipsToPixels(60));
}

// The quote's attribution under the boxes of each board; the lower board's only in Two Panels.
void Form44::renderAttribution()
{
    const bool single = m_logic.activityMode() != PanelMode::TwoPanels;
    for (QLabel *l : { Label4, Label5 }) {
        l->setText(m_logic.controls().Attribution);
        l->adjustSize();
        l->move(l->parentWidget()->width() / 2 - l->width() / 2,
            scaledRect(0,
                l == Label4 ? m_logic.controls().UpperAttributionTop
                            : m_logic.controls().LowerAttributionTop,
                0, 0)
                .y());
        l->setVisible(m_logic.controls().AttributionVisible && !(l == Label5 && single));
    }
}

// The directions stand on the board itself, whose colour the user chooses: they take their
// designed colour where it reads on the board, black or white where it does not.
void Form44::colorDirections()
{
    for (int board = 0; board < 2; ++board) {
        QLabel *l = (board == 0 ? Label1Boxes : Label2Words)[QuotesGame::DirectionsIndex];
        const WordBox &b
            = (board == 0 ? m_logic.label1() : m_logic.label2())[QuotesGame::DirectionsIndex];
        setForeColor(l, readableTextColor(paletteColor(b.fore), backColor(l->parentWidget())));
    }
}

void Form44::applyPanelColor(int slot, const QColor &color, bool fallback)
{
    ChromeWindow::applyPanelColor(slot, color, fallback);
    colorDirections();
}

void Form44::renderControls()
{
    const QuotesControls &ui = m_logic.controls();
    setWindowTitle(ui.CaptionQuote > 0
            ? QStringLiteral("Famous Quotes - Quote %1").arg(ui.CaptionQuote)
            : QStringLiteral("Famous Quotes"));
    renderButtons();
    renderOptions();
    renderPanels();
    Toolbar2->button(3)->setEnabled(ui.SideShowErrorsEnabled);
    UpdateShowErrorsTooltip();
}

// The buttons: Start, Next or End and Check, Cont. or Perf&Rp by the game's state, and the
// report's button by what the report shows.
void Form44::renderButtons()
{
    const QuotesControls &ui = m_logic.controls();
    const QString start = startCaption(ui.Command1);
    Command1->setText(start);
    Command1->setAccessibleName(plainCaption(start));
    Command1->setEnabled(ui.Command1Enabled);
    const QString check = checkCaption(ui.Command3);
    Command3->setText(check);
    Command3->setAccessibleName(plainCaption(check));
    Command3->setEnabled(ui.Command3Enabled);
    Command5->setEnabled(ui.Command5Enabled);
    const QString view = ui.Report == ReportView::HallOfFame ? QStringLiteral("&View Perf. Report")
                                                             : QStringLiteral("&View Hall of Fame");
    Command9->setText(view);
    Command9->setAccessibleName(plainCaption(view));
    Command9->setVisible(ui.Command9Visible);
    Command10->setVisible(ui.Command10Visible);
}

// The option frames and buttons show the values; setting them raises no click.
void Form44::renderOptions()
{
    const QuotesControls &ui = m_logic.controls();
    Frame3D1->setEnabled(ui.Frame3D1Enabled);
    Frame3D2->setEnabled(ui.Frame3D2Enabled);
    Frame3D3->setEnabled(ui.Frame3D3Enabled);
    Option3D1[0]->setEnabled(ui.Option3D1OffEnabled);
    Option3D3[0]->setEnabled(ui.Option3D3ClickEnabled);
    Option3D3[1]->setEnabled(ui.Option3D3DragEnabled);

    const QScopedValueRollback<bool> rendering(m_rendering, true);
    auto select = [](auto &buttons, int index) {
        for (int i = 0; i < int(buttons.size()); ++i) {
            buttons[i]->setAutoExclusive(false);
            buttons[i]->setChecked(i == index);
            buttons[i]->setAutoExclusive(true);
        }
    };
    select(Option3D1, m_logic.timerOption() == 2 ? 1 : 0);
    select(Option3D2, m_logic.wordsPerBox() - 1);
    select(Option3D3, ui.PlaceOption);
    select(Option3D4, m_logic.quoteOrder());
    const bool selectable = m_logic.selectEnabled();
    Command7->setEnabled(selectable);
    Command8->setEnabled(selectable);
    Panel3D26->setEnabled(selectable);
    Panel3D26->setCaption(ui.QuoteNumberText);
}

// The panels over the boards (View Errors over the keys, the View Errors button over both), the
// clock, the selection and result, the hint and the counts.
void Form44::renderPanels()
{
    const QuotesControls &ui = m_logic.controls();
    Panel3D25->setVisible(ui.DisplayOptionVisible);
    Panel3D25->raise();
    const QString report = ui.Report == ReportView::HallOfFame
        ? QStringLiteral("Hall of Fame")
        : QStringLiteral("Performance Report");
    Panel3D12->setCaption(report);
    // The report's table is read by the caption of the panel that holds it.
    Grid1->setAccessibleName(report);
    // The report that closes gives the focus back to the button that opened it, not on to the
    // next control behind the report.
    if (!ui.ReportPanelVisible && ui.Command3Enabled
        && m_logic.focusRequested() == QuoteFocus::CheckButton)
        releaseFocus(Panel3D12);
    Panel3D12->setVisible(ui.ReportPanelVisible);
    Panel3D12->raise();
    Panel3D6->setVisible(ui.KeyboardVisible);
    Panel3D6->raise();
    Panel3D7->setCaption(QStringLiteral("VIEW ERRORS"));
    Panel3D7->setVisible(ui.ErrorsPanelVisible);
    Panel3D7->raise();
    Command19->setVisible(ui.Command19Visible);
    Command19->raise();

    Panel3D5->setVisible(ui.ClockPanelVisible);
    Panel3D5->setFloodPercent(ui.ClockFlood);
    Label7->setText(ui.ClockLabel);
    if (ui.ClockFontSize > 0)
        Label7->setFont(msSansSerifFont(ui.ClockFontSize, true));

    Panel3D10->setCaption(ui.SelectionText);
    Panel3D10->setFont(msSansSerifFont(ui.SelectionFontSize, true));
    Panel3D10->setForeColor(
        paletteColor(m_logic.selectionTextColor() == 1 ? QuotePalette::Blue : 0));
    for (Panel3D *p : { Panel3D16, Panel3D17, Panel3D18 })
        p->setVisible(ui.ScorePanelsVisible);
    Panel3D16->setCaption(ui.CorrectText);
    Panel3D17->setCaption(ui.WrongText);
    Panel3D18->setCaption(ui.BlankText);
    Panel3D23->setCaption(ui.HintText);
    Panel3D23->setVisible(ui.HintVisible);
    Panel3D23->raise();

    Panel3D11->setCaption(ui.CountHeading);
    Panel3D13->setCaption(ui.CountText);
    describeShownText(Panel3D13, readoutPurpose(ui.CountHeading));
    Panel3D14->setCaption(ui.ScoreHeading);
    // Over the accuracy bar the panel shows, and is read as, its figure rather than its caption.
    Panel3D15->setCaption(ui.ScoreText);
    Panel3D15->setFloodType(
        ui.ScoreFloodShown ? Panel3D::Flood::LeftToRight : Panel3D::Flood::None);
    Panel3D15->setFloodPercent(ui.ScoreFlood);
    describeShownText(Panel3D15, readoutPurpose(ui.ScoreHeading));
}

// Enabled and visible as the game leaves them; the marks that follow a value (words per box,
// timer, Show Errors) from it, the others as the commands set them.
void Form44::renderMenus()
{
    const QuotesControls &ui = m_logic.controls();
    // A submenu's items are off with it: a screen reader reaches them without the submenu.
    const bool modes = ui.mOOptEnabled && m_logic.modeCanBeChosen();
    mOOptMenu->menuAction()->setEnabled(ui.mOOptEnabled);
    for (QAction *a : { mOOpt1, mOOpt2, mOOpt3Menu->menuAction() })
        a->setEnabled(modes);
    for (QAction *a : mOOpt3Items)
        a->setEnabled(modes);
    mODOpt->setEnabled(ui.mODOptEnabled);
    mOPLow->setEnabled(ui.mOPLowEnabled);
    mOMMenu->menuAction()->setEnabled(ui.mOMEnabled);
    mOMClick->setEnabled(ui.mOMEnabled && ui.mOMClickEnabled);
    mOMDrag->setEnabled(ui.mOMEnabled);
    mOWMenu->menuAction()->setEnabled(ui.mOWEnabled);
    for (int i = 0; i < 4; ++i) {
        mOWItems[i]->setEnabled(ui.mOWEnabled);
        mOWItems[i]->setChecked(m_logic.wordsPerBox() == i + 1);
    }
    mOChk->setVisible(ui.Command3 != CheckStep::Continue);
    m_check->setEnabled(ui.mOChkEnabled);
    mOCon->setVisible(ui.Command3 == CheckStep::Continue);
    mORep->setEnabled(ui.mORepEnabled);
    mOEr->setVisible(ui.mOErVisible);
    mOEr->setChecked(m_logic.showErrorsOff() == 0);
    mOT->setEnabled(ui.mOTEnabled);
    mOT->setChecked(m_logic.timerOption() == 2);
    mOS->setVisible(ui.Command1 == StartStep::Start);
    mON->setVisible(ui.Command1 == StartStep::Next);
    mOE->setVisible(ui.Command1 == StartStep::End);
}

void Form44::renderGrids()
{
    if (m_logic.controls().ReportPanelVisible) {
        const QList<QStringList> rows = m_logic.gridRows();
        Grid1->setRows(int(rows.size()));
        Grid1->setCols(5);
        for (int c = 0; c < 5; ++c)
            Grid1->setColAlignment(c, Qt::AlignCenter);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 5; ++c)
                Grid1->setTextMatrix(r, c, rows[r].value(c));
    }
    if (m_logic.controls().ErrorsPanelVisible) {
        const QList<QStringList> rows = m_logic.errorsGridRows();
        const int cols = rows.isEmpty() ? 2 : int(rows[0].size());
        // Row 0 of the grid is its header row: the correct words, the entries below them.
        Grid2->setRows(2);
        Grid2->setCols(cols);
        const int width = pixelsToTwips(Grid2->viewport()->width()) / 5;
        for (int c = 0; c < cols; ++c) {
            Grid2->setColWidth(c, width);
            Grid2->setColAlignment(c, c == 0 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
        }
        for (int r = 0; r < rows.size() && r < 2; ++r)
            for (int c = 0; c < cols; ++c)
                Grid2->setTextMatrix(r, c, rows[r].value(c));
    }
}

QRect Form44::scaledRect(int left, int top, int width, int height) const
{
    // The elastic layout stretches the info panel in the full screen display; the boards'
    // boxes are placed by their design twips stretched by the same factor.
    const double sx = SSPanel1->width() / double(twipsToPixels(DesignInfoPanelWidth));
    const double sy = SSPanel1->height() / double(twipsToPixels(QuotesGame::DesignInfoPanelHeight));
    const QRect r = twipsRect(left, top, width, height);
    const int l = int(std::lround(r.x() * sx));
    const int t = int(std::lround(r.y() * sy));
    return { l, t, int(std::lround((r.x() + r.width()) * sx)) - l,
        int(std::lround((r.y() + r.height()) * sy)) - t };
}
