#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace pastimo {

// A place the user can back up to: a mounted volume (a USB stick, a memory card, a disk) or
// the user's home folder.
struct Volume
{
    QString rootPath; // the folder that opens the volume, without a trailing "/"
    QString name; // what the drive list shows
    bool removable = false;
};

// What came of writing to a medium: everything written, the medium full part-way, or another
// failure (write protection, a medium taken out, an input/output error).
struct MediumWrite
{
    enum Status { Written, Full, Failed };
    Status status = Written;
    qint64 written = 0; // bytes that reached the file
    QString error; // the system's words for a failure

    bool ok() const { return status == Written; }
};

// The drives and removable media of the machine and the files on them, as the backup utility
// uses them. The product uses the machine's own (SystemDrives); tests install a fake medium
// that fills up, vanishes or fails on demand.
class Drives
{
public:
    virtual ~Drives() = default;

    // The mounted volumes: removable media first, then the home folder, then the other disks.
    virtual QList<Volume> volumes() = 0;
    // Whether a folder can be reached now (its medium is in and mounted).
    virtual bool isAvailable(const QString &folder) = 0;
    // The names of a folder's subfolders, sorted without regard to case; empty when it cannot
    // be read.
    virtual QStringList subfolders(const QString &folder) = 0;

    // A file's first maxBytes bytes (the whole of a shorter file: the bound is the size its
    // layout holds); no value when it is missing or cannot be read, or when it is no regular
    // file (a folder, a named pipe, a device: never opened).
    virtual std::optional<QByteArray> readFile(const QString &path, qint64 maxBytes) = 0;
    // Deletes one file; true when it is gone (also when it was never there).
    virtual bool removeFile(const QString &path) = 0;
    // Writes bytes into a file at an offset, creating the file when it is missing and keeping
    // what lies beyond; the bytes are on the medium (flushed) when this returns Written. Only
    // a regular file is written: anything else in its place is a failure.
    virtual MediumWrite writeAt(const QString &path, qint64 offset, const QByteArray &bytes) = 0;
    // Cuts a file to a length (undoes a write that did not fit).
    virtual bool truncate(const QString &path, qint64 length) = 0;
    // Gives a file another name in the same folder, replacing a file of that name in one step;
    // the new name is on the medium when this returns true.
    virtual bool renameFile(const QString &from, const QString &to) = 0;
};

// The machine's own drives: QStorageInfo for the volumes, plain files for the rest.
class SystemDrives : public Drives
{
public:
    QList<Volume> volumes() override;
    bool isAvailable(const QString &folder) override;
    QStringList subfolders(const QString &folder) override;
    std::optional<QByteArray> readFile(const QString &path, qint64 maxBytes) override;
    bool removeFile(const QString &path) override;
    MediumWrite writeAt(const QString &path, qint64 offset, const QByteArray &bytes) override;
    bool truncate(const QString &path, qint64 length) override;
    bool renameFile(const QString &from, const QString &to) override;
};

// The drives in use: the one set last, or the machine's own.
Drives &drives();
void setDrives(Drives *drives);

} // namespace pastimo
