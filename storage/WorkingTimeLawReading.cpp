#include "WorkingTimeLawReading.h"

#include <stdexcept>

WorkingTimeDay workingTimeDay(const PlanDayEntry& entry)
{
    return {entry.Kennung, entry.VonZeit, entry.BisZeit, entry.Stunden};
}

std::vector<WorkingTimeRules> readMonthWorkingTimeRules(PlanDatabase& database, const QDate& first)
{
    const QDate last = first.addDays(first.daysInMonth() - 1);
    const PlanMonthEntries read = readPlanMonth(database, first, last.addDays(1));
    std::vector<std::optional<WorkingTimeDay>> days;
    days.reserve(read.days.size());
    for (const std::optional<PlanDayEntry>& entry : read.days)
        days.push_back(entry ? std::optional(workingTimeDay(*entry)) : std::nullopt);
    const std::optional<WorkingTimeDay> dayAfter = days.back();
    days.pop_back();
    return brokenWorkingTimeRulesOfDays(days, dayAfter);
}

FreeSundays readFreeSundays(PlanDatabase& database, int year, const QDate& today)
{
    QList<QDate> workDays;
    std::unique_ptr<PlanQuery> query = database.selectReport(QDate(year, 1, 1), QDate(year, 12, 31));
    for (; !query->eof(); query->next()) {
        if (query->textField("Kennung").trimmed() != QLatin1String("A"))
            continue;
        // A date that cannot be read names no Sunday; the report counts the row all the same.
        try {
            workDays.append(query->dateField("Datum"));
        } catch (const std::runtime_error&) {
        }
    }
    return countFreeSundays(year, today, workDays);
}
