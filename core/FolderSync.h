#pragma once

// Syncing a folder, so that the files renamed into it or removed from it stay so after a power loss.

#include <QString>

// Opens the folder and syncs it; 0 when that worked, otherwise the system's error number (a file system
// that knows no syncing of folders answers EINVAL).
int syncFolder(const QString& folder);
