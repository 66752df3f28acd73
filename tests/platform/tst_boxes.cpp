// The real host's boxes on the screens the program supports, 1024x768 and 1280x1024: a message
// box is wide enough for its whole title, an input box wraps its prompt to fit the screen with
// its buttons on it, and its answer holds only what the Windows-1252 files can hold; a screen
// reader hears one control of a box at a time as focused.
#include "FakeHost.h"
#include "FocusReading.h"
#include "QtHost.h"
#include "WindowSteps.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace pastimo;

namespace {

// A window on the screen of the given size, which the boxes belong to.
QScreen *screenOfSize(const QSize &size)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->geometry().size() == size)
            return screen;
    return nullptr;
}

// Shows the window a box belongs to on a screen, near its top left corner.
void showOwnerOn(QWidget &owner, QScreen *on)
{
    owner.setScreen(on);
    owner.setGeometry(QRect(on->geometry().topLeft() + QPoint(50, 50), QSize(400, 300)));
    owner.show();
}

// The width a title needs in a title bar's bold face, with the window manager's icon and
// buttons beside it.
int titleRoom(const QString &title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + 120;
}

const char *const TimerPrompt
    = "There are 2 choices: To count down to 0 and then check your selections, enter total "
      "number of Seconds (From 10 to 300) and click OK or press Enter. To just keep tract of "
      "time enter 0 and click OK or press Enter.";

} // namespace

class TestBoxes : public QObject
{
    Q_OBJECT
public:
    // The offscreen platform gets the two screens side by side.
    static void initMain()
    {
        if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
            return;
        const QString path = QDir::temp().filePath(
            QStringLiteral("pastimo-boxes-%1.json").arg(QCoreApplication::applicationPid()));
        QFile config(path);
        if (!config.open(QIODevice::WriteOnly))
            return;
        config.write(R"({ "screens": [
            { "name": "small", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96 },
            { "name": "large", "x": 1024, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96 }
        ] })");
        config.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
    }

