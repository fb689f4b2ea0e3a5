#pragma once

// Day entries as the pages work with them: read from the plan database in the program's forms, and saved
// through the one routine that updates a stored day or inserts a new one.

#include "PlanDatabase.h"
#include "PlanDayEntry.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>
#include <vector>

// A row that could not be read: its day (invalid when the date itself was unreadable) and the reason.
struct UnreadablePlanRow
{
    QDate day;
    QString message;
};

// The entries of the days first to last of one month as the plan shows them: index d - 1 holds day d, or
// nothing for a day without a row. A day's own row is the one whose ID and Datum both name it. Rows where they
// disagree (written by another program, restored from elsewhere) are shown as well and kept as they are: on
// the day their Datum names, or, when it names none, on the day of their ID; a day's own row comes first.
struct PlanMonthEntries
{
    std::vector<std::optional<PlanDayEntry>> days;
    // Rows that could not be read; the rows after them are read all the same.
    QList<UnreadablePlanRow> unreadable;
    // One sentence for each day that shows or holds a disagreeing row: "Der Eintrag vom ... ist unstimmig: ...".
    QStringList mismatched;
};

// Reads the month through the plan's month select. Throws std::exception when the select itself fails.
PlanMonthEntries readPlanMonth(PlanDatabase& database, const QDate& first, const QDate& last);

// The month first to last as readPlanMonth reads it, and the entry of the day after last, read by the same select
// for the working-time law's rest before that day. The day after belongs to the next month, which reports its
// rows: one of them that cannot be read or disagrees about its day is not reported here.
struct PlanMonthWithDayAfter
{
    PlanMonthEntries month;
    std::optional<PlanDayEntry> dayAfter;
};
PlanMonthWithDayAfter readPlanMonthWithDayAfter(PlanDatabase& database, const QDate& first, const QDate& last);

// The day's entry as stored now, or nothing when the day has none. Throws std::exception when it cannot be
// read, so that nothing is written on the strength of a guess.
std::optional<PlanDayEntry> readPlanDay(PlanDatabase& database, const QDate& day);

// Saves one day under its ID: updates the day's own row, or inserts one when there is none. A row that holds
// the day's ID but disagrees about its Datum (the plan shows it on another day, or it names no day) is never
// replaced: the save then fails with the German sentence that names the row. Check and write are one
// transaction. Throws std::exception when it fails; a failed save changes nothing.
void savePlanEntry(PlanDatabase& database, const PlanDayEntry& entry);

// Deletes the day's own row, by the same rule as the save: a disagreeing row under its ID is kept.
void deletePlanEntry(PlanDatabase& database, const QDate& day);
