#include "RecordingTimes.h"

#include "DatabaseErrors.h"
#include "PlanDatabase.h"
#include "StoredDate.h"
#include "core/Clock.h"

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

void createTable(SQLite::Database& db)
{
    // As the account's tables: the plan works without it, and the next save makes it.
    try {
        db.exec(CreateTableSql);
    } catch (const SQLite::Exception&) {
    }
}

void noteWrite(PlanDatabase& database, const QDate& day)
{
    if (!database.hasTable("Erfassung"))
        database.connection().exec(CreateTableSql);
    const ReusedStatement upsert = database.statement(
        "INSERT INTO Erfassung (Datum,Erfasst) VALUES (?1,?2) ON CONFLICT (Datum) DO UPDATE SET Geaendert = ?2");
    upsert->bind(1, storedDayText(day).toStdString());
    upsert->bind(2, storedMomentText(Clock::now()).toStdString());
    upsert->exec();
}

std::optional<Times> read(SQLite::Database& db, const QDate& day)
{
    return DatabaseErrors::translated(QString::fromStdString(db.getFilename()), [&]() -> std::optional<Times> {
        if (!db.tableExists("Erfassung"))
            return std::nullopt;
        SQLite::Statement query(db, "SELECT Erfasst,Geaendert FROM Erfassung WHERE Datum = ?");
        query.bind(1, day.toString(DayFormat).toStdString());
        if (!query.executeStep())
            return std::nullopt;
        const Times times{timeOf(query.getColumn(0)), timeOf(query.getColumn(1))};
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
    return day.daysTo(recorded.date()) > LateAfterDays;
}

std::vector<std::pair<QDate, QDateTime>> readRecorded(SQLite::Database& db, const QDate& first, const QDate& last)
{
    return DatabaseErrors::translated(QString::fromStdString(db.getFilename()), [&] {
        std::vector<std::pair<QDate, QDateTime>> days;
        if (!db.tableExists("Erfassung"))
            return days;
        SQLite::Statement query(db, "SELECT Datum,Erfasst FROM Erfassung WHERE Datum BETWEEN ? AND ? ORDER BY Datum");
        query.bind(1, first.toString(DayFormat).toStdString());
        query.bind(2, last.toString(DayFormat).toStdString());
        while (query.executeStep()) {
            const QDate day = QDate::fromString(QString::fromStdString(query.getColumn(0).getString()), DayFormat);
            const QDateTime recorded = timeOf(query.getColumn(1));
            if (day.isValid() && recorded.isValid())
                days.emplace_back(day, recorded);
        }
        return days;
    });
}

} // namespace RecordingTimes
