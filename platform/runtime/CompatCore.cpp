#include "CompatCore.h"

#include "Clock.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <limits>

namespace pastimo {

bool isColorNumber(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^\\s*-?\\d{1,10}\\s*$"));
    return digits.match(text).hasMatch();
}

namespace {

// The runtime's generator: state * 0x43FD43FD + 0xC39EC3, kept to 24 bits.
constexpr quint32 StateMask = 0xFFFFFF;
quint32 rndState = RandomState::StartState;

// splitmix64's finaliser: every bit of the input moves about half the bits of the output.
quint64 mix64(quint64 z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

quint32 RandomState::get()
{
    return rndState;
}

void RandomState::set(quint32 state)
{
    rndState = state & StateMask;
}

float Rnd()
{
    rndState = (rndState * 0x43FD43FDu + 0xC39EC3u) & StateMask;
    return float(rndState) / 16777216.0f;
}

void Randomize(double seed)
{
    quint64 bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    // The seed alone would restart the generator, and clock readings at nearly the same
    // fraction of a second (a draw right after a wait that ends as the second changes) would
    // start it on sequences whose first draws repeat a pattern. Mixed with the whole running
    // state, a seed moves the sequence on: the next one depends on both.
    const quint64 mixed = mix64(bits ^ mix64(quint64(rndState) + 0x9E3779B97F4A7C15ull));
    rndState = quint32(mixed ^ (mixed >> 24) ^ (mixed >> 48)) & StateMask;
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
    return int(float(n) * Rnd() + 1.0f);
}

QString Str(qint64 value)
{
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

namespace {

// The leading number of a text as Val reads it: its sign, its whole digits and whether it has any
// digit at all (before or after a decimal point).
struct LeadingNumber
{
    bool negative = false;
    QString whole;
    QString fraction;
    bool hasPoint = false;
    bool hasDigits() const { return !whole.isEmpty() || !fraction.isEmpty(); }
};

LeadingNumber leadingNumber(const QString &text)
{
    LeadingNumber n;
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        n.negative = text.at(i++) == QLatin1Char('-');
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            (n.hasPoint ? n.fraction : n.whole) += c;
        else if (c == QLatin1Char('.') && !n.hasPoint)
            n.hasPoint = true;
        else
            break;
    }
    return n;
}

} // namespace

double Val(const QString &text)
{
    const LeadingNumber n = leadingNumber(text);
    if (!n.hasDigits())
        return 0.0;
    QString number = n.negative ? QStringLiteral("-") : QString();
    number += n.whole.isEmpty() ? QStringLiteral("0") : n.whole;
    if (!n.fraction.isEmpty())
        number += QLatin1Char('.') + n.fraction;
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

int ValInt(const QString &text, bool *fits)
{
    const LeadingNumber n = leadingNumber(text);
    qsizetype first = 0;
    while (first < n.whole.size() && n.whole.at(first) == QLatin1Char('0'))
        ++first;
    const QString digits = n.whole.mid(first);
    // Ten digits hold every int; more cannot fit, whatever they are.
    qint64 value = digits.size() > 10 ? std::numeric_limits<qint64>::max() : digits.toLongLong();
    if (n.negative)
        value = -value;
    const qint64 clamped = std::clamp<qint64>(
        value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (fits)
        *fits = clamped == value;
    return int(clamped);
}

QString RTrim(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

QString displayText(const QString &text)
{
    QString out = text;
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
