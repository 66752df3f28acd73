#pragma once

// What the planner window's construction and its steps share: places, sizes and helpers.

#include "Colors.h"
#include "Zcalandar1.h"

#include <QColor>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPalette>
#include <QString>

namespace Zcalandar1Design {

// The designed size of the month calendar's panel, twips.
inline constexpr int PanelDesignWidth = 3390;
inline constexpr int PanelDesignHeight = 5250;

// The side-toolbar buttons the calendar options hold off while they are open.
inline constexpr int SideButtonsHeldByOptions = 7;

// The highlight of the box that has the focus: palette colour 14.
inline const QColor FocusHighlight(255, 255, 0);

// The designed places, twips.
inline constexpr int RowsLeft = 3570;
inline constexpr int RowsTop = 900;
inline constexpr int RowStep = 435;
inline constexpr int RowHeight = 375;
inline constexpr int TimeWidth = 1000;
inline constexpr int TextLeft = RowsLeft + TimeWidth + 60;
inline constexpr int TextWidth = 5480;
inline constexpr int PickerWidth = TimeWidth + 215;

inline void runPendingEvents()
{
    QCoreApplication::processEvents();
}

inline QString caption()
{
    return QLatin1String(Zcalandar1::Caption);
}

// The background of a text box: its base, where the text stands, and its frame.
inline void setBoxBackColor(QLineEdit *box, const QColor &color)
{
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, color);
    box->setPalette(pal);
    pastimo::setBackColor(box, color);
}

} // namespace Zcalandar1Design
