#include "PlanEntries.h"

#include <exception>

namespace {

PlanDayEntry readEntry(const PlanQuery& query, const QDate& day)
{
    PlanDayEntry entry;
    entry.Datum = day;
    entry.Kennung = query.textField("Kennung");
    // The working time, hours and activity of a day that is no work day are never shown or edited, so a
    // value there that cannot be read does not hide the day.
    if (entry.isWorkDay()) {
        entry.VonZeit = query.timeField("VonZeit");
        entry.BisZeit = query.timeField("BisZeit");
        entry.Stunden = query.textField("Stunden");
        entry.Taetigkeit = query.textField("Taetigkeit");
    } else {
        entry.VonZeit = QTime(0, 0);
        entry.BisZeit = QTime(0, 0);
    }
    entry.Bemerkung = query.textField("Bemerkung");
    return entry;
}

} // namespace

PlanMonthEntries readPlanMonth(PlanDatabase& database, const QDate& first, const QDate& last)
{
    PlanMonthEntries month;
    month.days.resize(std::max<qint64>(0, first.daysTo(last) + 1));
    std::unique_ptr<PlanQuery> query = database.selectPlanMonth(first, last);
    for (; !query->eof(); query->next()) {
        QDate day;
        try {
            day = query->dateField("Datum");
            const qint64 index = first.daysTo(day);
            if (index < 0 || index >= qint64(month.days.size()))
                continue;
            month.days[size_t(index)] = readEntry(*query, day);
        } catch (const std::exception& error) {
            month.unreadable.append({day, QString::fromUtf8(error.what())});
        }
    }
    return month;
}

std::optional<PlanDayEntry> readPlanDay(PlanDatabase& database, const QDate& day)
{
    std::optional<PlanDayEntry> entry;
    std::unique_ptr<PlanQuery> query = database.selectPlanMonth(day, day);
    for (; !query->eof(); query->next())
        if (query->dateField("Datum") == day)
            entry = readEntry(*query, day);
    return entry;
}

void savePlanEntry(PlanDatabase& database, const PlanDayEntry& entry)
{
    database.saveEntry(entry);
}
