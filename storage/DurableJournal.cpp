#include "DurableJournal.h"

#include <QtGlobal>

void DurableJournal::makeCommitsDurable(SQLite::Database& db)
{
#if defined(Q_OS_WIN)
    db.exec("PRAGMA journal_mode = WAL");
#endif
    db.exec("PRAGMA synchronous = EXTRA");
}
