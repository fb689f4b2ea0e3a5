#include "PlanFileCheck.h"

#include "AccountTables.h"
#include "ChangeLog.h"
#include "ClosedMonths.h"
#include "DatabaseErrors.h"
#include "DayDetails.h"
#include "OpenBlock.h"
#include "PlanDatabase.h"
#include "RecordingTimes.h"
#include "WorkModelStore.h"

#include <QDebug>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QThread>
#include <SQLiteCpp/Statement.h>
#include <exception>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A table the program keeps, made by its table statement, and the indexes the program makes on it. A file
// without an index is accepted: the program makes it when it opens the file.
struct KnownTable
{
    const char* name;
    const char* createTableSql;
    std::initializer_list<const char*> createIndexSql;
    // A file without this table is no Dienstbogen database; one without a table that is not required is
    // from before the table was added, and the program makes the table when it opens the file.
    bool required;
};

// Every table of the program. A table added later gets its row here, so that a file holding it with other
// columns, constraints or indexes is refused, and a file from before it is still accepted.
const KnownTable KnownTables[] = {
    {"Plan", PlanDatabase::CreateTableSql, {PlanDatabase::CreateIndexSql}, true},
    {"Arbeitszeitmodell", AccountTables::CreateWorkModelSql, {}, false},
    {"Kontobuchung", AccountTables::CreateBookingSql, {}, false},
    {"Einstellung", AccountTables::CreateSettingSql, {}, false},
    {"Zeitblock", DayDetails::CreateTimeBlockSql, {}, false},
    {"Halbtag", DayDetails::CreateHalfDaySql, {}, false},
    {"Stempel", OpenBlocks::CreateStampSql, {}, false},
    {"Monatsabschluss", ClosedMonths::CreateClosedMonthSql, {}, false},
    {"Monatsoeffnung", ClosedMonths::CreateReopeningSql, {}, false},
    {"Aenderung", ChangeLog::CreateTableSql, {ChangeLog::CreateIndexSql}, false},
    {"Erfassung", RecordingTimes::CreateTableSql, {}, false},
};

// One row of sqlite_master: what the schema holds under one name.
struct SchemaEntry
{
    QString type;
    QString name;
    QString table;
    QString sql;

    bool operator==(const SchemaEntry&) const = default;
};

// The schema of db by lower-case name (SQLite's names ignore case), triggers and views included.
QHash<QString, SchemaEntry> schemaOf(SQLite::Database& db)
{
    QHash<QString, SchemaEntry> schema;
    SQLite::Statement query(db, "SELECT type, name, tbl_name, sql FROM main.sqlite_master");
    while (query.executeStep()) {
        const SchemaEntry entry{
            QString::fromUtf8(query.getColumn(0).getText()), QString::fromUtf8(query.getColumn(1).getText()),
            QString::fromUtf8(query.getColumn(2).getText()), QString::fromUtf8(query.getColumn(3).getText())};
        schema.insert(entry.name.toLower(), entry);
    }
    return schema;
}

// What the program's own statements make, read from a database that holds nothing else. SQLite keeps each
// statement's text as written (without "IF NOT EXISTS"), so every file made by these statements holds the
// same texts, and a CHECK constraint, a UNIQUE column, an index on an expression or of a part of the rows
// changes them.
const QHash<QString, SchemaEntry>& programSchema()
{
    static const QHash<QString, SchemaEntry> schema = [] {
        SQLite::Database reference(":memory:", SQLite::OPEN_READWRITE);
        for (const KnownTable& table : KnownTables) {
            reference.exec(table.createTableSql);
            for (const char* index : table.createIndexSql)
                reference.exec(index);
        }
        return schemaOf(reference);
    }();
    return schema;
}

