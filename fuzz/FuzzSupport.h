#pragma once

// What every fuzz target shares: a private program folder, files written into it, and a
// check that stops the run (a crash libFuzzer reports, with the input kept) when an
// invariant of a reader does not hold.
#include "ProgramFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// The input as bytes.
inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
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

// Stops the run when an invariant does not hold.
inline void check(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

} // namespace fuzz
