#include "PlanYearReading.h"

#include "DayId.h"
#include "StoredDate.h"

#include <exception>

namespace {

// The month whose report counts a row with this Datum text: the report selects Datum BETWEEN the month's first
// and last day, compared as texts. -1 when no month of the year does.
int reportMonthOf(const QString& datum, int year)
{
    for (int month = 1; month <= 12; ++month) {
        const QDate first(year, month, 1);
        if (datum >= PlanDatabase::storedDate(first) &&
            datum <= PlanDatabase::storedDate(first.addDays(first.daysInMonth() - 1)))
            return month - 1;
    }
    return -1;
}

// The entry as the plan reads it. Working time that cannot be read leaves the times invalid: the day still
// shows its identifier.
PlanDayEntry readDay(const PlanQuery& query, const QDate& day, const QString& kennung)
{
    PlanDayEntry entry;
    entry.Datum = day;
    entry.Kennung = kennung;
    entry.Bemerkung = query.textField("Bemerkung");
    if (!entry.isWorkDay())
        return entry;
    entry.Stunden = query.textField("Stunden");
    entry.Taetigkeit = query.textField("Taetigkeit");
    try {
        entry.VonZeit = query.timeField("VonZeit");
        entry.BisZeit = query.timeField("BisZeit");
    } catch (const std::exception&) {
        entry.VonZeit = QTime();
        entry.BisZeit = QTime();
    }
    return entry;
}

} // namespace

PlanYearEntries readPlanYear(PlanDatabase& database, int year)
{
    PlanYearEntries read;
    const QDate first(year, 1, 1);
    const QDate last(year, 12, 31);
    read.days.resize(size_t(first.daysInYear()));
    std::vector<bool> ownRow(read.days.size(), false);

    for (std::unique_ptr<PlanQuery> query = database.selectOverviewMonth(first, last); !query->eof(); query->next()) {
        const QString datum = query->textField("Datum");
        const QString kennung = query->textField("Kennung");
        const int month = reportMonthOf(datum, year);
        if (month >= 0)
            read.figures.months[size_t(month)].countRow(kennung, query->textField("Stunden"));

        const QDate day = storedDay(datum);
        if (!day.isValid() || day.year() != year)
            continue;
        const size_t index = size_t(day.dayOfYear() - 1);
        const bool own = query->textField("ID") == DayId(day);
        if (ownRow[index] || (read.days[index] && !own))
            continue;
        read.days[index] = readDay(*query, day, kennung);
        ownRow[index] = own;
    }

    return read;
}

void addAccountFigures(YearFigures& figures, const WorkAccount& account, int year)
{
    if (!account.hasModel())
        return;
    std::array<AccountMonth, 12> months;
    for (int month = 1; month <= 12; ++month)
        months[size_t(month) - 1] = account.month(year, month);
    figures.account = months;
}
