#include "Colors.h"

#include <QCheckBox>
#include <QPalette>
#include <QRadioButton>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace pastimo {

namespace {

// The relative luminance of a colour and the contrast ratio of two colours, as the web's
// accessibility guidelines measure them.
double luminance(const QColor &color)
{
    const auto channel
        = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF())
        + 0.0722 * channel(color.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableTextColor(const QColor &text, const QColor &back)
{
    if (contrastRatio(text, back) >= 4.5)
        return text;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, back) >= contrastRatio(white, back) ? black : white;
}

// The platform's grey for disabled text is made for its own grey surfaces and all but vanishes
// on a coloured panel: the text colour is faded toward the background only as far as it still
// reads (a contrast of 4.5 to 1).
void setDisabledText(QPalette &pal)
{
    const QColor text = pal.color(QPalette::Active, QPalette::WindowText);
    const QColor back = pal.color(QPalette::Active, QPalette::Window);
    QColor disabled = text;
    for (int fade = 50; fade > 0; fade -= 5) {
        const auto mix = [fade](int t, int b) { return (t * (100 - fade) + b * fade) / 100; };
        const QColor faded(mix(text.red(), back.red()), mix(text.green(), back.green()),
            mix(text.blue(), back.blue()));
        if (contrastRatio(faded, back) >= 4.5) {
            disabled = faded;
            break;
        }
    }
    pal.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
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
    setDisabledText(pal);
    control->setPalette(pal);
    control->setAutoFillBackground(true);
    // An option or check box fills its background with the button colour unless told
    // otherwise: its back colour is the colour behind its caption.
    if (qobject_cast<QRadioButton *>(control) || qobject_cast<QCheckBox *>(control))
        control->setBackgroundRole(QPalette::Window);
}

void setForeColor(QWidget *control, const QColor &color)
{
    if (!control)
        return;
    QPalette pal = control->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Text, color);
    setDisabledText(pal);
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

bool isColorNumber(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^\\s*-?\\d{1,10}\\s*$"));
    return digits.match(text).hasMatch();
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

} // namespace pastimo
