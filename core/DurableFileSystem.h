#pragma once

// The system calls behind durable files, in one place: writing a file and syncing it, a temporary file
// beside another, putting one file in the place of another in one step, removing a file, and syncing a
// folder so that its entries survive a power loss. DurableFileSystem_posix.cpp implements them for Linux,
// DurableFileSystem_win.cpp for Windows.
//
// Every function returns 0 when it worked, otherwise the system's error code (errno on Linux, GetLastError()
// on Windows), which errorText() describes in the system's language and the two predicates below classify.

#include <QByteArray>
#include <QString>

namespace DurableFileSystem {

// Creates a new file with a unique name in the folder of target, writes content to it, syncs and closes it,
// and returns its path in temporaryPath. On Linux the file gets the permissions of an existing target; without one,
// those the system gives a newly created file (the process's umask applies). On Windows it gets those of the folder,
// as every new file there. On failure nothing is left.
int writeTemporaryBeside(const QString& target, const QByteArray& content, QString& temporaryPath);

// Overwrites the existing file at path with content, syncs and closes it. A failure can leave it incomplete.
int overwriteInPlace(const QString& path, const QByteArray& content);

// True when path names an existing file that this process may write.
bool isWritableFile(const QString& path);

// Puts the file from in the place of the file to (both in one folder) in one step: the name to leads to the
// old file or to the new one, never to a part of either. The folder is not synced.
int replaceFile(const QString& from, const QString& to);

// Removes the file at path; an error that isMissing() when there is none.
int removeFile(const QString& path);

// Syncs the folder, so that the files renamed into it or removed from it stay so after a power loss.
// A file system that knows no syncing of folders has nothing more to write: 0. Every other error means
// that the folder's entries may not survive, and every caller reports it as a failure of its write.
int syncFolder(const QString& folder);

// The system's description of an error code.
QString errorText(int error);

// The error says that there is no such file.
bool isMissing(int error);

// The error says that the system refuses the write for lack of rights or a read-only medium.
bool isRefused(int error);

} // namespace DurableFileSystem
