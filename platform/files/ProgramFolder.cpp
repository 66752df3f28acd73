/*
 * Keeps the program folder's path, makes and checks that folder, and finds files in it by bare
 * name. The path lives in one function-local string: setPath sets it, and path() fills in the
 * user's data folder on first use while it is empty. Reading and saving go through readFile and
 * replaceFile, so files kept unreadable are never copied over or replaced.
 */
#include "ProgramFolder.h"

#include "FileAccess.h"
#include "QuotedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pastimo {

namespace {
QString &folderPath()
{
    // Empty means not yet set; it holds whatever was last set for the rest of the run.
    static QString p;
    return p;
}
} // namespace

void ProgramFolder::make(const QString &folder)
{
    QStringList missing;
    // Walks upward while nothing stands at the path. A dangling symbolic link counts as standing,
    // so nothing is made in its place. For /a/b/c with only /a present, missing becomes [/a/b,
    // /a/b/c], so parents are made first.
    for (QString path = QDir::cleanPath(QDir(folder).absolutePath());
         !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();) {
        missing.prepend(path);
        const QString parent = QFileInfo(path).path();
        // The root is its own parent, which ends the walk.
        if (parent == path)
            break;
        path = parent;
    }
    for (const QString &path : std::as_const(missing))
        ::mkdir(QFile::encodeName(path).constData(), 0700);
}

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
    // The path is stored before the folder is made, so it stays set even when making fails.
    make(folder);
}

QString ProgramFolder::whyNotMade(const QString &folder)
{
    const auto named = [](const QString &path) {
        return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
    };
    const QString wanted = QDir::cleanPath(QDir(folder).absolutePath());
    struct stat status;
    // stat follows links, so a link to a folder is accepted too.
    if (::stat(QFile::encodeName(wanted).constData(), &status) == 0 && S_ISDIR(status.st_mode))
        return {};
    // The nearest of its folders that is there, and the one below it that could not be made.
    QString there = wanted;
    QString below;
    // lstat lets a dangling link stop the walk as something that stands. below ends as the topmost
    // missing folder, the one just under there.
    while (::lstat(QFile::encodeName(there).constData(), &status) != 0
        && (errno == ENOENT || errno == ENOTDIR)) {
        const QString parent = QFileInfo(there).path();
        if (parent == there)
            break;
        below = there;
        there = parent;
    }
    const QByteArray path = QFile::encodeName(there);
    // Something stands there that is not a folder, such as a file or a link that does not lead to
    // one.
    if (::stat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return QStringLiteral("%1 is not a folder.").arg(named(there));
    // Making an entry needs both write and search permission. EROFS tells a read-only file system
    // apart from missing permission.
    if (::access(path.constData(), W_OK | X_OK) != 0) {
        return errno == EROFS
            ? QStringLiteral("the folder %1 is read-only.").arg(named(there))
            : QStringLiteral("the folder %1 cannot be written to.").arg(named(there));
    }
    // When the walk stopped at once, below is empty and the wanted path itself is named.
    return QStringLiteral("the folder %1 cannot be made.")
        .arg(named(below.isEmpty() ? wanted : below));
}

void ProgramFolder::closeToOthers()
{
    closeToOthers(path());
}

void ProgramFolder::closeToOthers(const QString &folder)
{
    // Checked as opened and changed through what was opened, so nothing can take its place.
    const int fd = ::open(
        QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // O_NOFOLLOW makes open fail on a symbolic link, so a link, a missing path or a non-folder is
    // left as it is.
    if (fd < 0)
        return;
    struct stat status;
    // Changes only a folder owned by the running user that has some group or other bits set. The
    // owner's bits are kept, so 0755 becomes 0700.
    if (::fstat(fd, &status) == 0 && status.st_uid == ::getuid() && (status.st_mode & 077) != 0)
        ::fchmod(fd, status.st_mode & 0700);
    ::close(fd);
}

QString ProgramFolder::resolve(const QString &bareName)
{
    const QDir dir(path());
    const QString exact = dir.filePath(bareName);
    // An exact name wins, even a dangling link.
    if (QFileInfo::exists(exact) || QFileInfo(exact).isSymLink())
        return exact;
    // System lists what stands in a file's place without being one (a pipe, a symbolic link
    // that leads nowhere or loops): found by its name, it is refused as unreadable when read.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    // Without an exact match, the first entry that matches ignoring case is used; with no match at
    // all, the name is used as given.
    for (const QString &entry : entries)
        if (entry.compare(bareName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return dir.filePath(bareName);
}

bool ProgramFolder::exists(const QString &bareName)
{
    // isFile follows links, so a pipe or a dangling link does not count.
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
    // The folder is made first so that replaceFile has somewhere to write.
    make(path());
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
    // An empty file tests only whether a file can be made and committed, not whether any content
    // fits.
    if (!replaceFile(probe, QByteArray()))
        return false;
    QFile::remove(probe);
    return true;
}

QString ProgramFolder::installedContentFolder()
{
    const QString env = qEnvironmentVariable("PASTIMO_CONTENT_DIR");
    // The environment variable is tried first, then "content" beside the executable, then the
    // built-in relative path. Each is used only if it is a folder, and none gives an empty text.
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
