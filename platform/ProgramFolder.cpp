#include "ProgramFolder.h"

#include "FileAccess.h"
#include "QuotedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pastimo {

namespace {
QString &folderPath()
{
    static QString p;
    return p;
}

// Makes a folder with whatever of its path is missing, each folder made the user's alone (as
// the XDG convention asks of the data folders); the folders that are there stay as they are.
void makePrivatePath(const QString &folder)
{
    QStringList missing;
    for (QString path = QDir::cleanPath(QDir(folder).absolutePath());
         !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();) {
        missing.prepend(path);
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    for (const QString &path : std::as_const(missing))
        ::mkdir(QFile::encodeName(path).constData(), 0700);
}
} // namespace

QString ProgramFolder::path()
{
    if (folderPath().isEmpty())
        folderPath() = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                           .filePath(QStringLiteral("Pastimo"));
    return folderPath();
}

void ProgramFolder::setPath(const QString &folder)
{
    folderPath() = folder;
    makePrivatePath(folder);
}

void ProgramFolder::closeToOthers()
{
    // Checked as opened and changed through what was opened, so nothing can take its place.
    const int fd = ::open(
        QFile::encodeName(path()).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat status;
    if (::fstat(fd, &status) == 0 && status.st_uid == ::getuid() && (status.st_mode & 077) != 0)
        ::fchmod(fd, status.st_mode & 0700);
    ::close(fd);
}

QString ProgramFolder::resolve(const QString &bareName)
{
    const QDir dir(path());
    const QString exact = dir.filePath(bareName);
    if (QFileInfo::exists(exact) || QFileInfo(exact).isSymLink())
        return exact;
    // System lists what stands in a file's place without being one (a pipe, a symbolic link
    // that leads nowhere or loops): found by its name, it is refused as unreadable when read.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries)
        if (entry.compare(bareName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return dir.filePath(bareName);
}

bool ProgramFolder::exists(const QString &bareName)
{
    return QFileInfo(resolve(bareName)).isFile();
}

QStringList ProgramFolder::fileNames(const QStringList &patterns)
{
    QDir dir(path());
    dir.setNameFilters(patterns);
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList(); // QDir name filters already ignore case
}

QStringList ProgramFolder::installContent(const QString &contentFolder, QStringList *notCopied)
{
    // A content file is a picture, a sound or a text: none comes near this.
    constexpr qint64 ContentFileBytes = 64 * 1024 * 1024;
    QStringList copied;
    if (contentFolder.isEmpty())
        return copied;
    makePrivatePath(path());
    const QDir from(contentFolder);
    const QStringList names = from.entryList(QDir::Files);
    for (const QString &name : names) {
        // Anything of that name stays: a file of the user's, or whatever stands in its place.
        if (QFileInfo::exists(resolve(name)) || QFileInfo(resolve(name)).isSymLink())
            continue;
        const QString target = QDir(path()).filePath(name);
        const FileContent source = readFile(from.filePath(name), ContentFileBytes);
        if (source.wasRead() && replaceFile(target, source.bytes)) {
            copied << name;
        } else if (notCopied) {
            *notCopied << name;
        }
    }
    return copied;
}

bool ProgramFolder::acceptsNewFiles()
{
    const QString probe = QDir(path()).filePath(QStringLiteral(".Pastimo.probe"));
    if (!replaceFile(probe, QByteArray()))
        return false;
    QFile::remove(probe);
    return true;
}

QString ProgramFolder::installedContentFolder()
{
    const QString env = qEnvironmentVariable("PASTIMO_CONTENT_DIR");
    if (!env.isEmpty() && QFileInfo(env).isDir())
        return env;
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("content");
    if (QFileInfo(beside).isDir())
        return beside;
    const QString shared = QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral(PASTIMO_CONTENT_FROM_BINARY));
    if (QFileInfo(shared).isDir())
        return QDir::cleanPath(shared);
    return {};
}

} // namespace pastimo
