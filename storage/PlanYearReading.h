#pragma once

// The plan database read for a whole year: every day's entry for the year calendar and the figures of each
// month, through one select on the index on Datum; and the working-time account's figures added to them.

#include "PlanDatabase.h"
#include "core/WorkAccount.h"
#include "core/YearFigures.h"

#include <QDate>
#include <optional>
#include <vector>

struct PlanYearEntries
{
    // Index d - 1 holds day d of the year (QDate::dayOfYear), or nothing for a day without a row: the row the
    // plan shows on the day, by the plan's rule for rows whose ID and Datum disagree. A working time that cannot
    // be read leaves the times invalid, and the day shows the rest of its row.
    std::vector<std::optional<PlanDayEntry>> days;
    YearFigures figures;
};

// Reads the year. The month figures count the rows exactly as the month report does (its select, by the text
// of Datum). Throws std::exception with a German message when a select fails.
PlanYearEntries readPlanYear(PlanDatabase& database, int year);

// Adds the account's months of the year to the figures when the account has a work model. The account is read
// apart (the session keeps the years before between reads), so that a year is one select of its own days.
void addAccountFigures(YearFigures& figures, const WorkAccount& account, int year);
