// A long session, as a user's runs: round after round, every activity opened and closed, by keys
// and by clicks, the modal windows opened and left by their keys, and the questions Exit asks
// answered by a letter, with a key typed at once after the letter. However many windows
// came and went, the keys a user types reach the window in front, each time and at the end: an
// Alt+O opens its Options menu, and a key typed at once after answering No to the to-do list's
// exit question goes on to the main window that comes back. Under X11 only: the keys go through
// the X server, as a keyboard types them.
#include "ChromeTestSeam.h"
#include "FrameControls.h"
#include "JourneyFixture.h"
#include "Startfrm.h"
#include "WindowChrome.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

using namespace journey;
using namespace pastimo;

namespace {

// Rounds through every window: enough windows opened and closed, by every way, that whatever
// the program keeps from one to the next would pile up.
constexpr int Rounds = 3;
// The longest a message box waits for the letter typed to answer it.
constexpr int AnswerMs = 10000;
// The main window's help topic, the program overview, which F1 opens there.
constexpr int ProgramOverviewTopic = 1000;

// How a round opens an activity and leaves it, in turn.
enum class Way { Keys, Click };

// The modal windows of the main window's Utilities and Help menus, by their keys.
struct ModalKeys
{
    const char *opening;
    const char *leaving;
    const char *name;
};
const ModalKeys Modals[] = {
    { "Alt+U S", "Alt+X", "Form2" },
    { "Alt+U F", "Alt+X", "Form12" },
    { "Alt+H A", "Esc", "About1" },
};

// The activity window shown alone, in front, for a code.
bool inFront(const Program &p, int code)
{
    const ChromeWindow *w = shownChromeWindow();
    return w && ChromeTestSeam::ownToolbarButton(w) == code && !p.main->isVisible()
        && QApplication::activeWindow() == w;
}

// The main window back alone.
bool mainBack(const Program &p)
{
    return p.main->isVisible() && shownWindows() == QList<QWidget *> { p.main };
}

} // namespace

class TestLongSession : public JourneyFixture
{
    Q_OBJECT

private:
    // Opens an activity from the main window, by its menu keys with Alt+O typed at once after
    // them, or by a click on its toolbar button with Alt+O typed once the activity is in front:
    // the Alt+O opens the activity's Options menu, which Esc, Esc leave.
    static Outcome open(Program &p, const ActivityKeys &activity, Way way)
    {
        const auto opened = [&p, &activity] {
            return inFront(p, activity.code) && optionsOpenIn(shownChromeWindow());
        };
        Outcome typed;
        if (way == Way::Keys) {
            typed = userInput::typeAhead(
                QString::fromLatin1(activity.opening) + QStringLiteral(" Alt+O"), opened);
        } else {
            QString why;
            ChromeWindow *w = openFromMain(p, activity.code, &why);
            if (!w)
                return { why };
            if (!keepsFocus(w))
                return { QStringLiteral("%1 does not keep the focus (%2)")
                             .arg(w->objectName(), userInput::focusReport()) };
            typed = userInput::typeAhead(QStringLiteral("Alt+O"), opened);
        }
        if (!typed)
            return { QStringLiteral("%1 with its Options menu open expected (%2): %3; shown: %4")
                         .arg(windowNameFor(activity.code),
                             way == Way::Keys ? QStringLiteral("keys") : QStringLiteral("click"),
                             typed.why, shownWindowNames().join(u' '))
                + QStringLiteral("; ") + userInput::focusReport() };
        return leaveOptionsMenu(shownChromeWindow());
    }

    // Leaves the activity in front, by its Exit key with Alt+O typed at once after it, or by a
    // click on its top toolbar's Exit button: the main window comes back in front and takes the
    // keys.
    static Outcome leave(Program &p, Way way)
    {
        ChromeWindow *w = shownChromeWindow();
        if (!w)
            return {
                QStringLiteral("no one activity is shown: %1").arg(shownWindowNames().join(u' '))
            };
        if (way == Way::Keys) {
            const Outcome typed = userInput::typeAhead(QStringLiteral("Alt+X Alt+O"),
                [&p] { return mainBack(p) && optionsOpenIn(p.main); });
            if (!typed)
                return { QStringLiteral("the main window with its Options menu open expected "
                                        "after %1's Alt+X: %2; shown: %3; %4")
                             .arg(w->objectName(), typed.why, shownWindowNames().join(u' '),
                                 userInput::focusReport()) };
            return leaveOptionsMenu(p.main);
        }
        if (Outcome clicked = clickButton(topToolbar(w), ToolbarButtons::Exit); !clicked)
            return clicked;
        if (!shownSoon([&p] { return mainBack(p); }))
            return { QStringLiteral("the main window is not back alone after %1's Exit button: "
                                    "%2")
                         .arg(w->objectName(), shownWindowNames().join(u' ')) };
        if (!keepsFocus(p.main))
            return { QStringLiteral("the main window does not keep the focus after %1's Exit "
                                    "button (%2)")
                         .arg(w->objectName(), userInput::focusReport()) };
        return optionsMenuTakesKeys(p.main);
    }

