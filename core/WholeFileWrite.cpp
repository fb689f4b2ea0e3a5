#include "WholeFileWrite.h"

#include "DurableFileSystem.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString& path, int error)
{
    throw std::runtime_error(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2")
                                 .arg(QDir::toNativeSeparators(path), DurableFileSystem::errorText(error))
                                 .toStdString());
}

} // namespace

void writeWholeFile(const QString& path, const QByteArray& content, FolderLocked folderLocked)
{
    QString temporary;
    if (const int error = DurableFileSystem::writeTemporaryBeside(path, content, temporary)) {
        // No temporary file beside it for lack of rights, but the file itself may be writable.
        if (folderLocked == FolderLocked::InPlaceWhenFolderLocked && DurableFileSystem::isRefused(error) &&
            DurableFileSystem::isWritableFile(path)) {
            if (const int inPlaceError = DurableFileSystem::overwriteInPlace(path, content))
                fail(path, inPlaceError);
            return;
        }
        fail(path, error);
    }
    if (const int error = DurableFileSystem::replaceFile(temporary, path)) {
        DurableFileSystem::removeFile(temporary);
        fail(path, error);
    }
    // The rename is durable only once the folder's entry is on disk: until then a power loss can bring the old
    // file back, so a folder that cannot be synced fails the write as every other step does.
    if (const int error = DurableFileSystem::syncFolder(QFileInfo(path).absolutePath()))
        fail(path, error);
}
