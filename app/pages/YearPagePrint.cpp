// The shown year on paper and as PDF: "Drucken…" and "Als PDF speichern…", through the same preview, file
// dialog, question and whole-file write as the month sheet.

#include "YearPage.h"

#include "DialogSeam.h"
#include "MonthSheet.h"
#include "WaitCursor.h"
#include "WholeFileWrite.h"
#include "YearCalendarModel.h"
#include "YearFiguresModel.h"
#include "YearSheet.h"
#include "YearSheetDrawing.h"

#include <QDir>
#include <QPrinter>

YearSheet YearPage::yearSheet() const
{
    return ::yearSheet(*m_calendarModel, m_figuresModel->figures(), session().setup(), QDate::currentDate());
}

void YearPage::printYear()
{
    const YearSheet sheet = yearSheet();
    QPrinter printer(QPrinter::HighResolution);
    setUpYearPrinter(printer, sheet);
    session().dialogs().showPrintPreview(printer, [&sheet](QPrinter& target) { drawYearSheet(target, sheet); });
}

bool YearPage::saveYearAsPdf()
{
    const YearSheet sheet = yearSheet();
    const QString name = yearSheetPdfName(m_year);
    const QString folder = session().documentsFolder();
    const QString chosen =
        session().dialogs().saveFileName(QStringLiteral("Als PDF speichern"), QStringLiteral("PDF-Dokument (*.pdf)"),
                                         folder.isEmpty() ? name : QDir(folder).filePath(name));
    if (chosen.isEmpty())
        return false;
    const QString fileName = withPdfExtension(chosen);
    if (!confirmReplace(session().dialogs(), fileName))
        return false;
    {
        WaitCursor busy;
        writeWholeFile(fileName, yearSheetPdf(sheet));
    }
    session().dialogs().showMessage(QStringLiteral("Die Jahresübersicht wurde nach \"") +
                                    QDir::toNativeSeparators(fileName) + QStringLiteral("\" gespeichert."));
    return true;
}
