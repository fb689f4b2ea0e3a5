#pragma once

// A paint device that records what a painter draws instead of drawing it: filled rectangles with their
// colour, texts with their position, font and colour, and lines. Draw handlers are called on it directly, so
// a test can check the rectangles, fonts and colours a cell is painted with. Positions are the painter's own;
// each record keeps the painter's transform, which maps them onto the device.

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPolygonF>
#include <QRectF>
#include <QTextItem>
#include <QTransform>

struct RecordedFill
{
    QRectF rect;
    QColor color;
    QTransform transform;
};

struct RecordedPolygon
{
    QPolygonF polygon;
    QColor color;
    QTransform transform;
};

struct RecordedText
{
    QString text;
    QPointF baseline; // the left end of the text's baseline
    int pixelSize;
    QColor color;
    QFont font;
    QTransform transform;
};

struct RecordedLine
{
    QLineF line;
    QColor color;
    QTransform transform;
};

class RecordingEngine final : public QPaintEngine
{
public:
    RecordingEngine() : QPaintEngine(AllFeatures) {}

    QList<RecordedFill> fills;
    QList<RecordedText> texts;
    QList<RecordedLine> lines;
    QList<RecordedPolygon> polygons;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            fills.append({rects[i], m_brush.color(), m_transform});
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            fills.append({QRectF(rects[i]), m_brush.color(), m_transform});
    }
    void drawLines(const QLineF* list, int count) override
    {
        for (int i = 0; i < count; ++i)
            lines.append({list[i], m_pen.color(), m_transform});
    }
    void drawLines(const QLine* list, int count) override
    {
        for (int i = 0; i < count; ++i)
            lines.append({QLineF(list[i]), m_pen.color(), m_transform});
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        texts.append({item.text(), p, item.font().pixelSize(), m_pen.color(), item.font(), m_transform});
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        polygons.append({QPolygonF(QList<QPointF>(points, points + count)), m_brush.color(), m_transform});
    }

private:
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
};

class RecordingDevice final : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    RecordingEngine& record() { return m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 2000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 2000 * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    mutable RecordingEngine m_engine;
};
