/*
 * Keeps a working-time and vacation account from model versions, bookings and daily entries. The
 * constructor brings versions and entries into strict date order, on which the binary searches and
 * walks below rely. Balances are credits less targets up to the last counted day; vacation is
 * gathered per year in a pass and carried from one year into the next. A finished year can also be
 * computed from a summary by weekday, made without knowing the model. The text functions at the
 * end turn the figures into the German rows.
 */
#include "WorkAccount.h"

#include "ReportHours.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The two days whose target is multiplied by the version's halfDayFactor, unless they are
// holidays.
bool isHalfDay(const QDate& day)
{
    return day.month() == 12 && (day.day() == 24 || day.day() == 31);
}

// The version's hours summed over every day from first to last, holidays and half days not yet taken off:
// each weekday occurs once per full week, and once more when it falls in the days left over.
double weekdaySum(const WorkModelVersion& version, const QDate& first, const QDate& last)
{
    const qint64 days = first.daysTo(last) + 1;
    const int firstWeekday = first.dayOfWeek() - 1;
    double sum = 0.0;
    for (int weekday = 0; weekday < 7; ++weekday) {
        // Ten days from a Wednesday are one full week and three days over: Wednesday, Thursday and
        // Friday have distances 0, 1 and 2, below 3, and count twice, the other weekdays once.
        const qint64 count = days / 7 + (((weekday - firstWeekday + 7) % 7) < days % 7 ? 1 : 0);
        sum += double(count) * version.weekdayHours[size_t(weekday)];
    }
    return sum;
}

// The share of the day's target a kind credits: all of it for vacation and sickness, none for a day off (a work
// day credits its hours instead).
double creditedShare(DayKind kind)
{
    return kind == DayKind::Vacation || kind == DayKind::Sick ? 1.0 : 0.0;
}

// G(d) of an entry on a day with that target.
double creditOf(const AccountEntry& entry, double target)
{
    const double hours = entry.kind == DayKind::Work ? entry.hours : 0.0;
    if (entry.secondHalf == DayKind::None)
        return hours + creditedShare(entry.kind) * target;
    // Each half credits half the target at most. With a target of 8, a work entry of 4 hours and a
    // vacation second half give 4 + (0 + 1) * 8 / 2 = 8.
    return hours + (creditedShare(entry.kind) + creditedShare(entry.secondHalf)) * target / 2;
}

// The vacation days an entry uses of a day that has a target: 1 for a whole "U", 0.5 for each "U" half.
double vacationShare(const AccountEntry& entry)
{
    const double half = entry.secondHalf == DayKind::None ? 1.0 : 0.5;
    return (entry.kind == DayKind::Vacation ? half : 0.0) + (entry.secondHalf == DayKind::Vacation ? 0.5 : 0.0);
}

} // namespace

double firstYearEntitlement(const WorkModelVersion& first)
{
    const QDate from = first.validFrom;
    // A start up to and including 1 July gives the whole year's days; a later one gives twelfths.
    if (from <= QDate(from.year(), 7, 1))
        return first.vacationDays;
    // The starting month counts if it is begun on its first day. With 30 days a year, 1 October
    // gives 3 months and 7.5, rounded to 8 days; 15 October gives 2 months and 5 days.
    const int fullMonths = from.day() == 1 ? 13 - from.month() : 12 - from.month();
    // At least one half rounds up to a whole day; the small tolerance keeps 7.4999999 from a division at 7.5.
    return std::floor(first.vacationDays * fullMonths / 12.0 + 0.5 + 1e-9);
}

AccountEntry accountEntry(const QDate& date, const QString& kennung, const QString& stunden, const QString& halfDay)
{
    AccountEntry entry;
    entry.date = date;
    entry.kind = dayKindFromText(kennung);
    entry.secondHalf = validSecondHalf(entry.kind, dayKindFromText(halfDay));
    // Hours are read for a work day alone; for other kinds the text is ignored and the hours keep
    // their default.
    if (entry.kind == DayKind::Work)
        entry.hours = reportRowHours(stunden);
    return entry;
}

