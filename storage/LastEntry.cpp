#include "LastEntry.h"

#include <stdexcept>

namespace {

// Stored dates sort as their days do, so the first row that reads is the last day; its parameters are the earliest
// day a date can name and the day itself.
const QString LastEntrySql =
    QStringLiteral("SELECT Datum FROM Plan WHERE Datum >= :first AND Datum < :last ORDER BY Datum DESC");

} // namespace

QDate readLastEntryBefore(PlanDatabase& database, const QDate& day)
{
    PlanQuery query(database.connection(), LastEntrySql, QDate(1, 1, 1), day);
    for (; !query.eof(); query.next()) {
        try {
            return query.dateField("Datum");
        } catch (const std::runtime_error&) {
            // A foreign text in Datum names no day.
        }
    }
    return QDate();
}
