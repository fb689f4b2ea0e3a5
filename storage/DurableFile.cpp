/*
 * Makes each change through DurableFileSystem, whose calls return 0 or an error number, then syncs
 * the folder and turns errors into exceptions.
 */
#include "DurableFile.h"

#include "core/DurableFileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace {

// sentence needs a %1 for the path. The error text is appended after the path is filled in, so
// neither can disturb the other.
[[noreturn]] void fail(const QString& sentence, const QString& path, int error)
{
    throw std::runtime_error((sentence.arg(QDir::toNativeSeparators(path)) +
                              QStringLiteral(" (%1)").arg(DurableFileSystem::errorText(error)))
                                 .toStdString());
}

void syncFolderOf(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QString sentence = QStringLiteral("Der Ordner \"%1\" konnte nicht auf den Datenträger geschrieben werden. "
                                            "Prüfen Sie den Datenträger und versuchen Sie es noch einmal.");
    if (const int error = DurableFileSystem::syncFolder(folder))
        fail(sentence, folder, error);
}

} // namespace

void DurableFile::replace(const QString& from, const QString& to)
{
    if (const int error = DurableFileSystem::replaceFile(from, to))
        fail(QStringLiteral("Die Datei \"%1\" konnte nicht ersetzt werden. Prüfen Sie den Ordner und den "
                            "Datenträger und versuchen Sie es noch einmal."),
             to, error);
    // When this throws, to already names the new file; only its survival of a power loss is
    // uncertain.
    syncFolderOf(to);
}

void DurableFile::remove(const QString& path)
{
    if (const int error = DurableFileSystem::removeFile(path)) {
        // A file that is already gone counts as removed, and the folder is not synced.
        if (DurableFileSystem::isMissing(error))
            return;
        fail(QStringLiteral("Die Datei \"%1\" konnte nicht entfernt werden. Prüfen Sie den Ordner und den "
                            "Datenträger und versuchen Sie es noch einmal."),
             path, error);
    }
    syncFolderOf(path);
}
