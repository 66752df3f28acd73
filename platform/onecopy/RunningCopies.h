#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace pastimo {

// The user's running copies of the program on this computer, as the system lists what each
// process holds (/proc): a copy holds its program folder open and locked, and the computer's lock
// in its private folder, for as long as it runs, wherever those were moved since. Only this
// user's processes count, and only by what they hold now: a process number used again since by
// another program holds none of it.
namespace RunningCopies {

// The program folder a copy serves, as it names it in its computer's lock: the path it was given
// and that path with its links resolved (so a start from another environment finds it too), and
// the computer it runs on.
struct Home
{
    QString path;
    QString resolved;
    QByteArray machine;
    // The home of a program folder at a path (resolved as it is now) on a computer.
    static Home of(const QString &folder, const QByteArray &machine);
    // What a copy writes into its computer's lock, and reads back.
    QByteArray record() const;
    static Home fromRecord(const QByteArray &bytes);
    bool sameAs(const Home &other) const;
};

// Whether a process runs as this user and holds a folder open: every copy of the program holds
// its program folder open for as long as it runs. A process number used again since by another
// program, or by a copy for another folder, holds no such thing.
bool holdsFolderOpen(pid_t pid, const QString &folder);

// Whether another process of this computer holds a folder locked (flock) and open, and runs as
// this user: a copy of the program holds its program folder so for as long as it runs, whatever
// was removed of its other files.
bool anotherProcessHoldsFolder(const QString &folder);

// A copy of the user's that holds a computer's lock naming a home (other than the lock `ownLock`,
// this start's own) and has not settled at the home's path: it does not hold the folder there
// open, or its private folder still lies in a folder elsewhere. The folder the copy serves was
// moved, renamed, removed or replaced while it ran, or one of the folders above it, and the copy
// has not settled at the path again (it may be on its way: it opens the folder there before it
// takes the lock there). Its private folder, when it still holds the lock under its name, is opened
// (place, closed by the caller), to reach the copy through its socket there, wherever it is now;
// where it was removed, nothing reaches the copy until it settles.
struct DisplacedCopy
{
    bool found = false;
    pid_t pid = 0;
    int place = -1;
};
DisplacedCopy findDisplacedCopy(const Home &home, int ownLock);

// Where a folder held open is now, as the system names it; empty when it was removed.
QString whereNow(int folder);

} // namespace RunningCopies

} // namespace pastimo
