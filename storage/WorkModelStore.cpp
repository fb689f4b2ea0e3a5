#include "WorkModelStore.h"

#include "DatabaseErrors.h"
#include "StoredDate.h"
#include "core/GermanFormat.h"

#include <SQLiteCpp/Statement.h>
#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {

QString columnText(const SQLite::Column& column)
{
    return column.isNull() ? QString() : QString::fromUtf8(column.getText(), column.getBytes()).trimmed();
}

QString columnText(SQLite::Statement& query, const char* name)
{
    return columnText(query.getColumn(name));
}

// A null QString becomes an empty string here, so it is stored as empty text and not as NULL.
std::string stored(const QString& text)
{
    return text.toStdString();
}

// A row that does not read as the program writes it: which row, then what is wrong with it.
QString unreadableRow(const QString& row, const std::exception& error)
{
    return QStringLiteral("%1 kann nicht gelesen werden. %2").arg(row, QString::fromUtf8(error.what()));
}

// The value of every row that can be read. Without unreadable the first row that cannot stops the reading with
// its sentence; with it the sentence is appended there and the row left out.
template <typename Row, typename Value>
std::vector<Value> rowsRead(std::vector<Row> rows, std::optional<Value> Row::*value, QStringList* unreadable)
{
    std::vector<Value> values;
    values.reserve(rows.size());
    for (Row& row : rows) {
        if (row.*value)
            values.push_back(std::move(*(row.*value)));
        else if (unreadable)
            unreadable->append(row.problem);
        else
            throw std::runtime_error(row.problem.toStdString());
    }
    return values;
}

// The GueltigAb texts exactly as stored whose reading (trimmed, as the reader reads them) passes. Another program
// may have written a time of day behind the date ("2025-01-01 00:00") or no date at all: changing or deleting
// such a version must reach that row, not only one stored as the program writes the date.
std::vector<std::string> storedDatesWhere(PlanDatabase& database, const std::function<bool(const QString&)>& passes)
{
    std::vector<std::string> found;
    SQLite::Statement query(database.connection(), "SELECT DISTINCT GueltigAb FROM Arbeitszeitmodell");
    while (query.executeStep()) {
        const SQLite::Column column = query.getColumn(0);
        const std::string text = column.getString();
        if (!column.isNull() && passes(QString::fromStdString(text).trimmed()))
            found.push_back(text);
    }
    return found;
}

// The versions that begin on the day, in whatever form their date is stored.
std::vector<std::string> storedDatesOn(PlanDatabase& database, const QDate& day)
{
    // No day names no version: an invalid day would otherwise reach every version whose date cannot be read.
    if (!day.isValid())
        return {};
    return storedDatesWhere(database, [&day](const QString& text) { return storedDay(text) == day; });
}

void deleteStoredDates(PlanDatabase& database, const std::vector<std::string>& texts)
{
    SQLite::Statement remove(database.connection(), "DELETE FROM Arbeitszeitmodell WHERE GueltigAb = :day");
    for (const std::string& text : texts) {
        remove.bind(":day", text);
        remove.exec();
        remove.reset();
    }
}

// The rows a save replaces: those of a day, or the one row stored under a GueltigAb text.
struct ReplacedRows
{
    QDate day;
    QString storedText;

    bool contains(const QString& text) const
    {
        return storedText.isNull() ? day.isValid() && storedDay(text) == day : text == storedText;
    }
};

void saveVersionReplacing(PlanDatabase& database, const WorkModelVersion& version, const ReplacedRows& replaced)
{
    const WorkModelVersionFields fields = workModelVersionFields(version);
    const std::string validFrom = stored(PlanDatabase::storedDate(version.validFrom));
    bool taken = false;
    // The check for a taken date and the insert are one write: no other program can take the date between them.
    database.writeAtomically([&] {
        const std::vector<std::string> onTheDay = storedDatesOn(database, version.validFrom);
        taken = std::any_of(onTheDay.begin(), onTheDay.end(), [&](const std::string& text) {
            return !replaced.contains(QString::fromStdString(text).trimmed());
        });
        if (taken)
            return;
        deleteStoredDates(database,
                          storedDatesWhere(database, [&](const QString& text) { return replaced.contains(text); }));
        SQLite::Statement insert(database.connection(),
                                 "INSERT INTO Arbeitszeitmodell (GueltigAb, Mo, Di, Mi, Do, Fr, Sa, So, "
                                 "Urlaubstage, Halbtage, Verfall) VALUES (:GueltigAb, :Mo, :Di, :Mi, :Do, :Fr, :Sa, "
                                 ":So, :Urlaubstage, :Halbtage, :Verfall)");
        insert.bind(":GueltigAb", validFrom);
        for (size_t day = 0; day < fields.hours.size(); ++day)
            insert.bind(std::string(":") + WorkModelDayColumns[day], stored(fields.hours[day]));
        insert.bind(":Urlaubstage", stored(fields.vacationDays));
        insert.bind(":Halbtage", stored(fields.halfDays));
        insert.bind(":Verfall", stored(fields.lapse));
        insert.exec();
    });
    if (taken)
        throw std::runtime_error(QStringLiteral("Feld \"gültig ab\": am %1 beginnt schon eine andere Version.")
                                     .arg(GermanFormat::shortDate(version.validFrom))
                                     .toStdString());
}

} // namespace

