#pragma once

// Backup and restore of the plan database: the whole file is copied through SQLite's online backup
// interface, so the program's own connection to the live file may stay open meanwhile.
//
// Every function throws std::runtime_error with a German message naming the file when it fails, and then
// leaves the file it would have replaced byte for byte as it was.

#include <QString>

namespace PlanBackup {

// The backup file in a folder: folder + separator (only when missing) + "Dienstbogen.dbs".
QString backupFilePath(const QString& folder);

// Where a backup is written before it takes the place of the backup file: beside it, with ".tmp" appended.
QString temporaryFilePath(const QString& folder);

// Makes destination a complete copy of the database at source, created when missing, writing through
// SQLite with destination's journal. The source is read once, into memory, and that copy is checked and
// written; destination is in journal mode DELETE afterwards, also when source was in WAL mode. Refused when
// source cannot be read, is no sound Dienstbogen database (PlanFileCheck), is the destination itself, or when
// destination cannot be written or stays locked by another connection for 10 seconds.
void copyDatabase(const QString& source, const QString& destination);

// Copies the live database into folder; returns the backup file's path. The copy is written to the
// temporary file, synced, and renamed over the backup file, so that an earlier backup stays whole until
// the new one is complete; on failure the temporary file is removed.
QString backupDatabase(const QString& livePath, const QString& folder);

// Copies the backup file in folder over the live database through SQLite, as copyDatabase does. An open
// connection to the live file sees the restored content at its next statement.
void restoreDatabase(const QString& folder, const QString& livePath);

} // namespace PlanBackup
