// The change log and the times of recording it gives: every write of a day logs its fields before and after in the
// write's own transaction, a refused write logs nothing, a month reads its own rows newest first, a writer dying at any
// commit leaves changes and rows together, and a restore brings the backup's log with its own row.

#include "PinnedClock.h"
#include "storage/ChangeLog.h"
#include "storage/PlanBackup.h"
#include "storage/PlanDatabase.h"
#include "storage/PlanEntries.h"
#include "storage/RecordingTimes.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>

namespace {

PlanDayEntry workDay(const QDate& day, const QString& hours)
{
    PlanDayEntry entry;
    entry.Datum = day;
    entry.Kennung = QStringLiteral("A");
    entry.VonZeit = QTime(7, 0);
    entry.BisZeit = QTime(16, 0);
    entry.Stunden = hours;
    return entry;
}

int count(SQLite::Database& db, const char* sql)
{
    return db.execAndGet(sql).getInt();
}

// The child: saves day after day, each with the running number as its hours, and dies at once, without any
// cleanup, when its connection is about to commit for the dieAt-th time.
int saveUntilDying(const char* path, int start, int dieAt)
{
    static int commits = 0;
    static int lastCommit = 0;
    lastCommit = dieAt;
    PlanDatabase database(QString::fromLocal8Bit(path));
    sqlite3_commit_hook(
        database.connection().getHandle(),
        [](void*) {
            if (++commits == lastCommit)
                std::_Exit(9);
            return 0;
        },
        nullptr);
    for (int number = start;; ++number)
        savePlanEntry(database, workDay(QDate(2014, 1, 1).addDays(number % 60), QString::number(number)));
}

} // namespace

