#pragma once

// The work model and the account bookings in the plan database (tables Arbeitszeitmodell and Kontobuchung),
// read and written as typed values in their German stored forms. Every save and delete is one transaction: a
// statement that fails changes nothing. Failures raise std::runtime_error with a German message; a value that
// is wrong names its field, a failure of the database names the file.

#include "PlanDatabase.h"
#include "core/WorkModel.h"

#include <QStringList>
#include <optional>
#include <vector>

// A stored version as its texts, with its reading: the version, or, when a field does not read as the program
// writes it, the German sentence naming the row and the field ("Die Version des Arbeitszeitmodells ... kann
// nicht gelesen werden. Feld ..."). Another program may have written any text; the row stays reachable by its
// key so that it can be corrected or removed.
struct StoredWorkModelRow
{
    QString storedValidFrom;       // GueltigAb exactly as stored: the row's key
    WorkModelVersionFields fields; // the stored texts; fields.validFrom is invalid when GueltigAb names no day
    std::optional<WorkModelVersion> version;
    QString problem; // empty when the row reads
};

struct StoredBookingRow
{
    qint64 id = 0;
    QString storedDate; // Datum as stored
    AccountBookingFields fields;
    std::optional<AccountBooking> booking;
    QString problem;
};

// Every stored row of the tables in the readers' order, the unreadable ones included; none when the file has no
// such table. connection may be any database, also a backup being checked.
std::vector<StoredWorkModelRow> readWorkModelRows(SQLite::Database& connection);
std::vector<StoredBookingRow> readAccountBookingRows(SQLite::Database& connection);

// The versions ordered by GueltigAb; none when the file has no such table. A row that cannot be read stops the
// reading with a message naming the row and the field, where nothing may be taken from part of the model.
std::vector<WorkModelVersion> readWorkModel(PlanDatabase& database);
// The versions that can be read; the sentence of each row that cannot is appended to unreadable.
std::vector<WorkModelVersion> readReadableWorkModel(PlanDatabase& database, QStringList& unreadable);

// Stores the version. replacing is the GueltigAb of the stored version it changes (invalid for a new one); a
// change of the date moves the version. Refused when another version begins on the same date.
void saveWorkModelVersion(PlanDatabase& database, const WorkModelVersion& version, const QDate& replacing = QDate());

void deleteWorkModelVersion(PlanDatabase& database, const QDate& validFrom);

// The same for the row stored under exactly this GueltigAb text (trimmed, as StoredWorkModelRow holds it), also one
// that names no day: a row the program cannot read is corrected or removed by its key.
void replaceStoredWorkModelRow(PlanDatabase& database, const QString& storedValidFrom, const WorkModelVersion& version);
void deleteStoredWorkModelRow(PlanDatabase& database, const QString& storedValidFrom);

// The bookings ordered by Datum and ID; none when the file has no such table. A row that cannot be read stops
// the reading as above.
std::vector<AccountBooking> readAccountBookings(PlanDatabase& database);
std::vector<AccountBooking> readReadableAccountBookings(PlanDatabase& database, QStringList& unreadable);

// Inserts the booking when its id is 0, otherwise updates the stored one; returns the booking's id.
qint64 saveAccountBooking(PlanDatabase& database, const AccountBooking& booking);

void deleteAccountBooking(PlanDatabase& database, qint64 id);
