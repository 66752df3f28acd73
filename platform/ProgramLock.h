#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QSocketNotifier;

namespace pastimo {

// One running program per user (per program folder: the folder is the user's own), so two
// copies never save over each other. Not to be confused with SingleInstance, which keeps one
// object per window class inside the program.
//
// The copy that runs listens on a local socket in the system's abstract namespace, named from
// the user id and the folder: no file, no environment variable and no disk space stand behind
// the name, and the system lets it go the moment the copy ends, however it ends. A later start
// on this computer finds the name taken, asks the copy behind it to bring its window forward, and
// ends. Both sides check that the other is the same user. A lock file in the folder names the
// computer and the process that run the program, for starts on another computer that shares the
// folder; a lock file whose process has ended (a crash, a kill) or now runs another program is
// stale, judged from what the file says alone, so a full disk never keeps the user out.
//
//     ProgramLock lock(ProgramFolder::path());
//     if (lock.start() != ProgramLock::Start::Runs)
//         return 0;                      // the running copy comes forward instead
//     QObject::connect(&lock, &ProgramLock::comeForwardAsked, &bringProgramForward);
class ProgramLock : public QObject
{
    Q_OBJECT
public:
    enum class Start {
        // This copy holds the lock (or the folder cannot hold a lock file, so nothing can be
        // saved in it either): it runs.
        Runs,
        // Another copy runs on this computer and was asked to come forward: this one ends.
        HandedOver,
        // The lock file names a copy that does not answer (it runs on another computer that
        // shares the folder, or it ran there when that computer stopped): this one does not run
        // unless the user, told so, has it take the lock over.
        Unanswered
    };

    // How long a later start keeps trying to reach a copy that is busy starting or ending.
    static constexpr std::chrono::milliseconds DefaultPatience { 3000 };

    explicit ProgramLock(const QString &folder, QObject *parent = nullptr);
    // Lets go of the lock file and the socket: the next start runs.
    ~ProgramLock() override;

    Start start(std::chrono::milliseconds patience = DefaultPatience);
    // After Unanswered, once the user has said that no copy runs anywhere: takes the lock over
    // and runs. False when a copy on this computer holds it after all (then this one ends).
    bool takeOver();

    // The lock file's name in the program folder.
    static QString lockFileName();
    // The name by which the copy running for a folder listens, in the abstract namespace (the
    // socket address is a zero byte and this name): the user id and a hash of the folder's
    // canonical path.
    static QByteArray socketName(const QString &folder);
    // Whether a copy of the program runs for a folder on this computer and answers as the
    // user's own (it is not asked to come forward).
    static bool answers(const QString &folder);

signals:
    // A later start asked this copy to bring its window forward.
    void comeForwardAsked();

private:
    enum class Listening { Yes, NameTaken, Impossible };
    enum class Claim { Ours, HeldHere, HeldElsewhere };

    Listening listen();
    void stopListening();
    void acceptRequests();
    void answerRequest(QSocketNotifier *connection);
    Claim claimLockFile();

    QString m_folder;
    QString m_lockPath;
    int m_listener = -1;
    bool m_holdsLock = false;
    std::unique_ptr<QSocketNotifier> m_listenerNotifier;
};

// Brings the program's window forward: the modal window that is open, else the window the user
// had last, out of its minimized state, raised and activated. A hidden window stays hidden (the
// main window while an activity window stands in its place).
void bringProgramForward();

} // namespace pastimo
