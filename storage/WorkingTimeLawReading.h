#pragma once

// The working-time law's checks on stored days: the rules each day of a month breaks, reaching into the next
// month for the rest before its first day, and the report's rows of them.

#include "PlanDatabase.h"
#include "PlanEntries.h"
#include "core/WorkingTimeLaw.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <vector>

// The four values of a stored day that the rules look at.
WorkingTimeDay workingTimeDay(const PlanDayEntry& entry);

// The rules broken on each day of first's month (index d - 1 for day d), the rest on the last day judged against
// the first day of the next month. Reads the month and that one day by one select (readPlanMonthWithDayAfter); a
// row that cannot be read counts as a day without an entry. Throws std::exception when the select fails.
std::vector<WorkingTimeRules> readMonthWorkingTimeRules(PlanDatabase& database, const QDate& first);

// The report's rows of the working-time law: one for the month, one for its year.
struct WorkingTimeLawReportRows
{
    // "Hinweise Arbeitszeitgesetz: n" for first's month.
    QString month;
    // "Freie Sonntage: n von m" for its year up to today.
    QString year;
};

// The report's rows of the working-time law for first's month, which is read; the free Sundays of its year up to
// today are counted from workDaysOfYear, the year's work days the report read (readReportYear). Throws
// std::exception when the select fails.
WorkingTimeLawReportRows readWorkingTimeLawReportRows(PlanDatabase& database, const QDate& first, const QDate& today,
                                                      const QList<QDate>& workDaysOfYear);
