// The recipe for adding a window (docs/adding-a-window.md) shows code that is the code: every
// block of it that names a file on its first line holds that file's own lines, so the recipe's
// example is the trial window that builds and runs with these tests.
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QtTest>

namespace {

const QString SourceDir = QStringLiteral(PASTIMO_SOURCE_DIR);

// A fenced block of the note that names the file it quotes.
struct Quotation
{
    QString path;
    QStringList lines; // the block's lines after the one naming the file
    int line = 0; // where the block starts in the note
};

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

// The blocks of the note whose first line is a comment naming a file ("// app/x.cpp",
// "# cmake/y.cmake").
QList<Quotation> quotations(const QStringList &note)
{
    static const QRegularExpression names(QStringLiteral("^(?://|#) ([\\w./-]+/[\\w.-]+)$"));
    QList<Quotation> found;
    for (int i = 0; i < note.size(); ++i) {
        if (!note[i].startsWith(QLatin1String("```")) || i + 1 >= note.size())
            continue;
        const QRegularExpressionMatch m = names.match(note[i + 1]);
        int end = i + 1;
        while (end < note.size() && note[end] != QLatin1String("```"))
            ++end;
        if (m.hasMatch())
            found.append({ m.captured(1), note.mid(i + 2, end - i - 2), i + 1 });
        i = end;
    }
    return found;
}

// Whether the quoted lines stand in the file: each run of lines between "..." lines as it is
// there, the runs in their order. Returns the first run that does not, or an empty list.
QStringList missingRun(const QStringList &quoted, const QStringList &file)
{
    QList<QStringList> runs { {} };
    for (const QString &line : quoted) {
        if (line == QLatin1String("..."))
            runs.append(QStringList());
        else
            runs.last().append(line);
    }
    int from = 0;
    for (const QStringList &run : runs) {
        if (run.isEmpty())
            continue;
        int at = -1;
        for (int i = from; i + run.size() <= file.size() && at < 0; ++i)
            if (file.mid(i, run.size()) == run)
                at = i;
        if (at < 0)
            return run;
        from = at + int(run.size());
    }
    return {};
}

} // namespace

class TestRecipe : public QObject
{
    Q_OBJECT
private slots:
    // A quotation matches only the file's own lines, run by run in the file's order.
    void quotationMatchesItsFile_data()
    {
        QTest::addColumn<QStringList>("quoted");
        QTest::addColumn<bool>("matches");
        const auto lines
            = [](const char *text) { return QString::fromLatin1(text).split(QLatin1Char('|')); };
        QTest::newRow("the whole file") << lines("a|b|c|d") << true;
        QTest::newRow("runs in order") << lines("a|...|c|d") << true;
        QTest::newRow("runs out of order") << lines("c|...|a") << false;
        QTest::newRow("lines not together") << lines("a|c") << false;
        QTest::newRow("a line changed") << lines("a|B") << false;
        QTest::newRow("a line indented") << lines("  b") << false;
    }
    void quotationMatchesItsFile()
    {
        QFETCH(QStringList, quoted);
        QFETCH(bool, matches);
        const QStringList file { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
            QStringLiteral("d") };
        QCOMPARE(missingRun(quoted, file).isEmpty(), matches);
    }

    // Every block of the recipe that names a file is that file's text, and the recipe quotes
    // the whole trial window: its CMake line, its logic, its window and its test.
    void recipeQuotesTheTrialWindow()
    {
        const QStringList note = readLines(SourceDir + QStringLiteral("/docs/adding-a-window.md"));
        QVERIFY(!note.isEmpty());
        const QList<Quotation> quoted = quotations(note);
        QSet<QString> paths;
        for (const Quotation &q : quoted) {
            const QStringList file = readLines(SourceDir + QLatin1Char('/') + q.path);
            QVERIFY2(!file.isEmpty(),
                qPrintable(QStringLiteral("line %1: no file %2").arg(q.line).arg(q.path)));
            const QStringList missing = missingRun(q.lines, file);
            QVERIFY2(missing.isEmpty(),
                qPrintable(QStringLiteral("line %1: these lines are not in %2 as quoted:\n%3")
                               .arg(q.line)
                               .arg(q.path, missing.join(QLatin1Char('\n')))));
            paths << q.path;
        }
        for (const char *path : { "tests/trial/dice/CMakeLists.txt", "tests/trial/dice/DiceGame.h",
                 "tests/trial/dice/DiceGame.cpp", "tests/trial/dice/TrialDice.h",
                 "tests/trial/dice/TrialDice.cpp", "tests/trial/dice/TrialDiceChrome.cpp",
                 "tests/trial/tst_trialdice.cpp", "cmake/Activities.cmake",
                 "app/Registrations.cpp" })
            QVERIFY2(paths.contains(QLatin1String(path)), path);
    }
};

QTEST_MAIN(TestRecipe)
#include "tst_recipe.moc"
