// Pastimo: starts the application, fills the program folder and shows the main window.
#include "CachingStyle.h"
#include "Cordane1.h"
#include "Pictures.h"
#include "ProgramFolder.h"
#include "ProgramLock.h"
#include "QtHost.h"
#include "Registrations.h"
#include "Startfrm.h"

#include <QApplication>
#include <QIcon>

#include <optional>

int main(int argc, char *argv[])
{
    // Windows are placed by coordinates, which only an X11 session allows.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pastimo"));
    QApplication::setOrganizationName(QStringLiteral("Pastimo"));
    QApplication::setApplicationVersion(QStringLiteral(PASTIMO_VERSION));
    pastimo::CachingStyle::install();
    // The desktop services every window asks for: Qt's dialogs, the system clock, ALSA sound.
    // Kept to the end of the process, past every window.
    static pastimo::QtHost qtHost;
    pastimo::setHost(&qtHost);

    pastimo::ProgramFolder::setPath(pastimo::ProgramFolder::path());
    pastimo::ProgramFolder::closeToOthers();
    // One copy per user: a later start brings the running copy forward and ends, before it has
    // read or written a file or shown a window, so two copies never save over each other.
    // A start while this one still asks whether to run brings the question forward.
    pastimo::ProgramLock lock(pastimo::ProgramFolder::path());
    QObject::connect(&lock, &pastimo::ProgramLock::comeForwardAsked, &pastimo::bringProgramForward);
    // The program folder moved or removed while the program runs: the copy keeps its files at
    // the path again, in a folder that gets the content files a start copies in; or, where it
    // cannot, in the folder it held, wherever that went.
    QObject::connect(&lock, &pastimo::ProgramLock::folderTakenAgain,
        [] { Cordane1::InstallProgramContent(pastimo::ProgramFolder::installedContentFolder()); });
    QObject::connect(&lock, &pastimo::ProgramLock::filesStayIn, &pastimo::ProgramFolder::setPath);
    if (const std::optional<int> status = lock.endingStatus())
        return *status;
    Cordane1::InstallProgramContent(pastimo::ProgramFolder::installedContentFolder());
    QApplication::setWindowIcon(
        pastimo::readIcon(pastimo::ProgramFolder::resolve(QStringLiteral("Pastimo.png"))));
    registerActivityWindows();

    Startfrm::instance()->loadAndShow();
    return app.exec();
}
