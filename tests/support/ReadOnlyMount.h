#pragma once

// A folder made read-only, as a read-only mount makes it, for the test and the programs it
// starts. A test running as root, whom modes do not stop, mounts the folder read-only over
// itself, in a mount namespace of the test's main thread (the programs it starts inherit it), so
// that nothing outside the test sees the mount and it ends with the test however the test ends.
// Any other user takes the write permission off the folder and the folders given inside it, and
// gives it back at the end.
//
//     ReadOnlyMount readOnly(folder, { folder + "/.Pastimo.run" });
//     if (!readOnly.ready())
//         QSKIP("...");

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

class ReadOnlyMount
{
public:
    explicit ReadOnlyMount(const QString &folder, const QStringList &inside = {})
        : m_folder(QFile::encodeName(folder))
    {
        if (::getuid() != 0) {
            for (const QString &path : QStringList { folder } + inside) {
                const QByteArray name = QFile::encodeName(path);
                struct stat status;
                if (::stat(name.constData(), &status) != 0
                    || ::chmod(name.constData(), status.st_mode & 07555) != 0)
                    return;
                m_modes.append({ name, status.st_mode & 07777 });
            }
            m_ready = true;
            return;
        }
        // Once per test: its own mount namespace, whose mounts reach no one else.
        static const bool ownNamespace = ::unshare(CLONE_NEWNS) == 0
            && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        const char *path = m_folder.constData();
        m_mounted = ownNamespace && ::mount(path, path, nullptr, MS_BIND, nullptr) == 0;
        m_ready = m_mounted
            && ::mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    ~ReadOnlyMount()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
        for (const auto &[name, mode] : std::as_const(m_modes))
            ::chmod(name.constData(), mode);
    }
    ReadOnlyMount(const ReadOnlyMount &) = delete;
    ReadOnlyMount &operator=(const ReadOnlyMount &) = delete;

    // Whether the folder is read-only now.
    bool ready() const { return m_ready; }

private:
    QByteArray m_folder;
    bool m_mounted = false;
    bool m_ready = false;
    QList<std::pair<QByteArray, mode_t>> m_modes;
};
