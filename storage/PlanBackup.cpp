#include "PlanBackup.h"

#include "ChangeLog.h"
#include "DataPaths.h"
#include "DatabaseErrors.h"
#include "DurableFile.h"
#include "DurableJournal.h"
#include "PlanDatabase.h"
#include "PlanFileCheck.h"
#include "core/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <chrono>
#include <exception>
#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr int SourceBusyTimeoutMs = 10000;
constexpr auto LockWait = 10s;
constexpr auto LockRetryPause = 250ms;

// Same file also through symbolic or hard links. A destination that does not exist yet is never the source.
bool sameFile(const QString& a, const QString& b)
{
    std::error_code error;
    const bool same =
        std::filesystem::equivalent(QFileInfo(a).filesystemFilePath(), QFileInfo(b).filesystemFilePath(), error);
    return same && !error;
}

// The online backup would wait on its own locks and then give up; a copy onto itself is refused plainly.
void refuseSameFile(const QString& source, const QString& destination)
{
    if (sameFile(source, destination))
        throw std::runtime_error(QStringLiteral("Quelle und Ziel sind dieselbe Datei: \"%1\".")
                                     .arg(QDir::toNativeSeparators(destination))
                                     .toStdString());
}

// Whether a copy of the live file is made only of a sound Dienstbogen database: a backup must never replace
// an earlier one with a damaged file, while the copy a restore keeps is taken as the file is, since a damaged
// live file is a reason to restore.
enum class SourceCheck { Sound, AsItIs };

// Opens the live file read-only. Through a memory map the check and the copy read the pages without copying each
// into a buffer; a medium that went away meanwhile would end the process instead of failing a read, but the live
// file lies in the documents folder.
SQLite::Database openLiveFile(const QString& path)
{
    return DatabaseErrors::translated(path, [&] {
        SQLite::Database source(path.toStdString(), SQLite::OPEN_READONLY, SourceBusyTimeoutMs);
        source.exec("PRAGMA mmap_size = 268435456");
        return source;
    });
}

// All pages in one step; a step that meets a lock is tried again every 250 ms for up to 10 seconds.
// A lock that outlasts the wait is reported for lockedPath, every other failure for writtenPath.
void copyAllPages(SQLite::Database& destination, SQLite::Database& source, const QString& lockedPath,
                  const QString& writtenPath)
{
    try {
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
    } catch (const SQLite::Exception& error) {
        const int code = error.getErrorCode() & 0xff;
        throw DatabaseErrors::german(error, code == SQLITE_BUSY || code == SQLITE_LOCKED ? lockedPath : writtenPath);
    }
}

// The bytes of a database in memory, in SQLite's own allocation.
struct SerializedDatabase
{
    struct Free
    {
        void operator()(unsigned char* bytes) const { sqlite3_free(bytes); }
    };
    std::unique_ptr<unsigned char, Free> bytes;
    sqlite3_int64 size = 0;
};

SerializedDatabase serialized(SQLite::Database& db, const QString& path)
{
    return DatabaseErrors::translated(path, [&] {
        SerializedDatabase copy;
        copy.bytes.reset(sqlite3_serialize(db.getHandle(), "main", &copy.size, 0));
        if (!copy.bytes)
            throw SQLite::Exception(sqlite3_errstr(SQLITE_NOMEM), SQLITE_NOMEM);
        return copy;
    });
}

// Makes db a database in memory over size bytes; with SQLITE_DESERIALIZE_FREEONCLOSE it owns and frees them.
void deserializeInto(SQLite::Database& db, unsigned char* bytes, sqlite3_int64 size, unsigned flags,
                     const QString& path)
{
    DatabaseErrors::translated(path, [&] {
        const int result = sqlite3_deserialize(db.getHandle(), "main", bytes, size, size, flags);
        if (result != SQLITE_OK)
            throw SQLite::Exception(sqlite3_errstr(result), result);
    });
}

// A file in WAL mode carries the mode in its header, and the online backup copies the header as it is: the
// destination would stay in WAL mode for good, its latest saves in a second file beside it. The copy in
// memory gets the header of journal mode DELETE, the program's mode, before it is checked and written.
void useRollbackJournal(SQLite::Database& copy, const QString& path)
{
    SerializedDatabase bytes = serialized(copy, path);
    // The file format's write and read versions: 2 for WAL, 1 for a rollback journal.
    bytes.bytes.get()[18] = 1;
    bytes.bytes.get()[19] = 1;
    const sqlite3_int64 size = bytes.size;
    deserializeInto(copy, bytes.bytes.release(), size, SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE,
                    path);
}

