// The thoughts and their files: line breaks, the record limits, empty files, the random choice
// without repeats, the search match after match, the printed lines and the shipped files.
#include "Cordane1.h"
#include "FakeHost.h"
#include "Form10TestSeam.h"
#include "PrintDocument.h"
#include "PrintFont.h"
#include "RandomTestSeam.h"
#include "ThoughtPrintout.h"
#include "ThoughtsViewer.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QtTest>

using namespace pastimo;

namespace {

QByteArray generalFile(const QStringList &thoughts)
{
    QByteArray bytes;
    for (const QString &t : thoughts)
        bytes += '"' + t.toLatin1() + "\"\r\n";
    return bytes;
}

ThoughtsViewer loaded(const QStringList &thoughts)
{
    ThoughtsViewer v;
    Form10TestSeam::loadBytes(v, generalFile(thoughts), ThoughtsViewer::General);
    return v;
}

QByteArray contentFile(const QString &name)
{
    QFile file(QDir(qEnvironmentVariable("PASTIMO_CONTENT_DIR")).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestThoughtsViewer : public QObject
{
    Q_OBJECT
private slots:
    // "*" in a field is a line break (a lone carriage return); "**" leaves an empty line.
    void lineBreaks_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("thought");
        QTest::newRow("one") << QByteArray("\"Be kind*every day.\"\r\n")
                             << QStringLiteral("Be kind\revery day.");
        QTest::newRow("two") << QByteArray("\"Top**Bottom\"\r\n")
                             << QStringLiteral("Top\r\rBottom");
        QTest::newRow("comma kept")
            << QByteArray("\"Slow, and*steady\"\r\n") << QStringLiteral("Slow, and\rsteady");
        QTest::newRow("none") << QByteArray("\"Plain\"\r\n") << QStringLiteral("Plain");
    }
    void lineBreaks()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, thought);
        ThoughtsViewer v;
        QCOMPARE(Form10TestSeam::loadBytes(v, line, ThoughtsViewer::General),
            ThoughtsViewer::LoadResult::Loaded);
        QCOMPARE(Form10TestSeam::thoughtCount(v), 1);
        QCOMPARE(Form10TestSeam::thoughtTexts(v).value(1), thought);
    }

    // A humorous record is the thought and its rest of the story, both with line breaks.
    void humorousRecords()
    {
        ThoughtsViewer v;
        const QByteArray bytes = "\"Why did the*hen cross?\",\"To get*across.\"\r\n"
                                 "\"Knock, knock.\",\"Who is there?\"\r\n";
        QCOMPARE(Form10TestSeam::loadBytes(v, bytes, ThoughtsViewer::Humorous),
            ThoughtsViewer::LoadResult::Loaded);
        QCOMPARE(Form10TestSeam::thoughtCount(v), 2);
        QCOMPARE(
            Form10TestSeam::thoughtTexts(v).value(1), QStringLiteral("Why did the\rhen cross?"));
        QCOMPARE(Form10TestSeam::restOfStories(v).value(1), QStringLiteral("To get\racross."));
        QCOMPARE(Form10TestSeam::thoughtTexts(v).value(2), QStringLiteral("Knock, knock."));
        QCOMPARE(Form10TestSeam::restOfStories(v).value(2), QStringLiteral("Who is there?"));
    }

    // A file longer than the limit is read up to the limit; an empty file (or blank lines
    // only) loads nothing and is reported as empty; a missing file as missing.
    void limitsAndEmptyFiles()
    {
        QStringList many;
        for (int i = 1; i <= 230; ++i)
            many << QStringLiteral("Thought %1").arg(i);
        ThoughtsViewer v;
        QCOMPARE(Form10TestSeam::loadBytes(v, generalFile(many), ThoughtsViewer::General),
            ThoughtsViewer::LoadResult::Loaded);
        QCOMPARE(Form10TestSeam::thoughtCount(v), 215);
        QCOMPARE(Form10TestSeam::thoughtTexts(v).value(215), QStringLiteral("Thought 215"));
        QByteArray funny;
        for (int i = 1; i <= 120; ++i)
            funny += "\"Joke\",\"Punch line\"\r\n";
        QCOMPARE(Form10TestSeam::loadBytes(v, funny, ThoughtsViewer::Humorous),
            ThoughtsViewer::LoadResult::Loaded);
        QCOMPARE(Form10TestSeam::thoughtCount(v), 100);

        QCOMPARE(Form10TestSeam::loadBytes(v, QByteArray(), ThoughtsViewer::General),
            ThoughtsViewer::LoadResult::Empty);
        QCOMPARE(Form10TestSeam::loadBytes(v, "\r\n\r\n", ThoughtsViewer::General),
            ThoughtsViewer::LoadResult::Empty);
        QVERIFY(!v.PickNextThought());

        TestEnvironment env;
        QCOMPARE(v.Load(ThoughtsViewer::Humorous), ThoughtsViewer::LoadResult::Missing);
        QCOMPARE(Form10TestSeam::thoughtCount(v), 0);
    }

