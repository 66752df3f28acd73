// The names a window hands the chrome are checked when it is first shown: a panel that does not
// exist, or a side-toolbar button the window bound no command to, is reported at once, not when
// it is used. (A misspelled command does not compile: the window binds its commands by type.)
#include "ChromeTestSeam.h"
#include "Controls.h"
#include "FakeHost.h"
#include "Panel3D.h"
#include "Startfrm.h"
#include "ToolbarButtons.h"
#include "WindowChrome.h"

#include <QtTest>

using namespace pastimo;

// A game window's row of the chrome: its InfoPanel and five side-toolbar buttons.
ChromeWindowParams namedRow()
{
    ChromeWindowParams p;
    p.windowName = QStringLiteral("NamedWindow");
    p.ownButton = ToolbarButtons::CrosswordPuzzles;
    p.gameWindow = true;
    p.infoPanel = QStringLiteral("SSPanel1");
    p.backgroundImage = QStringLiteral("Image1");
    p.sideButtons = { { 1, QStringLiteral("Check"), SidePicture::Check },
        { 2, QStringLiteral("Word Help"), SidePicture::Bulb },
        { 3, QStringLiteral("View Puzzle Words"), SidePicture::Eye },
        { 4, QStringLiteral("Help"), SidePicture::Help },
        { 5, QStringLiteral("Exit"), SidePicture::Exit } };
    return p;
}

// A window built on that row, with its panel and commands; `sideButtons` of the row's five get
// a command.
class NamedWindow : public ChromeWindow
{
public:
    explicit NamedWindow(const ChromeWindowParams &params, int sideButtons = 5)
        : ChromeWindow(params)
    {
        new Panel3D(QStringLiteral("SSPanel1"), face());
        QAction *mOChk = makeMenuItem(mO, QStringLiteral("mOChk"), QStringLiteral("&Check"));
        QAction *mOEnd
            = makeMenuItem(mO, QStringLiteral("mOEnd"), QStringLiteral("&View Puzzle Words"));
        QAction *mOExit = makeMenuItem(mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"));
        const QList<SideCommand<NamedWindow>> commands { { 1, mOChk },
            { 2, &NamedWindow::mOWH_Click }, { 3, mOEnd }, { 4, mH }, { 5, mOExit } };
        bindCommands(commands.first(sideButtons), &NamedWindow::mOExit_Click);
    }

    void mOWH_Click() { }
    void mOExit_Click() { Unload(); }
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

    // A window with every name in place and every side button bound passes the check.
    void correctNamesPass()
    {
        NamedWindow window(namedRow());
        QCOMPARE(ChromeTestSeam::checkNames(&window), QStringList());
    }

    // A side-toolbar button left without a command fails the check, and showing the window
    // reports it.
    void unboundSideButtonFails()
    {
        NamedWindow window(namedRow(), 4);
        QCOMPARE(ChromeTestSeam::checkNames(&window),
            QStringList { QStringLiteral("the side-toolbar button 5 runs no command") });
        QTest::ignoreMessage(
            QtWarningMsg, "NamedWindow: the side-toolbar button 5 runs no command");
        window.Show();
        window.Unload();
    }

    // A misspelled panel is found as well.
    void misspelledPanelFails()
    {
        ChromeWindowParams params = namedRow();
        params.infoPanel = QStringLiteral("SSPanel11");
        NamedWindow window(params);
        QCOMPARE(ChromeTestSeam::checkNames(&window),
            QStringList { QStringLiteral("no control is named SSPanel11") });
    }

private:
    TestEnvironment *env = nullptr;
};

QTEST_MAIN(TestChromeNames)
#include "tst_chromenames.moc"
