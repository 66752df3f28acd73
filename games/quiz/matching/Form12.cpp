/*
 * Builds and runs the modal window where the eighteen family names are typed, read from and
 * written back to the names file through FamilyNamesFile. The constructor builds the menus and
 * then a panel of eighteen fields in two columns of nine, each with its label. Form_Load fills the
 * fields from the file and takes the normal colours from two hidden controls, and each activation
 * places the window again over the main window. Save and Exit refuses while any field is empty,
 * and otherwise writes all the names and unloads; Exit, Esc and the close box unload without
 * writing. Focus changes drive HighlightNameField, and the help command finds the highlighted
 * field by its colour to give it the focus back.
 */
#include "Form12.h"

#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "DialogFace.h"
#include "ElasticLayout.h"
#include "FamilyNamesFile.h"
#include "Host.h"
#include "Panel3D.h"
#include "Startfrm.h"
#include "Twips.h"
#include "WindowChrome.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace pastimo;
using namespace Cordane1;

namespace {

// The designed inside of the window below its menu bar, in twips.
constexpr int ClientWidth = 4980;
constexpr int ClientHeight = 5300;

// Tops in twips of the nine rows, shared by both columns: field i sits in row i % 9, so the 1st
// and 10th names share the first row.
const int RowTops[9] = { 198, 652, 1105, 1559, 2012, 2466, 2918, 3372, 3825 };

// Only 1, 2 and 3 take their own suffixes and every other number takes "th", which reads correctly
// for 4 to 18, the range the fields use.
QString ordinal(int n)
{
    if (n == 1)
        return QStringLiteral("1st");
    if (n == 2)
        return QStringLiteral("2nd");
    if (n == 3)
        return QStringLiteral("3rd");
    return QStringLiteral("%1th").arg(n);
}

// A text field's back colour is the colour of its editing surface.
QColor fieldColor(const QLineEdit *field)
{
    return field->palette().color(QPalette::Base);
}

// The palette is copied, only its Base role is changed and it is set back, so the field's other
// colour roles stay as they were.
void setFieldColor(QLineEdit *field, const QColor &color)
{
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, color);
    field->setPalette(pal);
}

} // namespace

void Form12::showModal()
{
    pastimo::showModal<Form12>();
}

// The menus are built first because createControls reads the menu bar's height to put the client
// area below it.
Form12::Form12()
    : QDialog(nullptr, DialogWindowFlags)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Family Names Entry"));
    setModal(true);
    setFont(msSansSerifFont());
    createMenus();
    createControls();
}

void Form12::createMenus()
{
    // Each command is its item, named and captioned, and the step it runs.
    MenuBar = makeMenuBar(this);
    QMenu *mO = makeMenu(MenuBar, QStringLiteral("mO"), QStringLiteral("&Options"));
    onClick(makeMenuItem(mO, QStringLiteral("mOS"), QStringLiteral("&Save and Exit")),
        [this] { mOS_Click(); });
    makeMenuSeparator(mO, QStringLiteral("mO1"));
    onClick(
        makeMenuItem(mO, QStringLiteral("mOE"), QStringLiteral("E&xit")), [this] { mOE_Click(); });
    onClick(makeMenuItem(MenuBar, QStringLiteral("mH"), QStringLiteral("&Help")),
        [this] { mH_Click(); });
    // The help key runs the same step as the Help menu item.
    onHelpKey(this, [this] { mH_Click(); });
}

