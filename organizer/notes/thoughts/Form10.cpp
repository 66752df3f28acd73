/*
 * Shows a collection of thoughts in one of two modes, General or Humorous, chosen from
 * `ThoughtMode` when the window loads. `createControls` lays the panels and buttons out in design
 * twips. `Form_Load` first resets them with `applyDesignState`, then loads the thoughts through
 * `m_logic` and, in Humorous mode, reshapes the panels and menus. `Form_Activate` reads the stored
 * panel colours and display font, shrinks the font until a test line fits the display area, and
 * positions the buttons in proportion to the main panel. Font and colour changes set
 * `ColorsDirty`, which leads to a save question when the window closes. Printing opens the shared
 * print preview panel, whose render callback draws the current thought. Shared values such as
 * `ActivityMode` and the `PrintFont` settings are cleared on both load and unload.
 */
#include "Form10.h"

#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "Host.h"
#include "Panel3D.h"
#include "Pictures.h"
#include "PrintFont.h"
#include "PrintPreviewPanel.h"
#include "ProgramFolder.h"
#include "Random.h"
#include "SettingsFiles.h"
#include "TextConversion.h"
#include "ThoughtPrintout.h"
#include "Toolbar.h"
#include "Twips.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <cmath>
#include <optional>

using namespace pastimo;
using namespace Cordane1;

