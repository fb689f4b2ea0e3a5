#pragma once

// A small tmpfs of its own for a test: a really full disk, or a folder that turns read-only. Mounting
// needs root (tests and CI run as root); a test without it skips.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class ScratchMount
{
public:
    explicit ScratchMount(const QString& size)
    {
        m_mounted = run({"-t", "tmpfs", "-o", "size=" + size, "tmpfs", path()});
    }
    ~ScratchMount()
    {
        for (const QString& bound : m_bindings)
            run({"-R", bound}, QStringLiteral("umount"));
        if (m_mounted)
            run({path()}, QStringLiteral("umount"));
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    bool remountReadOnly() { return run({"-o", "remount,ro", path()}); }
    // Puts a writable file over an existing file of the mount.
    bool bindFile(const QString& source, const QString& target)
    {
        if (!run({"--bind", source, target}))
            return false;
        m_bindings.prepend(target);
        return true;
    }

private:
    static bool run(const QStringList& arguments, const QString& program = QStringLiteral("mount"))
    {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    QTemporaryDir m_dir;
    bool m_mounted = false;
    QStringList m_bindings;
};

// Takes every free byte of the disk that holds path, with a file there.
inline void fillDisk(const QString& path)
{
    QFile filler(path);
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) > 0) {
    }
}