WorkAccount::WorkAccount(std::vector<WorkModelVersion> versions, std::vector<AccountBooking> bookings,
                         std::vector<AccountEntry> entries, HolidaysOfYear holidays, const QDate& today,
                         const AccountCarry& carry)
    : m_versions(std::move(versions)), m_bookings(std::move(bookings)), m_entries(std::move(entries)),
      m_holidaysOfYear(std::move(holidays)), m_today(today), m_carry(carry)
{
    // Sorted and each date once, the later of two in the given order kept. Entries read by a select on the date
    // come so already, and are left as they are.
    const auto byDate = [](const auto& a, const auto& b) { return a.date < b.date; };
    // The test asks for strictly ascending dates, so two entries on one date count as out of order
    // and lead to the clean-up below.
    const bool inOrder = std::adjacent_find(m_entries.begin(), m_entries.end(), [](const auto& a, const auto& b) {
                             return !(a.date < b.date);
                         }) == m_entries.end();
    if (!inOrder) {
        std::stable_sort(m_entries.begin(), m_entries.end(), byDate);
        // std::unique keeps the first of equal neighbours. The stable sort leaves equal dates in
        // the given order, so reversing puts the later one first; the second reverse restores
        // ascending dates.
        std::reverse(m_entries.begin(), m_entries.end());
        m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                                    [](const AccountEntry& a, const AccountEntry& b) { return a.date == b.date; }),
                        m_entries.end());
        std::reverse(m_entries.begin(), m_entries.end());
    }

    // Versions get the same treatment: of two with the same validFrom the later given one stays.
    // Afterwards the front is the start of the account and each version ends the day before the
    // next begins.
    std::stable_sort(m_versions.begin(), m_versions.end(),
                     [](const WorkModelVersion& a, const WorkModelVersion& b) { return a.validFrom < b.validFrom; });
    std::reverse(m_versions.begin(), m_versions.end());
    m_versions.erase(
        std::unique(m_versions.begin(), m_versions.end(),
                    [](const WorkModelVersion& a, const WorkModelVersion& b) { return a.validFrom == b.validFrom; }),
        m_versions.end());
    std::reverse(m_versions.begin(), m_versions.end());
}

QDate WorkAccount::start() const
{
    // Without a model the date is invalid, so the figures test hasModel or a version before they
    // compare with it.
    return hasModel() ? m_versions.front().validFrom : QDate();
}

const WorkModelVersion* WorkAccount::versionOn(const QDate& day) const
{
    // Finds the first version that starts after the day; the one before it is valid. When there is
    // none before it, the day lies ahead of the account's start and the result is null. The
    // pointer leads into m_versions, and yearPass compares such pointers to tell versions apart.
    const auto after = std::upper_bound(m_versions.begin(), m_versions.end(), day,
                                        [](const QDate& d, const WorkModelVersion& v) { return d < v.validFrom; });
    return after == m_versions.begin() ? nullptr : &*std::prev(after);
}

const std::vector<QDate>& WorkAccount::holidaysOf(int year) const
{
    // Each year is asked for once and then kept. TargetWalk holds iterators into the kept list, so
    // a list must not change once it is stored.
    const auto known = m_holidays.find(year);
    if (known != m_holidays.end())
        return known->second;
    std::vector<QDate> dates;
    if (m_holidaysOfYear) {
        const QList<QDate> listed = m_holidaysOfYear(year);
        dates.assign(listed.begin(), listed.end());
    }
    // The order serves the binary searches. Duplicates must go because targetOfRange takes off the
    // hours once for each listed date.
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    return m_holidays.emplace(year, std::move(dates)).first->second;
}

bool WorkAccount::isHoliday(const QDate& day) const
{
    const std::vector<QDate>& dates = holidaysOf(day.year());
    return std::binary_search(dates.begin(), dates.end(), day);
}

