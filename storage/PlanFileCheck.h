#pragma once

// Whether a file may be copied over another as a plan database: only a sound Dienstbogen database may
// replace a live database or a backup.

#include <QString>
#include <SQLiteCpp/Database.h>

namespace PlanFileCheck {

// Reads the whole database open on source (the file at path) and throws std::runtime_error with a German
// message naming path unless it passes SQLite's full integrity check (every page sound, every index agreeing
// with its table) and its schema is the program's: the table Plan as the program's table statement makes it,
// with no index on it but the program's own, each further table of the program that is present likewise,
// and no trigger or view. Tables of other programs are left to them.
void checkPlanFile(SQLite::Database& source, const QString& path);

// Reads every row of the work model, the bookings, the time blocks and the half days as the program reads them and
// throws std::runtime_error with the German sentence naming the first row that cannot be read: a restored file would
// otherwise leave the account or the day without it.
void checkReadableRows(SQLite::Database& source, const QString& path);

} // namespace PlanFileCheck
