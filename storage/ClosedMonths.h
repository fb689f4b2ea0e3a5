#pragma once

// Months closed by "Monat abschließen" (table Monatsabschluss): when each was closed and the SHA-256 of the month
// sheet written then as PDF, so that a copy of that file can be told from a changed one. The days of a closed month
// are refused by the one save path (writePlanDays) until the month is opened again; each opening keeps its reason
// and the digest of the closing it ended (table Monatsoeffnung). Both tables are made like the account's.

#include "PlanDatabase.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

struct ClosedMonth
{
    int year = 0;
    int month = 0;
    QDateTime closedAt;
    // The SHA-256 of the PDF file's bytes, 64 lower-case hexadecimal digits.
    QString digest;
};

// A closing that was ended by opening the month again.
struct ReopenedMonth
{
    ClosedMonth closing;
    QDateTime reopenedAt;
    QString reason;
};

namespace ClosedMonths {

extern const char* const CreateClosedMonthSql;
extern const char* const CreateReopeningSql;

// Creates the tables where they are missing; a file that cannot take them now is used without them (no month of it
// is closed then, and the first closing makes them).
void createTables(SQLite::Database& db);

// "Dienstbogen 2026-12 abgeschlossen.pdf"
QString pdfFileName(int year, int month);
// The SHA-256 of the bytes as 64 lower-case hexadecimal digits.
QString sha256Hex(const QByteArray& bytes);
// "Der Dezember 2026 ist abgeschlossen …": why a change of the month's days is refused.
QString refusalText(int year, int month);

// Every statement below throws std::exception with a German message when it fails.

// The month's closing, or none when it is open.
std::optional<ClosedMonth> find(PlanDatabase& database, int year, int month);
// The closing whose file has this digest, or none.
std::optional<ClosedMonth> findByDigest(PlanDatabase& database, const QString& digest);
// The last ended closing whose file had this digest, or none.
std::optional<ReopenedMonth> findReopenedByDigest(PlanDatabase& database, const QString& digest);

// Throws std::runtime_error with refusalText of the first closed month among the days'. Runs in the caller's
// transaction, so that a month closed by another program meanwhile is seen.
void refuseClosedDays(PlanDatabase& database, const std::vector<QDate>& days);

// Closes the month: makes its sheet with document, then in one transaction writes the bytes whole to path, keeps
// the month with when and the bytes' digest, and logs the closing in the change log ("Monat 12/2026 abgeschlossen"). A
// month closed already is refused with its German sentence, and so is the closing when another program changed the file
// while the sheet was made (the sheet might not show it). When anything fails nothing is kept: the month stays open,
// and a file written at path is removed again. Returns the closing.
ClosedMonth close(PlanDatabase& database, int year, int month, const QDateTime& when, const QString& path,
                  const std::function<QByteArray()>& document);

// Opens the closed month again in one transaction, keeping when, the reason and the closing it ends, and logging the
// opening with its reason in the change log ("Monat 12/2026 wieder geöffnet: <Grund>"). A month that is open is
// refused with its German sentence.
void reopen(PlanDatabase& database, int year, int month, const QDateTime& when, const QString& reason);

} // namespace ClosedMonths
