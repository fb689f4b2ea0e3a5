#include "DataPaths.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <stdexcept>

namespace {

[[noreturn]] void refuse(const QString& reason)
{
    throw std::runtime_error(
        (QStringLiteral("Der Dokumentenordner kann nicht bestimmt werden: ") + reason).toStdString());
}

// Qt carries file names as text decoded from the system's bytes; bytes that are not UTF-8 would come back as
// other bytes, and Qt would name (and the program make) another folder than the one the system names.
void requireUtf8(const QByteArray& name, const QString& where)
{
    if (QFile::encodeName(QFile::decodeName(name)) != name)
        refuse(QStringLiteral("der Name \"%1\" in %2 ist kein gültiges UTF-8. Dienstbogen legt keinen anderen "
                              "Ordner an; benennen Sie den Ordner um.")
                   .arg(QFile::decodeName(name), where));
}

// Checks the value of XDG_DOCUMENTS_DIR in the user-dirs.dirs that Qt reads (its last one, as Qt takes it).
void requireUtf8DocumentsEntry()
{
    QFile file(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               QStringLiteral("/user-dirs.dirs"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray value;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("XDG_DOCUMENTS_DIR="))
            value = line.mid(int(qstrlen("XDG_DOCUMENTS_DIR="))).trimmed();
    }
    if (value.size() > 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    requireUtf8(value, QDir::toNativeSeparators(file.fileName()));
}

} // namespace

QString DataPaths::systemDocumentsFolder()
{
    // Without a home folder Qt names "/Documents", which root would make: the program makes no folder outside
    // the user's home.
    const QByteArray home = qgetenv("HOME");
    if (home.isEmpty())
        refuse(QStringLiteral("die Umgebungsvariable HOME ist nicht gesetzt."));
    requireUtf8(home, QStringLiteral("der Umgebungsvariablen HOME"));
    requireUtf8(qgetenv("XDG_CONFIG_HOME"), QStringLiteral("der Umgebungsvariablen XDG_CONFIG_HOME"));
    requireUtf8DocumentsEntry();

    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
