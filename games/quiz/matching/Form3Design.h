#pragma once

// What the matching game window's construction and its steps share: captions and placing.

#include "DialogFace.h"
#include "Pictures.h"
#include "ProgramFolder.h"
#include "Twips.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <cmath>

namespace Form3Design {

inline const QString LevelOneCaption = QStringLiteral("Matching Game - Level 1");
inline const QString LevelTwoCaption = QStringLiteral("Matching Game - Level 2");
inline const QString OptionGuard = QStringLiteral("2");
// WorkValue while the option menus are enabled at the end of a game of several players: the
// Performance Report item keeps its state.
inline constexpr int KeepReportMenu = 999;

// Twips to pixels and back; places keep their fractions until they are put on the screen.
inline int px(double twips)
{
    return int(std::lround(twips / pastimo::twipsPerPixel));
}

inline double tw(int pixels)
{
    return double(pastimo::pixelsToTwips(pixels));
}

inline void place(QWidget *w, double left, double top, double width, double height)
{
    const int l = px(left);
    const int t = px(top);
    w->setGeometry(l, t, px(left + width) - l, px(top + height) - t);
}

inline void place(QWidget *w, const QRectF &r)
{
    place(w, r.left(), r.top(), r.width(), r.height());
}

inline QRectF twipsGeometry(const QWidget *w)
{
    return { tw(w->x()), tw(w->y()), tw(w->width()), tw(w->height()) };
}

// The window's places keep the fractions of their twips until they are put on the screen: the
// control builder makes a control, this puts it at its place.
template <class Control>
Control *placed(Control *control, double left, double top, double width, double height)
{
    place(control, left, top, width, height);
    return control;
}

// A card picture of the program folder; a picture that cannot be read shows its number.
inline QPixmap cardPicture(int number)
{
    static QHash<QString, QPixmap> cache;
    const QString name = QStringLiteral("MCard%1.png").arg(number);
    const QString path = pastimo::ProgramFolder::resolve(name);
    auto it = cache.constFind(path);
    if (it != cache.constEnd())
        return *it;
    QPixmap picture = pastimo::readPicture(path);
    if (picture.isNull()) {
        picture = QPixmap(64, 64);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        QFont font = pastimo::msSansSerifFont(20, true);
        p.setFont(font);
        p.drawText(picture.rect(), Qt::AlignCenter, QString::number(number));
    }
    cache.insert(path, picture);
    return picture;
}

inline bool isSoundFile(const QString &setting)
{
    return setting != QLatin1String("10") && setting != QLatin1String("99");
}

} // namespace Form3Design
