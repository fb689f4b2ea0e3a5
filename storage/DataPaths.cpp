#include "DataPaths.h"

#include <QDir>
#include <QStandardPaths>

QString DataPaths::documentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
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