namespace {

// The title is set to one of these captions by mode on every load.
const QString GeneralCaption = QStringLiteral("General Thoughts");
const QString HumorousCaption = QStringLiteral("Humorous Thoughts");
const QString DesignLabelCaption = QStringLiteral("Display Area");
// The test line of the display-font fit.
const QString FitTestLine = QString(27, QLatin1Char('N'));
// The design size of the information panel, twips.
constexpr int PanelWidth = 10200;
constexpr int PanelHeight = 6600;
// The light yellow of humorous panels whose stored colour cannot be used.
constexpr qint64 LightYellow = 0x80FFFF;
// The display font's size when its record holds no size.
constexpr double DefaultDisplaySize = 14;

// Lets queued layout and paint events run, so sizes read right afterwards reflect the change just
// made; it is used after each font step while shrinking.
void runPendingEvents()
{
    QCoreApplication::processEvents();
}

// These helpers read sizes in twips and set them from double twips rounded to the nearest twip, so
// proportional positions such as 0.124 of a width can be passed directly.
int widthTwips(const QWidget *w)
{
    return pixelsToTwips(w->width());
}

int heightTwips(const QWidget *w)
{
    return pixelsToTwips(w->height());
}

void setLeft(QWidget *w, double twips)
{
    w->move(twipsToPixels(int(std::lround(twips))), w->y());
}

void setTop(QWidget *w, double twips)
{
    w->move(w->x(), twipsToPixels(int(std::lround(twips))));
}

void setWidth(QWidget *w, double twips)
{
    w->resize(twipsToPixels(int(std::lround(twips))), w->height());
}

void setHeight(QWidget *w, double twips)
{
    w->resize(w->width(), twipsToPixels(int(std::lround(twips))));
}

QColor textColor(const QWidget *w)
{
    // The text colour is read back from the palette's `WindowText` role; it feeds the
    // colour-conflict checks and `PrintFontColor`.
    return w->palette().color(QPalette::WindowText);
}

// The truth value of a stored text ("True", "False" or a number); none when it has none.
std::optional<bool> truthValue(const QString &text)
{
    // Matching is trimmed and case insensitive. Numbers count too: "-1" is true and "0" is false.
    // Any other text gives no value, and the caller then keeps the design font's setting.
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = t.toDouble(&ok);
    if (ok)
        return number != 0;
    return std::nullopt;
}

// A font whose every property is its own, so that nothing is taken over from the panel the
// label sits on.
QFont ownFont(const QFont &font)
{
    // Calling every setter, even with the value the copy already holds, marks each property as
    // explicitly set on the font.
    QFont own = font;
    own.setFamily(font.family());
    own.setPointSizeF(font.pointSizeF());
    own.setBold(font.bold());
    own.setItalic(font.italic());
    own.setUnderline(font.underline());
    own.setStrikeOut(font.strikeOut());
    return own;
}

// Writes the same words that `truthValue` reads back when the settings are loaded.
QString truthText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

// Menus are built before controls because the print preview configuration in `createControls`
// refers to the `mO` and `mEdit` menus; `connectControls` needs both to exist.
Form10::Form10()
    : ChromeWindow(chromeParams())
{
    setWindowTitle(GeneralCaption);
    createMenus();
    createControls();
    connectControls();
    // The design size is 11865 by 8700 twips for the face, with the menu bar's height added so the
    // face keeps its full design height.
    resize(twipsToPixels(11865), twipsToPixels(8700) + menuBar()->sizeHint().height());
}

void Form10::createControls()
{
    // Kept for three uses: restoring `Label1` on each load, supplying the fallback family, bold
    // and italic when stored font records are unusable, and recognising the design face when
    // printing.
    m_designFont = ownFont(controlFont(QStringLiteral("MS Sans Serif"), DefaultDisplaySize));

    // The label whose colour is the system colour that "Default" stands for.
    Label2 = makeLabel(QStringLiteral("Label2"), face(), { 60, 60, 405, 405 });
    // `Label2` is never shown; it only carries a background colour, and `autoFillBackground` is
    // needed for that colour to be held in its palette and read back through `backColor(Label2)`.
    Label2->setAutoFillBackground(true);
    setBackColor(Label2, palette().color(QPalette::Button));
    Label2->hide();

    // Rectangles are left, top, width and height in twips, relative to the parent given.
    SSPanel1 = makePanel(QStringLiteral("SSPanel1"), face(), { 600, 600, PanelWidth, PanelHeight });
    SSPanel1->setAccessibleName(QStringLiteral("Thoughts"));

    Panel3D1 = makePanel(QStringLiteral("Panel3D1"), SSPanel1, { 1020, 660, 8160, 3600 });
    Panel3D1->setAccessibleName(QStringLiteral("Display frame"));
    Panel3D2 = makePanel(QStringLiteral("Panel3D2"), Panel3D1, { 120, 120, 7920, 3360 }, {},
        controlFont(QStringLiteral("MS Sans Serif"), 12, true));
    Panel3D2->setBevelOuter(Panel3D::Bevel::Inset);
    describeShownText(Panel3D2, QStringLiteral("Display area"));
    Label1 = makeLabel(QStringLiteral("Label1"), Panel3D2, { 0, 0, 1200, 300 }, {}, m_designFont);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setTextFormat(Qt::PlainText);
    describeShownText(Label1, QStringLiteral("Thought"));

    Panel3D5 = makePanel(QStringLiteral("Panel3D5"), SSPanel1, { 1020, 3630, 8160, 1900 });
    Panel3D5->setAccessibleName(QStringLiteral("Rest of the story frame"));
    Panel3D4 = makePanel(QStringLiteral("Panel3D4"), Panel3D5, { 120, 120, 7920, 1660 }, {},
        controlFont(QStringLiteral("MS Sans Serif"), 13.5, true));
    Panel3D4->setBevelOuter(Panel3D::Bevel::Inset);
    describeShownText(Panel3D4, QStringLiteral("The rest of the story"));

    Command1 = makeButton(
        QStringLiteral("Command1"), SSPanel1, { 1265, 4760, 1500, 450 }, QStringLiteral("&Start"));
    Command4 = makeButton(
        QStringLiteral("Command4"), SSPanel1, { 3366, 4760, 1500, 450 }, QStringLiteral("S&earch"));
    Command2 = makeButton(
        QStringLiteral("Command2"), SSPanel1, { 5406, 4760, 1500, 450 }, QStringLiteral("&Print"));
    Command3 = makeButton(
        QStringLiteral("Command3"), SSPanel1, { 7446, 4760, 1500, 450 }, QStringLiteral("E&xit"));

    // The search panel overlaps the button row and stays hidden until a search is started.
    Panel3D3 = makePanel(QStringLiteral("Panel3D3"), SSPanel1, { 1265, 4570, 6000, 850 },
        QStringLiteral("  Enter Word(s) for Search"));
    Panel3D3->setCaptionAlignment(Qt::AlignLeft | Qt::AlignTop);
    Panel3D3->setWordWrap(false);
    Text1 = makeTextBox(QStringLiteral("Text1"), Panel3D3, { 120, 330, 3500, 360 });
    Text1->setAccessibleName(QStringLiteral("Word(s) for search"));
    Command5 = makeButton(
        QStringLiteral("Command5"), Panel3D3, { 3720, 300, 1050, 420 }, QStringLiteral("&New"));
    Command6 = makeButton(
        QStringLiteral("Command6"), Panel3D3, { 4860, 300, 1050, 420 }, QStringLiteral("&Close"));
    Panel3D3->hide();

    // While the preview is open, the Options and Edit menus are disabled. The preview draws
    // through `render`, which calls `RenderPrintPreview`.
    PrintPreviewPanel::Config c;
    c.disabledMenus = { mO->menuAction(), mEdit->menuAction() };
    c.render = [this] { RenderPrintPreview(); };
    c.autoSizeLetters = [] { return 42; };
    c.setStatusText = [this](const QString &text) { setStatusText(text); };
    c.showCaption = [this] { showCaptionInStatus(); };
    c.opener = [this] { return Command2; };
    c.printRangeCaption = QStringLiteral("Entire Thought");
    c.guideLinesRecord = SettingsFiles::NotesGuideLinesOption;
    c.threeDNames = true;
    // Created last, after the menus it disables and the `Command2` button it names already exist.
    SSPanel80 = new PrintPreviewPanel(face(), c);
    // The preview panel lays out its own controls over the whole window; the thought keeps
    // its own size and is centred again when the display area changes size.
    SSPanel80->setProperty("elasticSkip", true);
    Label1->setProperty("elasticSkip", true);

    // Tab order follows the buttons' left-to-right placement; the search box forms a separate
    // chain with its own two buttons.
    setTabOrder(Command1, Command4);
    setTabOrder(Command4, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Text1, Command5);
    setTabOrder(Command5, Command6);
}

void Form10::createMenus()
{
    // The Options items built here are shown or hidden per mode by `applyDesignState` and
    // `LoadHumorousThoughts`.
    mODD = addMenuCommand(
        mO, QStringLiteral("mODD"), QStringLiteral("&Display Font"), &Form10::mODD_Click);
    mOC = addMenuCommand(
        mO, QStringLiteral("mOC"), QStringLiteral("Display &Area Color"), &Form10::mOC_Click);
    mOUp = addMenuCommand(
        mO, QStringLiteral("mOUp"), QStringLiteral("&Upper Panel Color"), &Form10::mOUp_Click);
    mOL = addMenuCommand(
        mO, QStringLiteral("mOL"), QStringLiteral("&Lower Panel Color"), &Form10::mOL_Click);
    mO2 = makeMenuSeparator(mO, QStringLiteral("mO2"));
    mOSr = addCheckableMenuCommand(
        mO, QStringLiteral("mOSr"), QStringLiteral("S&earch"), &Form10::mOSr_Click);
    mO5 = makeMenuSeparator(mO, QStringLiteral("mO5"));
    mOCopy = addMenuCommand(
        mO, QStringLiteral("mOCopy"), QStringLiteral("&Copy"), &Form10::mOCopy_Click);
    mOP = addMenuCommand(mO, QStringLiteral("mOP"), QStringLiteral("&Print"), &Form10::mOP_Click);
    mORest = addMenuCommand(mO, QStringLiteral("mORest"), QStringLiteral("&The Rest of the Story"),
        &Form10::mORest_Click);
    mO1 = makeMenuSeparator(mO, QStringLiteral("mO1"));
    mOS = addMenuCommand(mO, QStringLiteral("mOS"), QStringLiteral("&Start"), &Form10::mOS_Click);
    mON = addMenuCommand(mO, QStringLiteral("mON"), QStringLiteral("&Next"), &Form10::mON_Click);
    mO3 = makeMenuSeparator(mO, QStringLiteral("mO3"));
    mOE = addMenuCommand(mO, QStringLiteral("mOE"), QStringLiteral("E&xit"), &Form10::mOE_Click);

    mEdit = addWindowMenu(QStringLiteral("&Edit"), QStringLiteral("mEdit"));
    mOCop = addMenuCommand(
        mEdit, QStringLiteral("mOCop"), QStringLiteral("&Copy"), &Form10::mOCop_Click);
}

void Form10::connectControls()
{
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command3, [this] { Command3_Click(); });
    onClick(Command4, [this] { Command4_Click(); });
    onClick(Command5, [this] { Command5_Click(); });
    onClick(Command6, [this] { Command6_Click(); });
    // The caption changes from New to Begin when the search box gets focus; `applyDesignState`
    // sets it back to New.
    onGotFocus(Text1, [this] { Command5->setText(QStringLiteral("&Begin")); });
    // Enter (13) starts a search only when the box holds text; an empty box ignores it.
    onKeyPress(Text1, [this](int &keyAscii) {
        if (keyAscii == 13 && !Text1->text().isEmpty())
            SearchThoughts();
    });

