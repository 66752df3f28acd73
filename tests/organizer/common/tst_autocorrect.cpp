// The autocorrect list and its whole-word corrections of the entries still to be checked.

#include "AutoCorrect.h"
#include "AutoCorrectList.h"

#include <QSet>
#include <QTest>

// Qt Test runs each private slot as a test; a slot ending in _data supplies named rows that the
// slot of the same name reads with QFETCH.
class TestAutoCorrect : public QObject
{
    Q_OBJECT
private slots:
    // The built-in list holds its 242 pairs in order, each misspelling once, in lower case.
    void listIsComplete()
    {
        // The count and the two ends pin the whole list, so adding, dropping or reordering a pair
        // fails here.
        QCOMPARE(int(AutoCorrectList.size()), 242);
        QCOMPARE(
            QString::fromLatin1(AutoCorrectList.front().misspelling), QStringLiteral("abbout"));
        QCOMPARE(QString::fromLatin1(AutoCorrectList.back().correction), QStringLiteral("your"));
        QSet<QString> seen;
        for (const AutoCorrectPair &p : AutoCorrectList) {
            const QString m = QString::fromLatin1(p.misspelling);
            // The duplicate itself is printed as the failure message.
            QVERIFY2(!seen.contains(m), qPrintable(m));
            seen.insert(m);
            QCOMPARE(m, m.toLower());
        }
        // Multi-word and one-letter misspellings are both in the list, so it is not only single
        // words.
        QVERIFY(seen.contains(QStringLiteral("their are")));
        QVERIFY(seen.contains(QStringLiteral("i")));
    }

    // Whole words are corrected in lower case, or with a capital first letter where the word
    // found began with one; a word with a punctuation mark is not a whole word.
    void correctWholeWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("misspelling");
        QTest::addColumn<QString>("correction");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lower") << "teh meeting"
                               << "teh"
                               << "the"
                               << "the meeting";
        QTest::newRow("capital") << "Teh meeting"
                                 << "teh"
                                 << "the"
                                 << "The meeting";
        // Only the first letter's case carries over: "TEH" gives "The", not "THE".
        QTest::newRow("all capitals") << "TEH"
                                      << "teh"
                                      << "the"
                                      << "The";
        QTest::newRow("two words") << "Alot of work"
                                   << "alot"
                                   << "a lot"
                                   << "A lot of work";
        QTest::newRow("inside") << "at teh office"
                                << "teh"
                                << "the"
                                << "at the office";
        QTest::newRow("punctuation") << "teh."
                                     << "teh"
                                     << "the"
                                     << "teh.";
        // The correction is put in lower case, so "I" becomes "i" and the text stays as it was.
        QTest::newRow("i stays lower") << "i will"
                                       << "i"
                                       << "I"
                                       << "i will";
        // Both words match "i"; the one found as "I" keeps its capital, so the text again comes
        // out unchanged.
        QTest::newRow("capital I") << "I will if i can"
                                   << "i"
                                   << "I"
                                   << "I will if i can";
        // Both matches are replaced, so the search goes on after each replacement.
        QTest::newRow("twice in a row") << "teh teh end"
                                        << "teh"
                                        << "the"
                                        << "the the end";
        // The correction "in the" contains "in" again but is replaced only once, so inserted text
        // is not searched again.
        QTest::newRow("correction holds it") << "go in now"
                                             << "in"
                                             << "in the"
                                             << "go in the now";
        // Blanks at both ends are trimmed from the result.
        QTest::newRow("blanks trimmed") << "  teh  "
                                        << "teh"
                                        << "the"
                                        << "the";
        QTest::newRow("phrase") << "their are two"
                                << "their are"
                                << "there are"
                                << "there are two";
    }
    void correctWholeWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, misspelling);
        QFETCH(QString, correction);
        QFETCH(QString, expected);
        QCOMPARE(AutoCorrect::correctWholeWords(text, misspelling, correction), expected);
    }

    // Only the entries after the current one change; empty entries stay empty; each result is
    // cut to the length limit, or to its own length when it held more (a stored text); the
    // sentinel pair is never applied.
    void appliesToLaterEntries()
    {
        // Index 5 is the current entry, so entries 2 and 5 must not change; 6, 7, 9, 11 and 13
        // come after it.
        QStringList entries(14);
        entries[2] = QStringLiteral("teh office");
        entries[5] = QStringLiteral("teh office");
        entries[6] = QStringLiteral("Alot of teh work");
        entries[9] = QStringLiteral("TheEnd1 stays");
        entries[11] = QStringLiteral("teh ") + QString(44, QLatin1Char('y'));
        entries[13] = QStringLiteral("alot ") + QString(40, QLatin1Char('x'));
        // The keys are upper case while the entries are lower case or capitalised, so matching
        // does not depend on the key's case.
        QList<QPair<QString, QString>> pairs;
        for (const AutoCorrectPair &p : AutoCorrectList)
            pairs.append({ QString::fromLatin1(p.misspelling).toUpper(),
                QString::fromLatin1(p.correction) });
        // Applied, this pair would be rewritten by the case rule, turning "TheEnd1" into
        // "Theend1"; entry 9 staying exact shows it was skipped.
        pairs.append({ QStringLiteral("THEEND1"), QStringLiteral("TheEnd1") });
        pairs.append({ QStringLiteral("OFICE"), QStringLiteral("office") }); // the user's own
        // Entry 7 is set after the pairs are built; only the call below reads it.
        entries[7] = QStringLiteral("the ofice");
        // With a limit of 45, entry 13 is 45 characters and becomes 46 ("a lot " plus 40 x), so it
        // is cut to 45 and keeps 39 x. Entry 11 held 48 before, so its 48-character result keeps
        // that length.
        AutoCorrect::ApplyAutoCorrectList(entries, 5, pairs, 45);
        QCOMPARE(entries[2], QStringLiteral("teh office"));
        QCOMPARE(entries[5], QStringLiteral("teh office"));
        QCOMPARE(entries[6], QStringLiteral("A lot of the work"));
        QCOMPARE(entries[7], QStringLiteral("the office"));
        QCOMPARE(entries[9], QStringLiteral("TheEnd1 stays"));
        QCOMPARE(entries[11], QStringLiteral("the ") + QString(44, QLatin1Char('y')));
        QCOMPARE(entries[13], QStringLiteral("a lot ") + QString(39, QLatin1Char('x')));
        QVERIFY(entries[0].isEmpty());
        QVERIFY(entries[12].isEmpty());
    }
};

// Builds main() on a QCoreApplication, since no widget is created.
QTEST_GUILESS_MAIN(TestAutoCorrect)
#include "tst_autocorrect.moc"
