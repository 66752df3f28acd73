// The knowledge tic-tac-toe window: its load, whole games to a win and to a cat game in both
// answer modes, wrong answers, the answer keys, refused clicks, the level notice and the
// loading error.
#include "ChromeTestSeam.h"
#include "Colors.h"
#include "Controls.h"
#include "Cordane1.h"
#include "FakeHost.h"
#include "Form9.h"
#include "Form9TestSeam.h"
#include "FrameControls.h"
#include "Panel3D.h"
#include "RandomTestSeam.h"
#include "Startfrm.h"
#include "Toolbar.h"
#include "WindowControls.h"
#include "WindowSteps.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

using namespace pastimo;
using namespace Cordane1;

namespace {

const QStringList QuestionFiles { QStringLiteral("NTSCTXT.Fil"), QStringLiteral("OTTXT.Fil"),
    QStringLiteral("HISTXT.FIL"), QStringLiteral("DCTXT2.Fil") };

QByteArray pair(const QByteArray &question, const QByteArray &answers)
{
    return "\"" + question + "\",\"" + answers + "\"\r\n";
}

// A question file with `perLevel` questions of one type in every level.
QByteArray fixtureFile(int perLevel, const QByteArray &type, const QByteArray &answers)
{
    QByteArray bytes;
    for (int level = 1; level <= 4; ++level) {
        for (int n = 1; n <= perLevel; ++n)
            bytes += pair(
                type + "Question " + QByteArray::number(level) + "-" + QByteArray::number(n) + "?",
                answers);
        if (level < 4)
            bytes += pair("END", "");
    }
    return bytes;
}

QColor paletteColor(int index)
{
    return colorFromNumber(QBColor(index));
}

} // namespace

class TestForm9 : public QObject
{
    Q_OBJECT

private:
    TestEnvironment *env = nullptr;
    Form9 *w = nullptr;

    void installShippedFiles()
    {
        const QDir content(qEnvironmentVariable("PASTIMO_CONTENT_DIR"));
        for (const QString &name : QuestionFiles) {
            QFile f(content.filePath(name));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
            env->writeFile(name, f.readAll());
        }
    }
    void installFixture(int perLevel, const QByteArray &type = "2",
        const QByteArray &answers = "*Right*Wrong one*Wrong two*Wrong three*")
    {
        for (const QString &name : QuestionFiles)
            env->writeFile(name, fixtureFile(perLevel, type, answers));
    }
    [[nodiscard]] bool open()
    {
        w = Form9::instance();
        if (!openOverMain(w))
            return false;
        RandomTestSeam::setState(3);
        return true;
    }
    void clickSquare(int index)
    {
        QTest::mouseClick(
            control<Panel3D>(w, arrayName("SSPanel1", index)), Qt::LeftButton, {}, QPoint(5, 5));
        settle();
    }
    // A click on an option button's circle.
    void clickOption(QRadioButton *option)
    {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        settle();
    }
    // Answers the open question with a key on the focused Exit button.
    void answerByKey(bool right)
    {
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command1"));
        int slot = Form9TestSeam::choices(w).correctChoice;
        if (!right)
            slot = (slot + 1) % 4;
        QTest::keyClick(control<QPushButton>(w, "Command1"), char('a' + slot));
        settle();
    }
    // Mode None: D shows the answer, then the players judge with Yes or No.
    void judge(bool right)
    {
        QTest::keyClick(control<QPushButton>(w, "Command1"), 'd');
        settle();
        QVERIFY(control<QPushButton>(w, arrayName("Command4", 0))->isVisible());
        QTest::mouseClick(
            control<QPushButton>(w, arrayName("Command4", right ? 0 : 1)), Qt::LeftButton);
        settle();
    }
    void start()
    {
        QTest::mouseClick(control<QPushButton>(w, "Command2"), Qt::LeftButton);
        settle();
    }
    QString marks() const
    {
        QString s;
        for (int i = 0; i < 9; ++i) {
            const QString c = control<Panel3D>(w, arrayName("SSPanel1", i))->caption();
            s += c == QLatin1String("X") || c == QLatin1String("O") ? c : QStringLiteral(".");
        }
        return s;
    }

private slots:
    void init()
    {
        env = new TestEnvironment;
        DisplayMode = SmallerDisplay;
        BackgroundSetting = QVariant(qint64(0xC0C0C0));
    }

