#include "DrawnIcon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>

#include <array>

namespace pastimo {

namespace {

constexpr std::array<int, 4> DrawnSizes = { 16, 24, 32, 48 };

// Keeps the drawn sizes in an icon of pixmaps, which does the choosing, scaling and the
// disabled and selected looks as before; this engine only adds a size before it is needed.
class DrawnIconEngine : public QIconEngine
{
public:
    explicit DrawnIconEngine(IconDrawing draw)
        : m_draw(std::move(draw))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice *device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qGuiApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        prepare(size);
        return m_drawn.pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        prepare(size);
        return m_drawn.pixmap(size, 1.0, mode, state).size();
    }
    // The sizes in the order they would have been added, for the normal look only (the others
    // are made from it), whether drawn yet or not.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (int size : DrawnSizes)
                sizes << QSize(size, size);
        return sizes;
    }
    QIconEngine *clone() const override
    {
        auto *copy = new DrawnIconEngine(m_draw);
        copy->m_drawn = m_drawn;
        copy->m_made = m_made;
        return copy;
    }
    QString key() const override { return QStringLiteral("pastimo.drawn"); }
    bool isNull() override { return false; }

private:
    // Draws the size asked for if it is one of the drawn sizes, else all of them.
    void prepare(const QSize &size)
    {
        for (std::size_t i = 0; i < DrawnSizes.size(); ++i)
            if (size == QSize(DrawnSizes[i], DrawnSizes[i])) {
                make(i);
                return;
            }
        prepareAll();
    }
    void prepareAll()
    {
        for (std::size_t i = 0; i < DrawnSizes.size(); ++i)
            make(i);
    }
    void make(std::size_t i)
    {
        if (m_made[i])
            return;
        m_made[i] = true;
        m_drawn.addPixmap(drawnPixmap(m_draw, DrawnSizes[i]));
    }

    IconDrawing m_draw;
    QIcon m_drawn;
    std::array<bool, DrawnSizes.size()> m_made {};
};

} // namespace

QPixmap drawnPixmap(const IconDrawing &draw, int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter painter(&pm);
    painter.scale(size / 32.0, size / 32.0);
    draw(painter);
    return pm;
}

QIcon drawnIcon(IconDrawing draw)
{
    return QIcon(new DrawnIconEngine(std::move(draw)));
}

} // namespace pastimo
