// The shown year on paper and as PDF: "Drucken…" and "Als PDF speichern…", through the same preview, file
// dialog, question and whole-file write as the month sheet.

#include "YearPage.h"

#include "app/models/YearCalendarModel.h"
#include "app/models/YearFiguresModel.h"
#include "app/print/DocumentSave.h"
#include "app/print/YearSheet.h"
#include "app/print/YearSheetDrawing.h"
#include "app/session/DialogSeam.h"
#include "core/Clock.h"
#include "storage/PlanYearReading.h"
#include "storage/StoredSettings.h"

#include <QPrinter>
#include <stdexcept>

void YearPage::readYearToWrite(PlanYearEntries& read, std::optional<WorkAccount>& account,
                               PersonalDetails& details) const
{
    // A document holds the year as stored now, never a page that failed to read it or has changed since.
    try {
        read = readPlanYear(session().database(), m_year);
        account = session().readWorkAccount(m_year);
        addAccountFigures(read.figures, *account, m_year);
        details = readPersonalDetails(session().database());
    } catch (const std::exception& error) {
        throw std::runtime_error(
            QStringLiteral("Das Jahr %1 kann nicht gelesen werden, es wurde nichts geschrieben: %2")
                .arg(QString::number(m_year), QString::fromUtf8(error.what()))
                .toStdString());
    }
}

YearSheet YearPage::yearSheet() const
{
    PlanYearEntries read;
    std::optional<WorkAccount> account;
    PersonalDetails details;
    readYearToWrite(read, account, details);
    const QString accountNote = incompleteAccountText(account->unreadableRows());
    YearCalendarModel days;
    days.setSetup(session().setup());
    days.setYear(m_year, std::move(read.days));
    YearSheet sheet = ::yearSheet(days, read.figures, session().setup(), Clock::today());
    sheet.accountNote = accountNote;
    sheet.personalDetails = details;
    return sheet;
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
    return saveDocumentAs(
        session().dialogs(), session().documentsFolder(), yearSheetPdfName(m_year), pdfDocument(),
        [&sheet] { return yearSheetPdf(sheet); }, QStringLiteral("Die Jahresübersicht"));
}