// Reads the file at path once, through SQLite, into memory: a backup on a medium that may go away is read only
// once and never through a memory map, and what is checked is exactly what will be written. A 100-year plan takes
// about 6 MB.
SQLite::Database readCopy(const QString& path)
{
    SQLite::Database source = DatabaseErrors::translated(path, [&] {
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY, SourceBusyTimeoutMs);
        // The first read meets the journal that an interrupted write left beside the file and says so; the
        // online backup would report it without saying what it is.
        db.exec("SELECT count(*) FROM sqlite_master");
        return db;
    });
    bool walFile = false;
    SQLite::Database copy(":memory:", SQLite::OPEN_READWRITE);
    DatabaseErrors::translated(path, [&] {
        walFile = source.execAndGet("PRAGMA journal_mode").getString() == "wal";
        // The online backup into memory keeps the page size it finds there.
        copy.exec("PRAGMA page_size = " + source.execAndGet("PRAGMA page_size").getString());
    });
    copyAllPages(copy, source, path, path);
    if (walFile)
        useRollbackJournal(copy, path);
    return copy;
}

// Writes the checked copy into destination through SQLite: the destination's journal keeps it whole when the
// copy stops half-way, and a connection that stays open on it reads the new content at its next statement.
// Returns the connection to the destination.
SQLite::Database writeInPlace(SQLite::Database& checked, const QString& destination)
{
    SQLite::Database destinationDb = DatabaseErrors::translated(destination, [&] {
        SQLite::Database db(destination.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // As on the program's connection: a power loss after the copy cannot roll the copy back.
        DurableJournal::makeCommitsDurable(db);
        return db;
    });
    copyAllPages(destinationDb, checked, destination, destination);
    return destinationDb;
}

// An existing file of the backup's name is replaced only when it is a SQLite database (or empty, which SQLite
// takes for one): a foreign file that happens to carry the name stays as it is.
void refuseForeignFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray header = file.read(16);
    if (!header.isEmpty() && header != QByteArray("SQLite format 3", 16))
        throw DatabaseErrors::german(SQLite::Exception(sqlite3_errstr(SQLITE_NOTADB), SQLITE_NOTADB), path);
}

