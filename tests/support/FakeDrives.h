#pragma once

#include "Drives.h"

#include <QList>
#include <QMap>

// Removable media for tests. The disks are held in memory; one at a time is in the drive,
// which is mounted at mountPath (flat: files directly in it). A disk takes at most `capacity`
// bytes of files and then reports itself full part-way through a write, as a real medium
// does; a failing disk refuses every write with an input/output error; with no disk in the
// drive the medium has vanished. Every other folder is the real file system. Installs itself
// as the program's drives while it lives.
class FakeDrives : public pastimo::SystemDrives
{
public:
    struct Disk
    {
        QMap<QString, QByteArray> files;
        qint64 capacity = -1; // -1: no limit
        bool failing = false;
        int failAfter = -1; // writes that succeed before the disk starts failing; -1: never
        qint64 used() const;
    };

    FakeDrives();
    ~FakeDrives() override;
    FakeDrives(const FakeDrives &) = delete;
    FakeDrives &operator=(const FakeDrives &) = delete;

    QString mountPath = QStringLiteral("/media/tester/BACKUP");
    QList<Disk> disks;
    int inserted = -1; // index into disks; -1: the drive is empty
    // Folders listed after the medium (a test's home folder).
    QList<pastimo::Volume> otherVolumes;

    // Adds a blank disk of a capacity and returns its index.
    int addDisk(qint64 capacity = -1);
    // The disk in the drive.
    Disk &current() { return disks[inserted]; }
    // The path of a file on the medium.
    QString onMedium(const QString &name) const { return mountPath + u'/' + name; }

    QList<pastimo::Volume> volumes() override;
    bool isAvailable(const QString &folder) override;
    QStringList subfolders(const QString &folder) override;
    std::optional<QByteArray> readFile(const QString &path, qint64 maxBytes) override;
    bool removeFile(const QString &path) override;
    pastimo::MediumWrite writeAt(
        const QString &path, qint64 offset, const QByteArray &bytes) override;
    bool truncate(const QString &path, qint64 length) override;
    bool renameFile(const QString &from, const QString &to) override;

private:
    // The file's name on the medium, or nothing for a path elsewhere.
    std::optional<QString> mediumName(const QString &path) const;
};
