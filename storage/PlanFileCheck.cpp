#include "PlanFileCheck.h"

#include "DatabaseErrors.h"
#include "PlanDatabase.h"

#include <QStringList>
#include <SQLiteCpp/Statement.h>
#include <stdexcept>

namespace {

[[noreturn]] void refuse(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

// Every row of a statement, its columns joined by "|".
QStringList rows(SQLite::Database& db, const char* sql)
{
    QStringList result;
    SQLite::Statement query(db, sql);
    while (query.executeStep()) {
        QStringList columns;
        for (int i = 0; i < query.getColumnCount(); ++i)
            columns << QString::fromUtf8(query.getColumn(i).getText());
        result << columns.join(QLatin1Char('|'));
    }
    return result;
}

// The columns of the table Plan in order: name, declared type, NOT NULL, default, key and hidden. Hidden
// and generated columns, which a foreign table could add, are listed too. A table without rowids differs
// as well: its key column is NOT NULL.
const char* const ColumnsSql = "PRAGMA main.table_xinfo(Plan)";

// What the table statement itself makes, read from a database that holds nothing else.
const QStringList& expectedPlan()
{
    static const QStringList expected = [] {
        SQLite::Database reference(":memory:", SQLite::OPEN_READWRITE);
        reference.exec(PlanDatabase::CreateTableSql);
        return rows(reference, ColumnsSql);
    }();
    return expected;
}

} // namespace

void PlanFileCheck::checkPlanFile(SQLite::Database& source, const QString& path)
{
    DatabaseErrors::translated(path, [&] {
        SQLite::Statement check(source, "PRAGMA quick_check(1)");
        check.executeStep();
        const std::string verdict = check.getColumn(0).getString();
        if (verdict != "ok")
            refuse(QStringLiteral("Die Datenbankdatei \"%1\" ist beschädigt: %2")
                       .arg(path, QString::fromStdString(verdict)));

        // A trigger would change rows behind the program's back, a view is no part of its file; a table Plan
        // of other columns breaks the next start or the next save.
        SQLite::Statement extras(source, "SELECT count(*) FROM sqlite_master WHERE type IN ('trigger', 'view')");
        extras.executeStep();
        if (rows(source, ColumnsSql) != expectedPlan() || extras.getColumn(0).getInt() > 0)
            refuse(QStringLiteral("Die Datei \"%1\" enthält keine Dienstbogen-Datenbank.").arg(path));
    });
}
