// The question files and the picking of questions: the file format read with its checks, every
// question of a level shown once before any repeats, and the answers split and judged.
#include "AnswerChoices.h"
#include "FakeHost.h"
#include "Form9TestSeam.h"
#include "QuestionBank.h"
#include "RandomTestSeam.h"

#include <QtTest>

namespace {

QByteArray pair(const QByteArray &question, const QByteArray &answers)
{
    return "\"" + question + "\",\"" + answers + "\"\r\n";
}

// A file with `perLevel` questions in each level, named "<level>-<n>".
QByteArray fileOf(int perLevel, const QByteArray &type = "2")
{
    QByteArray bytes;
    for (int level = 1; level <= 4; ++level) {
        for (int n = 1; n <= perLevel; ++n) {
            const QByteArray name = QByteArray::number(level) + "-" + QByteArray::number(n);
            bytes += pair(type + name, "*right " + name + "*w1*w2*w3*");
        }
        if (level < 4)
            bytes += pair("END", "anything, even commas");
    }
    return bytes;
}

} // namespace

class TestQuestionBank : public QObject
{
    Q_OBJECT
private slots:
    // Quoted fields keep their commas; the END pairs close levels 1 to 3 and are no questions;
    // level 4 runs to the end of the file, and blank lines after it add nothing.
    void readsTheFormat()
    {
        QByteArray bytes = pair("1Who, if anyone, came first?", "*Adam*Eve*Cain*Abel*")
            + pair("END", "x") + pair("2Level two", "*a, b*c*d*e*") + pair("END", "")
            + pair("3Level three", "*1*2*3*4*") + "\"END\",\"*\"\r\n"
            + pair("4Level four", "*w*x*y*z*") + "\r\n\r\n";
        QuestionBank bank;
        QCOMPARE(Form9TestSeam::load(bank, 1, bytes), QuestionBank::LoadStatus::Ok);
        for (int level = 1; level <= 4; ++level)
            QCOMPARE(int(Form9TestSeam::questions(bank, 1, level).size()), 1);
        QCOMPARE(Form9TestSeam::questions(bank, 1, 1).at(0).question,
            QStringLiteral("1Who, if anyone, came first?"));
        QCOMPARE(
            Form9TestSeam::questions(bank, 1, 2).at(0).answers, QStringLiteral("*a, b*c*d*e*"));
        QCOMPARE(
            Form9TestSeam::questions(bank, 1, 4).at(0).question, QStringLiteral("4Level four"));
    }

