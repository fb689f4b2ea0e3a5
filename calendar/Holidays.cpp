#include "Holidays.h"

#include "core/GermanFormat.h"

#include <QList>
#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace {

struct Holiday
{
    QDate date;
    QString name;
    // A public holiday by the region's law, free of work; a named Sunday such as Totensonntag is not.
    bool statutory;
};

constexpr int FirstYear = 1;
constexpr int LastYear = 9999;
constexpr int AllRegions = 17;

bool inYearRange(int year)
{
    return year >= FirstYear && year <= LastYear;
}

// The number of a region whose holidays are known, 0 for any other.
int normalizedRegion(HolidayRegion region)
{
    const int number = int(region);
    return number >= 1 && number <= AllRegions ? number : 0;
}

// How a holiday's date follows from its year: a fixed day of a month, or a number of days from Easter Sunday
// or from the fourth Sunday of Advent.
enum class Anchor { Fixed, Easter, FourthAdvent };

struct DateRule
{
    Anchor anchor;
    int days;  // from the anchor; unused for a fixed day
    int month; // fixed day only
    int day;   // fixed day only
};

constexpr DateRule fixedDay(int day, int month)
{
    return {Anchor::Fixed, 0, month, day};
}

constexpr DateRule fromEaster(int days)
{
    return {Anchor::Easter, days, 0, 0};
}

constexpr DateRule fromFourthAdvent(int days)
{
    return {Anchor::FourthAdvent, days, 0, 0};
}

// Bit r stands for region r (0 to 17).
using RegionSet = std::uint32_t;

constexpr RegionSet regionBit(int region)
{
    return RegionSet{1} << region;
}

// Every region, 0 "Kein Bundesland" included.
constexpr RegionSet Everywhere = regionBit(AllRegions + 1) - 1;

// The states that observe a holiday; 17 "Alle Bundesländer" observes every state's holidays, so it is always
// one of them.
constexpr RegionSet states(std::initializer_list<int> regions)
{
    RegionSet set = regionBit(AllRegions);
    for (const int region : regions)
        set |= regionBit(region);
    return set;
}

// No region, for a named Sunday that no state's law makes a public holiday.
constexpr RegionSet Nowhere = 0;

// One holiday as a law gives it: its name, its date, the years the law holds and where; and where of those
// regions it is a statutory public holiday, which the plan's Sundays are only in a few states.
struct HolidayRule
{
    QStringView name;
    DateRule date;
    int firstYear;
    int lastYear;
    RegionSet regions;
    RegionSet statutoryIn = Everywhere;
};

// The holidays in list order. A change of a state's law is a new row with its years; a law that ends gets its
// last year. The list order is fixed and is not the order of dates.
constexpr HolidayRule HolidayRules[] = {
    // Observed throughout the country, Sundays included. Easter and Whit Sunday are statutory holidays only in
    // Brandenburg and Hessen (their holiday laws name them), Totensonntag and Volkstrauertag nowhere.
    {u"Karfreitag", fromEaster(-2), FirstYear, LastYear, Everywhere},
    {u"Ostersonntag", fromEaster(0), FirstYear, LastYear, Everywhere, states({4, 7})},
    {u"Ostermontag", fromEaster(1), FirstYear, LastYear, Everywhere},
    {u"Christi Himmelfahrt", fromEaster(39), FirstYear, LastYear, Everywhere},
    {u"Pfingstsonntag", fromEaster(49), FirstYear, LastYear, Everywhere, states({4, 7})},
    {u"Pfingstmontag", fromEaster(50), FirstYear, LastYear, Everywhere},
    {u"Neujahr", fixedDay(1, 1), FirstYear, LastYear, Everywhere},
    {u"Maifeiertag", fixedDay(1, 5), FirstYear, LastYear, Everywhere},
    {u"Tag der Deutschen Einheit", fixedDay(3, 10), FirstYear, LastYear, Everywhere},
    {u"1. Weihnachtsfeiertag", fixedDay(25, 12), FirstYear, LastYear, Everywhere},
    {u"2. Weihnachtsfeiertag", fixedDay(26, 12), FirstYear, LastYear, Everywhere},
    {u"Totensonntag", fromFourthAdvent(-28), FirstYear, LastYear, Everywhere, Nowhere},
    {u"Volkstrauertag", fromFourthAdvent(-35), FirstYear, LastYear, Everywhere, Nowhere},

    // Observed only by some states.
    {u"Allerheiligen", fixedDay(1, 11), FirstYear, LastYear, states({1, 2, 10, 11, 12})},
    {u"Buß- und Bettag", fromFourthAdvent(-32), FirstYear, LastYear, states({13})},
    {u"Fronleichnam", fromEaster(60), FirstYear, LastYear, states({1, 2, 7, 10, 11, 12})},
    {u"Heilige 3 Könige", fixedDay(6, 1), FirstYear, LastYear, states({1, 2, 14})},
    {u"Mariä Himmelfahrt", fixedDay(15, 8), FirstYear, LastYear, states({2, 12})},
    {u"Reformationstag", fixedDay(31, 10), FirstYear, LastYear, states({4, 8, 13, 14, 16})},

    // Changes of the law, each only in its years.
    {u"Buß- und Bettag", fromFourthAdvent(-32), 1991, 1994, Everywhere},
    {u"Reformationstag", fixedDay(31, 10), 2017, 2017, Everywhere},
    {u"Reformationstag", fixedDay(31, 10), 2018, LastYear, states({5, 6, 9, 15})},
    {u"Internationaler Frauentag", fixedDay(8, 3), 2019, LastYear, states({3})},
    {u"Internationaler Frauentag", fixedDay(8, 3), 2023, LastYear, states({8})},
    {u"Weltkindertag", fixedDay(20, 9), 2019, LastYear, states({16})},
    {u"Tag der Befreiung", fixedDay(8, 5), 2020, 2020, states({3})},
    {u"Tag der Befreiung", fixedDay(8, 5), 2025, 2025, states({3})},
    {u"Jahrestag 17. Juni 1953", fixedDay(17, 6), 2028, 2028, states({3})},
};