double WorkAccount::target(const QDate& day) const
{
    const WorkModelVersion* version = versionOn(day);
    // A holiday goes before the half-day rule: 24 December listed as a holiday has the target 0,
    // not a fraction.
    if (!version || isHoliday(day))
        return 0.0;
    const double hours = version->hoursOn(day);
    return isHalfDay(day) ? hours * version->halfDayFactor : hours;
}

// S(d) of days asked in ascending order, as a walk over the entries asks: the version and the holidays of the
// year are looked up when the days pass into another version or year, not for every day.
class WorkAccount::TargetWalk
{
public:
    explicit TargetWalk(const WorkAccount& account) : m_account(account) {}

    double target(const QDate& day)
    {
        const qint64 jd = day.toJulianDay();
        if (jd < m_yearStart || jd >= m_nextYearStart) {
            const int year = day.year();
            m_yearStart = QDate(year, 1, 1).toJulianDay();
            m_nextYearStart = QDate(year + 1, 1, 1).toJulianDay();
            m_christmasEve = QDate(year, 12, 24).toJulianDay();
            const std::vector<QDate>& holidays = m_account.holidaysOf(year);
            m_holidays = holidays.begin();
            m_holidaysEnd = holidays.end();
        }
        if (jd < m_versionStart || jd >= m_versionEnd)
            findVersion(day);
        // The position moves forward alone, which is why the days must ascend: an earlier day of
        // the same year asked afterwards would miss its holiday.
        while (m_holidays != m_holidaysEnd && *m_holidays < day)
            ++m_holidays;
        if (!m_version || (m_holidays != m_holidaysEnd && *m_holidays == day))
            return 0.0;
        const double hours = m_version->hoursOn(day);
        // 24 and 31 December are the days a week after one another that end the year.
        return jd == m_christmasEve || jd == m_christmasEve + 7 ? hours * m_version->halfDayFactor : hours;
    }
    // The version valid on the day asked last.
    const WorkModelVersion* version() const { return m_version; }

private:
    void findVersion(const QDate& day)
    {
        const std::vector<WorkModelVersion>& versions = m_account.m_versions;
        m_version = m_account.versionOn(day);
        // The span ends where the next version starts. Before the first version m_version is null
        // and the span reaches from the smallest value to the first start, so those days need no
        // new search either.
        const auto next = m_version ? versions.begin() + (m_version - versions.data()) + 1 : versions.begin();
        m_versionStart = m_version ? m_version->validFrom.toJulianDay() : std::numeric_limits<qint64>::min();
        m_versionEnd = next != versions.end() ? next->validFrom.toJulianDay() : std::numeric_limits<qint64>::max();
    }

    const WorkAccount& m_account;
    qint64 m_yearStart = 0;
    qint64 m_nextYearStart = 0; // m_yearStart too, so that the first day asked finds its year
    qint64 m_christmasEve = 0;
    std::vector<QDate>::const_iterator m_holidays;
    std::vector<QDate>::const_iterator m_holidaysEnd;
    const WorkModelVersion* m_version = nullptr;
    // The days m_version is valid on, from m_versionStart to before m_versionEnd; none yet, so that the first day
    // asked finds its version.
    qint64 m_versionStart = std::numeric_limits<qint64>::max();
    qint64 m_versionEnd = std::numeric_limits<qint64>::max();
};

const AccountEntry* WorkAccount::entryOn(const QDate& day) const
{
    const auto found = std::lower_bound(m_entries.begin(), m_entries.end(), day,
                                        [](const AccountEntry& e, const QDate& d) { return e.date < d; });
    return found != m_entries.end() && found->date == day ? &*found : nullptr;
}

double WorkAccount::credited(const QDate& day) const
{
    // A day without an entry credits nothing, while its target still counts in the balance.
    const AccountEntry* entry = entryOn(day);
    return entry ? creditOf(*entry, target(day)) : 0.0;
}

QDate WorkAccount::lastCountedDay() const
{
    // Today counts once it has an entry. Until then the balance ends yesterday, so that a day not
    // yet filled in does not appear as missing hours.
    return entryOn(m_today) ? m_today : m_today.addDays(-1);
}

