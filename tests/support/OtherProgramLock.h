#pragma once

// Another program's write transaction on the database. It keeps the program from writing; in journal mode DELETE
// (Linux) it keeps it from reading too, while in WAL mode (the Windows build) no other program can keep a reader
// out: there the tests of a read that meets a lock skip.

#include <QTest>
#include <SQLiteCpp/Database.h>

#if defined(Q_OS_WIN)
#define REQUIRE_LOCK_THAT_BLOCKS_READS() QSKIP("in WAL mode no other program's lock keeps the program from reading")
#else
#define REQUIRE_LOCK_THAT_BLOCKS_READS()                                                                               \
    do {                                                                                                               \
    } while (false)
#endif

inline void lockAgainstEveryone(SQLite::Database& other)
{
    other.exec("BEGIN EXCLUSIVE");
}

inline void releaseLock(SQLite::Database& other)
{
    other.exec("ROLLBACK");
}
