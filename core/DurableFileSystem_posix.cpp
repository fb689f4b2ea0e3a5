#include "DurableFileSystem.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

// A name beside path that no file has yet: path, a dot and six random letters or digits.
QByteArray temporaryNameFor(const QByteArray& path)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = path + '.';
    for (int i = 0; i < 6; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return name;
}

} // namespace

int DurableFileSystem::writeTemporaryBeside(const QString& target, const QByteArray& content, QString& temporaryPath)
{
    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray base = QFile::encodeName(QFileInfo(target).absoluteFilePath());
    QByteArray temporary;
    int fd = -1;
    // The mode 0666 goes through the umask, as for any file the user's programs create; the umask itself is
    // never read, so no other thread ever sees it changed.
    do {
        temporary = temporaryNameFor(base);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EEXIST);
    if (fd < 0)
        return errno;

    // The new file takes the place of the old one with the old one's permissions.
    struct stat old;
    if (::stat(targetName.constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);

    const int error = writeSyncClose(fd, content);
    if (error != 0) {
        ::unlink(temporary.constData());
        return error;
    }
    temporaryPath = QFile::decodeName(temporary);
    return 0;
}

int DurableFileSystem::overwriteInPlace(const QString& path, const QByteArray& content)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return errno;
    return writeSyncClose(fd, content);
}

bool DurableFileSystem::isWritableFile(const QString& path)
{
    return QFileInfo(path).isFile() && ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

int DurableFileSystem::replaceFile(const QString& from, const QString& to)
{
    // rename() replaces an existing target in one step, which QFile::rename() does not do.
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return errno;
    return 0;
}

int DurableFileSystem::removeFile(const QString& path)
{
    return ::unlink(QFile::encodeName(path).constData()) == 0 ? 0 : errno;
}

int DurableFileSystem::syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // A file system without the notion of syncing a folder says so with EINVAL.
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return error;
}

QString DurableFileSystem::errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool DurableFileSystem::isMissing(int error)
{
    return error == ENOENT;
}

bool DurableFileSystem::isRefused(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}
