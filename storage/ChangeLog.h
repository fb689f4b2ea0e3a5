#pragma once

// The change log (table Aenderung): one row for each change the program writes, dated by the program's clock, with
// the day it changed and that day's fields before and after it. The program only ever appends to it; nothing in
// the window changes or removes a row. The table is made like the account's: a file without it gets it when it
// opens, and restores as before.

#include "PlanDayEntry.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <SQLiteCpp/Database.h>
#include <optional>
#include <vector>

class PlanDatabase;

namespace ChangeLog {

extern const char* const CreateTableSql;
// The index on Datum through which one month's rows are read.
extern const char* const CreateIndexSql;

// Creates the table and its index where they are missing; a file that cannot take them now is used without them
// (the first change makes them).
void createTable(SQLite::Database& db);

// One change to log: of one day (day valid; before and after its entry, none: no entry), or of no single day
// (day invalid, before and after none: a restore, a month opened again).
struct Change
{
    // What was done, as the user reads it: "Eintrag 16.12.2026 speichern", "Rückgängig: Eintrag 16.12.2026
    // löschen", "Datensicherung wiederhergestellt", "Monat 12/2026 wieder geöffnet: <Grund>".
    QString action;
    QDate day = {};
    std::optional<PlanDayEntry> before = std::nullopt;
    std::optional<PlanDayEntry> after = std::nullopt;
};

// Appends the row of change, dated Clock::now(), making the table where it is missing. It runs inside the caller's
// transaction (PlanDatabase::writeAtomically, or a restore's copy), so that the row is committed with the change
// or not at all. Throws SQLite::Exception when the insert fails; the caller's transaction then rolls back.
void append(SQLite::Database& db, const Change& change);
// The same on the program's own connection, through the statement it keeps for every save.
void append(PlanDatabase& database, const Change& change);

// The fields of a day as the log keeps them, in this order.
enum class Field { Kennung, VonZeit, BisZeit, Stunden, Taetigkeit, Bemerkung, Zeitbloecke, Halbtag };
constexpr int FieldCount = 8;
// The German names of the fields, as the page "Änderungen" shows them.
QString fieldName(Field field);

// A day's entry in the log's field texts ("07:00" for VonZeit, "07:00-12:00 (30), 12:30-16:00" for the blocks).
QStringList fieldTexts(const PlanDayEntry& entry);

// One row as read back.
struct Row
{
    qint64 id = 0;
    QDateTime when;
    // The stored time text, shown as it is when it names no time.
    QString whenText;
    QDate day;
    QString action;
    // The field texts in Field order; none: no entry.
    std::optional<QStringList> before;
    std::optional<QStringList> after;
};

// The rows of the days first to last and the rows of no single day, newest first, through the index on Datum.
// A missing table gives none. Throws std::exception with a German message when the select fails.
std::vector<Row> readRows(SQLite::Database& db, const QDate& first, const QDate& last);

// The fields that differ, field by field: "Kennung: – → A; Von: – → 07:00"; "kein Eintrag" for a side without one.
QString describeDifference(const Row& row);

} // namespace ChangeLog
