// The settings files: byte layout of the three record kinds and the access rules.
#include "FailingWrites.h"
#include "FakeHost.h"
#include "PlannerFiles.h"
#include "SettingsFiles.h"

#include <QtTest>

using namespace SettingsFiles;

namespace {
// A 20-byte text record as the files hold it.
QByteArray textRecord(const QByteArray &chars, char filler = '\0')
{
    QByteArray r(20, filler);
    r[0] = char(chars.size());
    r[1] = 0;
    r.replace(2, chars.size(), chars);
    return r;
}
} // namespace

class TestSettingsFiles : public QObject
{
    Q_OBJECT
private slots:
    // A text record is read from its bytes: length, characters, filler never looked at.
    void readsTextFromFixtureBytes()
    {
        TestEnvironment env;
        QByteArray file(54 * 20, '\0');
        file += textRecord("OFF  ", 'x');
        env.writeFile(QStringLiteral("GColor1.Fil"), file);
        QCOMPARE(readText(TopToolbarRecord), QStringLiteral("OFF  "));
        // Records inside the file that were never written, and beyond its end, read empty.
        QCOMPARE(readText({ GColor1, 54 }), QString());
        QCOMPARE(readText({ GColor1, 90 }), QString());
    }

    // A damaged record whose length runs past its end reads the 18 characters it holds, as
    // every other text record of the program does, and nothing of the record after it.
    void overlongLengthReadsTheRecord()
    {
        TestEnvironment env;
        QByteArray damaged = textRecord("Chime.wav.........");
        damaged[0] = char(0xff);
        env.writeFile(QStringLiteral("SWR2.fil"),
            textRecord("10") + textRecord("99") + damaged + textRecord("Yes"));
        QCOMPARE(readText(CorrectSoundRecord), QStringLiteral("Chime.wav........."));
        QCOMPARE(readTexts(SWR2, { 1, 2, 4 }),
            (QStringList { QStringLiteral("10"), QStringLiteral("99"), QStringLiteral("Yes") }));
    }

    // Writing a record of a new file leaves every record before it empty.
    void writeCreatesGapOfEmptyRecords()
    {
        TestEnvironment env;
        QVERIFY(writeText(TopToolbarRecord, QStringLiteral("OFF")));
        const QByteArray bytes = env.readFile(QStringLiteral("GColor1.Fil"));
        QCOMPARE(bytes.size(), 55 * 20);
        QCOMPARE(bytes.mid(54 * 20, 5), QByteArray("\x03\x00OFF", 5));
        for (int n = 1; n <= 54; ++n)
            QCOMPARE(readText({ GColor1, n }), QString());
    }

    // 18 characters fit a record; 19 do not, and the old value stays.
    void nineteenCharactersLeaveTheOldRecord()
    {
        TestEnvironment env;
        QVERIFY(writeText(CorrectSoundRecord, QStringLiteral("Chime.wav")));
        QVERIFY(!writeText(CorrectSoundRecord, QStringLiteral("ABCDEFGHIJKLMNO.wav")));
        QCOMPARE(readText(CorrectSoundRecord), QStringLiteral("Chime.wav"));
        QVERIFY(writeText(CorrectSoundRecord, QStringLiteral("ABCDEFGHIJKLMN.wav")));
        QCOMPARE(readText(CorrectSoundRecord), QStringLiteral("ABCDEFGHIJKLMN.wav"));
    }

    // The three sound records are read and written together, in order.
    void soundRecordsTogether()
    {
        TestEnvironment env;
        QVERIFY(writeTexts(SWR2,
            { { 3, QStringLiteral("10") }, { 4, QStringLiteral("99") },
                { 6, QStringLiteral("Yes") } }));
        QCOMPARE(readTexts(SWR2, { 3, 4, 6 }),
            (QStringList { QStringLiteral("10"), QStringLiteral("99"), QStringLiteral("Yes") }));
        QCOMPARE(env.readFile(QStringLiteral("SWR2.fil")).size(), 6 * 20);
    }

