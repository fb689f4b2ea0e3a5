#pragma once

// Everything the working-time account reckons with, read from the plan database: the work model, the bookings,
// the stored days through one select on the date index, and the public holidays of the chosen state.

#include "PlanDatabase.h"
#include "WorkAccount.h"

#include <QDate>
#include <QList>
#include <optional>
#include <vector>

// The days from first to last in the account's reading, through one select on the index on Datum (the report's
// select), its texts read as PlanQuery reads them. A row whose date cannot be read is left out. Throws
// std::exception with a German message when the select fails.
std::vector<AccountEntry> readAccountEntries(PlanDatabase& database, const QDate& first, const QDate& last);

// The public holidays of the year in the region (the index of the settings' state box), as the plan paints them.
QList<QDate> holidayDates(int region, int year);

// The account as the report of any month of year needs it: model, bookings, and the days from the first
// version's GueltigAb to 31 December of year (today lies within them whenever year is today's or a later one),
// with the holidays of region. Without a model nothing else is read, and the account has no model.
// Throws std::exception when a select fails or a row of the model or the bookings cannot be read.
WorkAccount readWorkAccount(PlanDatabase& database, int region, int year, const QDate& today);

// Reads the account as readWorkAccount does, and keeps what the years before the asked one leave to it (its
// carry) for as long as the database stays unchanged: the decades before are read once, not for every report.
// Any change, by this connection or another one, of a day, the model or a booking reads them anew; so does
// another region, year or today.
class WorkAccountReader
{
public:
    // The account of the year, with the entries of the year itself (from today's year on for a later year) and the
    // carry of the years before. Throws as readWorkAccount does.
    WorkAccount read(PlanDatabase& database, int region, int year, const QDate& today);

private:
    // What the carry was worked out from. The connection's count of its own changes and SQLite's data version,
    // which moves with every commit of another connection, tell together whether the file changed since.
    struct Source
    {
        const void* connection = nullptr;
        int ownChanges = 0;
        qint64 dataVersion = 0;
        int region = 0;
        int year = 0;
        QDate today;
        bool operator==(const Source&) const = default;
    };

    std::optional<Source> m_source;
    AccountCarry m_carry;
};
