#pragma once

#include "Drives.h"
#include "HostTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

// What the backup window handles, as its callers set it in BackupCategory.
namespace BackupCategories {
inline constexpr int ToDoBackup = 30;
inline constexpr int ToDoRestore = 31;
inline constexpr int PlannerBackup = 32;
inline constexpr int PlannerRestore = 33;
} // namespace BackupCategories

// The marker file on a backup medium: six records of 30 bytes, each holding one text record
// (TextRecord.h): a 16-bit little-endian length and that many Windows-1252 characters. Record
// 1 is the tag ("ToDo" or "DPlan"), 2 the disk's number, 3 the next disk's number (the disk's
// own on the last disk), 4 the first planner record not on the disk, 5 the year, 6 "T1".
class BackupMarker
{
public:
    static constexpr int RecordLength = 30;
    static constexpr int RecordCount = 6;

    // Record n (1 to 6); a record never written is empty.
    QString record(int n) const;
    void setRecord(int n, const QString &text);
    // The whole file: all six records, the unwritten ones as zero bytes.
    QByteArray bytes() const;
    static BackupMarker fromBytes(const QByteArray &bytes);

private:
    std::array<QString, RecordCount> m_records;
};

// A message the backup operations show the user, in the message box's own buttons and icons.
struct BackupMessage
{
    QString title;
    QString text; // lines separated by "\r"
    pastimo::MsgButtons buttons = pastimo::MsgButtons::OKOnly;
    pastimo::MsgIcon icon = pastimo::MsgIcon::Information;
    int defaultButton = 1;
    bool operator==(const BackupMessage &) const = default;
};

// What the backup operations need of the window: messages, the status panel, the progress
// bar and the pointer.
class BackupUser
{
public:
    virtual ~BackupUser() = default;
    // Shows a message; the answer as the message boxes give it (MsgAnswer::OK, MsgAnswer::Cancel,
    // MsgAnswer::Yes, MsgAnswer::No).
    virtual pastimo::MsgAnswer ask(const BackupMessage &message) = 0;
    // The status panel's text (the panel is shown).
    virtual void showStatus(const QString &text) = 0;
    // The progress bar's value out of maximum; a maximum of 0 hides the bar.
    virtual void showProgress(int value, int maximum) = 0;
    virtual void showBusy(bool busy) = 0;
    // Lets the window repaint and handle input.
    virtual void processEvents() = 0;
    // The pause before the next-disk message.
    virtual void waitTwoSeconds() = 0;
    // The progress bar's run that closes every to-do backup and restore.
    virtual void closingAnimation() = 0;
};

// The four copy operations of the backup utility: the to-do file and a planner year file
// backed up into a folder or onto removable media, over several disks when one fills, and
// restored from there. The media are reached through the drives it is given (the program's
// own, or a test's fake medium), the window through its BackupUser.
//
// A backup writes a marker and a copy file on each disk; the marker is complete (records 2 and
// 3 written) only once the disk's part of the copy is on it, so a restore refuses the media of
// an interrupted backup. Both are written under pending names beside the earlier backup and
// take its files' names only when they are whole, so a backup that fails or is cancelled
// part-way leaves the earlier backup as it was (unless the disk had no room for both). A restore
// reads the whole backup, disk after disk, before it touches the program's file; the file is then
// replaced whole, so a cancelled or failed restore leaves it as it was.
class BackupCopier
{
public:
    enum Outcome {
        Complete, // every byte copied, every marker complete
        Terminated, // the user cancelled
        Failed, // a failure the user has been told of
        NotFound, // a restore found no first disk of a backup (BackupNotFound shown)
        Declined, // a restore question answered No or Cancel
        Restored, // the program's file replaced by the backup
    };

    BackupCopier(BackupUser &user, pastimo::Drives &drives);

    // The folder chosen for the backups (ending in "/") and the year of the planner file they
    // back up or restore.
    void ChooseBackup(const QString &backupPath, qint16 plannerYear);

    Outcome MakeToDoBackup();
    Outcome MakePlannerBackup();
    Outcome RestoreToDoBackup();
    Outcome RestorePlannerBackup();

    // The texts of the window.
    static QString fileDescription(
        int category, int year); // "To Do Files", "2007 Daily Planner File"
    static QString fileKind(int category, int year); // "To Do", " 2007 Daily Planner"
    static BackupMessage driveError();
    static BackupMessage backupQuestion(const QString &fileKind, const QString &path);

private:
    // The tests read the operations' messages and the files' names on the media.
    friend struct Backup1TestSeam;

    // File names in the program folder and on the media.
    static QString plannerMarkerFile(int year); // "Disk2007.Bbk"
    static QString plannerCopyFile(int year); // " 2007.Bb1"
    static constexpr const char *ToDoFile = "TODOActv.FIL";
    static constexpr const char *ToDoMarkerFile = "DiskInfo.Tbk";
    static constexpr const char *ToDoCopyFile = "ToDoActv.Tb1";
    // The name a file on the medium has while it is being written ("ToDoActv.Tb~").
    static QString pendingName(const QString &name);

    // The texts of the operations.
    static BackupMessage askNextDisk(int disk);
    static BackupMessage askBlankDisk();
    static BackupMessage backupNotFound();
    static BackupMessage sameDisk(int fullDisk, int nextDisk);
    static BackupMessage writeError(const QString &error);
    static BackupMessage readError(const QString &description);
    static BackupMessage restoreQuestion(bool planner);
    static BackupMessage restoreNextDisk(int disk);
    static BackupMessage damagedBackup();
    static BackupMessage restoreCanceled();
    static BackupMessage restoreWriteError(const QString &description);

    struct Job; // what one backup copies and how its disks are marked
    Outcome makeBackup(Job &job);
    Outcome startBackup(Job &job);
    pastimo::MediumWrite startDisk(Job &job);
    void giveUpEarlierBackup(Job &job);
    bool finishDisk(const Job &job, const BackupMarker &marker);
    Outcome changeDisk(Job &job);
    bool writeMarker(const QString &name, const BackupMarker &marker);
    Outcome copyUnits(Job &job);
    QString onMedium(const QString &name) const;
    void removePending(const Job &job);
    void deleteOldFiles(const Job &job);
    bool askForRestoreDisk(const QString &tag, const QString &markerName);
    BackupMarker readMarker(const QString &name) const;
    void finishRestore(bool closingAnimation, bool ran);

    BackupUser &m_user;
    pastimo::Drives &m_drives;

    QString BackupPath; // the chosen folder, ending in "/"
    qint16 PlannerYear = 0;
    qint16 DiskNumber = 0;
    qint16 ExpectedDisk = 0;
    qint16 NextDisk = 0;
    QString ResumeRecord;
};
