// Word Entry typing, the check of a quote with its accuracy and result word, the performance
// report and the hall of fame file of the famous quotes activity, without widgets.
#include "Cordane1.h"
#include "FailingWrites.h"
#include "FakeHost.h"
#include "HallOfFame.h"
#include "QuotesFixture.h"
#include "QuotesHelpers.h"

#include <QtEndian>
#include <QtTest>

using namespace QuotePalette;

namespace {

const QChar M = QuotesGame::WordBoxMarker;

// Bytes of a hall of fame record as the file holds it.
QByteArray record(const QString &text)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian<quint16>(quint16(text.size()), bytes.data());
    bytes += text.toLatin1();
    return bytes.leftJustified(HallOfFame::RecordLength, '\0');
}

} // namespace

class TestQuotesCheck : public QObject
{
    Q_OBJECT
private slots:
    // Typing C, A and T into a box of three markers fills it from the left in blue and moves
    // the highlight to the next box to type; typing into a full box starts it over.
    void typingFillsBoxes()
    {
        TestEnvironment env;
        Game g;
        g.ChooseWordLengthOption(5); // All Words
        g.play({ QStringLiteral("Cat"), QStringLiteral("and"), QStringLiteral("dog.") });
        QCOMPARE(g.label1()[0].caption, QString(3, M));
        QCOMPARE(g.label1()[2].caption, QString(4, M));
        QCOMPARE(Form44TestSeam::currentEntryBox(g), qint16(0));
        QCOMPARE(g.label1()[0].back, LightCyan);
        g.type(QStringLiteral("C"));
        QCOMPARE(g.label1()[0].caption, QStringLiteral("C") + QString(2, M));
        QCOMPARE(g.label1()[0].fore, Blue);
        g.type(QStringLiteral("AT"));
        QCOMPARE(g.label1()[0].caption, QStringLiteral("CAT"));
        QCOMPARE(Form44TestSeam::currentEntryBox(g), qint16(1));
        QCOMPARE(g.label1()[0].back, White);
        QCOMPARE(g.label1()[1].back, LightCyan);
        g.Label1_Click(0);
        g.type(QStringLiteral("D"));
        QCOMPARE(g.label1()[0].caption, QStringLiteral("D") + QString(2, M));
        // Shift+; types ":", Shift+A nothing; the space bar swallows the next key click.
        g.Label1_Click(2);
        g.Command13_KeyDown(68, 0);
        g.Command13_KeyDown(186, 1);
        g.Command13_KeyDown(65, 1);
        QCOMPARE(g.label1()[2].caption, QStringLiteral("D:") + QString(2, M));
        g.Command13_KeyDown(32, 0);
        g.Command13_Click(0);
        QCOMPARE(g.label1()[2].caption, QStringLiteral("D:") + QString(2, M));
    }

    // Backspace on C, A and a marker leaves C and two markers; on markers only it changes
    // nothing; Clear Word turns the box back into markers.
    void backspaceAndClear()
    {
        TestEnvironment env;
        Game g;
        g.ChooseWordLengthOption(5);
        g.play({ QStringLiteral("Cat"), QStringLiteral("sat.") });
        g.type(QStringLiteral("CA"));
        g.Command14_Click();
        QCOMPARE(g.label1()[0].caption, QStringLiteral("C") + QString(2, M));
        g.Command14_Click();
        g.Command14_Click();
        QCOMPARE(g.label1()[0].caption, QString(3, M));
        g.type(QStringLiteral("CA"));
        g.Command15_Click();
        QCOMPARE(g.label1()[0].caption, QString(3, M));
    }

