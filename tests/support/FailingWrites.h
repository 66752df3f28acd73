#pragma once

#include "FakeHost.h"
#include "QuotedFile.h"

#include <QIODevice>
#include <QPointer>
#include <QString>

// A device that takes the first bytes written to it and then refuses the rest, the way a full
// disk does part-way through a save: it passes up to `capacity` bytes on to the device it wraps,
// then reports "No space left on device" and a short write. Opened for reading, it passes on
// the first `capacity` bytes of the device it wraps and then reports an input/output error, the
// way a failing disk does part-way through a file. `used`, when given, adds up the bytes passed.
class FailingDevice : public QIODevice
{
public:
    FailingDevice(QIODevice *target, qint64 capacity, OpenMode mode = QIODevice::WriteOnly,
        qint64 *used = nullptr);
    qint64 written() const { return m_written; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    QPointer<QIODevice> m_target;
    qint64 m_capacity;
    qint64 m_written = 0;
    qint64 *m_used = nullptr;
};

// Makes every whole-file save of the program fail while it lives: RecordFile::write (so every
// settings record), writeWholeFile and anything else that saves through replaceFile
// (platform/files/QuotedFile.h). A save path is proven like this:
//
//     TestEnvironment env;
//     env.writeFile("Data.Fil", before);
//     {
//         FailingWrites guard(10);  // the disk takes 10 bytes of the new file, then is full
//         QVERIFY(!save());         // the caller is told (and tells the user)
//     }
//     QCOMPARE(env.readFile("Data.Fil"), before);  // byte for byte as it was
//
// FailingWrites(FailingWrites::AtOpen) fails before the new file can be created (a read-only
// folder) and FailingWrites(FailingWrites::AtCommit) fails after everything was written, when
// the new file would take the old one's place. attempts() counts the saves that were tried.
// FailingWrites(n, FailingWrites::AcrossSaves) is a disk with room for n bytes in all: the saves
// made while it lives share them, so a run of saves fails once they are used up.
class FailingWrites : public SaveFilter
{
public:
    enum Stage { AtOpen, AtCommit };
    enum Room { EachSave, AcrossSaves };
    explicit FailingWrites(qint64 afterBytes, Room room = EachSave);
    explicit FailingWrites(Stage stage);
    ~FailingWrites() override;
    FailingWrites(const FailingWrites &) = delete;
    FailingWrites &operator=(const FailingWrites &) = delete;

    int attempts() const { return m_attempts; }

    bool allowOpen() override;
    std::unique_ptr<QIODevice> wrap(QIODevice *saveFile) override;
    bool allowCommit() override;

private:
    qint64 m_afterBytes = -1;
    Room m_room = EachSave;
    qint64 m_used = 0;
    Stage m_stage = AtOpen;
    int m_attempts = 0;
};

// Makes reads of the program's files fail while it lives, the way a failing disk or a file
// without read permission does: every file read through readFile (platform/files/FileAccess.h:
// the record files, the quoted text files), or only the file of one bare name, yields its first
// `afterBytes` bytes and then an input/output error. Such a file counts as there but unreadable.
//
//     env.writeFile("TODOActv.FIL", before);
//     { FailingReads guard(QStringLiteral("TODOActv.FIL")); openTheWindow(); }
//     save();  QCOMPARE(env.readFile("TODOActv.FIL"), before);
class FailingReads : public ReadFilter
{
public:
    explicit FailingReads(const QString &bareName = {}, qint64 afterBytes = 0);
    ~FailingReads() override;
    FailingReads(const FailingReads &) = delete;
    FailingReads &operator=(const FailingReads &) = delete;

    std::unique_ptr<QIODevice> wrap(const QString &path, QIODevice *file) override;

private:
    QString m_name;
    qint64 m_afterBytes;
};

// Counts the reads of the program's files while it lives (every read through readFile), so a
// test can prove that an operation reads a file once, not once a record.
class CountingReads : public ReadFilter
{
public:
    CountingReads();
    ~CountingReads() override;
    CountingReads(const CountingReads &) = delete;
    CountingReads &operator=(const CountingReads &) = delete;

    int reads = 0;
    std::unique_ptr<QIODevice> wrap(const QString &path, QIODevice *file) override;
};

// Makes a folder read-only while it lives. Tests often run as root, whom a read-only folder
// does not stop; then it also installs FailingWrites(AtOpen), so saves into the folder fail
// either way. enforcedByFileSystem() tells which of the two is at work.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool enforcedByFileSystem() const { return !m_seam; }

private:
    QString m_path;
    std::unique_ptr<FailingWrites> m_seam;
};
