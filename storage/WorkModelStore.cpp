#include "WorkModelStore.h"

#include "DatabaseErrors.h"
#include "StoredDate.h"

#include <SQLiteCpp/Statement.h>
#include <stdexcept>

namespace {

QString columnText(SQLite::Statement& query, const char* name)
{
    const SQLite::Column column = query.getColumn(name);
    return column.isNull() ? QString() : QString::fromUtf8(column.getText(), column.getBytes()).trimmed();
}

std::string stored(const QString& text)
{
    return text.toStdString();
}

// A row that does not read as the program writes it: which row, then what is wrong with it.
[[noreturn]] void unreadableRow(const QString& row, const std::exception& error)
{
    throw std::runtime_error(
        QStringLiteral("%1 kann nicht gelesen werden. %2").arg(row, QString::fromUtf8(error.what())).toStdString());
}

// The GueltigAb texts exactly as stored of the versions that begin on the day. Another program may have written
// a time of day behind the date ("2025-01-01 00:00"): such a version is read as its day, and changing or
// deleting it must reach that row, not only one stored as the program writes the date.
std::vector<std::string> storedDatesOn(PlanDatabase& database, const QDate& day)
{
    std::vector<std::string> found;
    SQLite::Statement query(database.connection(), "SELECT DISTINCT GueltigAb FROM Arbeitszeitmodell");
    while (query.executeStep()) {
        const SQLite::Column column = query.getColumn(0);
        const std::string text = column.getString();
        if (!column.isNull() && storedDay(QString::fromStdString(text).trimmed()) == day)
            found.push_back(text);
    }
    return found;
}

void deleteVersionsOn(PlanDatabase& database, const QDate& day)
{
    SQLite::Statement remove(database.connection(), "DELETE FROM Arbeitszeitmodell WHERE GueltigAb = :day");
    for (const std::string& text : storedDatesOn(database, day)) {
        remove.bind(":day", text);
        remove.exec();
        remove.reset();
    }
}

bool hasTable(PlanDatabase& database, const char* table)
{
    return database.connection().tableExists(table);
}

QString dayText(const QDate& day)
{
    return day.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

std::vector<WorkModelVersion> readWorkModel(PlanDatabase& database)
{
    const QString path = QString::fromStdString(database.connection().getFilename());
    return DatabaseErrors::translated(path, [&] {
        std::vector<WorkModelVersion> versions;
        if (!hasTable(database, "Arbeitszeitmodell"))
            return versions;
        SQLite::Statement query(database.connection(), "SELECT * FROM Arbeitszeitmodell ORDER BY GueltigAb");
        while (query.executeStep()) {
            const QString validFrom = columnText(query, "GueltigAb");
            WorkModelVersionFields fields;
            fields.validFrom = storedDay(validFrom);
            for (size_t day = 0; day < fields.hours.size(); ++day)
                fields.hours[day] = columnText(query, WorkModelDayColumns[day]);
            fields.vacationDays = columnText(query, "Urlaubstage");
            fields.halfDays = columnText(query, "Halbtage");
            fields.lapse = columnText(query, "Verfall");
            try {
                versions.push_back(checkedWorkModelVersion(fields));
            } catch (const std::runtime_error& error) {
                unreadableRow(QStringLiteral("Die Version des Arbeitszeitmodells \"%1\"").arg(validFrom), error);
            }
        }
        return versions;
    });
}

void saveWorkModelVersion(PlanDatabase& database, const WorkModelVersion& version, const QDate& replacing)
{
    const WorkModelVersionFields fields = workModelVersionFields(version);
    const std::string validFrom = stored(PlanDatabase::storedDate(version.validFrom));
    bool taken = false;
    // The check for a taken date and the insert are one write: no other program can take the date between them.
    database.writeAtomically([&] {
        taken = version.validFrom != replacing && !storedDatesOn(database, version.validFrom).empty();
        if (taken)
            return;
        if (replacing.isValid())
            deleteVersionsOn(database, replacing);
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
                                     .arg(dayText(version.validFrom))
                                     .toStdString());
}

void deleteWorkModelVersion(PlanDatabase& database, const QDate& validFrom)
{
    database.writeAtomically([&] { deleteVersionsOn(database, validFrom); });
}

std::vector<AccountBooking> readAccountBookings(PlanDatabase& database)
{
    const QString path = QString::fromStdString(database.connection().getFilename());
    return DatabaseErrors::translated(path, [&] {
        std::vector<AccountBooking> bookings;
        if (!hasTable(database, "Kontobuchung"))
            return bookings;
        SQLite::Statement query(database.connection(), "SELECT * FROM Kontobuchung ORDER BY Datum, ID");
        while (query.executeStep()) {
            const QString date = columnText(query, "Datum");
            const AccountBookingFields fields{storedDay(date), columnText(query, "Art"), columnText(query, "Wert"),
                                              columnText(query, "Text")};
            try {
                bookings.push_back(checkedAccountBooking(fields, query.getColumn("ID").getInt64()));
            } catch (const std::runtime_error& error) {
                unreadableRow(QStringLiteral("Die Kontobuchung vom \"%1\"").arg(date), error);
            }
        }
        return bookings;
    });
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

void deleteAccountBooking(PlanDatabase& database, qint64 id)
{
    const QString path = QString::fromStdString(database.connection().getFilename());
    DatabaseErrors::translated(path, [&] {
        SQLite::Statement remove(database.connection(), "DELETE FROM Kontobuchung WHERE ID = :id");
        remove.bind(":id", int64_t(id));
        remove.exec();
    });
}