    // Opens a modal window of the main window by its keys and leaves it by its keys, each typed
    // once the window before has come: the main window then takes the keys.
    static Outcome modalByKeys(Program &p, const ModalKeys &modal)
    {
        bool shown = false;
        Outcome left { QStringLiteral("it did not open") };
        Outcome opened;
        const auto seen = runOpeningModal(
            [&] {
                opened = userInput::typeAhead(QString::fromLatin1(modal.opening),
                    [&shown] { return shown && !QApplication::activeModalWidget(); });
            },
            [&](QWidget *window) {
                shown = true;
                left = keepsFocus(window)
                    ? userInput::typeAhead(QString::fromLatin1(modal.leaving),
                        [window] { return !window->isVisible(); })
                    : Outcome { QStringLiteral("it does not keep the focus (%1)")
                                    .arg(userInput::focusReport()) };
            });
        if (!opened)
            return opened;
        if (!seen || seen->name != QLatin1String(modal.name))
            return { QStringLiteral("%1 did not open by %2")
                         .arg(QLatin1String(modal.name), QLatin1String(modal.opening)) };
        if (!left)
            return { QStringLiteral("%1 was not left by %2: %3")
                         .arg(QLatin1String(modal.name), QLatin1String(modal.leaving), left.why) };
        if (const QString back = checkInFrontAgain(p.main); !back.isEmpty())
            return { back };
        return optionsMenuTakesKeys(p.main);
    }

    // The to-do list opened, an item typed into it and added, so that its Exit asks whether to
    // save.
    static Outcome toDoWithAnItem(Program &p)
    {
        QString why;
        ChromeWindow *w = openFromMain(p, ToolbarButtons::ToDoList, &why);
        if (!w)
            return { why };
        if (!keepsFocus(w))
            return { QStringLiteral("the to-do list does not keep the focus (%1)")
                         .arg(userInput::focusReport()) };
        if (Outcome typed = typedInto(control<QLineEdit>(w, "Text1_0"),
                QStringLiteral("Shift+M I L K"), QStringLiteral("Milk"));
            !typed)
            return typed;
        return userInput::mouseClick(control<QPushButton>(w, "Command1_2"), Qt::LeftButton);
    }

    // Keys typed as one burst that answer a question with a letter, and what they lead to;
    // the question must come up and be answered by the letter typed (No), nothing else.
    static Outcome answeredByLetter(
        Program &p, const QString &keys, const QString &question, const std::function<bool()> &then)
    {
        const int asked = int(p.host.boxes.size());
        QString answered = QStringLiteral("no box came up");
        p.host.answerBox = answeredByKeys(&answered, AnswerMs);
        const auto asBefore = qScopeGuard([&p] { p.host.answerBox = nullptr; });
        const Outcome typed = userInput::typeAhead(keys, [&] {
            return int(p.host.boxes.size()) > asked && !QApplication::activeModalWidget() && then();
        });
        if (int(p.host.boxes.size()) != asked + 1 || p.host.lastText() != question)
            return { QStringLiteral("the question \"%1\" expected once after %2; asked: %3")
                         .arg(question, keys)
                         .arg(p.host.boxes.size() - asked) };
        if (answered != QLatin1String("&No"))
            return { QStringLiteral("the question after %1 was answered: %2").arg(keys, answered) };
        if (!typed)
            return { QStringLiteral("%1: %2; shown: %3; %4")
                         .arg(keys, typed.why, shownWindowNames().join(u' '),
                             userInput::focusReport()) };
        return {};
    }

