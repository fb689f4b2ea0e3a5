// The report's reading of a year through the statements it keeps on the connection: every reading sees the file as
// it is then, whoever changed it and however (rows, tables, a restore), and leaves no read open behind it.

#include "EntryValues.h"
#include "storage/PlanBackup.h"
#include "storage/PlanDatabase.h"
#include "storage/PlanEntries.h"
#include "storage/PlanReport.h"

#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>

namespace {

const QDate May(2014, 5, 1);

// The month's counts as "work, vacation, free".
QString monthCounts(PlanDatabase& db)
{
    const ReportTotals month = readReportTotals(db, May).month;
    return QStringLiteral("%1, %2, %3").arg(month.workDays).arg(month.vacationDays).arg(month.freeDays);
}

} // namespace

class TestPlanReport : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_path = m_dir->filePath(QStringLiteral("Dienstbogen.dbs"));
        m_db = std::make_unique<PlanDatabase>(m_path);
        // A work day whose second half is vacation.
        PlanDayEntry half = entryValues(QDate(2014, 5, 5), QStringLiteral("A"));
        half.secondHalf = DayKind::Vacation;
        savePlanEntry(*m_db, half);
        QCOMPARE(monthCounts(*m_db), QStringLiteral("0.5, 0.5, 0"));
    }
    void cleanup()
    {
        m_db.reset();
        m_dir.reset();
    }

    // Another program changes the file between readings, its rows and its tables: each reading shows the change.
    void eachReadingSeesTheFileAsItIsThen()
    {
        struct Step
        {
            const char* change;
            const char* sql;
            const char* counts;
        };
        const Step steps[] = {
            {"a row of another program",
             "INSERT INTO Plan (ID, Datum, Kennung, Stunden) VALUES ('06052014', '2014-05-06', 'F', '')",
             "0.5, 0.5, 1"},
            {"the halves' table dropped", "DROP TABLE Halbtag", "1, 0, 1"},
            {"the halves' table made again",
             "CREATE TABLE Halbtag (Datum DATE PRIMARY KEY, Kennung VARCHAR(1)); "
             "INSERT INTO Halbtag VALUES ('2014-05-05', 'F')",
             "0.5, 0, 1.5"},
        };
        for (const Step& step : steps) {
            SQLite::Database(m_path.toStdString(), SQLite::OPEN_READWRITE).exec(step.sql);
            QVERIFY2(monthCounts(*m_db) == QLatin1String(step.counts), step.change);
        }
    }

    // Right after a reading another program takes the write lock at once: no statement still holds the file.
    void aReadingLeavesNoLockBehind()
    {
        QCOMPARE(monthCounts(*m_db), QStringLiteral("0.5, 0.5, 0"));
        SQLite::Database other(m_path.toStdString(), SQLite::OPEN_READWRITE);
        other.exec("BEGIN EXCLUSIVE");
        other.exec("COMMIT");
    }

    // A restore writes the backup into the open file: the next reading shows the backup's rows.
    void aRestoreIsReadAfterwards()
    {
        const QString folder = m_dir->filePath(QStringLiteral("Sicherung"));
        QVERIFY(QDir().mkpath(folder));
        PlanBackup::backupDatabase(m_path, folder);
        savePlanEntry(*m_db, entryValues(QDate(2014, 5, 6), QStringLiteral("F")));
        QCOMPARE(monthCounts(*m_db), QStringLiteral("0.5, 0.5, 1"));
        PlanBackup::restoreDatabase(folder, m_path);
        QCOMPARE(monthCounts(*m_db), QStringLiteral("0.5, 0.5, 0"));
    }

    // A reading that fails (the table gone) raises the German message; once the table is back, the next one reads it.
    void aFailedReadingLeavesTheNextOneWhole()
    {
        SQLite::Database(m_path.toStdString(), SQLite::OPEN_READWRITE).exec("ALTER TABLE Plan RENAME TO Weg");
        QString message;
        try {
            monthCounts(*m_db);
        } catch (const std::exception& error) {
            message = QString::fromUtf8(error.what());
        }
        QVERIFY2(message.contains(QStringLiteral("Plan")), qPrintable(message));
        SQLite::Database(m_path.toStdString(), SQLite::OPEN_READWRITE).exec("ALTER TABLE Weg RENAME TO Plan");
        QCOMPARE(monthCounts(*m_db), QStringLiteral("0.5, 0.5, 0"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    std::unique_ptr<PlanDatabase> m_db;
};

QTEST_MAIN(TestPlanReport)
#include "test_plan_report.moc"
