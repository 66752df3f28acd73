#include "Form2.h"

#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "DialogFace.h"
#include "FileAccess.h"
#include "Host.h"
#include "Panel3D.h"
#include "ProgramFolder.h"
#include "SettingsFiles.h"
#include "Twips.h"
#include "WindowChrome.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <iterator>

using namespace pastimo;
using namespace Cordane1;

namespace {

const QString NoSound = QStringLiteral("99");
const QString Beep = QStringLiteral("10");
const QString NoneSelected = QStringLiteral("None Selected");

// The designed inside of the window below its menu bar, in twips.
constexpr int Form2ClientWidth = 4800;
constexpr int Form2ClientHeight = 6420;

// A label showing the chosen sound file, sunk into its frame.
QLabel *makeFileLabel(const QString &name, QWidget *parent, const QRect &twips)
{
    QLabel *label = makeLabel(name, parent, twips);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setIndent(3);
    return label;
}

// An option that needs a little more room in today's fonts than designed widens, and the label
// beside it gives way, keeping its right edge.
void fitOptionBesideLabel(QRadioButton *option, QLabel *label)
{
    const int needed = option->sizeHint().width();
    if (needed <= option->width())
        return;
    option->resize(needed, option->height());
    const int right = label->geometry().right();
    const int left = qMax(label->x(), option->geometry().right() + 3);
    label->setGeometry(left, label->y(), right - left + 1, label->height());
}

// The options of a sound frame and the file label beside them stand below the frame's caption
// and top edge: the first option's designed place lies on the edge in today's fonts, so the
// rows move down together, keeping their spacing.
void keepBelowFrameCaption(QGroupBox *frame, const QList<QWidget *> &rows)
{
    const int drop = frame->contentsRect().top() - rows.first()->y();
    if (drop <= 0)
        return;
    for (QWidget *row : rows)
        row->move(row->x(), row->y() + drop);
}

} // namespace

void Form2::showModal()
{
    pastimo::showModal<Form2>();
}

Form2::Form2()
    : QDialog(nullptr, DialogWindowFlags)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Sound Information"));
    setModal(true);
    setFont(msSansSerifFont());
    createMenus();
    createControls();

    m_correct = { Option3D1, File1, Command3, Label3, &PendingCorrectSound, &CorrectSound,
        &CorrectSoundSelect, &CorrectSoundTest };
    m_incorrect = { Option3D2, File2, Command4, Label1, &PendingIncorrectSound, &IncorrectSound,
        &IncorrectSoundSelect, &ActivityMode };
}

void Form2::createMenus()
{
    MenuBar = makeMenuBar(this);
    mO = makeMenu(MenuBar, QStringLiteral("mO"), QStringLiteral("&Options"));
    mOSE = makeMenuItem(mO, QStringLiteral("mOSE"), QStringLiteral("Save &New Settings && Exit"));
    mOE = makeMenuItem(mO, QStringLiteral("mOE"), QStringLiteral("E&xit Without Saving"));
    mH = makeMenuItem(MenuBar, QStringLiteral("mH"), QStringLiteral("&Help"));
    onClick(mOSE, [this] { mOSE_Click(); });
    onClick(mOE, [this] { mOE_Click(); });
    onClick(mH, [this] { mH_Click(); });
    onHelpKey(this, [this] { mH_Click(); });
}

QGroupBox *Form2::createSoundGroup(Panel3D *panel, const QString &name, const QString &title,
    QRadioButton **options, const QString &optionName, const QStringList &captions,
    const QList<QRect> &optionRects)
{
    QGroupBox *frame = makeFrame(name, panel, { 60, 30, 4455, 2235 }, title);
    for (int i = 0; i < int(captions.size()); ++i) {
        options[i] = makeOption(arrayName(optionName, i), frame, optionRects[i], captions[i]);
        watchForPopup(options[i]);
    }
    watchForPopup(panel);
    watchForPopup(frame);
    return frame;
}

