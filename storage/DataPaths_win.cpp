#include "DataPaths.h"

#include <QStandardPaths>

QString DataPaths::systemDocumentsFolder()
{
    // The shell's known folder, which Qt asks for: it follows a redirection to OneDrive or a share. Windows
    // processes have no HOME and need none.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
