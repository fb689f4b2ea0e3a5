// One program per account, and no start refused for nothing: a second start while a first one runs, a start
// after a crash here or on another machine that shares the documents folder, a damaged lock file, and a lock
// file that cannot be made at all. The first program is a real second process: this test program started
// again in one of its holding modes.

#include "ScratchMount.h"
#include "ScriptedDialogs.h"
#include "TestDocumentsFolder.h"
#include "TestFiles.h"
#include "TestSettings.h"
#include "WindowsSkip.h"
#include "app/InstanceLock.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "app/session/DienstbogenApplication.h"

#include <QDateTime>
#include <QFontInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <climits>
#include <cstring>
#include <iostream>
#include <string>

namespace {

const char* const HoldMode = "--hold-lock";
const char* const HoldFileMode = "--hold-file";

// A second process that holds a lock until it is killed: the program's own lock of a documents folder, or
// (HoldFileMode) the bare file lock on a lock file with the given content, as a program on another machine
// holds it through a network file system.
class LockHolder
{
public:
    explicit LockHolder(const QString& folder) : LockHolder({QString::fromLatin1(HoldMode), folder}) {}
    LockHolder(const QString& lockFile, const QByteArray& content)
        : LockHolder({QString::fromLatin1(HoldFileMode), lockFile, QString::fromLatin1(content.toBase64())})
    {
    }
    ~LockHolder() { crash(); }

    bool held() const { return m_answer == "held"; }
    bool refused() const { return m_answer == "refused"; }
    // Ends the holder as a crash would: no chance to remove its lock file.
    void crash()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

private:
    explicit LockHolder(const QStringList& arguments)
    {
        m_process.start(QCoreApplication::applicationFilePath(), arguments);
        if (m_process.waitForReadyRead(30000))
            m_answer = m_process.readLine().trimmed();
    }

    QProcess m_process;
    QByteArray m_answer;
};

// The id of a process that has ended.
qint64 endedProcessId()
{
    QProcess process;
    process.start(QStringLiteral("true"));
    process.waitForStarted();
    const qint64 id = process.processId();
    process.waitForFinished();
    return id;
}

// A lock file as the program writes it.
QByteArray lockContent(qint64 pid, const QString& host, const QDateTime& since)
{
    return QStringLiteral("pid=%1\nhost=%2\nsince=%3\n")
        .arg(pid)
        .arg(host, since.toUTC().toString(Qt::ISODate))
        .toUtf8();
}

// The start of the message for a lock file that cannot be made.
QString cannotLock(const QString& folder, int error)
{
    return QStringLiteral("Die Sperrdatei im Ordner \"%1\" kann nicht angelegt werden: %2.")
        .arg(folder, QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

class TestInstanceLock : public QObject
{
    Q_OBJECT

public:
    enum class Obstacle { ReadOnlyFolder, FileAsFolder, FolderLoop, LongPath, LockFileLoop };
    Q_ENUM(Obstacle)

private slots:
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        qputenv("HOME", QFile::encodeName(m_home->path()));
        qunsetenv("XDG_DOCUMENTS_DIR");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->filePath(QStringLiteral(".config"))));
        keepSettingsIn(m_home->filePath(QStringLiteral(".config")));
#if defined(Q_OS_WIN)
        // Windows names its documents folder by no variable of the process.
        m_documentsFolder.reset();
        m_documentsFolder = std::make_unique<TestDocumentsFolder>(documents());
#endif
    }

    void secondStartEndsWithAMessage()
    {
        const QString documents = this->documents();
        QVERIFY(QDir().mkpath(documents));
        LockHolder first(documents);
        QVERIFY(first.held());

        ScriptedDialogs dialogs;
        QCOMPARE(start(dialogs), 1);
        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Dienstbogen läuft bereits.")});
        QVERIFY(dialogs.criticals.isEmpty());
        QVERIFY(dialogs.questions.isEmpty());
        // The second start touched no data file.
        QVERIFY(!QFile::exists(documents + QStringLiteral("/Dienstbogen.dbs")));
    }

    void lockOfACrashedRunIsTakenOver()
    {
        const QString folder = m_home->filePath(QStringLiteral("crash"));
        QVERIFY(QDir().mkpath(folder));
        LockHolder first(folder);
        QVERIFY(first.held());
        QVERIFY(LockHolder(folder).refused());
        first.crash();
        QVERIFY(QFile::exists(folder + QStringLiteral("/Dienstbogen.lock")));
        LockHolder next(folder);
        QVERIFY(next.held());
        QVERIFY(LockHolder(folder).refused());
    }

