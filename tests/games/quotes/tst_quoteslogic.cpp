// The famous quotes activity's rules without widgets: the quote table and order, the boxes a
// quote is grouped into and their layout, the timer answers, the panel modes, placing by click
// and drag with the move accuracy, Word Entry typing and the evaluation of a quote.
#include "Cordane1.h"
#include "FakeHost.h"
#include "QuoteTable.h"
#include "QuotesFixture.h"
#include "QuotesHelpers.h"

#include <QRegularExpression>
#include <QtTest>

using namespace QuotePalette;

class TestQuotesLogic : public QObject
{
    Q_OBJECT
private slots:
    // Every shipped quote has the word count of its row, as many words as it says, words of 1
    // to 13 characters that the Word Entry keys can type, and an attribution that fits.
    void quoteTable()
    {
        const int expected[42]
            = { 28, 16, 14, 10, 19, 15, 42, 7, 22, 17, 28, 14, 16, 20, 15, 30, 12, 11, 23, 11, 10,
                  17, 13, 13, 27, 13, 20, 12, 8, 21, 10, 16, 13, 15, 29, 10, 13, 7, 9, 12, 13, 18 };
        const QRegularExpression typeable(QStringLiteral("^[A-Za-z,;.:'()-]{1,13}$"));
        int total = 0;
        for (int q = 0; q < 42; ++q) {
            const QString words = QString::fromLatin1(QuoteTable[q].QuoteWords);
            QVERIFY2(words.startsWith(QLatin1Char('*')) && words.endsWith(QLatin1Char('*')),
                qPrintable(words));
            const QStringList list = words.mid(1, words.size() - 2).split(QLatin1Char('*'));
            QCOMPARE(QString::fromLatin1(QuoteTable[q].QuoteWordCount).toInt(), expected[q]);
            QCOMPARE(list.size(), expected[q]);
            for (const QString &w : list)
                QVERIFY2(typeable.match(w).hasMatch(),
                    qPrintable(QStringLiteral("quote %1: %2").arg(q + 1).arg(w)));
            const QString by = QString::fromLatin1(QuoteTable[q].QuoteAttribution);
            QVERIFY(!by.isEmpty() && by.size() <= 26);
            total += int(list.size());
        }
        QCOMPARE(total, 689);
        QVERIFY(QString::fromLatin1(QuoteTable[17].QuoteAttribution).startsWith("Proverbs"));
        QVERIFY(QString::fromLatin1(QuoteTable[18].QuoteAttribution).startsWith("Proverbs"));
    }

    // In order the first Start plays quote 1, the 42nd quote 42 and the 43rd quote 1 again.
    void inOrder()
    {
        TestEnvironment env;
        Game g;
        QList<int> played;
        for (int i = 0; i < 43; ++i) {
            g.Command1_Click(); // Start (Next)
            played << Form44TestSeam::quoteNumber(g);
            g.Command1_Click(); // End
        }
        QCOMPARE(played.first(), 1);
        QCOMPARE(played[41], 42);
        QCOMPARE(played[42], 1);
        QVERIFY(env.host.boxes.isEmpty());
    }

    // In random order 42 Starts play 42 different quotes; the 43rd first tells the user that
    // all quotes have been shown, then plays a quote of a fresh cycle.
    void randomWithoutRepeats()
    {
        TestEnvironment env;
        Game g;
        g.SetQuoteOrder(1);
        QSet<int> seen;
        for (int i = 0; i < 42; ++i) {
            g.Command1_Click(); // Start (Next)
            QVERIFY(Form44TestSeam::quoteNumber(g) >= 1 && Form44TestSeam::quoteNumber(g) <= 42);
            seen << Form44TestSeam::quoteNumber(g);
            g.Command1_Click(); // End
        }
        QCOMPARE(seen.size(), 42);
        QVERIFY(env.host.boxes.isEmpty());
        g.Command1_Click();
        QCOMPARE(env.host.boxes.size(), 1);
        QCOMPARE(env.host.lastTitle(), QStringLiteral("Activity Information"));
        QCOMPARE(env.host.lastText(),
            QStringLiteral("All Quotes have been displayed!\rProgram will begin randomly "
                           "selecting \rfrom all Quotes again."));
        QCOMPARE(Form44TestSeam::quotesShownCount(g), 1);
    }

