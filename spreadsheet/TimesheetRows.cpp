/*
 * Turns a month's stored plan entries into typed rows, one for each calendar day whether or not it
 * has an entry. timesheetMonth walks the days, and timesheetDay fills each one from the entry, the
 * work account and the holiday settings. The blocks and hours are read before the break, which is
 * computed from both. Values that do not apply stay unset, so that the sheet can leave their cells
 * blank.
 */
#include "TimesheetRows.h"

#include "calendar/DayLook.h"
#include "calendar/Holidays.h"
#include "core/ReportHours.h"
#include "core/WorkingTimeLaw.h"

#include <cmath>

namespace {

// The blocks of a stored day: those it keeps beside Plan, else its one from-to when it has one.
QList<TimesheetBlock> blocksOf(const PlanDayEntry& entry)
{
    if (!entry.isWorkDay())
        return {};
    if (entry.blocks.isEmpty() && !hasWorkingTime({entry.Kennung, entry.VonZeit, entry.BisZeit, entry.Stunden}))
        return {};
    QList<TimesheetBlock> blocks;
    for (const TimeBlock& block : entry.timeBlocks())
        blocks.append(TimesheetBlock{block.from, block.to});
    return blocks;
}

// Blocks from 08:00 to 12:00 and 13:00 to 17:00 with 7.5 hours span 540 minutes; less the 450
// minutes worked, the break is 90.
std::optional<int> pauseMinutesOf(const QList<TimesheetBlock>& blocks, const std::optional<double>& hours)
{
    if (blocks.isEmpty() || !hours)
        return std::nullopt;
    // From the first block's start to the last one's end: the gaps between blocks are breaks too.
    const int span = workingSpanSeconds(blocks.first().from, blocks.last().to);
    const double pause = span / 60.0 - *hours * 60.0;
    if (pause < 0.0)
        return std::nullopt;
    return int(std::lround(pause));
}

TimesheetDay timesheetDay(const QDate& date, const std::optional<PlanDayEntry>& entry, const WorkAccount& account,
                          const PlanSetup& setup)
{
    TimesheetDay day;
    day.date = date;
    if (entry) {
        // A half day names both halves, the stored one first: "A/U".
        day.kennung =
            entry->isHalfDay() ? entry->Kennung + QLatin1Char('/') + dayKindLetter(entry->secondHalf) : entry->Kennung;
        day.remark = entry->Bemerkung;
        if (entry->isWorkDay()) {
            day.blocks = blocksOf(*entry);
            day.hours = readReportHours(entry->Stunden);
            if (!day.hours)
                day.unreadHours = entry->Stunden.trimmed();
            day.pauseMinutes = pauseMinutesOf(day.blocks, day.hours);
            day.activity = entry->Taetigkeit;
        }
    }
    // Both figures need a model that has begun by this date. The balance also needs a counted day,
    // so a day can have a target and no balance.
    if (account.hasModel() && date >= account.start()) {
        day.target = account.target(date);
        if (account.isCounted(date))
            day.balance = account.dayBalance(date);
    }
    // Needs day.kennung, set above; the name is looked up only for a day that dayLook marks as a
    // holiday.
    if (dayLook(date, day.kennung, QDate(), setup).holiday)
        day.holiday = holidayName(setup.Region, date);
    return day;
}

} // namespace

TimesheetMonth timesheetMonth(const QDate& first, const std::vector<std::optional<PlanDayEntry>>& entries,
                              const WorkAccount& account, const PlanSetup& setup)
{
    TimesheetMonth month;
    month.year = first.year();
    month.month = first.month();
    month.hasModel = account.hasModel();
    // An lvalue of the entries' own type, so that the choice below yields a reference and copies
    // no entry.
    static const std::optional<PlanDayEntry> none;
    for (int d = 1; d <= first.daysInMonth(); ++d) {
        const size_t index = size_t(d - 1);
        month.days.append(timesheetDay(QDate(first.year(), first.month(), d),
                                       index < entries.size() ? entries[index] : none, account, setup));
    }
    return month;
}