    // Lock files that no running program holds: what a power cut right after the file was made leaves, a
    // damaged file, and what a crash of this or the previous version leaves. Each is taken over silently.
    void staleLockIsTakenOver_data()
    {
        QTest::addColumn<QByteArray>("content");
        const qint64 ended = endedProcessId();
        const QString host = QSysInfo::machineHostName();
        QTest::newRow("0 bytes") << QByteArray();
        QTest::newRow("unreadable") << QByteArray("\xff\xfe\x00\x01pid=\n\x80host", 12);
        QTest::newRow("ended process on this machine")
            << lockContent(ended, host, QDateTime::currentDateTimeUtc().addSecs(-3600));
        const QString otherCase = host.toUpper() != host ? host.toUpper() : host.toLower();
        QTest::newRow("this machine's name in other case")
            << lockContent(ended, otherCase, QDateTime::currentDateTimeUtc().addSecs(-3600));
        QTest::newRow("this machine's name with a domain") << lockContent(
            ended, host + QStringLiteral(".firma.local"), QDateTime::currentDateTimeUtc().addSecs(-3600));
        QTest::newRow("ended process of the previous version")
            << QStringLiteral("%1\ndienstbogen\n%2\n").arg(ended).arg(host).toUtf8();
    }
    void staleLockIsTakenOver()
    {
        QFETCH(QByteArray, content);
        const QString documents = this->documents();
        QVERIFY(QDir().mkpath(documents));
        writeFile(lockFile(), content);

        ScriptedDialogs dialogs;
        bool guarded = false;
        QCOMPARE(start(dialogs, [&] { guarded = LockHolder(documents).refused(); }), 0);
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(dialogs.questions.isEmpty());
        QVERIFY(dialogs.criticals.isEmpty());
        // While it ran, the program held the lock: a further start was refused.
        QVERIFY(guarded);
        QVERIFY(!QFile::exists(lockFile()));
    }

