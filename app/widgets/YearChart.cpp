#include "YearChart.h"

#include "YearChartPainting.h"

#include <QPainter>

YearChart::YearChart(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Diagramm der Monate"));
    // The chart stands on the palette's ground for contents, as the tables beside it do.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void YearChart::setFigures(const YearFigures& figures)
{
    m_figures = figures;
    setAccessibleDescription(yearChartDescription(figures));
    update();
}

void YearChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintYearChart(painter, QRectF(rect()).adjusted(6, 6, -6, -6), m_figures, 13,
                   palette().color(QPalette::Base).rgba());
}
