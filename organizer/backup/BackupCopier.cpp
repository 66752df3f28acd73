#include "BackupCopier.h"

#include "Drives.h"
#include "HostTypes.h"
#include "PlannerFileLayout.h"
#include "ProgramFolder.h"
#include "QuotedFile.h"
#include "TextConversion.h"
#include "TextRecord.h"
#include "ToDoFileLayout.h"

using namespace pastimo;
using namespace PlannerFiles;

namespace {

const QString ToDoTag = QStringLiteral("ToDo");
const QString PlannerTag = QStringLiteral("DPlan");
const QString EndTag = QStringLiteral("T1");
const QString DeletingOldFiles = QStringLiteral("Deleting Old Files");
const QString NothingRestored
    = QStringLiteral("Nothing has been restored; no file in Pastimo Program has been changed.");

// Units are written a few at a time, so the progress bar moves and a full medium is found
// close to the unit that did not fit.
constexpr int UnitsPerWrite = 16;

int number(const QString &text)
{
    return text.trimmed().toInt();
}

// The lines of a to-do copy: one value a line, each in double quotes, every line ended by CR LF;
// -1 when the bytes are not such a copy.
qsizetype toDoCopyLines(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return 0;
    if (!bytes.endsWith("\r\n"))
        return -1;
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    for (const QByteArray &line : lines) {
        if (line.size() < 3 || !line.startsWith('"') || !line.endsWith("\"\r")
            || line.mid(1, line.size() - 3).contains('"'))
            return -1;
    }
    return lines.size();
}

// The most a backup reads of a planner year file or of a planner copy: the year's records.
constexpr qint64 PlannerYearBytes = qint64(DayRecordCount) * DayRecordLength;

BackupMessage message(const QString &title, const QStringList &lines, MsgButtons buttons,
    MsgIcon icon, int defaultButton = 1)
{
    return { title, lines.join(QLatin1Char('\r')), buttons, icon, defaultButton };
}

} // namespace

// --- The marker --------------------------------------------------------------------------

QString BackupMarker::record(int n) const
{
    return n >= 1 && n <= RecordCount ? m_records[n - 1] : QString();
}

void BackupMarker::setRecord(int n, const QString &text)
{
    if (n >= 1 && n <= RecordCount)
        m_records[n - 1] = text;
}

QByteArray BackupMarker::bytes() const
{
    QByteArray bytes(RecordLength * RecordCount, '\0');
    for (int i = 0; i < RecordCount; ++i) {
        if (m_records[i].isEmpty())
            continue;
        const QByteArray record = TextRecord::encode(m_records[i], RecordLength);
        bytes.replace(i * RecordLength, record.size(), record);
    }
    return bytes;
}

BackupMarker BackupMarker::fromBytes(const QByteArray &bytes)
{
    BackupMarker marker;
    for (int i = 0; i < RecordCount; ++i)
        marker.m_records[i]
            = TextRecord::decode(bytes.mid(qsizetype(i) * RecordLength, RecordLength));
    return marker;
}

// --- Texts ---------------------------------------------------------------------------------

QString BackupCopier::plannerMarkerFile(int year)
{
    return QStringLiteral("Disk%1.Bbk").arg(year);
}

QString BackupCopier::plannerCopyFile(int year)
{
    return Str(year) + QStringLiteral(".Bb1");
}

QString BackupCopier::fileDescription(int category, int year)
{
    if (category == BackupCategories::PlannerBackup || category == BackupCategories::PlannerRestore)
        return QString::number(year) + QStringLiteral(" Daily Planner File");
    return QStringLiteral("To Do Files");
}

QString BackupCopier::fileKind(int category, int year)
{
    if (category == BackupCategories::PlannerBackup || category == BackupCategories::PlannerRestore)
        return Str(year) + QStringLiteral(" Daily Planner");
    return QStringLiteral("To Do");
}

