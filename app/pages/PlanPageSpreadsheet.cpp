// The shown month as a spreadsheet: the page menu's "Als Tabelle speichern…", through the same file dialog,
// question and whole-file write as the PDF.

#include "PlanPage.h"

#include "app/models/PlanMonthModel.h"
#include "app/print/DocumentSave.h"
#include "app/session/Session.h"
#include "spreadsheet/TimesheetWorkbook.h"
#include "storage/StoredSettings.h"

bool PlanPage::saveMonthAsSpreadsheet()
{
    const QDate first = m_model->dateAt(0);
    if (!first.isValid())
        return false;
    // Read before the question, so that a month that cannot be read is reported before a file is chosen.
    PlanMonthModel stored;
    readMonthToWrite(stored, first);
    std::vector<std::optional<PlanDayEntry>> days;
    for (int row = 0; row < stored.rowCount(); ++row)
        days.push_back(stored.entryAt(row));
    const TimesheetMonth month =
        timesheetMonth(first, days, session().readWorkAccount(first.year()), session().setup());
    const PersonalDetails details = readPersonalDetails(session().database());
    return saveDocumentAs(
        session().dialogs(), session().documentsFolder(), monthWorkbookName(first.month(), first.year()),
        spreadsheetDocument(), [&] { return monthWorkbook(month, details); }, QStringLiteral("Der Dienstbogen"));
}
