#pragma once

#include "ProgramLock.h"

#include <QFile>

#include <chrono>
#include <functional>

#include <sys/stat.h>

// The tests' one way into the program lock besides what a start of the program calls: a start
// that only reports how it went (without the question a start on another computer's lock
// asks), the computer a lock stands for (to play two computers that share a folder), whether a
// copy of the user listens for a folder or holds its lock, where the lock keeps its files, a
// file system that keeps no modes or makes no hard links, and a step run between the steps of a
// claim of the lock file (to play another computer's claim made at that moment).
struct ProgramLockTestSeam
{
    using Start = pastimo::ProgramLock::Start;
    using ClaimStep = pastimo::ProgramLock::ClaimStep;
    static Start start(pastimo::ProgramLock &lock, std::chrono::milliseconds patience)
    {
        return lock.start(patience);
    }
    static void setMachine(pastimo::ProgramLock &lock, const QByteArray &machine)
    {
        lock.m_machine = machine;
    }
    static bool answers(const QString &folder) { return pastimo::ProgramLock::answers(folder); }
    // Whether a copy holds the lock for a folder: this computer's (the one the program names,
    // or one a lock was given) or the program folder's.
    static bool held(const QString &folder, const QByteArray &machine = {})
    {
        return pastimo::ProgramLock::held(folder, machine);
    }
    static void setModesTakeEffect(bool takeEffect)
    {
        pastimo::ProgramLock::modesTakeEffect() = takeEffect;
    }
    // A file system without hard links, and one without renames that replace nothing either.
    static void setHardLinksWork(bool work) { pastimo::ProgramLock::hardLinksWork() = work; }
    static void setExclusiveRenamesWork(bool work)
    {
        pastimo::ProgramLock::exclusiveRenamesWork() = work;
    }
    static void setBetweenSteps(
        pastimo::ProgramLock &lock, const std::function<void(ClaimStep)> &step)
    {
        lock.m_betweenSteps = step;
    }
    // The name of the folder the lock keeps its files in, inside the program folder.
    static QString folderName() { return pastimo::ProgramLock::privateFolderName(); }
    // That folder's path in a program folder.
    static QString privateFolderIn(const QString &programFolder)
    {
        return programFolder + QLatin1Char('/') + folderName();
    }
    // The permission bits of a file or folder (of a link itself), -1 when there is none: the
    // lock closes what it keeps to others.
    static int modeOf(const QString &path)
    {
        struct stat status;
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0
            ? int(status.st_mode & 07777)
            : -1;
    }
    // The lock file's name in the program folder.
    static QString lockFileName() { return pastimo::ProgramLock::lockFileName(); }
};
