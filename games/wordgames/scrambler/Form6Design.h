#pragma once

// What the word scrambler window's construction and its steps share: texts, colours, helpers.

#include "Colors.h"
#include "Twips.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Form6Design {

inline const QString Caption = QStringLiteral("Word Scrambler");
inline const QString StartCaption = QStringLiteral("&Start");
inline const QString NextCaption = QStringLiteral("&Next");
inline const QString FirstAttemptCaption = QStringLiteral("First Attempt");
inline const QString SecondAttemptCaption = QStringLiteral("Second Attempt");
inline const QString ScrambledWordCaption = QStringLiteral("Scrambled Word");
inline const QString InformationPanel = QStringLiteral("Information Panel");
inline const QString OptionClickGuard = QStringLiteral("1");
inline const QString SecondsPrompt
    = QStringLiteral("Timer will count down to Zero(0) and then check your Word, please enter "
                     "number of Seconds (Between 3 and 30).");

// ActivityMode while the word file could not be read: the window closes at its activation.
inline constexpr qint16 LoadErrorFlag = 19;

// Palette colours of the attempt boxes and the information line.
inline constexpr int Black = 0;
inline constexpr int Blue = 1;
inline constexpr int Red = 4;
inline constexpr int LightGreen = 10;
inline constexpr int LightRed = 12;
inline constexpr int Yellow = 14;

// Designed colours: the frames and small panels, the two text lines, the attempt frames.
inline const qint64 DesignFrameColor = 0xE6D8AD;
inline const qint64 DesignLineColor = 0x800000;
inline const qint64 OpenAttemptFrame = 0xFFFFFF;
inline const qint64 ClosedAttemptFrame = 0xC0C0C0;

inline QColor color(qint64 number)
{
    return pastimo::colorFromNumber(number);
}

inline QColor paletteColor(int index)
{
    return pastimo::colorFromNumber(pastimo::QBColor(index));
}

inline void placeTop(QWidget *w, double twips)
{
    w->move(w->x(), pastimo::twipsToPixels(int(std::lround(twips))));
}

// The picture shown when a word is solved: a smiling face.
inline QPixmap smilingFace(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(size.width(), size.height()) * 0.86;
    const QRectF face((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    p.setPen(QPen(QColor(120, 90, 0), side / 30));
    p.setBrush(QColor(255, 214, 0));
    p.drawEllipse(face);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    const qreal eye = side / 11;
    p.drawEllipse(QPointF(face.left() + side * 0.34, face.top() + side * 0.37), eye, eye * 1.3);
    p.drawEllipse(QPointF(face.left() + side * 0.66, face.top() + side * 0.37), eye, eye * 1.3);
    QPainterPath smile;
    smile.moveTo(face.left() + side * 0.25, face.top() + side * 0.6);
    smile.quadTo(face.center().x(), face.top() + side * 0.92, face.left() + side * 0.75,
        face.top() + side * 0.6);
    p.setPen(QPen(Qt::black, side / 18, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
    return pixmap;
}

} // namespace Form6Design
