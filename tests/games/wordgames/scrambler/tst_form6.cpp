// The word scrambler window: its start state, a word typed and checked at the keyboard, scores
// and accuracy, two players with the timer on, the options offered as buttons and menu items
// kept in step, Help Display and View Panels, the panel picture and colour, and closing.
#include "ActivityRegistry.h"
#include "ChromeTestSeam.h"
#include "Controls.h"
#include "Cordane1.h"
#include "FakeHost.h"
#include "Form6.h"
#include "Form6TestSeam.h"
#include "FrameControls.h"
#include "Legibility.h"
#include "OnScreen.h"
#include "Panel3D.h"
#include "Panel3DTestSeam.h"
#include "ScramblerFixture.h"
#include "SettingsFiles.h"
#include "Startfrm.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "Twips.h"
#include "WindowControls.h"
#include "WindowSteps.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace pastimo;
using namespace Cordane1;
using namespace onscreen;

namespace {

const QString LoadingErrorText = QStringLiteral(
    "The files used by this activity cannot be loaded.  Either the files are missing or "
    "corrupted.  Please re-install the program, if error continues, you may have a bad install "
    "disk(s), please write us and tell us what has occurred and we will send you a new disk(s).");

// A word file: level 1 holds the given words, levels 2 to 6 one word each.
QByteArray wordFile(const QStringList &levelOne)
{
    return scramblerfixture::wordFileOf({ levelOne, { QStringLiteral("HORSE") },
        { QStringLiteral("CASTLE") }, { QStringLiteral("BLANKET") }, { QStringLiteral("ELEPHANT") },
        { QStringLiteral("ASTRONAUT") } });
}

} // namespace

class TestForm6 : public QObject
{
    Q_OBJECT

private:
    TestEnvironment *env = nullptr;
    Form6 *w = nullptr;

    [[nodiscard]] bool open()
    {
        w = Form6::instance();
        return openOverMain(w);
    }

    // Typing on whichever control has the focus, as the keyboard does.
    void type(const QString &keys) { typeOnFocus(keys); }
    void press(Qt::Key key)
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, key);
        settle();
    }
    // The Players and Difficulty Level menu items of an option button's index.
    QAction *playersItem(int index) const
    {
        return control<QAction>(w, QStringLiteral("mOPl%1").arg(index + 1));
    }
    QAction *levelItem(int index) const
    {
        return control<QAction>(w, QStringLiteral("mOL%1").arg(index + 1));
    }
    void start()
    {
        QVERIFY(control<QPushButton>(w, "Command2")->isEnabled());
        QTest::mouseClick(control<QPushButton>(w, "Command2"), Qt::LeftButton);
        settle();
    }
    // Runs the countdown tick by tick until the attempt is checked; returns the seconds shown.
    QStringList runCountdown()
    {
        QStringList shown;
        const qint16 attempt = Form6TestSeam::game(w).currentAttempt();
        for (int i = 0; i < 40 && Form6TestSeam::game(w).currentAttempt() == attempt
             && control<QTimer>(w, "Timer1")->isActive();
             ++i) {
            Form6TestSeam::tick(w);
            shown << control<QLabel>(w, "Label3")->text();
        }
        return shown;
    }

    // What a screen reader reads of a control: its name, or its description.
    static QString readAs(QWidget *control, QAccessible::Text text = QAccessible::Name)
    {
        return QAccessible::queryAccessibleInterface(control)->text(text);
    }
    // The panels and labels of the window shown with a text that a screen reader reads as
    // something else (or as nothing).
    QStringList misreadReadouts() const
    {
        QStringList misread;
        const auto check = [&](QWidget *c, QString shown) {
            shown.replace(QLatin1Char('\r'), QLatin1Char(' '));
            shown = shown.simplified();
            if (c->isVisible() && !shown.isEmpty() && readAs(c).simplified() != shown)
                misread << QStringLiteral("%1 shows \"%2\", read \"%3\"")
                               .arg(c->objectName(), shown, readAs(c));
        };
        for (Panel3D *panel : w->findChildren<Panel3D *>())
            check(panel, panel->shownText());
        for (QLabel *label : w->findChildren<QLabel *>())
            check(label, label->text());
        return misread;
    }

    // The descriptions of the controls a screen reader finds shown, walking the window's
    // accessibility tree from the top.
    QStringList shownDescriptions() const
    {
        QStringList found;
        const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface *child = node->child(i);
                if (!child || child->state().invisible)
                    continue;
                found << child->text(QAccessible::Description);
                walk(child);
            }
        };
        walk(QAccessible::queryAccessibleInterface(w));
        return found;
    }

