// The journeys' own support, held to what it promises: a journey that leaves the program where
// it cannot get back to its start fails, naming what it left, and the journeys after it start a
// program of their own; a journey's input for a window that a user cannot reach fails its step,
// saying why, and reaches nothing. The journeys that fail so run in a process of their own,
// through the fixture every journey test has; this test reads what that run reports.
#include "Cordane1.h"
#include "JourneyFixture.h"
#include "Startfrm.h"
#include "ToolbarButtons.h"
#include "XTestInput.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <optional>

using namespace journey;

namespace {

// Set in the environment of the run of the journeys that fail.
constexpr char FailingRunVariable[] = "PASTIMO_JOURNEY_SUPPORT_FAILING_RUN";

// What a journey leaves the program with.
enum class Leftover { ModalBox, ExtraWindow, PendingHandOver, UnrestorableFile, HiddenMainWindow };

// A file of the program folder that the program writes (copied in, not linked, at the start).
constexpr char WrittenFile[] = "Thought1.Fil";

// Input a journey gives a window that a user cannot reach.
enum class Unreachable { KeysUnshown, ClickUnshown, KeysBlocked, ClickBlocked };

} // namespace

Q_DECLARE_METATYPE(Leftover)
Q_DECLARE_METATYPE(Unreachable)

// A window that notes, for each key and click it takes, whether it was the window with the
// focus as the program knew it then.
class InputTaker : public QWidget
{
public:
    InputTaker() { resize(200, 150); }
    QStringList heard;
    // The keys it took, as QKeySequence names them ("Shift+B"); a modifier's own key aside.
    QStringList keys;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        heard << QStringLiteral("key in ") + where();
        switch (event->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
            break;
        default:
            keys << QKeySequence(event->keyCombination()).toString(QKeySequence::PortableText);
        }
    }
    void mousePressEvent(QMouseEvent *) override { heard << QStringLiteral("click in ") + where(); }

private:
    QString where() const
    {
        return QGuiApplication::focusWindow() == windowHandle() && isActiveWindow()
            ? QStringLiteral("the focused window")
            : QStringLiteral("a window without the focus");
    }
};

// A window with a field that notes the keys and clicks that reach it.
class FieldWindow : public QWidget
{
public:
    FieldWindow()
        : field(new QLineEdit(this))
    {
        field->setObjectName(QStringLiteral("Field"));
        field->installEventFilter(this);
        resize(200, 80);
    }
    QLineEdit *field;
    QStringList reached;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            reached << QStringLiteral("key");
        else if (event->type() == QEvent::MouseButtonPress)
            reached << QStringLiteral("click");
        return false;
    }
};

// Journeys that each leave the program where it cannot get back to its start, journeys whose
// input cannot reach its window, and one after them. Each leaving journey's own steps pass; the
// fixture's check after it is what must fail.
class FailingJourneys : public JourneyFixture
{
    Q_OBJECT

private slots:
    void leaves_data()
    {
        QTest::addColumn<Leftover>("leftover");
        QTest::newRow("a modal box open") << Leftover::ModalBox;
        QTest::newRow("a window shown") << Leftover::ExtraWindow;
        QTest::newRow("a hand-over pending") << Leftover::PendingHandOver;
        QTest::newRow("a file that cannot be restored") << Leftover::UnrestorableFile;
        QTest::newRow("the main window hidden") << Leftover::HiddenMainWindow;
    }
    void leaves()
    {
        QFETCH(Leftover, leftover);
        Program &p = program();
        QCOMPARE(shownWindowNames(), QStringList { QStringLiteral("Startfrm") });
        switch (leftover) {
        case Leftover::ModalBox: {
            // Shown, not run: the journey goes on while it is open (it goes with the program).
            auto *box = new QDialog(p.main);
            box->setObjectName(QStringLiteral("LeftOpen"));
            box->setModal(true);
            box->show();
            QVERIFY(shownSoon([box] { return QApplication::activeModalWidget() == box; }));
            break;
        }
        case Leftover::ExtraWindow: {
            auto *extra = new QWidget(p.main, Qt::Window);
            extra->setObjectName(QStringLiteral("LeftShown"));
            extra->show();
            QVERIFY(shownSoon([extra] { return extra->isVisible(); }));
            break;
        }
        case Leftover::PendingHandOver:
            Cordane1::NextActivity = ToolbarButtons::CrosswordPuzzles;
            break;
        case Leftover::UnrestorableFile: {
            // A folder where the file was: the file cannot be written back.
            const QDir folder(p.env.folder());
            QVERIFY(QFile::remove(folder.filePath(QLatin1String(WrittenFile))));
            QVERIFY(folder.mkdir(QLatin1String(WrittenFile)));
            break;
        }
        case Leftover::HiddenMainWindow:
            p.main->hide();
            QVERIFY(shownSoon([] { return shownWindows().isEmpty(); }));
            break;
        }
    }

