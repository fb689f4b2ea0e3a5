#include "DatabaseErrors.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

// The sentence for a failure of SQLite, with %1 for the file's path.
QString sentenceFor(const SQLite::Exception& error, const QString& path)
{
    // SQLite compares the open file with the one the path names now before it writes, and refuses when they
    // differ; a readonly message would send the user looking for write permissions.
    if (error.getExtendedErrorCode() == SQLITE_READONLY_DBMOVED)
        return QFileInfo::exists(path)
                   ? QStringLiteral("Die Datenbankdatei \"%1\" wurde durch eine andere Datei ersetzt, während "
                                    "Dienstbogen sie geöffnet hatte. Es wurde nichts gespeichert. Starten Sie "
                                    "Dienstbogen neu, um mit der Datei zu arbeiten, die jetzt dort liegt.")
                   : QStringLiteral("Die Datenbankdatei \"%1\" ist nicht mehr da: sie wurde gelöscht oder verschoben, "
                                    "während Dienstbogen sie geöffnet hatte. Es wurde nichts gespeichert. Legen Sie "
                                    "die Datei an ihren Platz zurück und starten Sie Dienstbogen neu.");

    switch (error.getErrorCode() & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Die Datenbankdatei \"%1\" wird gerade von einem anderen Programm benutzt. Beenden "
                              "Sie dieses Programm und versuchen Sie es noch einmal.");
    case SQLITE_READONLY:
        return QStringLiteral("In die Datenbankdatei \"%1\" kann nicht geschrieben werden. Prüfen Sie, ob die "
                              "Datei, ihr Ordner oder der Datenträger schreibgeschützt ist.");
    case SQLITE_FULL:
        return QStringLiteral("Auf dem Datenträger der Datenbankdatei \"%1\" ist kein Platz mehr. Geben Sie dort "
                              "Speicherplatz frei und versuchen Sie es noch einmal.");
    case SQLITE_CANTOPEN:
        return QStringLiteral("Die Datenbankdatei \"%1\" kann nicht geöffnet oder angelegt werden. Prüfen Sie, "
                              "ob ihr Ordner besteht und beschrieben werden darf.");
    case SQLITE_NOTADB:
        return QStringLiteral("Die Datei \"%1\" ist keine Datenbankdatei und bleibt unverändert.");
    case SQLITE_CORRUPT:
        return QStringLiteral("Die Datenbankdatei \"%1\" ist beschädigt.");
    case SQLITE_IOERR:
        return QStringLiteral("Beim Zugriff auf die Datenbankdatei \"%1\" meldet der Datenträger einen Fehler. "
                              "Prüfen Sie den Datenträger und versuchen Sie es noch einmal.");
    default:
        return QStringLiteral("Der Zugriff auf die Datenbankdatei \"%1\" ist fehlgeschlagen.");
    }
}

} // namespace

std::runtime_error DatabaseErrors::german(const SQLite::Exception& error, const QString& path)
{
    // A read-only connection cannot roll back the journal that an interrupted write left beside the file:
    // the file is incomplete, and saying "readonly" would send the user looking for write permissions.
    if (error.getExtendedErrorCode() == SQLITE_READONLY_ROLLBACK)
        return std::runtime_error(
            QStringLiteral("Die Datenbankdatei \"%1\" ist unvollständig: ein Schreibvorgang "
                           "wurde abgebrochen, daneben liegt noch \"%2\". Verwenden Sie eine "
                           "vollständige Sicherung.")
                .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(path + QStringLiteral("-journal")))
                .toStdString());
    return std::runtime_error((sentenceFor(error, path).arg(QDir::toNativeSeparators(path)) +
                               QStringLiteral(" (%1)").arg(QString::fromUtf8(error.what())))
                                  .toStdString());
}
