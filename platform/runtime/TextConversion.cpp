#include "TextConversion.h"

#include <algorithm>
#include <limits>

namespace pastimo {

QString Str(qint64 value)
{
    // A negative number carries its own minus, and any other, zero included, gets a blank in the
    // sign's place: 5 gives " 5", -5 gives "-5".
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
    // Only one sign is taken: "+-3" stops at the minus and reads as 0.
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
    // Ten digits can still exceed int: "9999999999" clamps to INT_MAX and sets *fits to false.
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
    // "\r\n" is replaced first so the pair makes one line break, not two.
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

} // namespace pastimo
