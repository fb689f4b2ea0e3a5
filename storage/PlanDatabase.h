#pragma once

// The plan database: one SQLite file with the table Plan, one row per calendar day.

#include <QDate>
#include <QString>
#include <QTime>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <memory>

// The nine values of an insert or update. Farbe is always stored as the empty text.
struct PlanEntryValues
{
    QString ID;
    QDate Datum;
    QString Kennung;
    QTime VonZeit;
    QTime BisZeit;
    QString Stunden;
    QString Taetigkeit;
    QString Bemerkung;
};

// The rows of one select, read one after the other. Values are read in the program's forms;
// a value that cannot be read so raises std::runtime_error with a German message.
class PlanQuery
{
public:
    PlanQuery(SQLite::Database& db, const QString& sql, const QDate& first, const QDate& last);

    bool eof() const { return !m_statement.hasRow(); }
    void next();

    // Datum as a date: YYYY-MM-DD, optionally followed by a time of day.
    QDate dateField(const char* name) const;
    // A time of day from HH:MM, HH:MM:SS or HH:MM:SS.f; NULL or empty reads as midnight.
    QTime timeField(const char* name) const;
    // A text without trailing characters below code 33; NULL reads as the empty text.
    QString textField(const char* name) const;

private:
    mutable SQLite::Statement m_statement;
};

class PlanDatabase
{
public:
    static const char* const CreateTableSql;

    // Opens the file (creating it when missing) and creates the table when it is missing.
    // Throws std::exception when the file cannot be opened, is no database or the table cannot be made;
    // a file that is not a database is left as it was.
    explicit PlanDatabase(const QString& path);

    SQLite::Database& connection() { return m_db; }

    // Month rows in the engine's scan order (the plan).
    std::unique_ptr<PlanQuery> selectPlanMonth(const QDate& first, const QDate& last);
    // Month rows ordered by date (the overview).
    std::unique_ptr<PlanQuery> selectOverviewMonth(const QDate& first, const QDate& last);
    // Datum, Kennung and Stunden ordered by date (the report, for a month or a year).
    std::unique_ptr<PlanQuery> selectReport(const QDate& first, const QDate& last);

    // True when a row with this ID is stored; blanks only give false without asking the database.
    bool PlanEntryExists(const QString& id);
    void deleteEntry(const QString& dayId);

    // The two long-lived statements, prepared once and executed for each save.
    void insertEntry(const PlanEntryValues& values);
    void updateEntry(const PlanEntryValues& values);

    // Stored value forms.
    static QString storedDate(const QDate& date);
    static QString storedTime(const QTime& time);
    static QString storedText(const QString& text);

private:
    void bindAndExecute(SQLite::Statement& statement, const PlanEntryValues& values);

    SQLite::Database m_db;
    SQLite::Statement FDQueryInsert;
    SQLite::Statement FDQueryUpdate;
};
