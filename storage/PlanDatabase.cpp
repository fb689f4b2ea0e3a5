#include "PlanDatabase.h"

#include "AccountTables.h"
#include "ChangeLog.h"
#include "ClosedMonths.h"
#include "DatabaseErrors.h"
#include "DayDetails.h"
#include "DurableJournal.h"
#include "OpenBlock.h"
#include "StoredDate.h"
#include "core/DayId.h"

#include <SQLiteCpp/Transaction.h>
#include <algorithm>
#include <sqlite3.h>
#include <stdexcept>

namespace {

std::string utf8(const QString& text)
{
    return text.toStdString();
}

QString dropTrailingControls(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).unicode() < 33)
        --end;
    text.truncate(end);
    return text;
}

[[noreturn]] void unreadable(const char* what, const char* column, const QString& value)
{
    throw std::runtime_error(QStringLiteral("Ungültiger %1 \"%2\" in der Spalte %3")
                                 .arg(QString::fromUtf8(what), value, QString::fromUtf8(column))
                                 .toStdString());
}

// One statement that inserts the day or, when its ID is stored already, updates that row: no other program
// can add or remove the row between a check and the write.
const char* const SaveSql = "INSERT INTO Plan (ID, Datum, Farbe, Kennung, VonZeit, BisZeit, Stunden, Taetigkeit, "
                            "Bemerkung) VALUES (:ID, :Datum, :Farbe, :Kennung, :VonZeit, :BisZeit, :Stunden, "
                            ":Taetigkeit, :Bemerkung) ON CONFLICT(ID) DO UPDATE SET Datum=excluded.Datum, "
                            "Farbe=excluded.Farbe, Kennung=excluded.Kennung, VonZeit=excluded.VonZeit, "
                            "BisZeit=excluded.BisZeit, Stunden=excluded.Stunden, Taetigkeit=excluded.Taetigkeit, "
                            "Bemerkung=excluded.Bemerkung";

// The date values are bound as parameters, never spliced into the text. The plan's selects run at every month
// shown: the connection keeps them prepared.
// The days' IDs are made one by one and looked up through the key, so the month costs no scan of the table.
const char* const MonthRowsDatedElsewhereSql =
    "WITH RECURSIVE Tage(Tag) AS (SELECT date(:first) UNION ALL SELECT date(Tag, '+1 day') FROM Tage "
    "WHERE Tag < :last) SELECT Plan.* FROM Tage CROSS JOIN Plan ON Plan.ID = strftime('%d%m%Y', Tage.Tag) "
    "WHERE Plan.Datum IS NULL OR Plan.Datum NOT BETWEEN :first AND :last";
// A day's rows as its month's selects return them; both parameters are the day. The month is worked out from
// the day by SQLite.
const char* const PlanDaySql = "SELECT * FROM Plan WHERE Datum >= :first AND Datum < date(:last, '+1 day') AND "
                               "Datum <= date(:last, 'start of month', '+1 month', '-1 day') ORDER BY rowid";
const char* const DayRowDatedElsewhereSql =
    "SELECT * FROM Plan WHERE ID = strftime('%d%m%Y', :first) AND (Datum IS NULL OR Datum NOT BETWEEN "
    "date(:last, 'start of month') AND date(:last, 'start of month', '+1 month', '-1 day'))";

SQLite::Database openConnection(const QString& path, int busyTimeoutMs)
{
    // No mutex of SQLite's around each call on this connection (multi-thread mode): only the thread that opened
    // it, the window's, ever uses it, and SQLite's serialized mode would lock and unlock on every step of every
    // select for nothing. Other connections to the file, on any thread, are unaffected.
    SQLite::Database db(utf8(path), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLITE_OPEN_NOMUTEX, busyTimeoutMs);
    // An entry reported as saved survives a power loss.
    DurableJournal::makeCommitsDurable(db);
    db.exec(PlanDatabase::CreateTableSql);
    PlanDatabase::createDatumIndex(db);
    AccountTables::createAccountTables(db);
    DayDetails::createTables(db);
    OpenBlocks::createTable(db);
    ClosedMonths::createTables(db);
    ChangeLog::createTable(db);
    return db;
}

} // namespace

