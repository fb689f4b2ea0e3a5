#pragma once

// Settings kept in the plan database (table Einstellung) rather than in the setup file, whose four lines stay
// as they are.

#include "PlanDatabase.h"
#include "core/PersonalDetails.h"

// "Arbeitszeitgesetz prüfen": whether the plan, the editor, the report and the month sheet name the rules of the
// working-time law a day breaks. On unless it was switched off, also in a file without the table.
bool readLawCheckEnabled(PlanDatabase& database);

// Stores the setting; throws std::runtime_error with a German message naming the file when it cannot.
void saveLawCheckEnabled(PlanDatabase& database, bool enabled);

// Name, Personalnummer, Arbeitgeber and Abteilung as stored, each in the form personalDetailText gives; a detail
// that is not stored, or a file without the table, gives an empty one. This is the one reader of the details for
// everything that prints or exports them.
PersonalDetails readPersonalDetails(PlanDatabase& database);

// Stores the four details at once, each in the form personalDetailText gives, an empty one as no row; throws
// std::runtime_error with a German message naming the file when they cannot be stored, and then nothing changed.
void savePersonalDetails(PlanDatabase& database, const PersonalDetails& details);
