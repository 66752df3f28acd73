#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QFileSystemWatcher;
class QSocketNotifier;
class QTimer;
struct ProgramLockTestSeam;

namespace pastimo {

// One running program per user (per program folder: the folder is the user's own), so two
// copies never save over each other. Not to be confused with SingleInstance, which keeps one
// object per window class inside the program.
//
// Everything the lock needs on a computer lies in a folder inside the program folder that only
// the user can enter (made with mode 0700, used only while it is the user's, a folder and no
// symbolic link, and closed to everyone else): the computer's lock, a file that the running
// copy holds locked (flock) for as long as it runs, and the socket it listens on. The system
// lets the lock go the moment the copy ends, however it ends. A later start on the same
// computer finds the lock held, asks the copy behind the socket to bring its window forward,
// and ends. No other user can hold the lock, take the socket's place or even reach it, and
// every start of the user finds both at the same place, whatever its environment says (not
// $XDG_RUNTIME_DIR, which a start from another shell may lack or have elsewhere; not a folder
// in /tmp, which another user could make first, nor a name in the abstract socket namespace,
// which anyone may take and every user can list).
//
// The private folder may be found open to others (modes opened by hand or by a restore): a
// start closes it again. Where it cannot be closed (a file system that keeps no modes), is not
// the user's or is no folder, the copy holds the program folder itself locked instead, alone;
// every copy with a private folder holds it too, shared. A copy of either kind so finds one of
// the other, and a start that cannot reach the copy it finds tells the user why: where it is
// not sure that a copy runs, it asks whether to start all the same; where a copy of the user
// runs here without a way to reach it (its socket removed, a read-only folder), it says so and
// ends. A start never runs beside a copy unasked, and never ends without bringing the copy
// forward or saying why it cannot.
//
// The program folder itself, or a folder above it, may be moved, renamed, removed or replaced
// while the copy runs (by the user keeping a copy of the files, or by a sync or clean-up tool).
// The copy keeps its files at the program folder's path: it looks each second (and at once when
// the folder is removed) whether the path still leads to the folder it holds. When it does not,
// the copy takes the folder at the path (made again where there is none, as a start makes it)
// with its lock, private folder, socket and lock file there, then lets go of what it held in the
// folder that went, and tells the user once where its files are now and where what was saved
// before went. Where it cannot (the folder cannot be made, or another copy keeps its files
// there), its files stay in the folder it holds, wherever that went, and it says so. Until the
// copy has settled, a later start at the path finds it by what it holds (its computer's lock
// names the folder it serves) and brings it forward through its socket, wherever that went.
//
// The private folder, or what is in it, may be removed while the copy runs (by a clean-up tool,
// or by a user tidying hidden folders). The copy watches for that and makes them again at once,
// so a later start still reaches it. A start that finds the computer's lock free while a copy
// of this computer runs (named in the lock file and alive, or holding the program folder locked
// as every copy does, and in either case a process of the user that holds the folder open) knows
// that copy lost its files: it brings the copy forward through its socket if that is still
// there, else it lets go of the lock again and waits for the copy to make them again, and where
// the copy does not, it says so and ends. It never takes such a lock file over unasked.
//
// The lock file in the program folder names the process and the computer (by its machine id,
// not its host name; the host name is there for the user) that run the program, for starts on
// another computer that shares the folder. It is claimed in one step, by linking a file written
// whole to its name; a file system without hard links takes it by a rename that replaces
// nothing, or, failing that, by a file made only where there is none. A lock file of this
// computer is stale whenever this start holds the computer's lock and no live copy here holds
// the program folder. A stale one is taken over in one step as well: moved aside, checked to be
// the file that was read, and the new one linked in its place, so a claim another computer makes
// in between is never overwritten. A folder that cannot hold the lock file (read-only, or on a
// full disk) keeps no save either: the program runs all the same. A program folder that cannot
// be made at all is named first, and the start ends.
//
//     ProgramLock lock(ProgramFolder::path());
//     QObject::connect(&lock, &ProgramLock::comeForwardAsked, &bringProgramForward);
//     if (const std::optional<int> status = lock.endingStatus())
//         return *status;                 // the running copy comes forward instead
class ProgramLock : public QObject
{
    Q_OBJECT
public:
    // How long a later start keeps trying to reach a copy on this computer that is busy
    // starting or ending.
    static constexpr std::chrono::milliseconds DefaultPatience { 3000 };

