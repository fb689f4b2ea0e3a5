#pragma once

// The report's reading of the plan database: one select of a year feeds the totals of a month and of the whole
// year it lies in (as the report page and the printed month sheet show them), the year's work days for its free
// Sundays, and the year's days for the working-time account.

#include "PlanDatabase.h"
#include "core/ReportHours.h"
#include "core/WorkAccount.h"

#include <QDate>
#include <QList>
#include <functional>
#include <string_view>
#include <vector>

// One row of the report's select while it is read.
struct ReportRow
{
    // Datum exactly as stored: the select compares this text with a range's bounds.
    std::string_view storedDatum;
    // Datum, Kennung and Stunden without trailing characters below code 33, as PlanQuery reads texts.
    std::string_view datum;
    std::string_view kennung;
    std::string_view stunden;
    // The letter of the day's second half (table Halbtag), empty on a whole day and in a file without the table.
    std::string_view halbtag;
};

// Calls each with every row whose Datum lies from first to last, compared as texts (through the index on Datum),
// ordered by Datum. The texts last only for the call. The statements are kept on the connection between readings.
// Throws std::exception with a German message when the select fails.
void readReportRows(PlanDatabase& database, const QDate& first, const QDate& last,
                    const std::function<void(const ReportRow&)>& each);

struct MonthAndYearTotals
{
    ReportTotals month;
    ReportTotals year;
};

// What one reading of first's year (1 January to 31 December) gives the report of first's month.
struct ReportYear
{
    // The rows of first's month (first to its last day) and of the year, counted as the report counts them.
    MonthAndYearTotals totals;
    // The dates of the year's work days whose Datum names a day, for its free Sundays.
    QList<QDate> workDays;
    // Every row of the year whose Datum names a day, in the account's reading (accountEntry), in date order.
    std::vector<AccountEntry> entries;
};

// Reads first's year through one select. Throws std::exception when the select fails.
ReportYear readReportYear(PlanDatabase& database, const QDate& first);

// The totals of readReportYear. Throws std::exception when the select fails.
MonthAndYearTotals readReportTotals(PlanDatabase& database, const QDate& first);