    // Side-toolbar numbers are tied to menu actions, except 4, which calls the Copy handler
    // directly.
    bindCommands<Form10>({ { 1, mODD }, { 2, mOC }, { 3, mOSr }, { 4, &Form10::mOCopy_Click },
                             { 5, mOP }, { 6, mH }, { 7, mOE } },
        &Form10::mOE_Click);
    // After the popup closes its Copy item is hidden again (it belongs to the popup only).
    connect(mO, &QMenu::aboutToHide, this, [this] {
        // The check is deferred until the menu has finished closing. `ClosedFromPopup` is cleared
        // on every closing, so each opening starts again from 0.
        later(this, [this] {
            if (ClosedFromPopup == 0)
                mOCopy->setVisible(false);
            ClosedFromPopup = 0;
        });
    });

    // A right click almost anywhere on the window offers the Options menu.
    for (QWidget *control : { static_cast<QWidget *>(face()), static_cast<QWidget *>(SSPanel1),
             static_cast<QWidget *>(Panel3D1), static_cast<QWidget *>(Panel3D2),
             static_cast<QWidget *>(Panel3D3), static_cast<QWidget *>(Panel3D4),
             static_cast<QWidget *>(Panel3D5), static_cast<QWidget *>(Label1),
             static_cast<QWidget *>(Command1), static_cast<QWidget *>(Command2),
             static_cast<QWidget *>(Command3), static_cast<QWidget *>(Command4),
             static_cast<QWidget *>(Command5), static_cast<QWidget *>(Command6),
             static_cast<QWidget *>(backgroundImage()) }) {
        // Button 2 is the right mouse button.
        onMouseUp(control, [this](int button, int, int, int) {
            if (button == 2)
                ShowPopupMenu();
        });
    }