const char* const PlanDatabase::CreateTableSql =
    "CREATE TABLE IF NOT EXISTS Plan (ID VARCHAR(8) PRIMARY KEY,Datum DATE,Farbe VARCHAR(10),Kennung VARCHAR(1),"
    "VonZeit TIME,BisZeit TIME,Stunden VARCHAR(5),Taetigkeit VARCHAR(50),Bemerkung VARCHAR(50))";
const char* const PlanDatabase::CreateIndexSql = "CREATE INDEX IF NOT EXISTS PlanDatum ON Plan (Datum)";
// Through the index the rows would come in date order; the plan keeps the order of the table itself.
const char* const PlanDatabase::PlanMonthSql = "SELECT * FROM Plan WHERE Datum BETWEEN :first AND :last ORDER BY rowid";

// ---- PlanQuery ----

PlanQuery::PlanQuery(SQLite::Database& db, const QString& sql, const QDate& first, const QDate& last)
    : m_path(QString::fromStdString(db.getFilename())),
      m_statement(DatabaseErrors::translated(m_path, [&] { return ReusedStatement(db, utf8(sql).c_str()); }))
{
    start(first, last);
}

PlanQuery::PlanQuery(PlanDatabase& database, const char* sql, const QDate& first, const QDate& last)
    : m_path(QString::fromStdString(database.connection().getFilename())),
      m_statement(DatabaseErrors::translated(m_path, [&] { return database.statement(sql); }))
{
    start(first, last);
}

void PlanQuery::start(const QDate& first, const QDate& last)
{
    DatabaseErrors::translated(m_path, [&] {
        m_statement->bind(":first", utf8(PlanDatabase::storedDate(first)));
        m_statement->bind(":last", utf8(PlanDatabase::storedDate(last)));
        m_statement->executeStep();
    });
}

void PlanQuery::next()
{
    DatabaseErrors::translated(m_path, [&] { m_statement->executeStep(); });
}

int PlanQuery::columnIndex(const char* name) const
{
    for (size_t i = 0; i < m_columnsFound; ++i)
        if (m_columns[i].first == name)
            return m_columns[i].second;
    const int index = m_statement->getColumnIndex(name);
    if (m_columnsFound < m_columns.size())
        m_columns[m_columnsFound++] = {name, index};
    return index;
}

QString PlanQuery::textField(const char* name) const
{
    return DatabaseErrors::translated(m_path, [&] {
        const SQLite::Column column = m_statement->getColumn(columnIndex(name));
        if (column.isNull())
            return QString();
        // The text first, then its length in bytes: a NUL inside does not end it.
        const char* text = column.getText();
        return dropTrailingControls(QString::fromUtf8(text, column.getBytes()));
    });
}

QDate PlanQuery::dateField(const char* name) const
{
    return dateValue(name, textField(name));
}

QDate PlanQuery::dateValue(const char* name, const QString& text)
{
    const QDate date = storedDay(text);
    if (!date.isValid())
        unreadable("Datumswert", name, text);
    return date;
}

QTime PlanQuery::timeField(const char* name) const
{
    const QString text = textField(name).trimmed();
    if (text.isEmpty())
        return QTime(0, 0);
    const QTime time = storedTimeOfDay(text);
    if (!time.isValid())
        unreadable("Zeitwert", name, text);
    return time;
}

// ---- PlanDatabase ----

PlanDatabase::PlanDatabase(const QString& path, int busyTimeoutMs)
    : m_path(path), m_busyTimeoutMs(busyTimeoutMs),
      m_db(DatabaseErrors::translated(path, [&] { return openConnection(path, busyTimeoutMs); })), m_statements(m_db)
{
    // The same timeout as before, now with a word to the window when a wait begins.
    sqlite3_busy_handler(m_db.getHandle(), &PlanDatabase::waitForLock, this);
}

int PlanDatabase::waitForLock(void* database, int attempt)
{
    auto* self = static_cast<PlanDatabase*>(database);
    // The wait is counted from after the observer: the time it takes (showing the busy cursor) is not the other
    // program's.
    if (attempt == 0) {
        if (self->m_lockWaitObserver)
            self->m_lockWaitObserver();
        self->m_lockWait.start();
    }
    if (self->m_lockWait.elapsed() >= self->m_busyTimeoutMs)
        return 0;
    // Short sleeps at first, so that a lock held only for a moment costs only a moment.
    sqlite3_sleep(std::min(1 << std::min(attempt, 5), 25));
    return 1;
}

