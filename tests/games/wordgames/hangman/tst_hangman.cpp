// The hangman window: its load, Start/Next, guesses by button and key, the figure drawn in
// order or at random, the lost and won words, the options and their menus, the panel colour
// with its conflict and save question, and closing while a word's ending still runs.
#include "ActivityRegistry.h"
#include "ChromeTestSeam.h"
#include "Colors.h"
#include "Controls.h"
#include "Cordane1.h"
#include "FakeHost.h"
#include "Found.h"
#include "FrameControls.h"
#include "Hangman.h"
#include "HangmanTestSeam.h"
#include "Panel3D.h"
#include "RandomTestSeam.h"
#include "ScreenReader.h"
#include "SettingsFiles.h"
#include "Startfrm.h"
#include "StatusBar.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "WindowControls.h"
#include "WindowSteps.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace pastimo;
using namespace Cordane1;

namespace {

QColor palette(int index)
{
    return colorFromNumber(QBColor(index));
}

// Calls a step once, the first time a widget moves past a limit (used to close the window in
// the middle of an animation).
class MoveWatcher : public QObject
{
public:
    std::function<bool(const QPoint &)> when;
    std::function<void()> then;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Move && then && when(static_cast<QWidget *>(watched)->pos())) {
            auto step = std::move(then);
            then = nullptr;
            QTimer::singleShot(0, step);
        }
        return false;
    }
};

} // namespace

class TestHangman : public QObject
{
    Q_OBJECT

private:
    TestEnvironment *env = nullptr;
    Hangman *w = nullptr;

    [[nodiscard]] bool open()
    {
        w = Hangman::instance();
        return openOverMain(w);
    }
    void start()
    {
        QTest::mouseClick(control<QPushButton>(w, "Command2"), Qt::LeftButton);
        settle();
    }
    // Start with a chosen level 1 word in place of the drawn one (of the same length).
    void startWith(const QString &word)
    {
        start();
        QCOMPARE(int(HangmanTestSeam::game(w).wordLength()), word.size());
        HangmanTestSeam::replaceWord(w, word);
        QCOMPARE(HangmanTestSeam::game(w).currentWord(), word);
    }
    void typeKey(char key)
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, key);
        settle();
    }
    // A capital typed with Shift, as the keyboard sends it: the letter's key, its capital text.
    void typeWithShift(char capital)
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(Qt::Key_A + (capital - 'A')),
            QString(QLatin1Char(capital)), Qt::ShiftModifier);
        settle();
    }
    void clickLetter(QChar letter)
    {
        QTest::mouseClick(control<QPushButton>(w, arrayName("SSCommand1", letter.unicode() - 'A')),
            Qt::LeftButton);
        settle();
    }
    QString slotText() const
    {
        QString s;
        for (int i = 0; i < HangmanTestSeam::game(w).wordLength(); ++i)
            s += control<Panel3D>(w, arrayName("SSPanel3", i))->caption().isEmpty()
                ? QStringLiteral(".")
                : control<Panel3D>(w, arrayName("SSPanel3", i))->caption();
        return s;
    }
    // Whether a figure part (1..9) shows; a part without shapes fails the case (Found.h).
    bool partShown(int part, const CallSite &at = CallSite::current()) const
    {
        const QList<HangmanShape *> shapes = HangmanTestSeam::partShapes(w, part);
        if (shapes.isEmpty()) {
            failNotFound(QStringLiteral("the shapes of figure part %1").arg(part), at);
            return false;
        }
        return !shapes.first()->isHidden();
    }
    int partsShown() const
    {
        int n = 0;
        for (int part = 1; part <= 9; ++part)
            if (partShown(part))
                ++n;
        return n;
    }
    QList<char> missingKeys() const
    {
        QList<char> keys;
        for (char c = 'a'; c <= 'z'; ++c)
            if (!HangmanTestSeam::game(w).currentWord().contains(QChar(c).toUpper()))
                keys << c;
        return keys;
    }