double WorkAccount::targetOfRange(const QDate& first, const QDate& last) const
{
    // Computes the target without visiting each day: for every version the part of the range it
    // covers is summed by weekday, then holidays and half days are corrected. Days before the
    // first version fall outside every part and add nothing.
    double sum = 0.0;
    for (size_t i = 0; i < m_versions.size(); ++i) {
        const WorkModelVersion& version = m_versions[i];
        const QDate from = std::max(first, version.validFrom);
        const QDate to = i + 1 < m_versions.size() ? std::min(last, m_versions[i + 1].validFrom.addDays(-1)) : last;
        if (from > to)
            continue;
        sum += weekdaySum(version, from, to);
        for (int year = from.year(); year <= to.year(); ++year) {
            const std::vector<QDate>& holidays = holidaysOf(year);
            for (auto h = std::lower_bound(holidays.begin(), holidays.end(), from); h != holidays.end() && *h <= to;
                 ++h)
                sum -= version.hoursOn(*h);
            // The weekday sum holds these days in full, so the missing share comes off: 8 hours
            // with a factor of 0.75 lose 2. If the day is a holiday, the loop above has already
            // removed all of its hours, and a second deduction would push the sum too low.
            for (const QDate half : {QDate(year, 12, 24), QDate(year, 12, 31)})
                if (half >= from && half <= to && !std::binary_search(holidays.begin(), holidays.end(), half))
                    sum -= version.hoursOn(half) * (1.0 - version.halfDayFactor);
        }
    }
    return sum;
}

double WorkAccount::balanceOfRange(const QDate& first, const QDate& last) const
{
    if (!hasModel())
        return 0.0;
    // Credits and target must cover the same days, so both use this clipped range; a range wholly
    // before the start or in the future gives 0.
    const QDate from = std::max(first, start());
    const QDate to = std::min(last, lastCountedDay());
    if (from > to)
        return 0.0;
    double credit = 0.0;
    TargetWalk walk(*this);
    // A whole work day credits its hours whatever the target is, so the walk is asked just for the
    // other entries. Skipping days does not disturb it, as the dates still ascend.
    for (auto entry = std::lower_bound(m_entries.begin(), m_entries.end(), from,
                                       [](const AccountEntry&e, const QDate&d) { return e.date < d; });
         entry != m_entries.end() && entry->date <= to; ++entry)
        credit += entry->kind == DayKind::Work && entry->secondHalf == DayKind::None
                      ? entry->hours
                      : creditOf(*entry, walk.target(entry->date));
    return credit - targetOfRange(from, to);
}

QDate WorkAccount::firstEntryDay() const
{
    // Year 0 means that nothing was carried. Otherwise the entries before 1 January of the carry's
    // year are already contained in its balance and must not be summed again.
    return m_carry.year == 0 ? start() : std::max(start(), QDate(m_carry.year, 1, 1));
}

double WorkAccount::accountAt(const QDate& day) const
{
    if (!hasModel())
        return 0.0;
    double sum = (m_carry.year == 0 ? 0.0 : m_carry.balance) + balanceOfRange(firstEntryDay(), day);
    // carryForward adds up balances without hour bookings, so the bookings of all years up to the
    // day are added here, including those before the carry's year.
    for (const AccountBooking& booking : m_bookings)
        if (booking.kind == BookingKind::Hours && booking.date <= day)
            sum += booking.value;
    return sum;
}

AccountMonth WorkAccount::month(int year, int month) const
{
    AccountMonth figures;
    if (!hasModel())
        return figures;
    const QDate first(year, month, 1);
    const QDate last = first.addDays(first.daysInMonth() - 1);
    // The target covers the whole month, but the balance stops at the last counted day, so in a
    // running month the two do not refer to the same days.
    figures.target = targetOfRange(first, last);
    figures.balance = balanceOfRange(first, last);
    // For the running month and for future ones this is the account as of today; bookings dated
    // later are left out.
    figures.account = accountAt(std::min(last, m_today));
    return figures;
}

