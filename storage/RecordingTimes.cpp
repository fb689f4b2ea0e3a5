/*
 * Reads from the change log when days were first recorded and last changed, and turns those times
 * into the editor's line and a late-or-not answer. For one day, read steps through the rows by ID,
 * so the first gives the recording and the last the change. For a range, readRecorded does one
 * select and keeps the first row of each day. Both give an empty result when the log table is
 * absent, and both run inside DatabaseErrors::translated with the file's name.
 */
#include "RecordingTimes.h"

#include "DatabaseErrors.h"
#include "StoredDate.h"

#include <SQLiteCpp/Statement.h>

namespace RecordingTimes {

const char* const CreateTableSql =
    "CREATE TABLE IF NOT EXISTS Erfassung (Datum DATE PRIMARY KEY,Erfasst VARCHAR(19),Geaendert VARCHAR(19)) "
    "WITHOUT ROWID";

namespace {

const QString TimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString DayFormat = QStringLiteral("yyyy-MM-dd");
constexpr int LateAfterDays = 7;

QDateTime timeOf(const SQLite::Column& column)
{
    return QDateTime::fromString(QString::fromStdString(column.getString()), TimeFormat);
}

} // namespace

std::optional<Times> read(SQLite::Database& db, const QDate& day)
{
    return DatabaseErrors::translated(QString::fromStdString(db.getFilename()), [&]() -> std::optional<Times> {
        if (!db.tableExists("Aenderung"))
            return std::nullopt;
        // Through the log's index on Datum, whose rows of one day come in the order they were appended.
        SQLite::Statement query(db, "SELECT Zeitpunkt FROM Aenderung WHERE Datum = ? ORDER BY ID");
        query.bind(1, storedDayText(day).toStdString());
        if (!query.executeStep())
            return std::nullopt;
        // Each further row overwrites changed, so rows at 17:45, 18:00 and 18:20 give recorded
        // 17:45 and changed 18:20. A single row leaves changed invalid, which describe takes as no
        // change.
        Times times{timeOf(query.getColumn(0)), QDateTime()};
        while (query.executeStep())
            times.changed = timeOf(query.getColumn(0));
        if (!times.recorded.isValid())
            return std::nullopt;
        return times;
    });
}

QString describe(const Times& times)
{
    const QString format = QStringLiteral("dd.MM.yyyy HH:mm");
    QString text = QStringLiteral("erfasst am ") + times.recorded.toString(format);
    if (times.changed.isValid())
        text += QStringLiteral(", geändert am ") + times.changed.toString(format);
    return text;
}

bool recordedLate(const QDate& day, const QDateTime& recorded)
{
    // Only dates count, not hours: a day of 1 January recorded on 8 January is 7 days off and not
    // late, on 9 January it is. An invalid date makes daysTo 0, hence not late.
    return day.daysTo(recorded.date()) > LateAfterDays;
}

std::vector<std::pair<QDate, QDateTime>> readRecorded(SQLite::Database& db, const QDate& first, const QDate& last)
{
    return DatabaseErrors::translated(QString::fromStdString(db.getFilename()), [&] {
        std::vector<std::pair<QDate, QDateTime>> days;
        if (!db.tableExists("Aenderung"))
            return days;
        // Each day's rows in the order they were appended: the first one is its recording.
        SQLite::Statement query(db,
                                "SELECT Datum,Zeitpunkt FROM Aenderung WHERE Datum BETWEEN ? AND ? ORDER BY Datum,ID");
        query.bind(1, storedDayText(first).toStdString());
        query.bind(2, storedDayText(last).toStdString());
        QDate previous;
        while (query.executeStep()) {
            const QDate day = QDate::fromString(QString::fromStdString(query.getColumn(0).getString()), DayFormat);
            if (day == previous)
                continue;
            // Set before the time is checked, so a day whose first row has an unreadable time is
            // left out instead of passing off a later change as its recording.
            previous = day;
            const QDateTime recorded = timeOf(query.getColumn(1));
            if (day.isValid() && recorded.isValid())
                days.emplace_back(day, recorded);
        }
        return days;
    });
}

} // namespace RecordingTimes
