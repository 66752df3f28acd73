/*
 * Runs the modal window that backs up or restores the planner or to-do files. The user picks a
 * drive and folder, and the main button or the Options menu hands that folder to the copy logic in
 * m_logic. The copy logic reports back through ask, showStatus, showProgress, showBusy,
 * processEvents, waitTwoSeconds and closingAnimation. The operation and the files come from the
 * shared BackupMode, BackupCategory and WorkValue, which Form_Load reads and Form_Unload resets.
 * The constructor builds the menus before the controls, because the controls are placed below the
 * menu bar's height; while an operation runs, every way of starting another one or leaving is
 * refused.
 */
#include "Backup1.h"

#include "BackupMenu.h"
#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "Drives.h"
#include "ElasticLayout.h"
#include "Host.h"
#include "Panel3D.h"
#include "Pictures.h"
#include "ProgramFolder.h"
#include "TextConversion.h"
#include "Twips.h"
#include "WindowChrome.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

using namespace pastimo;
using namespace Cordane1;

namespace {

// The designed inside of the window below its menu bar, in twips.
constexpr int ClientWidth = 7125;
constexpr int ClientHeight = 6285;

// The list entry that opens the folder above.
const QString ParentFolderEntry = QStringLiteral("[..]  Parent Folder");

// Adds one "/" only when it is missing, so "/media/usb" and "/media/usb/" both give "/media/usb/".
QString withSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

MessageBoxSpec toSpec(const BackupMessage &message)
{
    MessageBoxSpec spec;
    spec.icon = message.icon;
    spec.buttons = message.buttons;
    spec.defaultButton = message.defaultButton;
    spec.title = message.title;
    spec.text = message.text;
    return spec;
}

} // namespace

// --- The drive list ------------------------------------------------------------------------

DriveList::DriveList(QWidget *parent, Drives &drives)
    : QComboBox(parent)
    , m_drives(drives)
{
}

void DriveList::refresh()
{
    // Signals are held while the list is rebuilt, so clearing and refilling it reports no change.
    // The volume shown before stays chosen when it is still listed; otherwise the first entry is
    // chosen.
    const QSignalBlocker quiet(this);
    const QString chosen = rootPath();
    clear();
    for (const Volume &volume : m_drives.volumes())
        addItem(volume.name, volume.rootPath);
    const int at = findData(chosen);
    setCurrentIndex(at >= 0 ? at : 0);
}

QString DriveList::rootPath() const
{
    // An empty list has no current data and gives an empty path.
    return currentData().toString();
}

bool DriveList::choose(const QString &rootPath)
{
    // A root that is not listed leaves the selection as it was and gives false.
    const int at = findData(rootPath);
    if (at < 0)
        return false;
    setCurrentIndex(at);
    return true;
}

void DriveList::showPopup()
{
    // Rebuilding the list at each opening shows media attached since the last one.
    refresh();
    QComboBox::showPopup();
}

// --- The window ----------------------------------------------------------------------------

void Backup1::showModal()
{
    pastimo::showModal<Backup1>();
}

Backup1::Backup1()
    : QDialog(nullptr, DialogWindowFlags)
    , m_drives(drives())
    , m_logic(*this, m_drives)
{
    setObjectName(QStringLiteral("Backup1"));
    setModal(true);
    setFont(defaultControlFont());
    createMenus();
    createControls();
}

void Backup1::createMenus()
{
    // Each command is its item, named and captioned, and the step it runs.
    MenuBar = makeMenuBar(this);
    mO = makeMenu(MenuBar, QStringLiteral("mO"), QStringLiteral("&Options"));
    mOM = makeMenuItem(mO, QStringLiteral("mOM"), QStringLiteral("&Make Backup Disk"));
    onClick(mOM, [this] { mOM_Click(); });
    mOR = makeMenuItem(mO, QStringLiteral("mOR"), QStringLiteral("&Restore Files from Disk"));
    onClick(mOR, [this] { mOR_Click(); });
    makeMenuSeparator(mO, QStringLiteral("mO1"));
    onClick(
        makeMenuItem(mO, QStringLiteral("mOE"), QStringLiteral("E&xit")), [this] { mOE_Click(); });
}

