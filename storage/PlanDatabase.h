#pragma once

// The plan database: one SQLite file with the table Plan, one row per calendar day.

#include "PlanDayEntry.h"
#include "StatementCache.h"

#include <QDate>
#include <QElapsedTimer>
#include <QString>
#include <QTime>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The rows of one select, read one after the other. Values are read in the program's forms;
// a value that cannot be read so, and a failure of the database, raise std::runtime_error with a German message.
class PlanDatabase;

class PlanQuery
{
public:
    PlanQuery(SQLite::Database& db, const QString& sql, const QDate& first, const QDate& last);
    // Through the statement the database keeps for sql (PlanDatabase::statement).
    PlanQuery(PlanDatabase& database, const char* sql, const QDate& first, const QDate& last);

    bool eof() const { return !m_statement->hasRow(); }
    void next();

    // Datum as a date by the rule of storedDay: YYYY-MM-DD, optionally followed by a time of day.
    QDate dateField(const char* name) const;
    // The day a column's text read already names, by the rule of dateField; throws as dateField does.
    static QDate dateValue(const char* name, const QString& text);
    // A time of day from HH:MM, HH:MM:SS or HH:MM:SS.f; NULL or empty reads as midnight.
    QTime timeField(const char* name) const;
    // A text without trailing characters below code 33, whole even when it holds a NUL character;
    // NULL reads as the empty text.
    QString textField(const char* name) const;

private:
    void start(const QDate& first, const QDate& last);
    // The column of the name; a name is one of the string literals of the program's column names.
    int columnIndex(const char* name) const;

    QString m_path;
    ReusedStatement m_statement;
    // The columns found by name so far, by the literal's address: every row asks the same few names, and a lookup
    // by name searches the statement's map of names.
    mutable std::array<std::pair<const char*, int>, 12> m_columns{};
    mutable size_t m_columnsFound = 0;
};

class PlanDatabase
{
public:
    static const char* const CreateTableSql;
    // The index on Datum through which the month selects read only their month.
    static const char* const CreateIndexSql;
    // The plan's month select; its two parameters are the first and the last day as YYYY-MM-DD.
    static const char* const PlanMonthSql;
    // How long a statement waits for a lock that another connection holds before it fails.
    static constexpr int DefaultBusyTimeoutMs = 5000;

    // Opens the file (creating it when missing), creates the table when it is missing and the index on Datum.
    // Throws std::runtime_error with a German message when the file cannot be opened, is no database or the
    // table cannot be made; a file that is not a database is left as it was. A file that cannot take the
    // index now (read-only, locked) is used without it.
    explicit PlanDatabase(const QString& path, int busyTimeoutMs = DefaultBusyTimeoutMs);

    // SQLite's busy handler holds this object's address: it stays where it was made.
    PlanDatabase(const PlanDatabase&) = delete;
    PlanDatabase(PlanDatabase&&) = delete;
    PlanDatabase& operator=(const PlanDatabase&) = delete;
    PlanDatabase& operator=(PlanDatabase&&) = delete;

    SQLite::Database& connection() { return m_db; }

    // The statement of sql, prepared on the first call and kept for the next ones (see StatementCache). sql is
    // the program's own text. Raises SQLite::Exception as preparing it would.
    ReusedStatement statement(const char* sql) { return m_statements.statement(sql); }
    // Whether the file has the table now, asked of the database only after its schema changed. Raises
    // SQLite::Exception when the file cannot be read.
    bool hasTable(const char* name) { return m_statements.hasTable(name); }

    // Runs once each time a statement begins to wait for a lock that another connection holds; the window
    // shows its busy cursor then. Statements that find no lock never call it.
    void setLockWaitObserver(std::function<void()> observer) { m_lockWaitObserver = std::move(observer); }

    // Creates the index on Datum when it is missing; a file that cannot take it now is left without it.
    static void createDatumIndex(SQLite::Database& db);

    // Every statement below raises std::runtime_error with a German message naming the file when it fails.

    // Month rows in the order the table holds them, the order a scan without the index gives (the plan).
    std::unique_ptr<PlanQuery> selectPlanMonth(const QDate& first, const QDate& last);
    // Rows whose ID is that of a day from first to last but whose Datum is NULL or lies outside those days.
    std::unique_ptr<PlanQuery> selectMonthRowsDatedElsewhere(const QDate& first, const QDate& last);
    // The rows of the day's month select whose Datum begins with the day, in the same order, through the index.
    std::unique_ptr<PlanQuery> selectPlanDay(const QDate& day);
    // The row under the day's ID when selectMonthRowsDatedElsewhere returns it for the day's month.
    std::unique_ptr<PlanQuery> selectDayRowDatedElsewhere(const QDate& day);

    // True when a row with this ID is stored; blanks only give false without asking the database.
    bool hasEntry(const QString& id);
    void deleteEntry(const QString& dayId);
    // The Datum stored under the ID as text (empty for NULL), or nothing when no row has the ID.
    std::optional<QString> storedDatum(const QString& id);

    // The one write rule for every table of the file: work that reads and then writes runs here, in one
    // transaction that holds the write lock from its start (BEGIN IMMEDIATE), so that what work reads cannot
    // change before what it writes is committed. Another program's write lock is waited for before anything is
    // read, as for every statement; a deferred transaction would read first and then fail at once on its
    // first write, since SQLite does not wait there. A failure rolls back everything work did.
    void writeAtomically(const std::function<void()>& work);

    // Stores the day under the ID of its Datum in one statement: inserts the row, or updates it when the ID is stored.
    void saveEntry(const PlanDayEntry& entry);

    // Stored value forms.
    static QString storedDate(const QDate& date);
    static QString storedTime(const QTime& time);
    static QString storedText(const QString& text);

private:
    // SQLite's busy handler: waits in short sleeps until the lock is free or the busy timeout has passed.
    static int waitForLock(void* database, int attempt);

    QString m_path;
    int m_busyTimeoutMs;
    QElapsedTimer m_lockWait;
    std::function<void()> m_lockWaitObserver;
    SQLite::Database m_db;
    // After the connection: its statements are finalized before it closes.
    StatementCache m_statements;
};
