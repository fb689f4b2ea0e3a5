// One program per account: a second start while a first one runs, and a start after a first one crashed.
// The first program is a real second process: this test program started again in its holding mode.

#include "DienstbogenApplication.h"
#include "InstanceLock.h"
#include "ScriptedDialogs.h"
#include "Startup.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

const char* const HoldMode = "--hold-lock";

// A second process that holds the lock of the documents folder until it is killed.
class LockHolder
{
public:
    explicit LockHolder(const QString& folder)
    {
        m_process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(HoldMode), folder});
        m_held = m_process.waitForReadyRead(30000) && m_process.readLine().trimmed() == "held";
    }
    ~LockHolder() { crash(); }

    bool held() const { return m_held; }
    // Ends the holder as a crash would: no chance to remove its lock file.
    void crash()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

private:
    QProcess m_process;
    bool m_held = false;
};

} // namespace

class TestInstanceLock : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toUtf8());
        qunsetenv("XDG_DOCUMENTS_DIR");
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral(".config")).toUtf8());
    }

    void secondStartEndsWithAMessage()
    {
        const QString documents = m_home.filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(documents));
        LockHolder first(documents);
        QVERIFY(first.held());

        ScriptedDialogs dialogs;
        QCOMPARE(runDienstbogen(*static_cast<DienstbogenApplication*>(qApp), dialogs), 1);
        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Dienstbogen läuft bereits.")});
        QVERIFY(dialogs.criticals.isEmpty());
        // The second start touched no data file.
        QVERIFY(!QFile::exists(documents + QStringLiteral("/Dienstbogen.dbs")));
    }

    void lockOfACrashedRunIsTakenOver()
    {
        const QString folder = m_home.filePath(QStringLiteral("crash"));
        QVERIFY(QDir().mkpath(folder));
        LockHolder first(folder);
        QVERIFY(first.held());
        QVERIFY(!lockSingleInstance(folder));
        first.crash();
        QVERIFY(QFile::exists(folder + QStringLiteral("/Dienstbogen.lock")));
        const std::unique_ptr<QLockFile> next = lockSingleInstance(folder);
        QVERIFY(next);
        QVERIFY(next->isLocked());
    }

private:
    QTemporaryDir m_home;
};

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == HoldMode) {
        const std::unique_ptr<QLockFile> lock = lockSingleInstance(QString::fromLocal8Bit(argv[2]));
        std::cout << (lock ? "held" : "refused") << std::endl;
        // Holds the lock until killed.
        for (std::string line; std::getline(std::cin, line);) {
        }
        return 0;
    }
    DienstbogenApplication app(argc, argv);
    TestInstanceLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_instance_lock.moc"
