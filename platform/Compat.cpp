/*
 * Fonts and colors for controls. It builds a sans-serif font from the first installed family in a
 * fallback list, reads and writes back and fore colors through the palette, and converts between
 * QColor and a packed color number whose low byte is red, then green, then blue.
 */
#include "Compat.h"

#include <QWidget>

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
    // Without autoFillBackground a widget doesn't paint its Window color, so the new back color
    // would not show.
    control->setAutoFillBackground(true);
}

void setForeColor(QWidget *control, const QColor &color)
{
    if (!control)
        return;
    QPalette pal = control->palette();
    pal.setColor(QPalette::WindowText, color);
    // Both roles are set, since labels draw with WindowText and edit boxes with Text.
    pal.setColor(QPalette::Text, color);
    control->setPalette(pal);
}

QColor colorFromNumber(qint64 number)
{
    const auto n = static_cast<quint32>(number);
    // E.g. 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF; bits above the third byte are
    // dropped.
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
    // Indexes outside 0..15 are clamped: -1 gives entry 0 and 20 gives entry 15.
    const auto &c = rgb[qBound(0, index, 15)];
    return numberFromColor(QColor(c[0], c[1], c[2]));
}

} // namespace pastimo
