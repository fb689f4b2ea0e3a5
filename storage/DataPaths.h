#pragma once

#include <QString>

namespace DataPaths {

// The user's documents folder, created when it does not exist yet (a fresh account has none).
// Empty when the system names no such folder: the data files then lie in the current directory.
// Throws std::runtime_error with a German message, and makes no folder, when HOME is not set, or when HOME,
// XDG_CONFIG_HOME or the entry in user-dirs.dirs holds a name that is not UTF-8 (Qt would name another folder).
QString documentsFolder();

// folder + one separator + fileName; the separator only when folder does not end in one,
// and the bare file name for an empty folder.
QString combine(const QString& folder, const QString& fileName);

// The database's file name, in the documents folder as in a backup folder.
inline QString databaseFileName()
{
    return QStringLiteral("Dienstbogen.dbs");
}

} // namespace DataPaths