    // Records written together take one replacement of the file: a disk that fills part-way
    // stores none of them, one with room for the file stores all.
    void recordsTogetherAllOrNothing()
    {
        TestEnvironment env;
        const QByteArray before = textRecord("old") + textRecord("old") + textRecord("old");
        env.writeFile(QStringLiteral("SWR2.fil"), before);
        const QList<std::pair<int, QString>> values { { 1, QStringLiteral("one") },
            { 2, QStringLiteral("two") }, { 3, QStringLiteral("three") } };
        {
            FailingWrites guard(before.size() / 2, FailingWrites::AcrossSaves);
            QVERIFY(!writeTexts(SWR2, values));
            QCOMPARE(guard.attempts(), 1);
        }
        QCOMPARE(env.readFile(QStringLiteral("SWR2.fil")), before);
        {
            FailingWrites guard(before.size() * 3 / 2, FailingWrites::AcrossSaves);
            QVERIFY(writeTexts(SWR2, values));
        }
        QCOMPARE(readTexts(SWR2, { 1, 2, 3 }),
            (QStringList {
                QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three") }));
    }

    // A settings file that cannot be read is named to the user once, however often it is read;
    // its records read empty and nothing is saved over it for the rest of the run.
    void unreadableFileToldOnce()
    {
        TestEnvironment env;
        const QByteArray before = textRecord("Yes", 'x');
        env.writeFile(QStringLiteral("GColor3.Fil"), before);
        {
            FailingReads guard(QStringLiteral("GColor3.Fil"), 4);
            QCOMPARE(readText({ GColor3, 1 }), QString());
            QCOMPARE(readTexts(GColor3, { 1, 2 }), (QStringList { QString(), QString() }));
        }
        QCOMPARE(env.host.boxes.size(), 1);
        QCOMPARE(env.host.lastText(),
            QStringLiteral("The file \"GColor3.Fil\" could not be read. Your changes will not be "
                           "saved over it."));
        QVERIFY(!writeText(DisplayModeRecord, QStringLiteral("No")));
        QCOMPARE(env.readFile(QStringLiteral("GColor3.Fil")), before);
    }

    // The typed background record: colour numbers as type 3, texts as type 8, empty as type 0.
    void typedRecord_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("colour") << QByteArray("\x03\x00\x00\x00\xff\x00", 6)
                                << QVariant(qint64(16711680));
        QTest::newRow("Def") << QByteArray("\x08\x00\x03\x00"
                                           "Def",
            7) << QVariant(QStringLiteral("Def"));
        QTest::newRow("WP7") << QByteArray("\x08\x00\x03\x00"
                                           "WP7",
            7) << QVariant(QStringLiteral("WP7"));
    }
    void typedRecord()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QVariant, value);
        TestEnvironment env;
        QCOMPARE(decodeTyped(bytes + QByteArray(10 - bytes.size(), '\0')), value);
        QVERIFY(writeTyped(BackgroundRecord, value));
        const QByteArray file = env.readFile(QStringLiteral("Tamsel3.Fil"));
        QCOMPARE(file.size(), 30);
        QCOMPARE(file.mid(20, bytes.size()), bytes);
        QCOMPARE(readTyped(BackgroundRecord), value);
    }

    // Empty typed record, and a text too long for it is not written.
    void typedRecordLimits()
    {
        TestEnvironment env;
        QVERIFY(!readTyped(BackgroundRecord).isValid());
        QVERIFY(!writeTyped(BackgroundRecord, QStringLiteral("Default")));
        QVERIFY(!readTyped(BackgroundRecord).isValid());
    }

    // Record numbers of the days in a planner year file.
    void dayRecordNumber_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("record");
        QTest::newRow("1 Jan") << QDate(2007, 1, 1) << 11;
        QTest::newRow("5 Mar") << QDate(2007, 3, 5) << 53;
        QTest::newRow("25 Mar") << QDate(2007, 3, 25) << 253;
        QTest::newRow("30 Sep") << QDate(2007, 9, 30) << 309;
        QTest::newRow("31 Jan") << QDate(2007, 1, 31) << 311;
        QTest::newRow("5 Oct") << QDate(2007, 10, 5) << 325;
        QTest::newRow("30 Nov") << QDate(2007, 11, 30) << 390;
        QTest::newRow("31 Dec") << QDate(2007, 12, 31) << 431;
    }
    void dayRecordNumber()
    {
        QFETCH(QDate, date);
        QFETCH(int, record);
        QCOMPARE(PlannerFiles::DayRecordNumber(date), record);
    }

    // A planner day round-trips through its 900 bytes, fields blank-padded.
    void plannerDayLayout()
    {
        PlannerFiles::PlannerDayRecord day;
        day.SlotTime[0] = QStringLiteral("9:00 AM");
        day.SlotText[13] = QStringLiteral("Dentist");
        day.SavedMarker = QStringLiteral("Full");
        const QByteArray bytes = day.encode();
        QCOMPARE(bytes.size(), 900);
        QCOMPARE(bytes.mid(0, 10), QByteArray("9:00 AM   "));
        QCOMPARE(bytes.mid(140 + 13 * 50, 7), QByteArray("Dentist"));
        QCOMPARE(bytes.mid(840, 10), QByteArray("Full      "));
        QCOMPARE(PlannerFiles::PlannerYearFile(2007), QStringLiteral(" 2007.Cal"));
        const auto back = PlannerFiles::PlannerDayRecord::decode(bytes);
        QCOMPARE(back.SlotText[13], QStringLiteral("Dentist"));
        QVERIFY(back.hasEntries());
    }
};

QTEST_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
