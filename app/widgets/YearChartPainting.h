#pragma once

// The year's chart, drawn with QPainter for the page and for paper alike: the hours of each month as bars, the
// target of each month as a line and, when there is an account, the account at each month's end as a second
// line, with German axis labels and a legend.

#include <QRectF>
#include <QString>
#include <QtGlobal>

class QPainter;
struct YearFigures;

// Draws the chart into the area; fontPixels sizes every text (the page's pixels, or the sheet's units). The texts
// and axes take colours readable on the background (white on paper, the palette's on the page).
void paintYearChart(QPainter& painter, const QRectF& area, const YearFigures& figures, qreal fontPixels,
                    quint32 background = 0xFFFFFFFF);

// The values the chart shows, month by month, for a screen reader: "Januar: 168,00 Stunden, Soll 160,00,
// Konto +8,00; Februar: ...".
QString yearChartDescription(const YearFigures& figures);
