#pragma once

#include "LockFileSystem.h"

#include <cerrno>
#include <functional>

// A file system as the lock's tests play it, on the system's own: one that keeps no modes (a
// change of mode succeeds and changes nothing), one without hard links, and one without renames
// that replace nothing either; and a step run just before and just after the lock file is moved
// aside, to play another computer's claim made at that moment.
class PlayedFileSystem : public pastimo::LockFileSystem
{
public:
    enum class Moment { BeforeMovingAside, AfterMovingAside };

    bool modesKept = true;
    bool hardLinks = true;
    bool exclusiveRenames = true;
    std::function<void(Moment)> aroundMovingAside;

    int changeMode(int fd, mode_t mode) override
    {
        return modesKept ? system().changeMode(fd, mode) : 0;
    }
    int link(const QByteArray &from, const QByteArray &to) override
    {
        if (hardLinks)
            return system().link(from, to);
        errno = EPERM;
        return -1;
    }
    int renameNoReplace(const QByteArray &from, const QByteArray &to) override
    {
        if (exclusiveRenames)
            return system().renameNoReplace(from, to);
        errno = EINVAL;
        return -1;
    }
    int rename(const QByteArray &from, const QByteArray &to) override
    {
        if (aroundMovingAside)
            aroundMovingAside(Moment::BeforeMovingAside);
        const int renamed = system().rename(from, to);
        const int error = errno;
        if (aroundMovingAside)
            aroundMovingAside(Moment::AfterMovingAside);
        errno = error;
        return renamed;
    }
};