    // Select: the number starts at 1, wraps both ways, is played again at every Start; the
    // Increase and Decrease buttons do nothing in the other orders. Going back to In Order
    // starts again from quote 1.
    void selectOrder()
    {
        TestEnvironment env;
        Game g;
        g.Command7_Click();
        QCOMPARE(Form44TestSeam::quoteNumber(g), 0);
        g.SetQuoteOrder(2);
        QCOMPARE(Form44TestSeam::quoteNumber(g), 1);
        g.Command8_Click();
        QCOMPARE(Form44TestSeam::quoteNumber(g), 42);
        g.Command7_Click();
        QCOMPARE(Form44TestSeam::quoteNumber(g), 1);
        g.Command7_Click();
        g.Command1_Click(); // Start
        g.Command1_Click(); // End
        g.Command1_Click(); // Next
        QCOMPARE(Form44TestSeam::quoteNumber(g), 2);
        g.Command1_Click(); // End
        g.SetQuoteOrder(0);
        g.Command1_Click(); // Next
        QCOMPARE(Form44TestSeam::quoteNumber(g), 1);
        g.SetQuoteOrder(1);
        g.Command8_Click();
        QVERIFY(!g.selectEnabled());
    }

    // Words are grouped n to a box; a short last box ends with a blank for each missing word and
    // a last box of blanks only is dropped.
    void grouping_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("perBox");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QString>("last");
        QTest::newRow("14 by 3") << 14 << 3 << 5 << "w13 w14 ";
        QTest::newRow("12 by 4") << 12 << 4 << 3 << "w9 w10 w11 w12";
        QTest::newRow("12 by 3") << 12 << 3 << 4 << "w10 w11 w12";
        QTest::newRow("7 by 1") << 7 << 1 << 7 << "w7";
        QTest::newRow("7 by 2") << 7 << 2 << 4 << "w7 ";
    }
    void grouping()
    {
        QFETCH(int, words);
        QFETCH(int, perBox);
        QFETCH(int, boxes);
        QFETCH(QString, last);
        TestEnvironment env;
        Game g;
        g.SetWordsPerBox(perBox - 1);
        g.play(numbered(words));
        QCOMPARE(int(Form44TestSeam::boxCount(g)), boxes);
        QCOMPARE(Form44TestSeam::boxText(g)[boxes - 1], last);
        QVERIFY(Form44TestSeam::boxText(g)[boxes].isEmpty());
    }

    // Two Panels with three words per box and a quote of 14 words: 5 boxes, 3 to a line, each a
    // third of the upper board less 100 twips, the lower words in the same places.
    void twoPanelsLayout()
    {
        TestEnvironment env;
        Game g;
        g.mOOpt2_Click();
        g.useWords(numbered(14));
        g.startQuote(1);
        QCOMPARE(int(Form44TestSeam::boxCount(g)), 5);
        const int w = int(std::nearbyint(9435.0f / 3 - 100));
        QCOMPARE(g.label1()[0].width, w);
        QCOMPARE(g.label1()[0].left, 100);
        QCOMPARE(g.label1()[0].top, 800);
        QCOMPARE(g.label1()[1].left, 100 + w + 50);
        QCOMPARE(g.label1()[3].left, 100);
        QCOMPARE(g.label1()[3].top, 800 + g.label1()[0].height + 40);
        QCOMPARE(g.label1()[0].height, int(std::nearbyint(7335 * 0.035f)));
        for (int i = 0; i < 5; ++i) {
            QVERIFY(g.label1()[i].visible && g.label1()[i].caption.isEmpty());
            QCOMPARE(g.label1()[i].back, LightCyan);
            QVERIFY(g.label2()[i].visible);
            QCOMPARE(g.label2()[i].left, g.label1()[i].left);
        }
        QVERIFY(!g.label1()[5].visible);
        QStringList lower;
        for (int i = 0; i < 5; ++i)
            lower << g.label2()[i].caption;
        QStringList sorted = lower;
        sorted.sort();
        QStringList expected = g.boxes();
        expected.sort();
        QCOMPARE(sorted, expected);
        QCOMPARE(g.controls().Command1, StartStep::End);
        QCOMPARE(g.controls().CaptionQuote, 1);
    }

    // Quote 42 lays out 5 boxes a line at 0.192 of the board with one word a box and 3 a line at
    // 0.322 with two; the three longest quotes start higher in Two Panels.
    void quoteLayouts_data()
    {
        QTest::addColumn<int>("mode"); // 0 Two Panels, 1 One Panel
        QTest::addColumn<int>("quote");
        QTest::addColumn<int>("perBox");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("perLine");
        QTest::addColumn<int>("top");
        QTest::newRow("42 by 1") << 1 << 42 << 1 << 1812 << 5 << 800;
        QTest::newRow("42 by 2") << 1 << 42 << 2 << 3038 << 3 << 800;
        QTest::newRow("42 by 3") << 1 << 42 << 3 << 3045 << 3 << 800;
        QTest::newRow("7 two panels") << 0 << 7 << 4 << 4618 << 2 << 345;
        QTest::newRow("16 two panels") << 0 << 16 << 1 << 1248 << 7 << 345;
        QTest::newRow("35 one panel") << 1 << 35 << 1 << 1248 << 7 << 800;
    }
    void quoteLayouts()
    {
        QFETCH(int, mode);
        QFETCH(int, quote);
        QFETCH(int, perBox);
        QFETCH(int, width);
        QFETCH(int, perLine);
        QFETCH(int, top);
        TestEnvironment env;
        Game g;
        if (mode == 0)
            g.mOOpt2_Click();
        g.SetWordsPerBox(perBox - 1);
        g.startQuote(quote);
        QCOMPARE(g.label1()[0].width, width);
        QCOMPARE(g.label1()[0].top, top);
        QCOMPARE(g.label1()[perLine - 1].top, top);
        QCOMPARE(g.label1()[perLine].top, top + g.label1()[0].height + 40);
        QCOMPARE(g.label1()[perLine].left, 100);
    }

    // The timer answer: empty abandons the Start, below 10 counts up, from 10 counts down with
    // one second added for the first tick, capped at 300 seconds.
    void timerAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("abandoned");
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::newRow("empty") << "" << true << false << 0 << 0;
        QTest::newRow("5") << "5" << false << false << 0 << 0;
        QTest::newRow("text") << "soon" << false << false << 0 << 0;
        QTest::newRow("negative") << "-20" << false << false << 0 << 0;
        QTest::newRow("10") << "10" << false << true << 0 << 11;
        QTest::newRow("60") << "60" << false << true << 1 << 1;
        QTest::newRow("90") << "90" << false << true << 1 << 31;
        QTest::newRow("500") << "500" << false << true << 5 << 1;
        QTest::newRow("leading blanks") << "  45s" << false << true << 0 << 46;
    }
    void timerAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, abandoned);
        QFETCH(bool, down);
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        const auto t = QuotesHelpers::timerStartFor(answer);
        QCOMPARE(t.abandoned, abandoned);
        QCOMPARE(t.countDown, down);
        QCOMPARE(t.minutes, minutes);
        QCOMPARE(t.seconds, seconds);
    }

    // The timer question is asked at the first Start after the timer is switched on, with the
    // last answer offered (a count-up answer offered as "0"); an empty answer abandons the
    // Start and switches the timer off.
    void timerQuestion()
    {
        TestEnvironment env;
        Game g;
        g.SetTimerOption(1);
        env.host.inputAnswers << QStringLiteral("5");
        g.startQuote(3);
        QCOMPARE(env.host.inputPrompts.size(), 1);
        QVERIFY(g.timerRunning());
        QCOMPARE(g.countingDown(), qint16(0));
        g.Command1_Click(); // End
        g.SetTimerOption(1);
        env.host.inputAnswers << QString();
        g.Command1_Click();
        QCOMPARE(env.host.inputPrompts.size(), 2);
        QCOMPARE(g.timerOption(), qint16(1));
        QCOMPARE(g.controls().Command1, StartStep::Next);
        QVERIFY(!g.timerRunning());
        QVERIFY(!g.label1()[0].visible);
    }

    // A mode switch empties the report, returns to Start with the timer off, counts at 0 and
    // the Check button disabled; Word Entry takes one word a box, the other modes three.
    void modeSwitchResets()
    {
        TestEnvironment env;
        Game g;
        g.Command1_Click(); // Start
        g.Command1_Click(); // End
        QCOMPARE(Form44TestSeam::reportCount(g), qint16(1));
        QCOMPARE(g.gridRows()[1][0], QStringLiteral("1"));
        g.SetTimerOption(1);
        g.ChooseWordLengthOption(5);
        QCOMPARE(Cordane1::ActivityMode, qint16(3));
        QCOMPARE(g.wordsPerBox(), qint16(1));
        QCOMPARE(Form44TestSeam::wordLengthOption(g), qint16(9));
        QVERIFY(!g.controls().Frame3D2Enabled);
        QCOMPARE(g.controls().HintText, QStringLiteral("Word Entry Option\rAll Words"));
        QCOMPARE(g.controls().CountHeading, QStringLiteral("# Entries"));
        QVERIFY(g.gridRows()[1][0].isEmpty());
        QCOMPARE(g.timerOption(), qint16(1));
        g.mOOpt2_Click();
        QCOMPARE(Cordane1::ActivityMode, qint16(0));
        QCOMPARE(g.wordsPerBox(), qint16(3));
        QCOMPARE(g.controls().Command1, StartStep::Start);
        QVERIFY(!g.controls().Command3Enabled);
        QCOMPARE(g.controls().ScoreHeading, QStringLiteral("Accuracy"));
        QVERIFY(g.controls().ScoreFloodShown);
        QCOMPARE(Form44TestSeam::placeMode(g), qint16(1));
        // Two Panels again changes nothing.
        g.startQuote(2);
        const QString first = g.label2()[0].caption;
        g.mOOpt2_Click();
        QCOMPARE(g.controls().Command1, StartStep::End);
        QCOMPARE(g.label2()[0].caption, first);
        g.Command1_Click(); // End: a mode is chosen between quotes
        g.mOOpt1_Click();
        QCOMPARE(g.controls().Command1, StartStep::Start);
        QCOMPARE(g.controls().ScoreHeading, QStringLiteral("# Errors"));
        QVERIFY(g.controls().mOErVisible);
        QVERIFY(g.label1()[QuotesGame::DirectionsIndex].visible);
        QCOMPARE(g.label1()[QuotesGame::DirectionsIndex].caption.split(QLatin1Char('\r'))[2],
            QStringLiteral(" Where You Desire the Word(s) "));
    }

    // The move accuracy of Two Panels: boxes over moves, or moves over boxes above 100.
    void moveAccuracy_data()
    {
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("accuracy");
        QTest::newRow("3") << 3 << 33;
        QTest::newRow("6") << 6 << 67;
        QTest::newRow("9") << 9 << 100;
        QTest::newRow("12") << 12 << 75;
        QTest::newRow("18") << 18 << 50;
        QTest::newRow("none") << 0 << 0;
    }
    void moveAccuracy()
    {
        QFETCH(int, moves);
        QFETCH(int, accuracy);
        TestEnvironment env;
        Game g;
        g.mOOpt2_Click();
        g.SetWordsPerBox(0);
        g.play(numbered(9));
        QCOMPARE(int(Form44TestSeam::boxCount(g)), 9);
        // Each loose word dragged into its box is a move; so is each swap of two boxes.
        for (int i = 0; i < moves; ++i) {
            if (i < 9)
                g.dragWord(QStringLiteral("w%1").arg(i + 1), i);
            else
                g.dragBox(0, 1);
        }
        QCOMPARE(int(Form44TestSeam::moveCount(g)), moves);
        QCOMPARE(g.controls().ScoreFlood, accuracy);
        QCOMPARE(g.controls().CountText, moves ? QString::number(moves) : QString());
    }

    // Two Panels by clicks: a lower word goes to the selection (one move, the label hidden),
    // into an empty box without a count, and a box holding words swaps them back (a move).
    void twoPanelsClicks()
    {
        TestEnvironment env;
        Game g;
        g.mOOpt2_Click();
        g.ChoosePlaceMode(0);
        g.useWords(numbered(3));
        g.SetWordsPerBox(0);
        g.startQuote(1);
        const int w1 = g.findLower(QStringLiteral("w1"));
        g.Label2_Click(w1);
        QCOMPARE(g.controls().SelectionText, QStringLiteral("w1"));
        QVERIFY(!g.label2()[w1].visible);
        QCOMPARE(Form44TestSeam::moveCount(g), qint16(1));
        QVERIFY(!g.controls().HintVisible);
        g.Label1_Click(0);
        QCOMPARE(g.label1()[0].caption, QStringLiteral("w1"));
        QCOMPARE(g.label1()[0].back, White);
        QVERIFY(g.controls().SelectionText.isEmpty());
        QCOMPARE(Form44TestSeam::moveCount(g), qint16(1));
        g.Label2_Click(g.findLower(QStringLiteral("w2")));
        g.Label1_Click(0);
        QCOMPARE(g.label1()[0].caption, QStringLiteral("w2"));
        QCOMPARE(g.controls().SelectionText, QStringLiteral("w1"));
        QCOMPARE(Form44TestSeam::moveCount(g), qint16(3));
        g.Label1_Click(1);
        QCOMPARE(g.label1()[1].caption, QStringLiteral("w1"));
    }

    // Two Panels by dragging: a lower word dropped on an empty box fills it and hides the word;
    // dropped on a filled box it swaps; a box dropped on itself counts nothing.
    void twoPanelsDrags()
    {
        TestEnvironment env;
        Game g;
        g.mOOpt2_Click();
        g.useWords(numbered(3));
        g.SetWordsPerBox(0);
        g.startQuote(1);
        const int w1 = g.findLower(QStringLiteral("w1"));
        QVERIFY(g.Label2_MouseDown(w1));
        QCOMPARE(g.label2()[w1].back, LightGreen);
        g.Label1_DragDrop(0);
        QCOMPARE(g.label1()[0].caption, QStringLiteral("w1"));
        QVERIFY(!g.label2()[w1].visible);
        QCOMPARE(g.label2()[w1].back, White);
        QCOMPARE(Form44TestSeam::moveCount(g), qint16(1));
        const int w3 = g.findLower(QStringLiteral("w3"));
        QVERIFY(g.Label2_MouseDown(w3));
        g.Label1_DragDrop(0);
        QCOMPARE(g.label1()[0].caption, QStringLiteral("w3"));
        QCOMPARE(g.label2()[w3].caption, QStringLiteral("w1"));
        QCOMPARE(Form44TestSeam::moveCount(g), qint16(2));
        // A mouse-down on an empty box begins no drag; a box dropped on itself counts nothing.
        QVERIFY(!g.Label1_MouseDown(2));
        QVERIFY(g.Label1_MouseDown(0));
        g.Label1_DragDrop(0);
        QCOMPARE(Form44TestSeam::moveCount(g), qint16(2));
        QCOMPARE(g.label1()[0].back, White);
        // An upper box dragged onto an empty box moves there; the source turns light cyan.
        QVERIFY(g.Label1_MouseDown(0));
        g.Label1_DragDrop(2);
        QCOMPARE(g.label1()[2].caption, QStringLiteral("w3"));
        QCOMPARE(g.label1()[0].back, LightCyan);
        QCOMPARE(Form44TestSeam::moveCount(g), qint16(3));
        // Clicks do nothing in Drag mode.
        g.Label1_Click(2);
        QCOMPARE(g.label1()[2].caption, QStringLiteral("w3"));
    }

    // One Panel: a click placement into the wrong box turns it light red with the wrong-answer
    // sound even with Show Errors off; a wrong drag is marked only while Show Errors is on;
    // the error count rises either way.
    void onePanelErrors()
    {
        TestEnvironment env;
        Game g;
        g.useWords(numbered(4));
        g.SetWordsPerBox(0);
        g.startQuote(1);
        const int w1 = g.findUpper(QStringLiteral("w1"));
        QVERIFY(w1 > 0);
        // Drag w1 into box 0 (right), then into box 3 (wrong).
        QVERIFY(g.Label1_MouseDown(w1));
        g.Label1_DragDrop(0);
        QCOMPARE(g.label1()[0].caption, QStringLiteral("w1"));
        QCOMPARE(g.controls().ScoreText, QStringLiteral("0"));
        g.mOEr_Click(); // Show Errors off
        const int sounds = int(env.host.sounds.size());
        QVERIFY(g.Label1_MouseDown(0));
        g.Label1_DragDrop(3);
        QCOMPARE(g.controls().ScoreText, QStringLiteral("1"));
        QCOMPARE(g.label1()[3].fore, Black);
        QCOMPARE(int(env.host.sounds.size()), sounds);
        g.ChoosePlaceMode(0);
        g.Label1_Click(3); // takes w1
        g.Label1_Click(1); // wrong place
        QCOMPARE(g.label1()[1].caption, QStringLiteral("w1"));
        QCOMPARE(g.label1()[1].fore, LightRed);
        QCOMPARE(g.controls().ScoreText, QStringLiteral("2"));
        QVERIFY(int(env.host.sounds.size()) > sounds);
    }

    // Switching to Drag with words in the selection hands them back to the first empty lower
    // label and takes the move back.
    void selectionHandedBack()
    {
        TestEnvironment env;
        Game g;
        g.mOOpt2_Click();
        g.ChoosePlaceMode(0);
        g.useWords(numbered(3));
        g.SetWordsPerBox(0);
        g.startQuote(1);
        const int w2 = g.findLower(QStringLiteral("w2"));
        g.Label2_Click(w2);
        QCOMPARE(Form44TestSeam::moveCount(g), qint16(1));
        g.ChoosePlaceMode(1);
        QVERIFY(g.controls().SelectionText.isEmpty());
        QCOMPARE(g.label2()[w2].caption, QStringLiteral("w2"));
        QVERIFY(g.label2()[w2].visible);
        QCOMPARE(Form44TestSeam::moveCount(g), qint16(0));
        QCOMPARE(g.controls().HintText, QStringLiteral("Drag And Drop\rMode Is Activated"));
    }

    // After a quote is over, placing only reminds the user to click Next.
    void placingAfterEnd()
    {
        TestEnvironment env;
        Game g;
        g.mOOpt2_Click();
        g.ChoosePlaceMode(0);
        g.startQuote(5);
        g.Command1_Click(); // End
        QCOMPARE(g.controls().Command1, StartStep::Next);
        QCOMPARE(g.controls().Command3, CheckStep::Report);
        // The correct words are shown below, blue on white.
        QCOMPARE(g.label2()[0].caption, Form44TestSeam::boxText(g)[0]);
        QCOMPARE(g.label2()[0].fore, Blue);
        QCOMPARE(g.gridRows()[1][4], QStringLiteral("Didn't Finish"));
        const int boxes = int(env.host.boxes.size());
        g.Label2_Click(0);
        QCOMPARE(int(env.host.boxes.size()), boxes + 1);
        QCOMPARE(env.host.lastText(), QStringLiteral("Please Click Next to Resume Activity"));
    }
};

QTEST_MAIN(TestQuotesLogic)
#include "tst_quoteslogic.moc"
