#include "Holidays.h"

#include "GermanFormat.h"

#include <QList>
#include <algorithm>
#include <initializer_list>

namespace {

struct Holiday
{
    QDate date;
    QString name;
};

constexpr int FirstYear = 1;
constexpr int LastYear = 9999;
constexpr int AllRegions = 17;
// The zero date of the date type the stored plans come from.
const QDate ZeroDate(1899, 12, 30);

bool inYearRange(int year)
{
    return year >= FirstYear && year <= LastYear;
}

int normalizedRegion(int region)
{
    return region >= 1 && region <= AllRegions ? region : 0;
}

bool observedIn(int region, std::initializer_list<int> regions)
{
    return std::find(regions.begin(), regions.end(), region) != regions.end();
}

// The holidays of a year for a (normalized) region in their fixed order.
QList<Holiday> computeHolidays(int year, int region)
{
    const QDate e = EasterSunday(static_cast<uint16_t>(year));
    const QDate a = FourthAdventSunday(year);

    QList<Holiday> list;
    list.reserve(19);

    // Observed throughout the country, Sundays included.
    list.append({e.addDays(-2), QStringLiteral("Karfreitag")});
    list.append({e, QStringLiteral("Ostersonntag")});
    list.append({e.addDays(1), QStringLiteral("Ostermontag")});
    list.append({e.addDays(39), QStringLiteral("Christi Himmelfahrt")});
    list.append({e.addDays(49), QStringLiteral("Pfingstsonntag")});
    list.append({e.addDays(50), QStringLiteral("Pfingstmontag")});
    list.append({QDate(year, 1, 1), QStringLiteral("Neujahr")});
    list.append({QDate(year, 5, 1), QStringLiteral("Maifeiertag")});
    list.append({QDate(year, 10, 3), QStringLiteral("Tag der Deutschen Einheit")});
    list.append({QDate(year, 12, 25), QStringLiteral("1. Weihnachtsfeiertag")});
    list.append({QDate(year, 12, 26), QStringLiteral("2. Weihnachtsfeiertag")});
    list.append({a.addDays(-28), QStringLiteral("Totensonntag")});
    list.append({a.addDays(-35), QStringLiteral("Volkstrauertag")});

    // Observed only by some states; 17 stands for all of them.
    if (observedIn(region, {1, 2, 10, 11, 12, 17}))
        list.append({QDate(year, 11, 1), QStringLiteral("Allerheiligen")});
    if (observedIn(region, {13, 17}))
        list.append({a.addDays(-32), QStringLiteral("Buß- und Bettag")});
    if (observedIn(region, {1, 2, 7, 10, 11, 12, 17}))
        list.append({e.addDays(60), QStringLiteral("Fronleichnam")});
    if (observedIn(region, {1, 2, 14, 17}))
        list.append({QDate(year, 1, 6), QStringLiteral("Heilige 3 Könige")});
    if (observedIn(region, {2, 12, 17}))
        list.append({QDate(year, 8, 15), QStringLiteral("Mariä Himmelfahrt")});
    if (observedIn(region, {4, 8, 13, 14, 16, 17}))
        list.append({QDate(year, 10, 31), QStringLiteral("Reformationstag")});

    return list;
}

// The plan's painting asks for every painted cell, always for the same year and region, so the list of the
// last year and region asked is kept. It is a pure function of both, so the answers are the same as when
// built anew; thread_local keeps callers on different threads from sharing it.
const QList<Holiday>& holidaysOf(int year, int region)
{
    struct Cache
    {
        int year = 0;
        int region = -1;
        QList<Holiday> list;
    };
    thread_local Cache cache;

    region = normalizedRegion(region);
    if (cache.year != year || cache.region != region) {
        cache.list = computeHolidays(year, region);
        cache.year = year;
        cache.region = region;
    }
    return cache.list;
}

// The first holiday in list order on the date, or null. Dates in the years 1 to 9999 have distinct
// short-date texts, so comparing dates is the same as comparing their texts.
const Holiday* findHoliday(int region, const QDate& date)
{
    if (!date.isValid() || !inYearRange(date.year()))
        return nullptr;
    const QList<Holiday>& list = holidaysOf(date.year(), region);
    const auto it = std::find_if(list.begin(), list.end(), [&](const Holiday& h) { return h.date == date; });
    return it != list.end() ? &*it : nullptr;
}

} // namespace

QDate EasterSunday(uint16_t year)
{
    const int y = year;
    const int a = y % 19;
    const int b = y % 4;
    const int c = y % 7;
    const int d = (19 * a + 24) % 30;
    const int e = (2 * b + 4 * c + 6 * d + 5) % 7;

    int month = 3;
    int day = 22 + d + e;
    if (day > 31) {
        month = 4;
        day = d + e - 9;
    }
    if (month == 4 && day == 26)
        day = 19;
    if (month == 4 && day == 25 && d == 28 && e == 6 && a > 10)
        day = 18;

    // Month and day always form a date; only the year can fail. QDate would accept years beyond 9999, which
    // the plan's dates never reach, so those fail here as year 0 does.
    return inYearRange(y) ? QDate(y, month, day) : ZeroDate;
}

QDate FourthAdventSunday(int year)
{
    // Going back from 25 December: one day from a Monday ... six from a Saturday, a whole week from a Sunday.
    // Qt numbers Monday 1 ... Sunday 7, which is exactly that distance.
    const QDate christmas(year, 12, 25);
    return christmas.addDays(-christmas.dayOfWeek());
}

void BuildHolidayList(QStringList* list, int region, const QDate& date)
{
    if (!list)
        return;
    list->clear();
    if (!date.isValid() || !inYearRange(date.year()))
        return;
    for (const Holiday& h : holidaysOf(date.year(), region))
        list->append(GermanFormat::shortDate(h.date));
}

bool IsHoliday(int region, const QDate& date)
{
    return findHoliday(region, date) != nullptr;
}

bool IsHoliday(int region, const QDateTime& dateTime)
{
    return IsHoliday(region, dateTime.date());
}

QString HolidayName(int region, const QDate& date)
{
    const Holiday* h = findHoliday(region, date);
    return h ? h->name : QString();
}

QString HolidayName(int region, const QDateTime& dateTime)
{
    return HolidayName(region, dateTime.date());
}