BackupMessage BackupCopier::driveError()
{
    return message(QStringLiteral("Device/Drive Error"),
        { QStringLiteral("Device/Drive is Unavailable!") }, MsgButtons::OKOnly, MsgIcon::Critical);
}

BackupMessage BackupCopier::backupQuestion(const QString &fileKind, const QString &path)
{
    return message(QStringLiteral("Delete Files"),
        { QStringLiteral("This utility will first Delete all existing ") + fileKind
                + QStringLiteral(" files"),
            QStringLiteral("located in Path: ") + path, QString(), QStringLiteral("Proceed?") },
        MsgButtons::YesNoCancel, MsgIcon::Question, 2);
}

BackupMessage BackupCopier::askNextDisk(int disk)
{
    return message(QStringLiteral("Backup Disk"),
        { QStringLiteral("Disk is Full."),
            QStringLiteral("Please Insert Backup Disk #") + QString::number(disk),
            QStringLiteral("CAUTION: Wait till Disk Drive light goes out and Be sure New Disk is "
                           "inserted before Clicking OK") },
        MsgButtons::OKCancel, MsgIcon::Information);
}

BackupMessage BackupCopier::askBlankDisk()
{
    return message(QStringLiteral("Backup Disk"),
        { QStringLiteral("Disk is either Full, or there is not enough room"),
            QStringLiteral("remaining for the requested backup files!"),
            QStringLiteral("Please Insert a New Blank Formatted"),
            QStringLiteral("Backup Disk and then Click on OK."),
            QStringLiteral("CAUTION: Wait till Disk Drive light goes out and"),
            QStringLiteral("Be sure New Disk is inserted before Clicking OK") },
        MsgButtons::OKCancel, MsgIcon::Information);
}

BackupMessage BackupCopier::backupNotFound()
{
    return message(QStringLiteral("Disk Error"),
        { QStringLiteral("Unable to find Backup Disk or Location containing requested files!"),
            QStringLiteral(
                "Please insert another backup Disk into selected Drive and Try again.") },
        MsgButtons::OKOnly, MsgIcon::Critical);
}

BackupMessage BackupCopier::sameDisk(int fullDisk, int nextDisk)
{
    return message(QStringLiteral("Backup Disk"),
        { QStringLiteral("Backup Disk #") + QString::number(fullDisk)
                + QStringLiteral(" is still in the selected Drive or Location!"),
            QStringLiteral("It is full and holds the first part of this backup."),
            QStringLiteral("Please Insert Backup Disk #") + QString::number(nextDisk)
                + QStringLiteral(" and then Click on OK.") },
        MsgButtons::OKOnly, MsgIcon::Exclamation);
}

BackupMessage BackupCopier::writeError(const QString &error)
{
    return message(QStringLiteral("Disk Error"),
        { QStringLiteral("Unable to write the backup files to the selected Drive or Location!"),
            error, QString(), QStringLiteral("The backup has not been completed.") },
        MsgButtons::OKOnly, MsgIcon::Critical);
}

BackupMessage BackupCopier::readError(const QString &description)
{
    return message(QStringLiteral("Disk Error"),
        { QStringLiteral("Unable to read the ") + description
                + QStringLiteral(" in Pastimo Program!"),
            QStringLiteral("No backup has been made.") },
        MsgButtons::OKOnly, MsgIcon::Critical);
}

BackupMessage BackupCopier::restoreQuestion(bool planner)
{
    return message(QStringLiteral("Delete Files"),
        { planner
                ? QStringLiteral("This utility will first Delete all existing Daily Planner files")
                : QStringLiteral("This utility will first Delete all existing To Do files"),
            QStringLiteral("located in Pastimo Program!"), QString(), QStringLiteral("Proceed?") },
        MsgButtons::YesNoCancel, MsgIcon::Question, 2);
}

BackupMessage BackupCopier::restoreNextDisk(int disk)
{
    return message(QStringLiteral("Restore Function"),
        { QStringLiteral("Please insert Backup Disk #") + QString::number(disk) },
        MsgButtons::OKCancel, MsgIcon::Information);
}

