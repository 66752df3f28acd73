#include "QuotedFile.h"

#include "Ansi.h"
#include "ProgramFolder.h"

#include <QFile>
#include <QIODevice>
#include <QSaveFile>

namespace pastimo {

QuotedFieldReader::QuotedFieldReader(const QByteArray &bytes)
    : m_bytes(bytes)
{
}

QuotedFileRead QuotedFieldReader::open(const QString &bareName, qint64 maxBytes)
{
    FileContent got = readFile(ProgramFolder::resolve(bareName), maxBytes);
    if (!got.wasRead())
        return { got.outcome, std::nullopt };
    return { got.outcome, QuotedFieldReader(got.bytes) };
}

QString QuotedFieldReader::readField()
{
    return readField(-1);
}

QString QuotedFieldReader::readField(qsizetype width)
{
    // Scanned through a read-only view, so the bytes are never copied.
    const char *const bytes = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    while (m_pos < size && (bytes[m_pos] == ' ' || bytes[m_pos] == '\t'))
        ++m_pos;
    if (m_pos >= size) {
        m_pastEnd = true;
        return {};
    }
    auto isBreak = [](char c) { return c == ',' || c == '\r' || c == '\n'; };
    // Windows-1252 holds one character a byte: a width in characters is one in bytes.
    const qsizetype most = width < 0 ? size : width;
    qsizetype start = 0;
    qsizetype length = 0;
    if (bytes[m_pos] == '"') {
        const qsizetype close = m_bytes.indexOf('"', m_pos + 1);
        const qsizetype end = close < 0 ? size : close;
        start = m_pos + 1;
        length = end - start;
        m_pos = close < 0 ? size : close + 1;
        while (m_pos < size && !isBreak(bytes[m_pos]))
            ++m_pos;
    } else {
        start = m_pos;
        while (m_pos < size && !isBreak(bytes[m_pos]))
            ++m_pos;
        qsizetype end = m_pos;
        while (end > start && (bytes[end - 1] == ' ' || bytes[end - 1] == '\t'))
            --end;
        length = end - start;
    }
    // Consume the separator: a comma, or a line break (CR LF counts as one).
    if (m_pos < size) {
        const char c = bytes[m_pos++];
        if (c == '\r' && m_pos < size && bytes[m_pos] == '\n')
            ++m_pos;
    }
    return fromAnsi(QByteArray(bytes + start, qMin(length, most)));
}

QStringList QuotedFieldReader::readFields(int n, int width)
{
    QStringList fields;
    for (int i = 0; i < n; ++i)
        fields << readField(width);
    return fields;
}

QByteArray quotedLine(const QStringList &fields)
{
    QByteArray line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        QString text = fields[i];
        text.replace(QLatin1Char('"'), QLatin1Char('\''));
        line += '"' + toAnsi(text) + '"';
    }
    return line + "\r\n";
}

namespace {

// Copies a file's bytes from an offset to its end onto a device; false when any of it cannot be
// read or written.
bool copyTail(const QString &path, qint64 from, QIODevice *target)
{
    QFile old(path);
    if (!isRegularFile(path) || !old.open(QIODevice::ReadOnly) || !old.seek(from))
        return false;
    char chunk[65536];
    for (;;) {
        const qint64 got = old.read(chunk, sizeof chunk);
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (target->write(chunk, got) != got)
            return false;
    }
}

} // namespace

bool replaceFile(const QString &path, const QByteArray &content, qint64 keepFrom)
{
    // What could not be read stays as it is.
    if (isKeptUnreadable(path) || keepIfUnreachable(path))
        return false;
    FileDevices &devices = fileDevices();
    if (!devices.saveMayOpen())
        return false;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const std::unique_ptr<QIODevice> wrapped = devices.saveThrough(&out);
    QIODevice *const target = wrapped ? wrapped.get() : &out;
    // A short write or a refused commit throws the temporary file away; the old file stays.
    // The explicit flush matters: QSaveFile::commit() (Qt 6.4) does not notice when its
    // buffered bytes fail to reach the disk, and would put a truncated file in place.
    if (target->write(content) != content.size()
        || (keepFrom >= 0 && !copyTail(path, keepFrom, target)) || !out.flush()
        || !devices.saveMayCommit()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

bool writeWholeFile(const QString &bareName, const QByteArray &content)
{
    return replaceFile(ProgramFolder::resolve(bareName), content);
}

} // namespace pastimo
