#include "CachingStyle.h"

#include <QApplication>
#include <QStyleOption>
#include <QWidget>

namespace pastimo {

CachingStyle::CachingStyle()
    : QProxyStyle(nullptr)
{
}

QIcon CachingStyle::standardIcon(
    StandardPixmap picture, const QStyleOption *option, const QWidget *widget) const
{
    // The arrows look the same for every control but for the writing direction; any other
    // picture is made each time, as it may depend on more.
    switch (picture) {
    case SP_ToolBarHorizontalExtensionButton:
    case SP_ToolBarVerticalExtensionButton:
    case SP_ArrowLeft:
    case SP_ArrowRight:
    case SP_ArrowBack:
    case SP_ArrowForward:
        break;
    default:
        return QProxyStyle::standardIcon(picture, option, widget);
    }
    const bool rightToLeft = option
        ? option->direction == Qt::RightToLeft
        : QGuiApplication::isRightToLeft() || (widget && widget->isRightToLeft());
    const int key = int(picture) * 2 + (rightToLeft ? 1 : 0);
    auto kept = m_icons.constFind(key);
    if (kept == m_icons.cend())
        kept = m_icons.insert(key, QProxyStyle::standardIcon(picture, option, widget));
    return *kept;
}

void CachingStyle::install()
{
    QApplication::setStyle(new CachingStyle);
}

} // namespace pastimo
