#pragma once

// Day entries as the pages work with them: read from the plan database in the program's forms, and saved
// through the one routine that updates a stored day or inserts a new one.

#include "PlanDatabase.h"
#include "PlanDayEntry.h"

#include <QDate>
#include <QList>
#include <QString>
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
// nothing for a day without a row. Where a day has two rows (written by another program) the later row in
// the engine's order wins.
struct PlanMonthEntries
{
    std::vector<std::optional<PlanDayEntry>> days;
    // Rows that could not be read; the rows after them are read all the same.
    QList<UnreadablePlanRow> unreadable;
};

// Reads the month through the plan's month select. Throws std::exception when the select itself fails.
PlanMonthEntries readPlanMonth(PlanDatabase& database, const QDate& first, const QDate& last);

// The day's entry as stored now, or nothing when the day has none. Throws std::exception when it cannot be
// read, so that nothing is written on the strength of a guess.
std::optional<PlanDayEntry> readPlanDay(PlanDatabase& database, const QDate& day);

// Saves one day in one statement: updates the stored row of its ID, or inserts one when there is none.
void savePlanEntry(PlanDatabase& database, const PlanDayEntry& entry);
