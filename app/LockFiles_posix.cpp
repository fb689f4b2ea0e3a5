/*
 * Does the file work of the instance lock with POSIX calls on a descriptor carried as Handle. The
 * file is opened, locked and only then identified, because another process may unlink it in
 * between. Failures hand errno back through error, while read() simply returns what it got.
 */
#include "LockFiles.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

LockFiles::Handle LockFiles::open(const QString& path, int& error)
{
    // No O_TRUNC, since the content may name another machine. O_CLOEXEC keeps the descriptor out
    // of programs started from here, which would otherwise hold the flock on after this one ends.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0)
        error = errno;
    return fd < 0 ? NoFile : Handle(fd);
}

LockFiles::Locking LockFiles::tryLock(Handle file, int& error)
{
    // The system drops a flock when its process ends, however it ends.
    if (::flock(int(file), LOCK_EX | LOCK_NB) == 0)
        return Locking::Locked;
    error = errno;
    return error == EWOULDBLOCK ? Locking::HeldByOther : Locking::Failed;
}

QByteArray LockFiles::read(Handle file, qsizetype maxSize)
{
    QByteArray content(maxSize, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < content.size()) {
        const ssize_t got = ::pread(int(file), content.data() + size, size_t(content.size() - size), off_t(size));
        if (got < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file; an error also ends the loop and keeps the bytes read so
        // far.
        if (got <= 0)
            break;
        size += got;
    }
    content.truncate(size);
    return content;
}

bool LockFiles::replaceContent(Handle file, const QByteArray& content, int& error)
{
    // Emptied first, so that shorter content leaves no tail of the old; a later failure leaves the
    // file empty or partly written.
    if (::ftruncate(int(file), 0) != 0) {
        error = errno;
        return false;
    }
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t written =
            ::pwrite(int(file), content.constData() + done, size_t(content.size() - done), off_t(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            error = errno;
            return false;
        }
        // A short write goes on where it stopped: after 40 of 60 bytes, the next call writes 20 at
        // offset 40.
        done += written;
    }
    return true;
}

LockFiles::Identity LockFiles::identify(Handle file, const QString& path, int& error)
{
    struct stat opened = {};
    struct stat atPath = {};
    if (::fstat(int(file), &opened) != 0 || ::stat(QFile::encodeName(path).constData(), &atPath) != 0) {
        // Nothing lies at the path any more, which callers can treat as a reason to open again,
        // not as an error.
        if (errno == ENOENT)
            return Identity::Missing;
        error = errno;
        return Identity::Failed;
    }
    return opened.st_dev == atPath.st_dev && opened.st_ino == atPath.st_ino ? Identity::Same : Identity::Other;
}

void LockFiles::remove(const QString& path)
{
    ::unlink(QFile::encodeName(path).constData());
}

void LockFiles::close(Handle file)
{
    ::close(int(file));
}
