// Pastimo: starts the application, fills the program folder and shows the main window.
#include "CachingStyle.h"
#include "Cordane1.h"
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
    Cordane1::InstallProgramContent(pastimo::ProgramFolder::installedContentFolder());
    QApplication::setWindowIcon(
        pastimo::readIcon(pastimo::ProgramFolder::resolve(QStringLiteral("Pastimo.png"))));
    registerActivityWindows();

    Startfrm::instance()->loadAndShow();
    return app.exec();
}