    onWindowKeyDown(this, [this](int &keyCode, int) {
        // The key code is set to 0 so F1 is used up here and goes no further.
        if (keyCode == 112) { // F1
            keyCode = 0;
            OpenHelp();
        }
    });
    onWindowKeyPress(this, [this](int &keyAscii) {
        if (keyAscii != 27)
            return;
        keyAscii = 0;
        // Escape is resolved in order: an open preview that handles it first, then an open search
        // panel, which closes, and otherwise the window exits.
        if (SSPanel80->EscapeKey())
            return;
        if (Panel3D3->isVisible())
            Command6_Click();
        else
            mOE_Click();
    });
}

// ---------------------------------------------------------------------------------------------
// Load, activation, unload

QRect Form10::designRect(int left, int top, int width, int height) const
{
    // While the elastic layout stretches the window's controls, a control given its designed
    // place again is stretched the same way.
    const QRect r = twipsRect(left, top, width, height);
    // Scales a design rectangle to the face's current size. For example, a design width of 800 px
    // and a face of 1000 px give sx = 1.25; x 100 with width 200 becomes left 125 and right
    // round(300 × 1.25) = 375, so width 250. Scaling both edges rather than the width keeps
    // neighbouring controls flush.
    const QSize design = vsElasticLight1->designSize();
    // The unscaled rectangle is returned when the elastic layout is off, has no design size, or
    // the face is exactly at design size.
    if (!vsElasticLight1->isEnabled() || design.isEmpty() || face()->size() == design)
        return r;
    const double sx = double(face()->width()) / design.width();
    const double sy = double(face()->height()) / design.height();
    const int l = int(std::lround(r.x() * sx));
    const int t = int(std::lround(r.y() * sy));
    return QRect(l, t, int(std::lround((r.x() + r.width()) * sx)) - l,
        int(std::lround((r.y() + r.height()) * sy)) - t);
}

// Puts every control, caption and menu item back to the General design state, so that the
// mode-specific changes made afterwards in `Form_Load` always start from the same base.
void Form10::applyDesignState()
{
    setWindowTitle(GeneralCaption);
    // The design icon is the program's own; a null icon would leave the title bar without one.
    setWindowIcon(QApplication::windowIcon());
    SSPanel1->setGeometry(designRect(600, 600, PanelWidth, PanelHeight));
    SSPanel1->hide();
    Panel3D1->setGeometry(designRect(1020, 660, 8160, 3600));
    setBackColor(Panel3D1, backColor(Label2));
    Panel3D2->setGeometry(designRect(120, 120, 7920, 3360));
    Panel3D2->setCaption(QString());
    Label1->setFont(m_designFont);
    setForeColor(Label1, Qt::black);
    setLabelCaption(DesignLabelCaption);
    Panel3D5->setGeometry(designRect(1020, 3630, 8160, 1900));
    setBackColor(Panel3D5, colorFromNumber(QBColor(13)));
    Panel3D5->hide();
    Panel3D4->setGeometry(designRect(120, 120, 7920, 1660));
    Panel3D4->setCaption(QString());
    Panel3D3->hide();
    Text1->clear();
    Command5->setText(QStringLiteral("&New"));

    Command1->setText(QStringLiteral("&Start"));
    Command1->setEnabled(true);
    Command4->setText(QStringLiteral("S&earch"));
    Command4->setEnabled(true);
    // Restores the design width, because the Humorous layout widens this button to 0.3 of the
    // panel.
    Command4->resize(designRect(0, 0, 1500, 450).width(), Command4->height());
    setTabStop(Command4, true);
    Command2->setVisible(true);
    Command2->setEnabled(false);

    // These are the General-mode menu settings; Print, The Rest of the Story and Edit Copy start
    // disabled.
    for (QAction *a : { mODD, mOC, mO2, mOSr, mO5, mOP, mO1, mOS, mO3, mOE })
        a->setVisible(true);
    for (QAction *a : { mOUp, mOL, mOCopy, mORest, mON })
        a->setVisible(false);
    for (QAction *a : { mODD, mOC, mOSr, mOS, mON, mOE, mOCopy })
        a->setEnabled(true);
    mOSr->setChecked(false);
    mOP->setEnabled(false);
    mORest->setEnabled(false);
    mOCop->setEnabled(false);
    mO->menuAction()->setEnabled(true);
    mEdit->menuAction()->setEnabled(true);
    Toolbar2->button(CopySideButton)->setVisible(true);
    setCopyPrintEnabled(false);
    // An open preview is closed, so a reload never starts with it showing.
    if (SSPanel80->isVisible())
        SSPanel80->ClosePrintPreview();
}

