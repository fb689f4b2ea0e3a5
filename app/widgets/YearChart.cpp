/*
 * Keeps its own copy of a year's figures and paints them on white: setFigures renews the copy and
 * the accessible description and asks for a repaint, and paintEvent draws inside a 6-pixel margin.
 */
#include "YearChart.h"

#include "YearChartPainting.h"

#include <QPainter>

YearChart::YearChart(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Diagramm der Monate"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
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
    paintYearChart(painter, QRectF(rect()).adjusted(6, 6, -6, -6), m_figures, 13);
}
