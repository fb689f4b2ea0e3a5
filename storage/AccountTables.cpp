#include "AccountTables.h"

namespace AccountTables {

const char* const CreateWorkModelSql =
    "CREATE TABLE IF NOT EXISTS Arbeitszeitmodell (GueltigAb DATE PRIMARY KEY,Mo VARCHAR(5),Di VARCHAR(5),"
    "Mi VARCHAR(5),Do VARCHAR(5),Fr VARCHAR(5),Sa VARCHAR(5),So VARCHAR(5),Urlaubstage VARCHAR(5),"
    "Halbtage VARCHAR(3),Verfall VARCHAR(1))";
const char* const CreateBookingSql = "CREATE TABLE IF NOT EXISTS Kontobuchung (ID INTEGER PRIMARY KEY,Datum DATE,"
                                     "Art VARCHAR(1),Wert VARCHAR(8),Text VARCHAR(50))";
const char* const CreateSettingSql =
    "CREATE TABLE IF NOT EXISTS Einstellung (Name VARCHAR(40) PRIMARY KEY,Wert VARCHAR(40))";

void createAccountTables(SQLite::Database& db)
{
    // The plan works without these tables, so a file that cannot take them now opens as before; the next
    // start tries again.
    try {
        db.exec(CreateWorkModelSql);
        db.exec(CreateBookingSql);
        db.exec(CreateSettingSql);
    } catch (const SQLite::Exception&) {
    }
}

} // namespace AccountTables