void Form12::createControls()
{
    // The client area starts at the menu bar's preferred height, and the menu bar is then
    // stretched to the client's width.
    const int top = MenuBar->sizeHint().height();
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("Client"));
    m_client->setGeometry(0, top, twipsToPixels(ClientWidth), twipsToPixels(ClientHeight));
    MenuBar->setGeometry(0, 0, m_client->width(), top);

    // The panel is inset 45 twips on each side and 60 from the top, and its 4440 twips of height
    // leave room below it for the two buttons at 4647.
    Panel3D3 = makePanel(QStringLiteral("Panel3D3"), m_client, { 45, 60, ClientWidth - 90, 4440 });

    const QFont nameFont = msSansSerifFont(8.25, true);
    // Indexes 0 to 8 fill the left column and 9 to 17 the right one; index 12, for example, goes
    // to the right column at x 2645 on row 3, at RowTops[3] = 1559.
    for (int i = 0; i < NameCount; ++i) {
        const bool left = i < 9;
        const int row = i % 9;
        QLineEdit *field = makeTextBox(arrayName(QStringLiteral("Text1"), i), Panel3D3,
            { left ? 1125 : 2645, RowTops[row], 1175, 340 }, {}, nameFont);
        // Each name is capped at the names file's maximum length while it is typed.
        field->setMaxLength(FamilyNamesFile::MaxNameLength);
        holdToCodePage(field);
        setForeColor(field, Qt::black);
        // The accessible name reads, for example, "3rd Name" for index 2.
        field->setAccessibleName(QStringLiteral("%1 Name").arg(ordinal(i + 1)));
        Text1[i] = field;

        // Left labels read "1st Name:" and stand before their fields, and right labels read ":10th
        // Name" and stand after theirs at 3845; the alignment below makes each caption hug its
        // field.
        const QString caption = left ? ordinal(i + 1) + QStringLiteral(" Name:")
                                     : QLatin1Char(':') + ordinal(i + 1) + QStringLiteral(" Name");
        QLabel *label = makeLabel(arrayName(QStringLiteral("Label1"), i), Panel3D3,
            { left ? 60 : 3845, RowTops[row] + 45, 1000, 255 }, caption);
        label->setAlignment((left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        label->setIndent(4);
        setBackColor(label, colorFromNumber(0xC0C0C0));
        label->setBuddy(field);
        Label1[i] = label;

        // A field highlights itself when it gets the focus, and again when it is clicked.
        onGotFocus(field, [this, i] { Text1_GotFocus(i); });
        onMouseUp(field, [this, i](int, int, int, int) { Text1_GotFocus(i); });
    }

    Command1 = makeButton(QStringLiteral("Command1"), m_client, { 945, 4647, 1450, 527 },
        QStringLiteral("&Save and Exit"));
    // Enter presses Save and Exit unless another button has the focus.
    Command1->setDefault(true);
    Command2 = makeButton(
        QStringLiteral("Command2"), m_client, { 2775, 4647, 1450, 527 }, QStringLiteral("E&xit"));
    onGotFocus(Command1, [this] { Command1_GotFocus(); });
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });

    // Hidden controls that hold the system's colours for the fields and the panel.
    Text2 = makeTextBox(QStringLiteral("Text2"), m_client, {});
    Text2->hide();
    Label2 = makeLabel(QStringLiteral("Label2"), m_client, {});
    Label2->hide();

    // Save and Exit comes first, then Exit, then the names in order.
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Text1[0]);
    for (int i = 0; i + 1 < NameCount; ++i)
        setTabOrder(Text1[i], Text1[i + 1]);

    // The elastic layout stretches the client's children from this designed size; Form_Load turns
    // it off in the smaller display mode.
    m_elastic = new ElasticLayout(m_client, this);
    m_elastic->setDesignSize(m_client->size());
}

// ---------------------------------------------------------------------------------------------
// Load, activation, unload

void Form12::Form_Load()
{
    m_elastic->setEnabled(DisplayMode != SmallerDisplay);
    // found starts as Read and readNames sets it; only the Unreadable outcome brings a warning,
    // and every other outcome fills the fields silently.
    ReadOutcome found = ReadOutcome::Read;
    const QStringList names = FamilyNamesFile::readNames(NameCount, &found);
    if (found == ReadOutcome::Unreadable)
        ShowUnreadableFile(QLatin1String(FamilyNamesFile::FileName), this);
    // names.value gives an empty string for any index past the end of the list, so a file with
    // fewer names leaves the later fields blank.
    for (WorkValue = 1; WorkValue <= NameCount; ++WorkValue) {
        NameBuffer = names.value(WorkValue - 1);
        Text1[WorkValue - 1]->setText(NameBuffer);
    }
    WorkValue = 0;
    // The panel and the fields take the colours of the hidden controls, which carry the system's
    // colours.
    Panel3D3->setBackColor(Label2->palette().color(QPalette::Window));
    for (QLineEdit *field : Text1)
        setFieldColor(field, fieldColor(Text2));
    for (QLabel *label : Label1)
        setForeColor(label, colorFromNumber(QBColor(0)));
    placeWindow();
    // The window opens with the focus on Save and Exit, first in the tab order, whose focus
    // handling leaves every field unhighlighted.
    forgetFocus(this);
    giveFocus(Command1);
}

void Form12::placeWindow()
{
    // Centred over the main window, 300 twips below its middle; never smaller than designed.
    const QRect main = Startfrm::instance()->shownGeometry();
    const int menu = MenuBar->sizeHint().height();
    // With a main window 1000 by 700 pixels, 0.44 and 0.67 give 440 by 469; each side takes the
    // designed size (plus the menu bar, for the height) instead whenever that is larger.
    const int width = qMax(qRound(main.width() * 0.44), twipsToPixels(ClientWidth));
    const int height = qMax(qRound(main.height() * 0.67), twipsToPixels(ClientHeight) + menu);
    // A fixed size: the window manager then offers no resizing, and draws no resize handle
    // below the window that reads as a status bar cut off.
    setFixedSize(width, height);
    MenuBar->setGeometry(0, 0, width, menu);
    // The client area fills everything below the menu bar, so the elastic layout stretches its
    // contents to the new size.
    m_client->setGeometry(0, menu, width, height - menu);
    move(centredBelowMainMiddle(QSize(width, height), 300));
}

