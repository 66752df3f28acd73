/*
 * Backs LockFileSystem::system() with a subclass that hands each step straight to the system call,
 * so results and errno are the call's own; one function-local instance serves every caller.
 */
#include "LockFileSystem.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pastimo {

namespace {

// The system's calls, unchanged.
class SystemFileSystem final : public LockFileSystem
{
public:
    int changeMode(int fd, mode_t mode) override { return ::fchmod(fd, mode); }
    int link(const QByteArray &from, const QByteArray &to) override
    {
        return ::link(from.constData(), to.constData());
    }
    int renameNoReplace(const QByteArray &from, const QByteArray &to) override
    {
        // AT_FDCWD resolves relative paths against the current directory, as the plain calls above
        // do.
        return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    }
    int rename(const QByteArray &from, const QByteArray &to) override
    {
        return ::rename(from.constData(), to.constData());
    }
};

} // namespace

LockFileSystem &LockFileSystem::system()
{
    static SystemFileSystem fileSystem;
    return fileSystem;
}

} // namespace pastimo
