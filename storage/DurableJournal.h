#pragma once

// How a commit of the live file reaches the disk before it returns, set on every connection that writes it.
//
// On Linux the rollback journal (journal mode DELETE) with synchronous EXTRA: the commit deletes the journal and
// then syncs the folder, so that a power loss cannot bring the journal back and roll the commit back.
// On Windows SQLite syncs no folder, so a deleted journal can come back after a power loss; there the file is in
// WAL mode, in which a commit is a synced append to the write-ahead log. WAL is a property of the file: every
// connection to it, another program's too, uses it, and none can switch it off while the program has it open.

#include <SQLiteCpp/Database.h>

namespace DurableJournal {

void makeCommitsDurable(SQLite::Database& db);

} // namespace DurableJournal