void Backup1::createControls()
{
    // The menu bar's height is read first, so createMenus must already have run. The client area
    // starts below the menu bar and keeps the designed twip size.
    const int top = MenuBar->sizeHint().height();
    setFixedSize(twipsToPixels(ClientWidth), top + twipsToPixels(ClientHeight));
    auto *client = m_client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    client->setGeometry(0, top, twipsToPixels(ClientWidth), twipsToPixels(ClientHeight));
    MenuBar->setGeometry(0, 0, client->width(), top);

    Image1 = makePicture(QStringLiteral("Image1"), client, { 60, 0, 7010, 6168 });
    Image1->setScaledContents(true);
    // Label6 holds the system's colour: it is given it as its own, so that it keeps it when the
    // window takes the user's background colour.
    Label6 = makeLabel(QStringLiteral("Label6"), client, { 6585, 416, 165, 549 });
    setBackColor(Label6, QApplication::palette(Label6).color(QPalette::Window));
    Label6->hide();

    SSPanel1 = makePanel(QStringLiteral("SSPanel1"), client, { 330, 350, 6465, 5485 });
    Label3 = makeLabel(QStringLiteral("Label3"), SSPanel1, { 90, 0, 6285, 1500 });
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Label4 = makeLabel(
        QStringLiteral("Label4"), SSPanel1, { 1305, 1547, 405, 233 }, QStringLiteral("Path:"));
    Label5 = makeLabel(QStringLiteral("Label5"), SSPanel1, { 1740, 1547, 4600, 233 });
    describeShownText(Label5, QStringLiteral("Chosen folder"));
    Label2[0] = makeLabel(arrayName(QStringLiteral("Label2"), 0), SSPanel1,
        { 330, 1931, 1455, 216 }, QStringLiteral("Drives:"));
    Label2[1] = makeLabel(arrayName(QStringLiteral("Label2"), 1), SSPanel1,
        { 330, 2301, 1455, 216 }, QStringLiteral("Folders:"));
    for (QLabel *label : Label2)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Drive1 = new DriveList(SSPanel1, m_drives);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    // Read as what it is; the drive it shows is its value.
    nameList(Drive1, QStringLiteral("Drives"));
    Drive1->setGeometry(twipsRect(1830, 1885, 4365, 315));
    Label2[0]->setBuddy(Drive1);
    // Only a choice made by the user runs Drive1_Change; the selection changes made by refresh do
    // not.
    connect(Drive1, &QComboBox::activated, this, [this] { Drive1_Change(); });

    Dir1 = makeList(
        QStringLiteral("Dir1"), SSPanel1, { 1830, 2280, 4365, 1215 }, QStringLiteral("Folders"));
    Label2[1]->setBuddy(Dir1);
    // Each entry's data is the subfolder's name. The parent entry carries an empty name, which
    // opens the folder above: "/media/usb/photos" goes to "/media/usb".
    connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const QString name = item->data(Qt::UserRole).toString();
        setDir1Path(name.isEmpty() ? QFileInfo(m_dirPath).path() : m_dirPath + u'/' + name);
    });

    SSPanel2 = makePanel(QStringLiteral("SSPanel2"), SSPanel1, { 90, 3694, 6300, 450 });
    describeShownText(SSPanel2, QStringLiteral("Status"));
    SSPanel2->hide();
    ProgressBar1 = new QProgressBar(SSPanel1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setAccessibleName(QStringLiteral("Progress"));
    ProgressBar1->setGeometry(twipsRect(575, 4185, 5355, 405));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();

    SSCommand2 = makeButton(QStringLiteral("SSCommand2"), SSPanel1, { 300, 4770, 2800, 516 },
        QStringLiteral("&Make Backup"));
    SSCommand1 = makeButton(
        QStringLiteral("SSCommand1"), SSPanel1, { 3390, 4770, 2805, 516 }, QStringLiteral("E&xit"));
    onClick(SSCommand2, [this] { StartBackupOrRestore(); });
    onClick(SSCommand1, [this] { mOE_Click(); });

    // In the full screen display the controls are stretched with the window.
    m_elastic = new ElasticLayout(client, this);
    m_elastic->setDesignSize(client->size());

    // A release of the right button (button 2) on these surfaces opens the Options menu at the
    // pointer, through showOptionsPopup.
    for (QWidget *control : { static_cast<QWidget *>(client), static_cast<QWidget *>(Image1),
             static_cast<QWidget *>(SSPanel1), static_cast<QWidget *>(Label3),
             static_cast<QWidget *>(SSCommand1), static_cast<QWidget *>(SSCommand2) })
        onMouseUp(control, [this](int button, int, int, int) { showOptionsPopup(button); });
}

