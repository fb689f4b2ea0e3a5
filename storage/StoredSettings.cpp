/*
 * Keeps settings as rows of a name and a value in the table Einstellung: one switch for the law
 * check and the texts of the personal details. Reading falls back to defaults when the table or a
 * row is missing. Loading and saving the details walk the same list of row names and fields, so
 * both pair each field with the same row.
 */
#include "StoredSettings.h"

#include "DatabaseErrors.h"

#include <SQLiteCpp/Statement.h>

namespace {

// Part of the stored data: under another spelling, a saved "N" would no longer be found and the
// check would be on again.
const char* const LawCheckName = "Arbeitszeitgesetz prüfen";

// The names under which the personal details are stored, one row each.
const char* const NameName = "Name";
const char* const PersonnelNumberName = "Personalnummer";
const char* const EmployerName = "Arbeitgeber";
const char* const DepartmentName = "Abteilung";

QString databasePath(PlanDatabase& database)
{
    return QString::fromStdString(database.connection().getFilename());
}

// The detail's four fields with the names they are stored under.
template <typename Details, typename Visit> void forEachDetail(Details& details, Visit&& visit)
{
    visit(NameName, details.name);
    visit(PersonnelNumberName, details.personnelNumber);
    visit(EmployerName, details.employer);
    visit(DepartmentName, details.department);
}

} // namespace

bool readLawCheckEnabled(PlanDatabase& database)
{
    return DatabaseErrors::translated(databasePath(database), [&] {
        if (!database.connection().tableExists("Einstellung"))
            return true;
        // Without a row, executeStep gives false and the result is true before a column is read. A
        // stored " N " is trimmed and gives false, while "n" leaves the check on.
        SQLite::Statement query(database.connection(), "SELECT Wert FROM Einstellung WHERE Name = :name");
        query.bind(":name", LawCheckName);
        // Only a stored "N" switches it off; anything else another program left there keeps the default.
        return !query.executeStep() || QString::fromUtf8(query.getColumn(0).getText()).trimmed() != QLatin1String("N");
    });
}

void saveLawCheckEnabled(PlanDatabase& database, bool enabled)
{
    DatabaseErrors::translated(databasePath(database), [&] {
        // Replacing relies on a unique key on Name; without one, each save would add another row.
        SQLite::Statement save(database.connection(),
                               "INSERT OR REPLACE INTO Einstellung (Name, Wert) VALUES (:name, :value)");
        save.bind(":name", LawCheckName);
        save.bind(":value", enabled ? "J" : "N");
        save.exec();
    });
}

PersonalDetails readPersonalDetails(PlanDatabase& database)
{
    return DatabaseErrors::translated(databasePath(database), [&] {
        PersonalDetails details;
        if (!database.connection().tableExists("Einstellung"))
            return details;
        SQLite::Statement query(database.connection(), "SELECT Wert FROM Einstellung WHERE Name = :name");
        forEachDetail(details, [&](const char* name, QString& value) {
            // One statement serves all the names, and SQLite refuses new bindings on a stepped
            // statement until it is reset.
            query.reset();
            query.bind(":name", name);
            if (query.executeStep())
                value = personalDetailText(QString::fromUtf8(query.getColumn(0).getText()));
        });
        return details;
    });
}

void savePersonalDetails(PlanDatabase& database, const PersonalDetails& details)
{
    database.writeAtomically([&] {
        SQLite::Statement save(database.connection(),
                               "INSERT OR REPLACE INTO Einstellung (Name, Wert) VALUES (:name, :value)");
        SQLite::Statement remove(database.connection(), "DELETE FROM Einstellung WHERE Name = :name");
        forEachDetail(details, [&](const char* name, const QString& value) {
            const QString kept = personalDetailText(value);
            // A name "Anna" with an empty department writes the row Name and deletes the row
            // Abteilung, so an emptied detail leaves no old text behind.
            SQLite::Statement& statement = kept.isEmpty() ? remove : save;
            statement.reset();
            statement.bind(":name", name);
            // The DELETE has no :value parameter, and binding one would throw.
            if (!kept.isEmpty())
                statement.bind(":value", kept.toStdString());
            statement.exec();
        });
    });
}
