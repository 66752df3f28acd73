// The names a window hands the chrome are checked when it is first shown: a menu command
// without a slot or a panel that does not exist is reported at once, not when it is used.
#include "FakeHost.h"
#include "Panel3D.h"
#include "Startfrm.h"
#include "WindowChrome.h"

#include <QtTest>

using namespace pastimo;

// A window built like the crossword window's row of the table, with the slots and panels named.
class NamedWindow : public ChromeWindow
{
    Q_OBJECT
public:
    explicit NamedWindow(const ChromeWindowParams &params)
        : ChromeWindow(params)
    {
        new Panel3D(QStringLiteral("SSPanel1"), face());
    }

public slots:
    void mOChk_Click() { }
    void mOWH_Click() { }
    void mOEnd_Click() { }
    void mOExit_Click() { }
};

class TestChromeNames : public QObject
{
    Q_OBJECT
private slots:
    void init() { env = new TestEnvironment; }
    void cleanup()
    {
        Startfrm::destroyInstance();
        delete env;
    }

    // A window with every name in place passes the check.
    void correctNamesPass()
    {
        NamedWindow window(chromeWindowParams(ChromeWindowId::Form25));
        QCOMPARE(window.checkNames(), QStringList());
    }

    // A misspelled menu command fails the check, and showing the window reports it.
    void misspelledCommandFails()
    {
        ChromeWindowParams params = chromeWindowParams(ChromeWindowId::Form25);
        params.sideButtons[0].command = QStringLiteral("mOChek_Click");
        NamedWindow window(params);
        QCOMPARE(window.checkNames(),
            QStringList {
                QStringLiteral("the menu command mOChek_Click is no slot of the window") });
        QTest::ignoreMessage(
            QtWarningMsg, "Form25: the menu command mOChek_Click is no slot of the window");
        window.Show();
        window.Unload();
    }

    // A misspelled panel or exit command is found as well.
    void misspelledPanelAndExitFail()
    {
        ChromeWindowParams params = chromeWindowParams(ChromeWindowId::Form25);
        params.infoPanel = QStringLiteral("SSPanel11");
        params.exitCommand = QStringLiteral("mOExit");
        NamedWindow window(params);
        QCOMPARE(window.checkNames(),
            QStringList({ QStringLiteral("the menu command mOExit is no slot of the window"),
                QStringLiteral("no control is named SSPanel11") }));
    }

private:
    TestEnvironment *env = nullptr;
};

QTEST_MAIN(TestChromeNames)
#include "tst_chromenames.moc"
