#include "LockFiles.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

namespace {

// The locked byte: far past any content, so that the lock, which Windows enforces on reads and writes of its
// range, never covers the text a second start reads.
constexpr DWORD LockedOffsetHigh = 0x7fffffff;

std::wstring nativePath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
}

HANDLE handleOf(LockFiles::Handle file)
{
    return reinterpret_cast<HANDLE>(file);
}

// Every other program may read, write and remove the file while it is open: the lock, not the sharing mode,
// tells a running program.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

} // namespace

LockFiles::Handle LockFiles::open(const QString& path, int& error)
{
    const HANDLE file = CreateFileW(nativePath(path).c_str(), GENERIC_READ | GENERIC_WRITE, ShareAll, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = int(GetLastError());
        return NoFile;
    }
    return reinterpret_cast<Handle>(file);
}

LockFiles::Locking LockFiles::tryLock(Handle file, int& error)
{
    // Windows drops the lock when the process ends, however it ends.
    OVERLAPPED at = {};
    at.OffsetHigh = LockedOffsetHigh;
    if (LockFileEx(handleOf(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
        return Locking::Locked;
    error = int(GetLastError());
    return error == ERROR_LOCK_VIOLATION ? Locking::HeldByOther : Locking::Failed;
}

QByteArray LockFiles::read(Handle file, qsizetype maxSize)
{
    QByteArray content(maxSize, Qt::Uninitialized);
    OVERLAPPED at = {};
    DWORD got = 0;
    if (!ReadFile(handleOf(file), content.data(), DWORD(maxSize), &got, &at))
        got = 0;
    content.truncate(got);
    return content;
}

bool LockFiles::replaceContent(Handle file, const QByteArray& content, int& error)
{
    const HANDLE handle = handleOf(file);
    LARGE_INTEGER start = {};
    DWORD written = 0;
    if (!SetFilePointerEx(handle, start, nullptr, FILE_BEGIN) || !SetEndOfFile(handle) ||
        !WriteFile(handle, content.constData(), DWORD(content.size()), &written, nullptr) ||
        written != DWORD(content.size())) {
        error = int(GetLastError());
        return false;
    }
    return true;
}

LockFiles::Identity LockFiles::identify(Handle file, const QString& path, int& error)
{
    const HANDLE atPath =
        CreateFileW(nativePath(path).c_str(), 0, ShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (atPath == INVALID_HANDLE_VALUE) {
        error = int(GetLastError());
        return error == ERROR_FILE_NOT_FOUND ? Identity::Missing : Identity::Failed;
    }
    BY_HANDLE_FILE_INFORMATION opened = {};
    BY_HANDLE_FILE_INFORMATION found = {};
    const bool read = GetFileInformationByHandle(handleOf(file), &opened) && GetFileInformationByHandle(atPath, &found);
    if (!read)
        error = int(GetLastError());
    CloseHandle(atPath);
    if (!read)
        return Identity::Failed;
    const bool same = opened.dwVolumeSerialNumber == found.dwVolumeSerialNumber &&
                      opened.nFileIndexHigh == found.nFileIndexHigh && opened.nFileIndexLow == found.nFileIndexLow;
    return same ? Identity::Same : Identity::Other;
}

void LockFiles::remove(const QString& path)
{
    // The file was opened for deletion by others: it goes once its last handle closes.
    DeleteFileW(nativePath(path).c_str());
}

void LockFiles::close(Handle file)
{
    CloseHandle(handleOf(file));
}
