#pragma once

// One program per account: a second start while the program runs would overwrite the first one's saves.
//
// The lock is the file "Dienstbogen.lock" in the documents folder, locked (LockFiles.h) for as long as the program
// runs and naming its process, its machine and its start time. The system drops the lock when its process ends,
// however it ends: on this machine a locked file means a live program, and an unlocked one is stale whatever it
// holds (nothing after a power cut, garbage, an ended process). A program on another machine that shares the
// folder may or may not pass its lock through the network file system; its file names that machine, and only
// the user can say whether it still runs there.

#include "LockFiles.h"

#include <QDateTime>
#include <QString>

class InstanceLock
{
public:
    enum class State {
        Held,                 // this program holds the lock
        HeldByRunningProgram, // a live program holds it (on this machine, or on another through the file system)
        HeldByOtherMachine,   // no one holds it, but the file names another machine: otherMachine() and since()
                              // say which and when
        Unavailable           // the file cannot be made or locked: failure() says why
    };

    // Takes the lock of the folder when no live program here holds it and the file names no other machine.
    explicit InstanceLock(const QString& folder);
    // Releases the lock; a held lock file is removed while it still names this program.
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return m_state; }
    const QString& otherMachine() const { return m_otherMachine; }
    // When the program on the other machine started, in UTC.
    const QDateTime& since() const { return m_since; }
    // The German sentence naming the folder and the system's reason.
    const QString& failure() const { return m_failure; }

    // Makes another machine's lock file this program's, once the user has said that no program runs there. The
    // file is locked here already: a lock held by a live program never gets this far.
    void takeOver();

private:
    // Locks the file unless a live program holds it; the file, or NoFile with m_state set.
    LockFiles::Handle openLocked();
    // True when the content is a lock file in the name of another machine, which it then keeps.
    bool namesOtherMachine(const QByteArray& content);
    // Writes this program's name into the locked file; false with m_state Unavailable when that fails.
    bool writeOwnName();
    void fail(int error);

    QString m_folder;
    QString m_path;
    LockFiles::Handle m_fd = LockFiles::NoFile;
    State m_state = State::Unavailable;
    QString m_otherMachine;
    QDateTime m_since;
    QString m_failure;
    QByteArray m_ownName;
};
