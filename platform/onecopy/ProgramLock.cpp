#include "ProgramLock.h"

#include "ActivationTracker.h"
#include "ComeForwardListener.h"
#include "Host.h"
#include "LockFileClaim.h"
#include "LockFileSystem.h"
#include "PrivateFolder.h"
#include "ProgramFolder.h"
#include "RunningCopies.h"
#include "WindowManagerWait.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pastimo {

using onecopy::quoted;

namespace {

// The pause between two tries to reach a copy that is busy starting or ending, and between two
// looks while another start holds the computer's lock for a moment.
constexpr int RetryMs = 100;
// How often a running copy looks whether the program folder's path still leads to its folder.
constexpr int PathLookMs = 1000;

bool isPlainWindow(const QWidget *w)
{
    const Qt::WindowType type = w->windowType();
    return w->isVisible() && (type == Qt::Window || type == Qt::Dialog);
}

} // namespace

ProgramLock::ProgramLock(const QString &folder, QObject *parent)
    : ProgramLock(folder, onecopy::thisMachine(), LockFileSystem::system(), parent)
{
}

ProgramLock::ProgramLock(
    const QString &folder, const QByteArray &machine, LockFileSystem &fileSystem, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_machine(machine)
    , m_private(std::make_unique<PrivateFolder>(folder, machine, fileSystem))
    , m_lockFile(std::make_unique<LockFileClaim>(folder, machine, fileSystem))
    , m_listener(std::make_unique<ComeForwardListener>(machine))
{
    // The copy's steps while it runs can show, ask and switch folders: none runs inside a
    // showing or hiding that waits for the window manager. The start that asked hears only
    // once the step has run: that is what it waits for.
    connect(m_listener.get(), &ComeForwardListener::comeForwardAsked, this, [this](int connection) {
        runOutsideWindowManagerWait(this, [this, connection] {
            answerRequest();
            m_listener->answer(connection);
        });
    });
}

// The lock file goes first, then the socket, then the locks: a start in between waits for the
// computer's lock, and then runs.
ProgramLock::~ProgramLock()
{
    m_watcher.reset();
    m_lookAgain.reset();
    m_pathLook.reset();
    m_lockFile->letGo();
    m_listener->stop(m_private->fd());
    m_listener.reset();
    if (m_move)
        leaveHome(-1);
    m_private.reset();
    for (const int fd : { m_folderLock, m_home }) {
        if (fd >= 0)
            ::close(fd);
    }
}

std::optional<int> ProgramLock::endingStatus(
    std::chrono::milliseconds patience, std::chrono::milliseconds answerWait)
{
    const QString title = QStringLiteral("Pastimo");
    // Without its folder the program has neither its files nor the user's, nor a place for the
    // lock: what stands in the way is named, and not taken for a copy that may be open.
    const QString noFolder = ProgramFolder::whyNotMade(m_folder);
    if (!noFolder.isEmpty()) {
        const QString text
            = QStringLiteral("The program folder \"%1\" cannot be made: %2\r\rPastimo keeps its "
                             "files and yours in it, and cannot run without it. Start Pastimo "
                             "again once the folder can be made.")
                  .arg(QDir::toNativeSeparators(m_folder), noFolder);
        host().messageBox({ MsgIcon::Critical, MsgButtons::OKOnly, 1, title, text });
        return endWith(text);
    }
    m_patience = patience;
    m_answerWait = answerWait;
    Start started = start(patience);
    // A copy that took the request and has not answered may be busy, or may hang: the user, who
    // can see it, decides whether to wait for it longer. One that ended meanwhile (the user may
    // have ended it) holds nothing any more, and this start goes on as any start does.
    while (started == Start::Unanswered) {
        const MsgAnswer answer = host().messageBox(
            { MsgIcon::Exclamation, MsgButtons::YesNo, 2, title, notResponding() });
        if (answer != MsgAnswer::Yes) {
            return endWith(QStringLiteral("Pastimo did not start: the copy already open for this "
                                          "user on this computer, process %1 for the program "
                                          "folder %2, is not responding.")
                               .arg(m_unanswered->copy())
                               .arg(quoted(m_folder)));
        }
        const std::optional<Start> answered = awaitAnswer(std::move(m_unanswered));
        started = answered ? *answered : start(patience);
    }
    if (started == Start::Unsure) {
        // Whatever holds the program folder may be a copy that no later start can reach: the
        // user, who can see it, decides.
        const MsgAnswer answer
            = host().messageBox({ MsgIcon::Exclamation, MsgButtons::YesNo, 2, title,
                QStringLiteral("Pastimo may already be open for this user on this computer, but it "
                               "cannot be reached: %1\rStart Pastimo all the same? Only do so when "
                               "it is not open: two copies would save over each other's changes.")
                    .arg(m_why) });
        if (answer != MsgAnswer::Yes) {
            return endWith(QStringLiteral("Pastimo did not start: it may already be open for this "
                                          "user on this computer, but it cannot be reached: %1")
                               .arg(m_why));
        }
        started = claimLockFile(false, true);
    }
    // A copy that ended with its computer leaves a lock that no start here can tell from a live
    // one: the user, who knows, may take it over. A claim made after the user answered is asked
    // about again.
    while (started == Start::HeldElsewhere) {
        const MsgAnswer answer = host().messageBox(
            { MsgIcon::Exclamation, MsgButtons::YesNo, 2, title, m_lockFile->elsewhereQuestion() });
        if (answer != MsgAnswer::Yes) {
            return endWith(QStringLiteral("Pastimo did not start: it is open for this user on "
                                          "another computer that shares this home folder, or it "
                                          "was open there when that computer stopped."));
        }
        started = claimLockFile(true);
    }
    switch (started) {
    case Start::Runs:
        // From now on what a clean-up removes or moves is made again, so later starts reach
        // this copy.
        startLooking();
        return std::nullopt;
    case Start::HandedOver:
        return 0;
    case Start::NoAnswer: {
        // Starting beside a copy that runs here would have two copies save over each other.
        const QString text
            = QStringLiteral("Pastimo is already open for this user on this computer, but it "
                             "cannot be brought forward: %1\rSwitch to its window, or close it "
                             "and start Pastimo again.")
                  .arg(m_why);
        host().messageBox({ MsgIcon::Exclamation, MsgButtons::OKOnly, 1, title, text });
        return endWith(text);
    }
    default:
        return std::nullopt;
    }
}

ProgramLock::Start ProgramLock::start(std::chrono::milliseconds patience)
{
    const QDeadlineTimer deadline(patience);
    for (;;) {
        switch (m_private->holdLock(&m_why)) {
        case Hold::Ours: {
            // A copy whose program folder went while it ran, and that has not settled at the
            // path again, is brought forward; otherwise it settles once this start lets go.
            if (const Displaced displaced = reachDisplacedCopy(); displaced != Displaced::None) {
                m_private->giveLockBack();
                if (displaced == Displaced::Reached)
                    return Start::HandedOver;
                if (displaced == Displaced::Unanswered)
                    return Start::Unanswered;
                if (deadline.hasExpired()) {
                    m_why = whyDisplaced();
                    return Start::NoAnswer;
                }
                break;
            }
            // A copy that had no private folder of its own when it started holds the program
            // folder alone.
            if (holdFolderLock(false) == Hold::Busy) {
                m_listener->listen(m_private->fd());
                m_why = QStringLiteral("the copy that holds the program folder %1 cannot be "
                                       "reached.")
                            .arg(m_folder);
                return Start::Unsure;
            }
            // Looked at before listening: a copy here that lost its lock may still listen. It is
            // known by the lock file, or else (that file removed too) by its hold on the program
            // folder.
            if (!m_lockFile->namesLiveCopyHere(m_lockFile->look())
                && !RunningCopies::anotherProcessHoldsFolder(m_folder)) {
                m_listener->listen(m_private->fd());
                const Start claimed = claimLockFile();
                // NoAnswer: a live copy here claimed the lock file meanwhile.
                if (claimed != Start::NoAnswer)
                    return claimed;
                m_listener->stop(m_private->fd());
            }
            // A copy runs here, but its private folder or its lock went while it ran: its socket
            // may still be there. Otherwise it makes them again when it sees them gone (the lock
            // given back tells it), and this start tries again.
            auto request = std::make_unique<ComeForwardRequest>();
            const bool sent
                = request->reach(m_private->fd(), m_machine) == Reach::Own && request->send();
            // Given back before the wait: the copy looks whether it lost it as it answers.
            m_private->giveLockBack();
            if (sent) {
                if (const std::optional<Start> answered = awaitAnswer(std::move(request)))
                    return *answered;
            }
            if (deadline.hasExpired()) {
                m_why = whyLostFiles();
                return Start::NoAnswer;
            }
            break;
        }
        case Hold::Impossible: {
            if (const Displaced displaced = reachDisplacedCopy(); displaced != Displaced::None) {
                if (displaced == Displaced::Reached)
                    return Start::HandedOver;
                if (displaced == Displaced::Unanswered)
                    return Start::Unanswered;
                if (deadline.hasExpired()) {
                    m_why = whyDisplaced();
                    return Start::NoAnswer;
                }
                break;
            }
            // m_why says why; a copy like this one, or one with a private folder, holds the
            // program folder.
            return holdFolderLock(true) == Hold::Ours ? claimLockFile() : Start::Unsure;
        }
        case Hold::Busy: {
            // A copy here holds the lock; it listens unless it is just starting or ending, or
            // its folder cannot take a socket, which no wait changes.
            auto request = std::make_unique<ComeForwardRequest>();
            const Reach reach = request->reach(m_private->fd(), m_machine);
            if (reach == Reach::Own && request->send()) {
                if (const std::optional<Start> answered = awaitAnswer(std::move(request)))
                    return *answered;
            }
            if (!onecopy::writable(m_private->path()) || deadline.hasExpired()) {
                m_why = whyNoAnswer(reach != Reach::Missing);
                return Start::NoAnswer;
            }
            break;
        }
        }
        QThread::msleep(RetryMs);
    }
}

// Puts this copy's lock file in place (agreed: in place of the one the user was last asked
// about). A live copy of this computer that it names runs, but this start could not reach it.
ProgramLock::Start ProgramLock::claimLockFile(bool agreed, bool besideCopyHere)
{
    const LockFileClaim::Seen asked = m_lockFile->seen();
    switch (m_lockFile->claim(agreed ? &asked : nullptr, besideCopyHere)) {
    case LockFileClaim::Claim::Made:
        return Start::Runs;
    case LockFileClaim::Claim::HeldElsewhere:
        return Start::HeldElsewhere;
    case LockFileClaim::Claim::LiveCopyHere:
        break;
    }
    if (m_why.isEmpty())
        m_why = whyLostFiles();
    return Start::NoAnswer;
}

// Holds the program folder itself locked: shared beside the computer's lock, alone by a copy
// without a private folder, so that each kind finds the other. Where modes are kept the folder
// is the user's alone, and no one else can hold it; elsewhere another user who holds it can
// only make a start ask. Impossible where the folder takes no lock (a network folder may not):
// a copy with a private folder then runs all the same.
ProgramLock::Hold ProgramLock::holdFolderLock(bool alone)
{
    if (m_folderLock >= 0) {
        ::close(m_folderLock);
        m_folderLock = -1;
    }
    const int fd
        = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Hold::Impossible;
    if (::flock(fd, (alone ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) {
        m_folderLock = fd;
        return Hold::Ours;
    }
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return busy ? Hold::Busy : Hold::Impossible;
}

// Asks a copy whose program folder went, and that has not taken the folder at the path again,
// to come forward: it then settles at the path.
ProgramLock::Displaced ProgramLock::reachDisplacedCopy()
{
    const RunningCopies::DisplacedCopy copy = RunningCopies::findDisplacedCopy(
        RunningCopies::Home::of(m_folder, m_machine), m_private->lock());
    if (!copy.found)
        return Displaced::None;
    if (copy.place < 0)
        return Displaced::Waiting;
    auto request = std::make_unique<ComeForwardRequest>();
    const bool sent
        = request->reach(copy.place, m_machine, copy.pid) == Reach::Own && request->send();
    ::close(copy.place);
    // The copy settles at the path as it comes forward: a lock this start holds there for a
    // moment is given back first.
    m_private->giveLockBack();
    const std::optional<Start> answered
        = sent ? awaitAnswer(std::move(request)) : std::optional<Start>();
    if (!answered)
        return Displaced::Waiting;
    return *answered == Start::HandedOver ? Displaced::Reached : Displaced::Unanswered;
}

std::optional<ProgramLock::Start> ProgramLock::awaitAnswer(
    std::unique_ptr<ComeForwardRequest> request)
{
    switch (request->awaitAnswer(m_answerWait)) {
    case ComeForwardRequest::Answer::CameForward:
        return Start::HandedOver;
    case ComeForwardRequest::Answer::None:
        m_unanswered = std::move(request);
        return Start::Unanswered;
    case ComeForwardRequest::Answer::Dropped:
        break;
    }
    return std::nullopt;
}

// Names the copy that does not answer, says what the user can do, and asks whether to wait.
QString ProgramLock::notResponding() const
{
    return QStringLiteral(
        "Pastimo is already open for this user on this computer, but it is not responding: the "
        "copy that runs as process %1, for the program folder %2, was asked to come forward and "
        "has not answered. It may be busy, or it may have stopped working.\rWait for it longer? "
        "Otherwise this start ends: start Pastimo again later, or first end that copy (in the "
        "system monitor, or with the command \"kill %1\") and then start Pastimo again.")
        .arg(m_unanswered->copy())
        .arg(quoted(m_folder));
}

int ProgramLock::endWith(const QString &why)
{
    QString line = why;
    line.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
    return 1;
}

QString ProgramLock::whyNoAnswer(bool socketThere) const
{
    const QString place = m_private->path();
    if (!onecopy::writable(place))
        return onecopy::isReadOnly(onecopy::writable(m_folder) ? place : m_folder);
    if (!socketThere)
        return QStringLiteral("the file it is reached through, %1, is missing.")
            .arg(QDir(place).filePath(
                QString::fromLatin1(ComeForwardListener::socketName(m_machine))));
    return QStringLiteral("it does not answer.");
}

QString ProgramLock::whyLostFiles() const
{
    return QStringLiteral("its folder %1, or a file in it, was removed while it ran.")
        .arg(m_private->path());
}

QString ProgramLock::whyDisplaced() const
{
    return QStringLiteral("the folder it keeps its files in was moved or removed while it ran, "
                          "and it has not taken the folder %1 again yet.")
        .arg(m_folder);
}

// Looks after this copy's files while it runs: the program folder's path each second (a folder
// above it may have moved, which nothing else reports), and the private folder as the system
// reports changes to it.
void ProgramLock::startLooking()
{
    m_home = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    m_lookAgain = std::make_unique<QTimer>();
    m_lookAgain->setSingleShot(true);
    m_lookAgain->setInterval(RetryMs);
    connect(m_lookAgain.get(), &QTimer::timeout, this,
        [this] { runOutsideWindowManagerWait(this, [this] { keepInPlace(); }); });
    m_pathLook = std::make_unique<QTimer>();
    m_pathLook->setInterval(PathLookMs);
    connect(m_pathLook.get(), &QTimer::timeout, this, [this] {
        runOutsideWindowManagerWait(this, [this] {
            if (!m_staysInHome && m_home >= 0 && !m_move && !pathLeadsToHome())
                keepInPlace();
        });
    });
    m_pathLook->start();
    if (m_private->holdsLock())
        watch();
}

void ProgramLock::watch()
{
    if (!m_watcher) {
        m_watcher = std::make_unique<QFileSystemWatcher>();
        // Looked at once the changes have stopped for a moment: a removal of the whole program
        // folder (rm -r) empties it first, and what was made again in it meanwhile would keep
        // the folder from going.
        connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, [this] {
            m_looksLeft = int(DefaultPatience.count() / RetryMs);
            m_lookAgain->start();
        });
    }
    const QStringList watched = m_watcher->directories();
    for (const QString &folder : { m_folder, m_private->path() }) {
        if (!watched.contains(folder) && QFileInfo(folder).isDir())
            m_watcher->addPath(folder);
    }
}

// Makes again what was removed of this copy's private folder, its lock and its socket, while it
// runs: the folder in its place (made again when it is gone or another stands there), the lock
// file under its name, and a socket that answers. Where another start holds the computer's lock
// for a moment (it found this copy named in the lock file, and gives the lock back), the next
// look comes when it does, or a moment later. The lock file in the program folder, when it was
// removed, is claimed again. A program folder that went is followed to the path first.
void ProgramLock::keepInPlace()
{
    if (m_staysInHome)
        return;
    if (m_home >= 0 && (m_move || !pathLeadsToHome())) {
        followPath();
        return;
    }
    // A copy without a private folder keeps none.
    if (!m_watcher)
        return;
    if (m_private->fd() >= 0 && !m_private->folderInPlace()) {
        m_listener->stop(m_private->fd());
        m_private->close();
    }
    if (m_private->holdsLock() && !m_private->lockInPlace())
        m_private->giveLockBack();
    // A socket still there serves meanwhile: a later start that holds the lock for a moment
    // tries it first.
    const bool busy = !m_private->holdsLock() && m_private->holdLock(&m_why) == Hold::Busy;
    const bool socketThere = m_listener->listening() && m_listener->inPlace(m_private->fd());
    if (m_private->holdsLock() && !socketThere) {
        m_listener->stop(m_private->fd());
        m_listener->listen(m_private->fd());
    }
    m_lockFile->claimAgainIfRemoved();
    watch();
    if (!busy) {
        m_looksLeft = 0;
    } else if (m_looksLeft > 0) {
        --m_looksLeft;
        m_lookAgain->start();
    }
}

// A start that found this copy after its program folder went asks it to settle at the path
// again as well.
void ProgramLock::answerRequest()
{
    m_looksLeft = int(DefaultPatience.count() / RetryMs);
    keepInPlace();
    emit comeForwardAsked();
}

bool ProgramLock::pathLeadsToHome() const
{
    struct stat held, named;
    return ::fstat(m_home, &held) == 0
        && ::stat(QFile::encodeName(m_folder).constData(), &named) == 0
        && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// The program folder this copy held went (moved, renamed, removed, another put in its place, or
// a folder above it moved): the copy takes the folder at the path, and then lets go of what it
// held in the one that went. Until then it holds the computer's lock there, so a later start
// finds it and waits for it rather than running. A start at the path that holds the lock for a
// moment lets go of it once it has asked this copy to come forward; another copy that keeps its
// files there keeps them, and so does this one in the folder it held.
void ProgramLock::followPath()
{
    if (!m_move) {
        m_move = Move { RunningCopies::whereNow(m_home), QDeadlineTimer(m_patience) };
        if (m_watcher && !m_watcher->directories().isEmpty())
            m_watcher->removePaths(m_watcher->directories());
        m_listener->stop(m_private->fd());
        const PrivateFolder::Held held = m_private->handOver();
        m_move->place = held.place;
        m_move->computerLock = held.lock;
        m_move->heldLockFile = m_lockFile->forget();
        if (m_folderLock >= 0) {
            ::close(m_folderLock);
            m_folderLock = -1;
        }
    }
    QString why;
    int home = -1;
    const Hold taken = takePath(&home, &why);
    if (taken == Hold::Busy && !m_move->patience.hasExpired()) {
        m_lookAgain->start();
        return;
    }
    leaveHome(home);
    if (taken == Hold::Ours) {
        tell(whatHappened()
            + QStringLiteral("\r\rPastimo keeps your files in %1 again from now on.")
                  .arg(quoted(m_folder)));
        m_move.reset();
        if (m_private->holdsLock())
            watch();
        emit folderTakenAgain();
        return;
    }
    if (taken == Hold::Busy)
        why = QStringLiteral("another copy of Pastimo keeps its files there.");
    stayInHome(why);
}

// Lets go of what this copy held in the program folder that went: the computer's lock and its
// private folder there, and the lock file that names it there. The folder at the path, when
// taken (home), is held in its place.
void ProgramLock::leaveHome(int home)
{
    m_private->letGo({ m_move->place, m_move->computerLock }, m_home);
    m_move->place = m_move->computerLock = -1;
    if (std::exchange(m_move->heldLockFile, false))
        m_lockFile->removeFrom(m_home);
    if (home >= 0) {
        ::close(m_home);
        m_home = home;
    }
}

// Takes the program folder at the path (home, opened), made as a start makes it, with the lock,
// the private folder, the socket and the lock file there. Busy while another holds the folder's
// lock or a copy here keeps its files there; Impossible when the folder cannot be made (why says
// why).
ProgramLock::Hold ProgramLock::takePath(int *home, QString *why)
{
    ProgramFolder::make(m_folder);
    *why = ProgramFolder::whyNotMade(m_folder);
    if (!why->isEmpty())
        return Hold::Impossible;
    ProgramFolder::closeToOthers(m_folder);
    const int folder
        = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return Hold::Busy;
    const Hold computer = m_private->holdLock(&m_why);
    const bool alone = computer == Hold::Impossible;
    const bool held = computer != Hold::Busy && holdFolderLock(alone) != Hold::Busy
        && !m_lockFile->namesLiveCopyHere(m_lockFile->look())
        && !RunningCopies::anotherProcessHoldsFolder(m_folder);
    if (!held) {
        m_private->close();
        if (m_folderLock >= 0)
            ::close(m_folderLock);
        m_folderLock = -1;
        ::close(folder);
        return Hold::Busy;
    }
    *home = folder;
    if (m_private->holdsLock())
        m_listener->listen(m_private->fd());
    claimLockFile();
    return Hold::Ours;
}

// This copy cannot keep its files at the path: it keeps them in the folder it held, wherever that
// went (where it was removed, nothing new can be kept in it), and says so.
void ProgramLock::stayInHome(const QString &why)
{
    m_staysInHome = true;
    m_pathLook->stop();
    const QString folder = m_move->whereNow;
    const QString text = folder.isEmpty()
        ? QStringLiteral("Pastimo cannot keep your files in %1 again: %2 What you save from now "
                         "on cannot be kept: close Pastimo, and start it again.")
              .arg(quoted(m_folder), why)
        : QStringLiteral("Pastimo cannot keep your files in %1 again: %2 It goes on keeping them "
                         "in %3.")
              .arg(quoted(m_folder), why, quoted(folder));
    tell(whatHappened() + QStringLiteral("\r\r") + text);
    m_move.reset();
    emit filesStayIn(folder.isEmpty() ? QStringLiteral("/proc/self/fd/%1").arg(m_home) : folder);
}

QString ProgramLock::whatHappened() const
{
    return m_move->whereNow.isEmpty()
        ? QStringLiteral("The folder Pastimo keeps your files in, %1, was removed while Pastimo "
                         "was open, with what you had saved in it.")
              .arg(quoted(m_folder))
        : QStringLiteral("The folder Pastimo keeps your files in, %1, was moved to %2 while "
                         "Pastimo was open: what you had saved is there now.")
              .arg(quoted(m_folder), quoted(m_move->whereNow));
}

void ProgramLock::tell(const QString &text)
{
    const auto box = [text] {
        host().messageBox(
            { MsgIcon::Exclamation, MsgButtons::OKOnly, 1, QStringLiteral("Pastimo"), text });
    };
    QMetaObject::invokeMethod(
        this, [this, box] { runOutsideWindowManagerWait(this, box); }, Qt::QueuedConnection);
}

void bringProgramForward()
{
    QWidget *window = QApplication::activeModalWidget();
    if (!window) {
        QWidget *last = ActivationTracker::instance().lastOwnWindow();
        if (last && last->isVisible())
            window = last->window();
    }
    const QList<QWidget *> shown = QApplication::topLevelWidgets();
    for (QWidget *w : shown) {
        if (!isPlainWindow(w))
            continue;
        if (!window)
            window = w;
        // A modal window is minimized with the window it blocks: both come back.
        if (w->isMinimized())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    }
    if (!window)
        return;
    window->raise();
    window->activateWindow();
}

} // namespace pastimo
