// A save that fails part-way leaves the file it would replace byte for byte as it was and
// tells its caller; for record files and whole text files alike.
#include "Drives.h"
#include "FailingWrites.h"
#include "FakeHost.h"
#include "QuotedFile.h"
#include "RecordFile.h"

#include <QDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace pastimo;

namespace {

enum class Failure {
    DiskFullAtStart,
    DiskFullPartWay,
    DiskFullAtLastByte,
    Commit,
    ReadOnlyFolder,
    FileSizeLimit
};

// Lowers the largest file size this process may write, the kernel's own refusal of bytes
// part-way through a file; the signal it would send is ignored so the write just fails.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
};

// Runs one save with the given failure in force.
bool saveFailing(
    Failure failure, const QString &folder, qint64 newSize, const std::function<bool()> &save)
{
    switch (failure) {
    case Failure::DiskFullAtStart: {
        FailingWrites guard(0);
        return save();
    }
    case Failure::DiskFullPartWay: {
        FailingWrites guard(newSize / 2);
        return save();
    }
    case Failure::DiskFullAtLastByte: {
        FailingWrites guard(newSize - 1);
        return save();
    }
    case Failure::Commit: {
        FailingWrites guard(FailingWrites::AtCommit);
        return save();
    }
    case Failure::ReadOnlyFolder: {
        ::ReadOnlyFolder guard(folder);
        return save();
    }
    case Failure::FileSizeLimit: {
        FileSizeLimit guard(rlim_t(newSize / 2));
        return save();
    }
    }
    return true;
}

