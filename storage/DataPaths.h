#pragma once

#include <QString>

namespace DataPaths {

// The user's documents folder, created when it does not exist yet (a fresh account has none): the pinned one
// while a test has pinned one, otherwise systemDocumentsFolder().
QString documentsFolder();

// The system's documents folder, not yet created. Empty when the system names no such folder: the data files then
// lie in the current directory.
// On Linux (DataPaths_posix.cpp) ~/Documents or the folder of user-dirs.dirs; throws std::runtime_error with a
// German message when HOME is not set, or when HOME, XDG_CONFIG_HOME or the entry in user-dirs.dirs holds a name
// that is not UTF-8 (Qt would name another folder). On Windows (DataPaths_win.cpp) the shell's Documents folder,
// wherever the account has moved it (OneDrive, a network share).
QString systemDocumentsFolder();

// folder + one separator + fileName; the separator only when folder does not end in one,
// and the bare file name for an empty folder.
QString combine(const QString& folder, const QString& fileName);

// The database's file name, in the documents folder as in a backup folder.
inline QString databaseFileName()
{
    return QStringLiteral("Dienstbogen.dbs");
}

} // namespace DataPaths

// Puts documentsFolder() on a folder of a test's own for the object's lifetime. Only a subclass can make one: the
// tests' home folder (tests/support/TestSession.h) is one, the program has none.
class PinnedDocumentsFolder
{
public:
    PinnedDocumentsFolder(const PinnedDocumentsFolder&) = delete;
    PinnedDocumentsFolder& operator=(const PinnedDocumentsFolder&) = delete;

protected:
    explicit PinnedDocumentsFolder(const QString& folder);
    ~PinnedDocumentsFolder();
};