private slots:
    void init()
    {
        env = new TestEnvironment;
        DisplayMode = SmallerDisplay;
        BackgroundSetting = QVariant(qint64(0xC0C0C0));
        env->writeFile(QStringLiteral("WscOtxt.Fil"),
            wordFile({ QStringLiteral("CAT"), QStringLiteral("DOG"), QStringLiteral("SUN"),
                QStringLiteral("HAT") }));
    }

    void cleanup()
    {
        Form6::destroyInstance();
        Startfrm::destroyInstance();
        delete env;
        env = nullptr;
        w = nullptr;
    }

    // After loading: one player, timer off, level 1, Until Wrong; Start has the focus, Check is
    // off, the captions of the empty board are shown and the main window is hidden.
    void opensInItsStartState()
    {
        // The sound settings window is there, as in the program: its button is offered.
        ActivityRegistry::registerWindow(ToolbarButtons::SoundInformation, [] {});
        QVERIFY(open());
        QCOMPARE(w->windowTitle(), QStringLiteral("Word Scrambler"));
        QCOMPARE(
            ChromeTestSeam::statusText(w), QStringLiteral("Click Start to begin this activity"));
        QVERIFY(w->isVisible());
        QVERIFY(!Startfrm::instance()->isVisible());
        QCOMPARE(control<QPushButton>(w, "Command2")->text(), QStringLiteral("&Start"));
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command2"));
        QVERIFY(!control<QPushButton>(w, "Command1")->isEnabled());
        QVERIFY(!control<QAction>(w, "mOChk")->isEnabled());
        QVERIFY(!toolbarButton(sideToolbar(w), 2)->isEnabled());
        QVERIFY(!toolbarButton(topToolbar(w), 8)->isEnabled());
        QVERIFY(!toolbarButton(topToolbar(w), 16)->isEnabled());
        QVERIFY(toolbarButton(topToolbar(w), 17)->isEnabled());
        QVERIFY(control<QAction>(w, "mOS")->isVisible());
        QVERIFY(!control<QAction>(w, "mON")->isVisible());
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D1", 0))->isChecked()
            && playersItem(0)->isChecked());
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D2", 0))->isChecked()
            && !control<QAction>(w, "mOT")->isChecked());
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D3", 0))->isChecked()
            && levelItem(0)->isChecked());
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D4", 0))->isChecked()
            && control<QAction>(w, "mOPOUntil")->isChecked());
        QVERIFY(!control<QGroupBox>(w, "Frame1")->isEnabled());
        QVERIFY(!control<QAction>(w, "mOPO")->isEnabled());
        QVERIFY(!control<Panel3D>(w, "Panel3D13")->isVisible());
        QVERIFY(!control<Panel3D>(w, "Panel3D7")->isVisible());
        QVERIFY(control<Panel3D>(w, "Panel3D17")->isVisible()
            && control<Panel3D>(w, "Panel3D19")->isVisible());
        QVERIFY(control<QCheckBox>(w, "Check3D2")->isChecked()
            && control<QAction>(w, "mOV")->isChecked());
        QCOMPARE(control<Panel3D>(w, "Panel3D1")->caption(), QStringLiteral("Scrambled Word"));
        QCOMPARE(control<Panel3D>(w, "Panel3D3")->caption(), QStringLiteral("Information Panel"));
        QCOMPARE(control<Panel3D>(w, "Panel3D2")->caption(), QString());
        QCOMPARE(
            control<Panel3D>(w, "Panel3D17")->caption(), QStringLiteral("Level 1\rWords Used"));
        QCOMPARE(control<QLabel>(w, "Label2")->text(), QStringLiteral("0%"));
        QCOMPARE(control<QPushButton>(w, "Command3D1")->text(), QStringLiteral("First Attempt"));
        QCOMPARE(control<QPushButton>(w, "Command3D2")->text(), QStringLiteral("Second Attempt"));
        QCOMPARE(
            control<Panel3D>(w, arrayName("Panel3D10", 0))->caption(), QStringLiteral("Score"));
        QCOMPARE(
            control<Panel3D>(w, arrayName("Panel3D10", 1))->caption(), QStringLiteral("Accuracy"));
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D6", 4))->caption(), QString());
        QCOMPARE(Form6TestSeam::levelWordCount(Form6TestSeam::game(w))[0], qint16(4));
        QVERIFY(PrintFontColor.isEmpty());
        QVERIFY(env->host.boxes.isEmpty());
    }

    // One player at the keyboard: Start scrambles a level 1 word, typed letters appear in capitals
    // on the First Attempt box, Enter checks; 5 points and 100% accuracy, then 3 more points at
    // a second attempt: " 8" and 80%.
    void wordTypedCheckedAndScored()
    {
        QVERIFY(open());
        start();
        const QString word = Form6TestSeam::game(w).pickedWord();
        QVERIFY(QStringList({ "CAT", "DOG", "SUN", "HAT" }).contains(word));
        QVERIFY(control<Panel3D>(w, "Panel3D1")->caption() != word);
        QCOMPARE(control<Panel3D>(w, "Panel3D3")->caption(),
            QStringLiteral("Please Type First Attempt"));
        QCOMPARE(control<QPushButton>(w, "Command2")->text(), QStringLiteral("&Next"));
        QVERIFY(!control<QPushButton>(w, "Command2")->isEnabled());
        QVERIFY(control<QPushButton>(w, "Command1")->isEnabled()
            && control<QAction>(w, "mOChk")->isEnabled());
        QVERIFY(toolbarButton(sideToolbar(w), 2)->isEnabled());
        QVERIFY(!control<QGroupBox>(w, arrayName("Frame3D1", 0))->isEnabled()
            && !control<QAction>(w, "mOL")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command3D1"));
        QCOMPARE(control<QLabel>(w, "Label2")->text(), QStringLiteral("25%"));
        QCOMPARE(Panel3DTestSeam::floodPercent(control<Panel3D>(w, "Gauge1")), 25);

        type(word.toLower());
        QCOMPARE(control<QPushButton>(w, "Command3D1")->text(), word);
        type(QStringLiteral("x"));
        QCOMPARE(env->host.sounds.count(QStringLiteral("<beep>")), 1);
        press(Qt::Key_Return);
        QCOMPARE(control<Panel3D>(w, "Panel3D3")->caption(),
            QStringLiteral("Very Good - That is CORRECT!"));
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D8", 0))->caption(), QStringLiteral(" 5"));
        QCOMPARE(control<Panel3D>(w, "Panel3D18")->shownText(), QStringLiteral("100%"));
        QVERIFY(control<Panel3D>(w, "Panel3D7")->isVisible());
        QVERIFY(control<QPushButton>(w, "Command2")->isEnabled());
        QVERIFY(!control<QPushButton>(w, "Command1")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command2"));
        QVERIFY(control<QGroupBox>(w, arrayName("Frame3D1", 2))->isEnabled()
            && control<QAction>(w, "mOL")->isEnabled());

        press(Qt::Key_Space); // Next, from the keyboard
        QVERIFY(Form6TestSeam::game(w).pickedWord() != word);
        type(QStringLiteral("QQ"));
        QTest::mouseClick(control<QPushButton>(w, "Command1"), Qt::LeftButton);
        settle();
        QCOMPARE(control<Panel3D>(w, "Panel3D3")->caption(),
            QStringLiteral("Incorrect - Please Type Second Attempt"));
        QVERIFY(control<QPushButton>(w, "Command3D1")->property("spent").toBool());
        QVERIFY(control<QPushButton>(w, "Command3D2")->property("highlighted").toBool());
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command3D2"));
        type(Form6TestSeam::game(w).pickedWord());
        QCOMPARE(
            control<QPushButton>(w, "Command3D2")->text(), Form6TestSeam::game(w).pickedWord());
        QTest::mouseClick(control<QPushButton>(w, "Command3D2"), Qt::LeftButton);
        settle();
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D8", 0))->caption(), QStringLiteral(" 8"));
        QCOMPARE(control<Panel3D>(w, "Panel3D18")->shownText(), QStringLiteral("80%"));
        QCOMPARE(env->host.soundNames().size(), 4); // right, wrong, right, and the beep
    }

    // A solved word shows the picture panel while View Panels is on, and the player sees it
    // while the correct sound plays: the screen then shows it as it stands once the word is
    // done, where before the word it showed none.
    void solvedWordsPictureIsSeenDuringTheSound()
    {
        QVERIFY(open());
        start();
        const auto *picture = control<Panel3D>(w, "Panel3D7");
        const QRect area = areaOf(w, picture);
        const QImage before = onScreen(w);
        QImage duringSound;
        env->host.onSound = [&] {
            if (duringSound.isNull())
                duringSound = onScreen(w);
        };
        type(Form6TestSeam::game(w).pickedWord());
        press(Qt::Key_Return);
        env->host.onSound = nullptr;
        QCOMPARE(env->host.soundNames().size(), 1);
        QVERIFY(picture->isVisible());
        const QImage after = onScreen(w);
        QVERIFY(before.copy(area) != after.copy(area));
        QVERIFY2(duringSound.copy(area) == after.copy(area), "the picture panel is not drawn");
    }

    // A screen reader reads an attempt box as the attempt it shows, kept current; while it
    // shows nothing (a word is out and nothing is typed, or all was rubbed out) it is read by
    // what it is for, which is also its description.
    void attemptBoxesAreNamed()
    {
        QVERIFY(open());
        auto *first = control<QPushButton>(w, "Command3D1");
        auto *second = control<QPushButton>(w, "Command3D2");
        const auto read = [](QWidget *box, QAccessible::Text text = QAccessible::Name) {
            return QAccessible::queryAccessibleInterface(box)->text(text);
        };
        QCOMPARE(read(first), QStringLiteral("First Attempt"));
        QCOMPARE(read(second), QStringLiteral("Second Attempt"));
        QCOMPARE(read(first, QAccessible::Description), QStringLiteral("First attempt"));
        QCOMPARE(read(second, QAccessible::Description), QStringLiteral("Second attempt"));
        start();
        QCOMPARE(first->text(), QString());
        QCOMPARE(QApplication::focusWidget(), first);
        QCOMPARE(read(first), QStringLiteral("First attempt"));
        type(QStringLiteral("qz"));
        QCOMPARE(read(first), QStringLiteral("QZ"));
        press(Qt::Key_Backspace);
        QCOMPARE(read(first), QStringLiteral("Q"));
        press(Qt::Key_Backspace);
        QCOMPARE(first->text(), QString());
        QCOMPARE(read(first), QStringLiteral("First attempt"));
        type(QStringLiteral("qz"));
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), second);
        QCOMPARE(second->text(), QString());
        QCOMPARE(read(second), QStringLiteral("Second attempt"));
        QCOMPARE(read(first), QStringLiteral("QZ"));
        type(QStringLiteral("ab"));
        QCOMPARE(read(second), QStringLiteral("AB"));
    }

    // A screen reader reads each readout as the text or figure it shows, kept current, and what
    // it is for as its description: the accuracy ("60%" after a word solved at the second
    // attempt, "0%" again when the players change), the score, the words used.
    void readoutsAreReadAsTheyShow()
    {
        QVERIFY(open());
        auto *accuracy = control<Panel3D>(w, "Panel3D18");
        auto *score = control<Panel3D>(w, arrayName("Panel3D8", 0));
        auto *wordsUsed = control<QLabel>(w, "Label2");
        QCOMPARE(readAs(accuracy), QStringLiteral("0%"));
        QCOMPARE(readAs(accuracy, QAccessible::Description), QStringLiteral("Accuracy"));
        QCOMPARE(readAs(wordsUsed), QStringLiteral("0%"));
        QCOMPARE(readAs(wordsUsed, QAccessible::Description), QStringLiteral("Words used"));
        // The words-used bar shows no figure: it is read by what it stands for.
        QCOMPARE(readAs(control<Panel3D>(w, "Gauge1")), QStringLiteral("Words used"));
        QCOMPARE(misreadReadouts(), QStringList());

        start();
        QCOMPARE(readAs(wordsUsed), QStringLiteral("25%"));
        press(Qt::Key_Return); // an empty first attempt is wrong
        type(Form6TestSeam::game(w).pickedWord());
        press(Qt::Key_Return);
        QCOMPARE(accuracy->shownText(), QStringLiteral("60%"));
        QCOMPARE(readAs(accuracy), QStringLiteral("60%"));
        QCOMPARE(readAs(score), QStringLiteral("3"));
        QCOMPARE(readAs(score, QAccessible::Description), QStringLiteral("Score of player 1"));
        QCOMPARE(misreadReadouts(), QStringList());

        playersItem(1)->trigger();
        playersItem(0)->trigger();
        QCOMPARE(readAs(accuracy), QStringLiteral("0%"));
        QCOMPARE(misreadReadouts(), QStringList());
    }

    // With one player a screen reader finds no second player's score (inside Accuracy or
    // anywhere), also after a word is scored and after two players gave way to one; with two
    // players it finds both players' scores.
    void secondScoreIsReadOnlyWithTwoPlayers()
    {
        const QString second = QStringLiteral("Score of player 2");
        QVERIFY(open());
        QStringList found = shownDescriptions();
        QVERIFY2(found.contains(QStringLiteral("Accuracy")), qPrintable(found.join(u'|')));
        QVERIFY(found.contains(QStringLiteral("Score of player 1")));
        QVERIFY(!found.contains(second));
        start();
        type(Form6TestSeam::game(w).pickedWord());
        press(Qt::Key_Return);
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D8", 0))->caption(), QStringLiteral(" 5"));
        QVERIFY(!shownDescriptions().contains(second));

        QTest::mouseClick(control<QRadioButton>(w, arrayName("Option3D1", 1)), Qt::LeftButton);
        QCOMPARE(Form6TestSeam::game(w).playerCount(), qint16(2));
        found = shownDescriptions();
        QVERIFY(found.contains(QStringLiteral("Score of player 1")));
        QVERIFY(found.contains(second));
        QVERIFY(!found.contains(QStringLiteral("Accuracy")));

        playersItem(0)->trigger();
        QCOMPARE(Form6TestSeam::game(w).playerCount(), qint16(1));
        found = shownDescriptions();
        QVERIFY(found.contains(QStringLiteral("Accuracy")));
        QVERIFY(!found.contains(second));
    }

    // Both attempts wrong: the word is shown and no points are given; with Help Display on, the
    // word's help text appears after the first wrong attempt.
    void bothAttemptsWrongShowTheWord()
    {
        QVERIFY(open());
        QTest::mouseClick(control<QCheckBox>(w, "Check3D1"), Qt::LeftButton);
        QVERIFY(control<QAction>(w, "mOHD")->isChecked());
        QCOMPARE(control<Panel3D>(w, "Panel3D2")->caption(),
            QStringLiteral("Help Information will be Displayed Here."));
        start();
        const QString word = Form6TestSeam::game(w).pickedWord();
        press(Qt::Key_Return);
        QCOMPARE(control<Panel3D>(w, "Panel3D2")->caption(), scramblerfixture::helpFor(word));
        type(QStringLiteral("AB"));
        press(Qt::Key_Return);
        QCOMPARE(control<Panel3D>(w, "Panel3D3")->caption(),
            QStringLiteral("SORRY - Both Attempts Incorrect"));
        QCOMPARE(
            control<Panel3D>(w, "Panel3D2")->caption(), QStringLiteral("Correct word is: ") + word);
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D8", 0))->caption(), QString());
        QCOMPARE(control<Panel3D>(w, "Panel3D18")->shownText(), QStringLiteral("0%"));
        QVERIFY(control<QPushButton>(w, "Command3D2")->property("spent").toBool());
        QVERIFY(!control<Panel3D>(w, "Panel3D7")->isVisible());
        QVERIFY(control<QPushButton>(w, "Command2")->isEnabled());
        QCOMPARE(env->host.soundNames().size(), 2);
        // Help Display off, and on again between words: no help text is left over.
        control<QAction>(w, "mOHD")->trigger();
        QCOMPARE(control<Panel3D>(w, "Panel3D2")->caption(), QStringLiteral("Help Not Selected"));
        QVERIFY(!control<QCheckBox>(w, "Check3D1")->isChecked());
    }

    // Two players with the timer: the seconds are asked once; the countdown checks an empty
    // first attempt at zero and starts again for the second; Until Wrong keeps the turn after
    // a solved word, and a missed word passes it.
    void twoPlayersWithTheTimer()
    {
        QVERIFY(open());
        QTest::mouseClick(control<QRadioButton>(w, arrayName("Option3D1", 1)), Qt::LeftButton);
        QCOMPARE(Form6TestSeam::game(w).playerCount(), qint16(2));
        QVERIFY(playersItem(1)->isChecked() && !playersItem(0)->isChecked());
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D6", 4))->caption(),
            QStringLiteral("Player 1 Starts"));
        QCOMPARE(
            control<Panel3D>(w, arrayName("Panel3D10", 0))->caption(), QStringLiteral("Player 1"));
        QCOMPARE(
            control<Panel3D>(w, arrayName("Panel3D10", 1))->caption(), QStringLiteral("Player 2"));
        QVERIFY(control<QGroupBox>(w, "Frame1")->isEnabled()
            && control<QAction>(w, "mOPO")->isEnabled());
        QVERIFY(!control<Panel3D>(w, "Panel3D18")->isVisible());
        QTest::mouseClick(control<QRadioButton>(w, arrayName("Option3D2", 1)), Qt::LeftButton);
        QVERIFY(control<QAction>(w, "mOT")->isChecked());
        QVERIFY(control<Panel3D>(w, "Panel3D13")->isVisible());

        env->host.inputAnswers.enqueue(QStringLiteral("5"));
        start();
        QCOMPARE(env->host.inputPrompts.size(), 1);
        QCOMPARE(env->host.inputPrompts.first(),
            QStringLiteral("Timer will count down to Zero(0) and then check your Word, please "
                           "enter number of Seconds (Between 3 and 30)."));
        QCOMPARE(control<Panel3D>(w, "Panel3D3")->caption(),
            QStringLiteral("Player 1 Please Type First Attempt"));
        QCOMPARE(
            control<Panel3D>(w, arrayName("Panel3D6", 4))->caption(), QStringLiteral("Player 1"));
        QVERIFY(control<QTimer>(w, "Timer1")->isActive());
        QCOMPARE(control<QTimer>(w, "Timer1")->interval(), 1000);
        QCOMPARE(Panel3DTestSeam::floodPercent(control<Panel3D>(w, "Panel3D13")), 100);
        QCOMPARE(runCountdown(), QStringList({ "05", "04", "03", "02", "01", "00" }));
        QCOMPARE(Form6TestSeam::game(w).currentAttempt(), qint16(2));
        QCOMPARE(Panel3DTestSeam::floodPercent(control<Panel3D>(w, "Panel3D13")), 100);
        Form6TestSeam::tick(w);
        QCOMPARE(control<QLabel>(w, "Label3")->text(), QStringLiteral("05"));
        type(Form6TestSeam::game(w).pickedWord());
        press(Qt::Key_Return);
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D8", 0))->caption(), QStringLiteral(" 3"));
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D6", 4))->caption(),
            QStringLiteral("Player 1 Again"));
        QVERIFY(!control<QTimer>(w, "Timer1")->isActive());

        start();
        QCOMPARE(env->host.inputPrompts.size(), 1);
        QVERIFY(control<QTimer>(w, "Timer1")->isActive());
        QCOMPARE(runCountdown().size(), 6);
        QCOMPARE(runCountdown().size(), 6);
        QCOMPARE(control<Panel3D>(w, "Panel3D3")->caption(),
            QStringLiteral("SORRY - Both Attempts Incorrect"));
        QCOMPARE(
            control<Panel3D>(w, arrayName("Panel3D6", 4))->caption(), QStringLiteral("Player 2"));
        QVERIFY(control<Panel3D>(w, arrayName("Panel3D10", 1))->isEnabled());
        QVERIFY(!control<Panel3D>(w, arrayName("Panel3D10", 0))->isEnabled());
        start();
        QCOMPARE(control<Panel3D>(w, "Panel3D3")->caption(),
            QStringLiteral("Player 2 Please Type First Attempt"));
        type(Form6TestSeam::game(w).pickedWord());
        press(Qt::Key_Return);
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D8", 1))->caption(), QStringLiteral(" 5"));
    }

    // The seconds question answered with too few seconds, nothing or Cancel leaves the timer off:
    // the Off button and the menu item follow and the word is played without the countdown.
    void secondsRefusedLeaveTheTimerOff_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("2") << QStringLiteral("2");
        QTest::newRow("empty or Cancel") << QString();
    }
    void secondsRefusedLeaveTheTimerOff()
    {
        QFETCH(QString, answer);
        QVERIFY(open());
        control<QAction>(w, "mOT")->trigger();
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D2", 1))->isChecked());
        env->host.inputAnswers.enqueue(answer);
        start();
        QVERIFY(!control<QTimer>(w, "Timer1")->isActive());
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D2", 0))->isChecked());
        QVERIFY(!control<QAction>(w, "mOT")->isChecked());
        QVERIFY(!control<Panel3D>(w, "Panel3D13")->isVisible());
        QCOMPARE(Form6TestSeam::game(w).timerActive(), qint16(0));
        QVERIFY(env->host.sounds.isEmpty());
        QVERIFY(PrintFontColor.isEmpty());
    }

    // Every side toolbar button runs its menu command: Panel Color asks (Cancel keeps the
    // colour), Help Display and View Panels switch, Help opens topic 2010, Exit closes.
    void sideToolbarButtons()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("has no menu command")));
        QVERIFY(open());
        env->host.answers.enqueue(MsgAnswer::Cancel);
        toolbarButton(sideToolbar(w), 1)->trigger();
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Panel Color"));
        QCOMPARE(ChromeTestSeam::colorsDirty(w), qint16(0));
        QVERIFY(!toolbarButton(sideToolbar(w), 2)->isEnabled());
        toolbarButton(sideToolbar(w), 3)->trigger();
        QVERIFY(control<QCheckBox>(w, "Check3D1")->isChecked()
            && control<QAction>(w, "mOHD")->isChecked());
        toolbarButton(sideToolbar(w), 4)->trigger();
        QVERIFY(!control<QCheckBox>(w, "Check3D2")->isChecked());
        toolbarButton(sideToolbar(w), 5)->trigger();
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Word Scrambler"));
        toolbarButton(sideToolbar(w), 6)->trigger();
        QCOMPARE(env->host.helpTopics, QList<int>({ 2010 }));
        toolbarButton(sideToolbar(w), 7)->trigger();
        QVERIFY(!w->isVisible());
        QCOMPARE(env->host.boxes.size(), 1);
    }

    // The timer option On checks the Timer menu item and shows the countdown panel, empty;
    // the menu item switches it off again.
    void timerOptionAndMenuItem()
    {
        QVERIFY(open());
        QTest::mouseClick(control<QRadioButton>(w, arrayName("Option3D2", 1)), Qt::LeftButton);
        QVERIFY(control<QAction>(w, "mOT")->isChecked());
        QVERIFY(control<Panel3D>(w, "Panel3D13")->isVisible());
        QCOMPARE(control<QLabel>(w, "Label3")->text(), QString());
        QCOMPARE(Form6TestSeam::game(w).timerOption(), qint16(2));
        QCOMPARE(Form6TestSeam::game(w).timerActive(), qint16(1));
        control<QAction>(w, "mOT")->trigger();
        QVERIFY(!control<QAction>(w, "mOT")->isChecked());
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D2", 0))->isChecked());
        QVERIFY(!control<Panel3D>(w, "Panel3D13")->isVisible());
        QCOMPARE(Form6TestSeam::game(w).timerActive(), qint16(0));
        start();
        QVERIFY(env->host.inputPrompts.isEmpty());
        QVERIFY(!control<QTimer>(w, "Timer1")->isActive());
    }

    // Each option's menu item selects its option button and runs the setter once; the button's
    // own click only clears the guard.
    void menuItemsMirrorTheOptionButtons()
    {
        QVERIFY(open());
        playersItem(2)->trigger();
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D1", 2))->isChecked());
        QVERIFY(playersItem(2)->isChecked() && !playersItem(0)->isChecked());
        QCOMPARE(Form6TestSeam::game(w).playerCount(), qint16(3));
        QVERIFY(control<Panel3D>(w, arrayName("Panel3D10", 2))->isVisible()
            && !control<Panel3D>(w, arrayName("Panel3D10", 3))->isVisible());
        QVERIFY(PrintFontColor.isEmpty());
        control<QAction>(w, "mOPONext")->trigger();
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D4", 1))->isChecked());
        QVERIFY(control<QAction>(w, "mOPONext")->isChecked()
            && !control<QAction>(w, "mOPOUntil")->isChecked());
        QCOMPARE(Form6TestSeam::game(w).playerOption(), qint16(1));
        levelItem(4)->trigger();
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D3", 4))->isChecked()
            && levelItem(4)->isChecked());
        QCOMPARE(Form6TestSeam::game(w).currentLevel(), qint16(5));
        QCOMPARE(
            control<Panel3D>(w, "Panel3D17")->caption(), QStringLiteral("Level 5\rWords Used"));
        // Choosing the option already selected runs the setter and leaves no guard behind.
        levelItem(4)->trigger();
        QVERIFY(PrintFontColor.isEmpty());
        QTest::mouseClick(control<QRadioButton>(w, arrayName("Option3D3", 1)), Qt::LeftButton);
        QCOMPARE(Form6TestSeam::game(w).currentLevel(), qint16(2));
        QVERIFY(levelItem(1)->isChecked() && !levelItem(4)->isChecked());
        // Back to one player: the score board and the player option return to one player's.
        playersItem(0)->trigger();
        QVERIFY(!control<QGroupBox>(w, "Frame1")->isEnabled()
            && !control<QRadioButton>(w, arrayName("Option3D4", 0))->isEnabled());
        QCOMPARE(
            control<Panel3D>(w, arrayName("Panel3D10", 0))->caption(), QStringLiteral("Score"));
    }

    // When every word of a level has been out, Next moves to the next level, selecting its
    // button and menu item; after level 6 comes level 1 again.
    void levelsMoveOnByThemselves()
    {
        // One word in each level: every Start after the first moves to the next level.
        env->writeFile(QStringLiteral("WscOtxt.Fil"), wordFile({ QStringLiteral("CAT") }));
        QVERIFY(open());
        const int levels[7] = { 1, 2, 3, 4, 5, 6, 1 };
        const char *const captions[7] = { "Level 1\rWords Used", "Level 2\rWords Used",
            "Level 3\rWords Used", "Level 4\rWords Used", "Level 5\rWords Used",
            "Level 6\rWords Used", "Level 1\rWords Used" };
        for (int i = 0; i < 7; ++i) {
            start();
            QCOMPARE(Form6TestSeam::game(w).currentLevel(), qint16(levels[i]));
            for (int b = 0; b < 6; ++b) {
                QCOMPARE(control<QRadioButton>(w, arrayName("Option3D3", b))->isChecked(),
                    b == levels[i] - 1);
                QCOMPARE(levelItem(b)->isChecked(), b == levels[i] - 1);
            }
            QCOMPARE(control<QLabel>(w, "Label2")->text(), QStringLiteral("100%"));
            QCOMPARE(control<Panel3D>(w, "Panel3D17")->caption(), QString::fromLatin1(captions[i]));
            QVERIFY(control<QPushButton>(w, "Command3D1")->property("highlighted").toBool());
            type(Form6TestSeam::game(w).pickedWord());
            press(Qt::Key_Return);
        }
        QVERIFY(PrintFontColor.isEmpty());
    }

    // View Panels off hides the side panels and the picture; on again shows the side panels.
    void viewPanels()
    {
        QVERIFY(open());
        start();
        type(Form6TestSeam::game(w).pickedWord());
        press(Qt::Key_Return);
        QVERIFY(control<Panel3D>(w, "Panel3D7")->isVisible());
        toolbarButton(sideToolbar(w), 4)->trigger();
        QVERIFY(!control<QCheckBox>(w, "Check3D2")->isChecked()
            && !control<QAction>(w, "mOV")->isChecked());
        QVERIFY(!control<Panel3D>(w, "Panel3D17")->isVisible()
            && !control<Panel3D>(w, "Panel3D19")->isVisible());
        QCOMPARE(Form6TestSeam::panelsHidden(w), qint16(1));
        start();
        type(Form6TestSeam::game(w).pickedWord());
        press(Qt::Key_Return);
        QVERIFY(!control<Panel3D>(w, "Panel3D7")->isVisible());
        control<QAction>(w, "mOV")->trigger();
        QVERIFY(control<Panel3D>(w, "Panel3D17")->isVisible()
            && control<Panel3D>(w, "Panel3D19")->isVisible());
        QVERIFY(!control<Panel3D>(w, "Panel3D7")->isVisible());
    }

    // Without its word file the window reports the loading error and closes at once; the main
    // window comes back.
    void missingWordFileClosesTheWindow()
    {
        QFile::remove(QDir(env->folder()).filePath(QStringLiteral("WscOtxt.Fil")));
        showOverMain(w = Form6::instance());
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Loading Error"));
        QCOMPARE(env->host.lastText(), LoadingErrorText);
        QCOMPARE(env->host.boxes.first().spec.icon, MsgIcon::Critical);
        QVERIFY(!w->isVisible());
        QVERIFY(!ChromeTestSeam::isLoaded(w));
        QVERIFY(Startfrm::instance()->isVisible());
        QCOMPARE(ActivityMode, qint16(0));
        // With the file back, the next opening plays.
        env->writeFile(QStringLiteral("WscOtxt.Fil"), wordFile({ QStringLiteral("CAT") }));
        w->Show();
        settle();
        QVERIFY(w->isVisible());
        QCOMPARE(env->host.boxes.size(), 1);
    }

    // Every text of the window reads on its coloured panel, before a word and during one, when
    // the options are disabled: enabled text at 4.5 to 1 at least, disabled text at 3 to 1.
    void textsReadOnTheirPanels()
    {
        QVERIFY(open());
        QVERIFY2(legibility::illegibleTexts(w).isEmpty(),
            qPrintable(legibility::illegibleTexts(w).join(QStringLiteral("; "))));
        start();
        QVERIFY(!control<QRadioButton>(w, arrayName("Option3D3", 1))->isEnabled());
        QVERIFY2(legibility::illegibleTexts(w).isEmpty(),
            qPrintable(legibility::illegibleTexts(w).join(QStringLiteral("; "))));
        // The level buttons are not shrunk below the platform's own size.
        auto *level = control<QRadioButton>(w, arrayName("Option3D3", 0));
        QStyleOptionButton option;
        option.initFrom(level);
        QVERIFY(
            level->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, level).height()
            >= 13);
    }

    // The six Difficulty Level buttons stand where their design places them, each digit beside
    // its own button and farther from the next one, in the smaller and in the full display.
    void levelDigitsStandApart_data()
    {
        QTest::addColumn<int>("displayMode");
        QTest::newRow("smaller display") << int(SmallerDisplay);
        QTest::newRow("full screen") << 0;
    }
    void levelDigitsStandApart()
    {
        QFETCH(int, displayMode);
        DisplayMode = qint16(displayMode);
        QVERIFY(open());
        // The design's places inside the frame, in twips.
        const int lefts[6] = { 30, 420, 810, 1215, 1605, 2025 };
        const int widths[6] = { 375, 375, 375, 360, 360, 360 };
        struct Place
        {
            QRect indicator; // in the frame
            QRect text;
            QRect button;
        };
        QList<Place> places;
        for (int i = 0; i < 6; ++i) {
            auto *level = control<QRadioButton>(w, arrayName("Option3D3", i));
            QCOMPARE(level->text(), QString::number(i + 1));
            if (displayMode == SmallerDisplay) {
                QCOMPARE(level->geometry(),
                    QRect(twipsToPixels(lefts[i]), twipsToPixels(317), twipsToPixels(widths[i]),
                        twipsToPixels(259)));
            }
            QStyleOptionButton option;
            option.initFrom(level);
            option.text = level->text();
            const QStyle *style = level->style();
            const QRect indicator
                = style->subElementRect(QStyle::SE_RadioButtonIndicator, &option, level);
            const QRect room
                = style->subElementRect(QStyle::SE_RadioButtonContents, &option, level);
            const QRect text
                = QStyle::alignedRect(level->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                    level->fontMetrics().size(0, level->text()), room);
            places.append({ indicator.translated(level->pos()), text.translated(level->pos()),
                level->geometry() });
        }
        for (int i = 0; i < 6; ++i) {
            const Place &p = places[i];
            const QByteArray which = QByteArray::number(i + 1);
            // The digit fits its own button, two pixels or more from its circle.
            QVERIFY2(p.text.right() <= p.button.right(), which);
            const int ownGap = p.text.left() - p.indicator.right() - 1;
            QVERIFY2(ownGap >= 2, which);
            // Before the next button's circle it leaves a wider gap: it reads as its own
            // button's digit, not as the next one's.
            if (i < 5)
                QVERIFY2(places[i + 1].indicator.left() - p.text.right() - 1 > ownGap, which);
        }
    }

    // A word file without one playable word cannot be played either.
    void wordFileWithoutWordsClosesTheWindow()
    {
        env->writeFile(QStringLiteral("WscOtxt.Fil"), QByteArray("\"A\",\"one letter\"\r\n"));
        showOverMain(w = Form6::instance());
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Loading Error"));
        QVERIFY(!w->isVisible());
    }

    // Escape is Exit: a changed panel colour is offered for saving first ("Default" for the
    // system colour in record 36 of GColor1.Fil); the main window returns and the game's state
    // is cleared, so the next opening starts afresh.
    void escapeClosesAndSavesTheColour()
    {
        QVERIFY(open());
        QVERIFY(QTest::qWaitForWindowActive(w));
        start();
        env->host.answers.enqueue(MsgAnswer::No); // the system colour
        toolbarButton(sideToolbar(w), 1)->trigger();
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Word Scrambler"));
        env->host.answers.enqueue(MsgAnswer::Yes); // save it
        QTest::keyClick(w, Qt::Key_Escape);
        settle();
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Color Changes"));
        QCOMPARE(env->host.lastText(), QStringLiteral("Save changes made to Panel Color?"));
        QVERIFY(!w->isVisible());
        QVERIFY(Startfrm::instance()->isVisible());
        QCOMPARE(SettingsFiles::readText(SettingsFiles::WordScramblerPanelColor),
            QStringLiteral("Default"));
        QCOMPARE(Form6TestSeam::game(w).wordOut(), qint16(0));
        QCOMPARE(Form6TestSeam::game(w).totalWordCount(), 0);
        QCOMPARE(ActivityMode, qint16(0));
        w->Show();
        settle();
        QCOMPARE(control<QPushButton>(w, "Command2")->text(), QStringLiteral("&Start"));
        QVERIFY(control<QPushButton>(w, "Command2")->isEnabled());
        QCOMPARE(Form6TestSeam::game(w).possiblePoints(), qint16(0));
        QCOMPARE(Form6TestSeam::game(w).totalWordCount(), 9);
    }

    // The panel picture: text another window left in WorkString chooses it ("Hmm" after "Ap1",
    // "Ap1" otherwise), and both shared texts are empty afterwards.
    void panelPictureFollowsWorkString_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("after Ap1") << QStringLiteral("Ap1") << QStringLiteral("Hmm.bmp");
        QTest::newRow("after anything else") << QStringLiteral("xyz") << QStringLiteral("Ap1.bmp");
    }
    void panelPictureFollowsWorkString()
    {
        QFETCH(QString, left);
        QFETCH(QString, loaded);
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(QDir(env->folder()).filePath(loaded), "BMP"));
        QVERIFY(open());
        WorkString = left;
        Form6TestSeam::LoadPanelPicture(w);
        QVERIFY(!control<QLabel>(w, "Image2")->pixmap().isNull());
        QVERIFY(WorkString.isEmpty());
        QVERIFY(PrintFontColor.isEmpty());
    }

    // With two or more players the score panels form a 2 x 2 grid overlapping by 15 twips; with
    // one player the first two stand one above the other, 15 twips apart.
    void scorePanelArrangement()
    {
        QVERIFY(open());
        const int step = twipsToPixels(960 - 15);
        playersItem(3)->trigger();
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D10", 1))->x()
                - control<Panel3D>(w, arrayName("Panel3D10", 0))->x(),
            step);
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D10", 2))->y(),
            control<Panel3D>(w, arrayName("Panel3D10", 3))->y());
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D10", 2))->x(),
            control<Panel3D>(w, arrayName("Panel3D10", 0))->x());
        playersItem(0)->trigger();
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D10", 1))->x(),
            control<Panel3D>(w, arrayName("Panel3D10", 0))->x());
        QVERIFY(control<Panel3D>(w, arrayName("Panel3D10", 1))->y()
            > control<Panel3D>(w, arrayName("Panel3D10", 0))->y()
                + control<Panel3D>(w, arrayName("Panel3D10", 0))->height() - 2);
    }
};

QTEST_MAIN(TestForm6)
#include "tst_form6.moc"
