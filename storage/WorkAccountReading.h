#pragma once

// Everything the working-time account reckons with, read from the plan database: the work model, the bookings,
// the stored days through one select on the date index, and the public holidays of the chosen state.

#include "PlanDatabase.h"
#include "core/HolidayRegion.h"
#include "core/WorkAccount.h"

#include <QDate>
#include <QList>
#include <map>
#include <optional>
#include <vector>

// The days from first to last in the account's reading, through one select on the index on Datum (the report's
// select), its texts read as PlanQuery reads them. A row whose date cannot be read is left out. Throws
// std::exception with a German message when the select fails.
std::vector<AccountEntry> readAccountEntries(PlanDatabase& database, const QDate& first, const QDate& last);

// The account as the report of any month of year needs it: model, bookings, and the days from the first
// version's GueltigAb to 31 December of year (today lies within them whenever year is today's or a later one),
// with the holidays of region. Without a model nothing else is read, and the account has no model. A row of the
// model or the bookings that cannot be read is left out and named in the account's unreadableRows(), so that
// one such row leaves the rest of the account usable. Throws std::exception when a select fails.
WorkAccount readWorkAccount(PlanDatabase& database, HolidayRegion region, int year, const QDate& today);

// Reads the account as readWorkAccount does, and keeps what the entries of each year before today's give
// whatever the model (its AccountYearDays) and what each such year leaves to the next (its pass) for as long as
// they stay true: the decades before are read once, not for every report. A day this connection wrote or removed
// reads its own year again; a change of the model reckons the years from the changed version's on again from the
// days kept, and reads again only the years a version begins in; another region, or any change by another
// connection, reads every year again. The bookings are read again after any change this connection or another
// made to the file (ten thousand of them take most of a frame to read). What is kept of a year takes a few hundred
// bytes, whatever its entries.
class WorkAccountReader
{
public:
    // The account of the year, with the entries of the year itself (from today's year on for a later year) and the
    // carry of the years before. entriesOfYear, where given, are the year's entries as readAccountEntries reads
    // them from 1 January to 31 December (the report read them with its year), so that a year up to today's is not
    // read a second time. Throws as readWorkAccount does.
    WorkAccount read(PlanDatabase& database, HolidayRegion region, int year, const QDate& today,
                     std::optional<std::vector<AccountEntry>> entriesOfYear = std::nullopt);

private:
    // What the passes were worked out from besides the model. SQLite's data version moves with every commit of
    // another connection; the passes of years before today's do not depend on today.
    struct Source
    {
        const void* connection = nullptr;
        qint64 dataVersion = 0;
        HolidayRegion region = HolidayRegion::None;
        bool operator==(const Source&) const = default;
    };

    // Forgets the passes that the source, the model or this connection's changes since the last reading make
    // untrue.
    void dropChanged(PlanDatabase& database, const Source& source, const std::vector<WorkModelVersion>& versions);
    // Works out the passes missing from first to last year, from the days kept, or from the entries of the years
    // that need them, each run of such years read through one select.
    void readMissingPasses(PlanDatabase& database, const std::vector<WorkModelVersion>& versions, int first, int last,
                           const QDate& today);

    // The bookings as read when the file last changed, read again when it has changed since: another connection's
    // commit moves SQLite's data version, a change of this connection its count of changes.
    struct BookingsRead
    {
        const void* connection = nullptr;
        qint64 dataVersion = 0;
        qint64 changes = 0;
        std::vector<AccountBooking> bookings;
        QStringList unreadable;
    };
    const BookingsRead& bookingsOf(PlanDatabase& database, qint64 dataVersion);

    std::optional<Source> m_source; // none while the passes and entries stand for nothing
    std::vector<WorkModelVersion> m_versions;
    std::map<int, AccountYearPass> m_passes;
    std::map<int, AccountYearDays> m_days;
    std::map<int, QList<QDate>> m_holidays; // of m_source's region
    std::optional<BookingsRead> m_bookings;
};