// The copy goes into a file that nobody else reads until it is complete: it needs no journal, and one sync
// at its commit puts it on the disk. Failures name the backup file the user knows, not the temporary one.
void writeCopy(SQLite::Database& source, const QString& sourcePath, const QString& temporary,
               const QString& destination)
{
    SQLite::Database copy = DatabaseErrors::translated(destination, [&] {
        SQLite::Database db(temporary.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("PRAGMA journal_mode = OFF");
        db.exec("PRAGMA synchronous = FULL");
        return db;
    });
    copyAllPages(copy, source, sourcePath, destination);
}

// Where a copy is written before it takes the place of destination: beside it, with ".tmp" appended.
QString temporaryFileFor(const QString& destination)
{
    return destination + QStringLiteral(".tmp");
}

// The durable copy of the live file at source: a temporary file beside destination, synced and renamed over it,
// and the folder synced.
void copyDurably(const QString& source, const QString& destination, SourceCheck check)
{
    refuseSameFile(source, destination);
    refuseForeignFile(destination);
    SQLite::Database live = openLiveFile(source);
    const QString temporary = temporaryFileFor(destination);
    // A copy that an earlier crash left unfinished is of no use.
    QFile::remove(temporary);
    try {
        const auto write = [&] { writeCopy(live, source, temporary, destination); };
        // The check reads the file through a connection of its own while the copy is written and synced; the copy
        // takes the destination's name only when the check passed.
        if (check == SourceCheck::Sound)
            PlanFileCheck::checkAlongside([&] { return openLiveFile(source); }, source, write);
        else
            write();
        // A journal that a crash of an earlier write left beside the old file would be played back into the
        // new one the next time it is opened for writing; it goes, for good, before the new file takes the name.
        DurableFile::remove(destination + QStringLiteral("-journal"));
        DurableFile::replace(temporary, destination);
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
}

// Keeps the live file at kept before a restore writes it, taken as it is.
void keepLiveFile(const QString& livePath, const QString& kept)
{
    try {
        copyDurably(livePath, kept, SourceCheck::AsItIs);
    } catch (const std::exception& error) {
        // The reason names the file that could not be written.
        throw std::runtime_error(QStringLiteral("Die aktuelle Datenbank konnte vor dem Wiederherstellen nicht "
                                                "aufbewahrt werden; sie wurde nicht ersetzt. ")
                                     .toStdString() +
                                 error.what());
    }
}

} // namespace

QString PlanBackup::backupFilePath(const QString& folder)
{
    return DataPaths::combine(folder, DataPaths::databaseFileName());
}

QString PlanBackup::temporaryFilePath(const QString& folder)
{
    return temporaryFileFor(backupFilePath(folder));
}

QString PlanBackup::keptFilePath(const QString& livePath, const QDateTime& when)
{
    const QString folder = QFileInfo(livePath).absolutePath();
    const QString stem =
        QStringLiteral("Dienstbogen-vor-Wiederherstellung ") + when.toString(QStringLiteral("yyyy-MM-dd HH-mm"));
    QString path = DataPaths::combine(folder, stem + QStringLiteral(".dbs"));
    // A name taken by a file, a folder or a link (even a dangling one) is passed over, as is the name of a copy
    // still being written.
    for (int number = 2;
         QFileInfo(path).exists() || QFileInfo(path).isSymLink() || QFileInfo::exists(temporaryFileFor(path)); ++number)
        path = DataPaths::combine(folder, stem + QStringLiteral(" (%1).dbs").arg(number));
    return path;
}

void PlanBackup::copyDatabase(const QString& source, const QString& destination)
{
    copyDurably(source, destination, SourceCheck::Sound);
}

QString PlanBackup::backupDatabase(const QString& livePath, const QString& folder)
{
    const QString destination = backupFilePath(folder);
    copyDatabase(livePath, destination);
    return destination;
}

QString PlanBackup::restoreDatabase(const QString& folder, const QString& livePath)
{
    const QString source = backupFilePath(folder);
    refuseSameFile(source, livePath);
    SQLite::Database copy = readCopy(source);
    const QString kept = keptFilePath(livePath, Clock::now());
    // The checks read the same bytes, which none of them changes, each through a connection of its own, while the
    // live file is kept.
    const SerializedDatabase checkedBytes = serialized(copy, source);
    const auto openCheckedCopy = [&] {
        SQLite::Database own(":memory:", SQLite::OPEN_READWRITE);
        deserializeInto(own, checkedBytes.bytes.get(), checkedBytes.size, SQLITE_DESERIALIZE_READONLY, source);
        return own;
    };
    bool keptWritten = false;
    try {
        PlanFileCheck::checkAlongside(openCheckedCopy, source, [&] {
            // The live file is kept on a thread of its own while this thread reads every row of the copy. The
            // rows' reading stays on this thread: in the Windows build a thread that had read times through Qt's
            // regular expressions crashed now and then, or hung the end of the process, under Wine.
            std::exception_ptr keepFailure;
            const std::unique_ptr<QThread> keeping(QThread::create([&] {
                try {
                    keepLiveFile(livePath, kept);
                    keptWritten = true;
                } catch (...) {
                    keepFailure = std::current_exception();
                }
            }));
            keeping->start();
            std::exception_ptr rowsFailure;
            try {
                PlanFileCheck::checkReadableRows(copy, source);
            } catch (...) {
                rowsFailure = std::current_exception();
            }
            keeping->wait();
            // As when the rows were read before the live file was kept: a row that cannot be read comes first.
            if (rowsFailure)
                std::rethrow_exception(rowsFailure);
            if (keepFailure)
                std::rethrow_exception(keepFailure);
        });
    } catch (...) {
        // A backup that cannot be used leaves the folder as it was: no copy of the live file, and an earlier kept
        // copy as it is.
        if (keptWritten)
            QFile::remove(kept);
        throw;
    }
    // The restore is logged in the copy it writes, so that the live file gets the backup's log and this row in one
    // write, or neither.
    DatabaseErrors::translated(source, [&] {
        ChangeLog::append(copy, {QStringLiteral("Datensicherung \"%1\" wiederhergestellt; die Datenbank davor ist "
                                                "aufbewahrt als \"%2\"")
                                     .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(kept))});
    });
    SQLite::Database live = writeInPlace(copy, livePath);
    // A backup made before the month selects had their index gets it now rather than at the next start.
    PlanDatabase::createDatumIndex(live);
    return kept;
}
