#include "DurableFileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <windows.h>

namespace {

std::wstring nativePath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
}

int lastError()
{
    return int(GetLastError());
}

// Writes every byte and flushes the file's data and its size to the disk; the first error wins, and the handle is
// closed either way.
int writeFlushClose(HANDLE file, const QByteArray& content)
{
    int error = 0;
    const char* data = content.constData();
    qsizetype left = content.size();
    while (left > 0 && error == 0) {
        DWORD written = 0;
        const DWORD chunk = DWORD(qMin<qsizetype>(left, 1 << 30));
        if (!WriteFile(file, data, chunk, &written, nullptr))
            error = lastError();
        data += written;
        left -= written;
    }
    if (error == 0 && !FlushFileBuffers(file))
        error = lastError();
    if (!CloseHandle(file) && error == 0)
        error = lastError();
    return error;
}

// A name beside path that no file has yet: path, a dot and six random letters or digits.
QString temporaryNameFor(const QString& path)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = path + QLatin1Char('.');
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return name;
}

} // namespace

int DurableFileSystem::writeTemporaryBeside(const QString& target, const QByteArray& content, QString& temporaryPath)
{
    const QString base = QFileInfo(target).absoluteFilePath();
    QString temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    // A new file takes the folder's permissions, as every file the user's programs create there.
    do {
        temporary = temporaryNameFor(base);
        file = CreateFileW(nativePath(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    } while (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS);
    if (file == INVALID_HANDLE_VALUE)
        return lastError();

    const int error = writeFlushClose(file, content);
    if (error != 0) {
        DeleteFileW(nativePath(temporary).c_str());
        return error;
    }
    temporaryPath = temporary;
    return 0;
}

int DurableFileSystem::overwriteInPlace(const QString& path, const QByteArray& content)
{
    const HANDLE file = CreateFileW(nativePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return lastError();
    return writeFlushClose(file, content);
}

bool DurableFileSystem::isWritableFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    const HANDLE file =
        CreateFileW(nativePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}

int DurableFileSystem::replaceFile(const QString& from, const QString& to)
{
    // The write-through flag returns only once the new name is on the disk. A target that another program holds
    // open cannot be replaced (ERROR_ACCESS_DENIED): the old file then stays whole.
    if (!MoveFileExW(nativePath(from).c_str(), nativePath(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return lastError();
    return 0;
}

int DurableFileSystem::removeFile(const QString& path)
{
    return DeleteFileW(nativePath(path).c_str()) ? 0 : lastError();
}

int DurableFileSystem::syncFolder(const QString&)
{
    // Windows keeps a folder's entries in the file system's own journal and offers no sync of a folder; the
    // rename above is written through.
    return 0;
}

QString DurableFileSystem::errorText(int error)
{
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, DWORD(error), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length == 0 || !buffer)
        return QStringLiteral("Fehler %1").arg(error);
    const QString text = QString::fromWCharArray(buffer, int(length)).trimmed();
    LocalFree(buffer);
    // The system's sentence ends with a period, which the program's own sentences add themselves.
    return text.endsWith(QLatin1Char('.')) ? text.chopped(1) : text;
}

bool DurableFileSystem::isMissing(int error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool DurableFileSystem::isRefused(int error)
{
    return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT;
}
