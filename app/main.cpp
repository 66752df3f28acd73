// Pastimo: starts the application, fills the program folder and shows the main window.
#include "CachingStyle.h"
#include "Cordane1.h"
#include "Host.h"
#include "OneCopy.h"
#include "Pictures.h"
#include "ProgramFolder.h"
#include "Registrations.h"
#include "Startfrm.h"

#include <QApplication>
#include <QIcon>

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
    pastimo::OneCopy copy(pastimo::ProgramFolder::path());
    switch (copy.start()) {
    case pastimo::OneCopy::Start::Runs:
        break;
    case pastimo::OneCopy::Start::HandedOver:
        return 0;
    case pastimo::OneCopy::Start::Unanswered:
        pastimo::host().messageBox({ pastimo::MsgIcon::Exclamation, pastimo::MsgButtons::OKOnly, 1,
            QStringLiteral("Pastimo"),
            QStringLiteral("Pastimo is already open for this user, but it does not answer "
                           "(it may be open on another computer that shares this home "
                           "folder).\rClose it there, then start Pastimo again.") });
        return 1;
    }
    QObject::connect(&copy, &pastimo::OneCopy::comeForwardAsked, &pastimo::bringProgramForward);
    Cordane1::InstallProgramContent(pastimo::ProgramFolder::installedContentFolder());
    QApplication::setWindowIcon(
        pastimo::readIcon(pastimo::ProgramFolder::resolve(QStringLiteral("Pastimo.png"))));
    registerActivityWindows();

    Startfrm::instance()->loadAndShow();
    return app.exec();
}
