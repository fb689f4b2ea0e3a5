#include "WorkingTimeLawReading.h"

#include <stdexcept>

WorkingTimeDay workingTimeDay(const PlanDayEntry& entry)
{
    return {entry.Kennung, entry.VonZeit, entry.BisZeit, entry.Stunden, entry.blocks};
}

namespace {

std::vector<WorkingTimeRules> monthWorkingTimeRules(const PlanMonthWithDayAfter& read)
{
    std::vector<std::optional<WorkingTimeDay>> days;
    days.reserve(read.month.days.size());
    for (const std::optional<PlanDayEntry>& entry : read.month.days)
        days.push_back(entry ? std::optional(workingTimeDay(*entry)) : std::nullopt);
    return brokenWorkingTimeRulesOfDays(days,
                                        read.dayAfter ? std::optional(workingTimeDay(*read.dayAfter)) : std::nullopt);
}

} // namespace

std::vector<WorkingTimeRules> readMonthWorkingTimeRules(PlanDatabase& database, const QDate& first)
{
    return monthWorkingTimeRules(readPlanMonthWithDayAfter(database, first, first.addDays(first.daysInMonth() - 1)));
}

FreeSundays readFreeSundays(PlanDatabase& database, int year, const QDate& today)
{
    QList<QDate> workDays;
    std::unique_ptr<PlanQuery> query = database.selectReport(QDate(year, 1, 1), QDate(year, 12, 31));
    for (; !query->eof(); query->next()) {
        if (dayKindFromText(query->textField("Kennung")) != DayKind::Work)
            continue;
        // A date that cannot be read names no Sunday; the report counts the row all the same.
        try {
            workDays.append(query->dateField("Datum"));
        } catch (const std::runtime_error&) {
        }
    }
    return countFreeSundays(year, today, workDays);
}

WorkingTimeLawReportRows readWorkingTimeLawReportRows(PlanDatabase& database, const QDate& first, const QDate& today)
{
    return {workingTimeHintsText(daysWithWorkingTimeRules(readMonthWorkingTimeRules(database, first))),
            freeSundaysText(readFreeSundays(database, first.year(), today))};
}
