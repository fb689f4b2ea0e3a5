#pragma once

// The program's settings (the window's place) in a test's own folder.

#include <QSettings>
#include <QString>

// Settings go to folder as INI files: on Windows they would go to the user's registry, and QSettings reads
// XDG_CONFIG_HOME only for the first home of a test run, and would make that folder again after it was removed.
inline void keepSettingsIn(const QString& folder)
{
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}