BackupMessage BackupCopier::damagedBackup()
{
    return message(QStringLiteral("Disk Error"),
        { QStringLiteral("The backup files in the selected Drive or Location are damaged or "
                         "incomplete!"),
            NothingRestored },
        MsgButtons::OKOnly, MsgIcon::Critical);
}

BackupMessage BackupCopier::restoreCanceled()
{
    return message(QStringLiteral("Restore Function"),
        { QStringLiteral("Restore canceled."), NothingRestored }, MsgButtons::OKOnly,
        MsgIcon::Information);
}

BackupMessage BackupCopier::restoreWriteError(const QString &description)
{
    return message(QStringLiteral("Disk Error"),
        { QStringLiteral("Unable to write the restored ") + description
                + QStringLiteral(" into Pastimo Program!"),
            NothingRestored },
        MsgButtons::OKOnly, MsgIcon::Critical);
}

// --- Backups -------------------------------------------------------------------------------

// What one backup copies: the units (to-do lines or planner records) and its file names.
struct BackupCopier::Job
{
    bool planner = false;
    QString tag;
    QString markerName;
    QString copyName;
    QList<QByteArray> units;
    int next = 0; // the first unit that is on no disk yet
    qint64 copyOffset = 0; // bytes of the copy on the disk in the drive
    bool earlierBackupOnDisk = true; // this disk's earlier backup files have not been deleted

    QString status(int disk) const
    {
        return (planner ? QStringLiteral("Making Daily Planner Backup Disk #")
                        : QStringLiteral("Making To Do Backup Disk #"))
            + QString::number(disk);
    }
};

BackupCopier::BackupCopier(BackupUser &user, Drives &drives)
    : m_user(user)
    , m_drives(drives)
{
}

void BackupCopier::ChooseBackup(const QString &backupPath, qint16 plannerYear)
{
    BackupPath = backupPath;
    PlannerYear = plannerYear;
}

QString BackupCopier::onMedium(const QString &name) const
{
    return BackupPath + name;
}

BackupMarker BackupCopier::readMarker(const QString &name) const
{
    return BackupMarker::fromBytes(
        m_drives.readFile(onMedium(name), BackupMarker::RecordLength * BackupMarker::RecordCount)
            .value_or(QByteArray()));
}

bool BackupCopier::writeMarker(const QString &name, const BackupMarker &marker)
{
    // Written in place: the marker's six records are on the disk from the start, so a full
    // disk still takes its finished marker.
    return m_drives.writeAt(onMedium(name), 0, marker.bytes()).ok();
}

QString BackupCopier::pendingName(const QString &name)
{
    return name.chopped(1) + QLatin1Char('~');
}

void BackupCopier::removePending(const Job &job)
{
    m_drives.removeFile(onMedium(pendingName(job.markerName)));
    m_drives.removeFile(onMedium(pendingName(job.copyName)));
}

void BackupCopier::deleteOldFiles(const Job &job)
{
    // Only this utility's own files: whatever else the user keeps there stays.
    m_drives.removeFile(onMedium(job.markerName));
    m_drives.removeFile(onMedium(job.copyName));
}

bool BackupCopier::finishDisk(const Job &job, const BackupMarker &marker)
{
    // The disk's part and its finished marker are whole under their pending names; only now
    // do they take the place of the earlier backup's files, the copy first, so that the
    // marker never names a copy that is not there yet. A part without a unit still has its
    // (empty) copy.
    const QString copy = onMedium(pendingName(job.copyName));
    return writeMarker(pendingName(job.markerName), marker)
        && m_drives.writeAt(copy, job.copyOffset, QByteArray()).ok()
        && m_drives.renameFile(copy, onMedium(job.copyName))
        && m_drives.renameFile(onMedium(pendingName(job.markerName)), onMedium(job.markerName));
}

