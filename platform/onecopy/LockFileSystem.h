#pragma once

#include <QByteArray>

#include <sys/types.h>

namespace pastimo {

// The steps of the program lock that file systems differ in, or that another computer's start
// may race: a change of mode (a file system may keep none), a hard link and a rename that
// replaces nothing (a network share may offer neither), and the rename that moves a lock file
// aside. Each returns 0, or -1 with errno set, as the system's call does. The program uses the
// system's own; the lock's tests play file systems without some of them.
class LockFileSystem
{
public:
    virtual ~LockFileSystem() = default;
    // Changes the mode of a file or folder through what was opened.
    virtual int changeMode(int fd, mode_t mode) = 0;
    virtual int link(const QByteArray &from, const QByteArray &to) = 0;
    // A rename that fails (EEXIST) where something has the name already.
    virtual int renameNoReplace(const QByteArray &from, const QByteArray &to) = 0;
    virtual int rename(const QByteArray &from, const QByteArray &to) = 0;

    // The system's own file system.
    static LockFileSystem &system();
};

} // namespace pastimo
