#pragma once

// Everything the working-time account reckons with, read from the plan database: the work model, the bookings,
// the stored days through one select on the date index, and the public holidays of the chosen state.

#include "PlanDatabase.h"
#include "WorkAccount.h"

#include <QDate>
#include <QList>
#include <vector>

// The days from first to last in the account's reading, through one select on the index on Datum (the report's
// select), its texts read as PlanQuery reads them. A row whose date cannot be read is left out. Throws
// std::exception with a German message when the select fails.
std::vector<AccountEntry> readAccountEntries(PlanDatabase& database, const QDate& first, const QDate& last);

// The public holidays of the year in the region (the index of the settings' state box), as the plan paints them.
QList<QDate> holidayDates(int region, int year);

// The account as the report of any month of year needs it: model, bookings, and the days from the first
// version's GueltigAb to 31 December of year (today lies within them whenever year is today's or a later one),
// with the holidays of region. Without a model nothing else is read, and the account has no model.
// Throws std::exception when a select fails or a row of the model or the bookings cannot be read.
WorkAccount readWorkAccount(PlanDatabase& database, int region, int year, const QDate& today);
