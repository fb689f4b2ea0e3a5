#pragma once

// The block of work begun by "Kommen" and not yet ended by "Gehen" (table Stempel): its day and start. There is at
// most one. It is kept apart from the day's entry, whose blocks are those that have ended, so that every reader of
// the day (the plan, the account, the law check, the export) sees only work that is done; the table is made like
// the account's.

#include "PlanDatabase.h"
#include "PlanDayEntry.h"

#include <QDate>
#include <QTime>
#include <optional>

struct OpenBlock
{
    QDate day; // the day it began, to which it belongs
    QTime from;

    friend bool operator==(const OpenBlock&, const OpenBlock&) = default;
};

// The day's entry once a block is begun on it: a work day, its blocks, hours, activity and remark kept; a day of
// another kind or none becomes one without times or hours.
PlanDayEntry withBlockBegun(const std::optional<PlanDayEntry>& day, const QDate& date);

// The day's entry with the open block ended at end (past midnight when at or before its start): a work day whose
// blocks are its ended ones (a from-to of its own counts as one) and this one, in the order of their starts, from
// the first start to the last end. Its hours become the proposal for the blocks (proposedWorkingHours) unless they
// hold other hours than the proposal for the blocks before: hours the user typed stay.
PlanDayEntry withBlockEnded(const std::optional<PlanDayEntry>& day, const OpenBlock& open, const QTime& end);

namespace OpenBlocks {

extern const char* const CreateStampSql;

// Creates the table where it is missing; a file that cannot take it now is used without it.
void createTable(SQLite::Database& db);

// The open block, or none. Throws std::exception with a German message when it cannot be read.
std::optional<OpenBlock> read(PlanDatabase& database);
// Replaces the open block by block (none: no block open). Runs in the caller's transaction.
void write(PlanDatabase& database, const std::optional<OpenBlock>& block);

} // namespace OpenBlocks
