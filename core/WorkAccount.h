#pragma once

// The working-time account and the vacation account: what each day should have held (target S), what it is
// credited with (G), the hours over or under, and the vacation days of each year with their carry-over.
//
// The rules, for each day d from the first version's GueltigAb on:
// - S(d): the weekday's hours of the version valid on d (the latest GueltigAb <= d); 0 on a public holiday;
//   on 24 and 31 December (when no holiday) the hours times the version's Halbtage factor.
// - G(d): "A" the stored hours in the report's reading; "U" and "K" S(d); "F", a day without an entry and any
//   other identifier 0. On a half day each half counts so: the work half its hours, a "U" or "K" half S(d) / 2,
//   an "F" half nothing.
// - Counted days: from the first GueltigAb up to today; today only once it has an entry. Later entries never
//   move the hours account.
// - Account at the end of a day: the day balances G - S of the counted days up to it plus the "S" bookings dated
//   up to it.
// - Vacation: see AccountYear.
//
// Sums of the target over a range are worked out per version from the count of each weekday in it, less the
// holidays and half days in it, so that a range of decades costs no more than a walk over its entries.

#include "DayKind.h"
#include "WorkModel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

// One stored day as the account reads it.
struct AccountEntry
{
    QDate date;
    DayKind kind = DayKind::None;
    double hours = 0.0; // the hours of a work day in the report's reading; 0 for every other day
    // The second half of a half day (validSecondHalf), None on a whole day.
    DayKind secondHalf = DayKind::None;
};

// The account's reading of a stored row: the identifier's day kind (dayKindFromText), as the report reads it, and
// the letter of its second half (empty on a whole day).
AccountEntry accountEntry(const QDate& date, const QString& kennung, const QString& stunden,
                          const QString& halfDay = QString());

// The public holidays of one year (of the state the plan paints), in any order, a date listed twice or not.
using HolidaysOfYear = std::function<QList<QDate>(int year)>;

// The figures below a month's rows.
struct AccountMonth
{
    double target = 0.0;  // "Sollstunden": S over every day of the month
    double balance = 0.0; // "Saldo": G - S over the counted days of the month
    double account = 0.0; // "Arbeitszeitkonto": the account at the end of the month's last day, or of today for
                          // the current and any later month (today's own balance only once it has an entry)
};

// The figures below the year's rows. Days used by a "U" entry: S(d) / the weekday's hours of d, so 1 on a normal
// day and 0.5 on a half day (24 and 31 December with a factor of 0.5), and half that for a "U" half of a half day; a
// "U" on a day with S = 0 uses nothing and is counted in vacationOnFreeDays.
struct AccountYear
{
    double target = 0.0;      // "Sollstunden"
    double balance = 0.0;     // "Saldo"
    double bookedHours = 0.0; // "Buchungen Stunden": the "S" bookings dated in the year
    // "Urlaubsanspruch": the Urlaubstage of the version valid on 1 January. In the first version's year the full
    // Urlaubstage of that version when it begins on or before 1 July; otherwise a twelfth for each full calendar
    // month from GueltigAb to 31 December, a fraction of at least one half rounded up to a whole day and a
    // smaller one dropped (30 days from 1 October: 7.5 -> 8; 25 days from 2 July: 10.42 -> 10).
    double entitlement = 0.0;
    double carried = 0.0; // "Resturlaub Vorjahr": what was left on 31 December of the year before
    double booked = 0.0;  // "Buchungen Urlaub": the "U" bookings dated in the year
    double taken = 0.0;   // "Urlaub genommen": days used up to and including today
    double planned = 0.0; // "Urlaub geplant": days used after today
    double lapsed = 0.0;  // "Verfallen": with Verfall "J" (the version valid on 31 March) the carried days not used
                          // from 1 January to 31 March lapse; counted once 1 April of the year has come
    double left = 0.0;    // "Resturlaub": entitlement + carried + booked - taken - planned - lapsed
    double lapsing = 0.0; // "davon verfallen am 31.03.": with Verfall "J", up to 31 March, the part of "Resturlaub"
                          // that lapses then: the carried days not used by that day, taken or planned
    int vacationOnFreeDays = 0; // "U" entries on days with S = 0
};

