#pragma once

// The one way the program writes a file of its own (settings, CSV, PDF): whole or not at all.

#include <QByteArray>
#include <QString>

// Writes content to path through a temporary file in the same folder: every write and the flush are
// checked, the file is synced, renamed over path, and the folder is synced. Any failure raises
// std::runtime_error with the German message "Die Datei <path> konnte nicht geschrieben werden: <reason>";
// up to the rename the temporary file is removed and an existing file at path stays as it was. A folder that
// cannot be synced after the rename fails the write too: the new content is in place, but a power loss could
// still bring the old file back.
// With InPlaceWhenFolderLocked, a folder that may not be written (no temporary file can be made in it for
// lack of rights) holding a file that may be written gets the file overwritten in place, checked and synced
// the same way; only there can a failure leave it incomplete.
enum class FolderLocked { Fail, InPlaceWhenFolderLocked };
void writeWholeFile(const QString& path, const QByteArray& content, FolderLocked folderLocked = FolderLocked::Fail);
