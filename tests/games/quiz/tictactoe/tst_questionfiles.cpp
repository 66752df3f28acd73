// The four question files that ship with the program load without a Loading Error and keep
// the rules of their format: enough questions per level, within what each level holds, a type
// digit on every question, four different answers, and no wrong answer that ends with the
// correct one.
#include "AnswerChoices.h"
#include "QuestionBank.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestQuestionFiles : public QObject
{
    Q_OBJECT
private slots:
    void shippedFiles_data()
    {
        QTest::addColumn<int>("topic");
        for (int topic = 1; topic <= QuestionBank::TopicCount; ++topic)
            QTest::newRow(qPrintable(QuestionBank::fileName(topic))) << topic;
    }
    void shippedFiles()
    {
        QFETCH(int, topic);
        const QDir content(qEnvironmentVariable("PASTIMO_CONTENT_DIR"));
        QFile file(content.filePath(QuestionBank::fileName(topic)));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray bytes = file.readAll();
        // CR LF line ends only.
        QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
        QCOMPARE(bytes.count("\r"), bytes.count("\r\n"));

        QuestionBank bank;
        QCOMPARE(bank.load(topic, bytes), QuestionBank::LoadStatus::Ok);
        QSet<QString> all;
        for (int level = 1; level <= QuestionBank::LevelCount; ++level) {
            const int count = bank.questionCount(topic, level);
            QVERIFY2(count >= 30 && count <= QuestionBank::capacity(topic, level),
                qPrintable(QStringLiteral("level %1: %2").arg(level).arg(count)));
            QVERIFY(bank.hasQuestionWithoutChoices(topic, level));
            for (const QuestionBank::Question &q : bank.questions(topic, level)) {
                const QString where = q.question;
                QVERIFY2(QStringLiteral("1234").contains(q.question.at(0)), qPrintable(where));
                QVERIFY2(!all.contains(q.question), qPrintable(where));
                all.insert(q.question);
                QVERIFY2(q.answers.startsWith(QLatin1Char('*'))
                        && q.answers.endsWith(QLatin1Char('*'))
                        && q.answers.count(QLatin1Char('*')) == 5,
                    qPrintable(where));
                const QStringList answers = AnswerChoices::splitAnswers(q.answers);
                QCOMPARE(QSet<QString>(answers.begin(), answers.end()).size(), 4);
                for (int k = 1; k < 4; ++k)
                    QVERIFY2(
                        !answers[k].endsWith(answers[0], Qt::CaseInsensitive), qPrintable(where));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestQuestionFiles)
#include "tst_questionfiles.moc"