    // The to-do list's Exit with an item added, answered No by its letter, and Alt+H typed at
    // once after it: the main window comes back with its Help menu open, which Esc, Esc leave.
    static Outcome helpMenuAfterNo(Program &p)
    {
        if (Outcome ready = toDoWithAnItem(p); !ready)
            return ready;
        QMenu *help = control<QMenu>(p.main, "mH");
        if (Outcome answered = answeredByLetter(p, QStringLiteral("Alt+X N Alt+H"),
                QStringLiteral("Save changes made to To Do Grid before exiting?"),
                [&p, help] {
                    return mainBack(p) && QApplication::activeWindow() == p.main
                        && QApplication::activePopupWidget() == help;
                });
            !answered)
            return answered;
        QMenuBar *bar = p.main->menuBar();
        return userInput::typeAhead(QStringLiteral("Esc Esc"),
            [help, bar] { return !help->isVisible() && !bar->hasFocus() && !bar->activeAction(); });
    }

    // The same with F1 typed at once after the No: the main window's help topic comes up in
    // front, and Esc closes it.
    static Outcome helpAfterNo(Program &p)
    {
        if (Outcome ready = toDoWithAnItem(p); !ready)
            return ready;
        const int asked = int(p.host.helpTopics.size());
        if (Outcome answered = answeredByLetter(p, QStringLiteral("Alt+X N F1"),
                QStringLiteral("Save changes made to To Do Grid before exiting?"),
                [&p, asked] {
                    QWidget *help = helpWindow();
                    return p.main->isVisible() && int(p.host.helpTopics.size()) == asked + 1
                        && p.host.helpTopics.last() == ProgramOverviewTopic && help
                        && help->isVisible() && QApplication::activeWindow() == help;
                });
            !answered)
            return answered;
        QWidget *help = helpWindow();
        if (Outcome closed
            = userInput::typeAhead(QStringLiteral("Esc"), [help] { return !help->isVisible(); });
            !closed)
            return closed;
        if (const QString back = checkInFrontAgain(p.main); !back.isEmpty())
            return { back };
        return {};
    }

private slots:
    void initTestCase()
    {
        if (!userInput::canTypeAhead())
            QSKIP("keys are typed through an X server's test extension: run under X11");
        (void)program();
    }

    // Round after round through every window, by keys and by clicks, the keys typed reach the
    // window in front; after the to-do list's exit question answered No by its letter, the
    // Alt+H or F1 typed at once after it reaches the main window that comes back. At the end an
    // Alt+O opens the main window's Options menu, and Alt+H after the No its Help menu.
    void keysStillReachTheWindowInFront()
    {
        Program &p = program();
        QElapsedTimer took;
        took.start();
        int windows = 0;
        for (int round = 1; round <= Rounds; ++round) {
            for (int i = 0; i < int(std::size(Activities)); ++i) {
                const ActivityKeys &activity = Activities[i];
                const Way opening = (i + round) % 2 ? Way::Keys : Way::Click;
                const Way leaving = (i / 2 + round) % 2 ? Way::Keys : Way::Click;
                const QString where
                    = QStringLiteral("round %1, %2: ").arg(round).arg(windowNameFor(activity.code));
                const Outcome opened = open(p, activity, opening);
                QVERIFY2(opened, qPrintable(where + opened.why));
                const Outcome left = leave(p, leaving);
                QVERIFY2(left, qPrintable(where + left.why));
                ++windows;
            }
            for (const ModalKeys &modal : Modals) {
                const Outcome done = modalByKeys(p, modal);
                QVERIFY2(done, qPrintable(QStringLiteral("round %1: %2").arg(round).arg(done.why)));
                ++windows;
            }
            // The main window's Exit, answered No by its letter: the program goes on.
            const Outcome stayed = answeredByLetter(p, QStringLiteral("Alt+O X N Alt+O"),
                QStringLiteral("Do you wish to Exit Pastimo?"),
                [&p] { return mainBack(p) && optionsOpenIn(p.main); });
            QVERIFY2(stayed, qPrintable(QStringLiteral("round %1: %2").arg(round).arg(stayed.why)));
            VERIFY_STEP(leaveOptionsMenu(p.main));
            QCOMPARE(p.endRequests, 0);
            // The to-do list's Exit with an item added, No typed, and at once after it Alt+H,
            // or F1.
            const Outcome menu = helpMenuAfterNo(p);
            QVERIFY2(menu, qPrintable(QStringLiteral("round %1: %2").arg(round).arg(menu.why)));
            const Outcome topic = helpAfterNo(p);
            QVERIFY2(topic, qPrintable(QStringLiteral("round %1: %2").arg(round).arg(topic.why)));
        }
        VERIFY_STEP(optionsMenuTakesKeys(p.main));
        VERIFY_STEP(helpMenuAfterNo(p));
        qInfo("%d windows opened and closed in %lld s", windows + 1, took.elapsed() / 1000);
    }
};

QTEST_MAIN(TestLongSession)
#include "tst_longsession.moc"