std::vector<StoredWorkModelRow> readWorkModelRows(SQLite::Database& connection)
{
    const QString path = QString::fromStdString(connection.getFilename());
    return DatabaseErrors::translated(path, [&] {
        std::vector<StoredWorkModelRow> rows;
        if (!connection.tableExists("Arbeitszeitmodell"))
            return rows;
        SQLite::Statement query(connection, "SELECT * FROM Arbeitszeitmodell ORDER BY GueltigAb");
        while (query.executeStep()) {
            StoredWorkModelRow row;
            row.storedValidFrom = columnText(query, "GueltigAb");
            row.fields.validFrom = storedDay(row.storedValidFrom);
            for (size_t day = 0; day < row.fields.hours.size(); ++day)
                row.fields.hours[day] = columnText(query, WorkModelDayColumns[day]);
            row.fields.vacationDays = columnText(query, "Urlaubstage");
            row.fields.halfDays = columnText(query, "Halbtage");
            row.fields.lapse = columnText(query, "Verfall");
            try {
                row.version = checkedWorkModelVersion(row.fields);
            } catch (const std::runtime_error& error) {
                row.problem = unreadableRow(
                    QStringLiteral("Die Version des Arbeitszeitmodells \"%1\"").arg(row.storedValidFrom), error);
            }
            rows.push_back(std::move(row));
        }
        return rows;
    });
}

std::vector<WorkModelVersion> readWorkModel(PlanDatabase& database)
{
    return rowsRead(readWorkModelRows(database.connection()), &StoredWorkModelRow::version, nullptr);
}

std::vector<WorkModelVersion> readReadableWorkModel(PlanDatabase& database, QStringList& unreadable)
{
    return rowsRead(readWorkModelRows(database.connection()), &StoredWorkModelRow::version, &unreadable);
}

void saveWorkModelVersion(PlanDatabase& database, const WorkModelVersion& version, const QDate& replacing)
{
    saveVersionReplacing(database, version, ReplacedRows{replacing, QString()});
}

void replaceStoredWorkModelRow(PlanDatabase& database, const QString& storedValidFrom, const WorkModelVersion& version)
{
    saveVersionReplacing(database, version, ReplacedRows{QDate(), storedValidFrom});
}

void deleteWorkModelVersion(PlanDatabase& database, const QDate& validFrom)
{
    database.writeAtomically([&] { deleteStoredDates(database, storedDatesOn(database, validFrom)); });
}

void deleteStoredWorkModelRow(PlanDatabase& database, const QString& storedValidFrom)
{
    database.writeAtomically([&] {
        deleteStoredDates(database,
                          storedDatesWhere(database, [&](const QString& text) { return text == storedValidFrom; }));
    });
}

std::vector<StoredBookingRow> readAccountBookingRows(SQLite::Database& connection)
{
    const QString path = QString::fromStdString(connection.getFilename());
    return DatabaseErrors::translated(path, [&] {
        std::vector<StoredBookingRow> rows;
        if (!connection.tableExists("Kontobuchung"))
            return rows;
        // Columns by their place, not by name: every account reads all bookings, ten thousand of them in a long
        // working life, and a look-up by name per value costs a quarter of the reading.
        SQLite::Statement query(connection, "SELECT ID, Datum, Art, Wert, Text FROM Kontobuchung ORDER BY Datum, ID");
        while (query.executeStep()) {
            StoredBookingRow row;
            row.id = query.getColumn(0).getInt64();
            row.storedDate = columnText(query.getColumn(1));
            row.fields = AccountBookingFields{storedDay(row.storedDate), columnText(query.getColumn(2)),
                                              columnText(query.getColumn(3)), columnText(query.getColumn(4))};
            try {
                row.booking = checkedAccountBooking(row.fields, row.id);
            } catch (const std::runtime_error& error) {
                row.problem = unreadableRow(QStringLiteral("Die Kontobuchung vom \"%1\"").arg(row.storedDate), error);
            }
            rows.push_back(std::move(row));
        }
        return rows;
    });
}

std::vector<AccountBooking> readAccountBookings(PlanDatabase& database)
{
    return rowsRead(readAccountBookingRows(database.connection()), &StoredBookingRow::booking, nullptr);
}

std::vector<AccountBooking> readReadableAccountBookings(PlanDatabase& database, QStringList& unreadable)
{
    return rowsRead(readAccountBookingRows(database.connection()), &StoredBookingRow::booking, &unreadable);
}

qint64 saveAccountBooking(PlanDatabase& database, const AccountBooking& booking)
{
    const AccountBookingFields fields = accountBookingFields(booking);
    qint64 id = booking.id;
    database.writeAtomically([&] {
        SQLite::Statement save(database.connection(),
                               booking.id == 0
                                   ? "INSERT INTO Kontobuchung (Datum, Art, Wert, Text) VALUES (:Datum, :Art, :Wert, "
                                     ":Text)"
                                   : "UPDATE Kontobuchung SET Datum = :Datum, Art = :Art, Wert = :Wert, Text = :Text "
                                     "WHERE ID = :ID");
        save.bind(":Datum", stored(PlanDatabase::storedDate(booking.date)));
        save.bind(":Art", stored(fields.kind));
        save.bind(":Wert", stored(fields.value));
        save.bind(":Text", stored(fields.text));
        if (booking.id != 0)
            save.bind(":ID", int64_t(booking.id));
        save.exec();
        if (booking.id == 0)
            id = database.connection().getLastInsertRowid();
    });
    return id;
}

// An id without a row deletes nothing and raises no error.
void deleteAccountBooking(PlanDatabase& database, qint64 id)
{
    const QString path = QString::fromStdString(database.connection().getFilename());
    DatabaseErrors::translated(path, [&] {
        SQLite::Statement remove(database.connection(), "DELETE FROM Kontobuchung WHERE ID = :id");
        remove.bind(":id", int64_t(id));
        remove.exec();
    });
}
