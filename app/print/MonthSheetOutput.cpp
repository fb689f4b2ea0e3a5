/*
 * Runs the month sheet's shared drawing into a PDF held in memory, and gives a printer the same
 * page layout, title and creator without drawing on it.
 */
#include "MonthSheetOutput.h"

#include "MonthSheet.h"
#include "MonthSheetDrawing.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>

namespace {

const QString Creator = QStringLiteral("Dienstbogen");

} // namespace

QByteArray monthSheetPdf(const MonthSheet& sheet)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer finishes the document when its painter ends, inside drawMonthSheet.
        QPdfWriter writer(&buffer);
        writer.setTitle(sheet.title);
        writer.setCreator(Creator);
        // Must precede the drawing, which scales itself to the page area this layout leaves.
        writer.setPageLayout(monthSheetPageLayout());
        drawMonthSheet(writer, sheet);
    }
    return buffer.data();
}

void setUpPrinter(QPrinter& printer, const MonthSheet& sheet)
{
    printer.setPageLayout(monthSheetPageLayout());
    printer.setDocName(sheet.title);
    printer.setCreator(Creator);
}
