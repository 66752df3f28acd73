#pragma once

#include <QByteArray>
#include <QString>

namespace pastimo {

class LockFileSystem;

// The lock file in the program folder, which names the process and the computer that run the
// program (by its machine id; the host name is there for the user), for starts on another
// computer that shares the folder: read, claimed in one step, taken over in one step when it is
// stale, and let go when its copy ends.
//
// It is claimed by linking a file written whole to its name; a file system without hard links
// takes it by a rename that replaces nothing, or, failing that, by a file made only where there
// is none. A stale one is moved aside, checked to be the file that was read, and the new one
// linked in its place, so a claim another computer makes in between is never overwritten.
class LockFileClaim
{
public:
    // A lock file as a start saw it: the file (told from one put in its place since) and what it
    // said.
    struct Seen
    {
        bool there = false;
        quint64 device = 0;
        quint64 inode = 0;
        QByteArray bytes;
        bool sameAs(const Seen &other) const;
    };
    // What a claim came to: this copy holds the lock file (or the folder takes none, so it takes
    // no save either), a copy on another computer holds it, or a live copy of this computer
    // does.
    enum class Claim { Made, HeldElsewhere, LiveCopyHere };

    LockFileClaim(const QString &folder, const QByteArray &machine, LockFileSystem &fileSystem);

    // The lock file's name in the program folder.
    static QString fileName();
    // Reads a lock file together with what tells it from a file put in its place since.
    static Seen look(const QString &path);
    Seen look() const { return look(m_path); }

    // Puts this copy's lock file in place. A lock file of another computer stays and is reported
    // (HeldElsewhere), unless it is the one the user agreed to replace; one of a live copy here
    // stays too (LiveCopyHere), unless the user agreed to start beside it.
    Claim claim(const Seen *agreed = nullptr, bool besideCopyHere = false);
    // The lock file the last claim reported (another computer's, or a live copy's here).
    const Seen &seen() const { return m_seen; }
    // Whether a lock file names a live copy of this computer other than this start: a process of
    // the user's that holds the program folder open, as every copy does while it runs.
    bool namesLiveCopyHere(const Seen &seen) const;
    // The question asked before starting beside the copy of another computer the lock file last
    // reported names.
    QString elsewhereQuestion() const;

    bool holds() const { return m_holds; }
    // Claims this copy's lock file again where it was removed while the copy runs.
    void claimAgainIfRemoved();
    // Lets go of this copy's lock file, also when another took its place meanwhile: only this
    // copy's own goes.
    void letGo();
    // Stops holding the lock file without touching it; true when this copy held one.
    bool forget();
    // Takes this copy's lock file away from a program folder that went (opened), where it still
    // names this copy.
    void removeFrom(int folder) const;

private:
    bool namesAnotherComputer(const Seen &seen) const;
    bool moveAside(const Seen &seen) const;
    bool writeDraft() const;
    QString draftPath() const;
    QString asidePath() const;

    QString m_folder;
    QString m_path;
    QByteArray m_machine;
    LockFileSystem &m_fileSystem;
    bool m_holds = false;
    Seen m_seen;
};

} // namespace pastimo
