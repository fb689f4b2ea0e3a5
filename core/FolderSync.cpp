/*
 * Flushes a folder's entries through a short-lived read-only descriptor, saving errno before
 * close() can overwrite it.
 */
#include "FolderSync.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

int syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}
