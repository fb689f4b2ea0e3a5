// Writing a file whole or not at all: a really full disk, a folder that cannot be written, permissions, and
// a folder that cannot be synced after the rename, for the program's own files and the backup's alike.

#include "ScratchMount.h"
#include "TestFiles.h"
#include "ThrownText.h"
#include "core/WholeFileWrite.h"
#include "storage/DurableFile.h"

#include <QFile>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// Every call of umask() in this process, the write's own included, comes here and is counted: reading the
// umask means setting it, and while it is changed another thread's new files get the wrong permissions.
static int umaskCalls = 0;
extern "C" mode_t umask(mode_t mask)
{
    ++umaskCalls;
    return mode_t(::syscall(SYS_umask, mask));
}

// Every fsync() of this process comes here too. While failedFolderSync holds an error number, a folder's
// fsync fails with it, as on a disk that reports an error; files are synced by the system as always.
static int failedFolderSync = 0;
extern "C" int fsync(int fd)
{
    struct stat file;
    if (failedFolderSync != 0 && ::fstat(fd, &file) == 0 && S_ISDIR(file.st_mode)) {
        errno = failedFolderSync;
        return -1;
    }
    return int(::syscall(SYS_fsync, fd));
}

namespace {

// The message of the error the write raised; empty when it raised none.
QString writeError(const QString& path, const QByteArray& content, FolderLocked folderLocked = FolderLocked::Fail)
{
    return exceptionText([&] { writeWholeFile(path, content, folderLocked); });
}

} // namespace

class TestWholeFile : public QObject
{
    Q_OBJECT

private slots:
    void replacesTheFileAndKeepsItsPermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Plan.csv"));
        writeFile(path, "alt");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QCOMPARE(writeError(path, "neu;\r\n"), QString());
        QCOMPARE(bytesOf(path), QByteArray("neu;\r\n"));
        const QFile::Permissions ownerGroupOther(0x7077);
        QCOMPARE(QFile::permissions(path) & ownerGroupOther, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Plan.csv")});
    }

    void newFileFollowsTheUmask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("mode");
        QTest::newRow("022") << 022 << 0644;
        QTest::newRow("027") << 027 << 0640;
        QTest::newRow("077") << 077 << 0600;
    }

    // A new file gets the permissions the umask leaves, and the umask is never read by changing it.
    void newFileFollowsTheUmask()
    {
        QFETCH(int, mask);
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Plan.csv"));
        const auto before = mode_t(::syscall(SYS_umask, mode_t(mask)));
        umaskCalls = 0;
        const QString message = writeError(path, "neu");
        const int calls = umaskCalls;
        ::syscall(SYS_umask, before);

        QCOMPARE(message, QString());
        QCOMPARE(calls, 0);
        struct stat written;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &written), 0);
        QCOMPARE(int(written.st_mode & 07777), mode);
    }

    void folderSyncFailureFailsTheWrite_data()
    {
        QTest::addColumn<bool>("wholeFile");
        QTest::addColumn<int>("error");
        QTest::newRow("whole file, disk error") << true << EIO;
        QTest::newRow("whole file, no folder sync") << true << EINVAL;
        QTest::newRow("backup replace, disk error") << false << EIO;
        QTest::newRow("backup replace, no folder sync") << false << EINVAL;
    }

    // The new file is renamed into place before the folder is synced; a sync that fails leaves the rename
    // undone by a power loss, and the write reports it. A file system that knows no folder sync (EINVAL) has
    // nothing more to write.
    void folderSyncFailureFailsTheWrite()
    {
        QFETCH(bool, wholeFile);
        QFETCH(int, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Dienstbogen.set"));
        const QString source = dir.filePath(QStringLiteral("neu.tmp"));
        writeFile(path, "alt");
        writeFile(source, "neu");
        failedFolderSync = error;
        const QString message = exceptionText([&] {
            if (wholeFile)
                writeWholeFile(path, "neu");
            else
                DurableFile::replace(source, path);
        });
        failedFolderSync = 0;

        QCOMPARE(bytesOf(path), QByteArray("neu"));
        if (error == EINVAL) {
            QCOMPARE(message, QString());
            return;
        }
        const QString reason = QString::fromLocal8Bit(std::strerror(error));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY2(message.startsWith(wholeFile
                                        ? QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: ").arg(path)
                                        : QStringLiteral("Der Ordner \"%1\" konnte nicht").arg(dir.path())),
                 qPrintable(message));
    }

    void fullDiskKeepsTheOldFile()
    {
        ScratchMount disk(QStringLiteral("64k"));
        if (!disk.mounted())
            QSKIP("needs root to mount a small tmpfs");
        const QString path = disk.filePath(QStringLiteral("Dienstbogen.set"));
        writeFile(path, "1\r\n0\r\n2\r\n1\r\n");
        const QString message = writeError(path, QByteArray(qsizetype(256) * 1024, 'x'));
        QVERIFY2(message.startsWith(QStringLiteral("Die Datei ") + path +
                                    QStringLiteral(" konnte nicht geschrieben werden: ")),
                 qPrintable(message));
        QCOMPARE(bytesOf(path), QByteArray("1\r\n0\r\n2\r\n1\r\n"));
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), QStringList{QStringLiteral("Dienstbogen.set")});
    }

    // A writable file in a folder where no temporary file can be made is overwritten in place.
    void readOnlyFolderWritesAWritableFileInPlace()
    {
        ScratchMount folder(QStringLiteral("64k"));
        if (!folder.mounted())
            QSKIP("needs root to mount a small tmpfs");
        const QString path = folder.filePath(QStringLiteral("Plan.csv"));
        writeFile(path, "alt");
        QTemporaryDir elsewhere;
        const QString writable = elsewhere.filePath(QStringLiteral("Plan.csv"));
        writeFile(writable, "alt");
        QVERIFY(folder.remountReadOnly());
        QVERIFY(folder.bindFile(writable, path));

        // Where the all-or-nothing write is asked for, the file stays as it was.
        QVERIFY(writeError(path, "neu").contains(path));
        QCOMPARE(bytesOf(path), QByteArray("alt"));
        QCOMPARE(writeError(path, "neu", FolderLocked::InPlaceWhenFolderLocked), QString());
        QCOMPARE(bytesOf(path), QByteArray("neu"));

        const QString missing = folder.filePath(QStringLiteral("Neu.csv"));
        QVERIFY(writeError(missing, "neu", FolderLocked::InPlaceWhenFolderLocked).contains(missing));
        QVERIFY(!QFile::exists(missing));
    }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "test_wholefile.moc"