// "Urlaubsanspruch" of the first version's year, as AccountYear::entitlement tells.
double firstYearEntitlement(const WorkModelVersion& first);

// What the days before 1 January of a year leave to it, so that an account of that year and later ones needs
// no entries of the decades before: the day balances of the counted days before it (without the bookings) and
// the vacation days left on 31 December of the year before.
struct AccountCarry
{
    int year = 0; // 0: no carry, the entries reach back to the first GueltigAb
    double balance = 0.0;
    double vacationLeft = 0.0;
};

// What one year leaves to the next, worked out from that year's entries alone: the day balances of its counted
// days and what its days do to the vacation account, before the bookings and what was carried into it. A change
// of a day thus reckons its own year again and no other.
struct AccountYearPass
{
    int year = 0;
    double balance = 0.0;               // G - S over the counted days of the year
    double entitlement = 0.0;           // as AccountYear::entitlement
    double taken = 0.0;                 // days used up to and including today
    double planned = 0.0;               // days used after today
    double usedByEndOfMarch = 0.0;      // days used from 1 January to 31 March
    bool carriedDaysLapse = false;      // Verfall "J" on 31 March, and 1 April of the year has come
    bool carriedDaysLapseAhead = false; // Verfall "J" on 31 March, and 1 April of the year has not come yet
    int vacationOnFreeDays = 0;
};

// What the entries of one year give to its pass whatever the model says, for a year that one version covers whole
// and that has ended: the version's hours of each weekday multiply what is counted here for that weekday, so that
// a change of the model reckons the year again without its entries.
struct AccountYearDays
{
    int year = 0;
    double workHours = 0.0; // the hours of the work days and work halves but those of 24 and 31 December
    // Of the days that are neither a holiday nor 24 or 31 December, by weekday (Mo index 0):
    std::array<double, 7> creditedShares{};  // the shares of the target credited: 1 a whole "U" or "K", 0.5 a half
    std::array<double, 7> vacationToMarch{}; // the vacation days used from 1 January to 31 March (a half 0.5)
    std::array<double, 7> vacationLater{};   // the same from 1 April on
    std::array<int, 7> vacationEntries{};    // the entries that use vacation
    int vacationOnHolidays = 0;              // the entries that use vacation on a holiday but 24 and 31 December
    std::array<int, 7> ordinaryDays{};       // the days of the year, by weekday, but holidays, 24 and 31 December
    std::vector<QDate> yearEndDays;          // 24 and 31 December where they are no holiday
    std::vector<AccountEntry> yearEnd;       // the entries of 24 and 31 December, reckoned one by one
};

// The days of the year from its entries (sorted by date, of two for one day the later counting, those of other
// years left out) and its holidays (sorted).
AccountYearDays accountYearDays(int year, std::span<const AccountEntry> entries, const QList<QDate>& holidays);

// The vacation figures of the pass's year (target and balance left at 0), given the days carried into it and the
// bookings (any year's; those of the pass's year count).
AccountYear vacationFigures(const AccountYearPass& pass, double carried, const std::vector<AccountBooking>& bookings);
// The carry into toYear, passed on year by year from the carry given (a carry into the first version's year is
// nothing), with each year's pass from passOf.
AccountCarry carryForward(AccountCarry carry, int toYear, const std::function<AccountYearPass(int year)>& passOf,
                          const std::vector<AccountBooking>& bookings);

// The stored rows an account was reckoned without because they cannot be read, each as the German sentence
// that names it.
struct UnreadableAccountRows
{
    QStringList versions;
    QStringList bookings;

    bool isEmpty() const { return versions.isEmpty() && bookings.isEmpty(); }
};

class WorkAccount
{
public:
    // versions and bookings in any order; entries in any order, one per day (of two for one day the later in the
    // list counts). The entries must cover the days the questions below reach, from the first GueltigAb on, or,
    // with a carry, from 1 January of its year on; questions then reach no day before that.
    WorkAccount(std::vector<WorkModelVersion> versions, std::vector<AccountBooking> bookings,
                std::vector<AccountEntry> entries, HolidaysOfYear holidays, const QDate& today,
                const AccountCarry& carry = AccountCarry());

