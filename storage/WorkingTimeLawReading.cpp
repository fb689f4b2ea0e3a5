/*
 * Reduces stored plan days to the values the working-time rules need, judges a month of them in
 * sequence and turns the result into report texts.
 */
#include "WorkingTimeLawReading.h"

WorkingTimeDay workingTimeDay(const PlanDayEntry& entry)
{
    // Matched by position, so the order here must follow WorkingTimeDay.
    return {entry.Kennung, entry.VonZeit, entry.BisZeit, entry.Stunden, entry.blocks};
}

namespace {

std::vector<WorkingTimeRules> monthWorkingTimeRules(const PlanMonthWithDayAfter& read)
{
    std::vector<std::optional<WorkingTimeDay>> days;
    days.reserve(read.month.days.size());
    // A day without an entry still takes its place, so index d - 1 stays day d.
    for (const std::optional<PlanDayEntry>& entry : read.month.days)
        days.push_back(entry ? std::optional(workingTimeDay(*entry)) : std::nullopt);
    return brokenWorkingTimeRulesOfDays(days,
                                        read.dayAfter ? std::optional(workingTimeDay(*read.dayAfter)) : std::nullopt);
}

} // namespace

std::vector<WorkingTimeRules> readMonthWorkingTimeRules(PlanDatabase& database, const QDate& first)
{
    // first must be the 1st: 1 February 2024 plus 28 days ends on the 29th, while a later start
    // would run into March.
    return monthWorkingTimeRules(readPlanMonthWithDayAfter(database, first, first.addDays(first.daysInMonth() - 1)));
}

WorkingTimeLawReportRows readWorkingTimeLawReportRows(PlanDatabase& database, const QDate& first, const QDate& today,
                                                      const QList<QDate>& workDaysOfYear)
{
    return {workingTimeHintsText(daysWithWorkingTimeRules(readMonthWorkingTimeRules(database, first))),
            freeSundaysText(countFreeSundays(first.year(), today, workDaysOfYear))};
}
