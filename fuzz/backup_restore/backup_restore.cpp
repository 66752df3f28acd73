// The backup utility's restores from media a user may hand it (another program's files, a
// damaged or hand-edited backup, the first disk of a set whose other disks are gone): a restore
// always ends, it replaces the program's file only when it says so and then with exactly what
// the backup holds, and otherwise leaves that file byte for byte as it was.
//
// An input is the marker file of the medium (six records of 30 bytes), then (after a line
// "@@@@") the copy file; both restores read them, the to-do restore as "DiskInfo.Tbk" and
// "ToDoActv.Tb1", the planner restore as "Disk2007.Bbk" and " 2007.Bb1". A part that is not in
// the input is a file missing from the medium. The user answers Yes to the restore question
// and Cancel when asked for the next disk.
#include "BackupCopier.h"
#include "Drives.h"
#include "FuzzSupport.h"
#include "PlannerFileLayout.h"

#include "ProgramFolder.h"
// The copier's tests read its messages and the names of its files on the media through the
// backup window's one testing seam.
#include "../../tests/organizer/backup/Backup1TestSeam.h"

namespace {

constexpr int Year = 2007;
constexpr qint64 YearFileSize
    = qint64(PlannerFiles::DayRecordCount) * PlannerFiles::DayRecordLength;

struct User : BackupUser
{
    QList<BackupMessage> messages;

    pastimo::MsgAnswer ask(const BackupMessage &message) override
    {
        messages.append(message);
        fuzz::check(messages.size() <= 3, "a restore asks only a few questions");
        if (message == Backup1TestSeam::restoreQuestion(false)
            || message == Backup1TestSeam::restoreQuestion(true))
            return pastimo::MsgAnswer::Yes;
        if (message.buttons == pastimo::MsgButtons::OKCancel)
            return pastimo::MsgAnswer::Cancel;
        return pastimo::MsgAnswer::OK;
    }
    void showStatus(const QString &) override { }
    void showProgress(int value, int maximum) override
    {
        fuzz::check(maximum == 0 || (value >= 0 && value <= maximum), "progress stays in its bar");
    }
    void showBusy(bool) override { }
    void processEvents() override { }
    void waitTwoSeconds() override { }
    void closingAnimation() override { }
};

// The backup medium: a folder of its own, in memory where there is one.
const QString &medium()
{
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
            ? QStringLiteral("/dev/shm/pastimo-medium-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/pastimo-medium-XXXXXX"));
    static const QString path = dir.path() + QLatin1Char('/');
    return path;
}

void putOnMedium(const QString &name, const std::optional<QByteArray> &bytes)
{
    const QString path = medium() + name;
    QFile::remove(path);
    if (!bytes)
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size())
        std::abort();
}

// The program's own file before a restore: there (with a content of its own) or not.
void putLiveFile(const QString &name, const std::optional<QByteArray> &bytes)
{
    if (bytes)
        fuzz::writeFile(name, *bytes);
    else
        fuzz::removeFile(name);
}

std::optional<QByteArray> liveFile(const QString &name)
{
    return fuzz::fileBytes(pastimo::ProgramFolder::resolve(name));
}

// What every restore shows at its end, for each outcome.
void checkMessages(BackupCopier::Outcome outcome, const User &user, bool planner)
{
    const QList<BackupMessage> &asked = user.messages;
    fuzz::check(!asked.isEmpty(), "a restore tells the user something");
    switch (outcome) {
    case BackupCopier::NotFound:
        fuzz::check(asked.size() == 1 && asked.last() == Backup1TestSeam::backupNotFound(),
            "a medium without a first disk says so");
        break;
    case BackupCopier::Restored:
        fuzz::check(asked.size() == 1 && asked.first() == Backup1TestSeam::restoreQuestion(planner),
            "a restore asks before it replaces the file");
        break;
    case BackupCopier::Failed:
        fuzz::check(asked.first() == Backup1TestSeam::restoreQuestion(planner)
                && asked.last() == Backup1TestSeam::damagedBackup(),
            "a damaged backup says so");
        break;
    case BackupCopier::Terminated:
        fuzz::check(asked.size() == 3 && asked[1].buttons == pastimo::MsgButtons::OKCancel
                && asked.last() == Backup1TestSeam::restoreCanceled(),
            "a restore cancelled at the next disk says so");
        break;
    default:
        fuzz::check(false, "a restore answered Yes ends restored, refused or cancelled");
    }
}

bool isFirstDisk(const BackupMarker &marker, const char *tag)
{
    return marker.record(1).trimmed() == QLatin1String(tag)
        && marker.record(2).trimmed() == QLatin1String("1");
}