private slots:
    // A message box whose text is narrower than its title is made as wide as the title needs.
    void messageBoxShowsItsTitle_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        for (const QSize &size : { QSize(1024, 768), QSize(1280, 1024) }) {
            const QByteArray at = QByteArray::number(size.width());
            QTest::newRow("View Puzzle Words " + at)
                << size << QStringLiteral("View Puzzle Words")
                << QStringLiteral("Are you giving up and\rdo you really want to see\rall of the "
                                  "puzzle words?");
            QTest::newRow("Save and Exit Command " + at)
                << size << QStringLiteral("Save and Exit Command")
                << QStringLiteral("All Names must be Entered\rin Order to Save.");
            QTest::newRow("Word Help " + at) << size << QStringLiteral("Word Help")
                                             << QStringLiteral("Sorry!  All of your Word Helps\r"
                                                               "have been used for this puzzle!");
        }
    }
    void messageBoxShowsItsTitle()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QScreen *on = screenOfSize(screen);
        if (!on)
            QSKIP("the platform has no screen of this size");
        QWidget owner;
        showOwnerOn(owner, on);
        int width = 0;
        QString shownTitle;
        whenModalShown([&](QWidget *box) {
            width = box->width();
            shownTitle = box->windowTitle();
            static_cast<QMessageBox *>(box)->done(0);
        });
        QtHost host;
        host.messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1, title, text }, &owner);
        QCOMPARE(shownTitle, title);
        QVERIFY2(width >= titleRoom(title),
            qPrintable(QStringLiteral("%1 < %2").arg(width).arg(titleRoom(title))));
        QVERIFY(width <= screen.width());
    }

    // A screen reader hears one control of a box as focused: the default button of a message
    // box, the answer box of an input box, not the row of buttons around them as well.
    void boxReadsOneFocus_data()
    {
        QTest::addColumn<bool>("input");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("message box, Yes the default")
            << false << 1 << int(QAccessible::Button) << QStringLiteral("Yes");
        QTest::newRow("message box, No the default")
            << false << 2 << int(QAccessible::Button) << QStringLiteral("No");
        QTest::newRow("input box") << true << 1 << int(QAccessible::EditableText) << QString();
    }
    void boxReadsOneFocus()
    {
        QFETCH(bool, input);
        QFETCH(int, defaultButton);
        QFETCH(int, role);
        QFETCH(QString, name);
        QWidget owner;
        owner.show();
        QString fault = QStringLiteral("no box was shown");
        int read = -1;
        QString readName;
        whenModalShown([&](QWidget *box) {
            if (!QTest::qWaitForWindowActive(box))
                fault = QStringLiteral("the box did not become the active window");
            else
                fault = focusreading::focusFault(box);
            const QList<QAccessibleInterface *> parts = focusreading::focusedParts(box);
            if (!parts.isEmpty()) {
                read = int(parts.first()->role());
                readName = parts.first()->text(QAccessible::Name);
            }
            static_cast<QDialog *>(box)->reject();
        });
        QtHost host;
        if (input)
            host.inputBox(QStringLiteral("Enter Code Now"), QStringLiteral("Code Box"), {},
                { -1, -1 }, &owner);
        else
            host.messageBox(
                { MsgIcon::Question, MsgButtons::YesNo, defaultButton, QStringLiteral("Exit"),
                    QStringLiteral("Do you wish to Exit Pastimo?") },
                &owner);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(read, role);
        if (!input)
            QCOMPARE(readName, name);
    }

    // The "Timer Options" box wraps its long prompt, unchanged, to a width that fits the
    // screen; the whole box, OK and Cancel included, is on the screen.
    void inputBoxFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1280x1024") << QSize(1280, 1024);
    }
    void inputBoxFitsTheScreen()
    {
        QFETCH(QSize, screen);
        QScreen *on = screenOfSize(screen);
        if (!on)
            QSKIP("the platform has no screen of this size");
        QWidget owner;
        showOwnerOn(owner, on);
        QRect box;
        QString prompt;
        bool wraps = false;
        QList<QRect> buttons;
        whenModalShown([&](QWidget *dialog) {
            box = dialog->frameGeometry();
            auto *label = dialog->findChild<QLabel *>();
            prompt = label ? label->text() : QString();
            wraps = label && label->wordWrap();
            for (QPushButton *b : dialog->findChildren<QPushButton *>())
                if (b->isVisible())
                    buttons << QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
            static_cast<QDialog *>(dialog)->reject();
        });
        QtHost host;
        QCOMPARE(host.inputBox(QString::fromLatin1(TimerPrompt), QStringLiteral("Timer Options"),
                     QStringLiteral("0"), { -1, -1 }, &owner),
            QString());
        QCOMPARE(prompt, QString::fromLatin1(TimerPrompt));
        QVERIFY(wraps);
        QVERIFY2(on->geometry().contains(box),
            qPrintable(QStringLiteral("%1 wide at %2").arg(box.width()).arg(box.x())));
        QCOMPARE(buttons.size(), 2);
        for (const QRect &b : std::as_const(buttons))
            QVERIFY(on->geometry().contains(b));
    }

    // The answer typed into an input box holds only characters of the code page: the others
    // are refused as they are typed.
    void inputBoxHoldsToTheCodePage()
    {
        FakeHost sounds; // the beeps
        QString typedIn;
        whenModalShown([&](QWidget *dialog) {
            auto *line = dialog->findChild<QLineEdit *>();
            QVERIFY(line);
            line->selectAll();
            typeText(line, QStringLiteral("Zo\u00EB \u03A9 \u6771 \U0001F389 \u20AC5"));
            typedIn = line->text();
            QTest::keyClick(line, Qt::Key_Return);
        });
        QtHost host;
        const QString answer = host.inputBox(QStringLiteral("Please enter your name below (Up to "
                                                            "8 letters)."),
            QStringLiteral("Hall of Fame Input Box"), QString(), { -1, -1 });
        QCOMPARE(typedIn, QStringLiteral("Zo\u00EB    \u20AC5"));
        QCOMPARE(answer, typedIn);
    }
};

QTEST_MAIN(TestBoxes)
#include "tst_boxes.moc"