AccountYearPass WorkAccount::yearPass(int year) const
{
    AccountYearPass pass;
    pass.year = year;
    if (!hasModel() || year < start().year())
        return pass;
    pass.balance = balanceOfRange(QDate(year, 1, 1), QDate(year, 12, 31));
    // After the first year the version valid on 1 January sets the entitlement, and a change
    // during the year has no effect on it. That version exists, since the account started in an
    // earlier year.
    pass.entitlement =
        year == start().year() ? firstYearEntitlement(m_versions.front()) : versionOn(QDate(year, 1, 1))->vacationDays;

    const QDate first = std::max(QDate(year, 1, 1), start());
    const QDate last(year, 12, 31);
    const QDate endOfMarch(year, 3, 31);
    TargetWalk walk(*this);
    for (auto entry = std::lower_bound(m_entries.begin(), m_entries.end(), first,
                                       [](const AccountEntry&e, const QDate&d) { return e.date < d; });
         entry != m_entries.end() && entry->date <= last; ++entry) {
        const double share = vacationShare(*entry);
        if (share == 0.0)
            continue;
        // Must come before walk.version() below, which returns the version found for the day asked
        // last.
        const double dayTarget = walk.target(entry->date);
        if (dayTarget <= 0.0) {
            // Counts entries, not days: a half day of vacation on a free day adds 1 as well.
            ++pass.vacationOnFreeDays;
            continue;
        }
        // Weighs the day by its target against the weekday's full hours: a whole "U" on 24
        // December with 8 hours and a factor of 0.5 uses 4 / 8 = 0.5 days. The target is above 0
        // here, so the divisor is not 0.
        const double used = share * dayTarget / walk.version()->hoursOn(entry->date);
        (entry->date <= m_today ? pass.taken : pass.planned) += used;
        // Planned days up to 31 March count too, so they protect carried days from lapsing just as
        // taken ones do.
        if (entry->date <= endOfMarch)
            pass.usedByEndOfMarch += used;
    }
    // The version valid on 31 March decides about lapsing. An account that starts after that day
    // has none, and nothing lapses in its first year.
    const WorkModelVersion* marchVersion = versionOn(endOfMarch);
    const bool lapse = marchVersion && marchVersion->carriedDaysLapse;
    pass.carriedDaysLapse = lapse && m_today > endOfMarch;
    pass.carriedDaysLapseAhead = lapse && m_today <= endOfMarch;
    return pass;
}