    // Journeys whose input goes to a window that a user cannot reach: one never shown, and one
    // behind an open modal window. Each step fails; what reached the window's field is told.
    void inputCannotReach_data()
    {
        QTest::addColumn<Unreachable>("input");
        QTest::newRow("keys for a window never shown") << Unreachable::KeysUnshown;
        QTest::newRow("a click on a window never shown") << Unreachable::ClickUnshown;
        QTest::newRow("keys for a window behind a modal window") << Unreachable::KeysBlocked;
        QTest::newRow("a click on a window behind a modal window") << Unreachable::ClickBlocked;
    }
    void inputCannotReach()
    {
        QFETCH(Unreachable, input);
        FieldWindow window;
        QDialog blocking;
        const auto told = qScopeGuard([&] {
            qInfo("reached Field: %s",
                window.reached.isEmpty() ? "nothing" : qPrintable(window.reached.join(u' ')));
        });
        const bool blocked
            = input == Unreachable::KeysBlocked || input == Unreachable::ClickBlocked;
        window.setObjectName(blocked ? QStringLiteral("Behind") : QStringLiteral("Unshown"));
        if (blocked) {
            window.show();
            QVERIFY(keepsFocus(&window));
            blocking.setObjectName(QStringLiteral("Blocking"));
            blocking.setModal(true);
            blocking.show();
            QVERIFY(keepsFocus(&blocking));
        }
        if (input == Unreachable::KeysUnshown || input == Unreachable::KeysBlocked)
            VERIFY_STEP(userInput::keyClicks(window.field, QStringLiteral("abc")));
        else
            VERIFY_STEP(userInput::mouseClick(window.field, Qt::LeftButton));
    }

    // The journey after them starts at the main window, alone and in front, with nothing
    // pending, and goes on from there.
    void startsAtTheMainWindow()
    {
        Program &p = program();
        QCOMPARE(shownWindowNames(), QStringList { QStringLiteral("Startfrm") });
        QCOMPARE(Cordane1::NextActivity, qint16(0));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(keepsFocus(p.main));
        QVERIFY(openFromMain(p, ToolbarButtons::CrosswordPuzzles));
    }
};

class TestJourneySupport : public QObject
{
    Q_OBJECT

private:
    // The failing journeys' report, a line each.
    QStringList m_report;
    int m_exitCode = -1;

