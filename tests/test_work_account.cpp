// The working-time and vacation account: the checks of its rules on small models, and a comparison with an
// independent per-day model over several years of random models, entries and bookings.

#include "EntryValues.h"
#include "calendar/Holidays.h"
#include "core/DayId.h"
#include "core/ReportHours.h"
#include "core/StartOfUse.h"
#include "core/WorkAccount.h"
#include "storage/PlanBackup.h"
#include "storage/WorkAccountReading.h"
#include "storage/WorkModelStore.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace {

constexpr HolidayRegion Berlin = HolidayRegion::Berlin;

// Hours Mo to So.
WorkModelVersion version(const QDate& from, std::array<double, 7> hours, double vacationDays = 30.0,
                         double halfDayFactor = 1.0, bool lapse = false)
{
    // The defaults switch the special rules off: a factor of 1 leaves 24 and 31 December at their
    // full target, and carried vacation days do not lapse. A test names only what it is about.
    WorkModelVersion v;
    v.validFrom = from;
    v.weekdayHours = hours;
    v.vacationDays = vacationDays;
    v.halfDayFactor = halfDayFactor;
    v.carriedDaysLapse = lapse;
    return v;
}

// Index 0 is Monday, so Saturday and Sunday are the two zeros and a week without a holiday has a
// target of 40 hours.
const std::array<double, 7> FullWeek = {8, 8, 8, 8, 8, 0, 0};

// The hours go in as text, as a user would type them ("8,5"), and accountEntry turns them into an
// entry. Letters that need no hours leave the text empty.
AccountEntry entry(const QDate& date, const char* kennung, const char* stunden = "")
{
    return accountEntry(date, QString::fromUtf8(kennung), QString::fromUtf8(stunden));
}

HolidaysOfYear holidaysOf(HolidayRegion region)
{
    return [region](int year) { return holidayDates(region, year); };
}

// Vacation days from first to last on every day with a target.
void takeVacation(std::vector<AccountEntry>& entries, const QDate& first, const QDate& last)
{
    for (QDate d = first; d <= last; d = d.addDays(1))
        if (d.dayOfWeek() <= 5 && !::isHoliday(Berlin, d))
            entries.push_back(entry(d, "U"));
}

// ---- the independent model: every rule day by day, as the rules are written ----

struct NaiveModel
{
    std::vector<WorkModelVersion> versions; // sorted by date
    std::vector<AccountBooking> bookings;
    std::map<QDate, std::pair<QString, QString>> entries; // Kennung, Stunden
    std::map<QDate, QString> halves;                      // the letter of a half day's second half
    HolidayRegion region = Berlin;
    // Handed in instead of taken from the clock. It decides which days count, whether vacation is
    // taken or planned, and whether carried days have lapsed.
    QDate today;

    QDate start() const { return versions.front().validFrom; }

    // Gives null for a day before the first version. The pointer leads into versions, so it holds
    // only until that vector changes.
    const WorkModelVersion* validOn(const QDate& d) const
    {
        const WorkModelVersion* found = nullptr;
        // There is no early exit: with ascending dates the last match is the latest version begun
        // on or before the day.
        for (const WorkModelVersion& v : versions)
            if (v.validFrom <= d)
                found = &v;
        return found;
    }

    // The plain hours of the weekday, without holidays or the half-day factor. Qt counts Monday as
    // 1, hence the minus 1. The day must not lie before start(), because validOn() gives null
    // there.
    double weekdayHours(const QDate& d) const { return validOn(d)->weekdayHours[d.dayOfWeek() - 1]; }

    double S(const QDate& d) const
    {
        // The statutory holidays: a Sunday the plan only names keeps its hours.
        if (!validOn(d) || holidayDates(region, d.year()).contains(d))
            return 0;
        double h = weekdayHours(d);
        if (d.month() == 12 && (d.day() == 24 || d.day() == 31))
            h *= validOn(d)->halfDayFactor;
        return h;
    }

    // Trimming makes " A " count as "A". A day without an entry gives an empty text, which matches
    // none of the letters.
    QString letter(const QDate& d) const
    {
        const auto it = entries.find(d);
        return it == entries.end() ? QString() : it->second.first.trimmed();
    }

    // The second half of a day: U, K or F beside a first half of A, U, K or F that is not the same; else none.
    QString secondHalf(const QDate& d) const
    {
        const auto it = halves.find(d);
        const QString h = it == halves.end() ? QString() : it->second.trimmed();
        const QStringList absences{"U", "K", "F"};
        return absences.contains(h) && h != letter(d) &&
                       (letter(d) == QLatin1String("A") || absences.contains(letter(d)))
                   ? h
                   : QString();
    }

    double G(const QDate& d) const
    {
        const QString k = letter(d);
        const QString h = secondHalf(d);
        if (!h.isEmpty()) {
            double g = k == QLatin1String("A") ? reportRowHours(entries.at(d).second) : 0.0;
            for (const QString& half : {k, h})
                if (half == QLatin1String("U") || half == QLatin1String("K"))
                    g += S(d) / 2;
            return g;
        }
        if (k == QLatin1String("A"))
            return reportRowHours(entries.at(d).second);
        if (k == QLatin1String("U") || k == QLatin1String("K"))
            return S(d);
        return 0;
    }

    // The vacation days the entry of a day takes: a whole U one, each U half a half.
    double vacationDays(const QDate& d) const
    {
        const QString h = secondHalf(d);
        if (h.isEmpty())
            return letter(d) == QLatin1String("U") ? 1.0 : 0.0;
        return (letter(d) == QLatin1String("U") ? 0.5 : 0.0) + (h == QLatin1String("U") ? 0.5 : 0.0);
    }

    // Past days count with or without an entry, today only once it has one, and future days not at
    // all. A letter without a meaning is still an entry and makes today count.
    bool counted(const QDate& d) const { return d >= start() && (d < today || (d == today && entries.count(d))); }

    // Adds up from the first day of the model on every call. That is slow, but no intermediate
    // result is kept that could hide a mistake.
    double account(const QDate& end) const
    {
        double sum = 0;
        for (QDate d = start(); d <= end; d = d.addDays(1))
            if (counted(d))
                sum += G(d) - S(d);
        // Hour bookings count by their date alone, even one dated before the first version.
        // Bookings of vacation days belong to year() and are left out.
        for (const AccountBooking& b : bookings)
            if (b.kind == BookingKind::Hours && b.date <= end)
                sum += b.value;
        return sum;
    }

