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

// "Datum|Nr|VonZeit|BisZeit|Pause" of every time block and "Datum|Kennung" of every half day, in date order and
// read through a connection of its own.
inline QStringList storedDayDetailRows(const QString& path)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    QStringList rows;
    for (const char* sql : {"SELECT Datum,Nr,VonZeit,BisZeit,Pause FROM Zeitblock ORDER BY Datum,Nr",
                            "SELECT Datum,Kennung FROM Halbtag ORDER BY Datum"}) {
        SQLite::Statement select(db, sql);
        while (select.executeStep()) {
            QStringList columns;
            for (int i = 0; i < select.getColumnCount(); ++i)
                columns << QString::fromStdString(select.getColumn(i).getString());
            rows << columns.join(QLatin1Char('|'));
        }
    }
    return rows;
}
