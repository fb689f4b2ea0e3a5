#include "PlanEntries.h"

#include "ChangeLog.h"
#include "ClosedMonths.h"
#include "DayDetails.h"
#include "StoredDate.h"
#include "StoredDayRow.h"
#include "core/DayId.h"
#include "core/GermanFormat.h"

#include <stdexcept>

namespace {

// A save or delete of day writes the row under the day's ID. That row must be the day's own one: a row that
// holds the ID but shows on another day, or names no day at all, is kept as it is. Runs inside the write's
// transaction, so that no other program can change the row between this check and the write.
void refuseToTouchAMismatchedRow(PlanDatabase& database, const QDate& day, const QString& done)
{
    const std::optional<QString> datum = database.storedDatum(DayId(day));
    if (!datum)
        return;
    const QDate named = storedDay(*datum);
    if (named == day)
        return;
    throw std::runtime_error(
        (mismatchSentence(named.isValid() ? named : day, mismatchReason(DayId(day), *datum, named)) +
         QStringLiteral(" Damit er erhalten bleibt, wird der %1 nicht %2.").arg(GermanFormat::shortDate(day), done))
            .toStdString());
}

// The days first to last as readPlanMonth reads them; rows of the days after lastReported are read but never
// reported, neither when they cannot be read nor when they disagree about their day.
PlanMonthEntries readPlanDays(PlanDatabase& database, const QDate& first, const QDate& last, const QDate& lastReported)
{
    const std::unique_ptr<PlanQuery> dated = database.selectPlanMonth(first, last);
    const auto undated = [&] { return database.selectMonthRowsDatedElsewhere(first, last); };
    PlanMonthEntries read = readPlanRows(*dated, undated, PlanRowsReading(first, last, lastReported));
    DayDetails::join(database, first, read.days);
    return read;
}

} // namespace

PlanMonthEntries readPlanMonth(PlanDatabase& database, const QDate& first, const QDate& last)
{
    return readPlanDays(database, first, last, last);
}

PlanMonthWithDayAfter readPlanMonthWithDayAfter(PlanDatabase& database, const QDate& first, const QDate& last)
{
    PlanMonthWithDayAfter read;
    read.month = readPlanDays(database, first, last.addDays(1), last);
    read.dayAfter = std::move(read.month.days.back());
    read.month.days.pop_back();
    return read;
}

PlanMonthEntries readPlanDayRows(PlanDatabase& database, const QDate& day)
{
    const std::unique_ptr<PlanQuery> dated = database.selectPlanDay(day);
    const auto undated = [&] { return database.selectDayRowDatedElsewhere(day); };
    PlanRowsReading reading(day, day, day);
    // A Datum that begins with the day's text but names no day lies in the month's select, which reports it.
    reading.reportsRowsOfNoDay = false;
    PlanMonthEntries read = readPlanRows(*dated, undated, reading);
    DayDetails::join(database, day, read.days);
    return read;
}

std::optional<PlanDayEntry> readPlanDay(PlanDatabase& database, const QDate& day)
{
    PlanMonthEntries one = readPlanDayRows(database, day);
    if (!one.unreadable.isEmpty())
        throw std::runtime_error(one.unreadable.first().message.toStdString());
    return one.days.front();
}

void savePlanEntry(PlanDatabase& database, const PlanDayEntry& entry)
{
    writePlanDays(database, QStringLiteral("Eintrag %1 speichern").arg(GermanFormat::shortDate(entry.Datum)),
                  {{entry.Datum, entry}});
}

void deletePlanEntry(PlanDatabase& database, const QDate& day)
{
    writePlanDays(database, QStringLiteral("Eintrag %1 löschen").arg(GermanFormat::shortDate(day)),
                  {{day, std::nullopt}});
}

void writePlanDays(PlanDatabase& database, const QString& action, const std::vector<PlanDayWrite>& days,
                   const std::function<void()>& alongside)
{
    database.writeAtomically([&] {
        std::vector<QDate> dates;
        dates.reserve(days.size());
        for (const PlanDayWrite& write : days)
            dates.push_back(write.day);
        // Every change of a day comes here, so that no way of writing one reaches into a closed month.
        ClosedMonths::refuseClosedDays(database, dates);
        for (const PlanDayWrite& write : days) {
            refuseToTouchAMismatchedRow(database, write.day,
                                        write.row ? QStringLiteral("gespeichert") : QStringLiteral("gelöscht"));
            // Read inside the transaction, so that the log holds what this write replaced, whoever wrote it.
            const std::optional<PlanDayEntry> before = readStoredDayRow(database, write.day);
            if (write.row) {
                database.saveEntry(*write.row);
                DayDetails::write(database, *write.row);
            } else {
                database.deleteEntry(DayId(write.day));
                DayDetails::remove(database, write.day);
            }
            if (!before && !write.row)
                continue;
            ChangeLog::append(database, {action, write.day, before, write.row});
        }
        if (alongside)
            alongside();
    });
}
