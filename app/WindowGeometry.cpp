#include "WindowGeometry.h"

#include <QSettings>
#include <QWidget>

namespace {

const QString GeometryKey = QStringLiteral("Fenster/Geometrie");

// This user's settings of the program, in the platform's format unless a test has pointed the default elsewhere.
QSettings userSettings()
{
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("Dienstbogen"),
                     QStringLiteral("Dienstbogen"));
}

} // namespace

void saveWindowGeometry(const QWidget& window)
{
    userSettings().setValue(GeometryKey, window.saveGeometry());
}

bool restoreWindowGeometry(QWidget& window)
{
    // Qt moves a place that lies off the screen the window was on (or off the primary screen, where that one is
    // gone) back onto that screen, its title bar within reach.
    return window.restoreGeometry(userSettings().value(GeometryKey).toByteArray());
}