    // The target covers the whole month, including days still to come, while the balance takes
    // only the days that count so far. In a running month the two therefore cover different spans.
    AccountMonth month(int y, int m) const
    {
        AccountMonth r;
        const QDate first(y, m, 1);
        const QDate last(y, m, first.daysInMonth());
        for (QDate d = first; d <= last; d = d.addDays(1)) {
            r.target += S(d);
            if (counted(d))
                r.balance += G(d) - S(d);
        }
        // Cutting at today keeps bookings dated later out of the account. A future month thus
        // shows the account as of today.
        r.account = account(std::min(last, today));
        return r;
    }

    AccountYear year(int y) const
    {
        AccountYear r;
        double carried = 0;
        for (int year = start().year(); year <= y; ++year) {
            r = AccountYear();
            r.carried = carried;
            if (year == start().year()) {
                const WorkModelVersion& v = versions.front();
                if (v.validFrom <= QDate(year, 7, 1)) {
                    r.entitlement = v.vacationDays;
                } else {
                    int months = 0;
                    for (int m = 1; m <= 12; ++m)
                        months += QDate(year, m, 1) >= v.validFrom;
                    const double share = v.vacationDays * months / 12;
                    const double whole = std::floor(share);
                    r.entitlement = share - whole >= 0.5 - 1e-9 ? whole + 1 : whole;
                }
            } else {
                r.entitlement = validOn(QDate(year, 1, 1))->vacationDays;
            }
            for (const AccountBooking& b : bookings)
                if (b.kind == BookingKind::VacationDays && b.date.year() == year)
                    r.booked += b.value;
            double usedInFirstQuarter = 0;
            for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1)) {
                if (d < start() || vacationDays(d) == 0)
                    continue;
                if (S(d) == 0) {
                    ++r.vacationOnFreeDays;
                    continue;
                }
                const double used = vacationDays(d) * S(d) / weekdayHours(d);
                if (d <= today)
                    r.taken += used;
                else
                    r.planned += used;
                if (d.month() <= 3)
                    usedInFirstQuarter += used;
            }
            const WorkModelVersion* march = validOn(QDate(year, 3, 31));
            if (march && march->carriedDaysLapse && today >= QDate(year, 4, 1) && carried > usedInFirstQuarter)
                r.lapsed = carried - usedInFirstQuarter;
            r.left = r.entitlement + r.carried + r.booked - r.taken - r.planned - r.lapsed;
            carried = r.left;
        }
        if (y < start().year())
            return AccountYear();
        for (QDate d(y, 1, 1); d.year() == y; d = d.addDays(1)) {
            r.target += S(d);
            if (counted(d))
                r.balance += G(d) - S(d);
        }
        return r;
    }
};

// The two sides add the same figures in a different order and may differ in the last bits. The
// tolerance lies far below the quarter hours and half days the random models are made of.
bool near(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<AccountEntry>)

class TestWorkAccount : public QObject
{
    Q_OBJECT

private slots:
    // Mo-Do 8 h, Fr 6 h in Berlin: Good Friday takes 6 h off its week, Easter Monday 8 h off its own.
    void easterWeeks_data()
    {
        QTest::addColumn<QDate>("monday");
        QTest::addColumn<double>("target");
        // The week without a holiday has 4 * 8 + 6 = 38 hours. Good Friday on 29 March leaves 32,
        // and Easter Monday on 1 April leaves 30.
        QTest::newRow("Good Friday 2024") << QDate(2024, 3, 25) << 32.0;
        QTest::newRow("Easter Monday 2024") << QDate(2024, 4, 1) << 30.0;
        QTest::newRow("Good Friday 2025") << QDate(2025, 4, 14) << 32.0;
        QTest::newRow("Easter Monday 2025") << QDate(2025, 4, 21) << 30.0;
        QTest::newRow("a week without holiday") << QDate(2025, 5, 12) << 38.0;
    }
    void easterWeeks()
    {
        QFETCH(QDate, monday);
        QFETCH(double, target);
        const WorkAccount account({version(QDate(2020, 1, 1), {8, 8, 8, 8, 6, 0, 0})}, {}, {}, holidaysOf(Berlin),
                                  QDate(2030, 1, 1));
        QCOMPARE(account.targetOfRange(monday, monday.addDays(6)), target);
        // The range and the single days are asked for separately and must agree, so that a holiday
        // is not missed or taken off twice in one of them.
        double byDay = 0;
        for (int i = 0; i < 7; ++i)
            byDay += account.target(monday.addDays(i));
        QCOMPARE(byDay, target);
    }

    // With Sunday hours, a Sunday the plan names keeps its target unless the state's law makes it a holiday:
    // Easter and Whit Sunday in Brandenburg, never Totensonntag or Volkstrauertag.
    void namedSundays_data()
    {
        QTest::addColumn<int>("region");
        QTest::addColumn<QDate>("sunday");
        QTest::addColumn<double>("target");
        QTest::newRow("Ostersonntag, Brandenburg") << int(HolidayRegion::Brandenburg) << QDate(2026, 4, 5) << 0.0;
        QTest::newRow("Ostersonntag, Berlin") << int(Berlin) << QDate(2026, 4, 5) << 5.0;
        QTest::newRow("Pfingstsonntag, Brandenburg") << int(HolidayRegion::Brandenburg) << QDate(2026, 5, 24) << 0.0;
        QTest::newRow("Pfingstsonntag, Bayern") << int(HolidayRegion::Bayern) << QDate(2026, 5, 24) << 5.0;
        QTest::newRow("Volkstrauertag, Brandenburg") << int(HolidayRegion::Brandenburg) << QDate(2026, 11, 15) << 5.0;
        QTest::newRow("Totensonntag, Berlin") << int(Berlin) << QDate(2026, 11, 22) << 5.0;
    }
    void namedSundays()
    {
        QFETCH(int, region);
        QFETCH(QDate, sunday);
        QFETCH(double, target);
        const WorkAccount account({version(QDate(2026, 1, 1), {8, 8, 8, 8, 8, 0, 5})}, {}, {},
                                  holidaysOf(HolidayRegion(region)), QDate(2027, 1, 1));
        QCOMPARE(account.target(sunday), target);
        // With the Monday after it, which Easter and Whit Monday take off everywhere.
        const double monday = sunday.month() == 11 ? 8.0 : 0.0;
        QCOMPARE(account.targetOfRange(sunday, sunday.addDays(1)), target + monday);
    }