[[noreturn]] void refuse(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

bool hasProgramSchema(SQLite::Database& source);

// Throws the refusal of a damaged file unless SQLite's check (a PRAGMA) finds the file at path whole.
void requireWhole(SQLite::Database& source, const std::string& check, const QString& path)
{
    SQLite::Statement query(source, check);
    query.executeStep();
    const std::string verdict = query.getColumn(0).getString();
    if (verdict == "ok")
        return;
    // SQLite's verdict ("row 5 missing from index PlanDatum") is English and names its inner parts: it goes to
    // the log for whoever looks into the file, the user reads what it means.
    qWarning("%s: %s: %s", qPrintable(path), check.c_str(), verdict.c_str());
    refuse(QStringLiteral("Die Datenbankdatei \"%1\" ist beschädigt: ihr Inhalt ist nicht mehr in sich stimmig. "
                          "Stellen Sie eine unbeschädigte Datensicherung wieder her.")
               .arg(QDir::toNativeSeparators(path)));
}

// SQLite's full check of a file is its quick check of every page and b-tree of the file plus, table by table,
// whether each index holds exactly the rows of its table and each unique index no value twice (the quick check
// skips those: a file whose table and index disagree passes it and then fails the next save). The full check of
// one table (PRAGMA integrity_check(name)) does that part for the table and its indexes. Plan, a row for every
// day, is the largest table by far: its part runs on a thread of its own, beside the rest.
const char* const LargestTable = "Plan";

void checkLargestTable(SQLite::Database& source, const QString& path)
{
    if (source.tableExists(LargestTable))
        requireWhole(source, std::string("PRAGMA integrity_check(") + LargestTable + ")", path);
}

// The quick check of the whole file, the full check of every other table, then the schema.
void checkAllButTheLargestTable(SQLite::Database& source, const QString& path)
{
    requireWhole(source, "PRAGMA quick_check(1)", path);
    std::vector<std::string> tables;
    // A virtual table (root page 0) has no pages of its own; the tables that keep its rows are listed themselves.
    SQLite::Statement query(source, "SELECT name FROM main.sqlite_master WHERE type = 'table' AND rootpage > 0");
    while (query.executeStep())
        if (query.getColumn(0).getString() != LargestTable)
            tables.push_back(query.getColumn(0).getString());
    for (const std::string& table : tables) {
        // The name as an SQL string, its quotes doubled.
        std::string quoted = "'";
        for (const char character : table)
            quoted += character == '\'' ? std::string("''") : std::string(1, character);
        requireWhole(source, "PRAGMA integrity_check(" + quoted + "')", path);
    }
    if (!hasProgramSchema(source))
        refuse(QStringLiteral("Die Datei \"%1\" enthält keine Dienstbogen-Datenbank.")
                   .arg(QDir::toNativeSeparators(path)));
}

// A trigger would change rows behind the program's back and a view is no part of its file; a table of the
// program with other columns or constraints, or an index of another kind on it, breaks the next start or
// makes every save fail.
bool hasProgramSchema(SQLite::Database& source)
{
    const QHash<QString, SchemaEntry>& expected = programSchema();
    QSet<QString> programTables;
    for (const KnownTable& table : KnownTables)
        programTables.insert(QString::fromLatin1(table.name).toLower());

    const QHash<QString, SchemaEntry> found = schemaOf(source);
    for (const SchemaEntry& entry : found) {
        if (entry.type == QLatin1String("trigger") || entry.type == QLatin1String("view"))
            return false;
        const auto own = expected.constFind(entry.name.toLower());
        if (own != expected.cend()) {
            if (!(*own == entry))
                return false;
        } else if (programTables.contains(entry.table.toLower())) {
            return false; // an index the program does not make, on one of its tables
        }
    }
    for (const KnownTable& table : KnownTables)
        if (table.required && !found.contains(QString::fromLatin1(table.name).toLower()))
            return false;
    return true;
}

} // namespace

void PlanFileCheck::checkReadableRows(SQLite::Database& source, const QString& path)
{
    const auto refuseRow = [&](const QString& problem) {
        if (!problem.isEmpty())
            refuse(QStringLiteral("Die Datensicherung \"%1\" wird nicht wiederhergestellt: %2")
                       .arg(QDir::toNativeSeparators(path), problem));
    };
    for (const StoredWorkModelRow& row : readWorkModelRows(source))
        refuseRow(row.problem);
    for (const StoredBookingRow& row : readAccountBookingRows(source))
        refuseRow(row.problem);
    for (const QString& problem : DayDetails::unreadableRows(source))
        refuseRow(problem);
}

void PlanFileCheck::checkAlongside(const std::function<SQLite::Database()>& openOwnConnection, const QString& path,
                                   const std::function<void()>& work)
{
    // A check on a thread of Qt's own; it is waited for before it goes, also when the calling thread failed.
    struct CheckThread
    {
        std::exception_ptr failure;
        std::unique_ptr<QThread> thread;

        ~CheckThread() { wait(); }
        void wait()
        {
            if (thread)
                thread->wait();
        }
    };
    const auto onItsOwnThread = [&](CheckThread& running, void (*check)(SQLite::Database&, const QString&)) {
        running.thread.reset(QThread::create([&openOwnConnection, &path, &running, check] {
            try {
                SQLite::Database own = openOwnConnection();
                DatabaseErrors::translated(path, [&] { check(own, path); });
            } catch (...) {
                running.failure = std::current_exception();
            }
        }));
        running.thread->start();
    };
    CheckThread largest, rest;
    onItsOwnThread(largest, checkLargestTable);
    onItsOwnThread(rest, checkAllButTheLargestTable);
    std::exception_ptr workFailure;
    try {
        work();
    } catch (...) {
        workFailure = std::current_exception();
    }
    // In the order a check of one part after the other refuses: damage, then the schema, then what work found.
    for (CheckThread* check : {&largest, &rest}) {
        check->wait();
        if (check->failure)
            std::rethrow_exception(check->failure);
    }
    if (workFailure)
        std::rethrow_exception(workFailure);
}
