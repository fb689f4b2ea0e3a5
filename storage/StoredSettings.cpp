/*
 * Keeps an on/off setting as a named row in the plan database; reading falls back to on, and both
 * reading and saving run inside the error translation for the database's file.
 */
#include "StoredSettings.h"

#include "DatabaseErrors.h"

#include <SQLiteCpp/Statement.h>

namespace {

// The key both functions use: if this text changes, an "N" stored under the old one is no longer
// found and the check is on again.
const char* const LawCheckName = "Arbeitszeitgesetz prüfen";

QString databasePath(PlanDatabase& database)
{
    return QString::fromStdString(database.connection().getFilename());
}

} // namespace

bool readLawCheckEnabled(PlanDatabase& database)
{
    return DatabaseErrors::translated(databasePath(database), [&] {
        // Without the table, preparing the select below would throw instead of giving the default.
        if (!database.connection().tableExists("Einstellung"))
            return true;
        SQLite::Statement query(database.connection(), "SELECT Wert FROM Einstellung WHERE Name = :name");
        query.bind(":name", LawCheckName);
        // Only a stored "N" switches it off; anything else another program left there keeps the default.
        return !query.executeStep() || QString::fromUtf8(query.getColumn(0).getText()).trimmed() != QLatin1String("N");
    });
}

void saveLawCheckEnabled(PlanDatabase& database, bool enabled)
{
    DatabaseErrors::translated(databasePath(database), [&] {
        SQLite::Statement save(database.connection(),
                               "INSERT OR REPLACE INTO Einstellung (Name, Wert) VALUES (:name, :value)");
        save.bind(":name", LawCheckName);
        save.bind(":value", enabled ? "J" : "N");
        save.exec();
    });
}
