#pragma once

// When each day was first recorded and when it was last changed (table Erfassung, one row per day by its Datum),
// dated by the program's clock. The row stays when the day's entry is deleted: the day was recorded then, and the
// delete is its latest change. The table is made like the account's: a file without it gets it when it opens, and
// restores as before; a day saved before the table existed has no row.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <SQLiteCpp/Database.h>
#include <optional>
#include <utility>
#include <vector>

class PlanDatabase;

namespace RecordingTimes {

extern const char* const CreateTableSql;

// Creates the table where it is missing; a file that cannot take it now is used without it.
void createTable(SQLite::Database& db);

// Notes a save or a delete of day now (Clock::now()): the first one makes its row, every later one sets the time of
// the latest change. Runs in the caller's transaction, beside the write of Plan. Throws SQLite::Exception.
void noteWrite(PlanDatabase& database, const QDate& day);

struct Times
{
    QDateTime recorded;
    // Invalid while the day was never changed since.
    QDateTime changed;
};

// The day's times, none without a row (or without the table). Throws std::exception with a German message when
// the select fails.
std::optional<Times> read(SQLite::Database& db, const QDate& day);

// The line of the editor: "erfasst am 02.01.2027 17:45, geändert am 03.01.2027 08:10" (without a change since,
// the first part alone).
QString describe(const Times& times);

// Whether the day was first recorded more than seven days after the day itself.
bool recordedLate(const QDate& day, const QDateTime& recorded);

// The first recording of every day from first to last that has a row, by day. Throws as read does.
std::vector<std::pair<QDate, QDateTime>> readRecorded(SQLite::Database& db, const QDate& first, const QDate& last);

} // namespace RecordingTimes
