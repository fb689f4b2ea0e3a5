#include "WholeFileWrite.h"

#include "FolderSync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const QString& path, int error)
{
    throw std::runtime_error(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2")
                                 .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error)))
                                 .toStdString());
}

// Writes every byte, retrying short writes and interrupted calls; errno is set when false.
bool writeAll(int fd, const QByteArray& content)
{
    const char* data = content.constData();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// Writes, syncs and closes; the first error wins, and the file is closed either way.
int writeSyncClose(int fd, const QByteArray& content)
{
    int error = 0;
    if (!writeAll(fd, content) || ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

void writeInPlace(const QString& path, const QByteArray& target, const QByteArray& content)
{
    const int fd = ::open(target.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        fail(path, errno);
    if (const int error = writeSyncClose(fd, content))
        fail(path, error);
}

} // namespace

void writeWholeFile(const QString& path, const QByteArray& content, FolderLocked folderLocked)
{
    const QByteArray target = QFile::encodeName(path);
    const QFileInfo info(path);
    QByteArray temporary = QFile::encodeName(info.absoluteFilePath()) + ".XXXXXX";

    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        const int error = errno;
        // No temporary file beside it for lack of rights, but the file itself may be writable.
        const bool locked = error == EACCES || error == EPERM || error == EROFS;
        if (folderLocked == FolderLocked::InPlaceWhenFolderLocked && locked && info.isFile() &&
            ::access(target.constData(), W_OK) == 0)
            return writeInPlace(path, target, content);
        fail(path, error);
    }

    // The new file gets the old one's permissions, or those a newly created file would get.
    struct stat old;
    if (::stat(target.constData(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }

    int error = writeSyncClose(fd, content);
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        fail(path, error);
    }
    // The rename is durable once the folder's entry is on disk. A folder that cannot be synced is left to the
    // system: the file itself is already synced and in its place.
    syncFolder(info.absolutePath());
}
