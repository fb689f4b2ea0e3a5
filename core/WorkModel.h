#pragma once

// The work model and the account bookings as typed values, and their German text forms: what a user types on
// the page "Arbeitszeit und Urlaub" and what the tables Arbeitszeitmodell and Kontobuchung store. Reading a
// text checks it and throws std::runtime_error with a German message naming the field.

#include <QDate>
#include <QString>
#include <array>
#include <optional>

// One version of the work model, valid from its date until the next version's.
struct WorkModelVersion
{
    QDate validFrom;                      // GueltigAb
    std::array<double, 7> weekdayHours{}; // target hours Mo (index 0) to So (index 6)
    double vacationDays = 0.0;            // Urlaubstage per calendar year
    double halfDayFactor = 1.0;           // Halbtage: the target on 24 and 31 December is multiplied by it
    bool carriedDaysLapse = false;        // Verfall "J": days carried over lapse after 31 March

    double hoursOn(const QDate& day) const { return weekdayHours[size_t(day.dayOfWeek() - 1)]; }
    bool operator==(const WorkModelVersion&) const = default;
};

// What a booking moves: "S" the hours account, "U" the vacation days of its year.
enum class BookingKind { Hours, VacationDays };

struct AccountBooking
{
    qint64 id = 0; // the stored ID; 0 for a booking not stored yet
    QDate date;
    BookingKind kind = BookingKind::Hours;
    double value = 0.0; // signed hours or days
    QString text;       // "Übertrag", "Auszahlung", ...
};

// The texts of a version as the page's fields hold them; the field names in the messages are the page's
// column titles.
struct WorkModelVersionFields
{
    QDate validFrom;              // "gültig ab"
    std::array<QString, 7> hours; // "Mo" ... "So": 0 to 24 with a decimal comma, "" = 0
    QString vacationDays;         // "Urlaubstage": 0 to 366, "30" or "27,5"
    QString halfDays = "1";       // "24./31.12.": "1", "0,5" or "0"
    QString lapse = "N";          // "Verfall": "J" or "N"
};

struct AccountBookingFields
{
    QDate date;    // "Datum"
    QString kind;  // "Art": "S" or "U"
    QString value; // "Wert": signed, decimal comma; hours up to 9999,99, days up to 366
    QString text;  // "Text": up to 50 characters
};

// The names of the weekday columns, Mo to So.
inline constexpr std::array<const char*, 7> WorkModelDayColumns = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

// Checks the fields and gives the version, or throws std::runtime_error naming the first field that is wrong.
WorkModelVersion checkedWorkModelVersion(const WorkModelVersionFields& fields);
// The fields that show a version (and that it is stored as): "8,0", "7,8", "30", "27,5", "0,5", "J".
WorkModelVersionFields workModelVersionFields(const WorkModelVersion& version);

// The same for a booking; the id is carried over unchanged.
AccountBooking checkedAccountBooking(const AccountBookingFields& fields, qint64 id = 0);
AccountBookingFields accountBookingFields(const AccountBooking& booking);

// The day fields of a week of weekHours ("38,5", up to 168) worked on its first workDays days from Mo on:
// equal shares in hundredths of an hour, the hundredths left over going to the first days, so that the days add
// up to the week ("40" on 6 days: 6,67 four times, 6,66 twice); the other days stay empty. Nothing when the
// text is no such number, workDays is not 1 to 7, or a share would be over 24 hours.
std::optional<std::array<QString, 7>> spreadWeeklyHours(const QString& weekHours, int workDays);
// The week that the day fields add up to ("38,5"), and the days with hours; nothing while one is no number.
struct WorkWeek
{
    QString hours;
    int workDays = 0;
};
std::optional<WorkWeek> workWeekOf(const std::array<QString, 7>& hours);

// A number with a decimal comma and at most two decimals, without trailing zeros: "12,5", "-8", "0,25".
QString germanNumberText(double value);
// The same with one decimal at least, as weekday hours are shown: "8,0", "7,8", "7,75".
QString germanHoursText(double value);
