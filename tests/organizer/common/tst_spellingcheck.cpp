// The spelling check over a window's entries, the as-you-type autocorrect, and one check on
// the real Hunspell dictionary.

#include "FakeHost.h"
#include "FakeSpellingEngine.h"
#include "SpellCheckerTestSeam.h"
#include "SpellingCheck.h"
#include "SpellingCheckTestSeam.h"
#include "WindowSteps.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QQueue>
#include <QSet>
#include <QTest>

using namespace pastimo;

namespace {

// A window with fourteen entries, a checker on the fake engine and a scripted dialog.
struct Window
{
    QWidget face;
    QList<QLineEdit *> boxes;
    SpellChecker *checker = nullptr;
    SpellingCheck *check = nullptr;
    QQueue<SpellAnswer> answers;
    QList<int> askedAt; // the entry checked when each question came (-1: none shown)
    QStringList asked;
    int dirty = 0;

    Window()
    {
        auto engine = std::make_unique<FakeSpellingEngine>();
        engine->known = { QStringLiteral("meet"), QStringLiteral("at"), QStringLiteral("the"),
            QStringLiteral("office"), QStringLiteral("call"), QStringLiteral("home"),
            QStringLiteral("a"), QStringLiteral("lot"), QStringLiteral("of"),
            QStringLiteral("work") };
        checker = new SpellChecker(std::move(engine), &face);
        for (int i = 0; i < 14; ++i) {
            auto *box = new QLineEdit(&face);
            box->setObjectName(QStringLiteral("Text2_%1").arg(i));
            box->setMaxLength(45);
            boxes << box;
        }
        SpellingCheck::Config config;
        config.entries = boxes;
        config.markDirty = [this] { dirty = 1; };
        check = new SpellingCheck(checker, config, &face);
        SpellCheckerTestSeam::setDialog(*checker, [this](const SpellQuestion &q) {
            askedAt << entryShowing(q.word);
            asked << q.word;
            return answers.isEmpty() ? SpellAnswer { SpellAnswer::Ignore, {} } : answers.dequeue();
        });
    }

    // The entry being checked, as the user sees it: the one box that shows the questioned
    // word selected; -1 when no box, or more than one, shows a selection.
    int entryShowing(const QString &word) const
    {
        int showing = -1;
        for (int i = 0; i < boxes.size(); ++i) {
            if (!boxes[i]->hasSelectedText())
                continue;
            if (showing >= 0 || boxes[i]->selectedText() != word)
                return -1;
            showing = i;
        }
        return showing;
    }
};

} // namespace

class TestSpellingCheck : public QObject
{
    Q_OBJECT
private slots:
    // Entries without misspelled words (empty ones included) end with the "did not change"
    // message and leave the entries unchanged.
    void cleanRun()
    {
        TestEnvironment env;
        Window w;
        w.boxes[0]->setText(QStringLiteral("Meet at the office"));
        w.boxes[7]->setText(QStringLiteral("Call home"));
        w.check->RunSpellingCheck();
        QVERIFY(w.asked.isEmpty());
        QCOMPARE(env.host.boxes.size(), 1);
        QCOMPARE(env.host.lastTitle(), QStringLiteral("Spelling Check"));
        QCOMPARE(env.host.lastText(),
            QStringLiteral("Spelling Check did not change or did not find any misspelled "
                           "words!"));
        QCOMPARE(w.dirty, 0);
        QCOMPARE(w.boxes[7]->text(), QStringLiteral("Call home"));
        QCOMPARE(w.boxes[7]->cursorPosition(), 1);
    }

    // An accepted correction goes into its box, marks the entries changed and changes the
    // closing message; the questioned word was selected in its box.
    void correction()
    {
        TestEnvironment env;
        Window w;
        w.boxes[2]->setText(QStringLiteral("Meet at teh office"));
        QString selected;
        QObject::connect(w.checker, &SpellChecker::badWord, &w.face,
            [&] { selected = w.boxes[2]->selectedText(); });
        w.answers << SpellAnswer { SpellAnswer::Change, QStringLiteral("the") };
        w.check->RunSpellingCheck();
        QCOMPARE(w.askedAt, QList<int> { 2 });
        QCOMPARE(selected, QStringLiteral("teh"));
        QCOMPARE(w.boxes[2]->text(), QStringLiteral("Meet at the office"));
        QCOMPARE(w.dirty, 1);
        QCOMPARE(SpellingCheckTestSeam::spellChangeCount(*w.check), qint16(1));
        QCOMPARE(env.host.lastText(),
            QStringLiteral("Spelling Check has been canceled or has reached the end of "
                           "your entries"));
    }

