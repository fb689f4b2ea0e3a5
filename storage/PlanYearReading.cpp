#include "PlanYearReading.h"

#include "DayDetails.h"
#include "PlanDayReading.h"

#include <array>
#include <utility>

namespace {

// The texts between which the report of each month selects Datum: its first and last day as stored, made once for
// the year rather than twice a month for every row.
class ReportMonthBounds
{
public:
    explicit ReportMonthBounds(int year)
    {
        for (int month = 1; month <= 12; ++month) {
            const QDate first(year, month, 1);
            m_bounds[size_t(month) - 1] = {PlanDatabase::storedDate(first),
                                           PlanDatabase::storedDate(first.addDays(first.daysInMonth() - 1))};
        }
    }

    // The month whose report counts a row with this Datum text: the report selects Datum BETWEEN the month's first
    // and last day, compared as texts. -1 when no month of the year does.
    int monthOf(const QString& datum) const
    {
        for (size_t month = 0; month < m_bounds.size(); ++month)
            if (datum >= m_bounds[month].first && datum <= m_bounds[month].second)
                return int(month);
        return -1;
    }

private:
    std::array<std::pair<QString, QString>, 12> m_bounds;
};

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
    const ReportMonthBounds bounds(year);
    reading.eachDatedRow = [&](const PlanQuery& row, const QString& datum) {
        const int month = bounds.monthOf(datum);
        if (month >= 0)
            read.figures.months[size_t(month)].countRow(row.textField("Kennung"), row.textField("Stunden"),
                                                        halfOf(datum));
    };
    const std::unique_ptr<PlanQuery> dated = database.selectPlanMonth(first, last);
    const auto undated = [&] { return database.selectMonthRowsDatedElsewhere(first, last); };
    read.days = readPlanRows(*dated, undated, reading).days;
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
