#pragma once

// Another program's write transaction on the database. It keeps the program from writing; in journal mode DELETE
// (Linux) it keeps it from reading too, while in WAL mode (the Windows build) no other program can keep a reader
// out: there the tests of a read that meets a lock skip.

#include "WindowsSkip.h"

#include <QTest>
#include <SQLiteCpp/Database.h>

#define REQUIRE_LOCK_THAT_BLOCKS_READS()                                                                               \
    SKIP_ON_WINDOWS("in WAL mode no other program's lock keeps the program from reading")

inline void lockAgainstEveryone(SQLite::Database& other)
{
    other.exec("BEGIN EXCLUSIVE");
}

inline void releaseLock(SQLite::Database& other)
{
    other.exec("ROLLBACK");
}