    // Without a version there is no account, and every figure below is 0.
    bool hasModel() const { return !m_versions.empty(); }
    // The rows left out of the reckoning; the figures are those of the rows that could be read.
    const UnreadableAccountRows& unreadableRows() const { return m_unreadableRows; }
    void setUnreadableRows(UnreadableAccountRows rows) { m_unreadableRows = std::move(rows); }
    // The first version's GueltigAb; invalid without a model.
    QDate start() const;

    // The version valid on the day, or null before the first one.
    const WorkModelVersion* versionOn(const QDate& day) const;
    bool isHoliday(const QDate& day) const;

    double target(const QDate& day) const;   // S(d)
    double credited(const QDate& day) const; // G(d)
    double dayBalance(const QDate& day) const { return credited(day) - target(day); }
    // The day counts towards the account: from the first GueltigAb up to today, today only once it has an entry.
    bool isCounted(const QDate& day) const { return hasModel() && day >= start() && day <= lastCountedDay(); }

    // S summed over first to last, counted days or not.
    double targetOfRange(const QDate& first, const QDate& last) const;
    // The account at the end of the day.
    double accountAt(const QDate& day) const;

    AccountMonth month(int year, int month) const;
    AccountYear year(int year) const;

    // The carry into the year, for an account that reads its entries from that year on. The entries must cover
    // the days up to 31 December of the year before.
    AccountCarry carryInto(int year) const;
    // What the year leaves to the next; the entries must cover the year. Zero for a year before the first version.
    AccountYearPass yearPass(int year) const;
    // The same from the year's days, without its entries; none when the year needs them: a version (or the model)
    // begins in it after 1 January, or today lies within it or before it.
    std::optional<AccountYearPass> yearPass(const AccountYearDays& days) const;

private:
    class TargetWalk;

    // The holidays of a year, sorted and each once; built on first use.
    const std::vector<QDate>& holidaysOf(int year) const;
    // The sum of G - S over the counted days from first to last.
    double balanceOfRange(const QDate& first, const QDate& last) const;
    // The first day the entries cover: the carry's 1 January, or the first GueltigAb.
    QDate firstEntryDay() const;
    QDate lastCountedDay() const;
    const AccountEntry* entryOn(const QDate& day) const;

    std::vector<WorkModelVersion> m_versions; // sorted by validFrom, each date once
    std::vector<AccountBooking> m_bookings;
    std::vector<AccountEntry> m_entries; // sorted by date, each date once
    HolidaysOfYear m_holidaysOfYear;
    QDate m_today;
    AccountCarry m_carry;
    mutable std::map<int, std::vector<QDate>> m_holidays;
    UnreadableAccountRows m_unreadableRows;
};

// Hours with two decimals and a decimal comma: "168,00".
QString accountHoursText(double hours);
// The same with a sign unless it is zero: "+12,50", "-8,00", "0,00".
QString signedAccountHoursText(double hours);
// Days whole or with their fraction: "30", "27,5", "-2".
QString vacationDaysText(double days);
// The same with a sign unless it is zero: "+4,5", "-2", "0".
QString signedVacationDaysText(double days);

// "Arbeitszeitkonto unvollständig: 1 Buchung kann nicht gelesen werden.", the one line that says an account
// lacks rows; empty when it lacks none.
QString incompleteAccountText(const UnreadableAccountRows& rows);

// The month's rows: "Sollstunden: 168,00", "Saldo bis heute: -8,00", "Arbeitszeitkonto: +12,50". The target is
// the whole month's, the balance only that of the counted days: the label says so. The vacation rows count the
// days charged (a half day 0,5, a holiday nothing), not the "U" entries the counts above list: their labels say
// that too.
QStringList accountMonthTexts(const AccountMonth& month);
// The year's rows: "Sollstunden: ...", "Saldo bis heute: ...", "Buchungen Stunden: +12,00", "Urlaubsanspruch: 30",
// "Resturlaub Vorjahr: 5", "Buchungen Urlaub: +4,5",
// "Urlaub genommen (angerechnete Tage): 12", "Urlaub geplant (angerechnete Tage): 3", "Verfallen: 0", "Resturlaub: 20",
// "davon verfallen am 31.03.: 2" while carried days are still to lapse, and "Urlaub an arbeitsfreien Tagen: n"
// when n is not 0.
QStringList accountYearTexts(const AccountYear& year);