    // A lock file that names another machine and that no live program holds: the program there may have crashed;
    // the user decides.
    void lockOfAnotherMachineAsks_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }
    void lockOfAnotherMachineAsks()
    {
        QFETCH(bool, answer);
        const QString documents = this->documents();
        QVERIFY(QDir().mkpath(documents));
        const QDateTime since(QDate(2026, 12, 16), QTime(13, 5), Qt::UTC);
        const QByteArray foreign = lockContent(4242, QStringLiteral("buero-pc"), since);
        writeFile(lockFile(), foreign);

        ScriptedDialogs dialogs;
        dialogs.yesNoAnswers.enqueue(answer);
        bool guarded = false;
        QCOMPARE(start(dialogs, [&] { guarded = LockHolder(documents).refused(); }), answer ? 0 : 1);
        QCOMPARE(dialogs.questions,
                 QStringList{QStringLiteral("Dienstbogen ist auf dem Rechner buero-pc seit %1 "
                                            "geöffnet. Trotzdem starten?")
                                 .arg(since.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")))});
        QCOMPARE(dialogs.questionDefaults, QList<bool>{false});
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(dialogs.criticals.isEmpty());
        if (answer) {
            // Taken over: a further start here was refused while it ran, and the file went with the program.
            QVERIFY(guarded);
            QVERIFY(!QFile::exists(lockFile()));
        } else {
            // Declined: the other machine's file stays as it was.
            QCOMPARE(bytesOf(lockFile()), foreign);
        }
        QCOMPARE(QFile::exists(documents + QStringLiteral("/Dienstbogen.dbs")), answer);
    }

    // A lock file in another machine's name that a live program holds (a program here that took it over, or the
    // other machine through a network file system that passes its lock on): the program runs, so the start ends
    // as any second start does, without the question whose "Ja" would run a second program without a lock.
    void heldLockOfAnotherMachineRefusesTheStart()
    {
        const QString documents = this->documents();
        QVERIFY(QDir().mkpath(documents));
        const QByteArray foreign =
            lockContent(4242, QStringLiteral("buero-pc"), QDateTime(QDate(2026, 12, 16), QTime(13, 5), Qt::UTC));
        writeFile(lockFile(), foreign);
        LockHolder there(lockFile(), foreign);
        QVERIFY(there.held());

        ScriptedDialogs dialogs;
        dialogs.yesNoAnswers.enqueue(true);
        QCOMPARE(start(dialogs), 1);
        QVERIFY(dialogs.questions.isEmpty());
        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Dienstbogen läuft bereits.")});
        QCOMPARE(bytesOf(lockFile()), foreign);
        QVERIFY(!QFile::exists(documents + QStringLiteral("/Dienstbogen.dbs")));
    }

    // Controls that keep Qt's default font ("Startseite") show Arial's metrics as every other text does, not
    // whatever the system's sans-serif is.
    void defaultFontIsArial()
    {
        QVERIFY(QDir().mkpath(documents()));
        ScriptedDialogs dialogs;
        QString family;
        QCOMPARE(start(dialogs,
                       [&] {
                           for (QWidget* window : QApplication::topLevelWidgets())
                               if (auto* form = qobject_cast<MainWindow*>(window)) {
                                   form->showPage(PageId::Plan);
                                   auto* back = form->findChild<QWidget*>(QStringLiteral("btnPlanClose"));
                                   family = back ? QFontInfo(back->font()).family() : QStringLiteral("no button");
                               }
                       }),
                 0);
        QVERIFY2(family == QLatin1String("Arial") || family == QLatin1String("Liberation Sans"), qPrintable(family));
    }

    // A database the program may only read (here a file on a read-only disk, bound into the documents folder):
    // the program starts, shows what is stored and says at once that nothing can be saved.
    void readOnlyDatabaseIsSaidAtStart()
    {
        const QString documents = this->documents();
        QVERIFY(QDir().mkpath(documents));
        {
            ScriptedDialogs first;
            QCOMPARE(start(first), 0);
            QVERIFY(first.messages.isEmpty());
        }
        const QString database = documents + QStringLiteral("/Dienstbogen.dbs");
        ScratchMount disk(QStringLiteral("1m"));
        if (!disk.mounted())
            QSKIP("no scratch disk (needs root)");
        QVERIFY(QFile::copy(database, disk.filePath(QStringLiteral("Dienstbogen.dbs"))));
        QVERIFY(disk.remountReadOnly());
        QVERIFY(disk.bindFile(disk.filePath(QStringLiteral("Dienstbogen.dbs")), database));

        ScriptedDialogs dialogs;
        QCOMPARE(start(dialogs), 0);
        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Die Datenbank \"%1\" ist schreibgeschützt; Änderungen "
                                                              "können nicht gespeichert werden.")
                                                   .arg(database)});
        QVERIFY(dialogs.criticals.isEmpty());
    }

    // Another machine took the lock over while this program ran (its user answered "Ja"): the file is theirs now
    // and stays when this program ends.
    void lockTakenOverElsewhereStays()
    {
        QVERIFY(QDir().mkpath(documents()));
        const QByteArray foreign =
            lockContent(4242, QStringLiteral("buero-pc"), QDateTime::currentDateTimeUtc().addSecs(-60));
        ScriptedDialogs dialogs;
        QCOMPARE(start(dialogs, [&] { writeFile(lockFile(), foreign); }), 0);
        QCOMPARE(bytesOf(lockFile()), foreign);
    }

    // A lock file that cannot be made is reported with its folder and the system's reason; the program then
    // runs without the lock only when it could save into its database.
    void lockThatCannotBeMade_data()
    {
        QTest::addColumn<Obstacle>("obstacle");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("starts");
        QTest::newRow("read-only folder") << Obstacle::ReadOnlyFolder << EROFS << false;
        QTest::newRow("a file where the folder should be") << Obstacle::FileAsFolder << ENOTDIR << false;
        QTest::newRow("folder in a symlink loop") << Obstacle::FolderLoop << ELOOP << false;
        QTest::newRow("path over the system's limit") << Obstacle::LongPath << ENAMETOOLONG << false;
        QTest::newRow("lock file in a symlink loop") << Obstacle::LockFileLoop << ELOOP << true;
    }
    void lockThatCannotBeMade()
    {
        SKIP_ON_WINDOWS("the obstacles are Linux's: a read-only tmpfs, symlink loops, PATH_MAX and their errno texts");
        QFETCH(Obstacle, obstacle);
        QFETCH(int, error);
        QFETCH(bool, starts);
        std::unique_ptr<ScratchMount> mount;
        QString documents = this->documents();
        switch (obstacle) {
        case Obstacle::ReadOnlyFolder:
            // Root writes into any folder whatever its permissions: the file system itself is read-only.
            mount = std::make_unique<ScratchMount>(QStringLiteral("1M"));
            if (!mount->mounted())
                QSKIP("mounting a read-only folder needs root");
            documents = mount->path();
            writeFile(mount->filePath(QStringLiteral("Dienstbogen.dbs")), QByteArray());
            QVERIFY(mount->remountReadOnly());
            break;
        case Obstacle::FileAsFolder:
            writeFile(documents, "not a folder");
            break;
        case Obstacle::FolderLoop:
            QVERIFY(QFile::link(documents, documents));
            break;
        case Obstacle::LongPath:
            documents = m_home->path();
            while (documents.size() <= PATH_MAX)
                documents += QLatin1Char('/') + QString(200, QLatin1Char('d'));
            break;
        case Obstacle::LockFileLoop:
            QVERIFY(QDir().mkpath(documents));
            QVERIFY(QFile::link(lockFile(), lockFile()));
            break;
        }
        pointDocumentsAt(QFile::encodeName(documents));

        ScriptedDialogs dialogs;
        QCOMPARE(start(dialogs), starts ? 0 : 1);
        QVERIFY(dialogs.questions.isEmpty());
        if (starts) {
            QCOMPARE(dialogs.messages, QStringList{cannotLock(documents, error) +
                                                   QStringLiteral(" Dienstbogen startet ohne Sperre: ein zweiter "
                                                                  "Start zur selben Zeit wird nicht verhindert.")});
            QVERIFY(dialogs.criticals.isEmpty());
        } else {
            // One box: the lock's reason, then why the database cannot be written either.
            QVERIFY(dialogs.messages.isEmpty());
            QCOMPARE(dialogs.criticals.size(), 1);
            QVERIFY2(dialogs.criticals[0].startsWith(cannotLock(documents, error) + QStringLiteral("\n\n")),
                     qPrintable(dialogs.criticals[0]));
            QVERIFY2(dialogs.criticals[0].contains(QStringLiteral("Datenbankdatei")), qPrintable(dialogs.criticals[0]));
        }
        if (obstacle == Obstacle::FileAsFolder)
            QCOMPARE(bytesOf(documents), QByteArray("not a folder"));
    }

    // Without a home folder, Qt names "/Documents": the program refuses rather than make it (as root) or report
    // a lock it cannot make (as any other user).
    void startWithoutHomeIsRefused()
    {
        SKIP_ON_WINDOWS("Windows programs need no HOME");
        if (QFileInfo::exists(QStringLiteral("/Documents")))
            QSKIP("this machine has a /Documents folder");
        qunsetenv("HOME");
        qunsetenv("XDG_CONFIG_HOME");

        ScriptedDialogs dialogs;
        QCOMPARE(start(dialogs), 1);
        QCOMPARE(dialogs.criticals, QStringList{QStringLiteral("Der Dokumentenordner kann nicht bestimmt werden: "
                                                               "die Umgebungsvariable HOME ist nicht gesetzt.")});
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(!QFileInfo::exists(QStringLiteral("/Documents")));
    }

