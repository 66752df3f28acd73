/*
 * Converts between bytes and text in the single-byte code page. Bytes below 0x80 and from 0xA0 up
 * are the characters of the same number, and only 0x80 to 0x9F go through the table. ansiByteOf is
 * the one reverse lookup, and fitsAnsi, withinAnsi and toAnsi all build on it.
 */
#include "Ansi.h"

namespace pastimo {

namespace {
// Bytes 0x80..0x9F of Windows-1252; 0 marks the five unassigned bytes, read as themselves.
constexpr char16_t high[32] = { 0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
    0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178 };
} // namespace

QString fromAnsi(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // A byte whose table slot is zero falls through and becomes the character of its own
        // number.
        if (b >= 0x80 && b < 0xA0 && high[b - 0x80])
            text.append(QChar(high[b - 0x80]));
        else
            text.append(QChar(b));
    }
    return text;
}

int ansiByteOf(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // A zero slot matches only the character equal to its own byte, so those five bytes come back
    // unchanged from fromAnsi.
    for (int i = 0; i < 32; ++i)
        if (high[i] == u || (high[i] == 0 && u == 0x80 + i))
            return 0x80 + i;
    return -1;
}

bool fitsAnsi(QChar ch)
{
    return ansiByteOf(ch) >= 0;
}

QString withinAnsi(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar ch : text)
        if (fitsAnsi(ch))
            kept.append(ch);
    return kept;
}

QByteArray toAnsi(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar ch : text) {
        const int byte = ansiByteOf(ch);
        // Each QChar gives exactly one byte, so a character held as two QChars becomes two "?".
        bytes.append(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return bytes;
}

} // namespace pastimo