BackupCopier::Outcome BackupCopier::MakeToDoBackup()
{
    const auto bytes = m_drives.readFile(
        ProgramFolder::resolve(QLatin1String(ToDoFile)), ToDoFileLayout::GridFileBytes);
    if (!bytes) {
        m_user.ask(readError(fileDescription(BackupCategories::ToDoBackup, 0)));
        return Failed;
    }
    Job job;
    job.tag = ToDoTag;
    job.markerName = QLatin1String(ToDoMarkerFile);
    job.copyName = QLatin1String(ToDoCopyFile);
    // The copy holds the grid's 1,500 values as the to-do list reads them: a file that ends
    // early gives empty values after its end (as empty rows), one that goes on past the grid
    // gives no more. A restore can then tell a whole copy by its count of lines.
    QuotedFieldReader reader(*bytes);
    for (int k = 0; k < ToDoFileLayout::GridFields; ++k) {
        const int width = k % ToDoFileLayout::FieldsPerRow == 0 ? ToDoFileLayout::MaxItemLength
                                                                : ToDoFileLayout::MaxDateLength;
        const QString value = reader.readField(width);
        job.units.append(quotedLine({ value }));
    }
    return makeBackup(job);
}

BackupCopier::Outcome BackupCopier::MakePlannerBackup()
{
    const QString yearFile = ProgramFolder::resolve(PlannerYearFile(PlannerYear));
    const auto bytes = m_drives.readFile(yearFile, PlannerYearBytes);
    if (!bytes) {
        m_user.ask(readError(fileDescription(BackupCategories::PlannerBackup, PlannerYear)));
        return Failed;
    }
    Job job;
    job.planner = true;
    job.tag = PlannerTag;
    job.markerName = plannerMarkerFile(PlannerYear);
    job.copyName = plannerCopyFile(PlannerYear);
    for (int r = 1; r <= DayRecordCount; ++r) {
        QByteArray record = bytes->mid(qsizetype(r - 1) * DayRecordLength, DayDataLength);
        record.append(DayRecordLength - record.size(), '\0');
        job.units.append(record);
    }
    return makeBackup(job);
}

BackupCopier::Outcome BackupCopier::makeBackup(Job &job)
{
    DiskNumber = 1;
    if (job.planner)
        m_user.showProgress(0, DayRecordCount);
    Outcome outcome = startBackup(job);
    if (outcome != Complete)
        return outcome;
    m_user.showStatus(job.status(DiskNumber));
    m_user.processEvents();

    outcome = copyUnits(job);
    if (outcome != Complete) {
        // The earlier backup stays as it was; only the unfinished part goes.
        removePending(job);
        return outcome;
    }

    BackupMarker marker;
    marker.setRecord(1, job.tag);
    marker.setRecord(2, QString::number(DiskNumber));
    marker.setRecord(3, QString::number(DiskNumber));
    if (job.planner) {
        marker.setRecord(4, Str(DayRecordCount + 1));
        marker.setRecord(5, Str(PlannerYear));
    }
    marker.setRecord(6, EndTag);
    if (!finishDisk(job, marker)) {
        removePending(job);
        m_user.showBusy(false);
        m_user.ask(writeError(QStringLiteral("The marker file could not be completed.")));
        return Failed;
    }
    m_user.processEvents();
    if (job.planner) {
        m_user.showProgress(0, 0);
    } else {
        m_user.showStatus(job.status(DiskNumber));
        m_user.closingAnimation();
    }
    return Complete;
}

MediumWrite BackupCopier::startDisk(Job &job)
{
    // The new part is written beside the earlier backup, under pending names, beginning with
    // the unfinished marker (records 1 and 6).
    BackupMarker marker;
    marker.setRecord(1, job.tag);
    marker.setRecord(6, EndTag);
    const QString name = onMedium(pendingName(job.markerName));
    removePending(job);
    job.copyOffset = 0;
    job.earlierBackupOnDisk = true;
    MediumWrite result = m_drives.writeAt(name, 0, marker.bytes());
    if (result.status == MediumWrite::Full) {
        giveUpEarlierBackup(job);
        result = m_drives.writeAt(name, 0, marker.bytes());
    }
    if (!result.ok())
        removePending(job);
    return result;
}