bool Backup1::restoreMode() const
{
    return BackupMode == BackupMenu::RestoreMode;
}

void Backup1::Form_Load()
{
    // Both flags start false: the menu item stays off until the user changes the drive, and no
    // finished restore locks the main button yet.
    m_menuReady = false;
    m_restoreDone = false;
    // Stretching is off in the smaller display.
    m_elastic->setEnabled(DisplayMode != SmallerDisplay);
    applyBackground();

    // The drive list opens on the first removable medium (or the home folder when there is
    // none); the folder list shows that volume.
    Drive1->refresh();
    m_dirPath = Drive1->rootPath();
    fillDir1();
    placeLabel5();

    // For planner backups and restores, WorkValue carries the year, which selects the files
    // described.
    if (BackupCategory == BackupCategories::PlannerBackup
        || BackupCategory == BackupCategories::PlannerRestore)
        PlannerYear = qint16(WorkValue);
    FileDescription = BackupCopier::fileDescription(BackupCategory, PlannerYear);

    SSPanel2->hide();
    ProgressBar1->hide();
    Label3->move(Label3->x(), 0);
    if (!restoreMode()) {
        setWindowTitle(QStringLiteral("Backup ") + FileDescription);
        setDescription(QStringLiteral("This utility allows you to make a backup disk(s) of the ")
            + FileDescription
            + QStringLiteral(
                " contained within this program.  To make the backup disk(s), first insert a "
                "blank formatted disk in Drive a: or select location for backup, then select "
                "Drive or location from the Drives and or Folders lists below, then Click the "
                "&Make Backup Button and follow directions as they appear."));
        SSCommand2->setText(QStringLiteral("&Make Backup"));
        mOM->setVisible(true);
        mOR->setVisible(false);
    } else {
        setWindowTitle(
            QStringLiteral("Restore ") + FileDescription + QStringLiteral(" from Backup Media"));
        // In restore mode the longer description starts 60 twips lower.
        Label3->move(Label3->x(), twipsToPixels(60));
        setDescription(QStringLiteral("Restore ") + FileDescription
            + QStringLiteral(" from backup media to Pastimo Program.\nCAUTION: RESTORE FUNCTION "
                             "WILL FIRST ERASE ALL EXISTING ")
            + FileDescription.toUpper()
            + QStringLiteral(" IN THE PROGRAM AND THEN RESTORE FILES.\nTo restore, first place "
                             "backup disk in Drive a: or select backup files location, then "
                             "select Drive and or folder from the Drive/Folders lists below, "
                             "then Click &Restore ")
            + FileDescription + QStringLiteral(" Button and follow directions as they appear."));
        SSCommand2->setText(QStringLiteral("&Restore ") + FileDescription);
        mOM->setVisible(false);
        mOR->setVisible(true);
    }
    // The accessible name drops the "&" access-key mark from the caption.
    SSCommand2->setAccessibleName(plainCaption(SSCommand2->text()));
    // Both menu items start off. enableMainButton turns on the item for the mode only after
    // Drive1_Change sets m_menuReady.
    mOM->setEnabled(false);
    mOR->setEnabled(false);
    SSCommand2->setEnabled(true);
    enableMainButton();
    // The panels take the system colour held by Label6, not the user's background.
    SSPanel1->setBackColor(backColor(Label6));
    SSPanel2->setBackColor(backColor(Label6));
    // Shown at the size and place its activation gives it, so it is not resized once on the
    // screen.
    fitToMainWindow();
}

void Backup1::setDescription(const QString &text)
{
    // The description names the main button by its caption, whose "&" marks the button's
    // access key: it is shown without the mark (the label has no access key of its own).
    Label3->setText(plainCaption(text));
}

