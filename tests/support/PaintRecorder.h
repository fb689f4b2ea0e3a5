#pragma once

// A paint device that records what a painter draws instead of drawing it: filled rectangles with their
// colour, texts with their position, pixel size and colour, and lines. Draw handlers are called on it
// directly, so a test can check the rectangles, fonts and colours a cell is painted with.

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QTextItem>

struct RecordedFill
{
    QRectF rect;
    QColor color;
};

struct RecordedText
{
    QString text;
    QPointF baseline; // the left end of the text's baseline
    int pixelSize;
    QColor color;
};

struct RecordedLine
{
    QLineF line;
    QColor color;
};

class RecordingEngine final : public QPaintEngine
{
public:
    RecordingEngine() : QPaintEngine(AllFeatures) {}

    QList<RecordedFill> fills;
    QList<RecordedText> texts;
    QList<RecordedLine> lines;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            fills.append({rects[i], m_brush.color()});
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            fills.append({QRectF(rects[i]), m_brush.color()});
    }
    void drawLines(const QLineF* list, int count) override
    {
        for (int i = 0; i < count; ++i)
            lines.append({list[i], m_pen.color()});
    }
    void drawLines(const QLine* list, int count) override
    {
        for (int i = 0; i < count; ++i)
            lines.append({QLineF(list[i]), m_pen.color()});
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        texts.append({item.text(), p, item.font().pixelSize(), m_pen.color()});
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}

private:
    QPen m_pen;
    QBrush m_brush;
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
