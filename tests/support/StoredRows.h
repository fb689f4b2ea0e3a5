#pragma once

// The plan table of a database file as SQLite holds it, for tests that compare rows column by column.

#include <QString>
#include <QStringList>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

// Every column of every row, joined by "|", ordered by ID and read through a connection of its own; NULL
// is told apart from the empty text.
inline QStringList storedRows(const QString& path)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement select(db, "SELECT * FROM Plan ORDER BY ID");
    QStringList rows;
    while (select.executeStep()) {
        QStringList columns;
        for (int i = 0; i < select.getColumnCount(); ++i) {
            const SQLite::Column column = select.getColumn(i);
            columns << (column.isNull() ? QStringLiteral("<NULL>") : QString::fromStdString(column.getString()));
        }
        rows << columns.join(QLatin1Char('|'));
    }
    return rows;
}