    explicit ProgramLock(const QString &folder, QObject *parent = nullptr);
    // Lets go of the lock file, the socket and the computer's lock: the next start runs.
    ~ProgramLock() override;

    // What a start of the program does with the lock: none when this copy runs, else the exit
    // status this start ends with (0 when the running copy was asked to come forward). Before
    // starting beside a copy that the lock file places on another computer (named), or one it
    // cannot tell is there, it asks the user and starts when the user says Yes; a copy here that
    // it cannot reach it names, and ends; so does a program folder that cannot be made. A copy
    // that runs keeps its private folder, lock and socket in place from then on, and its files at
    // the program folder's path; patience is also how long it waits, when its folder went, for a
    // start that holds the lock at the path for a moment.
    std::optional<int> endingStatus(std::chrono::milliseconds patience = DefaultPatience);

signals:
    // A later start asked this copy to bring its window forward.
    void comeForwardAsked();
    // The program folder this copy held went while it ran, and the copy keeps its files at the
    // folder's path again, in a folder made there or found in its place: the content files
    // that folder lacks belong in it.
    void folderTakenAgain();
    // The program folder this copy held went while it ran, and the copy cannot keep its files at
    // the path: it keeps them in the folder it holds, wherever that is now (`folder`).
    void filesStayIn(const QString &folder);

private:
    friend struct ::ProgramLockTestSeam;

    // The lock file's name in the program folder.
    static QString lockFileName();

    enum class Start {
        // This copy holds the lock (or the folder cannot hold one, so nothing can be saved in
        // it either): it runs.
        Runs,
        // Another copy runs on this computer and was asked to come forward: this one ends.
        HandedOver,
        // The lock file names a copy on another computer that shares the folder (or that ran
        // there when that computer stopped). This start holds this computer's lock meanwhile.
        HeldElsewhere,
        // Something holds the program folder that this start cannot reach, or this start can
        // hold no lock here at all: a copy may run. m_why says why it cannot be reached.
        Unsure,
        // A copy on this computer holds the lock but took no request: this one ends. m_why says
        // why it cannot be reached.
        NoAnswer
    };
    enum class Hold { Ours, Busy, Impossible };
    // Whether a copy whose program folder went while it ran serves this start's folder: none,
    // one that was asked to come forward, or one that cannot be reached yet.
    enum class Displaced { None, Reached, Waiting };
    // Where the program folder this copy held went, while the copy settles at the path again.
    struct Move
    {
        // Empty when the folder was removed.
        QString whereNow;
        QDeadlineTimer patience;
        // What this copy holds there until it holds the folder at the path.
        int computerLock = -1;
        int place = -1;
        bool heldLockFile = false;
    };
    // Where a claim of the lock file stands between its steps (for the tests).
    enum class ClaimStep { LockFileRead, MovedAside };

    // A lock file as a start saw it: the file (told from one put in its place since) and what
    // it said.
    struct LockFileSeen
    {
        bool there = false;
        quint64 device = 0;
        quint64 inode = 0;
        QByteArray bytes;
        bool sameAs(const LockFileSeen &other) const;
    };

    Start start(std::chrono::milliseconds patience);
    // Whether a copy of the user runs for a folder on this computer and takes requests (it is
    // not asked to come forward).
    static bool answers(const QString &folder);
    // Whether a copy of the user holds a computer's lock for a folder (this computer's when none
    // is named), or the folder alone.
    static bool held(const QString &folder, const QByteArray &machine);
    // The private folder's name in the program folder.
    static QString privateFolderName();
    // Whether a change of a folder's mode takes effect; false plays a file system that keeps no
    // modes (tests only).
    static bool &modesTakeEffect();
    // Whether the file system makes hard links, and renames that replace nothing; false plays one
    // that does not (tests only).
    static bool &hardLinksWork();
    static bool &exclusiveRenamesWork();

