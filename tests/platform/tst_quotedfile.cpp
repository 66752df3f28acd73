// Sequential files of quoted fields, read a field at a time and written a line at a time.
#include "FakeHost.h"
#include "QuotedFile.h"

#include <QtTest>

using namespace pastimo;

class TestQuotedFile : public QObject
{
    Q_OBJECT
private slots:
    // Fields split at commas and line breaks; quotes keep commas and blanks; unquoted fields
    // lose leading and trailing blanks; text after a closing quote is skipped.
    void readsFields_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("one line") << QByteArray("\"CAT\",\"A pet, small\"\r\n")
                                  << QStringList { "CAT", "A pet, small" };
        QTest::newRow("two lines")
            << QByteArray("CAT\r\nA pet\r\n") << QStringList { "CAT", "A pet" };
        QTest::newRow("blanks") << QByteArray("  DOG  ,  \" big \"x,y\r\n")
                                << QStringList { "DOG", " big ", "y" };
        QTest::newRow("lf only") << QByteArray("A\nB") << QStringList { "A", "B" };
        QTest::newRow("empty field") << QByteArray("\"\",Z\r\n") << QStringList { "", "Z" };
        QTest::newRow("unclosed quote") << QByteArray("\"AB,C") << QStringList { "AB,C" };
        QTest::newRow("ansi") << QByteArray("\"caf\xe9\"\r\n") << QStringList { "café" };
    }
    void readsFields()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, fields);
        QuotedFieldReader reader(bytes);
        QStringList got;
        while (!reader.atEnd())
            got << reader.readField();
        QCOMPARE(got, fields);
        QVERIFY(!reader.pastEnd());
    }

    // Reading beyond the end gives empty fields and says so, so no reader can loop for ever.
    void readingPastTheEnd()
    {
        QuotedFieldReader reader("\"A\"\r\n");
        QCOMPARE(reader.readFields(3), (QStringList { "A", "", "" }));
        QVERIFY(reader.pastEnd());
        const QuotedFileRead missing = QuotedFieldReader::open(QStringLiteral("Missing.Fil"));
        QCOMPARE(missing.outcome, ReadOutcome::Missing);
        QVERIFY(!missing.reader.has_value());
    }

    // A written line reads back field for field; a double quote inside a field cannot
    // split it; the file is written whole.
    void writesLines()
    {
        TestEnvironment env;
        const QStringList fields { "Milk, eggs", " 432", "say \"hi\"" };
        const QByteArray line = quotedLine(fields);
        QCOMPARE(line, QByteArray("\"Milk, eggs\",\" 432\",\"say 'hi'\"\r\n"));
        QVERIFY(writeWholeFile(QStringLiteral("List.Fil"), line + line));
        std::optional<QuotedFieldReader> reader
            = QuotedFieldReader::open(QStringLiteral("LIST.FIL"));
        QVERIFY(reader.has_value());
        QCOMPARE(reader->readFields(3), (QStringList { "Milk, eggs", " 432", "say 'hi'" }));
        QCOMPARE(reader->readFields(3).size(), 3);
        QVERIFY(reader->atEnd());
    }
};

QTEST_MAIN(TestQuotedFile)
#include "tst_quotedfile.moc"
