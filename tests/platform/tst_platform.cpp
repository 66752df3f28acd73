// The platform layer: record files, ANSI text, the runtime's number helpers and the program
// folder's case-insensitive bare names.
#include "Ansi.h"
#include "Compat.h"
#include "FakeHost.h"
#include "ProgramFolder.h"
#include "RecordFile.h"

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

    // Windows-1252 bytes round-trip, including the 0x80..0x9F block.
    void ansiRoundTrip()
    {
        const QByteArray bytes("caf\xe9 \x80 \x93quoted\x94 \x85", 17);
        const QString text = fromAnsi(bytes);
        QCOMPARE(text, QString::fromUtf8("café € “quoted” …"));
        QCOMPARE(toAnsi(text), bytes);
        QCOMPARE(toAnsi(QString::fromUtf8("日")), QByteArray("?"));
    }

    // Str() puts a blank for the sign of positive numbers; RTrim strips trailing blanks only.
    void strAndTrim()
    {
        QCOMPARE(Str(2007), QStringLiteral(" 2007"));
        QCOMPARE(Str(-5), QStringLiteral("-5"));
        QCOMPARE(RTrim(QStringLiteral(" OFF  ")), QStringLiteral(" OFF"));
        QCOMPARE(displayText(QStringLiteral("a\rb\r\nc")), QStringLiteral("a\nb\nc"));
    }

    // Colour numbers are 0x00BBGGRR; the 16-colour palette is as the runtime had it.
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

    // Int(n * Rnd + 1) stays in 1..n and a seed repeats its sequence.
    void randomNumbers()
    {
        Randomize(12345.0);
        QList<int> first;
        for (int i = 0; i < 200; ++i) {
            const int n = RandomInt(11);
            QVERIFY(n >= 1 && n <= 11);
            first << n;
        }
        Randomize(12345.0);
        for (int i = 0; i < 200; ++i)
            QCOMPARE(RandomInt(11), first[i]);
        QVERIFY(first.contains(1) && first.contains(11));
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