void Backup1::applyBackground()
{
    const QString setting = RTrim(BackgroundSetting.toString());
    // The picture is cleared first, so an earlier picture does not stay under a colour setting.
    Image1->clear();
    // The colour fills the window below its menu bar, which keeps the system's colours.
    setBackColor(m_client, backColor(Label6));
    // A setting that starts with "WP", in any case, names a picture in the program folder with
    // ".jpg" added; a picture that cannot be read leaves the default colour. Any other setting
    // except "Default" that is a colour number becomes the background colour.
    if (setting.left(2).compare(QLatin1String("WP"), Qt::CaseInsensitive) == 0) {
        const QPixmap picture
            = readPicture(ProgramFolder::resolve(setting + QStringLiteral(".jpg")));
        if (!picture.isNull())
            Image1->setPixmap(picture);
    } else if (setting != QLatin1String("Default") && isColorNumber(setting)) {
        setBackColor(m_client, colorFromNumber(setting.toLongLong()));
    }
}

void Backup1::Form_Activate()
{
    // Image1 is put back 60 twips from the left at each activation.
    Image1->move(twipsToPixels(60), Image1->y());
    fitToMainWindow();
    processEvents();
}

void Backup1::fitToMainWindow()
{
    ensurePolished();
    const int menu = MenuBar->sizeHint().height();
    // In the full screen display the window takes 0.6 of the main window's width and 0.712 of its
    // height, menu bar included. Otherwise it takes the designed client size plus the menu bar.
    if (DisplayMode == FullScreenDisplay) {
        setFixedSize(
            twipsToPixels(qRound(0.6 * MainWidth)), twipsToPixels(qRound(0.712 * MainHeight)));
    } else {
        setFixedSize(twipsToPixels(ClientWidth), menu + twipsToPixels(ClientHeight));
    }
    move(centredBelowMainMiddle(size(), 415));
    // The client fills the space below the menu bar, and the picture stays 215 twips narrower and
    // 815 twips shorter than the window.
    m_client->resize(width(), height() - menu);
    MenuBar->resize(width(), menu);
    Image1->resize(width() - twipsToPixels(215), height() - twipsToPixels(815));
}

void Backup1::Form_Unload()
{
    // The shared mode and category are cleared, so the next opening must set them again. The
    // current folder goes back to the program's folder.
    BackupMode = 0;
    BackupCategory = 0;
    QDir::setCurrent(ProgramFolder::path());
}

void Backup1::reject()
{
    // Escape and the close button do nothing while an operation runs; otherwise they take the same
    // path as Exit.
    if (m_working)
        return;
    mOE_Click();
}

void Backup1::mOE_Click()
{
    if (m_working)
        return;
    Form_Unload();
    resetActivation();
    done(QDialog::Rejected);
}

void Backup1::placeLabel5()
{
    // Label5 follows Label4 with a 30-twip gap. The full path is also its tooltip, for paths wider
    // than the label.
    Label5->move(Label4->x() + Label4->width() + twipsToPixels(30), Label5->y());
    Label5->setText(m_dirPath);
    Label5->setToolTip(m_dirPath);
}

void Backup1::fillDir1()
{
    clearList(Dir1);
    const QString root = Drive1->rootPath();
    // The parent entry is left out at the drive's root, at "/" and when there is no path, since
    // there is no folder above to open.
    if (m_dirPath != root && !m_dirPath.isEmpty() && m_dirPath != QLatin1String("/")) {
        auto *up = new QListWidgetItem(ParentFolderEntry, Dir1);
        up->setData(Qt::UserRole, QString());
    }
    for (const QString &name : m_drives.subfolders(m_dirPath)) {
        auto *item = new QListWidgetItem(name, Dir1);
        item->setData(Qt::UserRole, name);
    }
}

void Backup1::setDir1Path(const QString &path)
{
    // cleanPath folds "..", "." and doubled slashes, so the parent entry's QFileInfo path is the
    // folder above.
    m_dirPath = QDir::cleanPath(path);
    fillDir1();
    Dir1_Change();
}