void Form10::Form_Load()
{
    // A `ThoughtMode` of 1 selects Humorous; any other value selects General.
    m_mode = ThoughtMode == 1 ? ThoughtsViewer::Humorous : ThoughtsViewer::General;
    applyDesignState();
    setBackColor(SSPanel1, backColor(Label2));
    runPendingEvents();
    // Cleared before loading, so that values such as an `ActivityMode` error flag left by an
    // earlier window cannot affect this load.
    ClearSharedValues();

    if (!humorous()) {
        if (m_logic.Load(m_mode) != ThoughtsViewer::LoadResult::Loaded) {
            ActivityMode = ThoughtsViewer::LoadErrorFlag;
            ShowThoughtLoadError();
        }
    } else {
        mO5->setVisible(false);
        setWindowTitle(HumorousCaption);
        // The mode's own icon is used only when "2.ico" exists in the program folder; otherwise
        // the application icon set by `applyDesignState` remains.
        if (ProgramFolder::exists(QStringLiteral("2.ico")))
            setWindowIcon(readIcon(ProgramFolder::resolve(QStringLiteral("2.ico"))));
        LoadHumorousThoughts();
        // Only Help and Exit remain on the side toolbar (the others follow their hidden items).
        Toolbar2->button(CopySideButton)->setVisible(false);
    }
    // A file that could not be loaded closes the window again.
    if (ActivityMode == ThoughtsViewer::LoadErrorFlag) {
        // The flag is reset before unloading, so it does not persist into the next window that
        // reads `ActivityMode`.
        ActivityMode = 0;
        Unload();
        return;
    }

    Randomize();
    CenterThought();
    // Centres the upper frame horizontally; with the design widths of 10200 and 8160 twips, the
    // left edge is 5100 − 4080 = 1020, the design position.
    setLeft(Panel3D1, widthTwips(SSPanel1) / 2.0 - widthTwips(Panel3D1) / 2.0);
    Panel3D4->setForeColor(colorFromNumber(QBColor(9)));

    // The print preview: the stored guide-lines choice, portrait, the panel colour.
    WorkValue = 0;
    SSPanel80->LoadGuideLinesSetting();
    setBackColor(Panel3D3, backColor(Label2));
    SSPanel80->applyPanelColor(backColor(Label2));

    PrintFontUnderline = false;
    PrintFontStrikethru = false;
    // The colour is kept as decimal text of its colour number.
    PrintFontColor = QString::number(numberFromColor(textColor(Label1)));
}

void Form10::LoadHumorousThoughts()
{
    // On failure, only the error flag is set and the panels are left unchanged; `Form_Load` then
    // sees the flag and closes the window.
    if (m_logic.Load(m_mode) != ThoughtsViewer::LoadResult::Loaded) {
        ActivityMode = ThoughtsViewer::LoadErrorFlag;
        ShowThoughtLoadError();
        return;
    }
    // Panels are sized in proportion to the main panel. With 10200 by 6600 twips, the upper frame
    // becomes 8160 by 2310 and the display area 7834 by 2053, after rounding 7833.6 and 2052.6.
    const double h = heightTwips(SSPanel1);
    const double w = widthTwips(SSPanel1);
    setHeight(Panel3D1, 0.35 * h);
    setWidth(Panel3D1, 0.8 * w);
    setBackColor(Panel3D1, colorFromNumber(QBColor(13)));
    setHeight(Panel3D2, 0.311 * h);
    setWidth(Panel3D2, 0.768 * w);
    setLabelCaption(QString());
    // The lower frames take the widths just set on the upper ones, so both rows line up.
    setWidth(Panel3D5, widthTwips(Panel3D1));
    setWidth(Panel3D4, widthTwips(Panel3D2));
    Panel3D5->show();
    Command2->hide();
    Command4->setText(QStringLiteral("&The Rest of the Story"));
    Command4->setEnabled(false);
    for (QAction *a : { mODD, mOP, mOSr, mOC })
        a->setVisible(false);
    mEdit->menuAction()->setEnabled(false);
    for (QAction *a : { mORest, mOUp, mOL })
        a->setVisible(true);
}

