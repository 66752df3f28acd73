#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include "OneCopy.h"

#include <chrono>
#include <memory>
#include <optional>

class QFileSystemWatcher;
class QTimer;
struct ProgramLockTestSeam;

namespace pastimo {

class ComeForwardListener;
class ComeForwardRequest;
class LockFileClaim;
class LockFileSystem;
class PrivateFolder;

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
// A copy is reached only when it answers: the system takes a request into the socket's queue
// whether or not the copy ever reads it (it may hang, or have been stopped). The copy answers
// once it has come forward, and the start waits for that a few seconds (answerWait). A copy that
// does not answer by then is named to the user, with what the user can do, and the start asks
// whether to wait longer or end; it never starts beside that copy.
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
// or by a user tidying hidden folders). The copy watches for that and makes them again once the
// changes stop, so a later start still reaches it. A start that finds the computer's lock free
// while a copy of this computer runs (named in the lock file and alive, or holding the program
// folder locked as every copy does, and in either case a process of the user that holds the
// folder open) knows that copy lost its files: it brings the copy forward through its socket if
// that is still there, else it lets go of the lock again and waits for the copy to make them again,
// and where the copy does not, it says so and ends. It never takes such a lock file over unasked.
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
//
// The copy's steps while it runs (a later start's request, the looks at its files, the messages)
// never run while a showing or hiding of the main window waits for the window manager
// (WindowManagerWait.h): they wait until it has ended.
//
// The parts: PrivateFolder (the private folder and the computer's lock), LockFileClaim (the lock
// file), ComeForwardListener (the socket, and a later start's request), RunningCopies (what the
// system lists of the copies that run); the file-system steps they take that file systems differ
// in go through LockFileSystem. This class ties them: a start's decision, and the copy's upkeep
// of its files while it runs.
class ProgramLock : public QObject
{
    Q_OBJECT
public:
    // How long a later start keeps trying to reach a copy on this computer that is busy
    // starting or ending.
    static constexpr std::chrono::milliseconds DefaultPatience { 3000 };
    // How long a later start waits for the copy it asked to come forward to answer. A copy that
    // is starting shows its opening window for about four seconds, and takes no request while
    // it does.
    static constexpr std::chrono::milliseconds DefaultAnswerWait { 10000 };

    // The lock of a program folder for this computer, on the system's file system.
    explicit ProgramLock(const QString &folder, QObject *parent = nullptr);
    // The lock of a program folder for a computer named by its machine id (as the lock file and
    // the private folder name it), on a file system of the caller's.
    ProgramLock(const QString &folder, const QByteArray &machine, LockFileSystem &fileSystem,
        QObject *parent = nullptr);
    // Lets go of the lock file, the socket and the computer's lock: the next start runs.
    ~ProgramLock() override;

    // What a start of the program does with the lock: none when this copy runs, else the exit
    // status this start ends with (0 when the running copy answered that it came forward). Before
    // starting beside a copy that the lock file places on another computer (named), or one it
    // cannot tell is there, it asks the user and starts when the user says Yes; a copy here that
    // it cannot reach it names, and ends; so does a program folder that cannot be made. A copy
    // here that does not answer within answerWait it names, and asks whether to wait for it
    // that long again or to end. A start that ends otherwise than handing over says why on its
    // standard error as well. A copy that runs keeps its private folder, lock and socket in place
    // from then on, and its files at the program folder's path; patience is also how long it
    // waits, when its folder went, for a start that holds the lock at the path for a moment.
    std::optional<int> endingStatus(std::chrono::milliseconds patience = DefaultPatience,
        std::chrono::milliseconds answerWait = DefaultAnswerWait);

signals:
    // A later start asked this copy to bring its window forward. The start is answered once the
    // steps connected here have run.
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
    using Hold = onecopy::Hold;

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
        NoAnswer,
        // A copy on this computer took the request but has not answered: it may be busy, or it
        // may hang. m_unanswered waits for its answer.
        Unanswered
    };
    // Whether a copy whose program folder went while it ran serves this start's folder: none,
    // one that came forward, one that took the request without answering, or one that cannot be
    // reached yet.
    enum class Displaced { None, Reached, Unanswered, Waiting };
    // Where the program folder this copy held went, while the copy settles at the path again.
    struct Move
    {
        // Empty when the folder was removed.
        QString whereNow;
        QDeadlineTimer patience;
        // What this copy holds there until it holds the folder at the path: its private folder
        // and the computer's lock in it, and whether it held the lock file.
        int place = -1;
        int computerLock = -1;
        bool heldLockFile = false;
    };

    // A start's decision.
    Start start(std::chrono::milliseconds patience);
    Start claimLockFile(bool agreed = false, bool besideCopyHere = false);
    Hold holdFolderLock(bool alone);
    Displaced reachDisplacedCopy();
    // Waits for the answer of a copy that was sent a request: none when it let go of the request
    // unanswered (it ended, or stopped listening).
    std::optional<Start> awaitAnswer(std::unique_ptr<ComeForwardRequest> request);
    QString notResponding() const;
    // Ends this start, with status 1: why goes to the standard error.
    static int endWith(const QString &why);
    // Why a copy cannot be reached: one that holds this computer's lock and takes no request,
    // one that the lock file names and that runs here without this computer's lock, one whose
    // program folder went.
    QString whyNoAnswer(bool socketThere) const;
    QString whyLostFiles() const;
    QString whyDisplaced() const;

    // While this copy runs: makes again what was removed of its private folder, and looks after
    // the program folder's path.
    void startLooking();
    void watch();
    void keepInPlace();
    void answerRequest();
    bool pathLeadsToHome() const;
    // Settles this copy at the program folder's path again, after the folder it held went.
    void followPath();
    void leaveHome(int home);
    Hold takePath(int *home, QString *why);
    void stayInHome(const QString &why);
    QString whatHappened() const;
    // Tells the user once this copy's step has ended: from the event loop, after the step that
    // tells has returned, and never while a showing or hiding waits for the window manager.
    void tell(const QString &text);

    QString m_folder;
    // This computer, as the lock file and the names in the private folder give it.
    QByteArray m_machine;
    std::unique_ptr<PrivateFolder> m_private;
    std::unique_ptr<LockFileClaim> m_lockFile;
    std::unique_ptr<ComeForwardListener> m_listener;
    // The program folder's lock, while held.
    int m_folderLock = -1;
    // Why a copy cannot be reached or the private folder cannot be used, in the user's words.
    QString m_why;
    // The program folder this copy holds, while it runs: told from one put at its path since.
    int m_home = -1;
    std::optional<Move> m_move;
    // Whether this copy keeps its files in the folder it holds, wherever that went, not at the
    // path (it could not settle there).
    bool m_staysInHome = false;
    // How long this copy waits for another that is busy starting or ending.
    std::chrono::milliseconds m_patience = DefaultPatience;
    // How long a start waits for the copy it asked to come forward to answer, and the request
    // that copy has not answered yet.
    std::chrono::milliseconds m_answerWait = DefaultAnswerWait;
    std::unique_ptr<ComeForwardRequest> m_unanswered;
    // While this copy runs with a private folder: what tells it that something was removed, the
    // next look a moment after (also while another start holds the computer's lock for a
    // moment), and the look at the program folder's path each second.
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    std::unique_ptr<QTimer> m_lookAgain;
    std::unique_ptr<QTimer> m_pathLook;
    int m_looksLeft = 0;
};

// Brings the program's window forward: the modal window that is open, else the window the user
// had last, out of its minimized state, raised and activated. A hidden window stays hidden (the
// main window while an activity window stands in its place).
void bringProgramForward();

} // namespace pastimo