void Form12::Form_Activate()
{
    // Placing the window on every activation follows the main window if it has moved or changed
    // size since the load.
    placeWindow();
    show();
    RestorePointer();
}

void Form12::Form_Unload()
{
    // The shared working state is cleared so the next opening starts with no missing-name or help
    // flag set.
    NameBuffer.clear();
    HelpFocusFlag = MissingNameFlag = MissingNameIndex = 0;
    WorkValue = 0;
}

void Form12::unloadWindow()
{
    // Form_Unload runs before done ends the modal loop; the result is Accepted whether or not the
    // names were saved.
    Form_Unload();
    resetActivation();
    done(QDialog::Accepted);
}

void Form12::reject()
{
    // Going through Command2_Click makes Esc and the close box unload in the same way as Exit.
    Command2_Click();
}

// ---------------------------------------------------------------------------------------------
// Commands

void Form12::Command1_Click()
{
    // The first empty field in order stops the search; with names 1 to 4 filled and the 5th empty,
    // MissingNameIndex becomes 4.
    for (WorkValue = 0; WorkValue < NameCount; ++WorkValue) {
        if (Text1[WorkValue]->text().isEmpty()) {
            MissingNameFlag = 1;
            MissingNameIndex = qint16(WorkValue);
            break;
        }
    }
    // The flag is cleared at once, so the next Save and Exit checks the fields afresh.
    if (MissingNameFlag == 1) {
        MissingNameFlag = 0;
        host().beep();
        host().messageBox(
            { MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Save and Exit Command"),
                QStringLiteral("All Names must be Entered\rin Order to Save.") },
            this);
        // The focus and the highlight both go to the first empty field, and nothing is written.
        Text1[MissingNameIndex]->setFocus();
        HighlightNameField(MissingNameIndex);
        return;
    }
    QStringList names;
    for (WorkValue = 1; WorkValue <= NameCount; ++WorkValue) {
        NameBuffer = Text1[WorkValue - 1]->text();
        names << NameBuffer;
    }
    WorkValue = 0;
    if (!FamilyNamesFile::writeNames(names)) {
        // The names stay in the window, so the user can try again or note them.
        host().messageBox(
            { MsgIcon::Critical, MsgButtons::OKOnly, 1, QStringLiteral("Save and Exit Command"),
                notSavedText(QLatin1String(FamilyNamesFile::FileName),
                    QStringLiteral("The Family Names could not be written to the file "
                                   "\"FNames.Fil\"; they have not been saved.\rThey are "
                                   "still in the window, so you can try again.")) },
            this);
        return;
    }
    // The window unloads only after the names were written.
    unloadWindow();
}

void Form12::mOS_Click()
{
    Command1_Click();
}

void Form12::Command2_Click()
{
    unloadWindow();
}

void Form12::mOE_Click()
{
    Command2_Click();
}

void Form12::mH_Click()
{
    OpenHelp();
    // The field whose back colour equals the highlight colour gets the focus back after the help
    // opens; with no field highlighted, the focus goes to Save and Exit.
    for (WorkValue = 0; WorkValue < NameCount; ++WorkValue) {
        if (fieldColor(Text1[WorkValue]) == colorFromNumber(QBColor(14))) {
            Text1[WorkValue]->setFocus();
            HelpFocusFlag = 1;
        }
    }
    WorkValue = 0;
    // The flag is cleared once it has done its work, so the next help request starts clear.
    if (HelpFocusFlag != 1)
        Command1->setFocus();
    else
        HelpFocusFlag = 0;
}

void Form12::OpenHelp()
{
    host().showHelp(HelpContextId, this);
}

void Form12::Command1_GotFocus()
{
    // NoField is 19, outside 0 to 17, so every field and label goes back to normal and none is
    // highlighted.
    HighlightNameField(NoField);
}

void Form12::Text1_GotFocus(int index)
{
    HighlightNameField(index);
}

// Every label and field is first reset to its normal colours, and then only the one at index takes
// the highlight; any index outside 0 to 17 leaves all of them normal.
void Form12::HighlightNameField(int index)
{
    for (int k = 0; k < NameCount; ++k) {
        setForeColor(Label1[k], colorFromNumber(QBColor(0)));
        setFieldColor(Text1[k], fieldColor(Text2));
    }
    if (index >= 0 && index < NameCount) {
        setForeColor(Label1[index], colorFromNumber(QBColor(1)));
        setFieldColor(Text1[index], colorFromNumber(QBColor(14)));
    }
}
