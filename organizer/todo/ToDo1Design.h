#pragma once

// What the to-do window's construction and its steps share: caption, buttons and helpers.

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

namespace ToDo1Design {

inline const QString Caption = QStringLiteral("To Do List");
// The entry box as designed (twips in its panel), laid over the name list's edit part.
inline constexpr QRect EntryDesign { 30, 29, 2490, 306 };
inline constexpr int LoadingSentinel = -899;

enum Button { ExitButton, DeleteName, AddItem, DeleteRow, PrintButton, SaveButton, ClearButton };

// A text box's or list's background: the colour its text is drawn on.
inline void setBoxColor(QWidget *box, const QColor &color)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, color);
    p.setColor(QPalette::Window, color);
    box->setPalette(p);
}

inline QColor boxColor(const QWidget *box)
{
    return box->palette().color(QPalette::Base);
}

inline QString leftTrimmed(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

} // namespace ToDo1Design