AccountYearDays accountYearDays(int year, std::span<const AccountEntry> entries, const QList<QDate>& holidays)
{
    // Condenses a year into sums by weekday that hold no hours of any model, so that yearPass can
    // apply a version to them without the entries. Holidays must be sorted, and entries with the
    // same date must be neighbours.
    AccountYearDays days;
    days.year = year;
    const qint64 first = QDate(year, 1, 1).toJulianDay();
    const qint64 april = QDate(year, 4, 1).toJulianDay();
    const qint64 christmasEve = QDate(year, 12, 24).toJulianDay();
    const auto isHoliday = [&](const QDate& day) { return std::binary_search(holidays.begin(), holidays.end(), day); };
    // Each weekday once per full week of the year, and once more among the days left over.
    const QDate january(year, 1, 1);
    const int length = january.daysInYear();
    for (int weekday = 0; weekday < 7; ++weekday)
        days.ordinaryDays[size_t(weekday)] =
            length / 7 + ((weekday - (january.dayOfWeek() - 1) + 7) % 7 < length % 7 ? 1 : 0);
    // A date listed twice is taken off once, at its last occurrence.
    for (auto holiday = holidays.begin(); holiday != holidays.end(); ++holiday)
        if (holiday->year() == year && (holiday + 1 == holidays.end() || holiday[1] != *holiday))
            --days.ordinaryDays[size_t(holiday->dayOfWeek() - 1)];
    for (const QDate yearEndDay : {QDate(year, 12, 24), QDate(year, 12, 31)})
        if (!isHoliday(yearEndDay)) {
            // These days leave the weekday counts because their target depends on the version's
            // factor. One that is a holiday was already taken off above and stays out of
            // yearEndDays, which is how yearPass recognises it.
            --days.ordinaryDays[size_t(yearEndDay.dayOfWeek() - 1)];
            days.yearEndDays.push_back(yearEndDay);
        }
    for (size_t i = 0; i < entries.size(); ++i) {
        const AccountEntry& entry = entries[i];
        const qint64 day = entry.date.toJulianDay();
        // Skips entries outside the year, christmasEve + 7 being 31 December, and of neighbours
        // with the same date all but the last, as the constructor does.
        if (day < first || day > christmasEve + 7 || (i + 1 < entries.size() && entries[i + 1].date == entry.date))
            continue;
        if (day == christmasEve || day == christmasEve + 7) {
            // Kept whole, since credit and vacation share need the day's own target. Their work
            // hours must not enter workHours, because creditOf adds them later.
            days.yearEnd.push_back(entry);
            continue;
        }
        // Stands before the holiday test, as hours worked on a holiday are credited in full.
        if (entry.kind == DayKind::Work)
            days.workHours += entry.hours;
        const double vacation = vacationShare(entry);
        if (isHoliday(entry.date)) {
            // A holiday has the target 0, so vacation on it credits nothing and uses no days; it
            // is just counted.
            days.vacationOnHolidays += vacation > 0.0 ? 1 : 0;
            continue;
        }
        const auto weekday = size_t(entry.date.dayOfWeek() - 1);
        // Shares of a target, not hours: a vacation day adds 1, a work day with a vacation half
        // adds 0.5, and yearPass multiplies the sum by the weekday's hours.
        days.creditedShares[weekday] += entry.secondHalf == DayKind::None
                                            ? creditedShare(entry.kind)
                                            : (creditedShare(entry.kind) + creditedShare(entry.secondHalf)) / 2;
        if (vacation > 0.0) {
            ++days.vacationEntries[weekday];
            (day < april ? days.vacationToMarch : days.vacationLater)[weekday] += vacation;
        }
    }
    return days;
}

std::optional<AccountYearPass> WorkAccount::yearPass(const AccountYearDays& days) const
{
    const QDate first(days.year, 1, 1);
    const QDate last(days.year, 12, 31);
    const WorkModelVersion* version = versionOn(first);
    // The sums do not tell which version an entry fell under or whether it lies in the future.
    // They therefore serve a finished year with a single version from 1 January to 31 December;
    // otherwise there is no result.
    if (!version || versionOn(last) != version || m_today <= last)
        return std::nullopt;
    AccountYearPass pass;
    pass.year = days.year;
    pass.entitlement = days.year == start().year() ? firstYearEntitlement(*version) : version->vacationDays;
    double credit = days.workHours;
    for (size_t weekday = 0; weekday < 7; ++weekday) {
        const double hours = version->weekdayHours[weekday];
        credit += days.creditedShares[weekday] * hours;
        // On an ordinary weekday with hours the target equals the full hours, so the shares are
        // the days used. A weekday without hours uses none, and its entries count as vacation on
        // free days.
        if (hours > 0.0) {
            pass.taken += days.vacationToMarch[weekday] + days.vacationLater[weekday];
            pass.usedByEndOfMarch += days.vacationToMarch[weekday];
        } else {
            pass.vacationOnFreeDays += days.vacationEntries[weekday];
        }
    }
    pass.vacationOnFreeDays += days.vacationOnHolidays;
    double target = 0.0;
    for (size_t weekday = 0; weekday < 7; ++weekday)
        target += days.ordinaryDays[weekday] * version->weekdayHours[weekday];
    const auto yearEndTarget = [&](const QDate& day) {
        // A year-end day absent from yearEndDays was a holiday when the sums were made.
        const bool holiday = std::find(days.yearEndDays.begin(), days.yearEndDays.end(), day) == days.yearEndDays.end();
        return holiday ? 0.0 : version->hoursOn(day) * version->halfDayFactor;
    };
    for (const QDate day : days.yearEndDays)
        target += yearEndTarget(day);
    // The same rules as in the walk over single entries, with the day's reduced target. These days
    // lie after March, so usedByEndOfMarch stays untouched.
    for (const AccountEntry& entry : days.yearEnd) {
        const double dayTarget = yearEndTarget(entry.date);
        credit += creditOf(entry, dayTarget);
        const double share = vacationShare(entry);
        if (share == 0.0)
            continue;
        if (dayTarget <= 0.0)
            ++pass.vacationOnFreeDays;
        else
            pass.taken += share * dayTarget / version->hoursOn(entry.date);
    }
    pass.balance = credit - target;
    // The year has ended, so 1 April has come.
    pass.carriedDaysLapse = version->carriedDaysLapse;
    return pass;
}

