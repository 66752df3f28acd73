#pragma once

#include <QObject>
#include <QSize>

class QWidget;

namespace pastimo {

// The elastic layout: while enabled, the controls on a surface are stretched with it (places
// and sizes in proportion to the surface's size); switched off, they return to the places and
// sizes they had at the designed size. Controls in a Qt layout, and the insides of lists,
// grids and edit controls, are left to their own layouts. A control with the property
// "elasticSkip" stays as it is; one with "elasticContainer" has its children stretched too.
class ElasticLayout : public QObject
{
    Q_OBJECT
public:
    ElasticLayout(QWidget *surface, QObject *parent);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // The surface size the window's controls are designed for; by default the surface's size
    // when the layout is first enabled.
    void setDesignSize(const QSize &size) { m_designSize = m_lastSize = size; }
    QSize designSize() const { return m_designSize; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scaleTo(const QSize &size);
    QWidget *m_surface;
    bool m_enabled = false;
    QSize m_lastSize; // the size the controls are laid out for now
    QSize m_designSize;
};

} // namespace pastimo
