/*
 * Chooses the folder for the data files, a pinned one before the system's, and joins file names to
 * it; the pin is a single string shared by the whole program.
 */
#include "DataPaths.h"

#include <QDir>

namespace {

// The folder a test has pinned; empty when none is.
QString& pinnedFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString DataPaths::documentsFolder()
{
    const QString folder = pinnedFolder().isEmpty() ? systemDocumentsFolder() : pinnedFolder();
    if (folder.isEmpty())
        return QString();
    QDir().mkpath(folder);
    return folder;
}

QString DataPaths::combine(const QString& folder, const QString& fileName)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder + fileName;
    return folder + QLatin1Char('/') + fileName;
}

PinnedDocumentsFolder::PinnedDocumentsFolder(const QString& folder)
{
    pinnedFolder() = folder;
}

PinnedDocumentsFolder::~PinnedDocumentsFolder()
{
    // Clears the pin instead of restoring an earlier one, so pins do not nest.
    pinnedFolder().clear();
}
