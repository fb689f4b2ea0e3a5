#pragma once

// Settings kept in the plan database (table Einstellung) rather than in the setup file, whose four lines stay
// as they are.

#include "PlanDatabase.h"

// "Arbeitszeitgesetz prüfen": whether the plan, the editor, the report and the month sheet name the rules of the
// working-time law a day breaks. On unless it was switched off, also in a file without the table.
bool readLawCheckEnabled(PlanDatabase& database);

// Stores the setting; throws std::runtime_error with a German message naming the file when it cannot.
void saveLawCheckEnabled(PlanDatabase& database, bool enabled);