    void cleanup()
    {
        Form9::destroyInstance();
        Startfrm::destroyInstance();
        delete env;
        env = nullptr;
        w = nullptr;
    }

    // Every way out of the window closes it and gives the main window back, with the program
    // still running: the Exit menu item, the side-toolbar Exit, the board's Exit button, the
    // close box, and the top toolbar's Main Menu and Exit buttons.
    void everyWayOutReturnsToTheMainWindow_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("Options > Exit") << "menu";
        QTest::newRow("side-toolbar Exit") << "side";
        QTest::newRow("Exit button") << "button";
        QTest::newRow("close box") << "close";
        QTest::newRow("top-toolbar Main Menu") << "top1";
        QTest::newRow("top-toolbar Exit") << "top20";
    }
    void everyWayOutReturnsToTheMainWindow()
    {
        QFETCH(QString, route);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Exit command")));
        installFixture(3);
        QVERIFY(open());
        QVERIFY(w->isVisible());
        if (route == QLatin1String("menu"))
            control<QAction>(w, "mOExit")->trigger();
        else if (route == QLatin1String("side"))
            toolbarButton(sideToolbar(w), 4)->trigger();
        else if (route == QLatin1String("button"))
            control<QPushButton>(w, "Command1")->click();
        else if (route == QLatin1String("close"))
            w->close();
        else
            toolbarButton(topToolbar(w), route.mid(3).toInt())->trigger();
        settle();
        QVERIFY(!w->isVisible());
        QVERIFY(!ChromeTestSeam::isLoaded(w));
        QVERIFY(Startfrm::instance()->isVisible());
    }

    // Help opens topic 2008 from the Help menu, the side toolbar's Help (button 3) and the top
    // toolbar's Help (button 19), and the window stays open.
    void helpTopic_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("Help menu") << "menu";
        QTest::newRow("side-toolbar Help") << "side";
        QTest::newRow("top-toolbar Help") << "top";
    }
    void helpTopic()
    {
        QFETCH(QString, route);
        installFixture(3);
        QVERIFY(open());
        if (route == QLatin1String("menu"))
            helpCommand(w)->trigger();
        else if (route == QLatin1String("side"))
            toolbarButton(sideToolbar(w), 3)->trigger();
        else
            toolbarButton(topToolbar(w), 19)->trigger();
        settle();
        QCOMPARE(env->host.helpTopics, QList<int>({ 2008 }));
        QVERIFY(w->isVisible());
    }

    // Opened: the design captions, the counters at 0, Multiple Choice at level 1 with topics
    // dealt once, the idle answer panels, Start ready and the options usable.
    void opensWithDefaults()
    {
        installShippedFiles();
        QVERIFY(open());
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Tic-Tac-Toe"));
        QCOMPARE(
            ChromeTestSeam::statusText(w), QStringLiteral("Click Start to begin this activity"));
        QCOMPARE(
            control<Panel3D>(w, arrayName("SSPanel1", 0))->caption(), QStringLiteral("QUESTION"));
        QCOMPARE(
            control<Panel3D>(w, arrayName("SSPanel1", 8))->caption(), QStringLiteral("PANELS"));
        QCOMPARE(control<Panel3D>(w, "SSPanel2")->caption(), QString());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(control<QLabel>(w, arrayName("Label1", i))->text(), QStringLiteral("0"));
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D3", 0))->isChecked());
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D1", 0))->isChecked());
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D2", 0))->isChecked());
        QVERIFY(control<QAction>(w, "mOQ1M")->isChecked());
        QVERIFY(control<QAction>(w, "mOQ210")->isChecked());
        QVERIFY(control<QAction>(w, "mOTO")->isChecked());
        QCOMPARE(Form9TestSeam::questionLevel(w), qint16(1));
        QCOMPARE(
            control<Panel3D>(w, arrayName("Panel3D4", 0))->caption(), QStringLiteral("Possible"));
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D4", 3))->caption(), QStringLiteral("Here"));
        QCOMPARE(control<Panel3D>(w, "Panel3D3")->caption(),
            QStringLiteral("Questions Will Be Displayed in This Panel"));
        QVERIFY(!control<Panel3D>(w, "Panel3D7")->isEnabled());
        QVERIFY(control<QPushButton>(w, "Command2")->isEnabled());
        QVERIFY(
            !control<QAction>(w, "mOY")->isVisible() && !control<QAction>(w, "mONo")->isVisible());
        QVERIFY(!control<QAction>(w, "mOI")->isVisible());
        QVERIFY(control<QAction>(w, "mOC")->isEnabled());
        // Without a stored panel colour the game panels take the teal of the palette.
        QCOMPARE(control<Panel3D>(w, "Panel3D1")->backColor(), paletteColor(3));
        QCOMPARE(control<Panel3D>(w, "SSPanel5")->backColor(), paletteColor(3));
        // The answer panels form a two-by-two block.
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D4", 1))->y(),
            control<Panel3D>(w, arrayName("Panel3D4", 0))->y());
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D4", 2))->x(),
            control<Panel3D>(w, arrayName("Panel3D4", 0))->x());
        QVERIFY(control<Panel3D>(w, arrayName("Panel3D4", 1))->x()
            > control<Panel3D>(w, arrayName("Panel3D4", 0))->x());
        QVERIFY(control<Panel3D>(w, arrayName("Panel3D4", 2))->y()
            > control<Panel3D>(w, arrayName("Panel3D4", 0))->y());
    }

    // A question file that is missing or damaged gives the Loading Error while the window
    // opens, and the window closes at once; nothing waits or retries.
    void loadingErrorClosesTheWindow_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("no question fit to ask") << "empty";
        QTest::newRow("too many questions") << "overfull";
    }
    void loadingErrorClosesTheWindow()
    {
        QFETCH(QString, damage);
        installFixture(3);
        if (damage == QLatin1String("missing"))
            QFile::remove(QDir(env->folder()).filePath(QStringLiteral("HISTXT.FIL")));
        else if (damage == QLatin1String("empty"))
            env->writeFile(QStringLiteral("HISTXT.FIL"), fixtureFile(3, "2", "**a*b*c*"));
        else
            env->writeFile(QStringLiteral("OTTXT.Fil"), fixtureFile(38, "2", "*a*b*c*d*"));
        showOverMain(w = Form9::instance());
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Loading Error"));
        QVERIFY(!w->isVisible());
        QVERIFY(!ChromeTestSeam::isLoaded(w));
        QVERIFY(Startfrm::instance()->isVisible());
        QCOMPARE(ActivityMode, qint16(0));
    }

    // Two players play whole games from the shipped files by multiple choice: X wins by the top
    // row; the next game starts with O and ends as a cat game; the counters count both.
    void multipleChoiceGames()
    {
        installShippedFiles();
        QVERIFY(open());
        start();
        QCOMPARE(
            control<Panel3D>(w, "SSPanel2")->caption(), QStringLiteral("Player X Select A Topic"));
        QVERIFY(!control<QPushButton>(w, "Command2")->isEnabled());
        QVERIFY(!control<QAction>(w, "mOS")->isEnabled());
        // X 0, O 3, X 1, O 4, X 2.
        const int moves[] = { 0, 3, 1, 4, 2 };
        for (int square : moves) {
            clickSquare(square);
            QCOMPARE(
                control<Panel3D>(w, arrayName("SSPanel1", square))->backColor(), paletteColor(11));
            QCOMPARE(control<Panel3D>(w, arrayName("SSPanel1", square))->bevelOuter(),
                Panel3D::Bevel::Inset);
            QVERIFY(!control<QGroupBox>(w, "Frame3D1")->isEnabled()
                && !control<QGroupBox>(w, "Frame3D3")->isEnabled());
            QVERIFY(!control<Panel3D>(w, "Panel3D3")->caption().isEmpty()
                || control<QLabel>(w, "Label2")->isVisible());
            QVERIFY(control<Panel3D>(w, arrayName("Panel3D4", 0))
                        ->caption()
                        .startsWith(QLatin1String("A - ")));
            answerByKey(true);
            QCOMPARE(
                control<Panel3D>(w, "Panel3D5")->caption(), QStringLiteral("That is Correct!"));
            QCOMPARE(control<Panel3D>(w, arrayName("SSPanel1", square))->bevelOuter(),
                Panel3D::Bevel::Raised);
            QVERIFY(control<QGroupBox>(w, "Frame3D1")->isEnabled()
                && control<QGroupBox>(w, "Frame3D3")->isEnabled());
        }
        QCOMPARE(marks(), QStringLiteral("XXXOO...."));
        QCOMPARE(
            control<Panel3D>(w, "SSPanel2")->caption(), QStringLiteral("Player X Wins This Game!"));
        QCOMPARE(control<Panel3D>(w, "SSPanel2")->foreColor(), paletteColor(1));
        for (int square : { 0, 1, 2 })
            QCOMPARE(
                control<Panel3D>(w, arrayName("SSPanel1", square))->backColor(), paletteColor(12));
        QCOMPARE(control<Panel3D>(w, arrayName("SSPanel1", 1))->foreColor(), paletteColor(1));
        QCOMPARE(control<QLabel>(w, arrayName("Label1", 0))->text(), QStringLiteral("1"));
        QVERIFY(control<QPushButton>(w, "Command2")->isEnabled());
        QVERIFY(control<QAction>(w, "mOS")->isEnabled());

        // Cat game, O first: O 0, X 1, O 2, X 4, O 3, X 5, O 7, X 6, O 8.
        start();
        QCOMPARE(
            control<Panel3D>(w, "SSPanel2")->caption(), QStringLiteral("Player O Select A Topic"));
        for (int square : { 0, 1, 2, 4, 3, 5, 7, 6, 8 }) {
            clickSquare(square);
            answerByKey(true);
        }
        QCOMPARE(marks(), QStringLiteral("OXOOXXXOO"));
        QCOMPARE(control<Panel3D>(w, "SSPanel2")->caption(),
            QStringLiteral("Sorry! The Cat Wins This Game!"));
        QCOMPARE(control<Panel3D>(w, "SSPanel2")->foreColor(), paletteColor(5));
        for (int i = 0; i < 9; ++i)
            QCOMPARE(control<Panel3D>(w, arrayName("SSPanel1", i))->backColor(), paletteColor(13));
        QCOMPARE(control<QLabel>(w, arrayName("Label1", 2))->text(), QStringLiteral("1"));
        QCOMPARE(control<QLabel>(w, arrayName("Label1", 0))->text(), QStringLiteral("1"));
        QCOMPARE(control<QLabel>(w, arrayName("Label1", 1))->text(), QStringLiteral("0"));
    }

    // Without choices on show the players answer aloud, ask for the answer with D and judge
    // themselves: a whole game to a win for O and one to a cat game.
    void gamesWithoutChoices()
    {
        installShippedFiles();
        QVERIFY(open());
        clickOption(control<QRadioButton>(w, arrayName("Option3D3", 1)));
        settle();
        QVERIFY(control<QAction>(w, "mOQ1N")->isChecked());
        QVERIFY(!control<Panel3D>(w, arrayName("Panel3D4", 0))->isVisible());
        QVERIFY(control<Panel3D>(w, "Panel3D7")->isEnabled());
        QCOMPARE(control<Panel3D>(w, "Panel3D7")->caption(),
            QStringLiteral("After Question is Displayed in Panel Above\r(Click Here or Press "
                           "D to Display Correct Answer)"));
        start();
        // X misses its first question, O takes 4, X 0, O 2, X 8 (wrong), O 6: O wins 2-4-6.
        const QList<QPair<int, bool>> moves { { 0, false }, { 4, true }, { 0, true }, { 2, true },
            { 8, false }, { 6, true } };
        for (const auto &[square, right] : moves) {
            clickSquare(square);
            QCOMPARE(control<Panel3D>(w, "Panel3D7")->caption(),
                QStringLiteral("(Click Here or Press D to Display Correct Answer)"));
            QVERIFY(!Form9TestSeam::choices(w).questionText.startsWith(QLatin1Char('1')));
            // Only D counts in this mode.
            QTest::keyClick(control<QPushButton>(w, "Command1"), 'a');
            settle();
            QVERIFY(!control<QPushButton>(w, arrayName("Command4", 0))->isVisible());
            judge(right);
            QCOMPARE(control<Panel3D>(w, "Panel3D7")->caption(),
                QStringLiteral("The Correct Answer Is:\r") + Form9TestSeam::choices(w).correctAnswer
                    + QStringLiteral("\r "));
            QVERIFY(!control<QPushButton>(w, arrayName("Command4", 0))->isVisible()
                && !control<QAction>(w, "mOY")->isVisible());
        }
        QCOMPARE(marks(), QStringLiteral("X.O.O.O.."));
        QCOMPARE(
            control<Panel3D>(w, "SSPanel2")->caption(), QStringLiteral("Player O Wins This Game!"));
        QCOMPARE(control<QLabel>(w, arrayName("Label1", 1))->text(), QStringLiteral("1"));

        // After an O win X begins. X 4, O 0, X 8, O 2, X 1, O 7, X 3, O 5, X 6: a cat game.
        start();
        QCOMPARE(
            control<Panel3D>(w, "SSPanel2")->caption(), QStringLiteral("Player X Select A Topic"));
        for (int square : { 4, 0, 8, 2, 1, 7, 3, 5, 6 }) {
            clickSquare(square);
            judge(true);
        }
        QCOMPARE(marks(), QStringLiteral("OXOXXOXOX"));
        QCOMPARE(control<Panel3D>(w, "SSPanel2")->caption(),
            QStringLiteral("Sorry! The Cat Wins This Game!"));
        QCOMPARE(control<QLabel>(w, arrayName("Label1", 2))->text(), QStringLiteral("1"));
    }

    // A wrong choice: the right panel blue with white text and emphasised, the chosen one red
    // with grey text, the result on two lines, the turn passed without the square, and the
    // no-drop pointer kept for a second when the wrong-answer sound is no wave file.
    void wrongChoice()
    {
        installFixture(3);
        QVERIFY(open());
        IncorrectSound = QStringLiteral("99");
        start();
        clickSquare(4);
        const int right = Form9TestSeam::choices(w).correctChoice;
        const int chosen = (right + 2) % 4;
        const QDateTime before = env->host.now();
        QTest::keyClick(control<QPushButton>(w, "Command1"), char('A' + chosen), Qt::ShiftModifier);
        settle();
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D4", right))->backColor(), paletteColor(1));
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D4", right))->foreColor(), paletteColor(15));
        QVERIFY(control<Panel3D>(w, arrayName("Panel3D4", right))->property("emphasis").toBool());
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D4", chosen))->backColor(), paletteColor(4));
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D4", chosen))->foreColor(), paletteColor(7));
        QCOMPARE(control<Panel3D>(w, "Panel3D5")->caption(),
            QStringLiteral("  Incorrect!  Correct Answer is: \rRight"));
        QCOMPARE(control<Panel3D>(w, "Panel3D5")->foreColor(), paletteColor(4));
        QCOMPARE(marks(), QStringLiteral("........."));
        QCOMPARE(
            control<Panel3D>(w, "SSPanel2")->caption(), QStringLiteral("Player O Select A Topic"));
        QVERIFY(env->host.pointers.contains(Pointer::NoDrop));
        QCOMPARE(env->host.pointers.last(), Pointer::Default);
        QVERIFY(before.msecsTo(env->host.now()) >= 1000);
        // A second answer to the same question changes nothing.
        QTest::mouseClick(
            control<Panel3D>(w, arrayName("Panel3D4", right)), Qt::LeftButton, {}, QPoint(5, 5));
        settle();
        QCOMPARE(env->host.lastText(), QStringLiteral("Please Click Topic to Continue"));
        QCOMPARE(marks(), QStringLiteral("........."));
    }

    // An answer whose text ends with the correct one is wrong: "14" is not "4".
    void suffixAnswerIsWrong()
    {
        installFixture(3, "4", "*4*14*24*44*");
        QVERIFY(open());
        start();
        clickSquare(0);
        const int slot14 = int(std::find(Form9TestSeam::choices(w).choices.begin(),
                                   Form9TestSeam::choices(w).choices.end(), QStringLiteral("14"))
            - Form9TestSeam::choices(w).choices.begin());
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D4", slot14))->caption(),
            QStringLiteral("%1 - 14").arg(QChar('A' + slot14)));
        QTest::mouseClick(
            control<Panel3D>(w, arrayName("Panel3D4", slot14)), Qt::LeftButton, {}, QPoint(5, 5));
        settle();
        QVERIFY(
            control<Panel3D>(w, "Panel3D5")->caption().startsWith(QLatin1String("  Incorrect!")));
        QCOMPARE(marks(), QStringLiteral("........."));
    }

    // A question of 255 characters or more is shown on the label over the question panel,
    // in its middle, and the panel's own caption is empty.
    void longQuestion()
    {
        const QByteArray text = "Question 1-1? " + QByteArray(260, 'w');
        for (const QString &name : QuestionFiles)
            env->writeFile(name,
                fixtureFile(1, "2", "*Right*Wrong one*Wrong two*Wrong three*")
                    .replace("Question 1-1?", text));
        QVERIFY(open());
        start();
        clickSquare(4);
        QCOMPARE(control<Panel3D>(w, "Panel3D3")->caption(), QString());
        QVERIFY(control<QLabel>(w, "Label2")->isVisible());
        QCOMPARE(control<QLabel>(w, "Label2")->text(), QString::fromLatin1(text));
        const int middle
            = control<QLabel>(w, "Label2")->y() + control<QLabel>(w, "Label2")->height() / 2;
        QVERIFY(qAbs(middle - control<Panel3D>(w, "Panel3D3")->height() / 2) <= 1);
        answerByKey(true);
        // Choosing the answer mode again brings the idle question panel back.
        clickOption(control<QRadioButton>(w, arrayName("Option3D3", 1)));
        settle();
        QVERIFY(!control<QLabel>(w, "Label2")->isVisible());
        QCOMPARE(control<Panel3D>(w, "Panel3D3")->caption(),
            QStringLiteral("Questions Will Be Displayed in This Panel"));
    }

    // Refused clicks tell the players what to do and change nothing.
    void refusedClicks()
    {
        installFixture(3);
        QVERIFY(open());
        clickSquare(0);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Activity Directions"));
        QCOMPARE(env->host.lastText(), QStringLiteral("Please Click Start to Continue"));
        QCOMPARE(env->host.boxes.last().spec.icon, MsgIcon::Exclamation);
        QVERIFY(env->host.sounds.contains(QStringLiteral("<beep>")));
        start();
        QTest::mouseClick(
            control<Panel3D>(w, arrayName("Panel3D4", 0)), Qt::LeftButton, {}, QPoint(5, 5));
        settle();
        QCOMPARE(env->host.lastText(), QStringLiteral("Please Click Topic to Continue"));
        clickSquare(0);
        const QString question = control<Panel3D>(w, "Panel3D3")->caption();
        const int boxes = int(env->host.boxes.size());
        clickSquare(0);
        clickSquare(5);
        QCOMPARE(env->host.boxes.size(), boxes + 2);
        QCOMPARE(env->host.lastText(), QStringLiteral("Please Click Topic to Continue"));
        QCOMPARE(control<Panel3D>(w, "Panel3D3")->caption(), question);
        QCOMPARE(
            control<Panel3D>(w, arrayName("SSPanel1", 5))->bevelOuter(), Panel3D::Bevel::Raised);
        answerByKey(true);
        clickSquare(0);
        QCOMPARE(env->host.lastText(), QStringLiteral("Please Click Topic to Continue"));
    }

    // Every question of a level is asked once before the notice names the level by its digit.
    void levelNotice()
    {
        installFixture(2);
        QVERIFY(open());
        clickOption(control<QRadioButton>(w, arrayName("Option3D1", 2)));
        settle();
        QCOMPARE(Form9TestSeam::questionLevel(w), qint16(3));
        QVERIFY(control<QAction>(w, "mOQ230")->isChecked());
        start();
        // One square of a known topic: each topic keeps its own record of questions asked.
        const int square = 0;
        Form9TestSeam::dealTopic(w, square, TicTacToeBoard::Bible);
        QCOMPARE(control<Panel3D>(w, arrayName("SSPanel1", square))->caption(),
            QStringLiteral("Bible\rQuestions"));
        QSet<QString> asked;
        for (int round = 0; round < 2; ++round) {
            clickSquare(square);
            QVERIFY(!asked.contains(control<Panel3D>(w, "Panel3D3")->caption()));
            asked.insert(control<Panel3D>(w, "Panel3D3")->caption());
            answerByKey(false);
        }
        QVERIFY(env->host.boxes.isEmpty());
        clickSquare(square);
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Activity Information"));
        QCOMPARE(env->host.lastText(),
            QStringLiteral("All Level 3 questions for this Topic have been displayed!\rProgram "
                           "will begin randomly selecting \rfrom all Level 3 questions for "
                           "this Topic again."));
    }

    // Entries that cannot be asked (an empty answers field, an empty question, three answers)
    // leave the file usable: the window opens, and the picker passes them over as asked.
    void entriesThatCannotBeAskedAreSkipped()
    {
        installFixture(3);
        QByteArray bible = fixtureFile(3, "2", "*Right*Wrong one*Wrong two*Wrong three*");
        bible.replace(pair("2Question 1-2?", "*Right*Wrong one*Wrong two*Wrong three*"),
            pair("2Question 1-2?", "") + pair("", "*a*b*c*d*") + pair("2Question 1-4?", "*a*b*c*"));
        bible.replace(pair("2Question 1-3?", "*Right*Wrong one*Wrong two*Wrong three*"), "");
        env->writeFile(QStringLiteral("NTSCTXT.Fil"), bible);
        QVERIFY(open());
        QVERIFY(env->host.boxes.isEmpty());
        QVERIFY(w->isVisible());
        start();
        const int square = 0;
        Form9TestSeam::dealTopic(w, square, TicTacToeBoard::Bible);
        QCOMPARE(control<Panel3D>(w, arrayName("SSPanel1", square))->caption(),
            QStringLiteral("Bible\rQuestions"));
        for (int round = 0; round < 3; ++round) {
            clickSquare(square);
            QCOMPARE(control<Panel3D>(w, "Panel3D3")->caption(), QStringLiteral("Question 1-1?"));
            // The one question fit to ask is shown, and then the level starts over.
            QCOMPARE(env->host.boxes.size(), round);
            answerByKey(false);
        }
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Activity Information"));
    }

    // Without choices on show, a level whose every question needs them tells the players
    // and releases the square instead of skipping questions without end.
    void levelThatNeedsChoices()
    {
        installFixture(3, "1");
        QVERIFY(open());
        clickOption(control<QRadioButton>(w, arrayName("Option3D3", 1)));
        settle();
        start();
        clickSquare(4);
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Activity Directions"));
        QVERIFY(env->host.lastText().startsWith(
            QLatin1String("The questions of this Topic and Level can only be answered")));
        QCOMPARE(
            control<Panel3D>(w, arrayName("SSPanel1", 4))->bevelOuter(), Panel3D::Bevel::Raised);
        QVERIFY(control<QGroupBox>(w, "Frame3D3")->isEnabled()
            && control<QGroupBox>(w, "Frame3D1")->isEnabled());
        QCOMPARE(
            control<Panel3D>(w, "SSPanel2")->caption(), QStringLiteral("Player X Select A Topic"));
        // Multiple Choice asks them.
        clickOption(control<QRadioButton>(w, arrayName("Option3D3", 0)));
        settle();
        clickSquare(4);
        // A level 1 question of the fixture, its type digit taken off.
        QVERIFY2(QRegularExpression(QStringLiteral("^Question 1-[123]\\?$"))
                     .match(control<Panel3D>(w, "Panel3D3")->caption())
                     .hasMatch(),
            qPrintable(control<Panel3D>(w, "Panel3D3")->caption()));
    }

    // The menu items mirror the option buttons.
    void menusMirrorOptions()
    {
        installFixture(3);
        QVERIFY(open());
        control<QAction>(w, "mOQ2Com")->trigger();
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D1", 4))->isChecked());
        QCOMPARE(Form9TestSeam::questionLevel(w), qint16(5));
        QCOMPARE(Form9TestSeam::computerSelectsLevel(w), qint16(1));
        control<QAction>(w, "mOQ220")->trigger();
        QCOMPARE(Form9TestSeam::computerSelectsLevel(w), qint16(0));
        QVERIFY(control<QAction>(w, "mOQ220")->isChecked()
            && !control<QAction>(w, "mOQ2Com")->isChecked());
        control<QAction>(w, "mOTB")->trigger();
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D2", 1))->isChecked());
        QVERIFY(
            control<QAction>(w, "mOTB")->isChecked() && !control<QAction>(w, "mOTO")->isChecked());
        control<QAction>(w, "mOQ1N")->trigger();
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D3", 1))->isChecked());
        QCOMPARE(Form9TestSeam::answerMode(w), qint16(1));
        control<QAction>(w, "mOQ1M")->trigger();
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D4", 1))->caption(),
            QStringLiteral("Answers Will"));
        QVERIFY(!control<Panel3D>(w, "Panel3D7")->isEnabled());
        control<QAction>(w, "mOS")->trigger();
        QVERIFY(!control<QPushButton>(w, "Command2")->isEnabled());
        // With Between Players the free squares are dealt again after every judged question,
        // and the taken squares keep their marks.
        clickSquare(4);
        answerByKey(true);
        QCOMPARE(control<Panel3D>(w, arrayName("SSPanel1", 4))->caption(), QStringLiteral("X"));
        for (int i = 0; i < 9; ++i) {
            if (i != 4)
                QVERIFY(!control<Panel3D>(w, arrayName("SSPanel1", i))->caption().isEmpty());
        }
    }
};

QTEST_MAIN(TestForm9)
#include "tst_form9.moc"