private:
    QString documents() const
    {
        return m_home->filePath(QStringLiteral("Documents"));
    }
    QString lockFile() const
    {
        return documents() + QStringLiteral("/Dienstbogen.lock");
    }

    // Names the documents folder in the user's user-dirs.dirs, where the program finds it.
    void pointDocumentsAt(const QByteArray& folder)
    {
        const QString config = m_home->filePath(QStringLiteral(".config"));
        QVERIFY(QDir().mkpath(config));
        writeFile(config + QStringLiteral("/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"" + folder + "\"\n");
    }

    // Runs the program; a start that goes on shows its window, runs whileRunning from the event loop and
    // ends, returning 0.
    static int start(ScriptedDialogs& dialogs, const std::function<void()>& whileRunning = {})
    {
        QTimer running;
        running.setSingleShot(true);
        QObject::connect(&running, &QTimer::timeout, qApp, [&] {
            if (whileRunning)
                whileRunning();
            QCoreApplication::quit();
        });
        running.start(0);
        return runDienstbogen(*static_cast<DienstbogenApplication*>(qApp), dialogs);
    }

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<TestDocumentsFolder> m_documentsFolder;
};

namespace {

// Holds the lock until killed, after saying whether it got it.
int holdLock(const QString& folder)
{
    const InstanceLock lock(folder);
    std::cout << (lock.state() == InstanceLock::State::Held ? "held" : "refused") << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
    }
    return 0;
}

// Holds the system's lock on the lock file, with that content, until killed.
int holdFile(const char* path, const QByteArray& content)
{
    int error = 0;
    const LockFiles::Handle file = LockFiles::open(QFile::decodeName(path), error);
    const bool held = file != LockFiles::NoFile && LockFiles::tryLock(file, error) == LockFiles::Locking::Locked &&
                      LockFiles::replaceContent(file, content, error);
    std::cout << (held ? "held" : "refused") << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == HoldMode)
        return holdLock(QFile::decodeName(argv[2]));
    if (argc == 4 && std::string(argv[1]) == HoldFileMode)
        return holdFile(argv[2], QByteArray::fromBase64(argv[3]));
    DienstbogenApplication app(argc, argv);
    TestInstanceLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_instance_lock.moc"
