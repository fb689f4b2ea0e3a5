#pragma once

// The tables of the work model, the account bookings and the program's stored settings. They live in the plan
// database beside Plan, so that backup and restore carry them; a file without them gets them when it opens, and
// Plan stays as it is.

#include <SQLiteCpp/Database.h>

namespace AccountTables {

// Arbeitszeitmodell: one row per version of the work model, stored in the forms of WorkModelVersionFields.
extern const char* const CreateWorkModelSql;
// Kontobuchung: one row per booking of hours ("S") or vacation days ("U").
extern const char* const CreateBookingSql;
// Einstellung: settings kept in the database rather than the setup file, one row per name.
extern const char* const CreateSettingSql;

// Creates the three tables where they are missing. A file that cannot take them now (read-only, locked) is used
// without them: it has no account then, and its settings keep their defaults.
void createAccountTables(SQLite::Database& db);

} // namespace AccountTables