AccountYear vacationFigures(const AccountYearPass& pass, double carried, const std::vector<AccountBooking>& bookings)
{
    AccountYear figures;
    figures.entitlement = pass.entitlement;
    figures.carried = carried;
    // Vacation bookings count in the year of their date, whatever the day, so one dated later in
    // the year is included at once.
    for (const AccountBooking& booking : bookings)
        if (booking.kind == BookingKind::VacationDays && booking.date.year() == pass.year)
            figures.booked += booking.value;
    figures.taken = pass.taken;
    figures.planned = pass.planned;
    figures.vacationOnFreeDays = pass.vacationOnFreeDays;
    // Days taken use the carried days first; what is left of them lapses after 31 March.
    if (pass.carriedDaysLapse)
        figures.lapsed = std::max(0.0, carried - pass.usedByEndOfMarch);
    // Example: an entitlement of 30, 5 carried, 12 taken and 3 of them by the end of March: 2
    // lapse, and 30 + 5 - 12 - 2 = 21 are left.
    figures.left =
        figures.entitlement + figures.carried + figures.booked - figures.taken - figures.planned - figures.lapsed;
    // Until then the same days are still part of what is left, and never more than it.
    if (pass.carriedDaysLapseAhead)
        figures.lapsing = std::clamp(carried - pass.usedByEndOfMarch, 0.0, std::max(0.0, figures.left));
    return figures;
}

AccountCarry carryForward(AccountCarry carry, int toYear, const std::function<AccountYearPass(int year)>& passOf,
                          const std::vector<AccountBooking>& bookings)
{
    // The years must run in order, because what is left of one is the carried amount of the next.
    // The year toYear itself is not included.
    for (; carry.year < toYear; ++carry.year) {
        const AccountYearPass pass = passOf(carry.year);
        carry.vacationLeft = vacationFigures(pass, carry.vacationLeft, bookings).left;
        carry.balance += pass.balance;
    }
    carry.year = toYear;
    return carry;
}

AccountCarry WorkAccount::carryInto(int year) const
{
    if (!hasModel())
        return AccountCarry{year, 0.0, 0.0};
    // From the carry's year on when the account starts there, else from the first version's year with nothing.
    const AccountCarry from = m_carry.year > start().year() ? m_carry : AccountCarry{start().year(), 0.0, 0.0};
    return carryForward(
        from, year, [this](int passed) { return yearPass(passed); }, m_bookings);
}

AccountYear WorkAccount::year(int year) const
{
    if (!hasModel() || year < start().year())
        return AccountYear();
    const AccountYearPass pass = yearPass(year);
    // carryInto stops before this year, so its own vacation is counted once, through the pass.
    AccountYear figures = vacationFigures(pass, carryInto(year).vacationLeft, m_bookings);
    figures.target = targetOfRange(QDate(year, 1, 1), QDate(year, 12, 31));
    figures.balance = pass.balance;
    for (const AccountBooking& booking : m_bookings)
        if (booking.kind == BookingKind::Hours && booking.date.year() == year)
            figures.bookedHours += booking.value;
    return figures;
}

