#pragma once

// Whether a file may be copied over another as a plan database: only a sound Dienstbogen database may
// replace a live database or a backup.

#include <QString>
#include <SQLiteCpp/Database.h>

namespace PlanFileCheck {

// Reads the whole database open on source (the file at path) and throws std::runtime_error with a German
// message naming path unless it passes SQLite's quick check and holds the table Plan with exactly the columns
// of the table statement, in their order, and no trigger or view.
void checkPlanFile(SQLite::Database& source, const QString& path);

} // namespace PlanFileCheck