private slots:
    void init()
    {
        env = new TestEnvironment;
        RandomTestSeam::setState(77);
    }
    void cleanup()
    {
        Hangman::destroyInstance();
        Startfrm::destroyInstance();
        delete env;
        env = nullptr;
    }

    // A fresh window: level 1 and in order selected with their menu checks, the level banner,
    // no slots, Start, the toolbar's own button and 16 disabled, the rope's strip in the
    // system colour and the other panels in the panel colour.
    void loadState()
    {
        // The sound settings window is there, as in the program: its button is offered.
        ActivityRegistry::registerWindow(ToolbarButtons::SoundInformation, [] {});
        QVERIFY(open());
        QCOMPARE(w->windowTitle(), QStringLiteral("Hangman"));
        QCOMPARE(
            ChromeTestSeam::statusText(w), QStringLiteral("Click Start to begin this activity"));
        QCOMPARE(control<QPushButton>(w, "Command2")->text(), QStringLiteral("&Start"));
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D1", 0))->isChecked());
        QVERIFY(control<QRadioButton>(w, arrayName("SSOption1", 0))->isChecked());
        QVERIFY(control<QAction>(w, arrayName("mOW1", 0))->isChecked());
        QVERIFY(
            control<QAction>(w, "mOHO")->isChecked() && !control<QAction>(w, "mOHR")->isChecked());
        QVERIFY(
            control<QAction>(w, "mOS")->isVisible() && !control<QAction>(w, "mON")->isVisible());
        QVERIFY(control<Panel3D>(w, "SSPanel15")->isVisible());
        QCOMPARE(control<Panel3D>(w, "SSPanel15")->caption(),
            QStringLiteral("Level 1 Word Level = 4 Letter Words"));
        for (int i = 0; i < 13; ++i)
            QVERIFY(control<Panel3D>(w, arrayName("SSPanel3", i))->isHidden());
        QVERIFY(!toolbarButton(topToolbar(w), ToolbarButtons::HangmanGame)->isEnabled());
        QVERIFY(!toolbarButton(topToolbar(w), ToolbarButtons::FamilyNamesEntry)->isEnabled());
        QVERIFY(toolbarButton(topToolbar(w), ToolbarButtons::SoundInformation)->isEnabled());
        QCOMPARE(control<Panel3D>(w, "SSPanel18")->backColor(), ChromeTestSeam::systemColor(w));
        QCOMPARE(control<Panel3D>(w, "SSPanel7")->backColor(),
            control<Panel3D>(w, "Panel3D1")->backColor());
        QCOMPARE(control<Panel3D>(w, "SSPanel19")->backColor(),
            control<Panel3D>(w, "Panel3D1")->backColor());
        QVERIFY(!Startfrm::instance()->isVisible());
    }

    // Before Start a letter, by button or small-letter key, brings the "Activity Start" message
    // only; a capital letter (Shift or Caps Lock), a digit or a mark does nothing at all.
    void guessBeforeStart()
    {
        QVERIFY(open());
        clickLetter(u'E');
        typeKey('e');
        QCOMPARE(env->host.boxes.size(), 2);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Activity Start"));
        QCOMPARE(env->host.lastText(), QStringLiteral("Please click Start to begin activity."));
        QVERIFY(control<QPushButton>(w, arrayName("SSCommand1", 4))->isEnabled());
        QCOMPARE(HangmanTestSeam::wrongGuessCount(HangmanTestSeam::game(w)), qint16(0));
        typeWithShift('C');
        typeKey('C'); // Caps Lock
        typeKey('7');
        typeKey('-');
        QCOMPARE(env->host.boxes.size(), 2);
        QVERIFY(control<QPushButton>(w, arrayName("SSCommand1", 2))->isEnabled());
    }

    void keyOpenedBoxAnswersKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    // The "Activity Start" box that a typed letter opens closes with Enter, Space or Escape
    // typed into it, once: the letter does not open it again.
    void keyOpenedBoxAnswersKeys()
    {
        QFETCH(int, key);
        QVERIFY(open());
        env->host.answerKey = Qt::Key(key);
        typeKey('a');
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Activity Start"));
        QCOMPARE(env->host.boxesLeftOpen, 0);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Start shows one empty slot per letter and disables Next, the options and their menus.
    void startShowsSlots()
    {
        QVERIFY(open());
        start();
        QCOMPARE(control<QPushButton>(w, "Command2")->text(), QStringLiteral("&Next"));
        QVERIFY(!control<QPushButton>(w, "Command2")->isEnabled());
        QVERIFY(!control<QGroupBox>(w, "Frame1")->isEnabled()
            && !control<QGroupBox>(w, "Frame3D1")->isEnabled());
        QVERIFY(!control<QAction>(w, "mOS")->isVisible() && control<QAction>(w, "mON")->isVisible()
            && !control<QAction>(w, "mON")->isEnabled());
        QVERIFY(
            !control<QAction>(w, "mOW")->isEnabled() && !control<QAction>(w, "mOH")->isEnabled());
        QVERIFY(control<Panel3D>(w, "SSPanel15")->isHidden());
        QCOMPARE(HangmanTestSeam::game(w).wordLength(), qint16(4));
        for (int i = 0; i < 13; ++i)
            QCOMPARE(control<Panel3D>(w, arrayName("SSPanel3", i))->isVisible(), i < 4);
        QCOMPARE(slotText(), QStringLiteral("...."));
        QCOMPARE(control<Panel3D>(w, "SSPanel8")->caption(),
            QStringLiteral("Please Click a Letter\ror Type a Letter."));
        QCOMPARE(partsShown(), 0);
    }

    // A typed small letter guesses as its button does; a repeated letter uncovers every
    // position; a capital, a letter guessed before, a digit, a punctuation mark or a letter
    // typed with Alt does nothing and costs nothing.
    void keyboardGuesses()
    {
        QVERIFY(open());
        startWith(QStringLiteral("BOOK"));
        typeKey('o');
        QCOMPARE(slotText(), QStringLiteral(".OO."));
        QCOMPARE(HangmanTestSeam::game(w).lettersFound(), qint16(2));
        QVERIFY(!control<QPushButton>(w, arrayName("SSCommand1", 'O' - 'A'))->isEnabled());
        QCOMPARE(control<Panel3D>(w, "SSPanel8")->caption(),
            QStringLiteral("Very Good!!!\rAt Least One Letter\rWas Found!"));
        typeKey('K'); // Caps Lock
        typeWithShift('K');
        QCOMPARE(slotText(), QStringLiteral(".OO."));
        QVERIFY(control<QPushButton>(w, arrayName("SSCommand1", 'K' - 'A'))->isEnabled());
        typeKey('k');
        QCOMPARE(slotText(), QStringLiteral(".OOK"));
        typeKey('o');
        typeKey('7');
        typeKey('-');
        QTest::keyClick(QApplication::focusWidget(), 'q', Qt::AltModifier);
        settle();
        QCOMPARE(HangmanTestSeam::wrongGuessCount(HangmanTestSeam::game(w)), qint16(0));
        typeKey('q');
        QCOMPARE(HangmanTestSeam::wrongGuessCount(HangmanTestSeam::game(w)), qint16(1));
        QCOMPARE(control<Panel3D>(w, "SSPanel8")->caption(),
            QStringLiteral("SORRY!!!\rNo Matching Letters\rWere Found!"));
        QCOMPARE(partsShown(), 1);
        QVERIFY(control<Panel3D>(w, "SSPanel16")->isHidden());
        QVERIFY(env->host.boxes.isEmpty());
    }

    // Letters typed while a guess waits are guessed after it, in the order typed; one typed
    // while the guess that wins the word runs does nothing.
    void keysTypedDuringWaits()
    {
        QVERIFY(open());
        startWith(QStringLiteral("BOOK"));
        // At the first wait of each guess (seen by the letter the window shows) the user types
        // the next letter; the window takes it when it next looks at its input.
        QList<char> typing { 'a', 'o', 't', 'b', 'k', 'z' };
        QString checked;
        env->host.onPause = [&] {
            const QString letter = control<Panel3D>(w, "SSPanel16")->caption();
            if (checked.endsWith(letter))
                return;
            checked += letter;
            if (typing.isEmpty())
                return;
            const QChar key = QLatin1Char(typing.takeFirst());
            const int code = key.toUpper().unicode();
            QWidget *target = QApplication::focusWidget();
            QCoreApplication::postEvent(
                target, new QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier, key));
            QCoreApplication::postEvent(
                target, new QKeyEvent(QEvent::KeyRelease, code, Qt::NoModifier, key));
        };
        typeKey('e');
        env->host.onPause = nullptr;
        QVERIFY(typing.isEmpty());
        QCOMPARE(checked, QStringLiteral("EAOTBK"));
        QCOMPARE(slotText(), QStringLiteral("BOOK"));
        QCOMPARE(HangmanTestSeam::game(w).wordsCorrect(), qint16(1));
        QCOMPARE(HangmanTestSeam::wrongGuessCount(HangmanTestSeam::game(w)), qint16(3));
        QVERIFY(control<QPushButton>(w, arrayName("SSCommand1", 'Z' - 'A'))->isEnabled());
    }

    // A found letter beeps and pauses a second after the check, except with the sound setting
    // "99" (and never for the letter that completes the word).
    void foundLetterSound_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<int>("seconds");
        QTest::newRow("beep") << "10" << 1 << 2;
        QTest::newRow("no sound") << "99" << 0 << 1;
    }
    void foundLetterSound()
    {
        QFETCH(QString, setting);
        QFETCH(int, beeps);
        QFETCH(int, seconds);
        CorrectSound = setting;
        QVERIFY(open());
        startWith(QStringLiteral("BOOK"));
        env->host.sounds.clear();
        const QDateTime before = env->host.now();
        typeKey('o');
        QCOMPARE(int(env->host.sounds.count(QStringLiteral("<beep>"))), beeps);
        QCOMPARE(before.secsTo(env->host.now()), seconds);
        QCOMPARE(control<Panel3D>(w, "SSPanel8")->foreColor(), palette(1));
    }

    // A word won with the mouse: the counter rises, the figure walks off, the thank-you panel
    // and "Click Next To Continue" show, Next takes the focus, and guesses do nothing more.
    void winWithMouse()
    {
        CorrectSound = QStringLiteral("99");
        QVERIFY(open());
        startWith(QStringLiteral("BOOK"));
        const int left = HangmanTestSeam::figurePosition(w).x();
        for (QChar c : { u'B', u'Z', u'O', u'K' })
            clickLetter(c);
        QCOMPARE(slotText(), QStringLiteral("BOOK"));
        QCOMPARE(HangmanTestSeam::game(w).wordsCorrect(), qint16(1));
        QCOMPARE(control<Panel3D>(w, "SSPanel12")->caption(), QStringLiteral("1"));
        QCOMPARE(HangmanTestSeam::figurePosition(w).x(), left + 3600);
        QCOMPARE(partsShown(), 9);
        QVERIFY(control<Panel3D>(w, "SSPanel10")->isVisible());
        QVERIFY(control<Panel3D>(w, "SSPanel18")->isHidden());
        const QList<HangmanShape *> head = HangmanTestSeam::partShapes(w, 1);
        VERIFY_FOUND(!head.isEmpty(), "the shapes of figure part 1");
        QVERIFY(head.first()->isVisible());
        for (int i = 1; i <= 3; ++i)
            QVERIFY(control<QWidget>(w, QStringLiteral("Shape%1").arg(i))->isHidden());
        QCOMPARE(
            control<Panel3D>(w, "SSPanel8")->caption(), QStringLiteral("Click Next To Continue"));
        QVERIFY(control<QPushButton>(w, "Command2")->isEnabled()
            && control<QPushButton>(w, "Command2")->hasFocus());
        QVERIFY(control<QGroupBox>(w, "Frame1")->isEnabled()
            && control<QAction>(w, "mON")->isEnabled());
        clickLetter(u'A');
        typeKey('e');
        QVERIFY(control<QPushButton>(w, arrayName("SSCommand1", 0))->isEnabled());
        QCOMPARE(HangmanTestSeam::wrongGuessCount(HangmanTestSeam::game(w)), qint16(1));
        // Next starts the following word with the gallows back.
        QTest::keyClick(control<QPushButton>(w, "Command2"), Qt::Key_Space);
        settle();
        QVERIFY(control<Panel3D>(w, "SSPanel10")->isHidden());
        QVERIFY(control<HangmanShape>(w, "Shape1")->isVisible());
        QCOMPARE(partsShown(), 0);
    }

    // Words lost on the keyboard: the tenth count loses, reached on the 10th miss at levels 1
    // and 2, the 9th at level 3, the 8th at 4 and the 7th at 5; the missing letters show in
    // red in their slots and on their buttons, the figure drops, the grave replaces the
    // gallows.
    void loseWithKeyboard_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("misses");
        QTest::newRow("1") << 1 << 10;
        QTest::newRow("2") << 2 << 10;
        QTest::newRow("3") << 3 << 9;
        QTest::newRow("4") << 4 << 8;
        QTest::newRow("5") << 5 << 7;
    }
    void loseWithKeyboard()
    {
        QFETCH(int, level);
        QFETCH(int, misses);
        QVERIFY(open());
        QTest::mouseClick(
            control<QRadioButton>(w, arrayName("Option3D1", level - 1)), Qt::LeftButton);
        QCOMPARE(HangmanTestSeam::wordLevel(HangmanTestSeam::game(w)), qint16(level - 1));
        start();
        const QChar first = HangmanTestSeam::game(w).currentWord().at(0);
        typeKey(first.toLower().toLatin1());
        const QList<char> keys = missingKeys();
        int typed = 0;
        while (HangmanTestSeam::game(w).wordsWrong() == 0 && typed < keys.size()) {
            typeKey(keys[typed++]);
            QCOMPARE(partsShown(),
                qMin(int(HangmanTestSeam::wrongGuessCount(HangmanTestSeam::game(w))), 9));
        }
        QCOMPARE(typed, misses);
        QCOMPARE(control<Panel3D>(w, "SSPanel14")->caption(), QStringLiteral("1"));
        QCOMPARE(slotText(), HangmanTestSeam::game(w).currentWord());
        for (int p = 0; p < HangmanTestSeam::game(w).wordLength(); ++p) {
            const bool guessed = HangmanTestSeam::game(w).currentWord().at(p) == first;
            QCOMPARE(control<Panel3D>(w, arrayName("SSPanel3", p))->foreColor(),
                palette(guessed ? 1 : 4));
        }
        const QChar missing = HangmanTestSeam::game(w).currentWord().at(
            HangmanTestSeam::game(w).currentWord().lastIndexOf(
                QRegularExpression(QStringLiteral("[^%1]").arg(first))));
        QCOMPARE(control<QPushButton>(w, arrayName("SSCommand1", missing.unicode() - 'A'))
                     ->palette()
                     .color(QPalette::ButtonText),
            palette(4));
        QCOMPARE(HangmanTestSeam::figurePosition(w).y(), 9499);
        QCOMPARE(HangmanTestSeam::ropeEnd(w), HangmanTestSeam::figurePosition(w).y());
        QVERIFY(control<Panel3D>(w, "SSPanel4")->isVisible());
        QVERIFY(control<HangmanShape>(w, "Shape1")->isHidden());
        QCOMPARE(
            control<Panel3D>(w, "SSPanel8")->caption(), QStringLiteral("Click Next To Continue"));
        QVERIFY(control<QPushButton>(w, "Command2")->isEnabled());
    }

    void figureOutOfSightIsNotRead_data()
    {
        QTest::addColumn<bool>("won");
        QTest::newRow("won") << true;
        QTest::newRow("lost") << false;
    }
    // Once a won word's figure has walked off, or a lost word's figure has dropped, out of the
    // figure area, a screen reader neither reads it nor offers it the focus, while it reads the
    // thank-you panel or the grave; Next brings the figure back into sight and into the reading.
    void figureOutOfSightIsNotRead()
    {
        QFETCH(bool, won);
        CorrectSound = QStringLiteral("99");
        QVERIFY(open());
        startWith(QStringLiteral("BOOK"));
        auto *figure = control<Panel3D>(w, "SSPanel1");
        QCOMPARE(figure->accessibleName(), QStringLiteral("Hangman figure"));
        QVERIFY(screenreader::shownControls(w).contains(figure));
        for (char key : won ? QByteArray("bok") : QByteArray("acdefghijl"))
            typeKey(key);
        QCOMPARE(
            HangmanTestSeam::game(w).wordsCorrect() + HangmanTestSeam::game(w).wordsWrong(), 1);
        // Nothing of the figure is left inside the figure area.
        const QRect area = control<Panel3D>(w, "SSPanel7")->rect();
        QVERIFY(!area.intersects(figure->geometry()));
        QVERIFY(figure->isVisible());
        QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(figure);
        QVERIFY(reading);
        QVERIFY(reading->state().invisible);
        QVERIFY(!reading->state().focusable);
        QCOMPARE(reading->childCount(), 0);
        const QList<const QObject *> shown = screenreader::shownControls(w);
        QVERIFY(!shown.contains(figure));
        QVERIFY(shown.contains(control<Panel3D>(w, won ? "SSPanel10" : "SSPanel4")));

        QTest::keyClick(control<QPushButton>(w, "Command2"), Qt::Key_Space);
        settle();
        QVERIFY(area.contains(figure->geometry()));
        QVERIFY(!reading->state().invisible);
        QVERIFY(screenreader::shownControls(w).contains(figure));
    }

    // In random order each count shows one new part (none drawn twice), up to all nine.
    void randomOrderDrawsEachPartOnce()
    {
        QVERIFY(open());
        control<QAction>(w, "mOHR")->trigger();
        QVERIFY(control<QRadioButton>(w, arrayName("SSOption1", 1))->isChecked());
        QVERIFY(
            control<QAction>(w, "mOHR")->isChecked() && !control<QAction>(w, "mOHO")->isChecked());
        QCOMPARE(HangmanTestSeam::hangmanDisplayOrder(HangmanTestSeam::game(w)), qint16(1));
        bool outOfOrder = false;
        for (int word = 0; word < 3; ++word) {
            env->host.clock = env->host.clock.addSecs(7);
            start();
            for (char key : missingKeys()) {
                const QList<int> before = [this] {
                    QList<int> shown;
                    for (int part = 1; part <= 9; ++part)
                        if (partShown(part))
                            shown << part;
                    return shown;
                }();
                typeKey(key);
                if (HangmanTestSeam::wrongGuessCount(HangmanTestSeam::game(w)) >= 10)
                    break;
                QCOMPARE(partsShown(), before.size() + 1);
                outOfOrder |= !partShown(int(before.size()) + 1);
            }
            QCOMPARE(partsShown(), 9);
        }
        QVERIFY(outOfOrder);
    }

    // Computer Selects from the menu: its option and check, the banner's text; the level is
    // drawn for each word.
    void computerSelectsMenu()
    {
        QVERIFY(open());
        control<QAction>(w, arrayName("mOW1", 5))->trigger();
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D1", 5))->isChecked());
        for (int i = 0; i < 6; ++i)
            QCOMPARE(control<QAction>(w, arrayName("mOW1", i))->isChecked(), i == 5);
        QCOMPARE(control<Panel3D>(w, "SSPanel15")->caption(),
            QStringLiteral("Computer Randomly Selects from All Words"));
        QTest::mouseClick(control<Panel3D>(w, "SSPanel15"), Qt::LeftButton);
        QVERIFY(control<Panel3D>(w, "SSPanel15")->isHidden());
        QCOMPARE(HangmanTestSeam::wordLevel(HangmanTestSeam::game(w)), qint16(5));
    }

    // The request after a level's last free word brings the "Word Usage" notice.
    void wordUsageNotice()
    {
        QVERIFY(open());
        HangmanTestSeam::useAllLevelOneWords(w);
        start();
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Word Usage"));
        QCOMPARE(env->host.lastText(),
            QStringLiteral("All Level 1 Words have been used!\r"
                           "The program will begin using Level 1 Words again."));
        QCOMPARE(env->host.boxes.last().spec.icon, MsgIcon::Information);
        QCOMPARE(HangmanTestSeam::level(HangmanTestSeam::game(w), 1).usedCount, qint16(1));
        QCOMPARE(HangmanTestSeam::game(w).wordLength(), qint16(4));
    }

    // Black, the gallows' colour, is refused with the conflict message and changes nothing.
    void colorConflictWithBlack()
    {
        QVERIFY(open());
        const QColor before = control<Panel3D>(w, "Panel3D1")->backColor();
        env->host.answers.enqueue(MsgAnswer::Yes);
        env->host.colorAnswers.enqueue(QColor(Qt::black));
        control<QAction>(w, "mOC")->trigger();
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Color Conflict"));
        QCOMPARE(env->host.lastText(),
            QStringLiteral(
                "Selected Color would cause a conflict with Text and Background Colors!"));
        QCOMPARE(control<Panel3D>(w, "Panel3D1")->backColor(), before);
        QCOMPARE(ChromeTestSeam::colorsDirty(w), qint16(0));
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Hangman"));
        const int shown = env->host.boxes.size();
        control<QPushButton>(w, "Command1")->click();
        QCOMPARE(env->host.boxes.size(), shown);
        QVERIFY(!ChromeTestSeam::isLoaded(w));
    }

    // A changed colour is offered for saving by Exit and by the close box alike; Yes stores
    // it in record 12 of "GColor2.Fil" and the next opening shows it.
    void colorSaveQuestion_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Exit") << false;
        QTest::newRow("close box") << true;
    }
    void colorSaveQuestion()
    {
        QFETCH(bool, closeBox);
        QVERIFY(open());
        env->host.answers.enqueue(MsgAnswer::Yes);
        env->host.colorAnswers.enqueue(QColor(0, 128, 0));
        control<QAction>(w, "mOC")->trigger();
        QCOMPARE(control<Panel3D>(w, "SSPanel19")->backColor(), QColor(0, 128, 0));
        QCOMPARE(control<Panel3D>(w, "SSPanel18")->backColor(), QColor(0, 128, 0));
        env->host.answers.enqueue(MsgAnswer::Yes);
        if (closeBox)
            w->close();
        else
            control<QPushButton>(w, "Command1")->click();
        settle();
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Color Changes"));
        QCOMPARE(env->host.lastText(), QStringLiteral("Save changes made to Panel Color?"));
        QCOMPARE(
            SettingsFiles::readText(SettingsFiles::HangmanPanelColor), QString::number(0x008000));
        QVERIFY(Startfrm::instance()->isVisible());
        w->Show();
        settle();
        QCOMPARE(control<Panel3D>(w, "Panel3D1")->backColor(), QColor(0, 128, 0));
        QCOMPARE(control<Panel3D>(w, "SSPanel18")->backColor(), ChromeTestSeam::systemColor(w));
    }

    // Closing the window while the figure drops or walks off stops the ending there: nothing
    // more is done to the closed window, and the next opening starts afresh.
    void closeDuringEnding_data()
    {
        QTest::addColumn<bool>("won");
        QTest::newRow("drop") << false;
        QTest::newRow("walk-off") << true;
    }
    void closeDuringEnding()
    {
        QFETCH(bool, won);
        CorrectSound = QStringLiteral("99");
        QVERIFY(open());
        startWith(QStringLiteral("BOOK"));
        const QPoint start = HangmanTestSeam::figurePosition(w);
        MoveWatcher watcher;
        watcher.when = [this, start](const QPoint &) {
            return HangmanTestSeam::figurePosition(w).x() > start.x() + 300
                || HangmanTestSeam::figurePosition(w).y() > start.y() + 600;
        };
        watcher.then = [this] { w->close(); };
        control<Panel3D>(w, "SSPanel1")->installEventFilter(&watcher);
        const QString keys = won ? QStringLiteral("bok") : QStringLiteral("acdefghijl");
        for (QChar k : keys) {
            if (!ChromeTestSeam::isLoaded(w))
                break;
            typeKey(k.toLatin1());
        }
        QVERIFY(!ChromeTestSeam::isLoaded(w));
        QVERIFY(Startfrm::instance()->isVisible());
        QVERIFY(control<Panel3D>(w, "SSPanel4")->isHidden());
        QVERIFY(control<Panel3D>(w, "SSPanel10")->isHidden());
        QVERIFY(
            control<Panel3D>(w, "SSPanel8")->caption() != QStringLiteral("Click Next To Continue"));
        QCOMPARE(
            HangmanTestSeam::game(w).wordsCorrect() + HangmanTestSeam::game(w).wordsWrong(), 0);
        QVERIFY(HangmanTestSeam::figurePosition(w).x() < start.x() + 3600);
        QVERIFY(HangmanTestSeam::figurePosition(w).y() < 9499);
        w->Show();
        settle();
        QCOMPARE(control<Panel3D>(w, "SSPanel12")->caption(), QStringLiteral("0"));
        QCOMPARE(control<Panel3D>(w, "SSPanel14")->caption(), QStringLiteral("0"));
        QCOMPARE(control<QPushButton>(w, "Command2")->text(), QStringLiteral("&Start"));
        QVERIFY(control<QPushButton>(w, "Command2")->isEnabled());
        for (int i = 0; i < 13; ++i)
            QVERIFY(control<Panel3D>(w, arrayName("SSPanel3", i))->isHidden());
    }

    // A right click on a letter button, a slot or an option offers the Options menu; on Start,
    // Exit and the rope it offers nothing.
    void rightClickMenu_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("menu");
        QTest::newRow("letter") << "SSCommand1_3" << true;
        QTest::newRow("slot") << "SSPanel3_0" << true;
        QTest::newRow("option") << "Option3D1_2" << true;
        QTest::newRow("figure") << "SSPanel1" << true;
        QTest::newRow("Start") << "Command2" << false;
        QTest::newRow("Exit") << "Command1" << false;
        QTest::newRow("rope") << "SSPanel18" << false;
    }
    void rightClickMenu()
    {
        QFETCH(QString, name);
        QFETCH(bool, menu);
        QVERIFY(open());
        QWidget *c = control<QWidget>(w, name);
        c->show();
        QTest::mouseClick(c, Qt::RightButton, {}, QPoint(2, 2));
        settle();
        QCOMPARE(optionsMenu(w)->isVisible(), menu);
        optionsMenu(w)->hide();
    }

    // The side toolbar's buttons: Panel Color, Sound, Help (context 2005), Exit.
    void sideToolbar()
    {
        QVERIFY(open());
        env->host.answers.enqueue(MsgAnswer::Cancel);
        ChromeTestSeam::SideToolbarButtonClick(w, 1);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Panel Color"));
        ChromeTestSeam::SideToolbarButtonClick(w, 3);
        QCOMPARE(env->host.helpTopics, QList<int>({ 2005 }));
        ChromeTestSeam::SideToolbarButtonClick(w, 4);
        QVERIFY(!ChromeTestSeam::isLoaded(w));
    }
};

QTEST_MAIN(TestHangman)
#include "tst_hangman.moc"