void Form10::ShowThoughtLoadError()
{
    // The same words as every activity's loading error.
    ShowLoadingError();
}

void Form10::ClearSharedValues()
{
    // Called from both load and unload, so the shared print and work values never outlive a
    // window.
    m_logic.Clear();
    ClosedFromPopup = 0;
    PrintFontName.clear();
    PrintFontSize = 0;
    PrintFontColor.clear();
    WorkString.clear();
    WorkValue = 0;
    ActivityMode = 0;
}

void Form10::Form_Activate()
{
    // Steps run in a fixed order: the chrome layout first, then the preview placed over the whole
    // face and its size captured, then the stored settings read, the font fitted, and the buttons
    // placed before the chrome is shown and the thought centred.
    ActivateChromeLayout();
    SSPanel80->setGeometry(face()->rect());
    SSPanel80->CapturePreviewSize();
    LoadDisplaySettings();
    // The printout's colour is the display font's colour, as stored.
    PrintFontColor = QString::number(numberFromColor(textColor(Label1)));

    // The display font keeps to the display area: its size shrinks until the test line fits.
    {
        // The shown thought is set aside while the test line is measured, and is put back
        // afterwards.
        const QString caption = m_labelCaption;
        // A stored size with a half point comes back as it was saved.
        setLabelCaption(FitTestLine);
        double size = Label1->font().pointSizeF();
        // Shrinks in half-point steps, for example 14, 13.5, 13, until 27 "N"s fit within the
        // display area's width less 100 twips, and never below 1 point.
        while (!testLineFits(true) && size > 1) {
            size -= 0.5;
            QFont f = Label1->font();
            f.setPointSizeF(size);
            Label1->setFont(f);
            sizeLabelToCaption();
            runPendingEvents();
        }
        setLabelCaption(caption);
    }
    layoutButtons();
    runPendingEvents();
    ActivateChromeShow();
    CenterThought();
    runPendingEvents();
    // Focus goes to Start only when it can take it; in other states Start may be hidden or
    // disabled.
    if (Command1->isVisible() && Command1->isEnabled())
        giveFocus(Command1);
    RestorePointer();
}

void Form10::layoutButtons()
{
    // Buttons are placed in proportion to the main panel. In General mode they sit at 12.4, 33, 53
    // and 73 percent of its width, in one row 500 twips below the upper frame.
    const double h = heightTwips(SSPanel1);
    const double w = widthTwips(SSPanel1);
    if (!humorous()) {
        setLeft(Command1, 0.124 * w);
        setLeft(Command4, 0.33 * w);
        setLeft(Command2, 0.53 * w);
        setLeft(Command3, 0.73 * w);
        // h / 2 × 0.2 equals 0.1 × h; for 6600 twips this gives 660, the design top.
        setTop(Panel3D1, h / 2 * 0.2);
        const double top = pixelsToTwips(Panel3D1->y()) + heightTwips(Panel3D1) + 500;
        for (QPushButton *b : { Command1, Command2, Command3, Command4 })
            setTop(b, top);
    } else {
        setTop(Panel3D1, 0.15 * h);
        setLeft(Panel3D5, pixelsToTwips(Panel3D1->x()));
        setTop(Panel3D5, 0.55 * h);
        const double top = pixelsToTwips(Panel3D5->y()) + heightTwips(Panel3D5) + 500;
        for (QPushButton *b : { Command1, Command3, Command4 })
            setTop(b, top);
        // In Humorous mode, the rest-of-story button is widened to 30 percent and centred, with
        // Start and Exit 200 twips either side. For w = 10200 this gives width 3060 and left 3570,
        // so a 1500-twip Start sits at 1870 and Exit at 6830.
        setWidth(Command4, 0.3 * w);
        runPendingEvents();
        const double left4 = w / 2 - widthTwips(Command4) / 2.0;
        setLeft(Command4, left4);
        setLeft(Command1, left4 - widthTwips(Command1) - 200);
        setLeft(Command3, left4 + widthTwips(Command4) + 200);
    }
    setLeft(Panel3D3, 0.124 * w);
    // Placed 190 twips above the button row, so the search panel covers the buttons; it is raised
    // to stay on top of them.
    setTop(Panel3D3, pixelsToTwips(Command1->y()) - 190);
    Panel3D3->raise();
}

void Form10::Form_Resize()
{
    // The preview is fitted to the face only once the window has loaded.
    if (SSPanel80 && isLoaded())
        SSPanel80->setGeometry(face()->rect());
    if (Label1->isVisible())
        CenterThought();
    if (Command1->isVisible() && Command1->isEnabled())
        giveFocus(Command1);
    runPendingEvents();
}