    Hold holdComputerLock();
    // Lets go of this computer's lock and its file, so that the copy the lock file names, which
    // lost its own, sees the private folder change and takes the lock again.
    void giveComputerLockBack();
    Hold holdFolderLock(bool alone);
    // Why a copy that holds this computer's lock takes no request.
    QString whyNoAnswer(bool socketThere) const;
    // Why a copy that the lock file names runs here without this computer's lock.
    QString whyLostFiles() const;
    // Why a copy whose program folder went cannot be reached.
    QString whyDisplaced() const;
    Displaced reachDisplacedCopy() const;
    void listen();
    void stopListening();
    // While this copy runs: looks after the program folder's path, and its private folder.
    void startLooking();
    bool pathLeadsToHome() const;
    // Settles this copy at the program folder's path again, after the folder it held went.
    void followPath();
    void leaveHome(int home);
    Hold takePath(int *home, QString *why);
    void stayInHome(const QString &why);
    QString whatHappened() const;
    // Tells the user, once this copy's step has ended.
    void tell(const QString &text);
    // While this copy runs: watches its private folder, and makes again what was removed.
    void keepInPlace();
    void watch();
    void acceptRequests();
    void answerRequest(QSocketNotifier *connection);
    // Puts this copy's lock file in place. A lock file of another computer stays and is
    // reported (HeldElsewhere), unless it is the one the user agreed to replace; one of a live
    // copy here stays too (NoAnswer), unless the user agreed to start beside it.
    Start claimLockFile(const LockFileSeen *agreed = nullptr, bool besideCopyHere = false);
    static LockFileSeen look(const QString &path);
    bool namesAnotherComputer(const LockFileSeen &seen) const;
    // Whether a lock file names a live copy of this computer other than this start: a process of
    // the user's that holds the program folder open, as every copy does while it runs.
    bool namesLiveCopyHere(const LockFileSeen &seen) const;
    // The question asked before starting beside the copy of another computer a lock file names.
    static QString elsewhereQuestion(const LockFileSeen &seen);
    bool moveAside(const LockFileSeen &seen) const;
    bool writeDraft() const;
    QString draftPath() const;
    QString asidePath() const;
    QString privateFolderPath() const;

    QString m_folder;
    QString m_lockPath;
    // This computer, as the lock file and the names in the private folder give it.
    QByteArray m_machine;
    // The private folder, the computer's lock, the program folder's lock and the listening
    // socket, while open.
    int m_place = -1;
    int m_computerLock = -1;
    int m_folderLock = -1;
    int m_listener = -1;
    // The program folder this copy holds, while it runs: told from one put at its path since.
    int m_home = -1;
    std::optional<Move> m_move;
    // How long this copy waits for another that is busy starting or ending.
    std::chrono::milliseconds m_patience = DefaultPatience;
    // Whether this copy keeps its files in the folder it holds, wherever that went, not at the
    // path (it could not settle there).
    bool m_staysInHome = false;
    // The socket's file, to tell it from one put in its place (device and inode).
    quint64 m_socketDevice = 0;
    quint64 m_socketInode = 0;
    bool m_holdsLockFile = false;
    // Why a copy cannot be reached or the private folder cannot be used, in the user's words.
    QString m_why;
    // The lock file of another computer that the user was last asked about.
    LockFileSeen m_seen;
    std::unique_ptr<QSocketNotifier> m_listenerNotifier;
    // While this copy runs with a private folder: what tells it that something was removed, and
    // the next look while another start holds the computer's lock for a moment.
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    std::unique_ptr<QTimer> m_lookAgain;
    std::unique_ptr<QTimer> m_pathLook;
    int m_looksLeft = 0;
    // Run between the steps of a claim, while it lives (tests only).
    std::function<void(ClaimStep)> m_betweenSteps;
};

// Brings the program's window forward: the modal window that is open, else the window the user
// had last, out of its minimized state, raised and activated. A hidden window stays hidden (the
// main window while an activity window stands in its place).
void bringProgramForward();

} // namespace pastimo