    // A quote that leaves no word to type takes no key, and moving between boxes ends; a given
    // word is never typed over.
    void typingRefusedWithoutEntryBox()
    {
        TestEnvironment env;
        Game g;
        g.ChooseWordLengthOption(3); // 5 Letters or More
        g.play({ QStringLiteral("We"), QStringLiteral("go"), QStringLiteral("up.") });
        QCOMPARE(Form44TestSeam::entryBoxCount(g), qint16(0));
        g.Command13_Click(0);
        g.Command17_Click();
        g.Command16_Click();
        QCOMPARE(g.label1()[0].caption, QStringLiteral("WE"));
        QCOMPARE(g.label1()[1].caption, QStringLiteral("GO"));
    }

    // The length options choose the words to type by their length with marks.
    void lengthOptions_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("typed");
        QTest::newRow("4 or less, 3 letters") << 2 << "the" << true;
        QTest::newRow("4 or less, comma") << 2 << "will," << true;
        QTest::newRow("4 or less, period") << 2 << "will." << false;
        QTest::newRow("5 or more, period") << 5 << "will." << true;
        QTest::newRow("5 or more, comma") << 5 << "will," << false;
        QTest::newRow("3 or less, bracket") << 1 << "(the" << true;
        QTest::newRow("3 to 5, long") << 35 << "sixsix" << false;
        QTest::newRow("3 to 5, semicolon") << 35 << "fifth;" << true;
        QTest::newRow("6 or less, question") << 6 << "sevens?" << false;
        QTest::newRow("all") << 9 << "perseverance." << true;
    }
    void lengthOptions()
    {
        QFETCH(int, option);
        QFETCH(QString, word);
        QFETCH(bool, typed);
        QCOMPARE(QuotesHelpers::isEntryWord(word, option), typed);
    }

    // The result word by the accuracy: up to 70 "Correct!", 71 to 99 "Well Done!", 100
    // "Perfect!"; a completed quote goes to Next with a report line.
    void resultWords_data()
    {
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("detours"); // moves beyond one a box
        QTest::addColumn<QString>("accuracy");
        QTest::addColumn<QString>("result");
        QTest::newRow("70: 7 boxes, 10 moves") << 7 << 3 << "  70%"
                                               << "Correct!";
        QTest::newRow("71: 5 boxes, 7 moves") << 5 << 2 << "  71%"
                                              << "Well Done!";
        QTest::newRow("99: 66 boxes, 67 moves") << 66 << 1 << "  99%"
                                                << "Well Done!";
        QTest::newRow("100: 3 boxes, 3 moves") << 3 << 0 << "100%"
                                               << "Perfect!";
    }
    void resultWords()
    {
        QFETCH(int, boxes);
        QFETCH(int, detours);
        QFETCH(QString, accuracy);
        QFETCH(QString, result);
        TestEnvironment env;
        Game g;
        g.mOOpt2_Click();
        g.SetWordsPerBox(0);
        g.play(numbered(boxes));
        g.placeWords(detours);
        QCOMPARE(int(Form44TestSeam::moveCount(g)), boxes + detours);
        g.Command3_Click();
        QCOMPARE(g.controls().SelectionText, result);
        QCOMPARE(g.controls().Command1, StartStep::Next);
        QCOMPARE(g.controls().Command3, CheckStep::Report);
        QCOMPARE(g.gridRows()[1][3], accuracy);
        QCOMPARE(g.gridRows()[1][4], QStringLiteral("Timer Not Used"));
        QVERIFY(!env.host.sounds.isEmpty());
    }

    // One Panel with 10 moves and 2 errors completes with accuracy 80; without any move the
    // accuracy is 0 rather than a division by zero.
    void onePanelAccuracy()
    {
        TestEnvironment env;
        Game g;
        g.ChoosePlaceMode(0); // Click
        g.SetWordsPerBox(0);
        // Two boxes always start swapped: "b" then "a".
        g.play({ QStringLiteral("a"), QStringLiteral("b") });
        QCOMPARE(g.label1()[0].caption, QStringLiteral("b"));
        // Taking a box's words and putting them into a box is a move, checked there.
        const auto move = [&g](int from, int to) {
            g.Label1_Click(from);
            g.Label1_Click(to);
        };
        move(0, 1); // "b" right, "a" taken up
        g.Label1_Click(0); // "a" right
        move(0, 1); // "a" wrong, "b" taken up
        g.Label1_Click(0); // "b" wrong
        move(0, 1); // right
        g.Label1_Click(0); // right
        for (int i = 0; i < 4; ++i)
            move(0, 0); // put back where it was: right
        QCOMPARE(g.controls().CountText, QStringLiteral("10"));
        QCOMPARE(g.controls().ScoreText, QStringLiteral("2"));
        g.Command3_Click();
        QCOMPARE(g.controls().SelectionText, QStringLiteral("Well Done!"));
        QCOMPARE(g.gridRows()[1][1], QStringLiteral("10"));
        QCOMPARE(g.gridRows()[1][2], QStringLiteral("2"));
        QCOMPARE(g.gridRows()[1][3], QStringLiteral("  80%"));

        // Two equal words stand in their places from the start: a Check without a move.
        g.useWords({ QStringLiteral("no"), QStringLiteral("no") });
        g.Command1_Click();
        g.Command3_Click();
        QCOMPARE(g.controls().SelectionText, QStringLiteral("Correct!"));
        QCOMPARE(g.gridRows()[2][3], QStringLiteral("   0%"));
    }

    // Word Entry with 5 words to type, one typed wrong at an earlier check: completion gives 80;
    // a right box stays right without being compared again; Continue turns it black again.
    void wordEntryAccuracy()
    {
        TestEnvironment env;
        Game g;
        g.ChooseWordLengthOption(5);
        g.play({ QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("six"),
            QStringLiteral("ten"), QStringLiteral("red") });
        QCOMPARE(Form44TestSeam::entryBoxCount(g), qint16(5));
        g.type(QStringLiteral("ONETWOSIXTENRAD"));
        g.Command3_Click();
        QCOMPARE(g.controls().Command3, CheckStep::Continue);
        QCOMPARE(Form44TestSeam::wrongCount(g), qint16(1));
        QCOMPARE(g.label1()[4].fore, LightRed);
        QCOMPARE(g.label1()[0].fore, Blue);
        QCOMPARE(g.controls().WrongText, QStringLiteral("Wrong = 1"));
        g.Command3_Click(); // Continue
        QCOMPARE(g.label1()[0].fore, Black);
        QCOMPARE(g.label1()[4].fore, LightRed);
        QCOMPARE(Form44TestSeam::currentEntryBox(g), qint16(4));
        g.type(QStringLiteral("RED"));
        g.Command3_Click();
        QCOMPARE(g.controls().SelectionText, QStringLiteral("Well Done!"));
        QCOMPARE(g.gridRows()[1][1], QStringLiteral("5"));
        QCOMPARE(g.gridRows()[1][2], QStringLiteral("1"));
        QCOMPARE(g.gridRows()[1][3], QStringLiteral("  80%"));

        g.Command1_Click();
        g.type(QStringLiteral("ONETWOSIXTENRED"));
        g.Command3_Click();
        QCOMPARE(g.controls().SelectionText, QStringLiteral("Perfect!"));
        QCOMPARE(g.gridRows()[2][3], QStringLiteral("100%"));
    }

    // End in Word Entry with a wrong entry opens the View Errors grid; Start is then refused
    // until it is closed.
    void viewErrors()
    {
        TestEnvironment env;
        Game g;
        g.ChooseWordLengthOption(5);
        g.play({ QStringLiteral("one"), QStringLiteral("two") });
        g.type(QStringLiteral("ONX"));
        g.Command1_Click(); // End
        QCOMPARE(Cordane1::ActivityMode, qint16(3));
        QVERIFY(g.controls().ErrorsPanelVisible);
        QVERIFY(g.controls().Command19Visible);
        const auto rows = g.errorsGridRows();
        QCOMPARE(rows[0], (QStringList { "CORRECT:", "ONE", "TWO" }));
        QCOMPARE(rows[1], (QStringList { "YOUR ENTRIES:", "ONX", QString(3, M) }));
        g.Command1_Click();
        QCOMPARE(
            env.host.lastText(), QStringLiteral("Please Close View Errors to Resume Activity"));
        QCOMPARE(g.controls().Command1, StartStep::Next);
        g.Command18_Click();
        g.Command1_Click();
        QCOMPARE(g.controls().Command1, StartStep::End);
        QVERIFY(!g.controls().Command19Visible);
    }

    // The clock counts up with two-digit seconds; a countdown reaching 0:00 with blank boxes
    // only ends the quote with a beep and "Timed Out".
    void clock()
    {
        TestEnvironment env;
        Game g;
        g.mOOpt2_Click();
        g.SetTimerOption(1);
        env.host.inputAnswers << QStringLiteral("0");
        g.play({ QStringLiteral("a"), QStringLiteral("b") });
        for (int i = 0; i < 9; ++i)
            g.Timer1_Timer();
        QCOMPARE(g.controls().ClockLabel, QStringLiteral("0:09"));
        QCOMPARE(g.controls().ClockFlood, 90);
        for (int i = 0; i < 51; ++i)
            g.Timer1_Timer();
        QCOMPARE(g.controls().ClockLabel, QStringLiteral("1:00"));
        QCOMPARE(g.controls().ClockFlood, 0);

        g.Command1_Click(); // End
        g.SetTimerOption(1);
        env.host.inputAnswers << QStringLiteral("10");
        g.Command1_Click();
        QCOMPARE(g.countingDown(), qint16(1));
        env.host.sounds.clear();
        for (int i = 0; i < 11; ++i)
            g.Timer1_Timer();
        QCOMPARE(g.controls().Command1, StartStep::Next);
        QVERIFY(!g.timerRunning());
        QCOMPARE(g.gridRows()[2][4], QStringLiteral("Timed Out"));
        QVERIFY(env.host.sounds.contains(QStringLiteral("<beep>")));
    }

    // The report keeps 100 lines; a 101st is not stored and line 100 stays.
    void reportKeepsHundredLines()
    {
        TestEnvironment env;
        Game g;
        for (int i = 0; i < 101; ++i) {
            g.Command1_Click(); // Start (Next): quotes 1 to 42 in order, and again
            g.Command1_Click(); // End: a report line
        }
        QCOMPARE(Form44TestSeam::reportCount(g), qint16(100));
        QCOMPARE(g.gridRows()[100][0], QStringLiteral("16"));
        QCOMPARE(g.gridRows().size(), 101);
        g.mOOpt1_Click();
        QCOMPARE(g.gridRows().size(), 14);
        QVERIFY(g.gridRows()[1][0].isEmpty());
    }

    // The accuracy texts are five characters below 100.
    void accuracyTexts()
    {
        QCOMPARE(QuotesHelpers::accuracyText(5), QStringLiteral("   5%"));
        QCOMPARE(QuotesHelpers::accuracyText(85), QStringLiteral("  85%"));
        QCOMPARE(QuotesHelpers::accuracyText(99), QStringLiteral("  99%"));
        QCOMPARE(QuotesHelpers::accuracyText(100), QStringLiteral("100%"));
    }

    // A result replaces the stored one when at least as accurate and at least as fast; times of
    // ten minutes and more are read whole; an empty or never-written record takes any result, and
    // so does a damaged one: it never beats a sound result.
    void hallOfFameQualifies_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("accuracy");
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("qualifies");
        QTest::newRow("tie") << "ANN#90 1:05" << 90 << "1:05" << true;
        QTest::newRow("better, faster") << "ANN#90 1:05" << 95 << "0:58" << true;
        QTest::newRow("same minute, slower") << "ANN#90 1:05" << 95 << "1:10" << false;
        QTest::newRow("less accurate") << "ANN#90 1:05" << 85 << "0:30" << false;
        QTest::newRow("more minutes") << "ANN#90 1:05" << 100 << "2:00" << false;
        QTest::newRow("empty record") << " #       " << 10 << "59:59" << true;
        QTest::newRow("never written") << "" << 10 << "3:00" << true;
        QTest::newRow("ten minutes stored") << "ANN#90 12:05" << 90 << "9:59" << true;
        QTest::newRow("ten minutes now") << "ANN#90 9:59" << 90 << "10:00" << false;
        QTest::newRow("low accuracy stored") << "ANN#5  1:00" << 6 << "1:00" << true;
        QTest::newRow("damaged: huge minutes")
            << "MARIA#10066666666666666:00" << 10 << "59:59" << true;
        QTest::newRow("damaged: huge seconds")
            << "MARIA#1001:66666666666666" << 10 << "59:59" << true;
        QTest::newRow("damaged: negative minutes")
            << "MARIA#100-99999999999:00" << 10 << "59:59" << true;
        QTest::newRow("damaged: no colon") << "MARIA#100 0" << 10 << "59:59" << true;
        QTest::newRow("damaged: accuracy over 100") << "MARIA#9991:00" << 100 << "1:00" << true;
    }
    void hallOfFameQualifies()
    {
        QFETCH(QString, stored);
        QFETCH(int, accuracy);
        QFETCH(QString, time);
        QFETCH(bool, qualifies);
        QCOMPARE(HallOfFame::qualifies(HallOfFame::parse(stored), accuracy, time), qualifies);
    }

    // The name is the first 8 characters typed, leading blanks then removed, without "#", in
    // upper case; the accuracy takes three characters.
    void hallOfFameRecordText()
    {
        QCOMPARE(HallOfFame::recordText(QStringLiteral("  ABCDEFGHIJ"), 85, QStringLiteral("1:05")),
            QStringLiteral("ABCDEF#85 1:05"));
        QCOMPARE(HallOfFame::recordText(QStringLiteral("jo#e"), 100, QStringLiteral("0:40")),
            QStringLiteral("JOE#1000:40"));
        const auto e = HallOfFame::parse(QStringLiteral("JOE#1000:40"));
        QCOMPARE(e.name, QStringLiteral("JOE"));
        QCOMPARE(e.accuracy, QStringLiteral("100"));
        QCOMPARE(e.time, QStringLiteral("0:40"));
        QVERIFY(HallOfFame::parse(QString()).isEmpty());
    }

    // A completed Two Panels quote with the clock counting up is offered to a fresh file: the
    // name asked for is stored in its record; a worse result later is not offered.
    void hallOfFameOffer()
    {
        TestEnvironment env;
        Game g;
        g.mOOpt2_Click();
        g.SetTimerOption(1);
        env.host.inputAnswers << QStringLiteral("0") << QStringLiteral("  Maria");
        g.play({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
        for (int i = 0; i < 120; ++i)
            g.Timer1_Timer();
        g.placeWords();
        g.Command3_Click();
        QCOMPARE(env.host.inputPrompts.size(), 2);
        QVERIFY(env.host.inputPrompts[1].startsWith(QStringLiteral("CONGRATULATIONS!\r")));
        const QByteArray bytes = env.readFile(QStringLiteral("QuotHof.Fil"));
        QCOMPARE(bytes.size(), 3 * HallOfFame::RecordLength);
        QCOMPARE(bytes.mid(2 * HallOfFame::RecordLength), record(QStringLiteral("MARIA#1002:00")));

        // Viewed in the report panel: quote 1, three words a box.
        g.Command3_Click();
        QVERIFY(g.controls().ReportPanelVisible);
        QVERIFY(g.controls().Command9Visible);
        g.Command9_Click();
        const auto rows = g.gridRows();
        QCOMPARE(rows[0], (QStringList { "Quote No.", "Words", "Name", "Accuracy", "Time" }));
        QCOMPARE(rows[1], (QStringList { "1", "3", "MARIA", "100%", "2:00" }));
        QCOMPARE(rows.size(), 43);
    }

    // The view lists the named records in record order; 20 entries give 21 rows; Delete All
    // writes the empty record everywhere after the user confirms.
    void hallOfFameViewAndDelete()
    {
        TestEnvironment env;
        QByteArray file;
        for (int r = 1; r <= HallOfFame::RecordCount; ++r)
            file += record(r % 8 == 1 && r < 161 ? QStringLiteral("P%1#90 1:05").arg(r)
                                                 : HallOfFame::EmptyRecord);
        env.writeFile(QStringLiteral("QuotHof.Fil"), file);
        Game g;
        g.Command9_Click();
        auto rows = g.gridRows();
        QCOMPARE(rows.size(), 21);
        QCOMPARE(rows[1], (QStringList { "1", "1", "P1", "90 %", "1:05" }));
        QCOMPARE(rows[2], (QStringList { "3", "1", "P9", "90 %", "1:05" }));

        env.host.answers << pastimo::MsgAnswer::No;
        g.Command10_Click();
        QCOMPARE(env.host.lastTitle(), QStringLiteral("Hall of Fame Entries"));
        QCOMPARE(env.host.lastText(),
            QStringLiteral("Do you Really Want to Delete\rAll Hall of Fame Entries!"));
        QCOMPARE(env.host.boxes.last().spec.defaultButton, 2);
        QCOMPARE(env.readFile(QStringLiteral("QuotHof.Fil")), file);
        env.host.answers << pastimo::MsgAnswer::Yes;
        g.Command10_Click();
        QByteArray empty;
        for (int r = 1; r <= HallOfFame::RecordCount; ++r)
            empty += record(HallOfFame::EmptyRecord);
        QCOMPARE(env.readFile(QStringLiteral("QuotHof.Fil")), empty);
        QCOMPARE(g.gridRows().size(), 43);
        QVERIFY(g.gridRows()[1][0].isEmpty());
    }

    // Delete All on a hall of fame file that cannot be read tells the failure once; the view
    // is not read again (which would name the unreadable file a second time).
    void failedDeleteAllToldOnce()
    {
        TestEnvironment env;
        QDir(env.folder()).mkdir(QStringLiteral("QuotHof.Fil"));
        Game g;
        g.Command9_Click();
        QCOMPARE(env.host.boxes.size(), 1);
        env.host.answers << pastimo::MsgAnswer::Yes;
        g.Command10_Click();
        QCOMPARE(env.host.boxes.size(), 3);
        QCOMPARE(env.host.boxes[1].spec.title, QStringLiteral("Hall of Fame Entries"));
        QCOMPARE(env.host.lastText(),
            QStringLiteral("The file \"QuotHof.Fil\" could not be read. Your changes will not be "
                           "saved over it."));
        QVERIFY(QFileInfo(env.folder() + QStringLiteral("/QuotHof.Fil")).isDir());
    }

    // The view reads the hall of fame file once for all its 168 records.
    void viewReadsTheFileOnce()
    {
        TestEnvironment env;
        env.writeFile(QStringLiteral("QuotHof.Fil"), record(QStringLiteral("ANN#90 1:05")));
        QList<QStringList> rows;
        CountingReads count;
        QVERIFY(HallOfFame::viewRows(rows));
        QCOMPARE(count.reads, 1);
        QCOMPARE(rows.size(), 1);
    }

    // A hall of fame file that cannot be read is told to the user.
    void hallOfFameFileError()
    {
        TestEnvironment env;
        QDir(env.folder()).mkdir(QStringLiteral("QuotHof.Fil"));
        Game g;
        g.Command9_Click();
        QCOMPARE(env.host.lastTitle(), QStringLiteral("Hall of Fame"));
        QCOMPARE(env.host.lastText(),
            QStringLiteral("The file \"QuotHof.Fil\" could not be read. Your changes will not be "
                           "saved over it."));
    }
};

QTEST_MAIN(TestQuotesCheck)
#include "tst_quotescheck.moc"
