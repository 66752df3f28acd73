#pragma once

// A printed page as the drawing routine paints it: each text the painter is given, with the box
// its font gives it and the box of its ink, and each line, in twips from the paper's top-left
// corner. The page is painted on a device of 1,440 dots per inch that keeps what it is given.
//
//     const RecordedPage page = RecordedPage::of(document, 0);
//     for (const RecordedPage::Text &t : page.texts) ...

#include "PrintDocument.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include <algorithm>

struct RecordedPage
{
    struct Text
    {
        QString text;
        QRectF box; // from the ascent's top to the descent's bottom, the text's advance wide
        QRectF ink;
        double points = 0;
    };
    QList<Text> texts;
    QList<QLineF> lines;

    static RecordedPage of(const pastimo::PrintDocument &doc, int index);

    // Where the page's upright lines stand across (x) and its level lines down (y), each place
    // once and in order: the borders of a printed table.
    struct Borders
    {
        QList<double> xs;
        QList<double> ys;
    };
    Borders borders() const
    {
        Borders b;
        for (const QLineF &l : lines)
            qAbs(l.dx()) < 0.5 ? b.xs << l.x1() : b.ys << l.y1();
        for (QList<double> *places : { &b.xs, &b.ys }) {
            std::sort(places->begin(), places->end());
            places->erase(std::unique(places->begin(), places->end(),
                              [](double a, double c) { return qAbs(a - c) < 0.5; }),
                places->end());
        }
        return b;
    }
};

namespace recorded {

class Engine : public QPaintEngine
{
public:
    Engine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override { }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawRects(const QRectF *, int) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    Type type() const override { return QPaintEngine::User; }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            page.lines << state->transform().map(lines[i]);
    }
    void drawTextItem(const QPointF &at, const QTextItem &item) override
    {
        const QPointF baseline = state->transform().map(at);
        const QFontMetricsF fm(item.font());
        RecordedPage::Text t;
        t.text = item.text();
        t.box = QRectF(baseline.x(), baseline.y() - item.ascent(), item.width(),
            item.ascent() + item.descent());
        t.ink = fm.tightBoundingRect(t.text).translated(baseline);
        t.points = item.font().pixelSize() / 20.0;
        page.texts << t;
    }
    RecordedPage page;
};

class Device : public QPaintDevice
{
public:
    Device(double width, double height)
        : m_width(int(width))
        , m_height(int(height))
    {
    }
    QPaintEngine *paintEngine() const override { return &m_engine; }
    RecordedPage page() const { return m_engine.page; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_width;
        case PdmHeight:
            return m_height;
        case PdmWidthMM:
            return int(m_width * 25.4 / 1440);
        case PdmHeightMM:
            return int(m_height * 25.4 / 1440);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 1440;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    int m_width;
    int m_height;
    mutable Engine m_engine;
};

} // namespace recorded

inline RecordedPage RecordedPage::of(const pastimo::PrintDocument &doc, int index)
{
    recorded::Device device(doc.pageWidth(), doc.pageHeight());
    QPainter painter(&device);
    doc.paintPage(painter, index, QRectF(0, 0, doc.pageWidth(), doc.pageHeight()));
    painter.end();
    return device.page();
}
