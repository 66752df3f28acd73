#pragma once

// What every fuzz target shares: a private program folder, files written into it, and a
// check that stops the run (a crash libFuzzer reports, with the input kept) when an
// invariant of a reader does not hold.
#include "ProgramFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

// Freed memory is held back (so a late use of it is caught) in a smaller quarantine than the
// address sanitizer's default: a reader that builds and frees a whole file of fields for every
// input otherwise spends most of its time recycling the quarantine's pages.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=16";
}

namespace fuzz {

// The input as bytes.
inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Several files cut from one input: the files are separated by a line "@@@@" (the separator is
// "@@@@\n", so a file keeps its own line ends). At most `most` parts: the last takes the rest.
inline constexpr char FileSeparator[] = "@@@@\n";
inline QList<QByteArray> files(const QByteArray &bytes, int most)
{
    QList<QByteArray> parts;
    qsizetype from = 0;
    while (parts.size() < most - 1) {
        const qsizetype at = bytes.indexOf(FileSeparator, from);
        if (at < 0)
            break;
        parts << bytes.mid(from, at - from);
        from = at + qsizetype(sizeof FileSeparator - 1);
    }
    parts << bytes.mid(from);
    return parts;
}

// A program folder of its own for the whole run; files are opened there by bare name. It is
// in memory (/dev/shm) where there is one: thousands of saves a second on a disk are slow.
inline QString programFolder()
{
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
            ? QStringLiteral("/dev/shm/pastimo-fuzz-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/pastimo-fuzz-XXXXXX"));
    static const bool set = (pastimo::ProgramFolder::setPath(dir.path()), true);
    Q_UNUSED(set);
    return dir.path();
}

// Puts a file with the given bytes into the program folder.
inline void writeFile(const QString &bareName, const QByteArray &bytes)
{
    QFile file(QDir(programFolder()).filePath(bareName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

// Takes a file out of the program folder.
inline void removeFile(const QString &bareName)
{
    QFile::remove(QDir(programFolder()).filePath(bareName));
}

// A file's bytes, or none when it is not there.
inline std::optional<QByteArray> fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Stops the run when an invariant does not hold.
inline void check(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

} // namespace fuzz
