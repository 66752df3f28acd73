// The backup window: its captions by category, the drive and folder choice with the program
// folder refused on every way of starting, an unavailable medium, and backups and restores
// started from the window with the status they end in.
#include "Backup1.h"
#include "Backup1TestSeam.h"
#include "Colors.h"
#include "Cordane1.h"
#include "FakeDrives.h"
#include "FakeHost.h"
#include "FedPipe.h"
#include "Panel3D.h"
#include "ProgramFolder.h"
#include "Startfrm.h"
#include "Twips.h"
#include "WindowControls.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

using namespace Cordane1;

namespace {

// A program folder, a fake medium with one blank disk in the drive and the home folder, and the
// window opened for a category.
struct OpenWindow
{
    TestEnvironment env;
    FakeDrives media;
    Backup1 *w = nullptr;

    explicit OpenWindow(int category, int year = 2007)
    {
        media.inserted = media.addDisk();
        pastimo::Volume home;
        home.rootPath = QDir::cleanPath(QDir::homePath());
        home.name = QStringLiteral("Home Folder");
        pastimo::Volume programDisk;
        programDisk.rootPath = QFileInfo(env.folder()).path();
        programDisk.name = QStringLiteral("Programs");
        media.otherVolumes = { home, programDisk };
        BackupCategory = qint16(category);
        BackupMode = qint16(category % 2 ? 99 : 0);
        WorkValue = year;
        w = Backup1::instance();
        w->Form_Load();
        w->show();
        Backup1TestSeam::Form_Activate(w);
    }
    ~OpenWindow()
    {
        if (w->isVisible())
            control<QAction>(w, "mOE")->trigger();
        Backup1::destroyInstance();
        Startfrm::destroyInstance();
    }
    QString status() const
    {
        const auto *panel = control<pastimo::Panel3D>(w, "SSPanel2");
        return panel->isVisible() ? panel->caption() : "-";
    }
    // Chooses a volume in the drive list, as the user does.
    void chooseDrive(const QString &root)
    {
        auto *drives = control<DriveList>(w, "Drive1");
        QVERIFY(drives->choose(root));
        emit drives->activated(drives->currentIndex());
    }
    // Opens the window again to restore a planner year, on the medium's drive.
    void reopenForPlannerRestore(int year)
    {
        BackupCategory = 33;
        BackupMode = 99;
        WorkValue = year;
        w->Form_Load();
        w->show();
        chooseDrive(media.mountPath);
    }
};

// A to-do file as the to-do list writes it: 500 rows of three quoted lines, the first row
// holding an item and its date, the others empty.
QByteArray toDoFile(const QByteArray &item = "Call Bob")
{
    QByteArray bytes = "\"" + item + "\"\r\n\"12/01/2007\"\r\n\"\"\r\n";
    for (int r = 2; r <= 500; ++r)
        bytes += "\"\"\r\n\"\"\r\n\"\"\r\n";
    return bytes;
}

// The next answers of the message boxes.
void answer(OpenWindow &open, const QList<pastimo::MsgAnswer> &answers)
{
    for (pastimo::MsgAnswer a : answers)
        open.env.host.answers.enqueue(a);
}

} // namespace

class TestBackup1 : public QObject
{
    Q_OBJECT

private slots:
    // A colour setting colours the window below its menu bar; the menu bar and the panels keep
    // the system's colour, as designed.
    void panelsKeepSystemColor()
    {
        OpenWindow open(30);
        BackgroundSetting = QStringLiteral("16711680");
        open.w->Form_Load();
        const QColor system = QApplication::palette(control<pastimo::Panel3D>(open.w, "SSPanel1"))
                                  .color(QPalette::Window);
        QCOMPARE(pastimo::backColor(control<QWidget>(open.w, "Client")),
            pastimo::colorFromNumber(16711680));
        QCOMPARE(pastimo::backColor(control<QWidget>(open.w, "MenuBar")), system);
        QVERIFY(system != pastimo::colorFromNumber(16711680));
        QCOMPARE(control<pastimo::Panel3D>(open.w, "SSPanel1")->backColor(), system);
        QCOMPARE(control<pastimo::Panel3D>(open.w, "SSPanel2")->backColor(), system);
    }