QDate dateOf(const DateRule& rule, int year, const QDate& easter, const QDate& fourthAdvent)
{
    if (rule.anchor == Anchor::Fixed)
        return QDate(year, rule.month, rule.day);
    return (rule.anchor == Anchor::Easter ? easter : fourthAdvent).addDays(rule.days);
}

// The holidays of a year for a (normalized) region in their fixed order.
QList<Holiday> computeHolidays(int year, int region)
{
    const QDate easter = easterSunday(year);
    const QDate fourthAdvent = fourthAdventSunday(year);

    QList<Holiday> list;
    list.reserve(std::size(HolidayRules));
    for (const HolidayRule& rule : HolidayRules) {
        if (year < rule.firstYear || year > rule.lastYear || !(rule.regions & regionBit(region)))
            continue;
        const QDate date = dateOf(rule.date, year, easter, fourthAdvent);
        // A change of the law can name a holiday the region already has (Sachsen's Reformationstag in 2017,
        // Berlin's Frauentag for "Alle Bundesländer" once Mecklenburg-Vorpommern has it too): it stays one entry.
        const bool held = std::any_of(list.cbegin(), list.cend(),
                                      [&](const Holiday& h) { return h.date == date && h.name == rule.name; });
        // The names are literals that live as long as the program, so the list's texts point at them rather
        // than copy them, as QStringLiteral would.
        if (!held)
            list.append({date, QString::fromRawData(rule.name.data(), rule.name.size()),
                         (rule.statutoryIn & regionBit(region)) != 0});
    }
    return list;
}

// The plan's painting asks for every painted cell, always for the same year and region, so the list of the
// last year and region asked is kept. It is a pure function of both, so the answers are the same as when
// built anew; thread_local keeps callers on different threads from sharing it.
const QList<Holiday>& holidaysOf(int year, HolidayRegion asked)
{
    struct Cache
    {
        int year = 0;
        int region = -1;
        QList<Holiday> list;
    };
    thread_local Cache cache;

    const int region = normalizedRegion(asked);
    if (cache.year != year || cache.region != region) {
        cache.list = computeHolidays(year, region);
        cache.year = year;
        cache.region = region;
    }
    return cache.list;
}

// The first holiday in list order on the date, or null. Dates in the years 1 to 9999 have distinct
// short-date texts, so comparing dates is the same as comparing their texts.
const Holiday* findHoliday(HolidayRegion region, const QDate& date)
{
    if (!date.isValid() || !inYearRange(date.year()))
        return nullptr;
    const QList<Holiday>& list = holidaysOf(date.year(), region);
    const auto it = std::find_if(list.begin(), list.end(), [&](const Holiday& h) { return h.date == date; });
    return it != list.end() ? &*it : nullptr;
}

} // namespace

QDate easterSunday(int year)
{
    if (!inYearRange(year))
        return QDate();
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

    // Month and day always form a date. QDate would accept years beyond 9999, which the plan's dates never
    // reach: those are refused above, as year 0 is.
    return QDate(y, month, day);
}

QDate fourthAdventSunday(int year)
{
    // Going back from 25 December: one day from a Monday ... six from a Saturday, a whole week from a Sunday.
    // Qt numbers Monday 1 ... Sunday 7, which is exactly that distance.
    const QDate christmas(year, 12, 25);
    return christmas.addDays(-christmas.dayOfWeek());
}

QStringList holidayTexts(HolidayRegion region, const QDate& date)
{
    QStringList list;
    if (!date.isValid() || !inYearRange(date.year()))
        return list;
    for (const Holiday& h : holidaysOf(date.year(), region))
        list.append(GermanFormat::shortDate(h.date));
    return list;
}

QList<QDate> holidayDates(HolidayRegion region, int year)
{
    QList<QDate> dates;
    if (!inYearRange(year))
        return dates;
    for (const Holiday& h : holidaysOf(year, region))
        if (h.statutory)
            dates.append(h.date);
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    return dates;
}

bool isHoliday(HolidayRegion region, const QDate& date)
{
    return findHoliday(region, date) != nullptr;
}

bool isHoliday(HolidayRegion region, const QDateTime& dateTime)
{
    return isHoliday(region, dateTime.date());
}

QString holidayName(HolidayRegion region, const QDate& date)
{
    const Holiday* h = findHoliday(region, date);
    return h ? h->name : QString();
}

QString holidayName(HolidayRegion region, const QDateTime& dateTime)
{
    return holidayName(region, dateTime.date());
}
