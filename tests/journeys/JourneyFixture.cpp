#include "JourneyFixture.h"

#include "ChromeTestSeam.h"
#include "FrameControls.h"
#include "ScreenReader.h"
#include "Startfrm.h"
#include "Toolbar.h"
#include "WindowChrome.h"

#include <QAccessible>
#include <QTextBrowser>
#include <QtTest>

namespace journey {

namespace {

// What a screen reader hears of the help window: a window by its title, so that it tells the
// user help opened, holding its page as a document with the page's text.
QString helpReadingProblem(QWidget *help)
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(help);
    if (!window || window->role() != QAccessible::Window
        || window->text(QAccessible::Name) != help->windowTitle())
        return QStringLiteral("the help window does not read as a window by its title");
    auto *browser = help->findChild<QTextBrowser *>();
    QAccessibleInterface *page = browser ? QAccessible::queryAccessibleInterface(browser) : nullptr;
    QAccessibleTextInterface *text = page ? page->textInterface() : nullptr;
    if (!text || page->role() != QAccessible::Document || page->parent() != window)
        return QStringLiteral("the help window's page does not read as a document in it");
    if (browser->toPlainText().isEmpty()
        || text->text(0, text->characterCount()) != browser->toPlainText())
        return QStringLiteral("the help page's text is not read");
    return {};
}

} // namespace

void JourneyFixture::initTestCase()
{
    (void)program();
}