void Form2::createControls()
{
    const int top = MenuBar->sizeHint().height();
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    client->setGeometry(0, top, twipsToPixels(Form2ClientWidth), twipsToPixels(Form2ClientHeight));
    MenuBar->setGeometry(0, 0, client->width(), top);
    watchForPopup(client);

    // Hidden; it holds the system's control colour for the panels.
    Frame1 = makeFrame(QStringLiteral("Frame1"), client, { 2265, 60, 150, 255 });
    Frame1->hide();

    // Correct answers.
    Panel3D1 = makePanel(QStringLiteral("Panel3D1"), client, { 105, 105, 4590, 2355 });
    Frame3D1 = createSoundGroup(Panel3D1, QStringLiteral("Frame3D1"),
        QStringLiteral("Sound When &Correct"), Option3D1, QStringLiteral("Option3D1"),
        { QStringLiteral("None"), QStringLiteral("Beep"), QStringLiteral("Select Sound:") },
        { { 240, 230, 915, 240 }, { 240, 465, 855, 240 }, { 240, 705, 1290, 240 } });
    Label3 = makeFileLabel(QStringLiteral("Label3"), Frame3D1, { 1590, 690, 2595, 270 });
    fitOptionBesideLabel(Option3D1[2], Label3);
    keepBelowFrameCaption(Frame3D1, { Option3D1[0], Option3D1[1], Option3D1[2], Label3 });
    File1 = makeList(QStringLiteral("File1"), Frame3D1, { 480, 1095, 2415, 870 },
        QStringLiteral("Sound files for correct answers"));
    Command3 = makeButton(QStringLiteral("Command3"), Frame3D1, { 3060, 1400, 1190, 375 },
        QStringLiteral("&Test Sound"));

    // Incorrect answers.
    Panel3D2 = makePanel(QStringLiteral("Panel3D2"), client, { 105, 2580, 4590, 2355 });
    Frame3D2 = createSoundGroup(Panel3D2, QStringLiteral("Frame3D2"),
        QStringLiteral("Sound When &Incorrect"), Option3D2, QStringLiteral("Option3D2"),
        { QStringLiteral("None "), QStringLiteral("Beep"), QStringLiteral("Select Sound:") },
        { { 240, 225, 870, 255 }, { 240, 460, 765, 255 }, { 240, 705, 1260, 255 } });
    Label1 = makeFileLabel(QStringLiteral("Label1"), Frame3D2, { 1590, 700, 2600, 270 });
    fitOptionBesideLabel(Option3D2[2], Label1);
    keepBelowFrameCaption(Frame3D2, { Option3D2[0], Option3D2[1], Option3D2[2], Label1 });
    File2 = makeList(QStringLiteral("File2"), Frame3D2, { 480, 1115, 2415, 870 },
        QStringLiteral("Sound files for incorrect answers"));
    Command4 = makeButton(QStringLiteral("Command4"), Frame3D2, { 3060, 1400, 1190, 375 },
        QStringLiteral("Test &Sound"));

    // An option chosen by the user runs its Click; one set from code (m_choosingByCode) not.
    for (int i = 0; i < 3; ++i) {
        onClick(Option3D1[i], [this, i] {
            if (!m_choosingByCode)
                Option3D1_Click(i);
        });
        onClick(Option3D2[i], [this, i] {
            if (!m_choosingByCode)
                Option3D2_Click(i);
        });
    }

    // Welcome and exit sounds; these options have no right-click menu.
    SSPanel1 = makePanel(QStringLiteral("SSPanel1"), client, { 105, 5060, 4590, 735 });
    SSFrame1 = makeFrame(QStringLiteral("SSFrame1"), SSPanel1, { 60, 60, 4455, 600 },
        QStringLiteral("&Welcome/Exit Program Sounds"));
    const QString onOff[] = { QStringLiteral("On"), QStringLiteral("Off") };
    for (int i = 0; i < 2; ++i) {
        SSOption1[i] = makeOption(arrayName(QStringLiteral("SSOption1"), i), SSFrame1,
            { i == 0 ? 240 : 1280, 255, 810, 270 }, onOff[i]);
        onClick(SSOption1[i], [this, i] {
            if (!m_choosingByCode)
                SSOption1_Click(i);
        });
    }
    watchForPopup(SSPanel1);
    watchForPopup(SSFrame1);

    // The panels stand out with a bevel of two pixels.
    for (Panel3D *panel : { Panel3D1, Panel3D2, SSPanel1 })
        panel->setBevelWidth(2);

    Command1 = makeButton(QStringLiteral("Command1"), client, { 120, 5900, 2415, 375 },
        QStringLiteral("Save &New Settings && Exit"));
    Command2 = makeButton(QStringLiteral("Command2"), client, { 2640, 5900, 2060, 375 },
        QStringLiteral("E&xit Without Saving"));

    for (QWidget *w : { static_cast<QWidget *>(Label3), static_cast<QWidget *>(Label1),
             static_cast<QWidget *>(Command1), static_cast<QWidget *>(Command2),
             static_cast<QWidget *>(Command3), static_cast<QWidget *>(Command4) })
        watchForPopup(w);
    // A right click on a file list opens the menu without picking a file (the list box's
    // habit); letting go of a key in a list takes the file it moved to.
    for (QListWidget *list : { File1, File2 }) {
        onMouseUp(list, [this, list](int button, int, int x, int y) {
            const QPoint at = list->mapToGlobal(QPoint(twipsToPixels(x), twipsToPixels(y)));
            const Qt::MouseButton pressed = button == 2 ? Qt::RightButton : Qt::LeftButton;
            list == File1 ? File1_MouseUp(pressed, at) : File2_MouseUp(pressed, at);
        });
        onKeyUp(list, [this, list](int &, int) { list == File1 ? File1_KeyUp() : File2_KeyUp(); });
    }

    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command3, [this] { Command3_Click(); });
    onClick(Command4, [this] { Command4_Click(); });
    onClick(File1, [this] { File1_Click(); });
    onClick(File2, [this] { File2_Click(); });

    // Exit Without Saving comes first in the tab order.
    QWidget *order[]
        = { Command2, Option3D1[0], Option3D1[1], Option3D1[2], File1, Command3, Option3D2[0],
              Option3D2[1], Option3D2[2], File2, Command4, SSOption1[0], SSOption1[1], Command1 };
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    setFixedSize(client->width(), top + client->height());
}

