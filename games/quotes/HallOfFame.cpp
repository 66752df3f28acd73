/*
 * Reads, writes and lists the hall of fame records through a RecordFile opened afresh on each
 * call. TextRecord turns a record's bytes into text, and parse splits that text into an Entry. A
 * new result's text is built by recordText from playerName and a three-character accuracy, and
 * qualifies weighs it against the stored Entry before a caller writes it. recordNumber maps a
 * quote and words per box to a record, and viewRows maps each record back to those two leading
 * columns.
 */
#include "HallOfFame.h"

#include "RecordFile.h"
#include "TextConversion.h"
#include "TextRecord.h"

using namespace pastimo;

namespace HallOfFame {

namespace {

RecordFile file()
{
    return RecordFile(QString::fromLatin1(FileName), RecordLength, RecordCount);
}

} // namespace

int recordNumber(int quote, int wordsPerBox)
{
    // Quote 3 with 2 words per box is record (3 - 1) x 4 + 2 = 10, and quote 42 with 4 words is
    // 168, the last record, so records are numbered from 1.
    return (quote - 1) * 4 + wordsPerBox;
}

Entry parse(const QString &text)
{
    Entry e;
    const int hash = text.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return e; // a record never written
    e.name = text.left(hash);
    // The accuracy is padded to three blanks when the text ends at the "#", so a record of a name
    // and "#" alone still reads as empty through Entry::isEmpty.
    e.accuracy = text.mid(hash + 1, 3).leftJustified(3, QLatin1Char(' '));
    e.time = text.mid(hash + 4);
    return e;
}

QByteArray encode(const QString &text)
{
    return TextRecord::encode(text, RecordLength);
}

QString decode(const QByteArray &bytes)
{
    return TextRecord::decode(bytes);
}

QString playerName(const QString &typed)
{
    QString name = typed.left(NameLength);
    int i = 0;
    while (i < name.size() && name.at(i) == QLatin1Char(' '))
        ++i;
    name = name.mid(i);
    name.remove(QLatin1Char('#'));
    return name.toUpper();
}

QString recordText(const QString &typed, int accuracy, const QString &time)
{
    // "100", or the number and blanks to three characters ("85 ", "5  "), so that the time
    // always starts after the third character.
    const QString acc = QString::number(accuracy).leftJustified(3, QLatin1Char(' '));
    return playerName(typed) + QLatin1Char('#') + acc + time;
}

Time parseTime(const QString &text)
{
    Time t;
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        t.sound = false;
        return t;
    }
    bool minutesFit = false;
    bool secondsFit = false;
    t.minutes = ValInt(text.left(colon), &minutesFit);
    t.seconds = ValInt(text.mid(colon + 1), &secondsFit);
    t.sound = minutesFit && secondsFit && t.minutes >= 0 && t.seconds >= 0;
    return t;
}

bool qualifies(const Entry &stored, int accuracy, const QString &time)
{
    if (stored.isEmpty())
        return true;
    bool accuracyFits = false;
    const int storedAccuracy = ValInt(stored.accuracy, &accuracyFits);
    const Time was = parseTime(stored.time);
    const Time now = parseTime(time);
    // A damaged stored result (a time or an accuracy no game gives) is there, but any result
    // replaces it.
    if (!was.sound || !accuracyFits || storedAccuracy < 0 || storedAccuracy > 100)
        return true;
    // Stored 90 at 2:10: a result of 95 at 2:05 qualifies, 95 at 2:15 fails on the seconds and 85
    // fails on accuracy; an equal result qualifies.
    if (storedAccuracy > accuracy || was.minutes < now.minutes)
        return false;
    return !(was.minutes == now.minutes && was.seconds < now.seconds);
}

bool read(int record, Entry &entry)
{
    const FileContent got = file().readRecord(record);
    if (got.unreadable())
        return false;
    entry = parse(decode(got.bytes));
    return true;
}

bool write(int record, const QString &text)
{
    return file().write(record, encode(text));
}

bool deleteAll()
{
    return file().writeRecords(1, QList<QByteArray>(RecordCount, encode(EmptyRecord)));
}

bool viewRows(QList<QStringList> &rows)
{
    rows.clear();
    // One read of the file for all 168 records.
    const FileContent got = file().readRecords(1, RecordCount);
    if (got.unreadable())
        return false;
    for (int r = 1; r <= RecordCount; ++r) {
        // Record r is the 40 bytes starting at (r - 1) x 40 of the single read.
        const Entry e = parse(decode(got.bytes.mid(qsizetype(r - 1) * RecordLength, RecordLength)));
        if (!e.hasName())
            continue;
        // This undoes recordNumber: record 10 gives quote 9 / 4 + 1 = 3 and words per box 9 % 4 +
        // 1 = 2.
        rows << QStringList { QString::number((r - 1) / 4 + 1), QString::number((r - 1) % 4 + 1),
            e.name, e.accuracy + QLatin1Char('%'), e.time };
    }
    return true;
}

} // namespace HallOfFame
