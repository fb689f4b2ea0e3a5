#pragma once

// A day's row exactly as it is stored, in the values the save path writes, so that writing it back through
// that path gives the same row again. Undo keeps the row a change replaces in this form.

#include "PlanDatabase.h"

#include <QDate>
#include <optional>

// The row stored under the day's ID, or nothing when there is none. Unlike the plan's reading, working time,
// hours and activity are read for every day, whatever its identifier. Throws std::exception with a German
// message when the row cannot be read or a value in it cannot be read in the form the save path writes.
std::optional<PlanDayEntry> readStoredDayRow(PlanDatabase& database, const QDate& day);