void Form2::watchForPopup(QWidget *widget)
{
    onMouseUp(widget, [this, widget](int button, int, int x, int y) {
        if (button == 2)
            mO->popup(widget->mapToGlobal(QPoint(twipsToPixels(x), twipsToPixels(y))));
    });
}

void Form2::keyPressEvent(QKeyEvent *event)
{
    // Esc is the cancel button: Exit Without Saving.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Command2_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form2::reject()
{
    unloadWindow();
}

void Form2::fillFileList(QListWidget *list)
{
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(ProgramFolder::fileNames({ QStringLiteral("*.wav") }));
    list->setCurrentRow(-1);
    list->clearSelection();
}

void Form2::Form_Load()
{
    fillFileList(File1);
    fillFileList(File2);

    move(centredBelowMainMiddle(size(), 445));

    PendingCorrectSound = CorrectSound;
    PendingIncorrectSound = IncorrectSound;
    CorrectSoundSelect = 0;
    IncorrectSoundSelect = 0;
    CorrectSoundTest = 0;
    ActivityMode = 0;
    WelcomeExitSoundOnOpen = WelcomeExitSound;

    auto optionFor = [](const QString &setting) {
        return setting == NoSound ? 0 : setting == Beep ? 1 : 2;
    };
    chooseOption(m_correct, optionFor(CorrectSound));
    chooseOption(m_incorrect, optionFor(IncorrectSound));

    const int onOff = WelcomeExitSound.trimmed() == QLatin1String("Yes") ? 0 : 1;
    {
        const QScopedValueRollback guard(m_choosingByCode, true);
        SSOption1[onOff]->setChecked(true);
    }
    SSOption1_Click(onOff);

    const QColor control = Frame1->palette().color(QPalette::Button);
    for (Panel3D *panel : { Panel3D1, Panel3D2, SSPanel1 })
        panel->setBackColor(control);
    Command2->setFocus();
}

void Form2::Form_Activate()
{
    // The window keeps its designed height: the menu bar and the designed inside.
    setFixedSize(twipsToPixels(Form2ClientWidth),
        MenuBar->sizeHint().height() + twipsToPixels(Form2ClientHeight));
    RestorePointer();
}

void Form2::Form_Unload()
{
    PendingCorrectSound.clear();
    PendingIncorrectSound.clear();
    CorrectSoundSelect = 0;
    IncorrectSoundSelect = 0;
    CorrectSoundTest = 0;
    ActivityMode = 0;
}

void Form2::unloadWindow()
{
    mO->hide();
    Form_Unload();
    resetActivation();
    done(QDialog::Rejected);
}

// Selecting an option from code runs its click step, as a click does.
void Form2::chooseOption(SoundGroup &group, int index)
{
    {
        const QScopedValueRollback guard(m_choosingByCode, true);
        group.options[index]->setChecked(true);
    }
    optionStep(group, index);
}

void Form2::optionStep(SoundGroup &group, int index)
{
    if (index == 0)
        *group.pending = NoSound;
    else if (index == 1)
        *group.pending = Beep;
    *group.select = index == 2 ? 1 : 0;
    const bool select = index == 2;
    if (select) {
        const bool named = *group.stored != Beep && *group.stored != NoSound;
        group.label->setText(named ? *group.stored : NoneSelected);
    } else {
        group.label->setText(NoneSelected);
    }
    group.list->setEnabled(select);
    group.test->setEnabled(select);
}

void Form2::Option3D1_Click(int index)
{
    optionStep(m_correct, index);
}

void Form2::Option3D2_Click(int index)
{
    optionStep(m_incorrect, index);
}

void Form2::SSOption1_Click(int index)
{
    WelcomeExitSound = index == 0 ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString Form2::selectedFile(const SoundGroup &group) const
{
    const QList<QListWidgetItem *> selected = group.list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void Form2::fileClick(SoundGroup &group)
{
    *group.pending = selectedFile(group);
}

// A file picked by key or mouse is what that side's test plays and what Save keeps.
void Form2::filePicked(SoundGroup &group)
{
    *group.testFlag = SoundFilePickedMark;
    group.label->setText(*group.pending);
}

void Form2::fileKeyUp(SoundGroup &group)
{
    // A key that merely passes through the list (Tab into it) picks nothing.
    if (selectedFile(group).isEmpty())
        return;
    fileClick(group);
    filePicked(group);
}

void Form2::fileMouseUp(SoundGroup &group, Qt::MouseButton button, const QPoint &globalPos)
{
    if (button == Qt::LeftButton)
        filePicked(group);
    else if (button == Qt::RightButton)
        mO->popup(globalPos);
}

void Form2::File1_Click()
{
    fileClick(m_correct);
}

void Form2::File1_KeyUp()
{
    fileKeyUp(m_correct);
}

void Form2::File1_MouseUp(Qt::MouseButton button, const QPoint &globalPos)
{
    fileMouseUp(m_correct, button, globalPos);
}

void Form2::File2_Click()
{
    fileClick(m_incorrect);
}

void Form2::File2_KeyUp()
{
    fileKeyUp(m_incorrect);
}

void Form2::File2_MouseUp(Qt::MouseButton button, const QPoint &globalPos)
{
    fileMouseUp(m_incorrect, button, globalPos);
}

void Form2::Command3_Click()
{
    PlayCorrectSound();
    File1->setFocus();
}

void Form2::Command4_Click()
{
    PlayIncorrectSound();
    File2->setFocus();
}

QString Form2::describeSetting(const QString &setting)
{
    if (setting == NoSound)
        return QStringLiteral("None");
    if (setting == Beep)
        return QStringLiteral("Beep");
    return setting.size() > 3 ? setting : QString();
}

// Brings one side's working copy to what Save stores: "Select Sound:" without a pick keeps
// the stored value, a picked file is the file selected in the list, and no choice at all is
// no sound. An empty stored value stays as it is, so a first choice is not lost.
void Form2::settleBeforeSave(SoundGroup &group)
{
    if (group.options[2]->isChecked() && *group.testFlag == 0)
        *group.pending = *group.stored;
    if (*group.select == 1 && *group.pending != *group.stored)
        *group.pending = selectedFile(group);
    if (group.pending->isEmpty()) {
        *group.pending = NoSound;
        *group.select = 0;
    }
}

// The window shows the choice the Save question names: a working copy settled to no sound or
// to a beep while "Select Sound:" is chosen (nothing picked) turns that side to "None" or
// "Beep", as loading the window with that value chooses it.
void Form2::showSettledChoice(SoundGroup &group)
{
    const int option = *group.pending == NoSound ? 0 : *group.pending == Beep ? 1 : 2;
    if (option != 2 && !group.options[option]->isChecked())
        chooseOption(group, option);
}

// Stores the three settings records in one access. A file name longer than a record's 18
// characters cannot be stored: its record keeps its previous value while the name stays in
// force until the program ends, and the other choices are stored. The user is told of a name
// that was not stored and of a settings file that could not be written.
void Form2::storeSettings()
{
    using namespace SettingsFiles;
    QStringList tooLong;
    for (const QString &value : { CorrectSound, IncorrectSound, WelcomeExitSound })
        if (value.size() > MaxSettingsText && !tooLong.contains(value))
            tooLong << value;
    const bool written = writeTexts(SWR2,
        { { CorrectSoundRecord.number, CorrectSound },
            { IncorrectSoundRecord.number, IncorrectSound },
            { WelcomeExitSoundRecord.number, WelcomeExitSound } });
    QStringList lines;
    if (!tooLong.isEmpty())
        lines << QStringLiteral("The sound file name ") + tooLong.join(QStringLiteral(" and "))
                + QStringLiteral(" is too long to be saved; it is used until the program ends.")
              << QStringLiteral("A sound file name can have at most 18 characters, including "
                                "\".wav\".");
    if (!written)
        lines << notSavedText(QString::fromLatin1(SWR2),
            QStringLiteral("The sound settings could not be saved in ") + QString::fromLatin1(SWR2)
                + QStringLiteral("; they are used until the program ends."));
    if (!lines.isEmpty())
        host().messageBox({ MsgIcon::Exclamation, MsgButtons::OKOnly, 1,
                              QStringLiteral("Sound Settings"), lines.join(QLatin1Char('\r')) },
            this);
}

QString Form2::saveQuestion() const
{
    const QChar cr = QLatin1Char('\r');
    const QString onOff
        = WelcomeExitSound == QLatin1String("Yes") ? QStringLiteral("On") : QStringLiteral("Off");
    return QStringLiteral("Sound Settings are:") + cr + QStringLiteral("If  Correct: ")
        + describeSetting(PendingCorrectSound) + cr + QStringLiteral("If Incorrect: ")
        + describeSetting(PendingIncorrectSound) + cr + QStringLiteral("Welcome/Exit Sounds: ")
        + onOff + cr + cr + QStringLiteral("Save Settings?");
}

void Form2::Command1_Click()
{
    settleBeforeSave(m_correct);
    settleBeforeSave(m_incorrect);
    showSettledChoice(m_correct);
    showSettledChoice(m_incorrect);

    if (PendingCorrectSound != NoSound)
        PlayCorrectSound();
    if (PendingIncorrectSound != NoSound)
        PlayIncorrectSound();
    if (WelcomeExitSound == QLatin1String("Yes"))
        PlayWelcomeSound();

    const MsgAnswer answer
        = host().messageBox({ MsgIcon::Question, MsgButtons::YesNo, 1,
                                QStringLiteral("Sound Settings"), saveQuestion() },
            this);
    if (answer != MsgAnswer::Yes)
        return;

    CorrectSound = PendingCorrectSound;
    IncorrectSound = PendingIncorrectSound;
    storeSettings();
    unloadWindow();
}

void Form2::Command2_Click()
{
    WelcomeExitSound = WelcomeExitSoundOnOpen;
    unloadWindow();
}

void Form2::mOSE_Click()
{
    Command1_Click();
}

void Form2::mOE_Click()
{
    Command2_Click();
}

void Form2::mH_Click()
{
    host().showHelp(HelpContextId, this);
}
