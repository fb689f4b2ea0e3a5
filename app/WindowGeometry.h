#pragma once

// Where and how large the window was when it was last closed. The place belongs to the user on this computer,
// not to the plan: it is kept in the platform's usual place for a program's settings (the registry on Windows,
// the configuration folder on Linux), never in the setup file beside the database.

class QWidget;

void saveWindowGeometry(const QWidget& window);

// The window where and as large as it was last closed, on a screen there is now; false, with the window as it
// was, when no place was saved or the saved one cannot be read.
bool restoreWindowGeometry(QWidget& window);
