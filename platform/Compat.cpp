#include "Compat.h"

#include "Host.h"

#include <QLocale>
#include <QRegularExpression>
#include <QWidget>
#include <cstring>

namespace pastimo {

QFont msSansSerifFont(qreal points, bool bold)
{
    QFont font;
    font.setFamilies({ QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
        QStringLiteral("DejaVu Sans") });
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QColor backColor(const QWidget *control)
{
    return control ? control->palette().color(QPalette::Window) : QColor();
}

void setBackColor(QWidget *control, const QColor &color)
{
    if (!control)
        return;
    QPalette pal = control->palette();
    pal.setColor(QPalette::Window, color);
    control->setPalette(pal);
    control->setAutoFillBackground(true);
}

void setForeColor(QWidget *control, const QColor &color)
{
    if (!control)
        return;
    QPalette pal = control->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Text, color);
    control->setPalette(pal);
}

QColor colorFromNumber(qint64 number)
{
    const auto n = static_cast<quint32>(number);
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

qint64 numberFromColor(const QColor &color)
{
    return qint64(color.red()) | (qint64(color.green()) << 8) | (qint64(color.blue()) << 16);
}

qint64 QBColor(int index)
{
    static constexpr int rgb[16][3] = { { 0, 0, 0 }, { 0, 0, 128 }, { 0, 128, 0 }, { 0, 128, 128 },
        { 128, 0, 0 }, { 128, 0, 128 }, { 128, 128, 0 }, { 192, 192, 192 }, { 128, 128, 128 },
        { 0, 0, 255 }, { 0, 255, 0 }, { 0, 255, 255 }, { 255, 0, 0 }, { 255, 0, 255 },
        { 255, 255, 0 }, { 255, 255, 255 } };
    const auto &c = rgb[qBound(0, index, 15)];
    return numberFromColor(QColor(c[0], c[1], c[2]));
}

bool isColorNumber(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^\\s*-?\\d{1,10}\\s*$"));
    return digits.match(text).hasMatch();
}

namespace {
quint32 rndSeed = 0x50000;
}

float Rnd()
{
    rndSeed = (rndSeed * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return float(rndSeed) / 16777216.0f;
}

void Randomize(double seed)
{
    quint64 bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    auto high = static_cast<quint32>(bits >> 32);
    high = ((high & 0xFFFF) ^ (high >> 16)) << 8;
    // The runtime kept the outer bytes of the previous state; starting from the initial state
    // instead makes one seed always give one sequence, which tests rely on.
    rndSeed = (0x50000u & 0xFF0000FFu) | (high & 0x00FFFF00u);
}

void Randomize()
{
    // The runtime seeds from the seconds since midnight, as a single-precision number.
    const QTime t = host().now().time();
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
