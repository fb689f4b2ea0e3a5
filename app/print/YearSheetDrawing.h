#pragma once

// The drawing of the year sheet: one A4 page in landscape with the heading and the personal details, the calendar
// of the year, the table of the month figures, the chart, the two lines to sign and the date it was made, as text and
// filled shapes. Printer, print preview and PDF writer all get this drawing.

#include <QByteArray>
#include <QPageLayout>

class QPagedPaintDevice;
class QPrinter;
struct YearSheet;

// A4 landscape with the sheet's margins.
QPageLayout yearSheetPageLayout();

// Draws the sheet onto the current page of the device, scaled to fit its printable area. Throws
// std::runtime_error with a German message when the device cannot be painted on.
void drawYearSheet(QPagedPaintDevice& device, const YearSheet& sheet);

// The bytes of a one-page PDF document of the sheet; title and creator ("Dienstbogen") in its metadata.
QByteArray yearSheetPdf(const YearSheet& sheet);

// Sets the printer up for the sheet: A4 landscape, the sheet's margins, its title as the document name.
void setUpYearPrinter(QPrinter& printer, const YearSheet& sheet);
