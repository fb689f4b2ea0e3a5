#pragma once

// Whether a file may be copied over another as a plan database: only a sound Dienstbogen database may
// replace a live database or a backup.

#include <QString>
#include <SQLiteCpp/Database.h>
#include <functional>

namespace PlanFileCheck {

// Runs work on the calling thread while the database file at path is checked on threads of their own, and returns
// when all are done, so that the caller puts its copy in place only after the check passed. Each check reads through
// a connection that openOwnConnection opens on its thread: no connection is ever used by two threads.
//
// The file passes when it passes SQLite's full integrity check (every page sound, every index agreeing with its
// table, no value twice in a unique index) and its schema is the program's: the table Plan as the program's table
// statement makes it, with no index on it but the program's own, each further table of the program that is present
// likewise, and no trigger or view. Tables of other programs are left to them.
//
// Throws std::runtime_error with a German message naming path when the file is damaged, then when its schema is not
// the program's, also when work failed as well (a damaged file makes its copy fail too, and the user reads what is
// wrong with the file). Otherwise throws what work threw.
void checkAlongside(const std::function<SQLite::Database()>& openOwnConnection, const QString& path,
                    const std::function<void()>& work);

// Reads every row of the work model, the bookings, the time blocks and the half days as the program reads them and
// throws std::runtime_error with the German sentence naming the first row that cannot be read: a restored file would
// otherwise leave the account or the day without it.
void checkReadableRows(SQLite::Database& source, const QString& path);

} // namespace PlanFileCheck
