// Pastimo: starts the application, fills the program folder and shows the main window.
#include "CachingStyle.h"
#include "Cordane1.h"
#include "Host.h"
#include "Pictures.h"
#include "ProgramFolder.h"
#include "ProgramLock.h"
#include "Registrations.h"
#include "Startfrm.h"

#include <QApplication>
#include <QIcon>

#include <optional>

namespace {

// Whether this start of the program ends at once (another copy runs for the user), with its exit
// status; none when this copy runs.
std::optional<int> endingStatus(pastimo::ProgramLock &lock)
{
    using Start = pastimo::ProgramLock::Start;
    switch (lock.start()) {
    case Start::Runs:
        return std::nullopt;
    case Start::HandedOver:
        return 0;
    case Start::Unanswered:
        break;
    }
    // A copy that ended with its computer leaves a lock that no start here can tell from a live
    // one: the user, who knows, may take it over.
    const int answer = pastimo::host().messageBox({ pastimo::MsgIcon::Exclamation,
        pastimo::MsgButtons::YesNo, 2, QStringLiteral("Pastimo"),
        QStringLiteral("Pastimo is open for this user on another computer that shares this home "
                       "folder, or it was open there when that computer stopped.\rStart Pastimo "
                       "here all the same? Only do so when it is not open anywhere else: two "
                       "copies would save over each other's changes.") });
    if (answer == pastimo::vbYes && lock.takeOver())
        return std::nullopt;
    return 1;
}

} // namespace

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

    pastimo::ProgramFolder::setPath(pastimo::ProgramFolder::path());
    // One copy per user: a later start brings the running copy forward and ends, before it has
    // read or written a file or shown a window, so two copies never save over each other.
    pastimo::ProgramLock lock(pastimo::ProgramFolder::path());
    if (const std::optional<int> status = endingStatus(lock))
        return *status;
    QObject::connect(&lock, &pastimo::ProgramLock::comeForwardAsked, &pastimo::bringProgramForward);
    Cordane1::InstallProgramContent(pastimo::ProgramFolder::installedContentFolder());
    QApplication::setWindowIcon(
        pastimo::readIcon(pastimo::ProgramFolder::resolve(QStringLiteral("Pastimo.png"))));
    registerActivityWindows();

    Startfrm::instance()->loadAndShow();
    return app.exec();
}