void JourneyFixture::init()
{
    failOnWarnings();
    // The case before has brought the program back (or ended it); a case that ended in the
    // middle of a step may have left it where the way back fails, and a new program starts.
    if (const QString left = m_session.backToStart(); !left.isEmpty())
        QFAIL(qPrintable(
            QStringLiteral("the program is not back at its start before the journey: ") + left));
    checkAfterStep(QStringLiteral("the way back to the main window before the journey"));
    const QStringList faults = takeSideButtonFaults() + takeFocusReadingFaults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

void JourneyFixture::cleanup()
{
    // The way back is steps as every other: the windows it closes and the main window it leaves
    // are checked as well, as part of the journey that left them.
    const QString left = m_session.backToStart();
    checkAfterStep(QStringLiteral("the way back to the main window after the journey"));
    const QStringList faults = takeSideButtonFaults() + takeFocusReadingFaults();
    // A journey that failed is told once: where it stopped may well be no place to come back
    // from, and the next one starts a new program.
    if (!left.isEmpty() && !QTest::currentTestFailed())
        QFAIL(qPrintable(
            QStringLiteral("the journey left the program where it cannot get back to its start: ")
            + left));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

void JourneyFixture::cleanupTestCase()
{
    m_session.end();
}

QString buttonName(int index)
{
    return QStringLiteral("%1 %2").arg(index).arg(ToolbarButtons::toolTip(index));
}

QList<int> chromeCodes()
{
    QList<int> codes;
    for (int c = ToolbarButtons::CrosswordPuzzles; c <= ToolbarButtons::CalendarMaker; ++c)
        codes << c;
    return codes;
}

QString windowLabel(int code)
{
    return QStringLiteral("%1 (%2)").arg(windowNameFor(code), ToolbarButtons::toolTip(code));
}

QString checkChromeWindow(const Program &p, int code)
{
    const QString want = windowNameFor(code);
    (void)shownSoon([&] {
        const ChromeWindow *shown = shownChromeWindow();
        return shown && shown->objectName() == want && !p.main->isVisible();
    });
    ChromeWindow *w = shownChromeWindow();
    if (!w)
        return QStringLiteral("%1 expected, shown: %2").arg(want, shownWindowNames().join(u' '));
    if (w->objectName() != want || ChromeTestSeam::ownToolbarButton(w) != code)
        return QStringLiteral("%1 (own button %2) shown, %3 expected")
            .arg(w->objectName())
            .arg(ChromeTestSeam::ownToolbarButton(w))
            .arg(windowLabel(code));
    if (p.main->isVisible())
        return QStringLiteral("the main window is still shown beside %1").arg(want);
    if (shownWindows().size() != 1)
        return QStringLiteral("more windows are shown: %1").arg(shownWindowNames().join(u' '));
    if (!activeSoon(w))
        return QStringLiteral("%1 is not the active window (%2)")
            .arg(want, userInput::focusReport());
    if (const QStringList misread = misreadTexts(w); !misread.isEmpty())
        return misread.join(QLatin1String("; "));
    if (const QStringList nameless = screenreader::namelessControls(w); !nameless.isEmpty())
        return QStringLiteral("%1 reads controls without a name: %2")
            .arg(want, nameless.join(QLatin1String(", ")));
    checkAfterStep(QStringLiteral("opening ") + want);
    return {};
}

QString checkMainWindow(const Program &p, bool afterTop)
{
    (void)shownSoon(
        [] { return shownWindowNames() == QStringList { QStringLiteral("Startfrm") }; });
    if (!p.main->isVisible())
        return QStringLiteral("the main window is not shown; shown: %1")
            .arg(shownWindowNames().join(u' '));
    if (shownWindowNames() != QStringList { QStringLiteral("Startfrm") })
        return QStringLiteral("more windows are shown: %1").arg(shownWindowNames().join(u' '));
    if (afterTop) {
        if (const QString problem = checkInFrontAgain(p.main); !problem.isEmpty())
            return problem;
    } else if (!activeSoon(p.main)) {
        return QStringLiteral("the main window is not the active window (%1)")
            .arg(userInput::focusReport());
    }
    if (p.main->windowTitle() != QLatin1String("Pastimo"))
        return QStringLiteral("the main window's caption is %1").arg(p.main->windowTitle());
    return {};
}

QString checkHelp(const Program &p, QWidget *asking, int topic)
{
    if (p.host.helpTopics.isEmpty() || p.host.helpTopics.last() != topic)
        return QStringLiteral("help topic %1 was not asked for (asked: %2)")
            .arg(topic)
            .arg(p.host.helpTopics.isEmpty() ? -1 : p.host.helpTopics.last());
    if (const Outcome reachable = helpReachable(); !reachable)
        return reachable.why;
    if (!asking->isVisible())
        return QStringLiteral("%1 closed when it showed its help").arg(asking->objectName());
    if (const QString problem = helpReadingProblem(helpWindow()); !problem.isEmpty())
        return problem;
    if (const Outcome closed = closeBox(helpWindow()); !closed)
        return closed.why;
    if (const QString problem = checkInFrontAgain(asking); !problem.isEmpty())
        return problem + QStringLiteral(" after the help window closed");
    return {};
}

ChromeWindow *openFromMain(Program &p, int code, QString *why)
{
    QString unused;
    QString &problem = why ? *why : unused;
    if (const Outcome clicked = clickButton(topToolbar(p.main), code); !clicked) {
        problem = clicked.why;
        return nullptr;
    }
    const QString want = windowNameFor(code);
    // Under a window manager the window is alone once the main window's hiding has come
    // through, and in front (its activation step run) once the manager's focus event has.
    (void)shownSoon([&] {
        const ChromeWindow *shown = shownChromeWindow();
        return shown && shown->objectName() == want && !p.main->isVisible();
    });
    ChromeWindow *w = shownChromeWindow();
    if (!w || w->objectName() != want) {
        problem = QStringLiteral("%1 expected, shown: %2").arg(want, shownWindowNames().join(u' '));
        return nullptr;
    }
    if (!activeSoon(w)) {
        problem = QStringLiteral("%1 is not the active window (%2)")
                      .arg(want, userInput::focusReport());
        return nullptr;
    }
    problem.clear();
    return w;
}

int handOverTarget(int code)
{
    return windowNameFor(code) == windowNameFor(ToolbarButtons::CrosswordPuzzles)
        ? ToolbarButtons::FamousQuotes
        : ToolbarButtons::CrosswordPuzzles;
}

} // namespace journey