bool Form10::Form_QueryUnload()
{
    // Changed colours and fonts are offered for saving however the window closes.
    if (ColorsDirty == 1)
        AskSaveDisplaySettings();
    // Cleared after the question, so later closing steps do not ask again.
    ColorsDirty = 0;
    return false;
}

void Form10::Form_Unload()
{
    ClearSharedValues();
    ColorsDirty = 0;
}

// ---------------------------------------------------------------------------------------------
// Display font and colours

int Form10::panelColorSet() const
{
    // The index into the chrome's colour sets is 1 for Humorous and 0 for General;
    // `AskSaveDisplaySettings` uses it to pick its question.
    return humorous() ? 1 : 0;
}

bool Form10::panelColorConflicts(int slot, const QColor &color) const
{
    // A panel colour may not be the colour of the text shown on it.
    const QColor text = slot == 1 ? Panel3D4->foreColor() : textColor(Label1);
    return color.rgb() == text.rgb();
}

void Form10::applyPanelColor(int slot, const QColor &color, bool fallback)
{
    // Humorous panels whose stored colour cannot be used are light yellow.
    ChromeWindow::applyPanelColor(
        slot, fallback && humorous() ? colorFromNumber(LightYellow) : color, fallback);
}

void Form10::mOC_Click()
{
    // Target 0 is the upper, display-area panel and target 1 the lower one; `ChooseColor` resets
    // it to 0 afterwards.
    ColorTarget = 0;
    ChooseColor();
    showCaptionInStatus();
}

void Form10::mOUp_Click()
{
    ColorTarget = 0;
    ChooseColor();
}

void Form10::mOL_Click()
{
    ColorTarget = 1;
    ChooseColor();
}

void Form10::ChooseColor()
{
    // The chrome's colour question and dialog, for the panel of ColorTarget; each panel keeps
    // its own "Default" choice.
    ChoosePanelColor(ColorTarget);
    ColorTarget = 0;
}

void Form10::CheckColorConflict()
{
    host().beep();
    host().messageBox({ MsgIcon::Critical, MsgButtons::OKOnly, 1, QStringLiteral("Color Conflict"),
                          QStringLiteral("Color selected will cause both the\r"
                                         "Panel and Font color to be the same.\r"
                                         "This would make the words disappear.") },
        this);
}

bool Form10::testLineFits(bool withMargin) const
{
    // The label fits when its width is no more than the display area's width, less 100 twips when
    // `withMargin` is set, and its height is no more than the area's height.
    const int room = widthTwips(Panel3D2) - (withMargin ? 100 : 0);
    return room >= widthTwips(Label1) && heightTwips(Panel3D2) >= heightTwips(Label1);
}

void Form10::FitDisplayFont()
{
    // A font that already fits without the margin is left alone and nothing is shown. A font that
    // fails that check also fails the stricter one, so it shrinks at least once before the notice
    // appears.
    setLabelCaption(FitTestLine);
    if (testLineFits(false))
        return;
    ShowHourglass();
    double previous = 0;
    for (;;) {
        if (testLineFits(true)) {
            RestorePointer();
            host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1,
                                  QStringLiteral("Font Size Reduction Routine"),
                                  QStringLiteral("Selected font size is too large for thoughts "
                                                 "to display properly.\r"
                                                 "Font size will be reduced.") },
                this);
            return;
        }
        QFont f = Label1->font();
        const double size = f.pointSizeF() - 0.5;
        // A size that cannot go lower is the end of a font without smaller sizes.
        if (size < 1 || size == previous) {
            RestorePointer();
            host().beep();
            host().messageBox(
                { MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Font Display"),
                    QStringLiteral("Too large a font size selected for a "
                                   "non-scalable font.\r"
                                   "Program will reduce font size.") },
                this);
            f.setPointSizeF(DefaultDisplaySize);
            Label1->setFont(f);
            return;
        }
        f.setPointSizeF(size);
        Label1->setFont(f);
        sizeLabelToCaption();
        previous = Label1->font().pointSizeF();
        runPendingEvents();
    }
}

void Form10::mODD_Click()
{
    setStatusText(QStringLiteral("Display Font"));
    const std::optional<FontChoice> chosen
        = host().chooseFont({ Label1->font(), textColor(Label1) }, this);
    // Cancelling the dialog gives no value, and nothing changes. A text colour equal to the
    // display area's background is refused with the conflict message.
    if (chosen && chosen->color.rgb() == backColor(Panel3D2).rgb()) {
        CheckColorConflict();
    } else if (chosen) {
        // Marks the settings changed, so the save question comes up on close.
        ColorsDirty = 1;
        // The label is hidden and emptied while the font changes and is fitted; the thought is
        // then restored and centred.
        Label1->hide();
        const QString caption = m_labelCaption;
        setLabelCaption(QString());
        Label1->setFont(ownFont(chosen->font));
        setForeColor(Label1, chosen->color);
        FitDisplayFont();
        setLabelCaption(caption);
        CenterThought();
        PrintFontColor = QString::number(numberFromColor(textColor(Label1)));
    }
    showCaptionInStatus();
}

