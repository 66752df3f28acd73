// The hall of fame "QuotHof.Fil" as a user may leave it (damaged, cut short, far too long): the
// view lists at most one row a record, each named, in record order, as reading each record on
// its own gives it; any record's result compares without fault; reading changes nothing; a
// result written into one record changes that record only and keeps what lies past the 168
// records.
//
// An input is the file.
#include "FuzzSupport.h"
#include "HallOfFame.h"

using namespace HallOfFame;

namespace {

QString path()
{
    return QDir(fuzz::programFolder()).filePath(QLatin1String(FileName));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    fuzz::writeFile(QLatin1String(FileName), bytes);

    QList<QStringList> rows;
    fuzz::check(viewRows(rows), "a file that is there can be viewed");
    fuzz::check(rows.size() <= RecordCount, "the view has at most a row a record");
    qsizetype next = 0;
    for (int r = 1; r <= RecordCount; ++r) {
        Entry entry;
        fuzz::check(read(r, entry), "every record can be read");
        qualifies(entry, int(size % 101), QStringLiteral("1:05"));
        if (!entry.hasName())
            continue;
        fuzz::check(next < rows.size() && rows[next][0] == QString::number((r - 1) / 4 + 1)
                && rows[next][1] == QString::number((r - 1) % 4 + 1) && rows[next][2] == entry.name,
            "the view lists the named records in record order");
        ++next;
    }
    fuzz::check(next == rows.size(), "the view lists nothing else");
    fuzz::check(fuzz::fileBytes(path()) == bytes, "reading leaves the file as it was");

    const int record = int(size % RecordCount) + 1;
    const QString text = recordText(QStringLiteral("fuzzer"), 90, QStringLiteral("1:05"));
    fuzz::check(write(record, text), "a result can be written");
    const QByteArray after = fuzz::fileBytes(path()).value_or(QByteArray());
    const qsizetype at = qsizetype(record - 1) * RecordLength;
    fuzz::check(after.mid(at, RecordLength) == encode(text).leftJustified(RecordLength, '\0'),
        "the result is in its record");
    QByteArray expected = bytes;
    if (expected.size() < at + RecordLength)
        expected.append(QByteArray(at + RecordLength - expected.size(), '\0'));
    expected.replace(at, RecordLength, after.mid(at, RecordLength));
    fuzz::check(after == expected, "every other byte stays as it was");
    return 0;
}