void BackupCopier::giveUpEarlierBackup(Job &job)
{
    // The disk has no room for both backups: the earlier one gives up its room and the new
    // one goes on on this disk.
    m_user.showStatus(DeletingOldFiles);
    deleteOldFiles(job);
    job.earlierBackupOnDisk = false;
    m_user.showStatus(job.status(DiskNumber));
}

BackupCopier::Outcome BackupCopier::startBackup(Job &job)
{
    for (;;) {
        m_user.showBusy(true);
        m_user.processEvents();
        const MediumWrite started = startDisk(job);
        if (started.ok())
            return Complete;
        m_user.showBusy(false);
        // Whatever kept the marker off the disk (no medium, write protection, a full medium),
        // the user is asked for a new blank disk: OK tries again on the disk then in the drive,
        // Cancel ends the backup before anything is copied.
        if (m_user.ask(askBlankDisk()) == MsgAnswer::Cancel)
            return Terminated;
    }
}

BackupCopier::Outcome BackupCopier::copyUnits(Job &job)
{
    while (job.next < job.units.size()) {
        const int count = qMin<int>(UnitsPerWrite, int(job.units.size()) - job.next);
        QByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes += job.units[job.next + i];
        const QString copy = onMedium(pendingName(job.copyName));
        const MediumWrite result = m_drives.writeAt(copy, job.copyOffset, bytes);
        if (result.ok()) {
            job.copyOffset += bytes.size();
            job.next += count;
        } else if (result.status == MediumWrite::Full) {
            // Keep the whole units that fit; the first one that did not goes on from there.
            qint64 kept = 0;
            int fitted = 0;
            while (fitted < count && kept + job.units[job.next + fitted].size() <= result.written)
                kept += job.units[job.next + fitted++].size();
            job.copyOffset += kept;
            job.next += fitted;
            m_drives.truncate(copy, job.copyOffset);
            if (job.earlierBackupOnDisk) {
                giveUpEarlierBackup(job);
                continue;
            }
            const Outcome outcome = changeDisk(job);
            if (outcome != Complete)
                return outcome;
        } else {
            m_drives.truncate(copy, job.copyOffset);
            m_user.showBusy(false);
            m_user.ask(writeError(result.error));
            return Failed;
        }
        if (job.planner)
            m_user.showProgress(job.next, DayRecordCount);
        m_user.processEvents();
    }
    return Complete;
}

BackupCopier::Outcome BackupCopier::changeDisk(Job &job)
{
    // The full disk's marker is finished: it names the next disk and, for the planner, the
    // first record that is not on it.
    BackupMarker full;
    full.setRecord(1, job.tag);
    full.setRecord(2, QString::number(DiskNumber));
    full.setRecord(3, QString::number(DiskNumber + 1));
    if (job.planner) {
        full.setRecord(4, Str(job.next + 1));
        full.setRecord(5, Str(PlannerYear));
    }
    full.setRecord(6, EndTag);
    if (!finishDisk(job, full)) {
        m_user.showBusy(false);
        m_user.ask(writeError(QStringLiteral("The marker file could not be completed.")));
        return Failed;
    }
    ++DiskNumber;

    BackupMarker fresh;
    fresh.setRecord(1, job.tag);
    fresh.setRecord(6, EndTag);
    BackupMessage prompt = askNextDisk(DiskNumber);
    for (;;) {
        m_user.showBusy(false);
        m_user.waitTwoSeconds();
        m_user.processEvents();
        if (m_user.ask(prompt) == MsgAnswer::Cancel) {
            // The full disk is still in the drive: its marker goes back to that of an
            // unfinished backup, so no restore takes it for a whole one.
            if (readMarker(job.markerName).bytes() == full.bytes())
                writeMarker(job.markerName, fresh);
            return Terminated;
        }
        prompt = askNextDisk(DiskNumber);
        if (!m_drives.isAvailable(BackupPath)) {
            m_user.ask(driveError());
            continue;
        }
        if (readMarker(job.markerName).bytes() == full.bytes()) {
            m_user.ask(sameDisk(DiskNumber - 1, DiskNumber));
            continue;
        }
        m_user.showBusy(true);
        m_user.showStatus(DeletingOldFiles);
        m_user.processEvents();
        // A disk that takes no marker (full, write-protected) is followed by the request for a
        // new blank disk, as at the start of a backup.
        if (!startDisk(job).ok()) {
            prompt = askBlankDisk();
            continue;
        }
        break;
    }
    m_user.showStatus(job.status(DiskNumber));
    m_user.processEvents();
    return Complete;
}

