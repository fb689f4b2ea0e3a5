#include "PlanYearReading.h"

#include "DayDetails.h"
#include "PlanDayReading.h"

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

} // namespace

PlanYearEntries readPlanYear(PlanDatabase& database, int year)
{
    PlanYearEntries read;
    const QDate first(year, 1, 1);
    const QDate last(year, 12, 31);
    // The month select of the whole year holds the rows the month reports count; each row counts by the text of
    // its Datum, whether or not it names a day.
    PlanRowsReading reading(first, last, last);
    // The calendar only shows: a working time that cannot be read leaves the day its identifier.
    reading.unreadableTime = UnreadableTime::TimesInvalid;
    const QHash<QString, QString> halves = DayDetails::halfDayLetters(database, first, last);
    const auto halfOf = [&](const QString& datum) { return halves.value(datum); };
    reading.eachDatedRow = [&](const PlanQuery& row, const QString& datum) {
        const int month = reportMonthOf(datum, year);
        if (month >= 0)
            read.figures.months[size_t(month)].countRow(row.textField("Kennung"), row.textField("Stunden"),
                                                        halfOf(datum));
    };
    const std::unique_ptr<PlanQuery> dated = database.selectPlanMonth(first, last);
    const std::unique_ptr<PlanQuery> undated = database.selectMonthRowsDatedElsewhere(first, last);
    read.days = readPlanRows(*dated, *undated, reading).days;
    DayDetails::join(database, first, read.days);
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