void restoreToDo(const std::optional<QByteArray> &marker, const std::optional<QByteArray> &copy,
    const std::optional<QByteArray> &live)
{
    putOnMedium(QStringLiteral("DiskInfo.Tbk"), marker);
    putOnMedium(QStringLiteral("ToDoActv.Tb1"), copy);
    const QString name = QStringLiteral("TODOActv.FIL");
    putLiveFile(name, live);

    User user;
    BackupCopier copier(user, pastimo::drives());
    copier.ChooseBackup(medium(), 0);
    const BackupCopier::Outcome outcome = copier.RestoreToDoBackup();
    checkMessages(outcome, user, false);
    fuzz::check((outcome == BackupCopier::NotFound)
            == !isFirstDisk(BackupMarker::fromBytes(marker.value_or(QByteArray())), "ToDo"),
        "only the first disk of a to-do backup is restored from");
    if (outcome == BackupCopier::Restored)
        fuzz::check(copy && liveFile(name) == copy, "a restored to-do file is the backup's copy");
    else
        fuzz::check(liveFile(name) == live, "a to-do restore that fails changes nothing");
}

void restorePlanner(const std::optional<QByteArray> &marker, const std::optional<QByteArray> &copy,
    const std::optional<QByteArray> &live)
{
    putOnMedium(Backup1TestSeam::plannerMarkerFile(Year), marker);
    putOnMedium(Backup1TestSeam::plannerCopyFile(Year), copy);
    const QString name = PlannerFiles::PlannerYearFile(Year);
    putLiveFile(name, live);

    User user;
    BackupCopier copier(user, pastimo::drives());
    copier.ChooseBackup(medium(), Year);
    const BackupCopier::Outcome outcome = copier.RestorePlannerBackup();
    checkMessages(outcome, user, true);
    fuzz::check((outcome == BackupCopier::NotFound)
            == !isFirstDisk(BackupMarker::fromBytes(marker.value_or(QByteArray())), "DPlan"),
        "only the first disk of a planner backup is restored from");
    if (outcome != BackupCopier::Restored) {
        fuzz::check(liveFile(name) == live, "a planner restore that fails changes nothing");
        return;
    }
    const std::optional<QByteArray> year = liveFile(name);
    fuzz::check(
        year && year->size() % PlannerFiles::DayRecordLength == 0 && year->size() <= YearFileSize,
        "a restored year file is whole records of one year");
    // Every day of the year as the copy holds it (the part of a record that is copied), up to
    // the last day that holds anything.
    QByteArray expected(YearFileSize, '\0');
    for (int k = 0; k < PlannerFiles::DayRecordCount; ++k)
        expected.replace(qsizetype(k) * PlannerFiles::DayRecordLength, PlannerFiles::DayDataLength,
            copy->mid(qsizetype(k) * PlannerFiles::DayRecordLength, PlannerFiles::DayDataLength));
    fuzz::check(expected.startsWith(*year)
            && expected.mid(year->size()).count('\0') == expected.size() - year->size(),
        "a restored year file holds the days of the copy");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::programFolder();
    const QList<QByteArray> files = fuzz::files(fuzz::bytesOf(data, size), 2);
    const std::optional<QByteArray> marker
        = size > 0 ? std::optional<QByteArray>(files[0]) : std::nullopt;
    const std::optional<QByteArray> copy
        = files.size() > 1 ? std::optional<QByteArray>(files[1]) : std::nullopt;

    // The marker as a file holds it: six records that write back as they read.
    const BackupMarker read = BackupMarker::fromBytes(files[0]);
    const QByteArray markerBytes = read.bytes();
    fuzz::check(markerBytes.size() == BackupMarker::RecordLength * BackupMarker::RecordCount,
        "a marker is six records");
    const BackupMarker again = BackupMarker::fromBytes(markerBytes);
    for (int n = 1; n <= BackupMarker::RecordCount; ++n)
        fuzz::check(again.record(n) == read.record(n)
                && read.record(n).size() <= BackupMarker::RecordLength - 2,
            "a marker record writes back as it reads");

    // The program's own file is there on some runs, missing on others.
    const std::optional<QByteArray> live = size % 2
        ? std::optional<QByteArray>(QByteArrayLiteral("\"Call the plumber\"\r\n\"\"\r\n\"\"\r\n"))
        : std::nullopt;
    restoreToDo(marker, copy, live);
    restorePlanner(marker, copy, live);
    // A planner copy is a whole year of records, mostly empty days: the same copy made up to
    // its full length with empty days.
    if (copy && copy->size() < YearFileSize
        && isFirstDisk(BackupMarker::fromBytes(files[0]), "DPlan"))
        restorePlanner(marker, *copy + QByteArray(YearFileSize - copy->size(), '\0'), live);
    return 0;
}
