#include "WindowSteps.h"

#include "Startfrm.h"
#include "ToolbarButtons.h"
#include "WindowChrome.h"

#include <QApplication>
#include <QtTest>

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

bool becomesActive(QWidget *window)
{
    const bool active = window
        && QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
    const QString name = window ? window->objectName() : QStringLiteral("(no window)");
    return QTest::qVerify(active, "becomesActive",
        qPrintable(name + QStringLiteral(" is not the active window")), __FILE__, __LINE__);
}

void showOverMain(ChromeWindow *window, const QRect &main)
{
    Startfrm *mainWindow = Startfrm::instance();
    mainWindow->setGeometry(main);
    mainWindow->show();
    QCoreApplication::processEvents();
    window->Show();
    settle();
}

bool openOverMain(ChromeWindow *window, const QRect &main)
{
    showOverMain(window, main);
    return becomesActive(window);
}

QString windowNameFor(int index)
{
    using namespace ToolbarButtons;
    if (index == FamilyNamesEntry)
        return QStringLiteral("Form12");
    if (index == SoundInformation)
        return QStringLiteral("Form2");
    if (index == AboutWindow)
        return QStringLiteral("About1");
    for (const ChromeWindowParams &p : allChromeWindowParams()) {
        const bool mine = p.ownButtonRule == OwnButtonRule::ByMatchLevel
            ? (index == MatchingGame1 || index == MatchingGame2)
            : p.ownButtonRule == OwnButtonRule::ByThoughtMode
            ? (index == GeneralThoughts || index == HumorousThoughts)
            : index == p.ownButton;
        if (mine)
            return p.windowName;
    }
    return {};
}