    // A background picture that cannot be read (missing, or a folder or a named pipe in its
    // place) leaves the window without a picture, at once, in the system's colour.
    void unreadableBackgroundPicture_data() { PictureStandIn::addRows(); }
    void unreadableBackgroundPicture()
    {
        QFETCH(QString, kind);
        OpenWindow open(30);
        const PictureStandIn background(kind, open.env.folder() + QStringLiteral("/WP7.jpg"));
        QVERIFY(background.made());
        BackgroundSetting = QStringLiteral("WP7");
        open.w->Form_Load();
        QVERIFY(control<QLabel>(open.w, "Image1")->pixmap().isNull());
        QCOMPARE(pastimo::backColor(control<QWidget>(open.w, "Client")),
            QApplication::palette(open.w).color(QPalette::Window));
    }

    // In the full screen display the window takes its share of the main window and its
    // controls are stretched with it, in proportion; in the smaller display they keep their
    // designed places and sizes.
    void controlsStretchWithTheWindow()
    {
        TestEnvironment env;
        FakeDrives media;
        media.inserted = media.addDisk();
        Startfrm::instance()->setGeometry(0, 0, 1280, 1000);
        MainWidth = 19200;
        MainHeight = 15000;
        const auto open = [](qint16 display) {
            DisplayMode = display;
            BackupCategory = 30;
            BackupMode = 0;
            QSize client;
            QRect panel, exit;
            QTimer::singleShot(0, [&] {
                Backup1 *w = Backup1::instance();
                QVERIFY(QTest::qWaitForWindowActive(w));
                QCoreApplication::processEvents();
                client = control<QWidget>(w, "Client")->size();
                panel = control<pastimo::Panel3D>(w, "SSPanel1")->geometry();
                exit = control<QPushButton>(w, "SSCommand1")->geometry();
                control<QAction>(w, "mOE")->trigger();
            });
            Backup1::showModal();
            return std::make_tuple(client, panel, exit);
        };
        const auto [fullClient, fullPanel, fullExit] = open(FullScreenDisplay);
        QCOMPARE(fullClient.width(), 768);
        const double sx = fullClient.width() / double(pastimo::twipsToPixels(7125));
        const double sy = fullClient.height() / double(pastimo::twipsToPixels(6285));
        QVERIFY(sx > 1.5 && sy > 1.5);
        const auto near = [](int got, double want) { return qAbs(got - want) <= 2; };
        QVERIFY(near(fullPanel.x(), pastimo::twipsToPixels(330) * sx));
        QVERIFY(near(fullPanel.width(), pastimo::twipsToPixels(6465) * sx));
        QVERIFY(near(fullPanel.height(), pastimo::twipsToPixels(5485) * sy));
        QVERIFY(near(fullExit.y(), pastimo::twipsToPixels(4770) * sy));
        QVERIFY(near(fullExit.width(), pastimo::twipsToPixels(2805) * sx));

        const auto [client, panel, exit] = open(SmallerDisplay);
        QCOMPARE(client.width(), pastimo::twipsToPixels(7125));
        QCOMPARE(panel, pastimo::twipsRect(330, 350, 6465, 5485));
        QCOMPARE(exit, pastimo::twipsRect(3390, 4770, 2805, 516));
        Backup1::destroyInstance();
        Startfrm::destroyInstance();
    }

