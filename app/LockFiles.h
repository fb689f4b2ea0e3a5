#pragma once

// The system calls behind the instance lock, in one place: LockFiles_posix.cpp locks with flock(), LockFiles_win.cpp
// with LockFileEx() on one byte far past the content (a Windows lock is mandatory: the locked range cannot be read
// by anyone else, and the content must stay readable for the second start's message).
//
// Errors are the system's codes (errno, GetLastError()), as DurableFileSystem::errorText() describes them.

#include <QByteArray>
#include <QString>

namespace LockFiles {

// A file descriptor or a Windows HANDLE.
using Handle = qintptr;
inline constexpr Handle NoFile = -1;

enum class Locking { Locked, HeldByOther, Failed };

// Opens the file at path for reading and writing, creating it when missing; NoFile with error set on failure.
Handle open(const QString& path, int& error);

// Takes the exclusive lock without waiting. HeldByOther when another open file holds it.
Locking tryLock(Handle file, int& error);

// Up to maxSize bytes of the file, from its start; what could be read when a read fails.
QByteArray read(Handle file, qsizetype maxSize);

// Replaces the whole content; false with error set.
bool replaceContent(Handle file, const QByteArray& content, int& error);

enum class Identity { Same, Other, Missing, Failed };

// Whether the open file is the file that lies at path now (the same device and inode, or volume and file index).
Identity identify(Handle file, const QString& path, int& error);

// Removes the file at path while the program still holds it open.
void remove(const QString& path);

void close(Handle file);

} // namespace LockFiles