    // With three thoughts, three picks show each once; then the cycle is complete and the next
    // pick starts a new one.
    void randomWithoutRepeats()
    {
        RandomTestSeam::setState(7);
        ThoughtsViewer v
            = loaded({ QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") });
        for (int round = 0; round < 3; ++round) {
            QSet<int> shown;
            for (int i = 0; i < 3; ++i) {
                QVERIFY(!v.CycleComplete());
                QVERIFY(v.PickNextThought());
                shown << v.currentThought();
            }
            QCOMPARE(shown, (QSet<int> { 1, 2, 3 }));
            QVERIFY(v.CycleComplete());
            v.StartNewCycle();
        }
    }

    // The search finds match after match, ignoring letter case, then tells that no more are
    // found and starts again at the first thought; a found thought counts as shown.
    void searchMatchAfterMatch()
    {
        ThoughtsViewer v = loaded({ QStringLiteral("Love your neighbor"), QStringLiteral("Be kind"),
            QStringLiteral("All you need is\rlove"), QStringLiteral("Smile") });
        v.OpenSearch();
        QString message;
        QCOMPARE(v.SearchThoughts(QStringLiteral("LOVE"), &message),
            ThoughtsViewer::SearchResult::Found);
        QCOMPARE(v.currentThought(), 1);
        QCOMPARE(v.SearchThoughts(QStringLiteral("LOVE"), &message),
            ThoughtsViewer::SearchResult::Found);
        QCOMPARE(v.currentThought(), 3);
        QCOMPARE(Form10TestSeam::shownCount(v), 2);
        QCOMPARE(Form10TestSeam::shownFlags(v).value(3), qint16(1));
        QCOMPARE(v.SearchThoughts(QStringLiteral("LOVE"), &message),
            ThoughtsViewer::SearchResult::NoMatch);
        QCOMPARE(message, QStringLiteral("No Additional Matches were Found!"));
        QCOMPARE(Form10TestSeam::searchStart(v), 1);
        QCOMPARE(v.SearchThoughts(QStringLiteral("love"), &message),
            ThoughtsViewer::SearchResult::Found);
        QCOMPARE(v.currentThought(), 1);
        // A line break is no blank.
        QCOMPARE(v.SearchThoughts(QStringLiteral("is love"), &message),
            ThoughtsViewer::SearchResult::NoMatch);
        QCOMPARE(message, QStringLiteral("No Matches were Found!"));
        // Found in the last thought only: the next run reports no more at once.
        QCOMPARE(v.SearchThoughts(QStringLiteral("smile"), &message),
            ThoughtsViewer::SearchResult::Found);
        QCOMPARE(v.currentThought(), 4);
        QCOMPARE(Form10TestSeam::searchStart(v), 5);
        QCOMPARE(v.SearchThoughts(QStringLiteral("smile"), &message),
            ThoughtsViewer::SearchResult::NoMatch);
        QCOMPARE(message, QStringLiteral("No Additional Matches were Found!"));
        // A closed search runs nothing.
        v.CloseSearch();
        QCOMPARE(v.SearchThoughts(QStringLiteral("kind")), ThoughtsViewer::SearchResult::NotActive);
    }

    // A carriage return ends a printed line, two leave an empty line, one at the end adds none.
    void printedLines_data()
    {
        QTest::addColumn<QString>("thought");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("three") << QStringLiteral("a\rbb\rccc")
                               << QStringList { QStringLiteral("a"), QStringLiteral("bb"),
                                      QStringLiteral("ccc") };
        QTest::newRow("empty line") << QStringLiteral(
            "a\r\rb") << QStringList { QStringLiteral("a"), QString(), QStringLiteral("b") };
        QTest::newRow("end") << QStringLiteral("a\r") << QStringList { QStringLiteral("a") };
    }
    void printedLines()
    {
        QFETCH(QString, thought);
        QFETCH(QStringList, lines);
        QCOMPARE(ThoughtPrintout::printedLines(thought), lines);
    }

    // Each line is centred between the side margins and the block between the top and bottom
    // margins; a line wider than the page is broken and starts at the left margin.
    void printoutLayout()
    {
        TestEnvironment env;
        Cordane1::PrintFontName = QStringLiteral("Times New Roman");
        Cordane1::PrintFontSize = 24;
        PrintDocument doc;
        doc.setMarginLeft(1000);
        doc.setMarginRight(2000);
        ThoughtPrintout::Render(doc, QStringLiteral("Short\rA little longer line\r"));
        QCOMPARE(doc.pageCount(), 1);
        const QList<PrintTextRun> &runs = doc.page(0).texts;
        QCOMPARE(runs.size(), 2);
        const double centre = (doc.pageWidth() + 1000 - 2000) / 2;
        for (const PrintTextRun &r : runs)
            QVERIFY(qAbs(r.x + r.width / 2 - centre) < 1);
        QCOMPARE(runs[0].fontSize, 24.0);
        const double middle = (doc.pageHeight() + doc.marginTop() - doc.marginBottom()) / 2;
        QVERIFY(qAbs((runs[0].y + runs[1].y + runs[1].height) / 2 - middle) < 1);

        const QString wide = QStringLiteral("word ").repeated(60).trimmed();
        ThoughtPrintout::Render(doc, wide);
        QVERIFY(doc.page(0).texts.size() > 1);
        for (const PrintTextRun &r : doc.page(0).texts) {
            QCOMPARE(r.x, 1000.0);
            QVERIFY(r.x + r.width <= doc.pageWidth() - 2000 + 1);
        }
    }

    // The shipped thoughts files: 215 general and 100 humorous thoughts, every record quoted,
    // Windows-1252 with CR LF line ends, no line longer than the display takes, and every
    // humorous thought with its rest of the story.
    void shippedFiles_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("mostBreaks");
        QTest::newRow("general") << int(ThoughtsViewer::General) << "Thought1.Fil" << 215 << 5;
        QTest::newRow("humorous") << int(ThoughtsViewer::Humorous) << "Thought2.Fil" << 100 << 3;
    }
    void shippedFiles()
    {
        QFETCH(int, mode);
        QFETCH(QString, file);
        QFETCH(int, count);
        QFETCH(int, mostBreaks);
        const QByteArray bytes = contentFile(file);
        QVERIFY2(!bytes.isEmpty(), qPrintable(file));
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        ThoughtsViewer v;
        QCOMPARE(Form10TestSeam::loadBytes(v, bytes, mode), ThoughtsViewer::LoadResult::Loaded);
        QCOMPARE(Form10TestSeam::thoughtCount(v), count);
        QCOMPARE(bytes.count("\r\n"), count);
        QSet<QString> seen;
        for (int i = 1; i <= Form10TestSeam::thoughtCount(v); ++i) {
            const QString t = Form10TestSeam::thoughtTexts(v)[i];
            QVERIFY2(!t.trimmed().isEmpty(), qPrintable(QString::number(i)));
            QVERIFY2(!seen.contains(t), qPrintable(t));
            seen << t;
            for (const QString &line : t.split(QLatin1Char('\r')))
                QVERIFY2(line.size() <= 38, qPrintable(line));
            QVERIFY2(t.count(QLatin1Char('\r')) <= mostBreaks, qPrintable(t));
            if (mode == ThoughtsViewer::Humorous)
                QVERIFY2(!Form10TestSeam::restOfStories(v)[i].trimmed().isEmpty(), qPrintable(t));
        }
    }

    // The humorous thoughts window's icon ships as a readable icon file.
    void shippedIcon()
    {
        QImage icon;
        QVERIFY(icon.loadFromData(contentFile(QStringLiteral("2.ico")), "ico"));
        QCOMPARE(icon.size(), QSize(32, 32));
    }
};

QTEST_MAIN(TestThoughtsViewer)
#include "tst_thoughtsviewer.moc"
