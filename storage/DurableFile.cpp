#include "DurableFile.h"

#include "FolderSync.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const QString& sentence, const QString& path, int error)
{
    throw std::runtime_error(
        (sentence.arg(path) + QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(error)))).toStdString());
}

void syncFolderOf(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QString sentence = QStringLiteral("Der Ordner \"%1\" konnte nicht auf den Datenträger geschrieben werden. "
                                            "Prüfen Sie den Datenträger und versuchen Sie es noch einmal.");
    // A file system without the notion of syncing a folder says so with EINVAL; it has nothing more to write.
    if (const int error = syncFolder(folder); error != 0 && error != EINVAL)
        fail(sentence, folder, error);
}

} // namespace

void DurableFile::replace(const QString& from, const QString& to)
{
    // rename() replaces an existing target in one step, which QFile::rename() does not do.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        fail(QStringLiteral("Die Datei \"%1\" konnte nicht ersetzt werden. Prüfen Sie den Ordner und den "
                            "Datenträger und versuchen Sie es noch einmal."),
             to, errno);
    syncFolderOf(to);
}

void DurableFile::remove(const QString& path)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0) {
        if (errno == ENOENT)
            return;
        fail(QStringLiteral("Die Datei \"%1\" konnte nicht entfernt werden. Prüfen Sie den Ordner und den "
                            "Datenträger und versuchen Sie es noch einmal."),
             path, errno);
    }
    syncFolderOf(path);
}
