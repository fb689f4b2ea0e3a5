#pragma once

// What a day holds beyond its row of Plan: its time blocks (table Zeitblock) and the second half of a half day
// (table Halbtag), both by the day's Datum. Plan stays as it is: VonZeit is the first block's start, BisZeit the
// last block's end, and a day of one block without a typed break, no half day, has no row in either table. The
// tables are made like the account's: a file without them gets them when it opens, and restores as before.

#include "PlanDatabase.h"
#include "PlanDayEntry.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <optional>
#include <vector>

namespace DayDetails {

// Zeitblock: one row per block of a day, Nr counting from 0; Pause the typed break in whole minutes.
extern const char* const CreateTimeBlockSql;
// Halbtag: the kind letter of the second half of a half day.
extern const char* const CreateHalfDaySql;

// Creates both tables where they are missing; a file that cannot take them now is used without them.
void createTables(SQLite::Database& db);

// How the stored details join a day's entry.
enum class Joining {
    // As the plan shows the day: blocks only for a work day whose VonZeit and BisZeit they agree with (a row of
    // Plan another program changed since keeps its own from-to), the second half only when it is an absence
    // other than the day's kind; a row that cannot be read is left out.
    Shown,
    // Exactly as stored, so that writing the entry back gives the same rows again (undo); a row that cannot be
    // read throws std::exception with a German message.
    Stored
};

// Joins the stored details of the days first, first + 1, ... to the entries in days (nothing for a day without
// an entry of Plan), through one select per table on the key. Throws std::exception when a select fails.
void join(PlanDatabase& database, const QDate& first, std::vector<std::optional<PlanDayEntry>>& days,
          Joining joining = Joining::Shown);

// The letters of the second halves stored for the days first to last, by the Datum text of their rows, for a
// reading that counts rows of Plan by their Datum text. Throws std::exception when the select fails.
QHash<QString, QString> halfDayLetters(PlanDatabase& database, const QDate& first, const QDate& last);

// Replaces the day's stored details by those of entry (none for a day of one plain block, a whole day). Runs in
// the caller's transaction, beside the write of Plan.
void write(PlanDatabase& database, const PlanDayEntry& entry);
// Removes the day's stored details; runs in the caller's transaction.
void remove(PlanDatabase& database, const QDate& day);

// Whether the day needs rows beside Plan.
bool hasStoredBlocks(const PlanDayEntry& entry);

// The German sentences naming the rows of both tables in source that the program cannot read, for the check of
// a file before it is restored; empty when all can be read or the tables are missing.
QStringList unreadableRows(SQLite::Database& source);

} // namespace DayDetails
