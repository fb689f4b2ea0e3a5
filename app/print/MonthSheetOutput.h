#pragma once

// The month sheet as a PDF document and on a printer, with the sheet's title as the document's title.

#include <QByteArray>

class QPrinter;
struct MonthSheet;

// The bytes of a one-page PDF document of the sheet; title and creator ("Dienstbogen") in its metadata.
QByteArray monthSheetPdf(const MonthSheet& sheet);

// Sets the printer up for the sheet: A4 portrait, the sheet's margins, its title as the document name.
void setUpPrinter(QPrinter& printer, const MonthSheet& sheet);
