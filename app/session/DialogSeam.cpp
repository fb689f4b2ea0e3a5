/*
 * Lets a path where nothing exists pass without a question; an existing one needs the user's Yes.
 */
#include "DialogSeam.h"

#include <QDir>
#include <QFileInfo>

bool confirmReplace(DialogSeam& dialogs, const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    return dialogs.askYesNo(QStringLiteral("Die Datei \"%1\" existiert bereits. Soll sie ersetzt werden?")
                                .arg(QDir::toNativeSeparators(path)),
                            false);
}
