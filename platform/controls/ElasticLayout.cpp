/*
 * Stretches the controls on a surface as it resizes, scaling each geometry by the ratio of the new
 * size to the last one. The surface's resize events drive scaling while enabled, and setEnabled
 * fixes the design size first. Scaling goes down only through containers whose children are placed
 * by coordinates.
 */
#include "ElasticLayout.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QWidget>

#include <cmath>

namespace pastimo {

ElasticLayout::ElasticLayout(QWidget *surface, QObject *parent)
    : QObject(parent)
    , m_surface(surface)
{
    setObjectName(QStringLiteral("vsElasticLight1"));
    surface->installEventFilter(this);
}

void ElasticLayout::setEnabled(bool enabled)
{
    // The first call takes the design size from the last size seen, else from the surface's
    // current size.
    if (!m_designSize.isValid())
        m_designSize = m_lastSize.isValid() ? m_lastSize : m_surface->size();
    if (!m_lastSize.isValid())
        m_lastSize = m_designSize;
    m_enabled = enabled;
    // Switching off scales from the last size back to the design size, so controls return to their
    // designed places.
    scaleTo(enabled ? m_surface->size() : m_designSize);
}

bool ElasticLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_surface && event->type() == QEvent::Resize && m_enabled)
        scaleTo(m_surface->size());
    return false;
}

namespace {

// Containers whose children are placed by coordinates, and so are stretched too.
bool holdsPlacedControls(QWidget *w)
{
    if (w->layout() || qobject_cast<QAbstractScrollArea *>(w))
        return false;
    const QMetaObject *meta = w->metaObject();
    return meta == &QWidget::staticMetaObject || meta == &QFrame::staticMetaObject
        || qobject_cast<QGroupBox *>(w) || w->inherits("pastimo::Panel3D")
        || w->property("elasticContainer").toBool();
}

void scaleChildren(QWidget *container, double sx, double sy)
{
    for (QObject *child : container->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow() || w->property("elasticSkip").toBool())
            continue;
        const QRect g = w->geometry();
        // Edges are rounded rather than width and height, so neighbours that touched still touch:
        // x 10, width 20 at sx 1.5 gives 15 and 45, width 30.
        const int left = int(std::lround(g.x() * sx));
        const int top = int(std::lround(g.y() * sy));
        const int right = int(std::lround((g.x() + g.width()) * sx));
        const int bottom = int(std::lround((g.y() + g.height()) * sy));
        w->setGeometry(left, top, right - left, bottom - top);
        if (holdsPlacedControls(w))
            scaleChildren(w, sx, sy);
    }
}

} // namespace

void ElasticLayout::scaleTo(const QSize &size)
{
    // An invalid or empty size on either side gives no ratio; it is only recorded, and the next
    // valid size becomes the new base without scaling.
    if (!size.isValid() || size.isEmpty() || !m_lastSize.isValid() || m_lastSize.isEmpty()) {
        m_lastSize = size;
        return;
    }
    if (size == m_lastSize)
        return;
    const double sx = double(size.width()) / m_lastSize.width();
    const double sy = double(size.height()) / m_lastSize.height();
    m_lastSize = size;
    if (!m_surface->layout())
        scaleChildren(m_surface, sx, sy);
}

} // namespace pastimo
