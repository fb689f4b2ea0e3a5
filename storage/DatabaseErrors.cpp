#include "DatabaseErrors.h"

#include <sqlite3.h>

std::runtime_error DatabaseErrors::german(const SQLite::Exception& error, const QString& path)
{
    // A read-only connection cannot roll back the journal that an interrupted write left beside the file:
    // the file is incomplete, and saying "readonly" would send the user looking for write permissions.
    if (error.getExtendedErrorCode() == SQLITE_READONLY_ROLLBACK)
        return std::runtime_error(QStringLiteral("Die Datenbankdatei \"%1\" ist unvollständig: ein Schreibvorgang "
                                                 "wurde abgebrochen, daneben liegt noch \"%2\". Verwenden Sie eine "
                                                 "vollständige Sicherung.")
                                      .arg(path, path + QStringLiteral("-journal"))
                                      .toStdString());

    QString sentence;
    switch (error.getErrorCode() & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        sentence = QStringLiteral("Die Datenbankdatei \"%1\" wird gerade von einem anderen Programm benutzt. Beenden "
                                  "Sie dieses Programm und versuchen Sie es noch einmal.");
        break;
    case SQLITE_READONLY:
        sentence = QStringLiteral("In die Datenbankdatei \"%1\" kann nicht geschrieben werden. Prüfen Sie, ob die "
                                  "Datei, ihr Ordner oder der Datenträger schreibgeschützt ist.");
        break;
    case SQLITE_FULL:
        sentence = QStringLiteral("Auf dem Datenträger der Datenbankdatei \"%1\" ist kein Platz mehr. Geben Sie dort "
                                  "Speicherplatz frei und versuchen Sie es noch einmal.");
        break;
    case SQLITE_CANTOPEN:
        sentence = QStringLiteral("Die Datenbankdatei \"%1\" kann nicht geöffnet oder angelegt werden. Prüfen Sie, "
                                  "ob ihr Ordner besteht und beschrieben werden darf.");
        break;
    case SQLITE_NOTADB:
        sentence = QStringLiteral("Die Datei \"%1\" ist keine Datenbankdatei und bleibt unverändert.");
        break;
    case SQLITE_CORRUPT:
        sentence = QStringLiteral("Die Datenbankdatei \"%1\" ist beschädigt.");
        break;
    case SQLITE_IOERR:
        sentence = QStringLiteral("Beim Zugriff auf die Datenbankdatei \"%1\" meldet der Datenträger einen Fehler. "
                                  "Prüfen Sie den Datenträger und versuchen Sie es noch einmal.");
        break;
    default:
        sentence = QStringLiteral("Der Zugriff auf die Datenbankdatei \"%1\" ist fehlgeschlagen.");
        break;
    }
    return std::runtime_error(
        (sentence.arg(path) + QStringLiteral(" (%1)").arg(QString::fromUtf8(error.what()))).toStdString());
}