QString accountHoursText(double hours)
{
    // Rounding comes first so that a tiny negative value such as -0.001 becomes zero and is then
    // replaced by a plain 0.0; otherwise the text would read "-0,00".
    const double rounded = std::round(hours * 100.0) / 100.0;
    return QString::number(rounded == 0.0 ? 0.0 : rounded, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString signedAccountHoursText(double hours)
{
    const QString text = accountHoursText(hours);
    // The sign follows the rounded text, not the number: 0.003 reads "0,00" and gets no plus.
    return text.startsWith(QLatin1Char('-')) || text == QLatin1String("0,00") ? text : QLatin1Char('+') + text;
}

QString vacationDaysText(double days)
{
    return germanNumberText(days);
}

QString signedVacationDaysText(double days)
{
    const QString text = vacationDaysText(days);
    // A positive value whose text is "0" gets no plus; a negative value's text is returned
    // unchanged.
    return days > 0.0 && text != QLatin1String("0") ? QLatin1Char('+') + text : text;
}

QString incompleteAccountText(const UnreadableAccountRows& rows)
{
    if (rows.isEmpty())
        return QString();
    QStringList parts;
    const qsizetype versions = rows.versions.size();
    const qsizetype bookings = rows.bookings.size();
    if (versions > 0)
        parts << (versions == 1 ? QStringLiteral("1 Version des Arbeitszeitmodells")
                                : QStringLiteral("%1 Versionen des Arbeitszeitmodells").arg(versions));
    if (bookings > 0)
        parts << (bookings == 1 ? QStringLiteral("1 Buchung") : QStringLiteral("%1 Buchungen").arg(bookings));
    // The singular verb fits one unread row in total; one version and one booking together already
    // take the plural.
    const bool one = versions + bookings == 1;
    return QStringLiteral("Arbeitszeitkonto unvollständig: %1 %2 nicht gelesen werden.")
        .arg(parts.join(QStringLiteral(" und ")), one ? QStringLiteral("kann") : QStringLiteral("können"));
}

QStringList accountMonthTexts(const AccountMonth& month)
{
    return {
        QStringLiteral("Sollstunden: ") + accountHoursText(month.target),
        QStringLiteral("Saldo bis heute: ") + signedAccountHoursText(month.balance),
        QStringLiteral("Arbeitszeitkonto: ") + signedAccountHoursText(month.account),
    };
}

QStringList accountYearTexts(const AccountYear& year)
{
    QStringList texts = {
        QStringLiteral("Sollstunden: ") + accountHoursText(year.target),
        QStringLiteral("Saldo bis heute: ") + signedAccountHoursText(year.balance),
        QStringLiteral("Buchungen Stunden: ") + signedAccountHoursText(year.bookedHours),
        QStringLiteral("Urlaubsanspruch: ") + vacationDaysText(year.entitlement),
        QStringLiteral("Resturlaub Vorjahr: ") + vacationDaysText(year.carried),
        QStringLiteral("Buchungen Urlaub: ") + signedVacationDaysText(year.booked),
        QStringLiteral("Urlaub genommen (angerechnete Tage): ") + vacationDaysText(year.taken),
        QStringLiteral("Urlaub geplant (angerechnete Tage): ") + vacationDaysText(year.planned),
        QStringLiteral("Verfallen: ") + vacationDaysText(year.lapsed),
        QStringLiteral("Resturlaub: ") + vacationDaysText(year.left),
    };
    // This row and the next appear just when they have something to show, so the list has ten to
    // twelve rows.
    if (year.lapsing > 0.0)
        texts.append(QStringLiteral("davon verfallen am 31.03.: ") + vacationDaysText(year.lapsing));
    if (year.vacationOnFreeDays != 0)
        texts.append(QStringLiteral("Urlaub an arbeitsfreien Tagen: ") + QString::number(year.vacationOnFreeDays));
    return texts;
}
