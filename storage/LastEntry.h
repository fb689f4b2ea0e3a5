#pragma once

// The last day before a given day that has a row in Plan: where the reminder of missing entries begins.

#include "PlanDatabase.h"

#include <QDate>

// The latest readable Datum before the day, through the index on Datum; an invalid date when there is none. A row
// whose Datum cannot be read is passed over. Throws std::runtime_error with a German message when the select fails.
QDate readLastEntryBefore(PlanDatabase& database, const QDate& day);
