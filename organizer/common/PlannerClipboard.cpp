/*
 * Builds the planner's clipboard texts for the day and for the month. The day copy pads its
 * columns to fixed character counts. The month copy fills each line with blanks until a measured
 * width in twips is reached, and the window supplies that measure through fontWidth.
 */
#include "PlannerClipboard.h"

#include "Twips.h"

#include <QFontMetricsF>

namespace PlannerClipboard {

namespace {

constexpr QChar cr = QChar(13);
constexpr QChar tab = QChar(9);
// Enough blanks for any width a line is filled to; the filling never goes past it.
constexpr int maxFill = 400;

QString padded(const QString &text, int width)
{
    // Blanks are added up to `width` characters and never cut: "9:00" padded to 9 gains 5 blanks,
    // and a text already longer gains none.
    return text + QString(std::max<qsizetype>(0, width - text.size()), QLatin1Char(' '));
}

void fillTo(QString &line, double twips, const TextWidth &width)
{
    // Blanks are added one at a time until the measured width reaches `twips`, so a line already
    // that wide gets none. maxFill stops the loop when the measure never grows.
    for (int i = 0; i < maxFill && width(line) < twips; ++i)
        line += QLatin1Char(' ');
}

} // namespace

TextWidth fontWidth(const QFont &font)
{
    // The font metrics are captured in the closure, and pixel advances are turned into twips.
    return [metrics = QFontMetricsF(font)](const QString &text) {
        return metrics.horizontalAdvance(text) * pastimo::twipsPerPixel;
    };
}

QString dayText(const QDate &shown, const PlannerPrintouts::DayRows &day)
{
    QString text = PlannerPrintouts::dayTitle(shown) + cr + cr;
    text += QStringLiteral(" Time") + QString(28, QLatin1Char(' '))
        + QStringLiteral("Appointment/Activity") + cr;
    for (int i = 0; i < PlannerPrintouts::Rows; ++i)
        text += padded(day.times[i], 9) + tab + padded(day.texts[i], 46) + cr;
    return text;
}

QString monthText(
    const QString &panelCaption, const QList<QStringList> &monthRows, const TextWidth &width)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral("Month Calendar For ") + panelCaption + crlf + crlf;
    text += QStringLiteral("  Day") + QString(18, QLatin1Char(' ')) + QStringLiteral("Time")
        + QString(24, QLatin1Char(' ')) + QStringLiteral("Appointment/Activity") + cr;
    for (const QStringList &row : monthRows) {
        // value() yields an empty string for a missing entry, so a short row still gives the day,
        // time and text columns.
        QString line = row.value(0);
        fillTo(line, 500, width);
        line += tab + row.value(1);
        fillTo(line, 1600, width);
        line += tab + row.value(2);
        text += line + cr;
    }
    return text;
}

} // namespace PlannerClipboard
