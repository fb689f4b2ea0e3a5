// A save is on the disk when it returns, on Linux and on Windows: a file system layer in front of the system's
// (a SQLite VFS) records every write, sync, truncation and deletion of the save, and the record must show the
// commit made durable. On Linux the commit is the deletion of the journal, durable once its folder is synced; on
// Windows SQLite syncs no folder, so there a deletion is never durable, and the commit must be a synced write of
// the write-ahead log.

#include "EntryValues.h"
#include "storage/PlanDatabase.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <new>
#include <sqlite3.h>
#include <vector>

namespace {

struct FileEvent
{
    enum Kind { Write, Sync, Truncate, Delete } kind;
    QString file;
    bool folderSynced = false; // a deletion that asked for its folder to be synced
};

std::vector<FileEvent> events;
sqlite3_vfs* systemVfs = nullptr;

// A file of the recording layer: the system's file follows it in the same allocation.
struct RecordingFile
{
    sqlite3_file base;
    QString name;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

RecordingFile* recording(sqlite3_file* file)
{
    return reinterpret_cast<RecordingFile*>(file);
}

sqlite3_file* real(sqlite3_file* file)
{
    return recording(file)->real();
}

int recordingClose(sqlite3_file* file)
{
    const int result = real(file)->pMethods->xClose(real(file));
    recording(file)->name.~QString();
    return result;
}
int recordingRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
}
int recordingWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    events.push_back({FileEvent::Write, recording(file)->name});
    return real(file)->pMethods->xWrite(real(file), buffer, amount, offset);
}
int recordingTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    events.push_back({FileEvent::Truncate, recording(file)->name});
    return real(file)->pMethods->xTruncate(real(file), size);
}
int recordingSync(sqlite3_file* file, int flags)
{
    events.push_back({FileEvent::Sync, recording(file)->name});
    return real(file)->pMethods->xSync(real(file), flags);
}
int recordingFileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return real(file)->pMethods->xFileSize(real(file), size);
}
int recordingLock(sqlite3_file* file, int level)
{
    return real(file)->pMethods->xLock(real(file), level);
}
int recordingUnlock(sqlite3_file* file, int level)
{
    return real(file)->pMethods->xUnlock(real(file), level);
}
int recordingCheckReservedLock(sqlite3_file* file, int* result)
{
    return real(file)->pMethods->xCheckReservedLock(real(file), result);
}
int recordingFileControl(sqlite3_file* file, int op, void* argument)
{
    return real(file)->pMethods->xFileControl(real(file), op, argument);
}
int recordingSectorSize(sqlite3_file* file)
{
    return real(file)->pMethods->xSectorSize(real(file));
}
int recordingDeviceCharacteristics(sqlite3_file* file)
{
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}
int recordingShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory)
{
    return real(file)->pMethods->xShmMap(real(file), region, size, extend, memory);
}
int recordingShmLock(sqlite3_file* file, int offset, int n, int flags)
{
    return real(file)->pMethods->xShmLock(real(file), offset, n, flags);
}
void recordingShmBarrier(sqlite3_file* file)
{
    real(file)->pMethods->xShmBarrier(real(file));
}
int recordingShmUnmap(sqlite3_file* file, int deleteFlag)
{
    return real(file)->pMethods->xShmUnmap(real(file), deleteFlag);
}

// Version 2: shared memory for WAL, but no memory-mapped reads, so that every read goes through xRead.
const sqlite3_io_methods RecordingMethods = {
    2,
    recordingClose,
    recordingRead,
    recordingWrite,
    recordingTruncate,
    recordingSync,
    recordingFileSize,
    recordingLock,
    recordingUnlock,
    recordingCheckReservedLock,
    recordingFileControl,
    recordingSectorSize,
    recordingDeviceCharacteristics,
    recordingShmMap,
    recordingShmLock,
    recordingShmBarrier,
    recordingShmUnmap,
    nullptr,
    nullptr,
};

int recordingOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* opened = recording(file);
    const int result = systemVfs->xOpen(systemVfs, name, opened->real(), flags, outFlags);
    opened->base.pMethods = nullptr;
    if (result != SQLITE_OK || !opened->real()->pMethods)
        return result;
    new (&opened->name) QString(QFileInfo(QString::fromUtf8(name ? name : "")).fileName());
    opened->base.pMethods = &RecordingMethods;
    return result;
}

int recordingDelete(sqlite3_vfs*, const char* name, int syncFolder)
{
    events.push_back({FileEvent::Delete, QFileInfo(QString::fromUtf8(name)).fileName(), syncFolder != 0});
    return systemVfs->xDelete(systemVfs, name, syncFolder);
}

// The recording layer as the default of every connection this process opens from now on.
void installRecordingVfs()
{
    static sqlite3_vfs vfs;
    if (systemVfs)
        return;
    systemVfs = sqlite3_vfs_find(nullptr);
    vfs = *systemVfs;
    vfs.iVersion = qMin(vfs.iVersion, 2);
    vfs.zName = "recording";
    vfs.szOsFile = int(sizeof(RecordingFile)) + systemVfs->szOsFile;
    vfs.xOpen = recordingOpen;
    vfs.xDelete = recordingDelete;
    sqlite3_vfs_register(&vfs, 1);
}

// The last event in [from, events.size()) that matches, or -1.
qsizetype lastEvent(qsizetype from, FileEvent::Kind kind, const QString& file)
{
    for (qsizetype i = qsizetype(events.size()) - 1; i >= from; --i)
        if (events[size_t(i)].kind == kind && events[size_t(i)].file == file)
            return i;
    return -1;
}

// Whether the events since from make a commit durable; why not, when they do not.
QString whyNotDurable(qsizetype from)
{
    const QString database = QStringLiteral("Dienstbogen.dbs");
    const QString wal = database + QStringLiteral("-wal");
    const QString journal = database + QStringLiteral("-journal");
    const qsizetype walWrite = lastEvent(from, FileEvent::Write, wal);
    if (walWrite >= 0)
        return lastEvent(from, FileEvent::Sync, wal) > walWrite ? QString()
                                                                : QStringLiteral("the log's last write is not synced");
    const qsizetype write = lastEvent(from, FileEvent::Write, database);
    if (write < 0)
        return QStringLiteral("the save wrote neither the file nor a log");
    if (lastEvent(from, FileEvent::Sync, database) < write)
        return QStringLiteral("the file's last write is not synced");
    const qsizetype deleted = lastEvent(from, FileEvent::Delete, journal);
    if (deleted < write)
        return QStringLiteral("the journal was not deleted after the write");
#if defined(Q_OS_WIN)
    return QStringLiteral("the commit is the journal's deletion, which Windows does not make durable");
#else
    return events[size_t(deleted)].folderSynced ? QString()
                                                : QStringLiteral("the journal's deletion is not synced to its folder");
#endif
}

} // namespace

class TestCommitSyncs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installRecordingVfs(); }

    // The recorder must tell a durable commit from one that is not: without syncs the same save is reported.
    void saveIsDurableWhenItReturns_data()
    {
        QTest::addColumn<bool>("synchronousOff");
        QTest::addColumn<bool>("durable");
        QTest::newRow("the program's connection") << false << true;
        QTest::newRow("synchronous OFF, the recorder's check") << true << false;
    }
    void saveIsDurableWhenItReturns()
    {
        QFETCH(bool, synchronousOff);
        QFETCH(bool, durable);
        QTemporaryDir folder;
        PlanDatabase db(folder.filePath(QStringLiteral("Dienstbogen.dbs")));
        if (synchronousOff)
            db.connection().exec("PRAGMA synchronous = OFF");
        for (int day = 1; day <= 3; ++day) {
            const qsizetype from = qsizetype(events.size());
            db.saveEntry(entryValues(QDate(2026, 9, day), QStringLiteral("A"), QStringLiteral("Übergabe")));
            const QString why = whyNotDurable(from);
            QVERIFY2(why.isEmpty() == durable, qPrintable(why.isEmpty() ? QStringLiteral("durable") : why));
        }
    }
};

QTEST_GUILESS_MAIN(TestCommitSyncs)
#include "test_commit_syncs.moc"