// --- Restores ------------------------------------------------------------------------------

BackupCopier::Outcome BackupCopier::RestoreToDoBackup()
{
    m_user.processEvents();
    const QString markerName = QLatin1String(ToDoMarkerFile);
    BackupMarker marker = readMarker(markerName);
    NextDisk = qint16(number(marker.record(3)));
    ExpectedDisk = NextDisk;
    if (marker.record(1).trimmed() != ToDoTag || marker.record(2).trimmed() != QLatin1String("1")) {
        m_user.ask(backupNotFound());
        return NotFound;
    }
    if (m_user.ask(restoreQuestion(false)) != MsgAnswer::Yes) {
        finishRestore(true, false);
        return Declined;
    }
    m_user.showBusy(true);
    m_user.showStatus(QStringLiteral("Restoring To Do Files"));
    m_user.processEvents();

    QByteArray content;
    qsizetype lines = 0;
    int disk = 1;
    for (;;) {
        const auto copy = m_drives.readFile(
            onMedium(QLatin1String(ToDoCopyFile)), ToDoFileLayout::GridFileBytes + 1);
        const qsizetype partLines = copy ? toDoCopyLines(*copy) : -1;
        lines += partLines;
        // Every disk's part is whole lines, and together they hold no more than the grid.
        if (partLines < 0 || lines > ToDoFileLayout::GridFields
            || copy->size() > ToDoFileLayout::GridFileBytes) {
            m_user.showBusy(false);
            m_user.ask(damagedBackup());
            return Failed;
        }
        content += *copy;
        const int next = number(marker.record(3));
        if (next <= disk)
            break;
        ExpectedDisk = qint16(next);
        NextDisk = ExpectedDisk;
        if (!askForRestoreDisk(ToDoTag, markerName)) {
            m_user.ask(restoreCanceled());
            return Terminated;
        }
        marker = readMarker(markerName);
        disk = next;
        m_user.showBusy(true);
    }
    // A to-do file always holds the grid's 1,500 values: a copy with fewer lines was cut short
    // (a disk's part lost its end), and is not restored over the file.
    if (lines != ToDoFileLayout::GridFields) {
        m_user.showBusy(false);
        m_user.ask(damagedBackup());
        return Failed;
    }
    // The user agreed to replace the to-do file, also one that could not be read.
    releaseUnreadable(ProgramFolder::resolve(QLatin1String(ToDoFile)));
    if (!replaceFile(ProgramFolder::resolve(QLatin1String(ToDoFile)), content)) {
        m_user.showBusy(false);
        m_user.ask(restoreWriteError(fileDescription(BackupCategories::ToDoRestore, 0)));
        return Failed;
    }
    finishRestore(true, true);
    return Restored;
}

