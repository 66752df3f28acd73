#include "Panel3D.h"

#include "Colors.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace pastimo {

Panel3D::Panel3D(QWidget *parent)
    : QFrame(parent)
{
    // A panel has a colour of its own, the system's button face at first; a colour given to
    // the window or to a containing panel does not reach it.
    setBackColor(QGuiApplication::palette().color(QPalette::Button));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(m_bevelWidth);
}

Panel3D::Panel3D(const QString &objectName, QWidget *parent)
    : Panel3D(parent)
{
    setObjectName(objectName);
}

namespace {

// A panel is read as what it shows: its caption, or its figure ("60%") while a flood bar
// shows one.
void nameAsShown(Panel3D *panel)
{
    QString name = panel->shownText();
    name.replace(QLatin1Char('\r'), QLatin1Char(' '));
    panel->setAccessibleName(name.simplified());
}

// After a change of the bar: the name follows what the panel now shows. A bar that shows no
// figure, before and after, keeps the name it was given (what it stands for).
void followShownText(Panel3D *panel, const QString &shownBefore)
{
    if (panel->shownText() != shownBefore)
        nameAsShown(panel);
}

} // namespace

void Panel3D::setCaption(const QString &caption)
{
    m_caption = caption;
    nameAsShown(this);
    update();
}

void Panel3D::setCaptionAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void Panel3D::setWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    update();
}

QColor Panel3D::backColor() const
{
    return pastimo::backColor(this);
}

void Panel3D::setBackColor(const QColor &color)
{
    pastimo::setBackColor(this, color);
}

QColor Panel3D::foreColor() const
{
    return palette().color(QPalette::WindowText);
}

void Panel3D::setForeColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    pastimo::setDisabledText(pal);
    setPalette(pal);
}

void Panel3D::setBevelOuter(Bevel bevel)
{
    m_bevel = bevel;
    switch (bevel) {
    case Bevel::None:
        setFrameShape(QFrame::NoFrame);
        break;
    case Bevel::Raised:
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Raised);
        break;
    case Bevel::Inset:
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Sunken);
        break;
    }
}

void Panel3D::setBevelWidth(int pixels)
{
    m_bevelWidth = pixels;
    setLineWidth(pixels);
}

void Panel3D::setFloodType(Flood flood)
{
    const QString before = shownText();
    m_flood = flood;
    followShownText(this, before);
    update();
}

void Panel3D::setFloodPercent(int percent)
{
    const QString before = shownText();
    m_percent = qBound(0, percent, 100);
    followShownText(this, before);
    update();
}

void Panel3D::setFloodColor(const QColor &color)
{
    m_floodColor = color;
    update();
}

void Panel3D::setFloodShowPercent(bool show)
{
    const QString before = shownText();
    m_showPercent = show;
    followShownText(this, before);
    update();
}

QString Panel3D::shownText() const
{
    if (m_flood == Flood::None)
        return m_caption;
    return m_showPercent ? QString::number(m_percent) + QLatin1Char('%') : QString();
}

namespace {

// The shown text as it is drawn: a lone carriage return breaks the line.
QString drawnText(const Panel3D *panel)
{
    QString text = panel->shownText();
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

QRect Panel3D::textFrame() const
{
    // A caption keeps a small margin inside the bevel; a bar's figure is centred in the bar.
    const QRect inside = contentsRect();
    return m_flood == Flood::None ? inside.adjusted(2, 1, -2, -1) : inside;
}

int Panel3D::textFlags() const
{
    if (m_flood != Flood::None)
        return Qt::AlignCenter;
    return int(m_alignment) | (m_wordWrap ? int(Qt::TextWordWrap) : 0);
}

QRect Panel3D::shownTextArea() const
{
    const QString text = drawnText(this);
    if (text.trimmed().isEmpty())
        return {};
    return fontMetrics().boundingRect(textFrame(), textFlags(), text) & rect();
}

void Panel3D::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect();
    const QString text = drawnText(this);

    if (m_flood == Flood::None) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(textFrame(), textFlags(), text);
        return;
    }

    // The bar, then the figure: dark on the empty part, light on the bar.
    QRect bar = inside;
    if (m_flood == Flood::BottomToTop)
        bar.setTop(inside.bottom() + 1 - inside.height() * m_percent / 100);
    else
        bar.setWidth(inside.width() * m_percent / 100);
    if (m_percent > 0)
        painter.fillRect(bar, m_floodColor);
    if (text.isEmpty())
        return;
    painter.save();
    painter.setClipRect(inside);
    painter.setClipRegion(QRegion(inside).subtracted(QRegion(bar)));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textFrame(), textFlags(), text);
    painter.restore();
    if (m_percent > 0) {
        painter.setClipRect(bar);
        painter.setPen(Qt::white);
        painter.drawText(textFrame(), textFlags(), text);
    }
}

} // namespace pastimo