    // The captions and the main button of each category; the description names the button by
    // its caption without the access-key mark, and is read as it shows; the Options menu shows
    // the entry of the mode, greyed until a drive is chosen.
    void captions_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("ending");
        QTest::newRow("to-do backup")
            << 30 << "Backup To Do Files"
            << "&Make Backup"
            << "This utility allows you to make a backup disk(s) of the To Do Files contained "
               "within this program.  To make the backup disk(s), first insert"
            << "lists below, then Click the Make Backup Button and follow directions as they "
               "appear.";
        QTest::newRow("planner backup")
            << 32 << "Backup 2007 Daily Planner File"
            << "&Make Backup"
            << "make a backup disk(s) of the 2007 Daily Planner File contained"
            << "then Click the Make Backup Button and follow directions as they appear.";
        QTest::newRow("to-do restore")
            << 31 << "Restore To Do Files from Backup Media"
            << "&Restore To Do Files"
            << "Restore To Do Files from backup media to Pastimo Program.\nCAUTION: RESTORE "
               "FUNCTION WILL FIRST ERASE ALL EXISTING TO DO FILES IN THE PROGRAM AND THEN "
               "RESTORE FILES.\nTo restore, first place backup disk"
            << "lists below, then Click Restore To Do Files Button and follow directions as "
               "they appear.";
        QTest::newRow("planner restore")
            << 33 << "Restore 2007 Daily Planner File from Backup Media"
            << "&Restore 2007 Daily Planner File"
            << "ERASE ALL EXISTING 2007 DAILY PLANNER FILE IN"
            << "then Click Restore 2007 Daily Planner File Button and follow directions as "
               "they appear.";
    }
    void captions()
    {
        QFETCH(int, category);
        QFETCH(QString, title);
        QFETCH(QString, button);
        QFETCH(QString, description);
        QFETCH(QString, ending);
        OpenWindow open(category);
        QCOMPARE(open.w->windowTitle(), title);
        QVERIFY(hasDialogFrame(open.w, true));
        QCOMPARE(control<QPushButton>(open.w, "SSCommand2")->text(), button);
        const auto *label3 = control<QLabel>(open.w, "Label3");
        QVERIFY2(label3->text().contains(description), qPrintable(label3->text()));
        QVERIFY2(label3->text().endsWith(ending), qPrintable(label3->text()));
        QVERIFY2(!label3->text().contains(u'&'), qPrintable(label3->text()));
        QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QLabel *>(label3))
                     ->text(QAccessible::Name),
            label3->text());
        const bool restore = category % 2;
        QCOMPARE(control<QAction>(open.w, "mOR")->isVisible(), restore);
        QCOMPARE(control<QAction>(open.w, "mOM")->isVisible(), !restore);
        QVERIFY(!control<QAction>(open.w, "mOM")->isEnabled()
            && !control<QAction>(open.w, "mOR")->isEnabled());
        QVERIFY(!control<pastimo::Panel3D>(open.w, "SSPanel2")->isVisible()
            && !control<QProgressBar>(open.w, "ProgressBar1")->isVisible());
        // The window opens on the removable medium.
        QCOMPARE(control<QLabel>(open.w, "Label5")->text(), open.media.mountPath);
        QVERIFY(control<QPushButton>(open.w, "SSCommand2")->isEnabled());
        open.chooseDrive(open.media.mountPath);
        QCOMPARE(control<QAction>(open.w, restore ? "mOR" : "mOM")->isEnabled(), true);
        // The drive list is read by what it is, the drive chosen being its value.
        QAccessibleInterface *drives
            = QAccessible::queryAccessibleInterface(control<DriveList>(open.w, "Drive1"));
        QCOMPARE(drives->text(QAccessible::Name), QStringLiteral("Drives"));
        QVERIFY(!drives->text(QAccessible::Value).isEmpty());
    }

    // The program folder, written in any mix of capitals and with or without a closing "/",
    // is refused by the main button and the menu entry alike; any other folder is taken.
    void programFolderIsRefused_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<bool>("slash");
        QTest::newRow("as it is") << false << false;
        QTest::newRow("capitals and slash") << true << true;
    }
    void programFolderIsRefused()
    {
        QFETCH(bool, upper);
        QFETCH(bool, slash);
        OpenWindow open(30);
        open.env.writeFile("TODOActv.FIL", "\"Item\"\r\n\"\"\r\n\"\"\r\n");
        open.chooseDrive(QFileInfo(open.env.folder()).path());
        QString folder = open.env.folder();
        if (upper)
            folder = folder.toUpper();
        Backup1TestSeam::setDir1Path(open.w, folder + (slash ? "/" : ""));
        QVERIFY(!control<QPushButton>(open.w, "SSCommand2")->isEnabled());
        QVERIFY(!control<QAction>(open.w, "mOM")->isEnabled());
        Backup1TestSeam::StartBackupOrRestore(open.w);
        control<QAction>(open.w, "mOM")->trigger();
        QVERIFY(open.env.host.boxes.isEmpty());

        Backup1TestSeam::setDir1Path(open.w, QFileInfo(open.env.folder()).path());
        QVERIFY(control<QPushButton>(open.w, "SSCommand2")->isEnabled());
        QVERIFY(control<QAction>(open.w, "mOM")->isEnabled());
    }

    // A drive whose medium has gone: the error once, the drive list back on the home folder,
    // the main button greyed.
    void unavailableDrive()
    {
        OpenWindow open(30);
        open.media.inserted = -1;
        open.chooseDrive(open.media.mountPath);
        QCOMPARE(open.env.host.boxes.size(), 1);
        QCOMPARE(open.env.host.lastTitle(), QStringLiteral("Device/Drive Error"));
        QCOMPARE(open.env.host.lastText(), QStringLiteral("Device/Drive is Unavailable!"));
        QCOMPARE(
            control<DriveList>(open.w, "Drive1")->rootPath(), QDir::cleanPath(QDir::homePath()));
        QVERIFY(!control<QPushButton>(open.w, "SSCommand2")->isEnabled());
    }

    // A to-do backup from the main button: the question names the path, the files are on the
    // medium and the status says it is complete; closing the window clears the globals.
    void toDoBackupFromTheButton()
    {
        OpenWindow open(30);
        const QByteArray file = toDoFile("  Call Bob");
        open.env.writeFile("TODOActv.FIL", file);
        answer(open, { pastimo::MsgAnswer::Yes });
        QTest::mouseClick(control<QPushButton>(open.w, "SSCommand2"), Qt::LeftButton);
        QCOMPARE(open.env.host.boxes.size(), 1);
        QCOMPARE(open.env.host.boxes[0].spec.text,
            "This utility will first Delete all existing To Do files\rlocated in Path: "
                + open.media.mountPath + "\r\rProceed?");
        QCOMPARE(open.env.host.boxes[0].spec.defaultButton, 2);
        QCOMPARE(open.status(), QStringLiteral("Backup Complete"));
        QVERIFY(!control<QProgressBar>(open.w, "ProgressBar1")->isVisible());
        QCOMPARE(open.media.current().files.value("ToDoActv.Tb1"), file);
        QVERIFY(control<QPushButton>(open.w, "SSCommand2")->isEnabled());

        QTest::mouseClick(control<QPushButton>(open.w, "SSCommand1"), Qt::LeftButton);
        QVERIFY(!open.w->isVisible());
        QCOMPARE(BackupCategory, 0);
        QCOMPARE(BackupMode, 0);
    }

    // A medium that takes no writes at the start of a backup (write-protected, read-only) gets
    // the request for a new blank formatted disk, as a full one does: OK tries again on the
    // disk then in the drive, which takes the backup; Cancel ends the backup as terminated by
    // the user, nothing written.
    void writeProtectedMediumAsksForABlankDisk_data()
    {
        QTest::addColumn<bool>("newDisk"); // a writable disk is inserted at the first request
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("status");
        QTest::newRow("new disk, OK") << true << 1 << "Backup Complete";
        QTest::newRow("same disk, OK, Cancel") << false << 2 << "Backup Terminated by User";
    }
    void writeProtectedMediumAsksForABlankDisk()
    {
        QFETCH(bool, newDisk);
        QFETCH(int, requests);
        QFETCH(QString, status);
        OpenWindow open(30);
        const QByteArray file = toDoFile();
        open.env.writeFile("TODOActv.FIL", file);
        const int writeProtected = open.media.inserted;
        open.media.current().failing = true;
        const int blank = open.media.addDisk();
        int asked = 0;
        open.env.host.onMessageBox = [&](const pastimo::MessageBoxSpec &box) {
            if (box.title == QLatin1String("Backup Disk") && ++asked == 1 && newDisk)
                open.media.inserted = blank;
        };
        if (newDisk)
            answer(open, { pastimo::MsgAnswer::Yes, pastimo::MsgAnswer::OK });
        else
            answer(open,
                { pastimo::MsgAnswer::Yes, pastimo::MsgAnswer::OK, pastimo::MsgAnswer::Cancel });
        QTest::mouseClick(control<QPushButton>(open.w, "SSCommand2"), Qt::LeftButton);
        QCOMPARE(asked, requests);
        QCOMPARE(open.env.host.boxes.size(), 1 + requests);
        const pastimo::MessageBoxSpec &request = open.env.host.boxes[1].spec;
        QCOMPARE(request.title, QStringLiteral("Backup Disk"));
        QCOMPARE(request.text,
            QStringLiteral("Disk is either Full, or there is not enough room\r"
                           "remaining for the requested backup files!\r"
                           "Please Insert a New Blank Formatted\r"
                           "Backup Disk and then Click on OK.\r"
                           "CAUTION: Wait till Disk Drive light goes out and\r"
                           "Be sure New Disk is inserted before Clicking OK"));
        QCOMPARE(request.buttons, pastimo::MsgButtons::OKCancel);
        QCOMPARE(request.icon, pastimo::MsgIcon::Information);
        QCOMPARE(open.status(), status);
        QVERIFY(open.media.disks[writeProtected].files.isEmpty());
        if (newDisk)
            QCOMPARE(open.media.disks[blank].files.value("ToDoActv.Tb1"), file);
        else
            QVERIFY(open.media.disks[blank].files.isEmpty());
        QVERIFY(control<QPushButton>(open.w, "SSCommand2")->isEnabled());
    }

    // A to-do copy that lost its end (cut at a line end, so every line it keeps is whole) is not
    // restored: the to-do file always holds 1,500 lines, so the restore tells the backup is
    // damaged and the to-do file stays as it was.
    void cutToDoCopyIsNotRestored()
    {
        OpenWindow open(30);
        open.env.writeFile("TODOActv.FIL", toDoFile());
        answer(open, { pastimo::MsgAnswer::Yes });
        control<QPushButton>(open.w, "SSCommand2")->click();
        QCOMPARE(open.status(), QStringLiteral("Backup Complete"));
        control<QAction>(open.w, "mOE")->trigger();
        QByteArray &copy = open.media.current().files["ToDoActv.Tb1"];
        QCOMPARE(copy.count('\n'), 1500);
        qsizetype sixth = -1;
        for (int line = 0; line < 6; ++line)
            sixth = copy.indexOf('\n', sixth + 1);
        copy.truncate(sixth + 1);
        const QByteArray live = toDoFile("Pay the rent");
        open.env.writeFile("TODOActv.FIL", live);

        BackupCategory = 31;
        BackupMode = 99;
        open.w->Form_Load();
        open.w->show();
        open.chooseDrive(open.media.mountPath);
        answer(open, { pastimo::MsgAnswer::Yes });
        open.env.host.boxes.clear();
        QTest::mouseClick(control<QPushButton>(open.w, "SSCommand2"), Qt::LeftButton);
        QCOMPARE(open.env.host.boxes.size(), 2);
        QCOMPARE(open.env.host.lastTitle(), QStringLiteral("Disk Error"));
        QCOMPARE(open.env.host.lastText(),
            QStringLiteral("The backup files in the selected Drive or Location are damaged or "
                           "incomplete!\rNothing has been restored; no file in Pastimo Program "
                           "has been changed."));
        QCOMPARE(open.status(), QStringLiteral("Restoration Not Completed"));
        QCOMPARE(open.env.readFile("TODOActv.FIL"), live);
    }

    // A restore from a folder where a named pipe stands in place of the to-do copy: the pipe is
    // never opened (it would hang the program), the backup is told damaged and the to-do file
    // stays as it was.
    void pipeInPlaceOfTheCopy()
    {
        OpenWindow open(31);
        QTemporaryDir folder;
        BackupMarker marker;
        marker.setRecord(1, "ToDo");
        marker.setRecord(2, "1");
        marker.setRecord(3, "1");
        marker.setRecord(6, "T1");
        QFile markerFile(folder.filePath("DiskInfo.Tbk"));
        QVERIFY(markerFile.open(QIODevice::WriteOnly));
        markerFile.write(marker.bytes());
        markerFile.close();
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath("ToDoActv.Tb1")).constData(), 0600), 0);
        const QByteArray live = toDoFile();
        open.env.writeFile("TODOActv.FIL", live);
        Backup1TestSeam::setDir1Path(open.w, folder.path());
        answer(open, { pastimo::MsgAnswer::Yes });
        QTest::mouseClick(control<QPushButton>(open.w, "SSCommand2"), Qt::LeftButton);
        QCOMPARE(open.env.host.lastText(),
            QStringLiteral("The backup files in the selected Drive or Location are damaged or "
                           "incomplete!\rNothing has been restored; no file in Pastimo Program "
                           "has been changed."));
        QCOMPARE(open.env.readFile("TODOActv.FIL"), live);
    }

    // No to the backup question copies and deletes nothing.
    void backupQuestionDeclined()
    {
        OpenWindow open(32);
        open.env.writeFile(" 2007.Cal", QByteArray(900, 'x'));
        open.media.current().files["Disk2007.Bbk"] = "old";
        answer(open, { pastimo::MsgAnswer::No });
        control<QPushButton>(open.w, "SSCommand2")->click();
        QCOMPARE(open.media.current().files.keys(), QStringList({ "Disk2007.Bbk" }));
        QVERIFY(!control<pastimo::Panel3D>(open.w, "SSPanel2")->isVisible()
            && !control<QProgressBar>(open.w, "ProgressBar1")->isVisible());
    }

    // The end status of a backup: terminated by the user only when the user cancelled, not
    // completed when the medium failed.
    void backupEndStatus_data()
    {
        QTest::addColumn<bool>("failing");
        QTest::addColumn<QString>("status");
        QTest::newRow("cancelled") << false << "Backup Terminated by User";
        QTest::newRow("failing medium") << true << "Backup Not Completed";
    }
    void backupEndStatus()
    {
        QFETCH(bool, failing);
        QFETCH(QString, status);
        OpenWindow open(32);
        open.env.writeFile(" 2007.Cal", QByteArray(900 * 431, 'x'));
        if (failing) {
            open.media.current().failAfter = 1;
            answer(open, { pastimo::MsgAnswer::Yes });
        } else {
            open.media.current().capacity = 5000;
            answer(open, { pastimo::MsgAnswer::Yes, pastimo::MsgAnswer::Cancel });
        }
        control<QPushButton>(open.w, "SSCommand2")->click();
        QCOMPARE(open.status(), status);
        QCOMPARE(WorkValue, 0);
        QVERIFY(!control<QProgressBar>(open.w, "ProgressBar1")->isVisible());
    }

    // A planner restore from the window: the year file replaced, the status, and the main
    // button and the menu entry greyed until the window is opened again. A medium without a
    // backup leaves them enabled and empties the status.
    void plannerRestoreFromTheWindow()
    {
        const QByteArray year = QByteArray(900, 'a') + QByteArray(900, 'b');
        {
            OpenWindow open(32);
            open.env.writeFile(" 2007.Cal", year);
            answer(open, { pastimo::MsgAnswer::Yes });
            control<QPushButton>(open.w, "SSCommand2")->click();
            QCOMPARE(open.status(), QStringLiteral("Backup Complete"));
        }
        OpenWindow open(33);
        open.media.disks[0].files.clear();
        control<QPushButton>(open.w, "SSCommand2")->click();
        QCOMPARE(open.env.host.lastTitle(), QStringLiteral("Disk Error"));
        QVERIFY(control<QPushButton>(open.w, "SSCommand2")->isEnabled());
        QCOMPARE(control<pastimo::Panel3D>(open.w, "SSPanel2")->caption(), QString());
    }

    // A backup that fails part-way on the medium leaves the earlier backup whole: restoring
    // from the medium brings back the file as it was backed up before.
    void failedBackupKeepsTheEarlierOne()
    {
        // Two day records: 850 bytes of the day, 50 bytes the planner leaves zero.
        const QByteArray earlier = QByteArray(850, 'a') + QByteArray(50, '\0')
            + QByteArray(850, 'b') + QByteArray(50, '\0');
        OpenWindow open(32);
        open.env.writeFile(" 2007.Cal", earlier);
        answer(open, { pastimo::MsgAnswer::Yes });
        control<QPushButton>(open.w, "SSCommand2")->click();
        QCOMPARE(open.status(), QStringLiteral("Backup Complete"));

        open.env.writeFile(" 2007.Cal", QByteArray(900 * 431, 'c'));
        open.media.current().failAfter = 10;
        answer(open, { pastimo::MsgAnswer::Yes, pastimo::MsgAnswer::OK });
        control<QPushButton>(open.w, "SSCommand2")->click();
        QCOMPARE(open.status(), QStringLiteral("Backup Not Completed"));
        QCOMPARE(open.env.host.lastTitle(), QStringLiteral("Disk Error"));
        control<QAction>(open.w, "mOE")->trigger();

        open.media.current().failing = false;
        open.media.current().failAfter = -1;
        open.reopenForPlannerRestore(2007);
        answer(open, { pastimo::MsgAnswer::Yes });
        control<QPushButton>(open.w, "SSCommand2")->click();
        QCOMPARE(open.status(), QStringLiteral("Restoration Completed"));
        QCOMPARE(open.env.readFile(" 2007.Cal"), earlier);
    }

    // The whole road: backed up, the live file changed, restored byte for byte.
    void backupAndRestoreRoundTrip()
    {
        QByteArray year(900 * 300, '\0');
        for (int i = 0; i < year.size(); i += 900)
            year.replace(
                i, 20, QByteArray("Day ") + QByteArray::number(i / 900).rightJustified(16));
        OpenWindow open(32);
        open.env.writeFile(" 2007.Cal", year);
        answer(open, { pastimo::MsgAnswer::Yes });
        control<QPushButton>(open.w, "SSCommand2")->click();
        control<QAction>(open.w, "mOE")->trigger();
        open.env.writeFile(" 2007.Cal", "changed");

        open.reopenForPlannerRestore(2007);
        QVERIFY(control<QAction>(open.w, "mOR")->isEnabled());
        answer(open, { pastimo::MsgAnswer::Yes });
        control<QAction>(open.w, "mOR")->trigger();
        QCOMPARE(open.env.readFile(" 2007.Cal"), year);
        QCOMPARE(open.status(), QStringLiteral("Restoration Completed"));
        QVERIFY(!control<QPushButton>(open.w, "SSCommand2")->isEnabled());
        QVERIFY(!control<QAction>(open.w, "mOR")->isEnabled());
        Backup1TestSeam::setDir1Path(open.w, open.media.mountPath);
        QVERIFY(!control<QPushButton>(open.w, "SSCommand2")->isEnabled());
    }
};

QTEST_MAIN(TestBackup1)
#include "tst_backup1.moc"
