// The platform layer: record files, ANSI text, the runtime's number helpers and the program
// folder's case-insensitive bare names.
#include "Ansi.h"
#include "Colors.h"
#include "DateFormats.h"
#include "FakeHost.h"
#include "ProgramFolder.h"
#include "Random.h"
#include "RandomTestSeam.h"
#include "RecordFile.h"
#include "TextConversion.h"
#include "TextRecord.h"
#include "Twips.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace pastimo;

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    // A record never written reads as zeros, inside a gap and beyond the end; writing creates
    // the file and fills the gap with zeros.
    void recordFileGapsAndCreation()
    {
        TestEnvironment env;
        RecordFile file(QStringLiteral("Data.Fil"), 20);
        QCOMPARE(file.read(3), QByteArray(20, '\0'));
        QVERIFY(QFile::exists(env.folder() + QStringLiteral("/Data.Fil")));
        QVERIFY(file.write(3, QByteArray("abc")));
        const QByteArray all = env.readFile(QStringLiteral("Data.Fil"));
        QCOMPARE(all.size(), 60);
        QCOMPARE(all.left(40), QByteArray(40, '\0'));
        QCOMPARE(all.mid(40, 3), QByteArray("abc"));
        QCOMPARE(file.read(1), QByteArray(20, '\0'));
        QCOMPARE(file.read(7), QByteArray(20, '\0'));
        QCOMPARE(file.read(3).left(3), QByteArray("abc"));
    }

    // A record longer than the record length is refused and the file is left as it was.
    void recordFileRefusesOversizedRecord()
    {
        TestEnvironment env;
        RecordFile file(QStringLiteral("Data.Fil"), 4);
        QVERIFY(file.write(1, "1234"));
        QVERIFY(!file.write(1, "12345"));
        QCOMPARE(env.readFile(QStringLiteral("Data.Fil")), QByteArray("1234"));
    }

    // Bare names are found whatever their letter case; a new name is created as given.
    void programFolderIgnoresCase()
    {
        TestEnvironment env;
        env.writeFile(QStringLiteral("TODONAME.FIL"), "x");
        QCOMPARE(QFileInfo(ProgramFolder::resolve(QStringLiteral("TODONAME.Fil"))).fileName(),
            QStringLiteral("TODONAME.FIL"));
        QVERIFY(ProgramFolder::exists(QStringLiteral("todoname.fil")));
        QCOMPARE(QFileInfo(ProgramFolder::resolve(QStringLiteral("New.Fil"))).fileName(),
            QStringLiteral("New.Fil"));
        env.writeFile(QStringLiteral("Chime.WAV"), "w");
        QCOMPARE(ProgramFolder::fileNames({ QStringLiteral("*.wav") }),
            QStringList { QStringLiteral("Chime.WAV") });
    }

    // Content files missing from the program folder are copied in; the user's own files,
    // under any letter case, are never overwritten.
    void installContentKeepsUserFiles()
    {
        TestEnvironment env;
        QTemporaryDir content;
        for (const char *name : { "GColor1.Fil", "Start1.wa1", "Help1000.htm" }) {
            QFile f(QDir(content.path()).filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("shipped");
        }
        env.writeFile(QStringLiteral("GCOLOR1.FIL"), "mine");
        const QStringList copied = ProgramFolder::installContent(content.path());
        QCOMPARE(copied.size(), 2);
        QCOMPARE(env.readFile(QStringLiteral("GCOLOR1.FIL")), QByteArray("mine"));
        QCOMPARE(env.readFile(QStringLiteral("Start1.wa1")), QByteArray("shipped"));
        QVERIFY(ProgramFolder::installContent(content.path()).isEmpty());
    }

    // Windows-1252 bytes round-trip, including the 0x80..0x9F block and its unassigned bytes,
    // read as the characters of the same number.
    void ansiRoundTrip()
    {
        const QByteArray bytes("caf\xe9 \x80 \x93quoted\x94 \x85 \x81", 19);
        const QString text = fromAnsi(bytes);
        QCOMPARE(text, QString::fromUtf8("café € “quoted” … \u0081"));
        QCOMPARE(toAnsi(text), bytes);
        QCOMPARE(toAnsi(QString::fromUtf8("日")), QByteArray("?"));
    }

    // A text record is read from its length and characters, filler never looked at; a length
    // past the record's end takes what the record holds and never reads beyond it.
    void textRecordDecode_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("text");
        QTest::newRow("text and filler")
            << QByteArray("\x03\x00OFFxxxxx", 10) << QStringLiteral("OFF");
        QTest::newRow("never written") << QByteArray(20, '\0') << QString();
        QTest::newRow("length 0, filler") << QByteArray("\x00\x00OFF", 5) << QString();
        QTest::newRow("Windows-1252") << QByteArray("\x05\x00"
                                                    "caf\xe9\x80",
            7) << QString::fromUtf8("café€");
        QTest::newRow("fills the record")
            << QByteArray("\x04\x00WP12", 6) << QStringLiteral("WP12");
        QTest::newRow("one past the end")
            << QByteArray("\x05\x00WP12", 6) << QStringLiteral("WP12");
        QTest::newRow("65535") << QByteArray("\xff\xffWP12", 6) << QStringLiteral("WP12");
        QTest::newRow("length only") << QByteArray("\x03\x00", 2) << QString();
        QTest::newRow("one byte") << QByteArray("\x03", 1) << QString();
        QTest::newRow("nothing") << QByteArray() << QString();
    }
    void textRecordDecode()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, text);
        QCOMPARE(TextRecord::decode(record), text);
    }

    // A text is stored as its length and characters, cut to the record's room; what is
    // stored reads back as stored.
    void textRecordEncode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("recordLength");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QString() << 20 << QByteArray("\x00\x00", 2);
        QTest::newRow("text") << QStringLiteral("Yes") << 20 << QByteArray("\x03\x00Yes", 5);
        QTest::newRow("Windows-1252")
            << QString::fromUtf8("é€日") << 20 << QByteArray("\x03\x00\xe9\x80?", 5);
        QTest::newRow("fills the record") << QStringLiteral("ABCDEFGH") << 10
                                          << QByteArray("\x08\x00"
                                                        "ABCDEFGH",
                                                 10);
        QTest::newRow("cut to the record") << QStringLiteral("ABCDEFGHIJ") << 10
                                           << QByteArray("\x08\x00"
                                                         "ABCDEFGH",
                                                  10);
    }
    void textRecordEncode()
    {
        QFETCH(QString, text);
        QFETCH(int, recordLength);
        QFETCH(QByteArray, bytes);
        QCOMPARE(TextRecord::encode(text, recordLength), bytes);
        QCOMPARE(TextRecord::decode(bytes), fromAnsi(bytes.mid(2)));
    }

    // Val reads the leading number of a text: leading blanks skipped, an optional sign, digits
    // with one decimal point, up to the first other character; no number reads as 0.
    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << QStringLiteral("15") << 15.0;
        QTest::newRow("a clue number") << QStringLiteral("139") << 139.0;
        QTest::newRow("leading blanks") << QStringLiteral("  1") << 1.0;
        QTest::newRow("a tab first") << QStringLiteral("\t8") << 8.0;
        QTest::newRow("blanks and words") << QStringLiteral("  7 sec") << 7.0;
        QTest::newRow("a clue item") << QStringLiteral("26 - X") << 26.0;
        QTest::newRow("fraction") << QStringLiteral("3.5") << 3.5;
        QTest::newRow("point first") << QStringLiteral(".25") << 0.25;
        QTest::newRow("point last") << QStringLiteral("1950.") << 1950.0;
        QTest::newRow("a second point stops") << QStringLiteral("1.2.3") << 1.2;
        QTest::newRow("negative") << QStringLiteral("-4") << -4.0;
        QTest::newRow("plus sign") << QStringLiteral("+12") << 12.0;
        QTest::newRow("a sign alone") << QStringLiteral("-") << 0.0;
        QTest::newRow("a blank after the sign") << QStringLiteral("- 5") << 0.0;
        QTest::newRow("a point alone") << QStringLiteral(".") << 0.0;
        QTest::newRow("a letter after digits") << QStringLiteral("1950x") << 1950.0;
        QTest::newRow("a time") << QStringLiteral("02:45") << 2.0;
        QTest::newRow("a word") << QStringLiteral("End") << 0.0;
        QTest::newRow("none") << QStringLiteral("abc") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(Val(text), value);
    }

    // ValInt reads Val's number as an integer cut toward zero; digits beyond int read as the
    // nearest int and say they did not fit, so no caller converts a number int cannot hold.
    void valInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("fits");
        QTest::newRow("plain") << QStringLiteral("15") << 15 << true;
        QTest::newRow("blanks and words") << QStringLiteral("  7 sec") << 7 << true;
        QTest::newRow("a fraction is cut") << QStringLiteral("3.9") << 3 << true;
        QTest::newRow("a negative fraction is cut toward zero")
            << QStringLiteral("-3.9") << -3 << true;
        QTest::newRow("plus sign") << QStringLiteral("+12") << 12 << true;
        QTest::newRow("a sign alone") << QStringLiteral("-") << 0 << true;
        QTest::newRow("a point alone") << QStringLiteral(".") << 0 << true;
        QTest::newRow("blanks only") << QStringLiteral("   ") << 0 << true;
        QTest::newRow("empty") << QString() << 0 << true;
        QTest::newRow("not a number") << QStringLiteral("nan") << 0 << true;
        QTest::newRow("an exponent is not read") << QStringLiteral("1e99") << 1 << true;
        QTest::newRow("leading zeros") << QStringLiteral("0000000000000000000042") << 42 << true;
        QTest::newRow("the largest int") << QStringLiteral("2147483647.99") << 2147483647 << true;
        QTest::newRow("the smallest int")
            << QStringLiteral("-2147483648") << int(-2147483648LL) << true;
        QTest::newRow("one past the largest")
            << QStringLiteral("2147483648") << 2147483647 << false;
        QTest::newRow("one past the smallest")
            << QStringLiteral("-2147483649") << int(-2147483648LL) << false;
        QTest::newRow("huge minutes") << QStringLiteral("66666666666666:00") << 2147483647 << false;
        QTest::newRow("huge negative")
            << QStringLiteral(" -99999999999999999999999") << int(-2147483648LL) << false;
        QTest::newRow("hundreds of digits")
            << QString(400, QLatin1Char('9')) << 2147483647 << false;
    }
    void valInt()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(bool, fits);
        bool didFit = !fits;
        QCOMPARE(ValInt(text, &didFit), value);
        QCOMPARE(didFit, fits);
        QCOMPARE(ValInt(text), value);
    }

    // Str() puts a blank for the sign of positive numbers; RTrim strips trailing blanks only.
    void strAndTrim()
    {
        QCOMPARE(Str(2007), QStringLiteral(" 2007"));
        QCOMPARE(Str(-5), QStringLiteral("-5"));
        QCOMPARE(RTrim(QStringLiteral(" OFF  ")), QStringLiteral(" OFF"));
        QCOMPARE(displayText(QStringLiteral("a\rb\r\nc")), QStringLiteral("a\nb\nc"));
    }

    // Colour numbers are 0x00BBGGRR; the 16-colour palette runs from 0 black to 15 bright white.
    void colours()
    {
        QCOMPARE(colorFromNumber(16711680), QColor(0, 0, 255));
        QCOMPARE(numberFromColor(QColor(255, 0, 0)), qint64(255));
        QCOMPARE(QBColor(12), qint64(255));
        QCOMPARE(QBColor(1), qint64(128) << 16);
        QCOMPARE(QBColor(7), numberFromColor(QColor(192, 192, 192)));
        QVERIFY(isColorNumber(QStringLiteral("16711680")));
        QVERIFY(!isColorNumber(QStringLiteral("WP7")));
        QCOMPARE(twipsToPixels(12000), 800);
    }

    // Int(n * Rnd + 1) stays in 1..n and reaches both ends; the generator's state set through
    // the seam plays one fixed sequence, and another state another.
    void randomNumbersFromAState()
    {
        const auto draws = [](quint32 state) {
            RandomTestSeam::setState(state);
            QList<int> numbers;
            for (int i = 0; i < 200; ++i)
                numbers << RandomInt(11);
            return numbers;
        };
        const QList<int> first = draws(12345);
        for (const int n : first)
            QVERIFY(n >= 1 && n <= 11);
        QVERIFY(first.contains(1) && first.contains(11));
        QCOMPARE(draws(12345), first);
        QVERIFY(draws(12346) != first);
    }

    // A re-seed moves the running sequence on: two re-seeds at one clock reading (or with one
    // number) give different sequences, and the same state and clock reading give the same one.
    void reseedMovesTheSequenceOn()
    {
        FakeHost host;
        const auto sequence = [] {
            QList<int> numbers;
            for (int i = 0; i < 20; ++i)
                numbers << RandomInt(1000);
            return numbers;
        };
        RandomTestSeam::setState(RandomTestSeam::StartState);
        Randomize();
        const QList<int> first = sequence();
        Randomize();
        QVERIFY(sequence() != first);
        Randomize(12345.0);
        const QList<int> byNumber = sequence();
        Randomize(12345.0);
        QVERIFY(sequence() != byNumber);

        RandomTestSeam::setState(RandomTestSeam::StartState);
        Randomize();
        QCOMPARE(sequence(), first);
        // The clock counts as well as the state.
        RandomTestSeam::setState(RandomTestSeam::StartState);
        host.clock = host.clock.addSecs(1);
        Randomize();
        QVERIFY(sequence() != first);
    }

    // A draw made right after each re-seed from a clock that reads the same fraction of a
    // second every time (a steady rhythm, each draw after a wait for the second to change)
    // comes out 1 to n as if independent of the draw before: each value about as often as the
    // others, and the value just drawn again about one time in n.
    void drawsAfterReseedsAtASteadyRhythm_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("rhythmSeconds");
        QTest::newRow("1 to 2, every 2 s") << 2 << 2;
        QTest::newRow("1 to 4, every 3 s") << 4 << 3;
        QTest::newRow("1 to 5, every 4 s") << 5 << 4;
        QTest::newRow("1 to 9, every 1 s") << 9 << 1;
        QTest::newRow("1 to 20, every 7 s") << 20 << 7;
        QTest::newRow("1 to 42, every 6 s") << 42 << 6;
    }
    void drawsAfterReseedsAtASteadyRhythm()
    {
        QFETCH(int, n);
        QFETCH(int, rhythmSeconds);
        FakeHost host;
        RandomTestSeam::setState(RandomTestSeam::StartState);
        constexpr int Expected = 100; // draws of each value, on average
        QList<int> counts(n + 1, 0);
        int repeats = 0;
        int previous = 0;
        for (int i = 0; i < Expected * n; ++i) {
            host.clock = host.clock.addSecs(rhythmSeconds);
            Randomize();
            const int value = RandomInt(n);
            ++counts[value];
            repeats += value == previous ? 1 : 0;
            previous = value;
        }
        const auto aboutExpected
            = [](int count) { return count >= Expected * 6 / 10 && count <= Expected * 14 / 10; };
        for (int value = 1; value <= n; ++value)
            QVERIFY2(aboutExpected(counts[value]),
                qPrintable(QStringLiteral("%1 drawn %2 times").arg(value).arg(counts[value])));
        QVERIFY2(aboutExpected(repeats),
            qPrintable(QStringLiteral("the value before drawn again %1 times").arg(repeats)));
    }

    // Dates and clock times in the formats the windows show.
    void formats()
    {
        QCOMPARE(formatLongDate(QDate(2007, 6, 18)), QStringLiteral("June 18, 2007"));
        QCOMPARE(formatClockTime(QTime(21, 5)), QStringLiteral("9:05 PM"));
        QCOMPARE(formatClockTime(QTime(0, 30)), QStringLiteral("12:30 AM"));
    }
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
