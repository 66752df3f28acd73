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

QuotedFileRead QuotedFieldReader::open(const QString &bareName)
{
    FileContent got = readFile(ProgramFolder::resolve(bareName));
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
    const qsizetype size = m_bytes.size();
    // Scanned through a read-only view, so the bytes are never copied.
    const char *const bytes = m_bytes.constData();
    while (m_pos < size && (bytes[m_pos] == ' ' || bytes[m_pos] == '\t'))
        ++m_pos;
    if (m_pos >= size) {
        m_pastEnd = true;
        return {};
    }
    QByteArray field;
    auto isBreak = [](char c) { return c == ',' || c == '\r' || c == '\n'; };
    if (bytes[m_pos] == '"') {
        const qsizetype close = m_bytes.indexOf('"', m_pos + 1);
        const qsizetype end = close < 0 ? size : close;
        const qsizetype length = end - m_pos - 1;
        field = m_bytes.mid(m_pos + 1, width < 0 ? length : qMin(length, width));
        m_pos = close < 0 ? size : close + 1;
        while (m_pos < size && !isBreak(bytes[m_pos]))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < size && !isBreak(bytes[m_pos]))
            ++m_pos;
        field = m_bytes.mid(start, width < 0 ? m_pos - start : qMin(m_pos - start, width));
        while (!field.isEmpty() && (field.endsWith(' ') || field.endsWith('\t')))
            field.chop(1);
    }
    // Consume the separator: a comma, or a line break (CR LF counts as one).
    if (m_pos < size) {
        const char c = bytes[m_pos++];
        if (c == '\r' && m_pos < size && bytes[m_pos] == '\n')
            ++m_pos;
    }
    return fromAnsi(field);
}

QStringList QuotedFieldReader::readFields(int n)
{
    QStringList fields;
    for (int i = 0; i < n; ++i)
        fields << readField();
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
SaveFilter *saveFilter = nullptr;
}

void setSaveFilter(SaveFilter *filter)
{
    saveFilter = filter;
}

bool replaceFile(const QString &path, const QByteArray &content)
{
    // What could not be read stays as it is.
    if (isKeptUnreadable(path))
        return false;
    SaveFilter *const filter = saveFilter;
    if (filter && !filter->allowOpen())
        return false;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const std::unique_ptr<QIODevice> wrapped = filter ? filter->wrap(&out) : nullptr;
    QIODevice *const target = wrapped ? wrapped.get() : &out;
    // A short write or a refused commit throws the temporary file away; the old file stays.
    // The explicit flush matters: QSaveFile::commit() (Qt 6.4) does not notice when its
    // buffered bytes fail to reach the disk, and would put a truncated file in place.
    if (target->write(content) != content.size() || !out.flush()
        || (filter && !filter->allowCommit())) {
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
