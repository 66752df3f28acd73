#pragma once

#include "OneCopy.h"

#include <QByteArray>
#include <QString>

namespace pastimo {

class LockFileSystem;

// The user's private folder in the program folder, with this computer's lock in it: a folder
// made with mode 0700 and used only while it is the user's, a folder and no symbolic link, and
// closed to everyone else; the lock a file of the computer's own that the running copy holds
// locked (flock) for as long as it runs, and that names the program folder the copy serves.
class PrivateFolder
{
public:
    PrivateFolder(const QString &folder, const QByteArray &machine, LockFileSystem &fileSystem);
    // Lets go of the folder and the lock (the system lets the lock go with them).
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder &) = delete;
    PrivateFolder &operator=(const PrivateFolder &) = delete;

    // The private folder's name in a program folder, and its path there.
    static QString name();
    static QString pathIn(const QString &folder);
    QString path() const;

    // A private folder opened (fd), or why there is none.
    struct Opened
    {
        int fd = -1;
        QString why;
    };
    // Opens the user's private folder in a program folder (making it first when asked): a
    // folder, not a symbolic link, the user's own and closed to everyone else, so that no other
    // user can reach what it holds. One found open to others is closed first when the start may
    // make the folder (the user's own folder, whose modes were opened by hand or by a restore):
    // checked as opened, changed through what was opened and checked again, so nothing can take
    // its place in between. A file system that keeps no modes leaves it open: it is not used
    // then.
    static Opened open(const QString &folder, bool make, LockFileSystem &fileSystem);

    // Takes this computer's lock: a file of the computer's own in the private folder, locked for
    // as long as this copy runs. Busy while another copy here holds it; Impossible where there
    // is no private folder or it cannot hold the lock (why says why).
    onecopy::Hold holdLock(QString *why);
    // Lets go of this computer's lock and its file, so that the copy the lock file names, which
    // lost its own, sees the private folder change and takes the lock again.
    void giveLockBack();
    bool holdsLock() const { return m_lock >= 0; }
    // The computer's lock (-1 while not held) and the private folder (-1 while not open).
    int lock() const { return m_lock; }
    int fd() const { return m_place; }
    // Whether the folder at the private folder's path is the one held, and the lock's file there
    // is the one held.
    bool folderInPlace() const;
    bool lockInPlace() const;
    // Lets go of the folder, and of the lock in it.
    void close();

    // What a private folder holds, handed over: a copy whose program folder went holds it until
    // it holds the one at the path.
    struct Held
    {
        int place = -1;
        int lock = -1;
    };
    Held handOver();
    // Lets go of what was handed over, in the program folder that went (opened): the lock's file
    // goes, and so does the private folder when nothing else is in it.
    void letGo(Held held, int folder) const;

private:
    QString m_folder;
    QByteArray m_machine;
    LockFileSystem &m_fileSystem;
    int m_place = -1;
    int m_lock = -1;
};

} // namespace pastimo
