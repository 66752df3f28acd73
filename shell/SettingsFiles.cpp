/*
 * Reads and writes the settings files' fixed-length records, building a fresh RecordFile for each
 * access from the file name, its record length and a count of 100 records. Text records go through
 * TextRecord's encoding. The background record uses a small typed layout instead: a little-endian
 * 16-bit tag, then either a 32-bit number (tag 3) or a 16-bit length and that many characters (tag
 * 8). The readers report an unreadable file through Cordane1 only when firstNoticeOfUnreadable
 * allows it. saveTexts groups values by file so each file is written in one access.
 */
#include "SettingsFiles.h"

#include "Ansi.h"
#include "Cordane1.h"
#include "RecordFile.h"
#include "TextRecord.h"

#include <QtEndian>

using namespace pastimo;

namespace SettingsFiles {

namespace {

int lengthOf(const char *file)
{
    // Names are compared by their characters, not by pointer, so any string equal to "Tamsel3.Fil"
    // gets the 10-byte length.
    return QString::fromLatin1(file) == QLatin1String(Tamsel3) ? ShortRecordLength
                                                               : SettingsRecordLength;
}

// The records a settings file's layout holds: the record map's highest record is 91 (the date
// function's panel colour), so a hundred hold every setting; nothing past them is read.
constexpr int SettingsRecordCount = 100;

RecordFile fileOf(const char *file)
{
    return RecordFile(QString::fromLatin1(file), lengthOf(file), SettingsRecordCount);
}

} // namespace

// Record n of a settings file; a file that cannot be read reads as empty records, and the user
// hears of it the first time.
QByteArray readRecord(Record record)
{
    const RecordFile f = fileOf(record.file);
    const FileContent got = f.readRecord(record.number);
    // The bytes are returned whether or not the file was readable; an unreadable file gives
    // whatever the read produced.
    if (got.unreadable() && firstNoticeOfUnreadable(f.path()))
        Cordane1::ShowUnreadableFile(QString::fromLatin1(record.file));
    return got.bytes;
}

QString readText(Record record)
{
    return TextRecord::decode(readRecord(record));
}

bool writeText(Record record, const QString &text)
{
    // An over-long text fails before the file is opened, leaving the record untouched.
    if (text.size() > MaxSettingsText)
        return false;
    return fileOf(record.file).write(record.number, TextRecord::encode(text, SettingsRecordLength));
}

QStringList readTexts(const char *file, std::initializer_list<int> numbers)
{
    // One read of the file for all the records.
    const RecordFile f = fileOf(file);
    // One read covers every record, however few numbers are asked for.
    const FileContent got = f.readRecords(1, f.recordCount());
    if (got.unreadable() && firstNoticeOfUnreadable(f.path()))
        Cordane1::ShowUnreadableFile(QString::fromLatin1(file));
    QStringList texts;
    // The result follows the order of numbers, duplicates included; a number outside
    // 1..recordCount decodes from empty bytes.
    for (int n : numbers)
        texts << TextRecord::decode(n >= 1 && n <= f.recordCount()
                ? got.bytes.mid(qsizetype(n - 1) * f.recordLength(), f.recordLength())
                : QByteArray());
    return texts;
}

bool writeTexts(const char *file, const QList<std::pair<int, QString>> &values)
{
    QMap<int, QByteArray> records;
    // Over-long texts are dropped. QMap::insert replaces an earlier entry, so for a repeated
    // number the last text wins.
    for (const auto &[number, text] : values)
        if (text.size() <= MaxSettingsText)
            records.insert(number, TextRecord::encode(text, SettingsRecordLength));
    return fileOf(file).writeRecords(records);
}

bool saveTexts(const TextValues &values, QWidget *parent)
{
    // The files in the order they first appear, each with its records.
    QList<QByteArray> files;
    QList<QList<std::pair<int, QString>>> records;
    for (const auto &[record, text] : values) {
        // Files are matched by name contents, so two Record constants naming the same file share
        // one write.
        qsizetype at = files.indexOf(QByteArray(record.file));
        if (at < 0) {
            files << QByteArray(record.file);
            records.append(QList<std::pair<int, QString>>());
            at = files.size() - 1;
        }
        records[at].append({ record.number, text });
    }
    bool saved = true;
    // Every file is tried even after one fails, and each failing file is reported on its own.
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (!writeTexts(files[i].constData(), records[i])) {
            Cordane1::ShowSettingsNotSaved(files[i].constData(), parent);
            saved = false;
        }
    }
    return saved;
}

QVariant decodeTyped(const QByteArray &bytes)
{
    if (bytes.size() < 2)
        return {};
    const quint16 type = qFromLittleEndian<quint16>(bytes.constData());
    // A number needs 2 tag bytes plus 4 value bytes; any other tag or a too-short record gives an
    // empty QVariant.
    if (type == 3 && bytes.size() >= 6)
        return QVariant(qint64(qFromLittleEndian<qint32>(bytes.constData() + 2)));
    if (type == 8 && bytes.size() >= 4) {
        const quint16 n = qFromLittleEndian<quint16>(bytes.constData() + 2);
        // The stated length must fit in the bytes after the 4-byte header: a 20-byte record allows
        // up to 16 characters.
        if (n <= bytes.size() - 4)
            return QVariant(fromAnsi(bytes.mid(4, n)));
    }
    return {};
}

QByteArray encodeTyped(const QVariant &value)
{
    QByteArray bytes;
    // Strings are checked first, so the text "123" is stored as text, not as a number.
    if (value.typeId() == QMetaType::QString) {
        const QByteArray chars = toAnsi(value.toString());
        // The limit counts bytes after conversion. An empty result is what writeTyped treats as
        // not encodable.
        if (chars.size() > 6)
            return {};
        bytes.resize(4);
        qToLittleEndian<quint16>(8, bytes.data());
        qToLittleEndian<quint16>(quint16(chars.size()), bytes.data() + 2);
        return bytes + chars;
    }
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    // Values that do not convert to a number, an empty QVariant among them, give no bytes.
    if (!ok)
        return {};
    bytes.resize(6);
    qToLittleEndian<quint16>(3, bytes.data());
    qToLittleEndian<qint32>(qint32(number), bytes.data() + 2);
    return bytes;
}

QVariant readTyped(Record record)
{
    return decodeTyped(readRecord(record));
}

bool writeTyped(Record record, const QVariant &value)
{
    const QByteArray bytes = encodeTyped(value);
    if (bytes.isEmpty())
        return false;
    return fileOf(record.file).write(record.number, bytes);
}

} // namespace SettingsFiles
