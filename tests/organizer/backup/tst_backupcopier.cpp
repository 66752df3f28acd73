// The backup utility's copy operations without their window: the marker files, one-disk and
// multi-disk backups of the to-do file and a planner year, restores that follow the markers from
// disk to disk, and every way a backup or restore can fail without losing the user's data.
#include "Backup1TestSeam.h"
#include "BackupCopier.h"
#include "FailingWrites.h"
#include "FakeDrives.h"
#include "FakeHost.h"
#include "PlannerFileLayout.h"

#include <QDir>
#include <QQueue>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(BackupMessage)

namespace {

constexpr int Year = 2007;
constexpr int MarkerSize = BackupMarker::RecordLength * BackupMarker::RecordCount;
constexpr int RecordLength = PlannerFiles::DayRecordLength;

// Answers the operations' messages from a script (Yes to questions, OK otherwise) and records
// what they show.
struct ScriptedUser : BackupUser
{
    QList<BackupMessage> messages;
    QList<pastimo::MsgAnswer> answers;
    std::function<void(const BackupMessage &)> onAsk;
    QStringList statuses;
    int animations = 0;
    int lastProgress = -1;

    pastimo::MsgAnswer ask(const BackupMessage &message) override
    {
        messages.append(message);
        if (onAsk)
            onAsk(message);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return message.buttons == pastimo::MsgButtons::YesNoCancel ? pastimo::MsgAnswer::Yes
                                                                   : pastimo::MsgAnswer::OK;
    }
    void showStatus(const QString &text) override { statuses.append(text); }
    void showProgress(int value, int maximum) override { lastProgress = maximum ? value : -1; }
    void showBusy(bool) override { }
    void processEvents() override { }
    void waitTwoSeconds() override { }
    void closingAnimation() override { ++animations; }

