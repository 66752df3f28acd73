#include "ToDoDates.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace ToDoDates {

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);

// The year of a two-digit year that is nearest to today's year (within fifty years).
int nearYear(int twoDigits, const QDate &today)
{
    const int base = today.isValid() ? today.year() : 2000;
    int year = base - base % 100 + twoDigits;
    if (year > base + 50)
        year -= 100;
    else if (year <= base - 50)
        year += 100;
    return year;
}

int monthOf(const QString &name)
{
    for (int m = 1; m <= 12; ++m) {
        const QString full = english.monthName(m, QLocale::LongFormat);
        if (name.compare(full.left(3), Qt::CaseInsensitive) == 0
            || name.compare(full, Qt::CaseInsensitive) == 0)
            return m;
    }
    return 0;
}

int weekdayOf(const QString &name)
{
    for (int d = 1; d <= 7; ++d) {
        const QString full = english.dayName(d, QLocale::LongFormat);
        if (name.compare(full, Qt::CaseInsensitive) == 0
            || name.compare(full.left(3), Qt::CaseInsensitive) == 0)
            return d;
    }
    return 0;
}

// A month name, a day and a year of two or four digits; the weekday (0 when none) chooses the
// century of a two-digit year.
std::optional<QDate> fromParts(
    int month, int day, const QString &yearText, int weekday, const QDate &today)
{
    if (month == 0)
        return std::nullopt;
    const int y = yearText.toInt();
    if (yearText.size() >= 3) {
        const QDate d(y, month, day);
        return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
    }
    if (weekday != 0) {
        // Four centuries give four different weekdays for the same day of the year.
        for (int century = 1800; century < 2200; century += 100) {
            const QDate d(century + y, month, day);
            if (d.isValid() && d.dayOfWeek() == weekday)
                return d;
        }
    }
    const QDate d(nearYear(y, today), month, day);
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

std::optional<QDate> shortDate(const QString &text, const QDate &today)
{
    static const QRegularExpression numeric(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    static const QRegularExpression named(
        QStringLiteral("^([A-Za-z]+)\\.?\\s+(\\d{1,2}),?\\s+(\\d{2}|\\d{4})$"));
    const QString t = text.trimmed();
    QRegularExpressionMatch m = numeric.match(t);
    if (m.hasMatch()) {
        const int month = m.captured(1).toInt();
        if (month < 1 || month > 12)
            return std::nullopt;
        return fromParts(month, m.captured(2).toInt(), m.captured(3), 0, today);
    }
    m = iso.match(t);
    if (m.hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
    }
    m = named.match(t);
    if (m.hasMatch())
        return fromParts(monthOf(m.captured(1)), m.captured(2).toInt(), m.captured(3), 0, today);
    return std::nullopt;
}

} // namespace

QString displayText(const QDate &date)
{
    if (!date.isValid())
        return {};
    return english.dayName(date.dayOfWeek(), QLocale::LongFormat) + QStringLiteral(" - ")
        + english.monthName(date.month(), QLocale::ShortFormat) + QLatin1Char(' ')
        + QString::number(date.day()) + QStringLiteral(", ")
        + QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

std::optional<QDate> cellDate(const QString &text, const QDate &today)
{
    static const QRegularExpression display(
        QStringLiteral("^([A-Za-z]+)\\s*-\\s*([A-Za-z]+)\\.?\\s+(\\d{1,2}),\\s*(\\d{2}|\\d{4})$"));
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const QRegularExpressionMatch m = display.match(t);
    if (m.hasMatch()) {
        const int weekday = weekdayOf(m.captured(1));
        if (weekday != 0)
            return fromParts(
                monthOf(m.captured(2)), m.captured(3).toInt(), m.captured(4), weekday, today);
    }
    if (std::optional<QDate> d = shortDate(t, today))
        return d;
    const qsizetype dash = t.indexOf(QLatin1Char('-'));
    if (dash >= 0)
        return shortDate(t.mid(dash + 1), today);
    return std::nullopt;
}

} // namespace ToDoDates
