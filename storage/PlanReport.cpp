#include "PlanReport.h"

namespace {

// Reads one report select into the totals.
ReportTotals countRows(PlanQuery& query)
{
    ReportTotals totals;
    for (; !query.eof(); query.next())
        totals.countRow(query.textField("Kennung"), query.textField("Stunden"), query.textField("Halbtag"));
    return totals;
}

} // namespace

MonthAndYearTotals readReportTotals(PlanDatabase& database, const QDate& first)
{
    const int year = first.year();
    MonthAndYearTotals totals;
    totals.month = countRows(*database.selectReport(first, first.addDays(first.daysInMonth() - 1)));
    totals.year = countRows(*database.selectReport(QDate(year, 1, 1), QDate(year, 12, 31)));
    return totals;
}