void PlanDatabase::createDatumIndex(SQLite::Database& db)
{
    // The index only speeds up the month selects, which return the same rows without it. A file that is
    // read-only, locked by another program for longer than the busy timeout or otherwise cannot take the
    // index now is used as it is; the next start tries again.
    try {
        db.exec(CreateIndexSql);
    } catch (const SQLite::Exception&) {
    }
}

std::unique_ptr<PlanQuery> PlanDatabase::selectPlanMonth(const QDate& first, const QDate& last)
{
    return std::make_unique<PlanQuery>(*this, PlanMonthSql, first, last);
}

std::unique_ptr<PlanQuery> PlanDatabase::selectMonthRowsDatedElsewhere(const QDate& first, const QDate& last)
{
    return std::make_unique<PlanQuery>(*this, MonthRowsDatedElsewhereSql, first, last);
}

std::unique_ptr<PlanQuery> PlanDatabase::selectPlanDay(const QDate& day)
{
    return std::make_unique<PlanQuery>(*this, PlanDaySql, day, day);
}

std::unique_ptr<PlanQuery> PlanDatabase::selectDayRowDatedElsewhere(const QDate& day)
{
    return std::make_unique<PlanQuery>(*this, DayRowDatedElsewhereSql, day, day);
}

bool PlanDatabase::hasEntry(const QString& id)
{
    if (id.trimmed().isEmpty())
        return false;
    return DatabaseErrors::translated(m_path, [&] {
        SQLite::Statement query(m_db, "SELECT ID FROM Plan WHERE ID = :id");
        query.bind(":id", utf8(id));
        int count = 0;
        while (query.executeStep())
            ++count;
        return count > 0;
    });
}

void PlanDatabase::deleteEntry(const QString& dayId)
{
    DatabaseErrors::translated(m_path, [&] {
        SQLite::Statement query(m_db, "DELETE FROM Plan WHERE ID = :id");
        query.bind(":id", utf8(dayId));
        query.exec();
    });
}

std::optional<QString> PlanDatabase::storedDatum(const QString& id)
{
    return DatabaseErrors::translated(m_path, [&]() -> std::optional<QString> {
        const ReusedStatement query = statement("SELECT Datum FROM Plan WHERE ID = :id");
        query->bind(":id", utf8(id));
        if (!query->executeStep())
            return std::nullopt;
        const SQLite::Column datum = query->getColumn(0);
        return datum.isNull() ? QString() : dropTrailingControls(QString::fromUtf8(datum.getText(), datum.getBytes()));
    });
}

void PlanDatabase::writeAtomically(const std::function<void()>& work)
{
    DatabaseErrors::translated(m_path, [&] {
        SQLite::Transaction transaction(m_db, SQLite::TransactionBehavior::IMMEDIATE);
        work();
        transaction.commit();
    });
}

void PlanDatabase::saveEntry(const PlanDayEntry& entry)
{
    DatabaseErrors::translated(m_path, [&] {
        const ReusedStatement kept = statement(SaveSql);
        SQLite::Statement& statement = *kept;
        statement.bind(":ID", utf8(DayId(entry.Datum)));
        statement.bind(":Datum", utf8(storedDate(entry.Datum)));
        statement.bind(":Farbe", std::string());
        statement.bind(":Kennung", utf8(storedText(entry.Kennung)));
        statement.bind(":VonZeit", utf8(storedTime(entry.VonZeit)));
        statement.bind(":BisZeit", utf8(storedTime(entry.BisZeit)));
        statement.bind(":Stunden", utf8(storedText(entry.Stunden)));
        statement.bind(":Taetigkeit", utf8(storedText(entry.Taetigkeit)));
        statement.bind(":Bemerkung", utf8(storedText(entry.Bemerkung)));
        statement.exec();
    });
}

QString PlanDatabase::storedDate(const QDate& date)
{
    return storedDayText(date);
}

QString PlanDatabase::storedTime(const QTime& time)
{
    return storedTimeText(time.isValid() ? time : QTime(0, 0), TimeDigits::Milliseconds);
}

QString PlanDatabase::storedText(const QString& text)
{
    return dropTrailingControls(text);
}
