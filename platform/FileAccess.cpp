/*
 * Reads whole files and keeps a record, for the current run, of files that existed but couldn't be
 * read, so callers can refuse to save over them and tell the user once. readFile returns Missing,
 * Unreadable or the bytes, and each Unreadable result adds the file's absolute path to keptFiles.
 * isKeptUnreadable drops a record once the file is gone. firstNoticeOfUnreadable answers true only
 * the first time for each kept file. An optional read filter can wrap the opened file and supply
 * the bytes in its place.
 */
#include "FileAccess.h"

#include "ProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace pastimo {

namespace {

ReadFilter *readFilter = nullptr;
// Files found unreadable in this run, and those of them the user has been told of.
QSet<QString> keptFiles;
QSet<QString> noticedFiles;

QString keyOf(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

FileContent unreadable(const QString &path)
{
    keptFiles.insert(keyOf(path));
    return { ReadOutcome::Unreadable, {} };
}

} // namespace

FileContent readFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return { ReadOutcome::Missing, {} };
    QFile file(path);
    // A folder in the file's place cannot be opened as a file.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return unreadable(path);
    // The wrapper is owned here and is destroyed at return, before the QFile it reads from.
    const std::unique_ptr<QIODevice> wrapped = readFilter ? readFilter->wrap(path, &file) : nullptr;
    QIODevice *const source = wrapped ? wrapped.get() : &file;
    QByteArray bytes;
    const qint64 size = file.size();
    bytes.reserve(size);
    char chunk[16384];
    // Reads to the end; a device error on the way makes the whole file unreadable.
    for (;;) {
        const qint64 got = source->read(chunk, sizeof chunk);
        if (got < 0)
            return unreadable(path);
        if (got == 0)
            break;
        bytes.append(chunk, got);
        // Reading stops once more bytes than the file's size have arrived. The check below then
        // treats a file that grew or shrank, or a filter that changed the length, as unreadable.
        if (bytes.size() > size)
            break;
    }
    if (bytes.size() != size)
        return unreadable(path);
    return { ReadOutcome::Read, bytes };
}

bool isKeptUnreadable(const QString &path)
{
    const QString key = keyOf(path);
    if (!keptFiles.contains(key))
        return false;
    // A file removed since it failed stops counting as kept, and its notice is forgotten with it.
    if (QFileInfo::exists(path))
        return true;
    keptFiles.remove(key);
    noticedFiles.remove(key);
    return false;
}

bool isKeptUnreadableName(const QString &bareName)
{
    return isKeptUnreadable(ProgramFolder::resolve(bareName));
}

void releaseUnreadable(const QString &path)
{
    keptFiles.remove(keyOf(path));
    noticedFiles.remove(keyOf(path));
}

bool firstNoticeOfUnreadable(const QString &path)
{
    if (!isKeptUnreadable(path))
        return false;
    const QString key = keyOf(path);
    // Each kept file is announced only once until it is released or forgotten.
    if (noticedFiles.contains(key))
        return false;
    noticedFiles.insert(key);
    return true;
}

QString unreadableFileText(const QString &bareName)
{
    return QStringLiteral("The file \"%1\" could not be read. Your changes will not be saved "
                          "over it.")
        .arg(bareName);
}

QString notSavedText(const QString &bareName, const QString &writeFailedText)
{
    return isKeptUnreadableName(bareName) ? unreadableFileText(bareName) : writeFailedText;
}

void setReadFilter(ReadFilter *filter)
{
    readFilter = filter;
}

void forgetUnreadableFiles()
{
    keptFiles.clear();
    noticedFiles.clear();
}

} // namespace pastimo
