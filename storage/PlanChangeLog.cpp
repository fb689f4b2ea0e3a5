#include "PlanChangeLog.h"

#include "DatabaseErrors.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {

// The notes live in the connection's TEMP schema, which the file never sees: backups, restores and other
// programs meet only the Plan table. A TEMP trigger may name a table of the main schema, and its body's table
// names resolve to TEMP first. Only the columns the account reads make an update worth noting.
const char* const NotesSql[] = {
    "CREATE TEMP TABLE IF NOT EXISTS GeaenderteTage (Datum)",
    "CREATE TEMP TRIGGER IF NOT EXISTS GeaenderteTage_Neu AFTER INSERT ON main.Plan "
    "BEGIN INSERT INTO GeaenderteTage VALUES (NEW.Datum); END",
    "CREATE TEMP TRIGGER IF NOT EXISTS GeaenderteTage_Aenderung AFTER UPDATE OF Datum, Kennung, Stunden ON main.Plan "
    "BEGIN INSERT INTO GeaenderteTage VALUES (OLD.Datum), (NEW.Datum); END",
    "CREATE TEMP TRIGGER IF NOT EXISTS GeaenderteTage_Loeschung AFTER DELETE ON main.Plan "
    "BEGIN INSERT INTO GeaenderteTage VALUES (OLD.Datum); END",
};

bool notesKept(SQLite::Database& connection)
{
    return connection
               .execAndGet("SELECT count(*) FROM sqlite_temp_master WHERE type = 'trigger' AND "
                           "name IN ('GeaenderteTage_Neu', 'GeaenderteTage_Aenderung', 'GeaenderteTage_Loeschung')")
               .getInt() == 3;
}

} // namespace

std::optional<std::vector<std::string>> takeChangedPlanDates(PlanDatabase& database)
{
    SQLite::Database& connection = database.connection();
    return DatabaseErrors::translated(
        QString::fromStdString(connection.getFilename()), [&]() -> std::optional<std::vector<std::string>> {
            if (!notesKept(connection)) {
                // Kept in memory, so that a full disk never fails a save for the sake of a note.
                connection.exec("PRAGMA temp_store = MEMORY");
                for (const char* sql : NotesSql)
                    connection.exec(sql);
                return std::nullopt;
            }
            std::vector<std::string> dates;
            SQLite::Statement query(connection,
                                    "SELECT DISTINCT Datum FROM temp.GeaenderteTage WHERE Datum IS NOT NULL");
            while (query.executeStep())
                dates.emplace_back(query.getColumn(0).getString());
            connection.exec("DELETE FROM temp.GeaenderteTage");
            return dates;
        });
}
