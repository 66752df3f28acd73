#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QLocalServer;

namespace pastimo {

// One copy of the program runs per program folder (per user: the folder is the user's own), so
// two copies never save over each other. The first start holds a lock file in the folder and
// listens on a local socket named after the folder; a later start finds the lock held, asks the
// running copy through the socket to bring its window forward, and ends. A lock left behind by a
// copy that crashed is taken over. Each test case has a folder of its own, so its lock stands in
// no other case's way.
//
//     OneCopy copy(ProgramFolder::path());
//     if (copy.start() != OneCopy::Start::Runs)
//         return 0;                      // the running copy comes forward instead
//     QObject::connect(&copy, &OneCopy::comeForwardAsked, &bringProgramForward);
class OneCopy : public QObject
{
    Q_OBJECT
public:
    enum class Start {
        // This copy holds the lock (or the folder cannot hold one, so nothing can be saved in it
        // either): it runs.
        Runs,
        // Another copy holds the lock and was asked to come forward: this one ends.
        HandedOver,
        // Another copy holds the lock but does not answer (it runs on another computer that
        // shares the folder, or it ran there when that computer stopped): this one does not run
        // unless the user, told so, has it take the lock over.
        Unanswered
    };

    // How long a later start keeps trying to reach the copy that holds the lock (it may be
    // between taking the lock and listening, or just ending).
    static constexpr std::chrono::milliseconds DefaultPatience { 3000 };

    explicit OneCopy(const QString &folder, QObject *parent = nullptr);
    // Lets go of the lock and the socket: the next start runs.
    ~OneCopy() override;

    Start start(std::chrono::milliseconds patience = DefaultPatience);
    // After Unanswered, once the user has said that no copy runs anywhere: takes the lock over
    // and runs. False when a copy on this computer holds it after all (then this one ends).
    bool takeOver();

    // The lock file's name in the program folder.
    static QString lockFileName();
    // The local socket of the copy that runs in a folder: the same folder gives the same name,
    // in the user's own runtime folder where there is one.
    static QString serverName(const QString &folder);

signals:
    // A later start asked this copy to bring its window forward.
    void comeForwardAsked();

private:
    bool listen();
    bool askRunningCopy(std::chrono::milliseconds wait) const;
    void readRequest();

    QString m_folder;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

// Brings the program's window forward: the modal window that is open, else the window the user
// had last, out of its minimized state, raised and activated. A hidden window stays hidden (the
// main window while an activity window stands in its place).
void bringProgramForward();

} // namespace pastimo
