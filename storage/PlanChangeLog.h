#pragma once

// The days of the plan that this connection wrote or removed, noted by temporary triggers that only this
// connection has: a reckoning kept from an earlier reading need only redo the years of those days. Changes made
// by other connections are not noted; PRAGMA data_version shows that there were some.

#include "PlanDatabase.h"

#include <optional>
#include <string>
#include <vector>

// The stored Datum texts of the rows written, moved (old and new date) or removed on the connection since the
// last call, each once, and the notes emptied. Without notes on the connection yet (its first call, or a new
// connection) it starts them and gives nullopt: nothing is known of what changed before. Throws std::exception
// with a German message when a statement fails.
std::optional<std::vector<std::string>> takeChangedPlanDates(PlanDatabase& database);
