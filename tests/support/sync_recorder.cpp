// A preload library for the durability test: it records, in the file that DIENSTBOGEN_SYNC_LOG names,
// every write to the plan database and every fsync and fdatasync of the process, with the file's path,
// in the order they happen. The calls themselves go to the system unchanged.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// The path of an open file descriptor; empty when it cannot be told.
void pathOf(int fd, char* path, size_t size)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = ::readlink(link, path, size - 1);
    path[length > 0 ? length : 0] = '\0';
}

bool isDatabase(const char* path)
{
    const char* name = std::strrchr(path, '/');
    return name && std::strcmp(name + 1, "Dienstbogen.dbs") == 0;
}

// Appends "<what> <path>" to the log; errno stays as the caller left it.
void record(const char* what, int fd, bool databaseOnly)
{
    const char* log = std::getenv("DIENSTBOGEN_SYNC_LOG");
    if (!log)
        return;
    const int savedErrno = errno;
    char path[4096];
    pathOf(fd, path, sizeof path);
    if (!databaseOnly || isDatabase(path)) {
        char line[4200];
        const int length = std::snprintf(line, sizeof line, "%s %s\n", what, path);
        const int out = int(::syscall(SYS_openat, AT_FDCWD, log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600));
        if (out >= 0) {
            ::syscall(SYS_write, out, line, size_t(length));
            ::syscall(SYS_close, out);
        }
    }
    errno = savedErrno;
}

} // namespace

extern "C" {

int fsync(int fd)
{
    record("sync", fd, false);
    return int(::syscall(SYS_fsync, fd));
}

int fdatasync(int fd)
{
    record("sync", fd, false);
    return int(::syscall(SYS_fdatasync, fd));
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset)
{
    record("write", fd, true);
    return ::syscall(SYS_pwrite64, fd, buffer, count, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off_t offset)
{
    record("write", fd, true);
    return ::syscall(SYS_pwrite64, fd, buffer, count, offset);
}

ssize_t write(int fd, const void* buffer, size_t count)
{
    record("write", fd, true);
    return ::syscall(SYS_write, fd, buffer, count);
}

} // extern "C"
