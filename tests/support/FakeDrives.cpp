#include "FakeDrives.h"

#include <QDir>

using namespace pastimo;

qint64 FakeDrives::Disk::used() const
{
    qint64 total = 0;
    for (const QByteArray &bytes : files)
        total += bytes.size();
    return total;
}

FakeDrives::FakeDrives()
{
    setDrives(this);
}

FakeDrives::~FakeDrives()
{
    setDrives(nullptr);
}

int FakeDrives::addDisk(qint64 capacity)
{
    Disk disk;
    disk.capacity = capacity;
    disks.append(disk);
    return int(disks.size()) - 1;
}

std::optional<QString> FakeDrives::mediumName(const QString &path) const
{
    const QString clean = QDir::cleanPath(path);
    if (!clean.startsWith(mountPath + u'/'))
        return std::nullopt;
    return clean.mid(mountPath.size() + 1);
}

QList<Volume> FakeDrives::volumes()
{
    Volume medium;
    medium.rootPath = mountPath;
    medium.name = QStringLiteral("BACKUP  (%1)").arg(mountPath);
    medium.removable = true;
    return QList<Volume> { medium } + otherVolumes;
}

bool FakeDrives::isAvailable(const QString &folder)
{
    if (QDir::cleanPath(folder) == mountPath)
        return inserted >= 0;
    if (mediumName(folder))
        return false;
    return SystemDrives::isAvailable(folder);
}

QStringList FakeDrives::subfolders(const QString &folder)
{
    if (QDir::cleanPath(folder) == mountPath || mediumName(folder))
        return {};
    return SystemDrives::subfolders(folder);
}

std::optional<QByteArray> FakeDrives::readFile(const QString &path, qint64 maxBytes)
{
    const auto name = mediumName(path);
    if (!name)
        return SystemDrives::readFile(path, maxBytes);
    if (inserted < 0 || !current().files.contains(*name))
        return std::nullopt;
    return current().files.value(*name).left(maxBytes);
}

bool FakeDrives::removeFile(const QString &path)
{
    const auto name = mediumName(path);
    if (!name)
        return SystemDrives::removeFile(path);
    if (inserted < 0)
        return false;
    current().files.remove(*name);
    return true;
}

MediumWrite FakeDrives::writeAt(const QString &path, qint64 offset, const QByteArray &bytes)
{
    const auto name = mediumName(path);
    if (!name)
        return SystemDrives::writeAt(path, offset, bytes);
    MediumWrite result;
    if (inserted >= 0 && current().failAfter >= 0 && current().failAfter-- == 0)
        current().failing = true;
    if (inserted < 0 || current().failing) {
        result.status = MediumWrite::Failed;
        result.error = inserted < 0 ? QStringLiteral("No such device")
                                    : QStringLiteral("Input/output error");
        return result;
    }
    Disk &disk = current();
    QByteArray file = disk.files.value(*name);
    qint64 accepted = bytes.size();
    if (disk.capacity >= 0) {
        // Room for this file: what the other files leave; bytes that overwrite the file's
        // own take no more room.
        const qint64 room = disk.capacity - (disk.used() - file.size());
        accepted = qBound<qint64>(0, room - offset, bytes.size());
    }
    if (file.size() < offset + accepted)
        file.resize(offset + accepted, '\0');
    file.replace(offset, accepted, bytes.left(accepted));
    disk.files[*name] = file;
    result.written = accepted;
    if (accepted < bytes.size()) {
        result.status = MediumWrite::Full;
        result.error = QStringLiteral("No space left on device");
    }
    return result;
}

bool FakeDrives::truncate(const QString &path, qint64 length)
{
    const auto name = mediumName(path);
    if (!name)
        return SystemDrives::truncate(path, length);
    if (inserted < 0 || !current().files.contains(*name))
        return false;
    current().files[*name].resize(length, '\0');
    return true;
}

bool FakeDrives::renameFile(const QString &from, const QString &to)
{
    const auto oldName = mediumName(from);
    const auto newName = mediumName(to);
    if (!oldName && !newName)
        return SystemDrives::renameFile(from, to);
    if (!oldName || !newName || inserted < 0 || current().failing
        || !current().files.contains(*oldName))
        return false;
    current().files[*newName] = current().files.take(*oldName);
    return true;
}
