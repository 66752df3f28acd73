// The recipe for adding a window (docs/adding-a-window.md) shows code that is the code: every
// block of it that names a file on its first line holds that file's own lines, so the recipe's
// example is the trial window that builds and runs with these tests. What it says a new window
// touches holds as well: nothing in shell/ names a window.
#include <QDir>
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

// A C++ source with the insides of its string and character literals blanked, so that a search
// finds the names in its code and comments and not in the program's texts. Lines stay where
// they are.
QString withoutLiterals(const QString &source)
{
    enum class In { Code, LineComment, BlockComment, String, Character };
    In in = In::Code;
    QString out = source;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        const QChar next = i + 1 < out.size() ? out[i + 1] : QChar();
        switch (in) {
        case In::Code:
            if (c == u'/' && (next == u'/' || next == u'*')) {
                in = next == u'/' ? In::LineComment : In::BlockComment;
                ++i;
            } else if (c == u'"') {
                in = In::String;
            } else if (c == u'\'' && !(i > 0 && out[i - 1].isDigit())) {
                in = In::Character; // not a digit separator (1'000)
            }
            break;
        case In::LineComment:
            if (c == u'\n')
                in = In::Code;
            break;
        case In::BlockComment:
            if (c == u'*' && next == u'/') {
                in = In::Code;
                ++i;
            }
            break;
        case In::String:
        case In::Character:
            if (c == (in == In::String ? u'"' : u'\'')) {
                in = In::Code;
            } else if (c != u'\n') {
                out[i] = u' ';
                if (c == u'\\' && next != u'\n' && i + 1 < out.size())
                    out[++i] = u' ';
            }
            break;
        }
    }
    return out;
}

// The windows the program registers (app/Registrations.cpp) that are not the shell's own.
QStringList registeredWindows()
{
    static const QRegularExpression registered(
        QStringLiteral("registerChromeWindow<(\\w+)>|\\b(\\w+)::showModal\\b"));
    QStringList windows;
    const QString text
        = readLines(SourceDir + QStringLiteral("/app/Registrations.cpp")).join(u'\n');
    for (const QRegularExpressionMatch &m : registered.globalMatch(text)) {
        const QString name = m.captured(1) + m.captured(2);
        if (!windows.contains(name)
            && !QFile::exists(SourceDir + QStringLiteral("/shell/") + name + QStringLiteral(".h")))
            windows << name;
    }
    return windows;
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
    // the whole trial window: its CMake line, its logic, its window, its test and its seam.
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
                 "tests/trial/tst_trialdice.cpp", "tests/trial/TrialDiceTestSeam.h",
                 "cmake/Activities.cmake", "app/Registrations.cpp" })
            QVERIFY2(paths.contains(QLatin1String(path)), path);
    }

    // Literals are blanked to their quotes and comments kept, whatever quotes they hold.
    void literalsBlanked_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("searched");
        QTest::newRow("a string") << "f(\"Hangman\");"
                                  << "f(\"       \");";
        QTest::newRow("an escaped quote") << "\"a\\\"b\" x"
                                          << "\"    \" x";
        QTest::newRow("a character") << "c = '\"'; d"
                                     << "c = ' '; d";
        QTest::newRow("a comment") << "// the window's \"Form3\"\nx"
                                   << "// the window's \"Form3\"\nx";
        QTest::newRow("a block comment") << "/* it's */ \"s\""
                                         << "/* it's */ \" \"";
        QTest::newRow("a prefixed character") << "u'&' + \"t\""
                                              << "u' ' + \" \"";
        QTest::newRow("a digit separator") << "1'000 + \"t\""
                                           << "1'000 + \" \"";
    }
    void literalsBlanked()
    {
        QFETCH(QString, source);
        QFETCH(QString, searched);
        QCOMPARE(withoutLiterals(source), searched);
    }

    // A window is its folder and its registration: no code or comment of the shell names one of
    // the windows the program registers (its texts may: a menu item reads "&Hangman").
    void shellNamesNoWindow()
    {
        const QStringList windows = registeredWindows();
        QVERIFY2(windows.contains(QStringLiteral("Form25"))
                && windows.contains(QStringLiteral("Form12")),
            qPrintable(windows.join(u' ')));
        QStringList named;
        const QDir shell(SourceDir + QStringLiteral("/shell"));
        const QFileInfoList files = shell.entryInfoList(
            { QStringLiteral("*.h"), QStringLiteral("*.cpp") }, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        for (const QFileInfo &file : files) {
            const QStringList lines
                = withoutLiterals(readLines(file.absoluteFilePath()).join(u'\n')).split(u'\n');
            for (qsizetype i = 0; i < lines.size(); ++i)
                for (const QString &window : windows)
                    if (QRegularExpression(QStringLiteral("\\b%1\\b").arg(window))
                            .match(lines[i])
                            .hasMatch())
                        named << QStringLiteral("shell/%1:%2 names %3")
                                     .arg(file.fileName())
                                     .arg(i + 1)
                                     .arg(window);
        }
        QVERIFY2(named.isEmpty(), qPrintable(named.join(u'\n')));
    }
};

QTEST_MAIN(TestRecipe)
#include "tst_recipe.moc"
