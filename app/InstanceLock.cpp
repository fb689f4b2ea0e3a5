#include "InstanceLock.h"

#include "LockFiles.h"
#include "core/DurableFileSystem.h"
#include "storage/DataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>

namespace {

// The program's own lock file holds three short lines; anything longer is not one.
constexpr qsizetype MaxContentSize = 1024;

// The machine and start time a lock file names; no machine when the file is empty or cannot be read.
struct LockOwner
{
    QString host;
    QDateTime since;
};

QByteArray contentNaming(qint64 pid, const QString& host, const QDateTime& since)
{
    return QStringLiteral("pid=%1\nhost=%2\nsince=%3\n").arg(pid).arg(host, since.toString(Qt::ISODate)).toUtf8();
}

LockOwner ownerIn(const QByteArray& content)
{
    if (content.size() > MaxContentSize)
        return {};
    qint64 pid = 0;
    LockOwner owner;
    for (const QByteArray& line : content.split('\n')) {
        if (line.startsWith("pid="))
            pid = line.mid(4).toLongLong();
        else if (line.startsWith("host="))
            owner.host = QString::fromUtf8(line.mid(5));
        else if (line.startsWith("since="))
            owner.since = QDateTime::fromString(QString::fromLatin1(line.mid(6)), Qt::ISODate);
    }
    if (pid <= 0 || owner.host.isEmpty() || !owner.since.isValid())
        return {};
    return owner;
}

// Up to one byte more than a lock file of the program holds, from its start.
QByteArray contentOf(LockFiles::Handle file)
{
    return LockFiles::read(file, MaxContentSize + 1);
}

// Host names as the system compares them: without regard to case, and the machine's own name without the domain
// that one system adds and another leaves off ("VM", "vm.firma.local").
bool sameMachine(const QString& one, const QString& other)
{
    const auto machine = [](const QString& host) { return host.section(QLatin1Char('.'), 0, 0); };
    return machine(one).compare(machine(other), Qt::CaseInsensitive) == 0;
}

} // namespace

InstanceLock::InstanceLock(const QString& folder)
    : m_folder(folder), m_path(DataPaths::combine(folder, QStringLiteral("Dienstbogen.lock")))
{
    m_fd = openLocked();
    if (m_fd == LockFiles::NoFile)
        return;
    // Another machine's file keeps the lock of this program while the user decides.
    if (namesOtherMachine(contentOf(m_fd)))
        m_state = State::HeldByOtherMachine;
    else
        writeOwnName();
}

InstanceLock::~InstanceLock()
{
    if (m_fd == LockFiles::NoFile)
        return;
    // Removed while still locked, so that the next program never locks a file on its way out (openLocked checks
    // that). A file that another machine has taken over since names that machine and stays; a file that cannot
    // be removed stays too and is taken over by the next start, as nobody locks it.
    if (m_state == State::Held && contentOf(m_fd) == m_ownName)
        LockFiles::remove(m_path);
    LockFiles::close(m_fd);
}

void InstanceLock::takeOver()
{
    if (m_state == State::HeldByOtherMachine && m_fd != LockFiles::NoFile)
        writeOwnName();
}

LockFiles::Handle InstanceLock::openLocked()
{
    for (;;) {
        int error = 0;
        const LockFiles::Handle file = LockFiles::open(m_path, error);
        if (file == LockFiles::NoFile) {
            fail(error);
            return LockFiles::NoFile;
        }
        const LockFiles::Locking locking = LockFiles::tryLock(file, error);
        if (locking != LockFiles::Locking::Locked) {
            LockFiles::close(file);
            // A lock held now is held by a live program, whatever machine the file names (a network file system
            // passes the other machine's lock on): there is nothing to take over, so no question is asked.
            if (locking == LockFiles::Locking::Failed)
                fail(error);
            else
                m_state = State::HeldByRunningProgram;
            return LockFiles::NoFile;
        }
        // The program that held the lock until a moment ago may have removed the file after this one opened it;
        // then the lock is the file that lies at the path now.
        switch (LockFiles::identify(file, m_path, error)) {
        case LockFiles::Identity::Same:
            return file;
        case LockFiles::Identity::Failed:
            LockFiles::close(file);
            fail(error);
            return LockFiles::NoFile;
        case LockFiles::Identity::Other:
        case LockFiles::Identity::Missing:
            LockFiles::close(file);
            break;
        }
    }
}

bool InstanceLock::namesOtherMachine(const QByteArray& content)
{
    const LockOwner owner = ownerIn(content);
    if (owner.host.isEmpty() || sameMachine(owner.host, QSysInfo::machineHostName()))
        return false;
    m_otherMachine = owner.host;
    m_since = owner.since;
    return true;
}

bool InstanceLock::writeOwnName()
{
    // The start time is the system's, not the program's clock: the question on another machine shows when this
    // program really started.
    const QByteArray name =
        contentNaming(QCoreApplication::applicationPid(), QSysInfo::machineHostName(), QDateTime::currentDateTimeUtc());
    int error = 0;
    if (!LockFiles::replaceContent(m_fd, name, error)) {
        LockFiles::close(m_fd);
        m_fd = LockFiles::NoFile;
        fail(error);
        return false;
    }
    m_ownName = name;
    m_state = State::Held;
    return true;
}

void InstanceLock::fail(int error)
{
    m_state = State::Unavailable;
    const QString folder = m_folder.isEmpty() ? QDir::currentPath() : m_folder;
    m_failure = QStringLiteral("Die Sperrdatei im Ordner \"%1\" kann nicht angelegt werden: %2.")
                    .arg(QDir::toNativeSeparators(folder), DurableFileSystem::errorText(error));
}