    // What the report says of a journey with an outcome ("FAIL!  : FailingJourneys::leaves(a
    // window shown) what failed"): the words after its name, nothing when it has no such line.
    std::optional<QString> reportOf(const QString &outcome, const QString &journey) const
    {
        const QString opening = outcome + QStringLiteral(": FailingJourneys::") + journey;
        for (const QString &line : m_report)
            if (line.startsWith(opening)
                && (line.size() == opening.size() || line.at(opening.size()) == u' '))
                return line.mid(opening.size()).trimmed();
        return std::nullopt;
    }

private slots:
    void initTestCase()
    {
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(FailingRunVariable), QStringLiteral("1"));
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("-o"), QStringLiteral("-,txt") });
        // Each leaving journey is followed by a new program's start (a few seconds each under a
        // window manager on a loaded machine), and input that cannot reach its window waits for
        // it as long as it may (ten seconds each).
        QVERIFY(run.waitForFinished(300000));
        m_exitCode = run.exitCode();
        m_report = QString::fromLocal8Bit(run.readAll()).split(u'\n');
    }

    // A journey that leaves the program where it cannot get back to its start fails, and its
    // failure names what it left.
    void aJourneyLeavingThingsUndoneFails_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("told");
        QTest::newRow("modal box") << "a modal box open"
                                   << "the modal window LeftOpen is still open";
        QTest::newRow("window") << "a window shown"
                                << "another window is still shown beside the main window: "
                                   "LeftShown";
        QTest::newRow("hand-over") << "a hand-over pending"
                                   << "the next activity 2 is still pending";
        QTest::newRow("file") << "a file that cannot be restored"
                              << "the file Thought1.Fil cannot be restored";
        QTest::newRow("main window") << "the main window hidden"
                                     << "the main window is not shown, nor any other";
    }
    void aJourneyLeavingThingsUndoneFails()
    {
        QFETCH(QString, row);
        QFETCH(QString, told);
        const auto failure = reportOf(QStringLiteral("FAIL!  "), "leaves(" + row + u')');
        QVERIFY2(failure,
            qPrintable(
                QStringLiteral("no failure reported; the run said:\n") + m_report.join(u'\n')));
        QCOMPARE(*failure,
            QStringLiteral("the journey left the program where it cannot get back to its start: ")
                + told);
    }

    // Under X11 a journey's key or click reaches a window only once a user's could: a key once
    // the window shown a moment ago is on the screen, has the keyboard focus, and the program has
    // heard so (sent at once, QTest's input comes before the window manager has even taken the
    // window up); a click once the window is on the screen, through the X server, and the window
    // manager focuses the window it lands on as for a user's click. A key or click sent past these
    // steps is reported, and fails its journey.
    void inputComesWhereAUserCouldGiveIt()
    {
        if (headless())
            QSKIP("only under a window manager does a window reach the screen later");
        InputTaker first;
        first.setObjectName(QStringLiteral("First"));
        first.show();
        VERIFY_STEP(userInput::keyClick(&first, Qt::Key_A));
        QCOMPARE(first.heard, QStringList { QStringLiteral("key in the focused window") });
        InputTaker second;
        second.setObjectName(QStringLiteral("Second"));
        second.move(first.geometry().topRight() + QPoint(40, 0));
        second.show();
        VERIFY_STEP(userInput::mouseClick(&second, Qt::LeftButton));
        QCOMPARE(second.heard, QStringList { QStringLiteral("click in the focused window") });

        userInput::reportStrayInput();
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &, const QString &text) {
                if (type == QtWarningMsg)
                    warnings << text;
            });
        QTest::keyClick(&second, Qt::Key_Shift);
        const userInput::Outcome shift = userInput::keyClick(&second, Qt::Key_Shift);
        qInstallMessageHandler(previous);
        VERIFY_STEP(shift);
        QCOMPARE(warnings,
            QStringList { QStringLiteral("A key or click reached the program past the steps of "
                                         "UserInput.h, which give input only to a window a user "
                                         "could reach") });

        // The first window, without the focus now, takes a click and the focus with it.
        VERIFY_STEP(userInput::mouseClick(&first, Qt::LeftButton));
        QCOMPARE(first.heard.last(), QStringLiteral("click in the focused window"));
        QVERIFY(keepsFocus(&first));
    }

    // Under X11 keys typed ahead go through the X server, as a keyboard types them: each reaches
    // the window with the keyboard focus, with its modifiers, in the order typed. (An Alt chord
    // is left out: the program's key handling takes those of every window.)
    void keysTypedAheadComeInOrder()
    {
        if (!userInput::canTypeAhead())
            QSKIP("keys are typed ahead through an X server's test extension");
        InputTaker taker;
        taker.setObjectName(QStringLiteral("Taker"));
        taker.show();
        QVERIFY(keepsFocus(&taker));
        const QStringList typed { "A", "Shift+B", "Ctrl+D", "Esc", "F1", "7", "Space" };
        const userInput::Outcome burst
            = userInput::typeAhead(typed.join(u' '), [&] { return taker.keys == typed; });
        QVERIFY2(
            burst, qPrintable(burst.why + QStringLiteral("; taken: ") + taker.keys.join(u' ')));
        // A key the X server's keyboard has not is not typed, nor any key of its burst, and the
        // step says so, naming the burst and the key.
        const userInput::Outcome unknown
            = userInput::typeAhead(QStringLiteral("A NoSuchKey"), [] { return true; });
        QVERIFY(!unknown);
        QVERIFY2(unknown.why.startsWith(QStringLiteral("The keys \"A NoSuchKey\" were not typed: "))
                && unknown.why.contains(QStringLiteral("\"NoSuchKey\"")),
            qPrintable(unknown.why));
        QVERIFY(xtest::delivered());
        QCOMPARE(taker.keys, typed);
    }

    // Input for a window that a user cannot reach fails its step, saying why, and reaches
    // nothing: a window that is never shown, and one that a modal window blocks (under X11 each
    // step first waits its bound for the window to become reachable).
    void inputThatCannotReachFails_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("why");
        QTest::newRow("keys, never shown") << "keys for a window never shown"
                                           << "A key for Unshown (hidden)"
                                           << "it is not shown";
        QTest::newRow("click, never shown") << "a click on a window never shown"
                                            << "A click for Unshown (hidden)"
                                            << "it is not shown";
        QTest::newRow("keys, blocked") << "keys for a window behind a modal window"
                                       << "A key for Behind"
                                       << "the modal window Blocking blocks it";
        QTest::newRow("click, blocked") << "a click on a window behind a modal window"
                                        << "A click for Behind"
                                        << "the modal window Blocking blocks it";
    }
    void inputThatCannotReachFails()
    {
        QFETCH(QString, row);
        QFETCH(QString, step);
        QFETCH(QString, why);
        const QString journey = "inputCannotReach(" + row + u')';
        const auto failure = reportOf(QStringLiteral("FAIL!  "), journey);
        QVERIFY2(failure,
            qPrintable(
                QStringLiteral("no failure reported; the run said:\n") + m_report.join(u'\n')));
        const QString waited = headless() ? QString() : QStringLiteral(" within 10000 ms");
        QCOMPARE(*failure,
            QStringLiteral("%1 could not reach it as a user's does%2: %3").arg(step, waited, why));
        QCOMPARE(reportOf(QStringLiteral("QINFO  "), journey),
            std::optional(QStringLiteral("reached Field: nothing")));
    }

    // The journeys after one that left the program so start a new one: the next leaving
    // journey's set-up passes (its failure is its own, above), and so does the journey after
    // the last. The run fails exactly the failing journeys.
    void theJourneysAfterStartANewProgram()
    {
        QVERIFY2(reportOf(QStringLiteral("PASS   "), QStringLiteral("startsAtTheMainWindow()")),
            qPrintable(m_report.join(u'\n')));
        QCOMPARE(m_exitCode, 9);
    }
};

// The test, or (in the process it starts) the journeys it reads.
int main(int argc, char *argv[])
{
    JourneyFixture::initMain();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QTEST_SET_MAIN_SOURCE_PATH
    if (qEnvironmentVariableIsSet(FailingRunVariable)) {
        FailingJourneys journeys;
        return QTest::qExec(&journeys, argc, argv);
    }
    TestJourneySupport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journeysupport.moc"
