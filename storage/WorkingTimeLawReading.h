#pragma once

// The working-time law's checks on stored days: the rules each day of a month breaks, reaching into the next
// month for the rest before its first day, and the free Sundays of a year.

#include "PlanDatabase.h"
#include "PlanEntries.h"
#include "core/WorkingTimeLaw.h"

#include <QDate>
#include <QStringList>
#include <vector>

// The four values of a stored day that the rules look at.
WorkingTimeDay workingTimeDay(const PlanDayEntry& entry);

// The rules broken on each day of first's month (index d - 1 for day d), the rest on the last day judged against
// the first day of the next month. Reads the month and that one day by one select (readPlanMonthWithDayAfter); a
// row that cannot be read counts as a day without an entry. Throws std::exception when the select fails.
std::vector<WorkingTimeRules> readMonthWorkingTimeRules(PlanDatabase& database, const QDate& first);

// The free Sundays of year up to today, through the report's select of the year; a row whose date cannot be read
// names no Sunday. Throws std::exception when the
// select fails.
FreeSundays readFreeSundays(PlanDatabase& database, int year, const QDate& today);

// The report's rows of the working-time law: one for the month, one for its year.
struct WorkingTimeLawReportRows
{
    // "Hinweise Arbeitszeitgesetz: n" for first's month.
    QString month;
    // "Freie Sonntage: n von m" for its year up to today.
    QString year;
};

// The report's rows of the working-time law for first's month. Throws std::exception when a select fails.
WorkingTimeLawReportRows readWorkingTimeLawReportRows(PlanDatabase& database, const QDate& first, const QDate& today);
