/*
 * Holds the lock parts' shared helpers: a machine name computed once per process, messages naming
 * what blocks the lock, a write test, and a check that a name still leads to a held file.
 */
#include "OneCopy.h"

#include "FileAccess.h"

#include <QDir>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pastimo::onecopy {

namespace {
// More than a machine id file holds (32 hexadecimal digits and a line end).
constexpr qint64 MachineIdBytes = 64;
} // namespace

QByteArray thisMachine()
{
    static const QByteArray machine = [] {
        QByteArray id;
        // The second file is read only when the first gave nothing, missing or empty once trimmed.
        for (const char *path : { "/etc/machine-id", "/var/lib/dbus/machine-id" }) {
            if (id.isEmpty())
                id = readFile(QString::fromLatin1(path), MachineIdBytes).bytes.trimmed();
        }
        if (id.isEmpty())
            id = "host " + QSysInfo::machineHostName().toUtf8();
        // HMAC-SHA256 keyed with the program's phrase, hex-encoded; the first 32 of its 64 digits
        // are kept, so every source gives a name of 32 characters.
        return QMessageAuthenticationCode::hash(
            "Pastimo program lock", id, QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    }();
    return machine;
}

QString belongsToAnotherUser(const QString &path, bool folder)
{
    return (folder ? QStringLiteral("the folder %1 belongs to another user.")
                   : QStringLiteral("the file %1 belongs to another user."))
        .arg(path);
}

QString isReadOnly(const QString &path)
{
    return QStringLiteral("the folder %1 is read-only.").arg(path);
}

bool writable(const QString &path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

QString quoted(const QString &path)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

// AT_SYMLINK_NOFOLLOW stats the entry itself, so a symbolic link under the name counts as another
// file; any failing stat gives false.
bool stillNamed(int fd, int folder, const QByteArray &name)
{
    struct stat held, named;
    return ::fstat(fd, &held) == 0
        && ::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
        && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace pastimo::onecopy
