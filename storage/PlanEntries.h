#pragma once

// Day entries as the pages work with them: read from the plan database in the program's forms, and saved
// through the one routine that updates a stored day or inserts a new one.

#include "PlanDatabase.h"
#include "PlanDayEntry.h"
#include "PlanDayReading.h"

#include <QDate>
#include <functional>
#include <optional>
#include <vector>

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

// The day as readPlanMonth reads it in its month (days holds the one day), with the day's unreadable rows and
// its sentence when rows disagree about it; a row whose Datum names no day is the month's to report. Only the
// day's rows are read: those dated on it, through the index on Datum, and the one under its ID.
PlanMonthEntries readPlanDayRows(PlanDatabase& database, const QDate& day);

// The day's entry as readPlanDayRows reads it, or nothing when the day has none. Throws std::exception when
// it cannot be read, so that nothing is written on the strength of a guess.
std::optional<PlanDayEntry> readPlanDay(PlanDatabase& database, const QDate& day);

// Saves one day under its ID: updates the day's own row, or inserts one when there is none. A row that holds
// the day's ID but disagrees about its Datum (the plan shows it on another day, or it names no day) is never
// replaced: the save then fails with the German sentence that names the row. Check and write are one
// transaction; the change log names it "Eintrag 16.12.2026 speichern". Throws std::exception when it fails; a failed
// save changes nothing.
void savePlanEntry(PlanDatabase& database, const PlanDayEntry& entry);

// Deletes the day's own row, by the same rule as the save: a disagreeing row under its ID is kept. The change log
// names it "Eintrag 16.12.2026 löschen".
void deletePlanEntry(PlanDatabase& database, const QDate& day);

// One day's row to write: the entry saved under the day's ID, or none: the day's own row deleted.
struct PlanDayWrite
{
    QDate day;
    std::optional<PlanDayEntry> row;
};
// Writes every day by the rules of the save and the delete above, all in one transaction, and alongside, where given,
// in the same transaction after them: when one of them is refused or fails, none is written. A day of a closed month
// (ClosedMonths) refuses the whole write with the German sentence that names the month. Every day written gets
// its row in the change log, named action ("Eintrag 16.12.2026 speichern"), with the row stored before and the one
// written, and its time of recording or change noted, in that same transaction; a day whose row is as it was and
// stays none is left out.
void writePlanDays(PlanDatabase& database, const QString& action, const std::vector<PlanDayWrite>& days,
                   const std::function<void()>& alongside = {});
