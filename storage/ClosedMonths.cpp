/*
 * Keeps one row for each month that is closed now and moves it to a history table when the month
 * is opened again. close makes the sheet first, then checks, writes the file, inserts the row and
 * logs in one transaction; reopen copies the row to Monatsoeffnung, deletes it and logs, also in
 * one. The digest ties a PDF to its row, either the current one through findByDigest or an ended
 * one through findReopenedByDigest. refuseClosedDays is the check that a save makes before it
 * changes days.
 */
#include "ClosedMonths.h"

#include "ChangeLog.h"
#include "DatabaseErrors.h"
#include "core/GermanNames.h"
#include "core/WholeFileWrite.h"

#include <QCryptographicHash>
#include <QFile>
#include <SQLiteCpp/Statement.h>
#include <set>
#include <stdexcept>
#include <utility>

namespace ClosedMonths {

// Monat as the primary key allows one current closing per month; a second insert fails even if the
// checks before it were passed.
const char* const CreateClosedMonthSql = "CREATE TABLE IF NOT EXISTS Monatsabschluss (Monat VARCHAR(7) PRIMARY KEY,"
                                         "Abgeschlossen DATETIME,Pruefsumme VARCHAR(64))";
// Has its own ID, because one month can be closed and opened several times and each opening keeps
// its row.
const char* const CreateReopeningSql =
    "CREATE TABLE IF NOT EXISTS Monatsoeffnung (ID INTEGER PRIMARY KEY,Monat VARCHAR(7),Abgeschlossen DATETIME,"
    "Pruefsumme VARCHAR(64),Geoeffnet DATETIME,Grund TEXT)";

namespace {

// Used for writing and reading alike. It holds whole seconds, so a time read back has lost its
// milliseconds.
const QString StoredTimeForm = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// "2026-12": sorts as the months do, and a day's stored Datum begins with it.
std::string monthKey(int year, int month)
{
    // The widths and zero fill matter: March 2026 must give "2026-03", since the key is compared
    // as text.
    return QStringLiteral("%1-%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0')).toStdString();
}

std::string storedTime(const QDateTime& when)
{
    return when.toString(StoredTimeForm).toStdString();
}

QString pathOf(PlanDatabase& database)
{
    return QString::fromStdString(database.connection().getFilename());
}

QString text(SQLite::Statement& row, int column)
{
    // A NULL column reads as an empty text.
    return QString::fromUtf8(row.getColumn(column).getText());
}

// A row of Monat, Abgeschlossen, Pruefsumme from the first column on. A month key the program did not write reads
// as month 0, which no day has.
ClosedMonth closingOf(SQLite::Statement& row, int first = 0)
{
    // The key lacks a day, so the first is added for parsing: "2026-12" becomes 2026-12-01, of
    // which year 2026 and month 12 are kept. Columns are read by position, so each select must
    // begin with Monat, Abgeschlossen, Pruefsumme.
    const QDate month = QDate::fromString(text(row, first) + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    return {month.year(), month.month(), QDateTime::fromString(text(row, first + 1), StoredTimeForm),
            text(row, first + 2)};
}

// The closing the statement's one row names, none without one; the table missing is an open month.
template <typename Bind> std::optional<ClosedMonth> findOne(PlanDatabase& database, const char* sql, Bind&& bind)
{
    return DatabaseErrors::translated(pathOf(database), [&]() -> std::optional<ClosedMonth> {
        // Asked before the statement is prepared, which would fail on a missing table.
        if (!database.hasTable("Monatsabschluss"))
            return std::nullopt;
        const ReusedStatement query = database.statement(sql);
        bind(*query);
        if (!query->executeStep())
            return std::nullopt;
        return closingOf(*query);
    });
}

// Changes only when another connection commits to the file.
int dataVersion(PlanDatabase& database)
{
    // The number has no meaning of its own; it can only be compared with one read earlier on this
    // same connection.
    return DatabaseErrors::translated(pathOf(database),
                                      [&] { return database.connection().execAndGet("PRAGMA data_version").getInt(); });
}

[[noreturn]] void refuse(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

// "12/2026", as the change log names a month.
QString logMonth(int year, int month)
{
    // No zero fill here, unlike monthKey: March is "3/2026".
    return QStringLiteral("%1/%2").arg(month).arg(year);
}

QString monthName(int year, int month)
{
    // MonthNames is indexed by the month number itself, not by the number less one.
    return MonthNames.at(month) + QLatin1Char(' ') + QString::number(year);
}

} // namespace

void createTables(SQLite::Database& db)
{
    // As the account's tables: the plan works without them, and the first closing makes them.
    try {
        db.exec(CreateClosedMonthSql);
        db.exec(CreateReopeningSql);
    } catch (const SQLite::Exception&) {
    }
}

QString pdfFileName(int year, int month)
{
    return QStringLiteral("Dienstbogen %1 abgeschlossen.pdf").arg(QString::fromStdString(monthKey(year, month)));
}

QString sha256Hex(const QByteArray& bytes)
{
    // toHex gives lower-case digits, the form in which digests are stored.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString refusalText(int year, int month)
{
    return QStringLiteral("Der %1 ist abgeschlossen; seine Tage lassen sich erst wieder ändern, wenn er mit \"Monat "
                          "wieder öffnen\" im Menü des Plans geöffnet ist.")
        .arg(monthName(year, month));
}

std::optional<ClosedMonth> find(PlanDatabase& database, int year, int month)
{
    return findOne(database, "SELECT Monat,Abgeschlossen,Pruefsumme FROM Monatsabschluss WHERE Monat = :Monat",
                   [&](SQLite::Statement& query) { query.bind(":Monat", monthKey(year, month)); });
}

std::optional<ClosedMonth> findByDigest(PlanDatabase& database, const QString& digest)
{
    // SQLite compares texts by case here, so a digest given in capitals is lowered first to match
    // the stored one.
    return findOne(database,
                   "SELECT Monat,Abgeschlossen,Pruefsumme FROM Monatsabschluss WHERE Pruefsumme = :Pruefsumme",
                   [&](SQLite::Statement& query) { query.bind(":Pruefsumme", digest.toLower().toStdString()); });
}

std::optional<ReopenedMonth> findReopenedByDigest(PlanDatabase& database, const QString& digest)
{
    SQLite::Database& db = database.connection();
    return DatabaseErrors::translated(pathOf(database), [&]() -> std::optional<ReopenedMonth> {
        if (!db.tableExists("Monatsoeffnung"))
            return std::nullopt;
        // Should several openings carry the same digest, the highest ID is the latest. Columns 3
        // and 4 follow the three that closingOf reads.
        SQLite::Statement query(db, "SELECT Monat,Abgeschlossen,Pruefsumme,Geoeffnet,Grund FROM Monatsoeffnung "
                                    "WHERE Pruefsumme = :Pruefsumme ORDER BY ID DESC LIMIT 1");
        query.bind(":Pruefsumme", digest.toLower().toStdString());
        if (!query.executeStep())
            return std::nullopt;
        return ReopenedMonth{closingOf(query), QDateTime::fromString(text(query, 3), StoredTimeForm), text(query, 4)};
    });
}

void refuseClosedDays(PlanDatabase& database, const std::vector<QDate>& days)
{
    // The set reduces the days to their months, so each month is looked up once and the earliest
    // closed one is named: 30.12.2026, 31.12.2026 and 2.1.2027 give only 12/2026 and 1/2027. An
    // empty list refuses nothing.
    std::set<std::pair<int, int>> months;
    for (const QDate& day : days)
        months.emplace(day.year(), day.month());
    for (const auto& [year, month] : months)
        if (find(database, year, month))
            refuse(refusalText(year, month));
}

ClosedMonth close(PlanDatabase& database, int year, int month, const QDateTime& when, const QString& path,
                  const std::function<QByteArray()>& document)
{
    ClosedMonth closing{year, month, when, QString()};
    // Saves making a sheet for nothing; the lookup inside the transaction is the one that decides.
    if (find(database, year, month))
        refuse(QStringLiteral("Der %1 ist schon abgeschlossen.").arg(monthName(year, month)));
    // The sheet reads the account, whose temporary notes cannot be made inside a transaction: it is made first, and
    // SQLite's count of other connections' commits tells whether the month may have changed since.
    const int versionRead = dataVersion(database);
    // Must come after versionRead: a commit by another program while the sheet is made then
    // changes the count and is noticed below.
    const QByteArray bytes = document();
    bool written = false;
    // The try encloses the whole of writeAtomically, so the file is also removed when the commit
    // itself fails after the steps inside have succeeded.
    try {
        database.writeAtomically([&] {
            if (dataVersion(database) != versionRead)
                refuse(
                    QStringLiteral("Die Datenbank wurde von einem anderen Programm geändert, während der Dienstbogen "
                                   "entstand; der %1 ist nicht abgeschlossen. Bitte noch einmal abschließen.")
                        .arg(monthName(year, month)));
            // The data version does not count this connection's own commits, so a closing made
            // through it while document() ran would show only here.
            if (find(database, year, month))
                refuse(QStringLiteral("Der %1 ist schon abgeschlossen.").arg(monthName(year, month)));
            // If this throws, written is still false and the handler leaves path alone.
            writeWholeFile(path, bytes);
            written = true;
            // Taken from the bytes in memory, the same ones that went to the file.
            closing.digest = sha256Hex(bytes);
            SQLite::Database& db = database.connection();
            DatabaseErrors::translated(pathOf(database), [&] {
                db.exec(CreateClosedMonthSql);
                SQLite::Statement insert(db, "INSERT INTO Monatsabschluss (Monat,Abgeschlossen,Pruefsumme) VALUES "
                                             "(:Monat,:Abgeschlossen,:Pruefsumme)");
                insert.bind(":Monat", monthKey(year, month));
                insert.bind(":Abgeschlossen", storedTime(when));
                insert.bind(":Pruefsumme", closing.digest.toStdString());
                insert.exec();
                // Only the action is given; the day stays invalid, so the row has no Datum and
                // appears in the log of every month.
                ChangeLog::append(database, {QStringLiteral("Monat %1 abgeschlossen").arg(logMonth(year, month))});
            });
        });
    } catch (...) {
        // A file that names a closing the database does not keep would pass for one.
        if (written)
            QFile::remove(path);
        throw;
    }
    return closing;
}

void reopen(PlanDatabase& database, int year, int month, const QDateTime& when, const QString& reason)
{
    database.writeAtomically([&] {
        // Read inside the transaction, because the row copied below must be the one that is then
        // deleted.
        const std::optional<ClosedMonth> closing = find(database, year, month);
        if (!closing)
            refuse(QStringLiteral("Der %1 ist nicht abgeschlossen.").arg(monthName(year, month)));
        SQLite::Database& db = database.connection();
        DatabaseErrors::translated(pathOf(database), [&] {
            db.exec(CreateReopeningSql);
            // The closing is copied before it is deleted, so its digest stays known. The PDF
            // itself is not touched and can still be recognised by findReopenedByDigest.
            SQLite::Statement keep(db, "INSERT INTO Monatsoeffnung (Monat,Abgeschlossen,Pruefsumme,Geoeffnet,Grund) "
                                       "VALUES (:Monat,:Abgeschlossen,:Pruefsumme,:Geoeffnet,:Grund)");
            keep.bind(":Monat", monthKey(year, month));
            keep.bind(":Abgeschlossen", storedTime(closing->closedAt));
            keep.bind(":Pruefsumme", closing->digest.toStdString());
            keep.bind(":Geoeffnet", storedTime(when));
            keep.bind(":Grund", reason.toStdString());
            keep.exec();
            SQLite::Statement remove(db, "DELETE FROM Monatsabschluss WHERE Monat = :Monat");
            remove.bind(":Monat", monthKey(year, month));
            remove.exec();
            // Both texts go into one arg() call, so a "%1" in the reason is not taken for a
            // marker.
            ChangeLog::append(database,
                              {QStringLiteral("Monat %1 wieder geöffnet: %2").arg(logMonth(year, month), reason)});
        });
    });
}

} // namespace ClosedMonths
