#include "PlanBackup.h"

#include "DataPaths.h"

#include <QFileInfo>
#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <chrono>
#include <filesystem>
#include <sqlite3.h>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr int SourceBusyTimeoutMs = 10000;
constexpr auto LockWait = 10s;
constexpr auto LockRetryPause = 250ms;

[[noreturn]] void refuse(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

// Same file also through symbolic or hard links. A destination that does not exist yet is never the source.
bool sameFile(const QString& a, const QString& b)
{
    std::error_code error;
    const bool same =
        std::filesystem::equivalent(QFileInfo(a).filesystemFilePath(), QFileInfo(b).filesystemFilePath(), error);
    return same && !error;
}

// Reads the whole source before the destination is opened: a file that is no database, a damaged one
// or one without the plan table must never replace what the destination holds.
void checkSource(SQLite::Database& source, const QString& path)
{
    SQLite::Statement check(source, "PRAGMA quick_check(1)");
    check.executeStep();
    const std::string verdict = check.getColumn(0).getString();
    if (verdict != "ok")
        refuse(
            QStringLiteral("Die Datenbankdatei \"%1\" ist beschädigt: %2").arg(path, QString::fromStdString(verdict)));

    SQLite::Statement plan(source, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'Plan'");
    plan.executeStep();
    if (plan.getColumn(0).getInt() == 0)
        refuse(QStringLiteral("Die Datei \"%1\" enthält keine Dienstbogen-Datenbank.").arg(path));
}

// All pages in one step; a step that meets a lock is tried again every 250 ms for up to 10 seconds.
void copyAllPages(SQLite::Database& destination, SQLite::Database& source)
{
    SQLite::Backup backup(destination, "MAIN", source, "MAIN");
    auto stepBegan = std::chrono::steady_clock::now();
    for (;;) {
        const int result = backup.executeStep(-1);
        if (result == SQLITE_DONE)
            return;
        if (result == SQLITE_OK) {
            stepBegan = std::chrono::steady_clock::now();
            continue;
        }
        // Only SQLITE_BUSY and SQLITE_LOCKED come back; every other result has been thrown already.
        if (std::chrono::steady_clock::now() - stepBegan >= LockWait)
            throw SQLite::Exception(sqlite3_errstr(result), result);
        std::this_thread::sleep_for(LockRetryPause);
    }
}

} // namespace

QString PlanBackup::backupFilePath(const QString& folder)
{
    return DataPaths::combine(folder, QStringLiteral("Dienstbogen.dbs"));
}

void PlanBackup::copyDatabase(const QString& source, const QString& destination)
{
    // The online backup would wait on its own locks and then give up; a copy onto itself is refused plainly.
    if (sameFile(source, destination))
        refuse(QStringLiteral("Quelle und Ziel sind dieselbe Datei: \"%1\".").arg(destination));

    SQLite::Database sourceDb(source.toStdString(), SQLite::OPEN_READONLY, SourceBusyTimeoutMs);
    checkSource(sourceDb, source);
    SQLite::Database destinationDb(destination.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // The backup is finished, then both connections closed, on every way out of this scope.
    copyAllPages(destinationDb, sourceDb);
}

QString PlanBackup::backupDatabase(const QString& livePath, const QString& folder)
{
    const QString destination = backupFilePath(folder);
    copyDatabase(livePath, destination);
    return destination;
}

void PlanBackup::restoreDatabase(const QString& folder, const QString& livePath)
{
    copyDatabase(backupFilePath(folder), livePath);
}
