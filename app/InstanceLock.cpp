#include "InstanceLock.h"

#include "DataPaths.h"

std::unique_ptr<QLockFile> lockSingleInstance(const QString& folder)
{
    auto lock = std::make_unique<QLockFile>(DataPaths::combine(folder, QStringLiteral("Dienstbogen.lock")));
    // A lock is stale only when its program has ended, however long that program has been running.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}