    // Cancelling at box 3 checks no later box; with nothing changed before, the message says
    // nothing changed.
    void cancelAtBox3()
    {
        TestEnvironment env;
        Window w;
        w.boxes[3]->setText(QStringLiteral("teh"));
        w.boxes[5]->setText(QStringLiteral("wrod"));
        w.answers << SpellAnswer { SpellAnswer::Cancel, {} };
        w.check->RunSpellingCheck();
        QCOMPARE(w.asked, QStringList { QStringLiteral("teh") });
        QCOMPARE(w.boxes[5]->text(), QStringLiteral("wrod"));
        QCOMPARE(env.host.lastText(), QString::fromLatin1(SpellingCheck::NothingChanged));
        for (QLineEdit *box : w.boxes)
            QCOMPARE(box->maxLength(), 45);
    }

    // A box is checked with room for 100 characters; a correction that makes it longer than 45
    // leaves the first 45, and the box takes at most 45 again.
    void lengthLimit()
    {
        TestEnvironment env;
        Window w;
        w.boxes[0]->setText(QStringLiteral("teh ") + QString(40, QLatin1Char('a')));
        int limitDuringCheck = 0;
        SpellCheckerTestSeam::setDialog(*w.checker, [&](const SpellQuestion &q) {
            limitDuringCheck = w.boxes[0]->maxLength();
            return q.word == QLatin1String("teh")
                ? SpellAnswer { SpellAnswer::Change, QStringLiteral("the very long words") }
                : SpellAnswer { SpellAnswer::IgnoreAll, {} };
        });
        w.check->RunSpellingCheck();
        QCOMPARE(limitDuringCheck, 100);
        QCOMPARE(w.boxes[0]->text().size(), 45);
        QVERIFY(w.boxes[0]->text().startsWith(QStringLiteral("the very long words aaa")));
        QCOMPARE(w.boxes[0]->maxLength(), 45);
    }

    // A box holding a stored text longer than the limit (a planner text of up to 50 characters
    // in a box that takes 50) keeps it through a check: whole when nothing is misspelled, and
    // cut back to its own length after a correction that lengthens it; each box then takes its
    // own limit again.
    void storedTextKeepsItsLength()
    {
        TestEnvironment env;
        Window w;
        const QString clean = QStringLiteral("meet at the office a lot of work call home at home");
        const QString misspelled
            = QStringLiteral("meet at the office a lot of work teh home at home");
        QCOMPARE(clean.size(), 50);
        QCOMPARE(misspelled.size(), 49);
        for (QLineEdit *box : { w.boxes[0], w.boxes[1] })
            box->setMaxLength(50);
        w.boxes[0]->setText(clean);
        w.boxes[1]->setText(misspelled);
        w.answers << SpellAnswer { SpellAnswer::Change, QStringLiteral("the very") };
        w.check->RunSpellingCheck();
        QCOMPARE(w.asked, QStringList { QStringLiteral("teh") });
        QCOMPARE(w.boxes[0]->text(), clean);
        QCOMPARE(w.boxes[1]->text(),
            QStringLiteral("meet at the office a lot of work the very home at"));
        QCOMPARE(w.boxes[0]->maxLength(), 50);
        QCOMPARE(w.boxes[1]->maxLength(), 50);
        QCOMPARE(w.boxes[2]->maxLength(), 45);
    }

    // Adding an autocorrect entry while box 5 is checked corrects boxes 6 to 13 with the whole
    // list (the built-in pairs and the new one) and starts the run over at box 0.
    void autoCorrectDuringCheck()
    {
        TestEnvironment env;
        Window w;
        w.check->LoadAutoCorrectList();
        w.boxes[2]->setText(QStringLiteral("Alot of work"));
        w.boxes[5]->setText(QStringLiteral("offis"));
        w.boxes[6]->setText(QStringLiteral("Alot of work at the offis"));
        w.boxes[9]->setText(QStringLiteral("teh office"));
        w.answers << SpellAnswer { SpellAnswer::Ignore, {} } // "Alot" in box 2
                  << SpellAnswer { SpellAnswer::AutoCorrect, QStringLiteral("office") }
                  << SpellAnswer { SpellAnswer::Ignore, {} }; // "Alot" again, after the restart
        w.check->RunSpellingCheck();
        QCOMPARE(w.asked, (QStringList { "Alot", "offis", "Alot" }));
        QCOMPARE(w.askedAt, (QList<int> { 2, 5, 2 }));
        QCOMPARE(w.boxes[5]->text(), QStringLiteral("office"));
        QCOMPARE(w.boxes[6]->text(), QStringLiteral("A lot of work at the office"));
        QCOMPARE(w.boxes[9]->text(), QStringLiteral("the office"));
        QCOMPARE(w.boxes[2]->text(), QStringLiteral("Alot of work"));
        QCOMPARE(w.check->autoCorrectChanged(), qint16(0));
        QCOMPARE(w.checker->autoCorrectMisspelling(0), QStringLiteral("ABBOUT"));
    }