    // Mo 8, Di 8, Mi 4, Do-So 0: a vacation day credits its target and uses one day, a day off costs the target,
    // work on a day without target counts in full, and a working day without an entry costs its target.
    void creditsOfOneWeek()
    {
        const QDate monday(2024, 6, 3);
        // Monday, Thursday and Friday have no entry on purpose. Only Monday costs anything, since
        // the other two have no target.
        const std::vector<AccountEntry> entries = {entry(monday.addDays(1), "U"), entry(monday.addDays(2), "F"),
                                                   entry(monday.addDays(5), "A", "3,0")};
        const WorkAccount account({version(QDate(2024, 6, 1), {8, 8, 4, 0, 0, 0, 0})}, {}, entries, holidaysOf(Berlin),
                                  QDate(2024, 6, 30));
        QCOMPARE(account.credited(monday.addDays(1)), 8.0);
        QCOMPARE(account.dayBalance(monday.addDays(1)), 0.0);
        // The difference between two consecutive evenings isolates a single day: Wednesday off
        // costs its 4 hours, and Saturday's work adds its 3.
        QCOMPARE(account.accountAt(monday.addDays(2)) - account.accountAt(monday.addDays(1)), -4.0);
        QCOMPARE(account.accountAt(monday.addDays(5)) - account.accountAt(monday.addDays(4)), 3.0);
        // The model begins on Saturday 1 June. That weekend has no target, so Monday's missing 8
        // hours are the whole account.
        QCOMPARE(account.accountAt(monday), -8.0);
        // Only the U of Tuesday uses vacation; the F of Wednesday uses none.
        QCOMPARE(account.year(2024).taken, 1.0);
        QCOMPARE(account.year(2024).vacationOnFreeDays, 0);
    }

    // A new version changes the days from its date on, never those before it.
    void versionFromJuly()
    {
        // The later version is given first on purpose: the order in which versions are handed over
        // must not matter.
        const WorkAccount account(
            {version(QDate(2024, 7, 1), {4, 4, 4, 4, 4, 0, 0}), version(QDate(2024, 1, 1), FullWeek)}, {}, {},
            holidaysOf(Berlin), QDate(2025, 1, 1));
        QCOMPARE(account.target(QDate(2024, 6, 28)), 8.0);
        QCOMPARE(account.target(QDate(2024, 7, 1)), 4.0);
        // The range runs over the change on Monday 1 July, one week of five days on each side: 40
        // + 20 = 60 hours.
        QCOMPARE(account.targetOfRange(QDate(2024, 6, 24), QDate(2024, 7, 7)), 5 * 8.0 + 5 * 4.0);
        QCOMPARE(account.month(2024, 6).target, 20 * 8.0);
        QCOMPARE(account.month(2024, 7).target, 23 * 4.0);
        // A Friday before the first version has no target, though the weekday has hours in both
        // versions.
        QCOMPARE(account.target(QDate(2023, 12, 29)), 0.0);
    }

    // 24 December 2026 is a Thursday: with Halbtage "0,5" its target is half a day, and a vacation day there uses
    // half a day; with "0" it has no target, and vacation on it uses nothing and is reported.
    void christmasEve()
    {
        const QDate eve(2026, 12, 24);
        // Seven days after 24 December is 31 December, the other day the factor applies to. It is
        // a Thursday too.
        const std::vector<AccountEntry> entries = {entry(eve, "U"), entry(eve.addDays(7), "U")};
        const WorkAccount half({version(QDate(2026, 1, 1), FullWeek, 30, 0.5)}, {}, entries, holidaysOf(Berlin),
                               QDate(2027, 1, 1));
        QCOMPARE(half.target(eve), 4.0);
        QCOMPARE(half.credited(eve), 4.0);
        QCOMPARE(half.target(eve.addDays(1)), 0.0);
        // Monday to Wednesday give 24, the 24th gives 4, the 25th is a holiday followed by a
        // weekend, the 28th to 30th give 24 and the 31st gives 4: 56 hours.
        QCOMPARE(half.targetOfRange(QDate(2026, 12, 21), QDate(2026, 12, 31)), 3 * 8.0 + 4.0 + 3 * 8.0 + 4.0);
        // Two vacation days on half days use 0.5 each.
        QCOMPARE(half.year(2026).taken, 1.0);

        const WorkAccount none({version(QDate(2026, 1, 1), FullWeek, 30, 0.0)}, {}, entries, holidaysOf(Berlin),
                               QDate(2027, 1, 1));
        QCOMPARE(none.target(eve), 0.0);
        QCOMPARE(none.year(2026).taken, 0.0);
        // Both vacation days now lie on days whose target the factor made zero, so they are
        // counted here instead of in taken.
        QCOMPARE(none.year(2026).vacationOnFreeDays, 2);
        QVERIFY(accountYearTexts(none.year(2026)).contains(QStringLiteral("Urlaub an arbeitsfreien Tagen: 2")));

        // Where 24 December is a holiday it has no target at all, by day and in a range.
        const WorkAccount holiday(
            {version(QDate(2026, 1, 1), FullWeek, 30, 0.5)}, {}, {},
            [](int year) { return QList<QDate>{QDate(year, 12, 24)}; }, QDate(2027, 1, 1));
        // The holiday comes before the factor: the target is 0, not the half day of 4 hours.
        QCOMPARE(holiday.target(eve), 0.0);
        // This calendar has no other holiday: 25 December counts in full, 31 December half.
        QCOMPARE(holiday.targetOfRange(eve, eve.addDays(7)), 8.0 + 3 * 8.0 + 4.0);
    }