bool Backup1::isProgramFolder(const QString &path) const
{
    // Links are resolved to the real folder, and a path that does not exist keeps its own text.
    // Both sides get a trailing slash and are compared without case, so "/opt/prog" matches
    // "/OPT/prog/".
    auto canonical = [](const QString &folder) {
        const QString real = QFileInfo(folder).canonicalFilePath();
        return withSlash((real.isEmpty() ? folder : real).trimmed());
    };
    return canonical(path).compare(canonical(ProgramFolder::path()), Qt::CaseInsensitive) == 0;
}

void Backup1::enableMainButton()
{
    // Backing up into the program folder, or restoring from it, would work on the program's
    // own files; no way of starting an operation is offered there.
    const bool allowed = !m_restoreDone && !isProgramFolder(m_dirPath);
    SSCommand2->setEnabled(allowed);
    QAction *entry = restoreMode() ? mOR : mOM;
    // The menu entry follows the button only once the user has chosen a drive.
    if (m_menuReady)
        entry->setEnabled(allowed);
}

void Backup1::Drive1_Change()
{
    const QString root = Drive1->rootPath();
    // An unavailable medium is reported, and the list falls back to the home folder. The recursive
    // call runs only when the home root differs from the failed root, so a failing home folder
    // cannot recurse without end. The main button is left off on this path.
    if (!m_drives.isAvailable(root)) {
        ask(BackupCopier::driveError());
        // Back to the home folder, which is always there.
        Drive1->refresh();
        if (Drive1->choose(QDir::cleanPath(QDir::homePath())) && Drive1->rootPath() != root)
            Drive1_Change();
        SSCommand2->setEnabled(false);
        return;
    }
    // A newly chosen drive opens at its root.
    m_dirPath = root;
    fillDir1();
    m_menuReady = true;
    enableMainButton();
    placeLabel5();
}

void Backup1::Dir1_Change()
{
    placeLabel5();
    enableMainButton();
}

bool Backup1::startOperation()
{
    // Starting is refused while an operation runs or for the program folder. Otherwise the shared
    // BackupPath takes the folder with a trailing slash, for the copy logic to read.
    if (m_working || isProgramFolder(m_dirPath))
        return false;
    BackupPath = withSlash(m_dirPath);
    return true;
}

void Backup1::StartBackupOrRestore()
{
    if (restoreMode())
        mOR_Click();
    else
        mOM_Click();
}

void Backup1::setWorking(bool working)
{
    m_working = working;
    // During an operation the drive and folder lists, Exit, the whole menu bar and the main button
    // are off. Afterwards enableMainButton decides the main button again.
    for (QWidget *control : { static_cast<QWidget *>(Drive1), static_cast<QWidget *>(Dir1),
             static_cast<QWidget *>(SSCommand1), static_cast<QWidget *>(MenuBar) })
        control->setEnabled(!working);
    if (working)
        SSCommand2->setEnabled(false);
    else
        enableMainButton();
}

void Backup1::mOM_Click()
{
    if (!startOperation())
        return;
    // QPointer becomes null if the focused control is destroyed during the operation, so
    // focusBackInWindow never receives a dangling widget.
    QPointer<QWidget> focused = focusWidget();
    runBackup();
    focusBackInWindow(focused);
}

void Backup1::mOR_Click()
{
    if (!startOperation())
        return;
    QPointer<QWidget> focused = focusWidget();
    runRestore();
    focusBackInWindow(focused);
}

void Backup1::focusBackInWindow(QWidget *focused)
{
    // While an operation runs every control is off, so the focus has left them all. It goes
    // back to the control that had it, or to Exit when that one is off now (the restore button
    // after a restore), so that the keys reach the window again without a Tab.
    QWidget *now = focusWidget();
    if (now && now->isEnabled() && now->isVisibleTo(this))
        return;
    // The first of the former focus control and Exit that is still in this window, enabled,
    // visible and focusable gets the focus. When neither qualifies, the focus is left as it is.
    for (QWidget *control : { focused, static_cast<QWidget *>(SSCommand1) }) {
        if (control && isAncestorOf(control) && control->isEnabled() && control->isVisibleTo(this)
            && control->focusPolicy() != Qt::NoFocus) {
            giveFocus(control);
            return;
        }
    }
}

