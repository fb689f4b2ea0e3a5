#pragma once

// "Kommen" and "Gehen": a block of work begun and ended at the program clock's time, each a save of the day on the
// undo stack (DayChange::stamp). A block left open from a day before is never ended by a guess: its end is asked.

#include "storage/OpenBlock.h"

#include <QDateTime>
#include <optional>

class Session;

namespace StampClock {

// Now by the program's clock, to the nearest minute.
QDateTime stampTime();

// "Kommen": a block begun now on today. A block open already from today does nothing; one open from a day before is
// asked about first, and nothing is begun while it stays open. A day of another kind becomes a work day only when
// the user says so.
void comeIn(Session& session);
// "Gehen": the open block ended now, also past midnight within a day of its start; one begun longer ago is asked
// about as at the start.
void goOut(Session& session);
// "Der Arbeitstag vom … hat kein Ende. Ende eintragen?" for a block open from a day before today, then its end,
// typed; the block stays open when the user says no. Nothing without such a block.
void askAboutBlockLeftOpen(Session& session);

// "Seit 07:58 im Dienst" for a block begun today, "Seit 15.09.2026, 22:00 im Dienst" for one begun before; empty
// without an open block.
QString onDutyText(const std::optional<OpenBlock>& open, const QDate& today);

} // namespace StampClock
