#pragma once

#include <QColor>
#include <QString>

class QPalette;
class QWidget;

namespace pastimo {

// A control's background colour (filled in) and its text colour. Either keeps the control's text
// legible while it is disabled: its text colour faded toward the background only as far as it still
// reads.
QColor backColor(const QWidget *control);
void setBackColor(QWidget *control, const QColor &color);
void setForeColor(QWidget *control, const QColor &color);
// Gives a palette's disabled text that legible colour for its own text and background colours.
void setDisabledText(QPalette &palette);
// The contrast ratio of two colours, 1 to 21, as the web's accessibility guidelines measure it.
double contrastRatio(const QColor &a, const QColor &b);
// A text colour that reads on a background: the given colour while it has a contrast of 4.5 to
// 1 there, else black or white, whichever reads better.
QColor readableTextColor(const QColor &text, const QColor &back);

// Colour numbers are 0x00BBGGRR.
QColor colorFromNumber(qint64 number);
qint64 numberFromColor(const QColor &color);
// Whether a text is a colour number (decimal digits, as the settings files store them).
bool isColorNumber(const QString &text);
// The 16-colour palette, 0 black .. 15 bright white.
qint64 QBColor(int index);

} // namespace pastimo
