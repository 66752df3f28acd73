#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace pastimo {

// The application's style, drawing exactly as the platform's own, that makes the arrows Qt's
// controls ask for (a toolbar's or a menu bar's extension arrow, a month view's arrows) once
// for each writing direction: the style would read and decode them again for every control.
class CachingStyle : public QProxyStyle
{
public:
    CachingStyle();

    QIcon standardIcon(StandardPixmap picture, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;

    // Makes a CachingStyle the application's style (QApplication must exist).
    static void install();

private:
    mutable QHash<int, QIcon> m_icons; // by picture and writing direction
};

} // namespace pastimo
