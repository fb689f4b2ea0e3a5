#include "InstanceLock.h"

#include "storage/DataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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
QByteArray contentOf(int fd)
{
    QByteArray content(MaxContentSize + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < content.size()) {
        const ssize_t got = ::pread(fd, content.data() + size, size_t(content.size() - size), off_t(size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        size += got;
    }
    content.truncate(size);
    return content;
}

// Replaces the file's content; errno is set when false.
bool replaceContent(int fd, const QByteArray& content)
{
    if (::ftruncate(fd, 0) != 0)
        return false;
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t written = ::pwrite(fd, content.constData() + done, size_t(content.size() - done), off_t(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        done += written;
    }
    return true;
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
    if (m_fd < 0)
        return;
    // Another machine's file keeps the flock of this program while the user decides.
    if (namesOtherMachine(contentOf(m_fd)))
        m_state = State::HeldByOtherMachine;
    else
        writeOwnName();
}

InstanceLock::~InstanceLock()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, so that the next program never locks a file on its way out (openLocked checks
    // that). A file that another machine has taken over since names that machine and stays; a file that cannot
    // be removed stays too and is taken over by the next start, as nobody locks it.
    if (m_state == State::Held && contentOf(m_fd) == m_ownName)
        ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}

void InstanceLock::takeOver()
{
    if (m_state == State::HeldByOtherMachine && m_fd >= 0)
        writeOwnName();
}

int InstanceLock::openLocked()
{
    const QByteArray path = QFile::encodeName(m_path);
    for (;;) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
        if (fd < 0) {
            fail(errno);
            return -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            const QByteArray content = contentOf(fd);
            ::close(fd);
            // A lock held now is held by a live program, whatever machine the file names (a network file system
            // passes the other machine's lock on): there is nothing to take over, so no question is asked.
            if (error != EWOULDBLOCK)
                fail(error);
            else
                m_state = State::HeldByRunningProgram;
            return -1;
        }
        // The program that held the lock until a moment ago may have removed the file after this one opened it;
        // then the lock is the file that lies at the path now.
        struct stat opened = {};
        struct stat atPath = {};
        if (::fstat(fd, &opened) == 0 && ::stat(path.constData(), &atPath) == 0) {
            if (opened.st_dev == atPath.st_dev && opened.st_ino == atPath.st_ino)
                return fd;
        } else if (errno != ENOENT) {
            const int error = errno;
            ::close(fd);
            fail(error);
            return -1;
        }
        ::close(fd);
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
    if (!replaceContent(m_fd, name)) {
        const int error = errno;
        ::close(m_fd);
        m_fd = -1;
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
                    .arg(QDir::toNativeSeparators(folder), QString::fromLocal8Bit(std::strerror(error)));
}