void Form10::LoadDisplaySettings()
{
    // The panel colours of the mode (records 1, or 7 and 8).
    LoadPanelColors();
    // Humorous mode keeps the design font; only its panel colours are read.
    if (humorous())
        return;
    using namespace SettingsFiles;
    const QString color = readText(GeneralThoughtsFontColor);
    setForeColor(
        Label1, colorFromNumber(isColorNumber(color) ? color.trimmed().toLongLong() : QBColor(0)));
    QFont font = Label1->font();
    const QString name = RTrim(readText(GeneralThoughtsFontName));
    font.setFamily(name.isEmpty() ? m_designFont.family() : name);
    font.setBold(truthValue(readText(GeneralThoughtsFontBold)).value_or(m_designFont.bold()));
    font.setItalic(truthValue(readText(GeneralThoughtsFontItalic)).value_or(m_designFont.italic()));
    bool ok = false;
    const double size = readText(GeneralThoughtsFontSize).trimmed().toDouble(&ok);
    // A size that is not a number, or is 0 or below, gives 14 points.
    font.setPointSizeF(ok && size > 0 ? size : DefaultDisplaySize);
    Label1->setFont(ownFont(font));
    sizeLabelToCaption();
}

void Form10::SaveDisplaySettings()
{
    // The panel colours, each "Default" or its colour number, and in General mode the display
    // font: the records of one file, stored in one access (all of them or none).
    using namespace SettingsFiles;
    // Humorous mode saves only the panel colours, and the function stops after saving them.
    TextValues values = panelColorValues();
    const QFont font = Label1->font();
    if (!humorous()) {
        values.append(
            { { GeneralThoughtsFontColor, QString::number(numberFromColor(textColor(Label1))) },
                { GeneralThoughtsFontName, font.family() },
                { GeneralThoughtsFontSize, QString::number(font.pointSizeF()) },
                { GeneralThoughtsFontBold, truthText(font.bold()) },
                { GeneralThoughtsFontItalic, truthText(font.italic()) } });
    }
    // A failed save has been told; nothing else was saved then.
    if (!saveTexts(values, this) || humorous())
        return;
    // For example, a family name longer than `MaxSettingsText` characters brings this notice,
    // while the colours and the other font records have already been saved.
    if (font.family().size() > MaxSettingsText) {
        // The record holds 18 characters; a longer name is not kept, and the user is told.
        host().messageBox(
            { MsgIcon::Exclamation, MsgButtons::OKOnly, 1, QStringLiteral("Display Font"),
                QStringLiteral("The name of the display font is too long to be "
                               "saved:\r")
                    + font.family()
                    + QStringLiteral("\rThe other display settings have been "
                                     "saved.") },
            this);
    }
}

void Form10::AskSaveDisplaySettings()
{
    // The question comes from the colour set of the current mode; an index with no entry gives an
    // empty question.
    const QString question = params().colorSets.value(panelColorSet()).saveQuestion;
    parkAnswer(host().messageBox(
        { MsgIcon::Question, MsgButtons::YesNo, 1, QStringLiteral("Color Changes"), question },
        this));
    if (parkedAnswer() == MsgAnswer::Yes)
        SaveDisplaySettings();
}

// ---------------------------------------------------------------------------------------------
// The printout

void Form10::Command2_Click()
{
    // With no current thought (0) there is nothing to print, and the preview does not open.
    if (m_logic.currentThought() == 0)
        return;
    // The printout always uses 24 points; underline and strikeout follow the display font.
    PrintFontSize = 24;
    PrintFontUnderline = Label1->font().underline();
    PrintFontStrikethru = Label1->font().strikeOut();
    SSPanel80->OpenPrintPreview(printReferenceFont(), 24);
}

QFont Form10::printReferenceFont() const
{
    // The display label is designed in "MS Sans Serif": while it shows the face that stands in
    // for it on screen, the printer font starts from that name.
    QFont font = Label1->font();
    // Compared with the design family, so a user-chosen face passes through unchanged.
    if (font.family() == m_designFont.family())
        font.setFamily(QStringLiteral("MS Sans Serif"));
    return font;
}

void Form10::mOP_Click()
{
    Command2_Click();
}

void Form10::RenderPrintPreview()
{
    // Called by the preview through its `render` callback each time it draws, using the thought
    // current at that moment.
    ThoughtPrintout::Render(SSPanel80->document(), m_logic.currentText());
}
