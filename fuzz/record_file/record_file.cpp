// The record-file reader and writer on files of any length and content: a record reads as
// exactly its length, and writing one record leaves every other byte of the file as it was.
#include "FuzzSupport.h"
#include "RecordFile.h"

using namespace pastimo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // The first two bytes choose the record length (1 to 64) and the record written (1 to 8).
    const int length = 1 + data[0] % 64;
    const int written = 1 + data[1] % 8;
    const QByteArray before = fuzz::bytesOf(data + 2, size - 2);
    fuzz::writeFile(QStringLiteral("Data.Fil"), before);

    const RecordFile file(QStringLiteral("DATA.FIL"), length);
    // The first records, the last ones and those past the end (each read opens the file, so
    // a short record length does not mean hundreds of reads).
    const int records = int(before.size() / length) + 2;
    for (int n = 1; n <= records; n = (n == 8 && records > 12) ? records - 3 : n + 1) {
        const QByteArray record = file.read(n);
        fuzz::check(record.size() == length, "a record reads as exactly its length");
        const qint64 offset = qint64(n - 1) * length;
        fuzz::check(record.left(qMax<qint64>(0, qMin<qint64>(length, before.size() - offset)))
                == before.mid(offset, length),
            "a record reads as the bytes at its place");
    }
    fuzz::check(file.read(0).isEmpty() && file.read(-1).isEmpty(), "records count from 1");

    const QByteArray value = before.left(length);
    fuzz::check(file.write(written, value), "a record that fits is written");
    fuzz::check(!file.write(written, QByteArray(length + 1, 'x')), "a longer record is refused");
    QFile out(file.path());
    fuzz::check(out.open(QIODevice::ReadOnly), "the written file opens");
    const QByteArray after = out.readAll();
    // The file as it should be: a gap before the record filled with zeros, the record
    // zero-padded, every other byte as it was.
    const qint64 offset = qint64(written - 1) * length;
    QByteArray expected = before;
    if (expected.size() < offset + length)
        expected.append(QByteArray(offset + length - expected.size(), '\0'));
    expected.replace(offset, length, value + QByteArray(length - value.size(), '\0'));
    fuzz::check(after == expected, "writing a record changes that record only");
    return 0;
}
