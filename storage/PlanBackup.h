#pragma once

// Backup and restore of the plan database: the whole file is copied through SQLite's online backup
// interface, so the program's own connection to the live file may stay open meanwhile.
//
// Every function throws std::runtime_error with a German message naming the file when it fails, and then
// leaves the file it would have replaced byte for byte as it was.

#include <QDateTime>
#include <QString>

namespace PlanBackup {

// The backup file in a folder: folder + separator (only when missing) + "Dienstbogen.dbs".
QString backupFilePath(const QString& folder);

// Where a backup is written before it takes the place of the backup file: beside it, with ".tmp" appended.
QString temporaryFilePath(const QString& folder);

// The copy of the live database that a restore at the time `when` keeps beside it before writing, in the live
// file's folder: "Dienstbogen-vor-Wiederherstellung 2027-01-02 10-15.dbs", with " (2)", " (3)", ... before the
// extension when a file of that name is there already, so that no restore ever writes over an earlier kept copy.
QString keptFilePath(const QString& livePath, const QDateTime& when);

// Copies the live database at source to destination, durably: the copy is written to destination + ".tmp",
// synced, and renamed over destination, and the folder is synced, so that an earlier file of that name stays
// whole until the new one is complete; on failure the temporary file is removed. Refused when source is no
// sound Dienstbogen database (PlanFileCheck), is the destination itself, or when destination exists and is
// no SQLite database.
void copyDatabase(const QString& source, const QString& destination);

// Copies the live database into folder (copyDatabase); returns the backup file's path.
QString backupDatabase(const QString& livePath, const QString& folder);

// Copies the backup file in folder over the live database through SQLite, writing with the live file's
// journal; the live file is in journal mode DELETE afterwards, also when the backup was in WAL mode. An open
// connection to the live file sees the restored content at its next statement. The backup is read once and
// checked, every row of the work model and the bookings included (a row the program cannot read refuses it); while it
// is checked, the live database is kept at keptFilePath, written as copyDatabase writes but taken as it is, also when
// it is damaged (a reason to restore); only when the check passed and that copy is complete is the live file written,
// and a backup the check refuses leaves no kept copy. The kept copy is named by the program's clock. The written copy
// holds the backup's change log with the restore's own row appended. Returns the kept file's path.
QString restoreDatabase(const QString& folder, const QString& livePath);

} // namespace PlanBackup
