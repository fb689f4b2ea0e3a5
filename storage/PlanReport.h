#pragma once

// The report's reading of the plan database: the totals of a month and of the whole year it lies in, as the
// report page and the printed month sheet show them.

#include "PlanDatabase.h"
#include "core/ReportHours.h"

#include <QDate>

struct MonthAndYearTotals
{
    ReportTotals month;
    ReportTotals year;
};

// Counts the stored rows of first's month (first to its last day) and of first's year (1 January to
// 31 December) through the report select. Throws std::exception when a select fails.
MonthAndYearTotals readReportTotals(PlanDatabase& database, const QDate& first);
