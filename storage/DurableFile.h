#pragma once

// Changes of folder entries that reach the disk before the call returns: after a crash or a power loss
// the folder shows the state before the call or after it, never a mix.

#include <QString>

namespace DurableFile {

// Puts the file from in the place of the file to (both in one folder) in one step and syncs the folder:
// the name to leads to the old file or to the new one, never to a part of either.
// Throws std::runtime_error with a German message naming to or its folder.
void replace(const QString& from, const QString& to);

// Removes the file at path, when there is one, and syncs its folder.
// Throws std::runtime_error with a German message naming path or its folder.
void remove(const QString& path);

} // namespace DurableFile
