// An entry the user saved is on the disk when the save returns: a child process saves a day through the
// editor with a preload library that records its writes and syncs, and is killed with SIGKILL right after
// the save returns. The database file must have been synced after the save's last write to it and before
// the save returned; the killed child's row must be there.

#include "ScriptedDialogs.h"
#include "app/MainWindow.h"
#include "app/session/DienstbogenApplication.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimeEdit>
#include <QToolButton>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <cstdio>
#include <cstring>

namespace {

template <typename T> T* named(QObject* root, const char* name)
{
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "no %s\n", name);
        std::exit(3);
    }
    return found;
}

void appendToLog(const QByteArray& line)
{
    QFile log(qEnvironmentVariable("DIENSTBOGEN_SYNC_LOG"));
    if (log.open(QIODevice::Append))
        log.write(line + '\n');
}

// The child: saves 15 May 2014 as a work day the way the user does, marks the log when the save has
// returned, reports it, then waits to be killed.
int saveAndWait(const char* home)
{
    qputenv("HOME", home);
    qunsetenv("XDG_DOCUMENTS_DIR");
    int argc = 1;
    char name[] = "child";
    char* argv[] = {name, nullptr};
    DienstbogenApplication app(argc, argv);
    ScriptedDialogs dialogs;
    MainWindow form(dialogs);
    form.show();
    form.session().setMonth(2014, 5);
    form.showPage(PageId::Plan);
    auto* grid = named<QTableView>(&form, "StringGrid_Plan");
    grid->selectRow(14);
    named<QToolButton>(&form, "btnEdit")->click();
    named<QComboBox>(&form, "ComboBox_Kennung")->setCurrentIndex(1);
    named<QTimeEdit>(&form, "Edit_VonZeit")->setTime(QTime(7, 30));
    named<QTimeEdit>(&form, "Edit_BisZeit")->setTime(QTime(16, 0));
    named<QLineEdit>(&form, "Edit_Stunden")->setText(QStringLiteral("7,5"));
    named<QLineEdit>(&form, "Edit_Bemerkung")->setText(QStringLiteral("Übergabe"));
    appendToLog("save");
    named<QToolButton>(&form, "btnSaveEdit")->click();
    appendToLog("returned");
    if (form.currentPage() != PageId::Plan || !dialogs.messages.isEmpty())
        return 2;
    std::fputs("saved\n", stdout);
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

} // namespace

class TestDurability : public QObject
{
    Q_OBJECT

private slots:
    void savedEntryIsSyncedBeforeTheSaveReturns()
    {
        QTemporaryDir home;
        const QString log = home.filePath(QStringLiteral("sync.log"));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SYNC_RECORDER));
        environment.insert(QStringLiteral("DIENSTBOGEN_SYNC_LOG"), log);
        // A sanitizer runtime would otherwise insist on coming before the preloaded library.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS")) +
                                                               QStringLiteral(":verify_asan_link_order=0"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-and-wait"), home.path()});
        QVERIFY(child.waitForStarted());
        QByteArray output;
        while (!output.contains("saved\n") && child.waitForReadyRead(30000))
            output += child.readAllStandardOutput();
        QVERIFY2(output.contains("saved\n"), child.readAllStandardError().constData());
        child.kill(); // SIGKILL: no destructor, no close, no flush runs
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // From the start of the save to its return: the last write to the database file is followed by a
        // sync of that file.
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> events = file.readAll().split('\n');
        const QByteArray database = QFile::encodeName(home.filePath(QStringLiteral("Documents/Dienstbogen.dbs")));
        const qsizetype start = events.indexOf("save");
        const qsizetype end = events.indexOf("returned");
        QVERIFY(start >= 0 && end > start);
        qsizetype lastWrite = -1;
        for (qsizetype i = start; i < end; ++i)
            if (events[i] == "write " + database)
                lastWrite = i;
        QVERIFY2(lastWrite >= 0, "the save wrote nothing to the database file");
        bool synced = false;
        for (qsizetype i = lastWrite + 1; i < end; ++i)
            synced = synced || events[i] == "sync " + database;
        QVERIFY2(synced, "the database file was not synced before the save returned");

        SQLite::Database db(database.toStdString(), SQLite::OPEN_READWRITE);
        SQLite::Statement row(db, "SELECT Kennung, VonZeit, BisZeit, Stunden, Bemerkung FROM Plan WHERE ID = ?");
        row.bind(1, "15052014");
        QVERIFY(row.executeStep());
        QCOMPARE(QString::fromStdString(row.getColumn(0).getString()), QStringLiteral("A"));
        QCOMPARE(QString::fromStdString(row.getColumn(1).getString()), QStringLiteral("07:30:00.000"));
        QCOMPARE(QString::fromStdString(row.getColumn(2).getString()), QStringLiteral("16:00:00.000"));
        QCOMPARE(QString::fromStdString(row.getColumn(3).getString()), QStringLiteral("7,5"));
        QCOMPARE(QString::fromUtf8(row.getColumn(4).getText()), QStringLiteral("Übergabe"));
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--save-and-wait") == 0)
        return saveAndWait(argv[2]);
    QCoreApplication app(argc, argv);
    TestDurability test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_durability.moc"