    // Help in the dialog opens topic 5050.
    void help()
    {
        TestEnvironment env;
        Window w;
        emit w.checker->helpRequested();
        QCOMPARE(env.host.helpTopics, QList<int> { 5050 });
    }

    // Typing in the attached box corrects a listed word when a blank or a punctuation mark
    // ends it, keeping a capital first letter.
    void asYouType_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("teh") << "teh "
                             << "the ";
        QTest::newRow("Teh") << "Teh meeting"
                             << "The meeting";
        QTest::newRow("comma") << "adn,"
                               << "and,";
        QTest::newRow("i") << "i will "
                           << "I will ";
        QTest::newRow("inside a word") << "tehran "
                                       << "tehran ";
        QTest::newRow("not ended") << "teh"
                                   << "teh";
        QTest::newRow("alot") << "Alot "
                              << "A lot ";
    }
    void asYouType()
    {
        QFETCH(QString, typed);
        TestEnvironment env;
        Window w;
        w.check->LoadAutoCorrectList();
        w.check->AttachSpellChecker(4);
        QTest::keyClicks(w.boxes[4], typed);
        QTEST(w.boxes[4]->text(), "expected");
        QTest::keyClicks(w.boxes[5], QStringLiteral("teh "));
        QCOMPARE(w.boxes[5]->text(), QStringLiteral("teh "));
    }

    // The spelling dialog offers only the suggestions the code page holds, the first of them
    // in "Change to"; with none left it offers the word itself.
    void suggestionsKeepToTheCodePage_data()
    {
        QTest::addColumn<QStringList>("suggested");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("changeTo");
        QTest::newRow("some fit") << QStringList { "Ιωάννης", "Zoë", "東京", "John" }
                                  << QStringList { "Zoë", "John" } << QStringLiteral("Zoë");
        QTest::newRow("none fits")
            << QStringList { "Ιωάννης", "東京" } << QStringList() << QStringLiteral("Jonh");
    }
    void suggestionsKeepToTheCodePage()
    {
        QFETCH(QStringList, suggested);
        TestEnvironment env;
        auto engine = std::make_unique<FakeSpellingEngine>();
        engine->known = { QStringLiteral("meet") };
        engine->offered = suggested;
        SpellChecker checker(std::move(engine));
        checker.setText(QStringLiteral("Meet Jonh"));
        QStringList shown;
        QString changeTo;
        QStringList missing;
        whenModalShown([&](QWidget *dialog) {
            auto *list = dialog->findChild<QListWidget *>(QStringLiteral("Suggestions"));
            for (int i = 0; list && i < list->count(); ++i)
                shown << list->item(i)->text();
            auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("ChangeTo"));
            auto *ignore = dialog->findChild<QPushButton *>(QStringLiteral("Ignore"));
            if (box)
                changeTo = box->text();
            else
                missing << QStringLiteral("ChangeTo");
            if (ignore) {
                QTest::mouseClick(ignore, Qt::LeftButton);
            } else {
                missing << QStringLiteral("Ignore");
                dialog->close();
            }
        });
        checker.checkText();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not found: ") + missing.join(u' ')));
        QTEST(shown, "offered");
        QTEST(changeTo, "changeTo");
        QCOMPARE(checker.text(), QStringLiteral("Meet Jonh"));
    }

    // The system dictionary finds a misspelled word and suggests the right one.
    void realHunspell()
    {
        SpellChecker checker;
        QVERIFY2(checker.engine().isAvailable(), "the en_US dictionary is not installed");
        QVERIFY(checker.engine().isCorrect(QStringLiteral("appointment")));
        QVERIFY(!checker.engine().isCorrect(QStringLiteral("apointment")));
        checker.setText(QStringLiteral("Dentist apointment at noon"));
        QStringList offered;
        SpellCheckerTestSeam::setDialog(checker, [&](const SpellQuestion &q) {
            offered = q.suggestions;
            return SpellAnswer { SpellAnswer::Change, q.suggestions.value(0) };
        });
        checker.checkText();
        QVERIFY(offered.contains(QStringLiteral("appointment")));
        QCOMPARE(checker.text(), QStringLiteral("Dentist appointment at noon"));
        QCOMPARE(checker.changeCount(), 1);
    }
};

QTEST_MAIN(TestSpellingCheck)
#include "tst_spellingcheck.moc"