class TestChangeLog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("Dienstbogen.dbs"));
        QFile::remove(m_path);
    }

    void logsEveryWriteFieldByFieldAndNotesItsTimes()
    {
        PinnedClock clock(QDateTime(QDate(2027, 1, 2), QTime(17, 45, 10)));
        PlanDatabase database(m_path);
        const QDate day(2026, 12, 16);
        savePlanEntry(database, workDay(day, QStringLiteral("8,0")));
        PlanDayEntry split = workDay(day, QStringLiteral("7,5"));
        split.blocks = {{QTime(7, 0), QTime(12, 0), 30}, {QTime(12, 30), QTime(16, 0), 0}};
        clock.pin(QDateTime(QDate(2027, 1, 3), QTime(8, 10)));
        savePlanEntry(database, split);
        clock.pin(QDateTime(QDate(2027, 1, 4), QTime(9, 0)));
        deletePlanEntry(database, day);
        // A day without an entry that stays without one is no change.
        deletePlanEntry(database, day);

        const std::vector<ChangeLog::Row> rows =
            ChangeLog::readRows(database.connection(), QDate(2026, 12, 1), QDate(2026, 12, 31));
        QCOMPARE(rows.size(), size_t(3));
        QCOMPARE(rows[0].action, QStringLiteral("Eintrag 16.12.2026 löschen"));
        QCOMPARE(rows[0].when, QDateTime(QDate(2027, 1, 4), QTime(9, 0)));
        QVERIFY(rows[0].before && !rows[0].after);
        QCOMPARE(rows[1].action, QStringLiteral("Eintrag 16.12.2026 speichern"));
        QCOMPARE(rows[1].day, day);
        QCOMPARE(ChangeLog::describeDifference(rows[1]),
                 QStringLiteral("Stunden: 8,0 → 7,5; Zeitblöcke: – → 07:00-12:00 (30), 12:30-16:00"));
        QCOMPARE(ChangeLog::describeDifference(rows[2]),
                 QStringLiteral("Neuer Eintrag: Kennung: – → A; Von: – → 07:00; Bis: – → 16:00; Stunden: – → 8,0"));
        QVERIFY(ChangeLog::describeDifference(rows[0]).startsWith(QStringLiteral("Eintrag entfernt: Kennung: A → –")));

        // First recorded at the first save; the delete is the latest change, and the times stay with the day.
        const std::optional<RecordingTimes::Times> times = RecordingTimes::read(database.connection(), day);
        QVERIFY(times);
        QCOMPARE(RecordingTimes::describe(*times),
                 QStringLiteral("erfasst am 02.01.2027 17:45, geändert am 04.01.2027 09:00"));
    }

    void refusedWriteLogsNothing()
    {
        PinnedClock clock(QDate(2027, 1, 2));
        PlanDatabase database(m_path);
        // A row under the ID of 17 December that shows on another day is never written over.
        database.connection().exec("INSERT INTO Plan (ID,Datum,Kennung) VALUES ('17122026','2026-12-18','F')");
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 writePlanDays(database, QStringLiteral("Urlaub eintragen"),
                                               {{QDate(2026, 12, 16), workDay(QDate(2026, 12, 16), {})},
                                                {QDate(2026, 12, 17), workDay(QDate(2026, 12, 17), {})}}));
        SQLite::Database& db = database.connection();
        QCOMPARE(count(db, "SELECT count(*) FROM Plan"), 1);
        QCOMPARE(count(db, "SELECT count(*) FROM Aenderung"), 0);
        QVERIFY(!RecordingTimes::read(db, QDate(2026, 12, 16)));
    }

    void monthReadsItsDaysAndChangesOfNoDayNewestFirst()
    {
        PinnedClock clock(QDate(2027, 1, 2));
        PlanDatabase database(m_path);
        savePlanEntry(database, workDay(QDate(2026, 11, 30), QStringLiteral("8,0")));
        savePlanEntry(database, workDay(QDate(2026, 12, 1), QStringLiteral("8,0")));
        database.writeAtomically([&] {
            ChangeLog::append(database.connection(), {QStringLiteral("Monat 11/2026 wieder geöffnet: Irrtum")});
        });
        savePlanEntry(database, workDay(QDate(2026, 12, 31), QStringLiteral("8,0")));
        savePlanEntry(database, workDay(QDate(2027, 1, 1), QStringLiteral("8,0")));

        QStringList actions;
        for (const ChangeLog::Row& row :
             ChangeLog::readRows(database.connection(), QDate(2026, 12, 1), QDate(2026, 12, 31)))
            actions << row.action;
        QCOMPARE(actions, QStringList({QStringLiteral("Eintrag 31.12.2026 speichern"),
                                       QStringLiteral("Monat 11/2026 wieder geöffnet: Irrtum"),
                                       QStringLiteral("Eintrag 01.12.2026 speichern")}));
    }

    // The child dies at the moment one commit of its saves begins, a later one each round; each time the file
    // holds every committed change with its row and no row without its change: the latest row of each day has the
    // hours its entry holds, and the last number saved is the last one logged.
    void writerDyingAtAnyCommitLeavesNoChangeWithoutItsRow()
    {
        for (int dieAt = 1; dieAt <= 12; ++dieAt) {
            QProcess child;
            child.start(
                QCoreApplication::applicationFilePath(),
                {QStringLiteral("--save-until-dying"), m_path, QString::number(dieAt * 1000), QString::number(dieAt)});
            QVERIFY(child.waitForFinished(30000));
            QCOMPARE(child.exitCode(), 9);

            SQLite::Database db(m_path.toStdString(), SQLite::OPEN_READWRITE);
            QCOMPARE(count(db, "SELECT count(*) FROM Plan p WHERE Stunden IS NOT (SELECT NeuStunden FROM Aenderung a "
                               "WHERE a.Datum = p.Datum ORDER BY ID DESC LIMIT 1)"),
                     0);
            QCOMPARE(count(db, "SELECT max(CAST(Stunden AS INTEGER)) FROM Plan"),
                     count(db, "SELECT max(CAST(NeuStunden AS INTEGER)) FROM Aenderung"));
            QCOMPARE(int(RecordingTimes::readRecorded(db, QDate(2014, 1, 1), QDate(2014, 3, 1)).size()),
                     count(db, "SELECT count(*) FROM Plan"));
        }
    }

    void restoreBringsTheBackupsLogAndLogsItself_data()
    {
        QTest::addColumn<bool>("backupHasLog");
        QTest::newRow("backup with the log") << true;
        QTest::newRow("backup from before the log") << false;
    }

    void restoreBringsTheBackupsLogAndLogsItself()
    {
        QFETCH(bool, backupHasLog);
        PinnedClock clock(QDateTime(QDate(2027, 1, 2), QTime(10, 15)));
        const QString folder = m_dir.filePath(QStringLiteral("Sicherung"));
        QVERIFY(QDir().mkpath(folder));
        const QString backup = PlanBackup::backupFilePath(folder);
        QFile::remove(backup);
        {
            PlanDatabase source(backup);
            savePlanEntry(source, workDay(QDate(2026, 12, 1), QStringLiteral("8,0")));
            if (!backupHasLog) {
                source.connection().exec("DROP TABLE Aenderung");
            }
        }
        PlanDatabase live(m_path);
        savePlanEntry(live, workDay(QDate(2026, 12, 2), QStringLiteral("6,0")));

        PlanBackup::restoreDatabase(folder, m_path);

        QStringList actions;
        for (const ChangeLog::Row& row :
             ChangeLog::readRows(live.connection(), QDate(2026, 12, 1), QDate(2026, 12, 31)))
            actions << row.action.section(QLatin1Char(' '), 0, 1);
        QStringList expected{QStringLiteral("Datensicherung \"%1\"").arg(QDir::toNativeSeparators(backup))};
        if (backupHasLog)
            expected << QStringLiteral("Eintrag 01.12.2026");
        QCOMPARE(actions, expected);
        QVERIFY(readPlanDay(live, QDate(2026, 12, 1)));
        QVERIFY(!readPlanDay(live, QDate(2026, 12, 2)));
        // The restored file takes the next change and its row as any other.
        savePlanEntry(live, workDay(QDate(2026, 12, 3), QStringLiteral("8,0")));
        QCOMPARE(count(live.connection(), "SELECT count(*) FROM Aenderung"), int(expected.size()) + 1);
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--save-until-dying") == 0)
        return saveUntilDying(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    QCoreApplication app(argc, argv);
    TestChangeLog test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_change_log.moc"