    // The entitlement of the first version's year: the whole when it begins on or before 1 July, otherwise a
    // twelfth for each full month left, at least one half rounded up to a whole day, less dropped.
    void firstYearEntitlement_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<double>("days");
        QTest::addColumn<double>("entitlement");
        // 30 * 3 / 12 = 7.5, which rounds up to 8.
        QTest::newRow("30 from 1 October") << QDate(2024, 10, 1) << 30.0 << 8.0;
        QTest::newRow("30 from 1 July") << QDate(2024, 7, 1) << 30.0 << 30.0;
        QTest::newRow("30 from 2 July") << QDate(2024, 7, 2) << 30.0 << 13.0;
        QTest::newRow("30 from 1 December") << QDate(2024, 12, 1) << 30.0 << 3.0;
        // After 1 December no full month is left, so the share is 0, while a start one day earlier
        // still gives 2.5, rounded to 3.
        QTest::newRow("30 from 2 December") << QDate(2024, 12, 2) << 30.0 << 0.0;
        QTest::newRow("30 from 1 January") << QDate(2024, 1, 1) << 30.0 << 30.0;
        QTest::newRow("30 from 2 January") << QDate(2024, 1, 2) << 30.0 << 30.0;
        QTest::newRow("30 from 1 August") << QDate(2024, 8, 1) << 30.0 << 13.0;
        QTest::newRow("30 from 15 November") << QDate(2024, 11, 15) << 30.0 << 3.0;
        QTest::newRow("30 from 31 December") << QDate(2024, 12, 31) << 30.0 << 0.0;
        QTest::newRow("24 from 2 July") << QDate(2024, 7, 2) << 24.0 << 10.0;
        QTest::newRow("24 from 1 September") << QDate(2024, 9, 1) << 24.0 << 8.0;
        // 25 * 5 / 12 is about 10.42 and rounds down to 10; the row with 24 days gives exactly 10
        // without rounding.
        QTest::newRow("25 from 2 July") << QDate(2024, 7, 2) << 25.0 << 10.0;
        QTest::newRow("25 from 1 October") << QDate(2024, 10, 1) << 25.0 << 6.0;
        QTest::newRow("25 from 1 July") << QDate(2024, 7, 1) << 25.0 << 25.0;
        // 27.5 * 3 / 12 = 6.875 becomes 7. A start by 1 July keeps the half day, because only a
        // share is rounded.
        QTest::newRow("27,5 from 1 October") << QDate(2024, 10, 1) << 27.5 << 7.0;
        QTest::newRow("27,5 from 1 August") << QDate(2024, 8, 1) << 27.5 << 11.0;
        QTest::newRow("27,5 from 1 March") << QDate(2024, 3, 1) << 27.5 << 27.5;
        QTest::newRow("20 from 1 December") << QDate(2024, 12, 1) << 20.0 << 2.0;
        QTest::newRow("20 from 1 November") << QDate(2024, 11, 1) << 20.0 << 3.0;
    }
    void firstYearEntitlement()
    {
        QFETCH(QDate, from);
        QFETCH(double, days);
        QFETCH(double, entitlement);
        // A later version with other Urlaubstage counts from the next 1 January only.
        const WorkAccount account({version(from, FullWeek, days), version(QDate(2024, 12, 31), FullWeek, 12)}, {}, {},
                                  holidaysOf(Berlin), QDate(2024, 6, 1));
        QCOMPARE(account.year(2024).entitlement, entitlement);
        // No vacation and no bookings are given, so the whole entitlement is left and moves on
        // into 2025.
        QCOMPARE(account.year(2024).left, entitlement);
        // The version of 31 December 2024 is the one valid on 1 January 2025, so its 12 days apply
        // there although 2024 keeps its own figure.
        QCOMPARE(account.year(2025).entitlement, 12.0);
        QCOMPARE(account.year(2025).carried, entitlement);
        QCOMPARE(account.year(2023).entitlement, 0.0);
    }

    // The start of use books what the user knows: the hours over and the days left on the first day. The year's
    // "Resturlaub" is then the days left, whatever share of the year the program grants from that day, and the
    // year's rows show the bookings, so that they add up.
    void startOfUse_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<double>("days");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("vacationBooking");
        QTest::addColumn<QString>("bookingRow");
        QTest::newRow("1 December, the share 2,5 rounded up")
            << QDate(2026, 12, 1) << 30.0 << 3.0 << 0.0 << QStringLiteral("Buchungen Urlaub: 0");
        QTest::newRow("1 December, 5 left")
            << QDate(2026, 12, 1) << 30.0 << 5.0 << 2.0 << QStringLiteral("Buchungen Urlaub: +2");
        QTest::newRow("1 September") << QDate(2026, 9, 1) << 30.0 << 12.0 << 2.0
                                     << QStringLiteral("Buchungen Urlaub: +2");
        QTest::newRow("2 July, fewer left than granted")
            << QDate(2026, 7, 2) << 25.0 << 4.5 << -5.5 << QStringLiteral("Buchungen Urlaub: -5,5");
        QTest::newRow("1 March, the whole year granted")
            << QDate(2026, 3, 1) << 30.0 << 34.5 << 4.5 << QStringLiteral("Buchungen Urlaub: +4,5");
    }
    void startOfUse()
    {
        QFETCH(QDate, from);
        QFETCH(double, days);
        QFETCH(double, left);
        QFETCH(double, vacationBooking);
        QFETCH(QString, bookingRow);
        const WorkModelVersion first = version(from, FullWeek, days);
        std::vector<AccountBooking> bookings = startOfUseBookings(first, {12.0, left}, {});
        QCOMPARE(bookings.size(), vacationBooking == 0.0 ? size_t(1) : size_t(2));
        QCOMPARE(bookings[0].kind, BookingKind::Hours);
        QCOMPARE(bookings[0].value, 12.0);
        if (bookings.size() == 2)
            QCOMPARE(bookings[1].value, vacationBooking);
        for (size_t i = 0; i < bookings.size(); ++i) {
            QCOMPARE(bookings[i].date, from);
            bookings[i].id = qint64(i) + 1;
        }
        QCOMPARE(storedStartOfUse(first, bookings).vacationLeft, left);
        QCOMPARE(storedStartOfUse(first, bookings).hours, 12.0);

        const WorkAccount account({first}, bookings, {}, holidaysOf(Berlin), from);
        const AccountYear year = account.year(from.year());
        QCOMPARE(year.left, left);
        QCOMPARE(account.month(from.year(), from.month()).account, 12.0);
        const QStringList texts = accountYearTexts(year);
        QVERIFY(texts.contains(QStringLiteral("Buchungen Stunden: +12,00")));
        QVERIFY(texts.contains(bookingRow));

        // Booked again, the stored start bookings change in their place; one that becomes 0 stays, at 0.
        const std::vector<AccountBooking> again = startOfUseBookings(first, {0.0, left + 1.0}, bookings);
        QCOMPARE(again.size(), size_t(2));
        QCOMPARE(again[0].id, qint64(1));
        QCOMPARE(again[0].value, 0.0);
        QCOMPARE(again[1].id, bookings.size() == 2 ? qint64(2) : qint64(0));
        QCOMPARE(again[1].value, vacationBooking + 1.0);

        // When the first version moves, its start bookings move with it.
        const WorkModelVersion later = version(from.addDays(1), FullWeek, days);
        const std::vector<AccountBooking> moved = startOfUseBookings(later, {12.0, left}, bookings);
        QCOMPARE(moved[0].id, qint64(1));
        QCOMPARE(moved[0].date, later.validFrom);
    }

    // The fields read as the booking's value would, an empty one as 0; a wrong one is named.
    void startOfUseFields()
    {
        const StartOfUse read = checkedStartOfUse(QStringLiteral("-8,5"), QString());
        QCOMPARE(read.hours, -8.5);
        QCOMPARE(read.vacationLeft, 0.0);
        QCOMPARE(checkedStartOfUse(QString(), QStringLiteral("4,5")).vacationLeft, 4.5);
        for (const auto& [hours, days, field] :
             {std::tuple{"8.5", "", "Stunden-Übertrag"}, std::tuple{"", "zwei", "Resturlaub am Starttag"}}) {
            try {
                checkedStartOfUse(QString::fromUtf8(hours), QString::fromUtf8(days));
                QFAIL("a wrong field was read");
            } catch (const std::runtime_error& error) {
                QVERIFY2(QString::fromUtf8(error.what())
                             .startsWith(QStringLiteral("Feld \"%1\"").arg(QString::fromUtf8(field))),
                         error.what());
            }
        }
    }

    // Verfall "J": 5 days left on 31 December, 2 taken (or planned) in February, the other 3 lapse on 1 April, and
    // until then "Resturlaub" says so; with "N" they stay. The carry goes on into the year after.
    void carryOverLapses_data()
    {
        QTest::addColumn<bool>("lapse");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("texts2025");
        QTest::addColumn<double>("carried2026");
        QTest::newRow("J, on 31 March") << true << QDate(2025, 3, 31)
                                        << QStringList{"Urlaubsanspruch: 25",
                                                       "Resturlaub Vorjahr: 5",
                                                       "Buchungen Urlaub: 0",
                                                       "Urlaub genommen (angerechnete Tage): 2",
                                                       "Urlaub geplant (angerechnete Tage): 1",
                                                       "Verfallen: 0",
                                                       "Resturlaub: 27",
                                                       "davon verfallen am 31.03.: 3"}
                                        << 27.0;
        QTest::newRow("J, on 1 January") << true << QDate(2025, 1, 1)
                                         << QStringList{"Urlaubsanspruch: 25",
                                                        "Resturlaub Vorjahr: 5",
                                                        "Buchungen Urlaub: 0",
                                                        "Urlaub genommen (angerechnete Tage): 0",
                                                        "Urlaub geplant (angerechnete Tage): 3",
                                                        "Verfallen: 0",
                                                        "Resturlaub: 27",
                                                        "davon verfallen am 31.03.: 3"}
                                         << 27.0;
        QTest::newRow("J, on 1 April") << true << QDate(2025, 4, 1)
                                       << QStringList{"Urlaubsanspruch: 25",
                                                      "Resturlaub Vorjahr: 5",
                                                      "Buchungen Urlaub: 0",
                                                      "Urlaub genommen (angerechnete Tage): 2",
                                                      "Urlaub geplant (angerechnete Tage): 1",
                                                      "Verfallen: 3",
                                                      "Resturlaub: 24"}
                                       << 24.0;
        QTest::newRow("N, on 1 April") << false << QDate(2025, 4, 1)
                                       << QStringList{"Urlaubsanspruch: 25",
                                                      "Resturlaub Vorjahr: 5",
                                                      "Buchungen Urlaub: 0",
                                                      "Urlaub genommen (angerechnete Tage): 2",
                                                      "Urlaub geplant (angerechnete Tage): 1",
                                                      "Verfallen: 0",
                                                      "Resturlaub: 27"}
                                       << 27.0;
    }
    void carryOverLapses()
    {
        QFETCH(bool, lapse);
        QFETCH(QDate, today);
        QFETCH(QStringList, texts2025);
        QFETCH(double, carried2026);
        std::vector<AccountEntry> entries;
        takeVacation(entries, QDate(2024, 6, 3), QDate(2024, 6, 28)); // 20 days in June 2024
        takeVacation(entries, QDate(2025, 2, 10), QDate(2025, 2, 11));
        takeVacation(entries, QDate(2025, 8, 4), QDate(2025, 8, 4)); // planned
        const WorkAccount account({version(QDate(2024, 1, 1), FullWeek, 25, 1, lapse)}, {}, entries, holidaysOf(Berlin),
                                  today);
        QCOMPARE(account.year(2024).left, 5.0);
        const QStringList texts = accountYearTexts(account.year(2025)).mid(3);
        QCOMPARE(texts, texts2025);
        QCOMPARE(account.year(2026).carried, carried2026);
    }

    // The month's account: at the end of the month's last day for a past month; for the current month today
    // counts only once it has an entry; a later month shows the account as of today. Bookings count from their
    // date on.
    void monthFigures()
    {
        const QDate today(2024, 6, 12); // a Wednesday
        std::vector<AccountEntry> entries;
        for (QDate d(2024, 5, 1); d < today; d = d.addDays(1))
            if (d.dayOfWeek() <= 5)
                entries.push_back(entry(d, "A", "8,5"));
        std::vector<AccountBooking> bookings = {{1, QDate(2024, 5, 31), BookingKind::Hours, 4.0, "Übertrag"},
                                                {2, QDate(2024, 6, 20), BookingKind::Hours, -2.0, "Auszahlung"}};
        // May 2024 in Berlin: 23 weekdays, of them 1, 9 and 20 May holidays: 20 days of 8 h; the 3 holidays
        // were worked too.
        const WorkAccount account({version(QDate(2024, 5, 1), FullWeek)}, bookings, entries, holidaysOf(Berlin), today);
        const AccountMonth may = account.month(2024, 5);
        QCOMPARE(may.target, 160.0);
        QCOMPARE(may.balance, 23 * 8.5 - 160.0);
        QCOMPARE(may.account, 23 * 8.5 - 160.0 + 4.0);
        QCOMPARE(accountMonthTexts(may),
                 (QStringList{"Sollstunden: 160,00", "Saldo bis heute: +35,50", "Arbeitszeitkonto: +39,50"}));

        // June up to the 11th: 7 working days with 0.5 h over each; the 12th without entry does not count yet.
        const AccountMonth june = account.month(2024, 6);
        QCOMPARE(june.target, 20 * 8.0);
        QCOMPARE(june.balance, 7 * 0.5);
        QCOMPARE(june.account, 39.5 + 3.5);
        QCOMPARE(account.month(2024, 9).account, 43.0);
        QCOMPARE(account.month(2024, 9).balance, 0.0);

        std::vector<AccountEntry> withToday = entries;
        withToday.push_back(entry(today, "F"));
        const WorkAccount counted({version(QDate(2024, 5, 1), FullWeek)}, bookings, withToday, holidaysOf(Berlin),
                                  today);
        QCOMPARE(counted.month(2024, 6).account, 43.0 - 8.0);
        QCOMPARE(counted.month(2024, 7).account, 43.0 - 8.0);
        // A future entry moves nothing.
        withToday.push_back(entry(today.addDays(1), "F"));
        QCOMPARE(WorkAccount({version(QDate(2024, 5, 1), FullWeek)}, bookings, withToday, holidaysOf(Berlin), today)
                     .month(2024, 6)
                     .account,
                 35.0);
    }

    void texts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("signedHours");
        QTest::addColumn<QString>("days");
        // A surplus gets a plus sign only in the signed form. Days drop trailing zeros, so 12.5
        // reads "12,5" and not "12,50".
        QTest::newRow("over") << 12.5 << "12,50"
                              << "+12,50"
                              << "12,5";
        QTest::newRow("under") << -8.0 << "-8,00"
                               << "-8,00"
                               << "-8";
        QTest::newRow("zero") << 0.0 << "0,00"
                              << "0,00"
                              << "0";
        // A small negative value that rounds to zero must lose its minus sign; "-0,00" would look
        // like a debt.
        QTest::newRow("rounds to zero") << -0.004 << "0,00"
                                        << "0,00"
                                        << "0";
        // 168.005 has no exact binary form, yet the half is expected to round up.
        QTest::newRow("rounded") << 168.005 << "168,01"
                                 << "+168,01"
                                 << "168,01";
        QTest::newRow("no thousands separator") << 1234.0 << "1234,00"
                                                << "+1234,00"
                                                << "1234";
    }
    void texts()
    {
        QFETCH(double, value);
        QFETCH(QString, hours);
        QFETCH(QString, signedHours);
        QFETCH(QString, days);
        QCOMPARE(accountHoursText(value), hours);
        QCOMPARE(signedAccountHoursText(value), signedHours);
        QCOMPARE(vacationDaysText(value), days);
    }

    // Entries out of order, or two for one day, are sorted and the later of two counts; entries in order are
    // taken as they are.
    void entriesInAnyOrder_data()
    {
        QTest::addColumn<std::vector<AccountEntry>>("entries");
        const AccountEntry vacation = entry(QDate(2024, 6, 3), "U");
        const AccountEntry eight = entry(QDate(2024, 6, 4), "A", "8");
        const AccountEntry five = entry(QDate(2024, 6, 4), "A", "5");
        const AccountEntry sick = entry(QDate(2024, 6, 5), "K");
        QTest::newRow("in order") << std::vector<AccountEntry>{vacation, five, sick};
        QTest::newRow("out of order") << std::vector<AccountEntry>{sick, vacation, five};
        QTest::newRow("a day twice, in order") << std::vector<AccountEntry>{vacation, eight, five, sick};
        QTest::newRow("a day twice, out of order") << std::vector<AccountEntry>{eight, sick, five, vacation};
    }
    void entriesInAnyOrder()
    {
        QFETCH(std::vector<AccountEntry>, entries);
        const WorkAccount account({version(QDate(2024, 6, 1), FullWeek)}, {}, entries, holidaysOf(Berlin),
                                  QDate(2024, 6, 10));
        // 3 June 8 credited, 4 June 5 of 8, 5 June 8 credited; Saturday 8 June without a target.
        QCOMPARE(account.accountAt(QDate(2024, 6, 5)), -3.0);
        const QList<double> credited = {account.credited(QDate(2024, 6, 3)), account.credited(QDate(2024, 6, 4)),
                                        account.credited(QDate(2024, 6, 5))};
        QCOMPARE(credited, QList<double>({8.0, 5.0, 8.0}));
        QCOMPARE(account.year(2024).taken, 1.0);
    }

    void noModel()
    {
        // A booking and a worked day are given, but without a version neither is counted: the
        // account stays 0 and not 5 or 13.
        const WorkAccount account({}, {{1, QDate(2024, 1, 1), BookingKind::Hours, 5, ""}},
                                  {entry(QDate(2024, 1, 2), "A", "8")}, holidaysOf(Berlin), QDate(2024, 6, 1));
        QVERIFY(!account.hasModel());
        QCOMPARE(account.month(2024, 1).account, 0.0);
        QCOMPARE(account.year(2024).left, 0.0);
    }

    // Random models, entries and bookings over several years against the rules worked out day by day.
    void agreesWithIndependentModel()
    {
        const quint32 seed = 20240521;
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        const auto pick = [&](int n) { return int(random.bounded(n)); };
        int passesFromDays = 0;
        for (int round = 0; round < 20; ++round) {
            NaiveModel model;
            model.region = HolidayRegion(pick(18));
            const QDate begin = QDate(2019, 1, 1).addDays(pick(3 * 365));
            const int versionCount = 1 + pick(4);
            for (int i = 0; i < versionCount; ++i) {
                std::array<double, 7> hours;
                for (double& h : hours)
                    h = pick(3) == 0 ? 0.0 : pick(41) * 0.25;
                const double halfDays[] = {1.0, 0.5, 0.0};
                model.versions.push_back(version(i == 0 ? begin : begin.addDays(1 + pick(4 * 365)), hours,
                                                 pick(61) * 0.5, halfDays[pick(3)], pick(2) == 0));
            }
            std::sort(model.versions.begin(), model.versions.end(),
                      [](const auto& a, const auto& b) { return a.validFrom < b.validFrom; });
            model.versions.erase(std::unique(model.versions.begin(), model.versions.end(),
                                             [](const auto& a, const auto& b) { return a.validFrom == b.validFrom; }),
                                 model.versions.end());

            const QDate first(2018, 12, 1);
            const QDate last(2026, 12, 31);
            model.today = first.addDays(pick(int(first.daysTo(last))));
            const char* const letters[] = {"A", "A", "A", "U", "K", "F", " A ", "X"};
            const char* const hours[] = {"8", "8,5", "7:45", "acht", "", "-2", "10,25", "0"};
            std::vector<AccountEntry> entries;
            for (QDate d = first; d <= last; d = d.addDays(1)) {
                if (pick(5) == 0)
                    continue;
                const QString kennung = QString::fromLatin1(letters[pick(8)]);
                const QString stunden = QString::fromLatin1(hours[pick(8)]);
                model.entries[d] = {kennung, stunden};
                // Every fourth day a half day, of a second half the program counts or one it does not.
                const char* const halves[] = {"U", "K", "F", "A", "X"};
                const QString half = pick(4) == 0 ? QString::fromLatin1(halves[pick(5)]) : QString();
                model.halves[d] = half;
                entries.push_back(accountEntry(d, kennung, stunden, half));
            }
            for (int i = 0; i < 12; ++i)
                model.bookings.push_back({i + 1, first.addDays(pick(int(first.daysTo(last)))),
                                          pick(2) == 0 ? BookingKind::Hours : BookingKind::VacationDays,
                                          (pick(41) - 20) * 0.5, QString()});

            const WorkAccount account(model.versions, model.bookings, entries, holidaysOf(model.region), model.today);
            const QString context = QStringLiteral("seed %1, round %2, region %3, today %4")
                                        .arg(seed)
                                        .arg(round)
                                        .arg(int(model.region))
                                        .arg(model.today.toString(Qt::ISODate));
            for (int year = 2018; year <= 2026; ++year) {
                compareYear(account, model, year, context);
                if (QTest::currentTestFailed())
                    return;
                // A year that one version covers whole and that has ended gives the same pass from its days, without
                // its entries.
                std::vector<AccountEntry> ofYear;
                std::copy_if(entries.begin(), entries.end(), std::back_inserter(ofYear),
                             [&](const AccountEntry& e) { return e.date.year() == year; });
                if (const std::optional<AccountYearPass> pass =
                        account.yearPass(accountYearDays(year, ofYear, holidayDates(model.region, year)))) {
                    comparePass(*pass, account.yearPass(year), context + QStringLiteral(", days of %1").arg(year));
                    ++passesFromDays;
                }
                if (QTest::currentTestFailed())
                    return;
                // An account that reads its entries only from the year on (from today's year for a later one),
                // with what the years before leave carried in, agrees as well.
                const int carryYear = std::min(year, model.today.year());
                std::vector<AccountEntry> recent;
                std::copy_if(entries.begin(), entries.end(), std::back_inserter(recent),
                             [&](const AccountEntry& e) { return e.date.year() >= carryYear; });
                const WorkAccount carried(model.versions, model.bookings, recent, holidaysOf(model.region), model.today,
                                          account.carryInto(carryYear));
                compareYear(carried, model, year, context + QStringLiteral(", carried from %1").arg(carryYear));
                if (QTest::currentTestFailed())
                    return;
            }
        }
        QVERIFY(passesFromDays > 0);
    }

    // The reader keeps what each year before leaves to the next only while it stays true: a change of a day, the
    // model or a booking in an earlier year, by this connection or another one, shows in the next reading, and so
    // does a row moved from one year to another (both years change) and a second change after it.
    void readerReadsAgainAfterAChange_data()
    {
        QTest::addColumn<bool>("otherConnection");
        QTest::addColumn<QString>("change");
        for (const bool other : {false, true})
            for (const char* change : {"day", "moved to a free day", "moved from a free day", "deleted", "version",
                                       "version within a year", "booking"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(other ? "other" : "own", change)))
                    << other << QString::fromLatin1(change);
    }
    void readerReadsAgainAfterAChange()
    {
        QFETCH(bool, otherConnection);
        QFETCH(QString, change);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Dienstbogen.dbs"));
        PlanDatabase db(path);
        saveWorkModelVersion(db, version(QDate(2020, 3, 1), FullWeek));
        db.saveEntry(entryValues(QDate(2021, 5, 4), QStringLiteral("A"), QString(), QStringLiteral("10")));
        db.saveEntry(entryValues(QDate(2021, 5, 5), QStringLiteral("U")));
        db.saveEntry(entryValues(QDate(2021, 5, 8), QStringLiteral("U")));
        const QDate today(2025, 6, 15);
        WorkAccountReader reader;
        const auto figures = [&](const WorkAccount& account) {
            const AccountYear year = account.year(2025);
            return QList<double>{account.month(2025, 6).account, year.carried, year.left};
        };
        const QList<double> before = figures(reader.read(db, Berlin, 2025, today));
        QCOMPARE(figures(reader.read(db, Berlin, 2025, today)), before);

        std::unique_ptr<PlanDatabase> other = otherConnection ? std::make_unique<PlanDatabase>(path) : nullptr;
        PlanDatabase& writer = otherConnection ? *other : db;
        if (change == QLatin1String("day"))
            writer.saveEntry(entryValues(QDate(2022, 8, 2), QStringLiteral("U")));
        else if (change == QLatin1String("moved to a free day")) // a Wednesday's vacation to a Saturday
            writer.connection().exec("UPDATE Plan SET Datum = '2024-05-04' WHERE Datum = '2021-05-05'");
        else if (change == QLatin1String("moved from a free day")) // a Saturday's vacation to a Tuesday
            writer.connection().exec("UPDATE Plan SET Datum = '2024-05-07' WHERE Datum = '2021-05-08'");
        else if (change == QLatin1String("deleted"))
            writer.deleteEntry(DayId(QDate(2021, 5, 4)));
        else if (change == QLatin1String("version"))
            saveWorkModelVersion(writer, version(QDate(2023, 1, 1), {8, 8, 8, 8, 6, 0, 0}, 25));
        else if (change == QLatin1String("version within a year")) // the year of the entries, reckoned from them
            saveWorkModelVersion(writer, version(QDate(2021, 5, 5), {8, 8, 6, 8, 6, 0, 0}, 25));
        else
            saveAccountBooking(writer, {0, QDate(2024, 2, 1), BookingKind::VacationDays, 3, QString()});

        const QList<double> after = figures(reader.read(db, Berlin, 2025, today));
        QVERIFY(after != before);
        QCOMPARE(after, figures(readWorkAccount(db, Berlin, 2025, today)));

        writer.saveEntry(entryValues(QDate(2023, 3, 4), QStringLiteral("A"), QString(), QStringLiteral("5")));
        const QList<double> second = figures(reader.read(db, Berlin, 2025, today));
        QVERIFY(second != after);
        QCOMPARE(second, figures(readWorkAccount(db, Berlin, 2025, today)));
    }

    // A restore writes the live file through another connection, which reloads the schema of the reader's own;
    // the notes of its changes go on, and the restored days are read.
    void readerFollowsARestore()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Dienstbogen.dbs"));
        PlanDatabase db(path);
        saveWorkModelVersion(db, version(QDate(2020, 3, 1), FullWeek));
        db.saveEntry(entryValues(QDate(2021, 5, 4), QStringLiteral("U")));
        const QString folder = dir.filePath(QStringLiteral("Sicherung"));
        QVERIFY(QDir().mkpath(folder));
        // The backup holds only the vacation day of 2021; the one of 2022 is saved after it and is
        // undone by the restore.
        PlanBackup::backupDatabase(path, folder);
        db.saveEntry(entryValues(QDate(2022, 5, 4), QStringLiteral("U")));

        const QDate today(2025, 6, 15);
        WorkAccountReader reader;
        const auto left = [&](const WorkAccount& account) { return account.year(2025).left; };
        const double beforeRestore = left(reader.read(db, Berlin, 2025, today));
        PlanBackup::restoreDatabase(folder, path);
        const double restored = left(reader.read(db, Berlin, 2025, today));
        // The vacation day of 2022 is gone, so one more day is left. Nothing lapses in this model,
        // so the difference reaches 2025 undiminished.
        QCOMPARE(restored, beforeRestore + 1);
        QCOMPARE(restored, left(readWorkAccount(db, Berlin, 2025, today)));

        // A change through the reader's own connection after the restore: Thursday 4 May 2023 uses
        // one day, and the reader must still notice it.
        db.saveEntry(entryValues(QDate(2023, 5, 4), QStringLiteral("U")));
        QCOMPARE(left(reader.read(db, Berlin, 2025, today)), restored - 1);
    }