void Backup1::runBackup()
{
    const QString kind = BackupCopier::fileKind(BackupCategory, PlannerYear);
    // Nothing is copied unless the user answers Yes, and the progress bar is hidden after either
    // answer.
    if (ask(BackupCopier::backupQuestion(kind, Label5->text())) == MsgAnswer::Yes) {
        showStatus(QStringLiteral("Deleting Old Files"));
        // The events run before setWorking, so the status text is painted before the work starts.
        processEvents();
        setWorking(true);
        m_logic.ChooseBackup(BackupPath, PlannerYear);
        const BackupCopier::Outcome outcome = BackupCategory == BackupCategories::PlannerBackup
            ? m_logic.MakePlannerBackup()
            : m_logic.MakeToDoBackup();
        setWorking(false);
        // WorkValue is cleared after the operation, so a planner year is not carried into the next
        // opening.
        WorkValue = 0;
        switch (outcome) {
        case BackupCopier::Complete:
            showStatus(QStringLiteral("Backup Complete"));
            break;
        case BackupCopier::Terminated:
            showStatus(QStringLiteral("Backup Terminated by User"));
            break;
        default:
            showStatus(QStringLiteral("Backup Not Completed"));
            break;
        }
        RestorePointer();
    }
    ProgressBar1->hide();
}

void Backup1::runRestore()
{
    setWorking(true);
    m_logic.ChooseBackup(BackupPath, PlannerYear);
    const BackupCopier::Outcome outcome = BackupCategory == BackupCategories::PlannerRestore
        ? m_logic.RestorePlannerBackup()
        : m_logic.RestoreToDoBackup();
    setWorking(false);
    switch (outcome) {
    // After a restore that ran or was declined, the main button and menu item stay off for the
    // rest of this opening, because m_restoreDone keeps enableMainButton from turning them on.
    case BackupCopier::Restored:
    case BackupCopier::Declined:
        SSCommand2->setEnabled(false);
        mOR->setEnabled(false);
        m_restoreDone = true;
        break;
    case BackupCopier::NotFound:
        // When no backup is found, the status text is emptied.
        SSPanel2->setCaption(QString());
        break;
    default:
        showStatus(QStringLiteral("Restoration Not Completed"));
        break;
    }
    WorkValue = 0;
    RestorePointer();
}

void Backup1::showOptionsPopup(int button)
{
    // The menu opens only for the right button, and only while no operation runs.
    if (button == 2 && !m_working)
        mO->popup(QCursor::pos());
}

// --- What the copy operations ask of the window ----------------------------------------------

pastimo::MsgAnswer Backup1::ask(const BackupMessage &message)
{
    const MsgAnswer answer = host().messageBox(toSpec(message), this);
    // Answers to OK/Cancel questions are also handed to parkAnswer.
    if (message.buttons == MsgButtons::OKCancel)
        parkAnswer(answer);
    return answer;
}

void Backup1::showStatus(const QString &text)
{
    SSPanel2->setCaption(text);
    SSPanel2->show();
}

void Backup1::showProgress(int value, int maximum)
{
    // A maximum of zero or less hides the bar. Otherwise the value is bounded to 0..maximum.
    if (maximum <= 0) {
        ProgressBar1->hide();
        return;
    }
    ProgressBar1->setMaximum(maximum);
    ProgressBar1->setValue(qBound(0, value, maximum));
    ProgressBar1->show();
}

void Backup1::showBusy(bool busy)
{
    if (busy)
        ShowHourglass();
    else
        RestorePointer();
}

void Backup1::processEvents()
{
    QCoreApplication::processEvents();
}

void Backup1::waitTwoSeconds()
{
    WaitTwoSeconds();
}

void Backup1::closingAnimation()
{
    // A short run of the bar that tells the user the files are done; it measures nothing.
    constexpr int Maximum = 1000;
    constexpr int Step = 50;
    // The loop takes 20 steps of 50 up to 1000, with a 15 ms pause after each, about 300 ms in
    // all. Each step is painted at once with repaint, because no events run inside the loop.
    for (int value = Step; value <= Maximum; value += Step) {
        showProgress(value, Maximum);
        ProgressBar1->repaint();
        pastimo::clock().pause(15);
    }
    WorkValue = 0;
    processEvents();
    ProgressBar1->hide();
}
