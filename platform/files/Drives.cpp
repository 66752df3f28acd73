#include "Drives.h"

#include "FileAccess.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace pastimo {

namespace {

Drives *currentDrives = nullptr;

// Where desktops mount removable media.
bool isRemovableMount(const QString &root)
{
    return root.startsWith(QLatin1String("/media/"))
        || root.startsWith(QLatin1String("/run/media/")) || root.startsWith(QLatin1String("/mnt/"));
}

// File systems that hold no user files (the kernel's, memory, containers' layers).
bool isSystemFileSystem(const QStorageInfo &volume)
{
    static const QList<QByteArray> skipped { "tmpfs", "devtmpfs", "proc", "sysfs", "overlay",
        "squashfs", "autofs", "cgroup", "cgroup2", "devpts", "ramfs", "efivarfs", "fuse.portal" };
    const QString root = volume.rootPath();
    return skipped.contains(volume.fileSystemType()) || root.startsWith(QLatin1String("/boot"))
        || root.startsWith(QLatin1String("/snap/")) || root.startsWith(QLatin1String("/proc"))
        || root.startsWith(QLatin1String("/sys")) || root.startsWith(QLatin1String("/dev"))
        || (root.startsWith(QLatin1String("/run")) && !isRemovableMount(root));
}

QString stripSlash(const QString &path)
{
    QString clean = QDir::cleanPath(path);
    if (clean.size() > 1 && clean.endsWith(QLatin1Char('/')))
        clean.chop(1);
    return clean;
}

MediumWrite failure(const QFile &file)
{
    MediumWrite result;
    result.status
        = file.error() == QFileDevice::ResourceError ? MediumWrite::Full : MediumWrite::Failed;
    result.error = file.errorString();
    return result;
}

} // namespace

QList<Volume> SystemDrives::volumes()
{
    QList<Volume> removable;
    QList<Volume> fixed;
    for (const QStorageInfo &storage : QStorageInfo::mountedVolumes()) {
        if (!storage.isValid() || !storage.isReady() || isSystemFileSystem(storage))
            continue;
        Volume volume;
        volume.rootPath = stripSlash(storage.rootPath());
        volume.removable = isRemovableMount(volume.rootPath);
        const QString label = storage.displayName();
        volume.name = label == volume.rootPath
            ? volume.rootPath
            : QStringLiteral("%1  (%2)").arg(label, volume.rootPath);
        (volume.removable ? removable : fixed).append(volume);
    }
    Volume home;
    home.rootPath = stripSlash(QDir::homePath());
    home.name = QStringLiteral("Home Folder  (%1)").arg(home.rootPath);
    return removable + QList<Volume> { home } + fixed;
}

bool SystemDrives::isAvailable(const QString &folder)
{
    const QFileInfo info(folder);
    return info.exists() && info.isDir() && info.isReadable();
}

QStringList SystemDrives::subfolders(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), collator);
    return names;
}

std::optional<QByteArray> SystemDrives::readFile(const QString &path, qint64 maxBytes)
{
    // Through the program's one way of reading files: a regular file only, up to its bound.
    const FileContent got = pastimo::readFile(path, maxBytes);
    if (!got.wasRead())
        return std::nullopt;
    return got.bytes;
}

bool SystemDrives::removeFile(const QString &path)
{
    return !QFileInfo::exists(path) || QFile::remove(path);
}

MediumWrite SystemDrives::writeAt(const QString &path, qint64 offset, const QByteArray &bytes)
{
    QFile file(path);
    // A pipe or a device in the file's place is not opened (a pipe would take the bytes and
    // then stop the program).
    if (QFileInfo::exists(path) && !isRegularFile(path)) {
        MediumWrite refused;
        refused.status = MediumWrite::Failed;
        refused.error = QStringLiteral("\"%1\" is not a file.").arg(QFileInfo(path).fileName());
        return refused;
    }
    // Unbuffered, so a full medium shows at the write that does not fit.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return failure(file);
    if (!file.seek(offset))
        return failure(file);
    MediumWrite result;
    while (result.written < bytes.size()) {
        const qint64 n
            = file.write(bytes.constData() + result.written, bytes.size() - result.written);
        if (n <= 0) {
            MediumWrite failed = failure(file);
            failed.written = result.written;
            return failed;
        }
        result.written += n;
    }
    // The bytes must be on the medium before the user is told to take it out.
    if (::fsync(file.handle()) != 0) {
        result.status = errno == ENOSPC ? MediumWrite::Full : MediumWrite::Failed;
        result.error = QString::fromLocal8Bit(strerror(errno));
        result.written = 0;
    }
    return result;
}

bool SystemDrives::truncate(const QString &path, qint64 length)
{
    return QFile::resize(path, length);
}

bool SystemDrives::renameFile(const QString &from, const QString &to)
{
    // rename() replaces the target in one step, which QFile::rename does not.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return false;
    // The folder holds the names: it too must be on the medium before the user takes it out.
    const int folder
        = ::open(QFile::encodeName(QFileInfo(to).absolutePath()).constData(), O_RDONLY);
    if (folder < 0)
        return false;
    const bool synced = ::fsync(folder) == 0;
    ::close(folder);
    return synced;
}

Drives &drives()
{
    if (!currentDrives) {
        static SystemDrives machine;
        currentDrives = &machine;
    }
    return *currentDrives;
}

void setDrives(Drives *newDrives)
{
    currentDrives = newDrives;
}

} // namespace pastimo