private:
    static void comparePass(const AccountYearPass& mine, const AccountYearPass& theirs, const QString& where)
    {
        QCOMPARE(mine.year, theirs.year);
        const std::tuple<const char*, double, double> figures[] = {
            {"balance", mine.balance, theirs.balance},
            {"entitlement", mine.entitlement, theirs.entitlement},
            {"taken", mine.taken, theirs.taken},
            {"planned", mine.planned, theirs.planned},
            {"used by end of March", mine.usedByEndOfMarch, theirs.usedByEndOfMarch},
        };
        for (const auto& [name, a, b] : figures)
            QVERIFY2(near(a, b), qPrintable(where + QLatin1Char(' ') + QLatin1String(name)));
        QCOMPARE(mine.carriedDaysLapse, theirs.carriedDaysLapse);
        QCOMPARE(mine.carriedDaysLapseAhead, theirs.carriedDaysLapseAhead);
        QCOMPARE(mine.vacationOnFreeDays, theirs.vacationOnFreeDays);
    }

    // The months come before the year, so a failure names the month it first shows in. The checks
    // return from this function only, so the caller has to ask whether one failed.
    static void compareYear(const WorkAccount& account, const NaiveModel& model, int year, const QString& context)
    {
        for (int month = 1; month <= 12; ++month) {
            const AccountMonth mine = account.month(year, month);
            const AccountMonth theirs = model.month(year, month);
            const QString where = context + QStringLiteral(", %1-%2").arg(year).arg(month);
            QVERIFY2(near(mine.target, theirs.target), qPrintable(where + " target"));
            QVERIFY2(near(mine.balance, theirs.balance), qPrintable(where + " balance"));
            QVERIFY2(near(mine.account, theirs.account), qPrintable(where + " account"));
        }
        const AccountYear mine = account.year(year);
        // Works the vacation out again from the first year of the model, whatever the account was
        // given as its carry.
        const AccountYear theirs = model.year(year);
        const QString where = context + QStringLiteral(", %1").arg(year);
        QVERIFY2(near(mine.target, theirs.target), qPrintable(where + " target"));
        QVERIFY2(near(mine.balance, theirs.balance), qPrintable(where + " balance"));
        QVERIFY2(near(mine.entitlement, theirs.entitlement), qPrintable(where + " entitlement"));
        QVERIFY2(near(mine.carried, theirs.carried), qPrintable(where + " carried"));
        QVERIFY2(near(mine.booked, theirs.booked), qPrintable(where + " booked"));
        QVERIFY2(near(mine.taken, theirs.taken), qPrintable(where + " taken"));
        QVERIFY2(near(mine.planned, theirs.planned), qPrintable(where + " planned"));
        QVERIFY2(near(mine.lapsed, theirs.lapsed), qPrintable(where + " lapsed"));
        QVERIFY2(near(mine.left, theirs.left), qPrintable(where + " left"));
        // A plain count, so it is compared exactly and not with near().
        QCOMPARE(mine.vacationOnFreeDays, theirs.vacationOnFreeDays);
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its generated moc code has to be included
// after it.
QTEST_MAIN(TestWorkAccount)
#include "test_work_account.moc"