    QStringList titles() const
    {
        QStringList out;
        for (const BackupMessage &m : messages)
            out.append(m.title);
        return out;
    }
};

// Every message of the backup operations, word for word: title, text (its lines separated by
// a carriage return), buttons, icon and default button, for the arguments the cases use.
BackupMessage expected(const QString &name)
{
    using B = pastimo::MsgButtons;
    using I = pastimo::MsgIcon;
    static const QMap<QString, BackupMessage> table {
        { "drive error",
            { "Device/Drive Error", "Device/Drive is Unavailable!", B::OKOnly, I::Critical, 1 } },
        { "backup question, 2007 planner",
            { "Delete Files",
                "This utility will first Delete all existing  2007 Daily Planner files\r"
                "located in Path: /media/x/\r\rProceed?",
                B::YesNoCancel, I::Question, 2 } },
        { "next disk 2",
            { "Backup Disk",
                "Disk is Full.\rPlease Insert Backup Disk #2\rCAUTION: Wait till Disk Drive light "
                "goes out and Be sure New Disk is inserted before Clicking OK",
                B::OKCancel, I::Information, 1 } },
        { "blank disk",
            { "Backup Disk",
                "Disk is either Full, or there is not enough room\rremaining for the requested "
                "backup files!\rPlease Insert a New Blank Formatted\rBackup Disk and then Click "
                "on OK.\rCAUTION: Wait till Disk Drive light goes out and\rBe sure New Disk is "
                "inserted before Clicking OK",
                B::OKCancel, I::Information, 1 } },
        { "backup not found",
            { "Disk Error",
                "Unable to find Backup Disk or Location containing requested files!\rPlease "
                "insert another backup Disk into selected Drive and Try again.",
                B::OKOnly, I::Critical, 1 } },
        { "same disk 1, next 2",
            { "Backup Disk",
                "Backup Disk #1 is still in the selected Drive or Location!\rIt is full and holds "
                "the first part of this backup.\rPlease Insert Backup Disk #2 and then Click on "
                "OK.",
                B::OKOnly, I::Exclamation, 1 } },
        { "write error",
            { "Disk Error",
                "Unable to write the backup files to the selected Drive or Location!\r"
                "Input/output error\r\rThe backup has not been completed.",
                B::OKOnly, I::Critical, 1 } },
        { "write error, marker",
            { "Disk Error",
                "Unable to write the backup files to the selected Drive or Location!\r"
                "The marker file could not be completed.\r\rThe backup has not been completed.",
                B::OKOnly, I::Critical, 1 } },
        { "read error, 2007 planner",
            { "Disk Error",
                "Unable to read the 2007 Daily Planner File in Pastimo Program!\rNo backup has "
                "been made.",
                B::OKOnly, I::Critical, 1 } },
        { "planner restore question",
            { "Delete Files",
                "This utility will first Delete all existing Daily Planner files\rlocated in "
                "Pastimo Program!\r\rProceed?",
                B::YesNoCancel, I::Question, 2 } },
        { "to-do restore question",
            { "Delete Files",
                "This utility will first Delete all existing To Do files\rlocated in Pastimo "
                "Program!\r\rProceed?",
                B::YesNoCancel, I::Question, 2 } },
        { "restore, next disk 2",
            { "Restore Function", "Please insert Backup Disk #2", B::OKCancel, I::Information,
                1 } },
        { "damaged backup",
            { "Disk Error",
                "The backup files in the selected Drive or Location are damaged or incomplete!\r"
                "Nothing has been restored; no file in Pastimo Program has been changed.",
                B::OKOnly, I::Critical, 1 } },
        { "restore canceled",
            { "Restore Function",
                "Restore canceled.\rNothing has been restored; no file in Pastimo Program has "
                "been changed.",
                B::OKOnly, I::Information, 1 } },
        { "restore write error, to-do",
            { "Disk Error",
                "Unable to write the restored To Do Files into Pastimo Program!\rNothing has been "
                "restored; no file in Pastimo Program has been changed.",
                B::OKOnly, I::Critical, 1 } },
    };
    if (!table.contains(name))
        qFatal("no backup message is named %s", qPrintable(name));
    return table.value(name);
}

QStringList markerRecords(const QByteArray &bytes)
{
    const BackupMarker marker = BackupMarker::fromBytes(bytes);
    QStringList out;
    for (int n = 1; n <= BackupMarker::RecordCount; ++n)
        out.append(marker.record(n));
    return out;
}

// A to-do file as the to-do window writes it: 500 rows of three quoted values, the first
// `rows` of them filled.
QByteArray toDoFile(int rows)
{
    QByteArray bytes;
    for (int i = 1; i <= 500; ++i) {
        if (i > rows) {
            bytes += "\"\"\r\n\"\"\r\n\"\"\r\n";
            continue;
        }
        bytes += "\"" + QByteArray(i % 4 == 0 ? "  " : "") + "Item number " + QByteArray::number(i)
            + "\"\r\n";
        bytes += i % 2 ? "\"12/0" + QByteArray::number(i % 9 + 1) + "/2007\"\r\n" : "\"\"\r\n";
        bytes += "\"\"\r\n";
    }
    return bytes;
}

// A planner year file: days with data up to `lastRecord`, the other records empty, the last 50
// bytes of each record zero as the planner writes them.
QByteArray yearFile(int lastRecord = PlannerFiles::DayRecordCount)
{
    QByteArray bytes;
    for (int r = 1; r <= lastRecord; ++r) {
        QByteArray record(RecordLength, '\0');
        if (r % 5 != 0 || r == lastRecord) {
            QByteArray text = "9:00 AM   Record " + QByteArray::number(r);
            text.append(PlannerFiles::DayDataLength - text.size(), ' ');
            text.replace(840, 10, "Full      ");
            record.replace(0, text.size(), text);
        }
        bytes += record;
    }
    return bytes;
}

} // namespace

