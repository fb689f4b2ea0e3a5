#pragma once

// The drawing of the month sheet: one A4 page in portrait with the heading and the personal details, the table of
// the days, the report's counts, the notes on the working-time law and the foot with the date and the two lines to
// sign. Printer, print preview and PDF writer all get this drawing, as text and filled rectangles, never as a picture.

#include <QPageLayout>
#include <QRectF>

class QPagedPaintDevice;
class QPainter;
struct MonthSheet;

// A4 portrait with the sheet's margins.
QPageLayout monthSheetPageLayout();

// Draws the sheet onto the device's current page, scaled to fit its printable area. Throws std::runtime_error with
// a German message when the device cannot be painted on.
void drawMonthSheet(QPagedPaintDevice& device, const MonthSheet& sheet);

// The drawing itself, into an area of the painter's device (its printable area on a page), scaled to fit the area
// and kept inside it.
void paintMonthSheet(QPainter& painter, const QRectF& area, const MonthSheet& sheet);