    // A file that cannot be used is found while it loads: missing, cut short before its third
    // END, a level whose first entry is empty, a level with no question fit to ask, or more
    // questions than a level holds. An empty or incomplete entry further on is no error.
    void loadingErrors_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        const int damaged = int(QuestionBank::LoadStatus::Damaged);
        const int ok = int(QuestionBank::LoadStatus::Ok);
        const QByteArray good = fileOf(3);
        QTest::newRow("well formed") << good << ok;
        QTest::newRow("ends before the third END") << good.left(good.indexOf("\"3-1")) << damaged;
        QTest::newRow("empty file") << QByteArray() << damaged;
        QByteArray emptyQuestion = good;
        emptyQuestion.replace("\"22-2\"", "\"\"");
        QTest::newRow("empty question inside a level") << emptyQuestion << ok;
        QByteArray emptyAnswers = good;
        emptyAnswers.replace("\"*right 3-3*w1*w2*w3*\"", "\"\"");
        QTest::newRow("empty answers field inside a level") << emptyAnswers << ok;
        QByteArray emptyAnswer = good;
        emptyAnswer.replace("*right 4-2*w1*w2*w3*", "*right 4-2**w2*w3*");
        QTest::newRow("one empty answer") << emptyAnswer << ok;
        QByteArray threeAnswers = good;
        threeAnswers.replace("*right 1-2*w1*w2*w3*", "*right 1-2*w1*w2*");
        QTest::newRow("three answers") << threeAnswers << ok;
        QByteArray firstQuestionEmpty = good;
        firstQuestionEmpty.replace("\"21-1\"", "\"\"");
        QTest::newRow("first question of level 1 empty") << firstQuestionEmpty << damaged;
        QByteArray firstAnswersEmpty = good;
        firstAnswersEmpty.replace("\"*right 3-1*w1*w2*w3*\"", "\"\"");
        QTest::newRow("first answers of level 3 empty") << firstAnswersEmpty << damaged;
        QByteArray emptyLevel = good;
        emptyLevel.replace(pair("21-1", "*right 1-1*w1*w2*w3*")
                + pair("21-2", "*right 1-2*w1*w2*w3*") + pair("21-3", "*right 1-3*w1*w2*w3*"),
            "");
        QTest::newRow("a level with no questions") << emptyLevel << damaged;
        QByteArray nothingToAsk = good;
        for (int n = 1; n <= 3; ++n) {
            const QByteArray name = "2-" + QByteArray::number(n);
            nothingToAsk.replace("*right " + name + "*w1*w2*w3*", "*right " + name + "*w1*");
        }
        QTest::newRow("a level with no question fit to ask") << nothingToAsk << damaged;
        QByteArray blankInside = good;
        blankInside.replace(pair("22-2", "*right 2-2*w1*w2*w3*"), "\r\n");
        QTest::newRow("blank line inside a level") << blankInside << damaged;
        QTest::newRow("more questions than a level holds") << fileOf(38) << damaged;
        QTest::newRow("as many as every level holds") << fileOf(37) << ok;
    }
    void loadingErrors()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QuestionBank bank;
        QCOMPARE(int(Form9TestSeam::load(bank, 2, bytes)),
            status); // TV-Show Biz holds 37 in levels 1 to 3
        if (status != int(QuestionBank::LoadStatus::Ok))
            QCOMPARE(int(Form9TestSeam::questions(bank, 2, 1).size()), 0);
    }

    // An entry that cannot be asked is never picked; it counts as shown, so the level starts
    // over once the questions fit to ask have all been shown.
    void entriesThatCannotBeAskedAreSkipped()
    {
        QByteArray bytes = fileOf(3);
        bytes.replace("\"22-2\"", "\"\"");
        bytes.replace("*right 2-3*w1*w2*w3*", "*right 2-3*w1*");
        RandomTestSeam::setState(5);
        QuestionBank bank;
        QVERIFY(Form9TestSeam::load(bank, 1, bytes) == QuestionBank::LoadStatus::Ok);
        QCOMPARE(int(Form9TestSeam::questions(bank, 1, 2).size()), 3);
        for (int i = 0; i < 6; ++i) {
            const QuestionBank::Pick p = bank.pick(1, 2);
            QCOMPARE(p.question.question, QStringLiteral("22-1"));
            QCOMPARE(p.levelStartedOver, i > 0);
        }
    }

    // A missing file is reported as such.
    void missingFile()
    {
        TestEnvironment env;
        QuestionBank bank;
        QCOMPARE(bank.load(3), QuestionBank::LoadStatus::Missing);
        env.writeFile(QStringLiteral("histxt.fil"), fileOf(2));
        QCOMPARE(bank.load(3), QuestionBank::LoadStatus::Ok);
    }

    // No question of a level comes twice before all of them have been shown; then the level
    // starts over once, and the other levels and topics keep their own record.
    void noRepeatBeforeExhausted()
    {
        RandomTestSeam::setState(11);
        QuestionBank bank;
        QVERIFY(Form9TestSeam::load(bank, 4, fileOf(5)) == QuestionBank::LoadStatus::Ok);
        QVERIFY(Form9TestSeam::load(bank, 1, fileOf(5)) == QuestionBank::LoadStatus::Ok);
        bank.pick(4, 3);
        for (int pass = 0; pass < 3; ++pass) {
            QSet<QString> seen;
            for (int i = 0; i < 5; ++i) {
                const QuestionBank::Pick p = bank.pick(4, 2);
                QCOMPARE(p.levelStartedOver, pass > 0 && i == 0);
                QVERIFY(p.question.question.startsWith(QLatin1String("22-")));
                QVERIFY2(!seen.contains(p.question.question), qPrintable(p.question.question));
                seen.insert(p.question.question);
            }
            QCOMPARE(Form9TestSeam::askedCount(bank, 4, 2), 5);
        }
        QCOMPARE(Form9TestSeam::askedCount(bank, 4, 3), 1);
        QCOMPARE(Form9TestSeam::askedCount(bank, 1, 2), 0);
    }

    // A level of one question shows the notice at every pick after the first.
    void singleQuestionLevel()
    {
        QuestionBank bank;
        QVERIFY(Form9TestSeam::load(bank, 1, fileOf(1)) == QuestionBank::LoadStatus::Ok);
        QVERIFY(!bank.pick(1, 1).levelStartedOver);
        for (int i = 0; i < 3; ++i) {
            const QuestionBank::Pick p = bank.pick(1, 1);
            QVERIFY(p.levelStartedOver);
            QCOMPARE(p.question.question, QStringLiteral("21-1"));
        }
    }

    // A level whose questions all need their choices in sight cannot be played without them.
    void levelWithoutChoices()
    {
        QuestionBank bank;
        QVERIFY(Form9TestSeam::load(bank, 1, fileOf(3, "1")) == QuestionBank::LoadStatus::Ok);
        QVERIFY(!bank.hasQuestionWithoutChoices(1, 2));
        QVERIFY(Form9TestSeam::load(bank, 1, fileOf(3, "3")) == QuestionBank::LoadStatus::Ok);
        QVERIFY(bank.hasQuestionWithoutChoices(1, 2));
    }

    // The answers are the texts between the first five stars; text before the first is ignored.
    void splitAnswers_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("plain") << "*Noah*Moses*Abraham*David*"
                               << QStringList { "Noah", "Moses", "Abraham", "David" };
        QTest::newRow("lead text and commas")
            << "x*1, 2*3*4*5*" << QStringList { "1, 2", "3", "4", "5" };
        QTest::newRow("last not closed") << "*a*b*c*d" << QStringList { "a", "b", "c", "" };
        QTest::newRow("no stars") << "abc" << QStringList { "", "", "", "" };
    }
    void splitAnswers()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, answers);
        QCOMPARE(AnswerChoices::splitAnswers(field), answers);
    }

    // The correct answer lands in every slot about equally often, and each slot holds one of
    // the four answers.
    void shuffleIsFair()
    {
        RandomTestSeam::setState(5);
        std::array<int, 4> where {};
        AnswerChoices c;
        for (int i = 0; i < 4000; ++i) {
            c.build(QStringLiteral("2Q"), QStringLiteral("*right*a*b*c*"), 0);
            QCOMPARE(c.choices[c.correctChoice], QStringLiteral("right"));
            QStringList sorted(c.choices.begin(), c.choices.end());
            sorted.sort();
            QCOMPARE(sorted, (QStringList { "a", "b", "c", "right" }));
            ++where[c.correctChoice];
        }
        for (int n : where)
            QVERIFY2(n > 850 && n < 1150, qPrintable(QString::number(n)));
    }

    // The type digit shapes the question in each answer mode.
    void questionTypes_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("shown"); // {A} .. {D}: the answers in slot order
        QTest::addColumn<int>("code");
        QTest::newRow("1 multiple choice") << "1Which?" << 0 << "Which?" << 0;
        QTest::newRow("1 none: skipped") << "1Which?" << 1 << "1Which?" << 1000;
        QTest::newRow("2 none: all four") << "2Who?" << 1 << "Who?\r{A}, {B}, {C}, {D}" << 0;
        QTest::newRow("3 none: slot A") << "3Who?" << 1 << "Who?\r{A}" << 0;
        QTest::newRow("4 multiple choice") << "4How many?" << 0 << "How many?" << 4;
        QTest::newRow("4 none: all four")
            << "4How many?" << 1 << "How many?\r{A}, {B}, {C}, {D}" << 4;
        QTest::newRow("no digit") << "Plain?" << 0 << "Plain?" << 0;
        QTest::newRow("7 multiple choice") << "7Seven?" << 0 << "Seven?" << 0;
        QTest::newRow("7 none: unchanged") << "7Seven?" << 1 << "7Seven?" << 0;
    }
    void questionTypes()
    {
        QFETCH(QString, question);
        QFETCH(int, mode);
        QFETCH(QString, shown);
        QFETCH(int, code);
        AnswerChoices c;
        c.build(question, QStringLiteral("*r*w*x*y*"), mode);
        for (int s = 0; s < 4; ++s)
            shown.replace(QStringLiteral("{%1}").arg(QChar('A' + s)), c.choices[s]);
        QCOMPARE(c.questionText, shown);
        QCOMPARE(c.typeCode, code);
        QCOMPARE(c.correctAnswer, QStringLiteral("r"));
    }

    // Only the slot of the correct answer is right, even when another answer ends with the
    // same text ("14" is not "4").
    void suffixIsNotCorrect()
    {
        RandomTestSeam::setState(2);
        AnswerChoices c;
        c.build(QStringLiteral("4Two plus two?"), QStringLiteral("*4*14*24*44*"), 0);
        for (int s = 0; s < 4; ++s)
            QCOMPARE(c.isCorrect(s), c.choices[s] == QLatin1String("4"));
        QCOMPARE(c.slotCaption(c.correctChoice),
            QStringLiteral("%1 - 4").arg(QChar('A' + c.correctChoice)));
    }
};

QTEST_MAIN(TestQuestionBank)
#include "tst_questionbank.moc"