BackupCopier::Outcome BackupCopier::RestorePlannerBackup()
{
    ResumeRecord = QStringLiteral("0");
    const QString markerName = plannerMarkerFile(PlannerYear);
    BackupMarker marker = readMarker(markerName);
    NextDisk = qint16(number(marker.record(3)));
    ResumeRecord = QString::number(number(marker.record(4)));
    ExpectedDisk = NextDisk;
    if (marker.record(1).trimmed() != PlannerTag
        || marker.record(2).trimmed() != QLatin1String("1")) {
        m_user.ask(backupNotFound());
        return NotFound;
    }
    if (m_user.ask(restoreQuestion(true)) != MsgAnswer::Yes) {
        finishRestore(false, false);
        return Declined;
    }
    m_user.showBusy(true);
    m_user.showStatus(QStringLiteral("Restoring Daily Planner Files"));
    m_user.processEvents();
    m_user.showProgress(0, DayRecordCount);

    QByteArray year(qsizetype(DayRecordCount) * DayRecordLength, '\0');
    int r = 1;
    int disk = 1;
    for (;;) {
        // This disk holds the records from r up to the one before ResumeRecord.
        const int resume = number(marker.record(4));
        const auto copy
            = m_drives.readFile(onMedium(plannerCopyFile(PlannerYear)), PlannerYearBytes);
        const int count = resume - r;
        if (resume <= r || resume > DayRecordCount + 1 || !copy
            || copy->size() < qsizetype(count - 1) * DayRecordLength + DayDataLength) {
            m_user.showBusy(false);
            m_user.showProgress(0, 0);
            m_user.ask(damagedBackup());
            return Failed;
        }
        for (int k = 0; k < count; ++k)
            year.replace(qsizetype(r - 1 + k) * DayRecordLength, DayDataLength,
                copy->mid(qsizetype(k) * DayRecordLength, DayDataLength));
        r = resume;
        m_user.showProgress(r - 1, DayRecordCount);
        m_user.processEvents();
        if (r > DayRecordCount)
            break;
        const int next = number(marker.record(3));
        if (next <= disk) {
            // The last disk ends before the year does.
            m_user.showBusy(false);
            m_user.showProgress(0, 0);
            m_user.ask(damagedBackup());
            return Failed;
        }
        ExpectedDisk = qint16(next);
        NextDisk = ExpectedDisk;
        if (!askForRestoreDisk(PlannerTag, markerName)) {
            m_user.showProgress(0, 0);
            m_user.ask(restoreCanceled());
            return Terminated;
        }
        marker = readMarker(markerName);
        ResumeRecord = QString::number(number(marker.record(4)));
        disk = next;
        m_user.showBusy(true);
    }
    // Records never written read as empty; the file ends with the last day that holds data,
    // as the planner leaves it.
    const QByteArray emptyDay(DayRecordLength, '\0');
    while (year.endsWith(emptyDay))
        year.chop(DayRecordLength);
    // The user agreed to replace the year file, also one that could not be read.
    releaseUnreadable(ProgramFolder::resolve(PlannerYearFile(PlannerYear)));
    if (!replaceFile(ProgramFolder::resolve(PlannerYearFile(PlannerYear)), year)) {
        m_user.showBusy(false);
        m_user.showProgress(0, 0);
        m_user.ask(
            restoreWriteError(fileDescription(BackupCategories::PlannerRestore, PlannerYear)));
        return Failed;
    }
    finishRestore(false, true);
    return Restored;
}

bool BackupCopier::askForRestoreDisk(const QString &tag, const QString &markerName)
{
    const int wanted = ExpectedDisk;
    for (;;) {
        m_user.processEvents();
        m_user.showBusy(false);
        if (m_user.ask(restoreNextDisk(NextDisk)) == MsgAnswer::Cancel)
            return false;
        const BackupMarker marker = readMarker(markerName);
        if (marker.record(1).trimmed() == tag && number(marker.record(2)) == wanted) {
            NextDisk = qint16(number(marker.record(3)));
            ExpectedDisk = NextDisk;
            return true;
        }
        NextDisk = qint16(wanted);
    }
}

void BackupCopier::finishRestore(bool closingAnimation, bool ran)
{
    if (closingAnimation)
        m_user.closingAnimation();
    if (ran)
        m_user.showStatus(QStringLiteral("Restoration Completed"));
    m_user.showBusy(false);
    m_user.showProgress(0, 0);
}