class TestBackupCopier : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        media = std::make_unique<FakeDrives>();
        user = ScriptedUser();
        copier = std::make_unique<BackupCopier>(user, *media);
        copier->ChooseBackup(media->mountPath + u'/', Year);
    }
    void cleanup()
    {
        copier.reset();
        media.reset();
        env.reset();
    }

    // A marker is six 30-byte records, each a little-endian length and the text; records never
    // written are zero bytes and read back empty.
    void markerLayout()
    {
        BackupMarker marker;
        marker.setRecord(1, QStringLiteral("DPlan"));
        marker.setRecord(4, QStringLiteral(" 215"));
        marker.setRecord(6, QStringLiteral("T1"));
        QByteArray expected(MarkerSize, '\0');
        expected.replace(0, 7,
            QByteArray("\x05\x00"
                       "DPlan",
                7));
        expected.replace(90, 6,
            QByteArray("\x04\x00"
                       " 215",
                6));
        expected.replace(150, 4,
            QByteArray("\x02\x00"
                       "T1",
                4));
        QCOMPARE(marker.bytes(), expected);
        QCOMPARE(markerRecords(expected), QStringList({ "DPlan", "", "", " 215", "", "T1" }));
        // A short or damaged file reads as far as it goes.
        QCOMPARE(markerRecords(expected.left(40)), QStringList({ "DPlan", "", "", "", "", "" }));
    }

    // Each message the operations can show is the one the table gives, word for word.
    void everyMessage_data()
    {
        QTest::addColumn<BackupMessage>("shown");
        QTest::addColumn<QString>("name");
        QTest::newRow("drive error") << BackupCopier::driveError() << "drive error";
        QTest::newRow("backup question")
            << BackupCopier::backupQuestion(BackupCopier::fileKind(32, 2007), "/media/x/")
            << "backup question, 2007 planner";
        QTest::newRow("next disk") << Backup1TestSeam::askNextDisk(2) << "next disk 2";
        QTest::newRow("blank disk") << Backup1TestSeam::askBlankDisk() << "blank disk";
        QTest::newRow("backup not found")
            << Backup1TestSeam::backupNotFound() << "backup not found";
        QTest::newRow("same disk") << Backup1TestSeam::sameDisk(1, 2) << "same disk 1, next 2";
        QTest::newRow("write error")
            << Backup1TestSeam::writeError("Input/output error") << "write error";
        QTest::newRow("read error")
            << Backup1TestSeam::readError("2007 Daily Planner File") << "read error, 2007 planner";
        QTest::newRow("planner restore question")
            << Backup1TestSeam::restoreQuestion(true) << "planner restore question";
        QTest::newRow("to-do restore question")
            << Backup1TestSeam::restoreQuestion(false) << "to-do restore question";
        QTest::newRow("restore, next disk")
            << Backup1TestSeam::restoreNextDisk(2) << "restore, next disk 2";
        QTest::newRow("damaged backup") << Backup1TestSeam::damagedBackup() << "damaged backup";
        QTest::newRow("restore canceled")
            << Backup1TestSeam::restoreCanceled() << "restore canceled";
        QTest::newRow("restore write error")
            << Backup1TestSeam::restoreWriteError(BackupCopier::fileDescription(30, 0))
            << "restore write error, to-do";
    }
    void everyMessage()
    {
        QFETCH(BackupMessage, shown);
        QFETCH(QString, name);
        const BackupMessage want = expected(name);
        QCOMPARE(shown.title, want.title);
        QCOMPARE(shown.text, want.text);
        QCOMPARE(int(shown.buttons), int(want.buttons));
        QCOMPARE(int(shown.icon), int(want.icon));
        QCOMPARE(shown.defaultButton, want.defaultButton);
    }

    // The file names keep the blank of the year's sign position.
    void fileNames()
    {
        QCOMPARE(PlannerFiles::PlannerYearFile(2007), QStringLiteral(" 2007.Cal"));
        QCOMPARE(Backup1TestSeam::plannerCopyFile(2007), QStringLiteral(" 2007.Bb1"));
        QCOMPARE(Backup1TestSeam::plannerMarkerFile(2007), QStringLiteral("Disk2007.Bbk"));
    }

    // A to-do backup that fits on one disk: a complete marker and the values exactly as they
    // are in the to-do file, leading blanks included.
    void toDoBackupOnOneDisk()
    {
        media->inserted = media->addDisk();
        env->writeFile("TODOActv.FIL", toDoFile(40));
        QCOMPARE(copier->MakeToDoBackup(), BackupCopier::Complete);
        const auto &files = media->current().files;
        QCOMPARE(markerRecords(files.value("DiskInfo.Tbk")),
            QStringList({ "ToDo", "1", "1", "", "", "T1" }));
        QCOMPARE(files.value("ToDoActv.Tb1"), toDoFile(40));
        QCOMPARE(user.statuses.last(), QStringLiteral("Making To Do Backup Disk #1"));
        QCOMPARE(user.animations, 1);
        QVERIFY(user.messages.isEmpty());
    }

    // A planner backup of 2007 on one disk: the marker's " 432" and " 2007", and 431 copy
    // records holding the first 850 bytes of each day record.
    void plannerBackupOnOneDisk()
    {
        media->inserted = media->addDisk();
        const QByteArray year = yearFile();
        env->writeFile(" 2007.Cal", year);
        QCOMPARE(copier->MakePlannerBackup(), BackupCopier::Complete);
        const auto &files = media->current().files;
        QCOMPARE(markerRecords(files.value("Disk2007.Bbk")),
            QStringList({ "DPlan", "1", "1", " 432", " 2007", "T1" }));
        const QByteArray copy = files.value(" 2007.Bb1");
        QCOMPARE(copy.size(), 431 * RecordLength);
        for (int r : { 1, 11, 215, 431 })
            QCOMPARE(copy.mid((r - 1) * RecordLength, 850), year.mid((r - 1) * RecordLength, 850));
    }

    // A planner backup whose first disk fills at record 215 goes on on disk 2, and the restore
    // asks for disk 2 and rebuilds the year file byte for byte.
    void plannerSplitAtRecord215()
    {
        const int disk1 = media->addDisk(MarkerSize + 214 * RecordLength + 500);
        const int disk2 = media->addDisk();
        media->inserted = disk1;
        const QByteArray year = yearFile();
        env->writeFile(" 2007.Cal", year);
        user.onAsk = [&](const BackupMessage &m) {
            if (m.text.startsWith(QLatin1String("Disk is Full.")))
                media->inserted = disk2;
        };
        QCOMPARE(copier->MakePlannerBackup(), BackupCopier::Complete);
        QCOMPARE(user.messages.size(), 1);
        QCOMPARE(user.messages[0], expected("next disk 2"));
        QCOMPARE(user.messages[0].text,
            QStringLiteral("Disk is Full.\rPlease Insert Backup Disk #2\rCAUTION: Wait till Disk "
                           "Drive light goes out and Be sure New Disk is inserted before Clicking "
                           "OK"));

        const auto &one = media->disks[disk1].files;
        const auto &two = media->disks[disk2].files;
        QCOMPARE(markerRecords(one.value("Disk2007.Bbk")),
            QStringList({ "DPlan", "1", "2", " 215", " 2007", "T1" }));
        QCOMPARE(markerRecords(two.value("Disk2007.Bbk")),
            QStringList({ "DPlan", "2", "2", " 432", " 2007", "T1" }));
        QCOMPARE(one.value(" 2007.Bb1").size(), 214 * RecordLength);
        QCOMPARE(two.value(" 2007.Bb1").size(), 217 * RecordLength);
        QCOMPARE(two.value(" 2007.Bb1").left(850), year.mid(214 * RecordLength, 850));

        // The live file is changed, then restored from disk 1 and disk 2.
        env->writeFile(" 2007.Cal", "changed");
        media->inserted = disk1;
        user.messages.clear();
        user.onAsk = [&](const BackupMessage &m) {
            if (m.title == QLatin1String("Restore Function"))
                media->inserted = disk2;
        };
        QCOMPARE(copier->RestorePlannerBackup(), BackupCopier::Restored);
        QCOMPARE(user.titles(), QStringList({ "Delete Files", "Restore Function" }));
        QCOMPARE(user.messages[1].text, QStringLiteral("Please insert Backup Disk #2"));
        QCOMPARE(env->readFile(" 2007.Cal"), year);
        QCOMPARE(user.statuses.last(), QStringLiteral("Restoration Completed"));
    }

    // A year file that ends before record 431 comes back with the same length.
    void plannerRestoreKeepsTheFileLength()
    {
        media->inserted = media->addDisk();
        const QByteArray year = yearFile(120);
        env->writeFile(" 2007.Cal", year);
        QCOMPARE(copier->MakePlannerBackup(), BackupCopier::Complete);
        env->writeFile(" 2007.Cal", yearFile());
        QCOMPARE(copier->RestorePlannerBackup(), BackupCopier::Restored);
        QCOMPARE(env->readFile(" 2007.Cal"), year);
    }

    // A to-do backup over three disks is restored by following each disk's marker to the next.
    void toDoOverThreeDisks()
    {
        const QByteArray file = toDoFile(60);
        const int capacity = MarkerSize + file.size() / 2 - 7;
        QList<int> disks { media->addDisk(capacity), media->addDisk(capacity), media->addDisk() };
        media->inserted = disks[0];
        env->writeFile("TODOActv.FIL", file);
        user.onAsk = [&](const BackupMessage &m) {
            if (m.text.startsWith(QLatin1String("Disk is Full.")))
                ++media->inserted;
        };
        QCOMPARE(copier->MakeToDoBackup(), BackupCopier::Complete);
        QCOMPARE(markerRecords(media->disks[0].files.value("DiskInfo.Tbk")),
            QStringList({ "ToDo", "1", "2", "", "", "T1" }));
        QCOMPARE(markerRecords(media->disks[2].files.value("DiskInfo.Tbk")),
            QStringList({ "ToDo", "3", "3", "", "", "T1" }));
        QByteArray joined;
        for (int d : disks) {
            const QByteArray part = media->disks[d].files.value("ToDoActv.Tb1");
            QVERIFY(part.isEmpty() || part.endsWith("\"\r\n")); // whole lines only
            joined += part;
        }
        QCOMPARE(joined, file);

        env->writeFile("TODOActv.FIL", "\"changed\"\r\n");
        media->inserted = disks[0];
        user.messages.clear();
        user.onAsk = [&](const BackupMessage &m) {
            if (m.title == QLatin1String("Restore Function"))
                ++media->inserted;
        };
        const auto outcome = copier->RestoreToDoBackup();
        QCOMPARE(outcome, BackupCopier::Restored);
        QCOMPARE(
            user.titles(), QStringList({ "Delete Files", "Restore Function", "Restore Function" }));
        QCOMPARE(env->readFile("TODOActv.FIL"), file);
        QCOMPARE(user.animations, 2);
    }

    // Restores that must not start: a medium whose backup was interrupted (no record 2), disk 2
    // of a backup, a medium without a backup. Nothing is changed and the user is told.
    void refusedRestores_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::newRow("interrupted") << QStringList({ "DPlan", "", "", "", "", "T1" });
        QTest::newRow("disk 2 first") << QStringList({ "DPlan", "2", "2", " 432", " 2007", "T1" });
        QTest::newRow("to-do marker") << QStringList({ "ToDo", "1", "1", "", "", "T1" });
        QTest::newRow("no marker") << QStringList();
    }
    void refusedRestores()
    {
        QFETCH(QStringList, records);
        media->inserted = media->addDisk();
        if (!records.isEmpty()) {
            BackupMarker marker;
            for (int n = 1; n <= 6; ++n)
                marker.setRecord(n, records[n - 1]);
            media->current().files["Disk2007.Bbk"] = marker.bytes();
            media->current().files[" 2007.Bb1"] = QByteArray(431 * RecordLength, 'x');
        }
        env->writeFile(" 2007.Cal", yearFile());
        QCOMPARE(copier->RestorePlannerBackup(), BackupCopier::NotFound);
        QCOMPARE(user.messages.size(), 1);
        QCOMPARE(user.messages[0], expected("backup not found"));
        QCOMPARE(env->readFile(" 2007.Cal"), yearFile());
    }

    // A backup interrupted by a medium that fails leaves a marker no restore accepts.
    void interruptedBackupIsRefused()
    {
        media->inserted = media->addDisk();
        env->writeFile(" 2007.Cal", yearFile());
        media->current().capacity = MarkerSize + 10 * RecordLength;
        user.answers = { pastimo::MsgAnswer::Cancel }; // Cancel at "Disk is Full"
        QCOMPARE(copier->MakePlannerBackup(), BackupCopier::Terminated);
        QCOMPARE(markerRecords(media->current().files.value("Disk2007.Bbk")),
            QStringList({ "DPlan", "", "", "", "", "T1" }));
        user.messages.clear();
        QCOMPARE(copier->RestorePlannerBackup(), BackupCopier::NotFound);
        QCOMPARE(env->readFile(" 2007.Cal"), yearFile());
    }

    // A restore that fails part-way leaves the program's file as it was and says so: Cancel at
    // the next-disk prompt, a copy shorter than its marker says, a copy that is no to-do copy,
    // and a program folder that refuses the new file.
    void failedRestoreLeavesTheFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("cancel at disk 2") << "cancel";
        QTest::newRow("short copy") << "short";
        QTest::newRow("full program disk") << "write";
    }
    void failedRestoreLeavesTheFile()
    {
        QFETCH(QString, fault);
        const int disk1 = media->addDisk(MarkerSize + 300 * RecordLength);
        const int disk2 = media->addDisk();
        media->inserted = disk1;
        env->writeFile(" 2007.Cal", yearFile());
        user.onAsk = [&](const BackupMessage &) { media->inserted = disk2; };
        QCOMPARE(copier->MakePlannerBackup(), BackupCopier::Complete);
        const QByteArray live = yearFile(77);
        env->writeFile(" 2007.Cal", live);
        media->inserted = disk1;
        user.messages.clear();
        user.onAsk = [&](const BackupMessage &m) {
            if (m.title == QLatin1String("Restore Function") && fault != QLatin1String("cancel"))
                media->inserted = disk2;
        };
        if (fault == QLatin1String("cancel"))
            user.answers = { pastimo::MsgAnswer::Yes, pastimo::MsgAnswer::Cancel };
        if (fault == QLatin1String("short"))
            media->disks[disk2].files[" 2007.Bb1"].chop(RecordLength);
        std::unique_ptr<FailingWrites> failing;
        if (fault == QLatin1String("write"))
            failing = std::make_unique<FailingWrites>(1000);

        QVERIFY(copier->RestorePlannerBackup() != BackupCopier::Restored);
        failing.reset();
        QCOMPARE(env->readFile(" 2007.Cal"), live);
        QVERIFY(user.messages.last().text.contains(QLatin1String(
            "Nothing has been restored; no file in Pastimo Program has been changed.")));
        QVERIFY(!user.statuses.contains(QStringLiteral("Restoration Completed")));
    }

    // A damaged to-do copy is refused before anything is replaced.
    void damagedToDoCopy()
    {
        media->inserted = media->addDisk();
        env->writeFile("TODOActv.FIL", toDoFile(3));
        QCOMPARE(copier->MakeToDoBackup(), BackupCopier::Complete);
        media->current().files["ToDoActv.Tb1"].chop(3); // cut inside the last line
        QCOMPARE(copier->RestoreToDoBackup(), BackupCopier::Failed);
        QCOMPARE(user.messages.last(), expected("damaged backup"));
        QCOMPARE(env->readFile("TODOActv.FIL"), toDoFile(3));
    }

    // At the restore's next-disk prompt a wrong disk is asked for again, by the same number.
    void wrongDiskAtRestoreAskedAgain()
    {
        const int disk1 = media->addDisk(MarkerSize + 100 * RecordLength);
        const int disk2 = media->addDisk(MarkerSize + 100 * RecordLength);
        const int disk3 = media->addDisk();
        media->inserted = disk1;
        env->writeFile(" 2007.Cal", yearFile());
        user.onAsk = [&](const BackupMessage &) { ++media->inserted; };
        QCOMPARE(copier->MakePlannerBackup(), BackupCopier::Complete);
        QCOMPARE(media->inserted, disk3);

        media->inserted = disk1;
        user.messages.clear();
        QList<int> inserts { disk3, disk2, disk3 };
        user.onAsk = [&](const BackupMessage &m) {
            if (m.title == QLatin1String("Restore Function"))
                media->inserted = inserts.takeFirst();
        };
        QCOMPARE(copier->RestorePlannerBackup(), BackupCopier::Restored);
        QStringList prompts;
        for (const BackupMessage &m : user.messages)
            prompts.append(m.text);
        QCOMPARE(prompts,
            QStringList({ expected("planner restore question").text, "Please insert Backup Disk #2",
                "Please insert Backup Disk #2", "Please insert Backup Disk #3" }));
        QCOMPARE(env->readFile(" 2007.Cal"), yearFile());
    }

    // An ordinary folder that fills up is no new disk: the user is told instead of disk 1 being
    // overwritten; Cancel then leaves disk 1 marked as an unfinished backup.
    void sameMediumIsNoNextDisk()
    {
        media->inserted = media->addDisk(MarkerSize + 50 * RecordLength);
        env->writeFile(" 2007.Cal", yearFile());
        user.answers = { pastimo::MsgAnswer::OK, pastimo::MsgAnswer::OK,
            pastimo::MsgAnswer::Cancel }; // OK (same disk), OK to the notice, Cancel
        QCOMPARE(copier->MakePlannerBackup(), BackupCopier::Terminated);
        QCOMPARE(user.messages.size(), 3);
        QCOMPARE(user.messages[1], expected("same disk 1, next 2"));
        QCOMPARE(user.messages[1].text,
            QStringLiteral("Backup Disk #1 is still in the selected Drive or Location!\rIt is "
                           "full and holds the first part of this backup.\rPlease Insert Backup "
                           "Disk #2 and then Click on OK."));
        QCOMPARE(media->current().files.value(" 2007.Bb1").size(), 50 * RecordLength);
        QCOMPARE(markerRecords(media->current().files.value("Disk2007.Bbk")),
            QStringList({ "DPlan", "", "", "", "", "T1" }));
    }

    // A medium that vanishes at the next-disk prompt is told as unavailable and asked for again.
    void vanishedMediumAtNextDisk()
    {
        const int disk1 = media->addDisk(MarkerSize + 2000);
        const int disk2 = media->addDisk();
        media->inserted = disk1;
        env->writeFile("TODOActv.FIL", toDoFile(100));
        int prompts = 0;
        user.onAsk = [&](const BackupMessage &m) {
            if (m.text.startsWith(QLatin1String("Disk is Full.")))
                media->inserted = ++prompts == 1 ? -1 : disk2;
        };
        QCOMPARE(copier->MakeToDoBackup(), BackupCopier::Complete);
        QCOMPARE(
            user.titles(), QStringList({ "Backup Disk", "Device/Drive Error", "Backup Disk" }));
        QCOMPARE(media->disks[disk1].files.value("ToDoActv.Tb1")
                + media->disks[disk2].files.value("ToDoActv.Tb1"),
            toDoFile(100));
    }

    // A write error that is no full medium is told as what it is; the backup is not complete
    // and leaves nothing behind that a restore would take.
    void writeErrorIsNoFullDisk()
    {
        media->inserted = media->addDisk();
        media->current().failAfter = 1; // the marker is written, then the medium fails
        env->writeFile("TODOActv.FIL", toDoFile(9));
        QCOMPARE(copier->MakeToDoBackup(), BackupCopier::Failed);
        QCOMPARE(user.messages.size(), 1);
        QCOMPARE(user.messages[0], expected("write error"));
        QVERIFY(media->current().files.isEmpty());
        QCOMPARE(copier->RestoreToDoBackup(), BackupCopier::NotFound);
    }

    // A backup that fails part-way, in the copy or while its marker is being finished, leaves
    // the earlier backup on the medium byte for byte, and restoring brings back the file as it
    // was backed up then.
    void failedBackupKeepsTheEarlierOne_data()
    {
        QTest::addColumn<bool>("planner");
        QTest::addColumn<int>("writes"); // writes to the medium before it fails
        QTest::addColumn<QString>("error"); // the message, by its name in the table
        const QString io = QStringLiteral("write error");
        const QString marker = QStringLiteral("write error, marker");
        QTest::newRow("to-do, in the copy") << false << 3 << io;
        QTest::newRow("to-do, finishing the marker") << false << 95 << marker;
        QTest::newRow("planner, in the copy") << true << 12 << io;
        QTest::newRow("planner, finishing the marker") << true << 28 << marker;
    }
    void failedBackupKeepsTheEarlierOne()
    {
        QFETCH(bool, planner);
        QFETCH(int, writes);
        QFETCH(QString, error);
        media->inserted = media->addDisk();
        const QString file = planner ? " 2007.Cal" : "TODOActv.FIL";
        const QByteArray earlier = planner ? yearFile(300) : toDoFile(40);
        env->writeFile(file, earlier);
        const auto backup
            = [&] { return planner ? copier->MakePlannerBackup() : copier->MakeToDoBackup(); };
        QCOMPARE(backup(), BackupCopier::Complete);
        const auto earlierBackup = media->current().files;

        env->writeFile(file, planner ? yearFile() : toDoFile(41));
        media->current().failAfter = writes;
        QCOMPARE(backup(), BackupCopier::Failed);
        QCOMPARE(user.messages.last(), expected(error));
        QCOMPARE(media->current().files, earlierBackup);

        media->current().failing = false;
        media->current().failAfter = -1;
        QCOMPARE(planner ? copier->RestorePlannerBackup() : copier->RestoreToDoBackup(),
            BackupCopier::Restored);
        QCOMPARE(env->readFile(file), earlier);
    }

    // In an ordinary folder the new backup takes the place of the earlier one and leaves no
    // pending file; a new copy that cannot be written there leaves the earlier backup as it was.
    void backupInAFolder()
    {
        QTemporaryDir folder;
        QDir dir(folder.path());
        copier->ChooseBackup(folder.path() + u'/', Year);
        env->writeFile("TODOActv.FIL", toDoFile(3));
        QCOMPARE(copier->MakeToDoBackup(), BackupCopier::Complete);
        env->writeFile("TODOActv.FIL", toDoFile(5));
        QCOMPARE(copier->MakeToDoBackup(), BackupCopier::Complete);
        QCOMPARE(dir.entryList(QDir::Files), QStringList({ "DiskInfo.Tbk", "ToDoActv.Tb1" }));
        const auto copy = [&] { return media->readFile(dir.filePath("ToDoActv.Tb1"), 1 << 20); };
        QCOMPARE(copy(), toDoFile(5));

        QVERIFY(dir.mkdir("ToDoActv.Tb~")); // in the way of the new copy
        env->writeFile("TODOActv.FIL", toDoFile(7));
        QCOMPARE(copier->MakeToDoBackup(), BackupCopier::Failed);
        QCOMPARE(dir.entryList(QDir::Files), QStringList({ "DiskInfo.Tbk", "ToDoActv.Tb1" }));
        QCOMPARE(copy(), toDoFile(5));
        QCOMPARE(copier->RestoreToDoBackup(), BackupCopier::Restored);
        QCOMPARE(env->readFile("TODOActv.FIL"), toDoFile(5));
    }

    // A disk with room for one backup only, short of room for the new marker or for the new
    // copy: the earlier backup gives up its room and the new one still fits on the one disk.
    void roomForOneBackupOnly_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::newRow("no room for the marker") << MarkerSize + 431 * RecordLength;
        QTest::newRow("no room for the copy") << 2 * MarkerSize + 431 * RecordLength + 5000;
    }
    void roomForOneBackupOnly()
    {
        QFETCH(int, capacity);
        media->inserted = media->addDisk(capacity);
        env->writeFile(" 2007.Cal", yearFile(100));
        QCOMPARE(copier->MakePlannerBackup(), BackupCopier::Complete);
        env->writeFile(" 2007.Cal", yearFile(200));
        QCOMPARE(copier->MakePlannerBackup(), BackupCopier::Complete);
        QVERIFY(user.messages.isEmpty());
        QCOMPARE(media->current().files.keys(), QStringList({ " 2007.Bb1", "Disk2007.Bbk" }));
        QCOMPARE(markerRecords(media->current().files.value("Disk2007.Bbk")),
            QStringList({ "DPlan", "1", "1", " 432", " 2007", "T1" }));
        env->writeFile(" 2007.Cal", "changed");
        QCOMPARE(copier->RestorePlannerBackup(), BackupCopier::Restored);
        QCOMPARE(env->readFile(" 2007.Cal"), yearFile(200));
    }

    // A marker that cannot be written at the start asks for a blank disk; Cancel ends the
    // backup with nothing copied and no marker left behind.
    void noRoomForTheMarker()
    {
        media->inserted = media->addDisk(100);
        env->writeFile("TODOActv.FIL", toDoFile(2));
        user.answers = { pastimo::MsgAnswer::OK,
            pastimo::MsgAnswer::Cancel }; // OK (tries again), then Cancel
        QCOMPARE(copier->MakeToDoBackup(), BackupCopier::Terminated);
        QCOMPARE(user.messages.size(), 2);
        QCOMPARE(user.messages[1], expected("blank disk"));
        QVERIFY(media->current().files.isEmpty());
    }

    // The user's own files beside the backup survive; only this utility's files are replaced.
    void othersFilesSurvive()
    {
        media->inserted = media->addDisk();
        media->current().files["Letters.Tb1"] = "mine";
        media->current().files["Notes.Tbk"] = "mine too";
        media->current().files["ToDoActv.Tb1"] = "old copy";
        media->current().files["Disk2006.Bbk"] = "another year";
        env->writeFile("TODOActv.FIL", toDoFile(2));
        QCOMPARE(copier->MakeToDoBackup(), BackupCopier::Complete);
        env->writeFile(" 2007.Cal", yearFile(20));
        QCOMPARE(copier->MakePlannerBackup(), BackupCopier::Complete);
        const auto &files = media->current().files;
        QCOMPARE(files.value("Letters.Tb1"), QByteArray("mine"));
        QCOMPARE(files.value("Notes.Tbk"), QByteArray("mine too"));
        QCOMPARE(files.value("Disk2006.Bbk"), QByteArray("another year"));
        QCOMPARE(files.value("ToDoActv.Tb1"), toDoFile(2));
    }

    // Answering No to a restore question changes nothing; the to-do restore's closing
    // animation still runs and no status is shown.
    void restoreDeclined()
    {
        media->inserted = media->addDisk();
        env->writeFile("TODOActv.FIL", toDoFile(4));
        QCOMPARE(copier->MakeToDoBackup(), BackupCopier::Complete);
        env->writeFile("TODOActv.FIL", "\"kept\"\r\n");
        user.statuses.clear();
        user.answers = { pastimo::MsgAnswer::No };
        QCOMPARE(copier->RestoreToDoBackup(), BackupCopier::Declined);
        QCOMPARE(env->readFile("TODOActv.FIL"), QByteArray("\"kept\"\r\n"));
        QCOMPARE(user.animations, 2);
        QVERIFY(user.statuses.isEmpty());
    }

    // A program file that cannot be read is told; nothing on the medium is touched.
    void unreadableSourceTouchesNothing()
    {
        media->inserted = media->addDisk();
        media->current().files["Disk2007.Bbk"] = "old backup";
        QCOMPARE(copier->MakePlannerBackup(), BackupCopier::Failed);
        QCOMPARE(user.messages.last(), expected("read error, 2007 planner"));
        QCOMPARE(media->current().files.value("Disk2007.Bbk"), QByteArray("old backup"));
    }

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<FakeDrives> media;
    ScriptedUser user;
    std::unique_ptr<BackupCopier> copier;
};

QTEST_MAIN(TestBackupCopier)
#include "tst_backupcopier.moc"
