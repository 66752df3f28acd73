/*
 * Text, number and random-number helpers. They cover a 24-bit linear congruential generator with
 * its seeding, number-to-text and text-to-number conversion, trailing-blank trimming, line-end
 * normalizing, and fixed US English date and time formats. The generator's state, rndSeed, is
 * shared by Rnd, RandomInt and both Randomize overloads.
 */
#include "CompatCore.h"

#include "Clock.h"

#include <QLocale>
#include <QRegularExpression>
#include <cstring>

namespace pastimo {

bool isColorNumber(const QString &text)
{
    // Up to ten digits with an optional minus, with blanks allowed around them: ' -42 ' matches,
    // '4.2' and an empty text do not.
    static const QRegularExpression digits(QStringLiteral("^\\s*-?\\d{1,10}\\s*$"));
    return digits.match(text).hasMatch();
}

namespace {
quint32 rndSeed = 0x50000;
}

float Rnd()
{
    // The state is kept below 2^24, so dividing by 2^24 gives a value in [0, 1).
    rndSeed = (rndSeed * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return float(rndSeed) / 16777216.0f;
}

void Randomize(double seed)
{
    quint64 bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    auto high = static_cast<quint32>(bits >> 32);
    // The upper 32 bits of the seed's double are folded to 16 bits by an XOR of their halves, then
    // shifted into the middle two bytes of the state.
    high = ((high & 0xFFFF) ^ (high >> 16)) << 8;
    // The runtime kept the outer bytes of the previous state; starting from the initial state
    // instead makes one seed always give one sequence, which tests rely on.
    rndSeed = (0x50000u & 0xFF0000FFu) | (high & 0x00FFFF00u);
}

void Randomize()
{
    // The runtime seeds from the seconds since midnight, as a single-precision number.
    const QTime t = clock().now().time();
    const float timer = float(t.msecsSinceStartOfDay()) / 1000.0f;
    Randomize(double(timer));
}

int RandomInt(int n)
{
    // Rnd stays below 1, so the result runs from 1 to n; e.g. n = 6 with Rnd 0.99 gives int(6.94)
    // = 6.
    return int(float(n) * Rnd() + 1.0f);
}

QString Str(qint64 value)
{
    // A number that isn't negative gets a leading blank where a minus would stand: 5 gives ' 5',
    // -5 gives '-5'.
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

// Reads the longest leading number and ignores the rest: '  12.5kg' gives 12.5, '1.2.3' gives 1.2,
// and 'abc' or '-' give 0.
double Val(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    QString number;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        number += text.at(i++);
    bool point = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            number += c;
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

QString RTrim(const QString &text)
{
    qsizetype end = text.size();
    // Only spaces are taken off, not tabs.
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

QString displayText(const QString &text)
{
    QString out = text;
    // CR LF pairs are turned first, so a pair becomes one line break rather than two.
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

QString formatLongDate(const QDate &date)
{
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(date, QStringLiteral("MMMM d, yyyy"));
}

QString formatClockTime(const QTime &time)
{
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(time, QStringLiteral("h:mm AP"));
}

} // namespace pastimo
