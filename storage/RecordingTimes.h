#pragma once

// When each day was first recorded and when it was last changed, dated by the program's clock: the times of the day's
// first and latest row of the change log (table Aenderung), which every write of a day appends to in its own
// transaction. The times stay when the day's entry is deleted: the day was recorded then, and the delete is its
// latest change. A day saved before the log existed has no times.
//
// The program's first version with the log also kept the two times in a table of their own, Erfassung (one row per
// day, written beside each log row, so it says what the log says). Files keep it; the check before a restore still
// knows its form; nothing reads or writes it any more, which spares every save a row.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <SQLiteCpp/Database.h>
#include <optional>
#include <utility>
#include <vector>

namespace RecordingTimes {

// The form of the table Erfassung, as files of that version hold it.
extern const char* const CreateTableSql;

struct Times
{
    QDateTime recorded;
    // Invalid while the day was never changed since.
    QDateTime changed;
};

// The day's times, none without a row of the log (or without the log). Throws std::exception with a German message when
// the select fails.
std::optional<Times> read(SQLite::Database& db, const QDate& day);

// The line of the editor: "erfasst am 02.01.2027 17:45, geändert am 03.01.2027 08:10" (without a change since,
// the first part alone).
QString describe(const Times& times);

// Whether the day was first recorded more than seven days after the day itself.
bool recordedLate(const QDate& day, const QDateTime& recorded);

// The first recording of every day from first to last that has a row of the log, by day. Throws as read does.
std::vector<std::pair<QDate, QDateTime>> readRecorded(SQLite::Database& db, const QDate& first, const QDate& last);

} // namespace RecordingTimes
