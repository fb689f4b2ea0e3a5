// The shown month on paper and as PDF: the page menu's "Drucken…" and "Als PDF speichern…".

#include "PlanPage.h"

#include "app/models/PlanMonthModel.h"
#include "app/print/DocumentSave.h"
#include "app/print/MonthSheet.h"
#include "app/print/MonthSheetDrawing.h"
#include "app/print/MonthSheetOutput.h"
#include "app/session/DialogSeam.h"
#include "app/widgets/MenuList.h"
#include "core/Clock.h"
#include "core/GermanFormat.h"
#include "core/GermanNames.h"
#include "storage/ClosedMonths.h"
#include "storage/RecordingTimes.h"
#include "storage/StoredSettings.h"

#include <QPrinter>

namespace {

constexpr int MenuItemHeight = 44;

} // namespace

void PlanPage::createPrintItems()
{
    m_pageMenu->addActionItem(m_printAction, MenuItemHeight);
    m_pageMenu->addActionItem(m_pdfAction, MenuItemHeight);
    m_pageMenu->addActionItem(m_spreadsheetAction, MenuItemHeight);
}

MonthSheet PlanPage::planMonthSheet() const
{
    const QDate first = m_model->dateAt(0);
    const QDate today = Clock::today();
    PlanMonthModel stored;
    readMonthToWrite(stored, first);
    // The sheet names the rules of the working-time law only while the plan does.
    stored.setWorkingTimeLawChecked(readLawCheckEnabled(session().database()));
    MonthSheet sheet = monthSheet(stored, session().setup(), readReportTotals(session().database(), first), today);
    markLateRecordings(
        sheet, first,
        RecordingTimes::readRecorded(session().database().connection(), first, first.addMonths(1).addDays(-1)));
    const WorkAccount account = session().readWorkAccount(first.year());
    sheet.accountRows = monthSheetAccountRows(account, first.year(), first.month());
    sheet.accountNote = incompleteAccountText(account.unreadableRows());
    sheet.personalDetails = readPersonalDetails(session().database());
    const QDate before = first.addMonths(-1);
    if (const std::optional<ClosedMonth> closing =
            ClosedMonths::find(session().database(), before.year(), before.month())) {
        sheet.closedBeforeNote = QStringLiteral("%1 %2 abgeschlossen am %3 %4, SHA-256 der PDF-Datei:")
                                     .arg(MonthNames[before.month()], QString::number(before.year()),
                                          GermanFormat::shortDate(closing->closedAt.date()),
                                          closing->closedAt.toString(QStringLiteral("HH:mm")));
        sheet.closedBeforeDigest = closing->digest;
    }
    return sheet;
}

void PlanPage::printMonth()
{
    // A grid emptied by the back key shows no month.
    if (!m_model->dateAt(0).isValid())
        return;
    const MonthSheet sheet = planMonthSheet();
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, sheet);
    session().dialogs().showPrintPreview(printer, [&sheet](QPrinter& target) { drawMonthSheet(target, sheet); });
}

bool PlanPage::saveMonthAsPdf()
{
    const QDate first = m_model->dateAt(0);
    if (!first.isValid())
        return false;
    // Read before the question, so that a database that cannot be read is reported before a file is chosen.
    const MonthSheet sheet = planMonthSheet();

    return saveDocumentAs(
        session().dialogs(), session().documentsFolder(), monthSheetPdfName(first.month(), first.year()), pdfDocument(),
        [&sheet] { return monthSheetPdf(sheet); }, QStringLiteral("Der Dienstbogen"));
}
