// The shown year as a spreadsheet: "Als Tabelle speichern…", through the same file dialog, question and whole-file
// write as the PDF.

#include "YearPage.h"

#include "app/print/DocumentSave.h"
#include "app/session/Session.h"
#include "spreadsheet/TimesheetWorkbook.h"
#include "storage/PlanYearReading.h"

bool YearPage::saveYearAsSpreadsheet()
{
    // Read before the question, so that a year that cannot be read is reported before a file is chosen.
    PlanYearEntries read;
    std::optional<WorkAccount> account;
    PersonalDetails details;
    readYearToWrite(read, account, details);
    QList<TimesheetMonth> months;
    for (int month = 1; month <= 12; ++month) {
        const QDate first(m_year, month, 1);
        // Day d of the month is day first.dayOfYear() + d - 1 of the year.
        const auto from = read.days.begin() + (first.dayOfYear() - 1);
        const std::vector<std::optional<PlanDayEntry>> days(from, from + first.daysInMonth());
        months.append(timesheetMonth(first, days, *account, session().setup()));
    }
    return saveDocumentAs(
        session().dialogs(), session().documentsFolder(), yearWorkbookName(m_year), spreadsheetDocument(),
        [&] { return yearWorkbook(m_year, read.figures, months, details); }, QStringLiteral("Die Jahresübersicht"));
}