// What stands where a file that cannot be read should be.
enum class InPlace { FailingFile, Folder, LinkLoop };

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class TestSaveFailures : public QObject
{
    Q_OBJECT
private slots:
    void failedSaveKeepsOldFile_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<bool>("recordFile");
        const std::pair<const char *, Failure> failures[] = {
            { "disk full at the first byte", Failure::DiskFullAtStart },
            { "disk full part-way", Failure::DiskFullPartWay },
            { "disk full at the last byte", Failure::DiskFullAtLastByte },
            { "replacing the old file fails", Failure::Commit },
            { "read-only folder", Failure::ReadOnlyFolder },
            { "file size limit of the system", Failure::FileSizeLimit },
        };
        for (const auto &[name, failure] : failures) {
            QTest::addRow("record file, %s", name) << failure << true;
            QTest::addRow("text file, %s", name) << failure << false;
        }
    }

    // Whatever stops a save, the caller is told, the old file keeps every byte, no temporary
    // file is left behind, and the next save that can succeed does.
    void failedSaveKeepsOldFile()
    {
        QFETCH(Failure, failure);
        QFETCH(bool, recordFile);
        TestEnvironment env;
        const QString name = QStringLiteral("Data.Fil");
        // Three 20-byte records; the save rewrites the middle one and adds a fifth.
        QByteArray before;
        before += QByteArray("\x05\x00"
                             "First",
                      7)
            + QByteArray(13, '\0');
        before += QByteArray("\x06\x00"
                             "Second",
                      8)
            + QByteArray(12, '\0');
        before += QByteArray("\x05\x00"
                             "Third",
                      7)
            + QByteArray(13, '\0');
        env.writeFile(name, before);

        const RecordFile records(name, 20);
        const QByteArray text = quotedLine({ QStringLiteral("New"), QStringLiteral("Lines") })
            + quotedLine({ QStringLiteral("of a text file") });
        auto save = [&] {
            return recordFile ? records.write(2, "\x03\x00Two") && records.write(5, "\x04\x00Five")
                              : writeWholeFile(name, text);
        };
        const qint64 newSize = recordFile ? before.size() : text.size();

        QVERIFY(!saveFailing(failure, env.folder(), newSize, save));
        QCOMPARE(env.readFile(name), before);
        QCOMPARE(filesIn(env.folder()), QStringList { name });

        QVERIFY(save());
        QVERIFY(env.readFile(name) != before);
    }

    // A file that is there but cannot be read (the disk fails part-way through it, a folder
    // stands in its place, a symbolic link in its place loops back on itself) is told apart from
    // a missing one, and no save of the run replaces it; once it is gone, a new file may be
    // saved.
    void unreadableFileIsKept_data()
    {
        QTest::addColumn<InPlace>("inPlace");
        QTest::addColumn<bool>("recordFile");
        for (const bool recordFile : { true, false }) {
            const char *kind = recordFile ? "record file" : "text file";
            QTest::addRow("%s, the disk fails part-way", kind)
                << InPlace::FailingFile << recordFile;
            QTest::addRow("%s, a folder in its place", kind) << InPlace::Folder << recordFile;
            QTest::addRow("%s, a symbolic link loop in its place", kind)
                << InPlace::LinkLoop << recordFile;
        }
    }
    void unreadableFileIsKept()
    {
        QFETCH(InPlace, inPlace);
        QFETCH(bool, recordFile);
        TestEnvironment env;
        const QString name = QStringLiteral("Data.Fil");
        // The loop is named in other letters, as a user's file may be: found all the same.
        const QString placed = inPlace == InPlace::LinkLoop ? QStringLiteral("DATA.FIL") : name;
        const QString path = env.folder() + QLatin1Char('/') + placed;
        const QByteArray before = QByteArray("\x05\x00"
                                             "First",
                                      7)
            + QByteArray(53, '\0');
        switch (inPlace) {
        case InPlace::FailingFile:
            env.writeFile(name, before);
            break;
        case InPlace::Folder:
            QVERIFY(QDir(env.folder()).mkdir(name));
            break;
        case InPlace::LinkLoop:
            QVERIFY(QFile::link(placed, path));
            break;
        }
        const RecordFile records(name, 20);
        {
            FailingReads guard(name, 30);
            if (recordFile) {
                const FileContent got = records.readRecord(1);
                QCOMPARE(got.outcome, ReadOutcome::Unreadable);
                QVERIFY(got.bytes.isEmpty());
            } else {
                QCOMPARE(QuotedFieldReader::open(name).outcome, ReadOutcome::Unreadable);
            }
        }
        QVERIFY(isKeptUnreadableName(name));
        QCOMPARE(notSavedText(name, QStringLiteral("Not written.")),
            QStringLiteral("The file \"Data.Fil\" could not be read. Your changes will not be "
                           "saved over it."));
        // The disk reads again, but nothing the program showed instead replaces the file.
        QVERIFY(!records.write(2, "\x03\x00Two"));
        QVERIFY(!writeWholeFile(name, quotedLine({ QStringLiteral("New") })));
        switch (inPlace) {
        case InPlace::FailingFile:
            QCOMPARE(env.readFile(name), before);
            break;
        case InPlace::Folder:
            QVERIFY(QFileInfo(path).isDir());
            break;
        case InPlace::LinkLoop:
            QCOMPARE(QFileInfo(path).symLinkTarget(), path);
            QCOMPARE(filesIn(env.folder()), QStringList());
            break;
        }

        QVERIFY(inPlace == InPlace::Folder ? QDir(path).removeRecursively() : QFile::remove(path));
        QVERIFY(!isKeptUnreadableName(name));
        QVERIFY(records.write(2, "\x03\x00Two"));
        QCOMPARE(records.readRecord(2).outcome, ReadOutcome::Read);
    }

    // A symbolic link that loops is not saved over even where nothing has read it first.
    void linkLoopIsNotReplacedUnread()
    {
        TestEnvironment env;
        const QString path = env.folder() + QStringLiteral("/Data.Fil");
        QVERIFY(QFile::link(QStringLiteral("Data.Fil"), path));
        QVERIFY(!writeWholeFile(QStringLiteral("Data.Fil"), quotedLine({ QStringLiteral("New") })));
        QCOMPARE(QFileInfo(path).symLinkTarget(), path);
        QVERIFY(isKeptUnreadableName(QStringLiteral("Data.Fil")));
    }

    // A missing file reads as missing (a record file is created, empty, as random access does)
    // and a whole file as read.
    void readOutcomes()
    {
        TestEnvironment env;
        QCOMPARE(QuotedFieldReader::open(QStringLiteral("None.txt")).outcome, ReadOutcome::Missing);
        const RecordFile records(QStringLiteral("New.Fil"), 10);
        const FileContent got = records.readRecord(3);
        QCOMPARE(got.outcome, ReadOutcome::Read);
        QCOMPARE(got.bytes, QByteArray(10, '\0'));
        QVERIFY(QFile::exists(env.folder() + QStringLiteral("/New.Fil")));
        env.writeFile(QStringLiteral("Some.txt"), "\"a\"\r\n");
        QCOMPARE(QuotedFieldReader::open(QStringLiteral("SOME.TXT")).outcome, ReadOutcome::Read);
    }

    // A record number far beyond any file the program keeps is refused at once, instead of
    // filling the disk with zero bytes up to it; records written together are all or nothing.
    void recordWritesAreBounded()
    {
        TestEnvironment env;
        const RecordFile records(QStringLiteral("Big.Fil"), 900);
        QVERIFY(!records.write(2'000'000'000, "x"));
        QVERIFY(!records.writeRecords(2'000'000, { "a", "b" }));
        QVERIFY(!records.writeRecords({ { 1, "a" }, { 1'000'000'000, "b" } }));
        QCOMPARE(QFileInfo(env.folder() + QStringLiteral("/Big.Fil")).size(), qint64(0));
        QVERIFY(records.writeRecords({ { 3, "c" }, { 1, "a" } }));
        QCOMPARE(env.readFile(QStringLiteral("Big.Fil")).size(), 3 * 900);
    }

    // A named pipe or a device in a file's place is never opened (a pipe would hang the program,
    // a device would never end): the program's files and the backup medium's alike read as
    // unreadable, a pipe is kept so, and nothing is written into one.
    void pipesAndDevicesAreRefused()
    {
        TestEnvironment env;
        const QString pipe = env.folder() + QStringLiteral("/Data.Fil");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QCOMPARE(RecordFile(QStringLiteral("Data.Fil"), 20).readRecord(1).outcome,
            ReadOutcome::Unreadable);
        QCOMPARE(
            QuotedFieldReader::open(QStringLiteral("Data.Fil")).outcome, ReadOutcome::Unreadable);
        QVERIFY(isKeptUnreadableName(QStringLiteral("Data.Fil")));
        SystemDrives machine;
        QVERIFY(!machine.readFile(pipe, 1000));
        QVERIFY(!machine.readFile(QStringLiteral("/dev/zero"), 1000));
        QCOMPARE(machine.writeAt(pipe, 0, QByteArray(100000, 'x')).status, MediumWrite::Failed);
        QVERIFY(!isRegularFile(pipe));
        QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
    }

    // A file far longer than its layout is read only as far as the layout goes, neither refused
    // nor changed by reading; a record written into it keeps every byte past the layout, and a
    // field is cut to its width as it is read.
    void longFileIsReadUpToItsLayout()
    {
        TestEnvironment env;
        QByteArray before;
        for (char c = 'a'; c <= 'e'; ++c)
            before += QByteArray(10, c);
        env.writeFile(QStringLiteral("Long.Fil"), before);
        const RecordFile records(QStringLiteral("Long.Fil"), 10, 3);
        const FileContent got = records.readRecords(1, 4);
        QCOMPARE(got.outcome, ReadOutcome::Read);
        QCOMPARE(got.bytes, before.left(30) + QByteArray(10, '\0'));
        QVERIFY(got.cut());
        QCOMPARE(records.read(4), QByteArray(10, '\0'));
        QCOMPARE(env.readFile(QStringLiteral("Long.Fil")), before);
        QVERIFY(!records.write(4, "x"));
        QVERIFY(records.write(2, "BB"));
        QCOMPARE(env.readFile(QStringLiteral("Long.Fil")),
            before.left(10) + "BB" + QByteArray(8, '\0') + before.mid(20));

        env.writeFile(
            QStringLiteral("Long.txt"), "\"abcdefgh\",\"ij\"\r\nklmnop,\"qr\"\r\n\"st\"\r\n");
        QuotedFileRead file = QuotedFieldReader::open(QStringLiteral("Long.txt"), 29);
        QCOMPARE(file.outcome, ReadOutcome::Read);
        QCOMPARE(file.reader->readFields(4, 3), (QStringList { "abc", "ij", "klm", "qr" }));
        QVERIFY(file.reader->atEnd());
    }

    // A failed save of a file that did not exist yet leaves no file at all.
    void failedFirstSaveLeavesNoFile()
    {
        TestEnvironment env;
        {
            FailingWrites guard(3);
            QVERIFY(!writeWholeFile(QStringLiteral("New.txt"), "\"abcdef\"\r\n"));
            QCOMPARE(guard.attempts(), 1);
        }
        QVERIFY(filesIn(env.folder()).isEmpty());
    }

    // The failing device takes exactly the bytes it has room for, then refuses with a reason.
    void failingDeviceRefusesPastCapacity()
    {
        QBuffer target;
        target.open(QIODevice::WriteOnly);
        FailingDevice device(&target, 5);
        QCOMPARE(device.write("abc"), qint64(3));
        QCOMPARE(device.write("defg"), qint64(2));
        QCOMPARE(device.write("h"), qint64(-1));
        QCOMPARE(target.data(), QByteArray("abcde"));
        QCOMPARE(device.errorString(), QStringLiteral("No space left on device"));
    }
};

QTEST_GUILESS_MAIN(TestSaveFailures)
#include "tst_savefailures.moc"
