#pragma once

// Backup and restore of the plan database: the whole file is copied through SQLite's online backup
// interface, so the program's own connection to the live file may stay open meanwhile.

#include <QString>

namespace PlanBackup {

// The backup file in a folder: folder + separator (only when missing) + "Dienstbogen.dbs".
QString backupFilePath(const QString& folder);

// Makes destination a complete copy of the database at source, created when missing.
// Throws std::exception, and leaves destination as it was, when source cannot be read, is no sound
// database holding the table Plan, is the destination itself, or when destination cannot be written
// or stays locked by another connection for 10 seconds.
void copyDatabase(const QString& source, const QString& destination);

// Copies the live database into folder; returns the backup file's path.
QString backupDatabase(const QString& livePath, const QString& folder);

// Copies the backup file in folder over the live database. An open connection to the live file sees
// the restored content at its next statement.
void restoreDatabase(const QString& folder, const QString& livePath);

} // namespace PlanBackup
