// A day's time blocks and half days, stored beside Plan on a real database file: what each save leaves in the
// tables, what each reading gives back, and that a write that fails leaves every table as it was.

#include "EntryValues.h"
#include "StoredRows.h"
#include "ThrownText.h"
#include "storage/DayDetails.h"
#include "storage/PlanEntries.h"
#include "storage/PlanReport.h"
#include "storage/PlanYearReading.h"
#include "storage/StoredDayRow.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <memory>

namespace {

const QDate Day(2026, 3, 10);

// A work day of the given blocks, its from-to their first start and last end.
PlanDayEntry blockDay(const QList<TimeBlock>& blocks, const QString& hours = QStringLiteral("8,0"))
{
    PlanDayEntry entry = entryValues(Day, QStringLiteral("A"), QStringLiteral("geteilt"), hours);
    entry.blocks = blocks;
    entry.VonZeit = blocks.first().from;
    entry.BisZeit = blocks.last().to;
    return entry;
}

PlanDayEntry halfDay(const QString& kennung, DayKind secondHalf)
{
    PlanDayEntry entry = entryValues(Day, kennung, QStringLiteral("halb"), QStringLiteral("4,0"));
    // A day without a work half carries no working time, as the editor saves it.
    if (!entry.isWorkDay()) {
        entry.VonZeit = entry.BisZeit = QTime(0, 0);
        entry.Stunden = entry.Taetigkeit = QString();
    }
    entry.secondHalf = secondHalf;
    return entry;
}

const QList<TimeBlock> SplitShift{{QTime(8, 0), QTime(12, 0), 0}, {QTime(13, 0), QTime(17, 0), 15}};

} // namespace

Q_DECLARE_METATYPE(PlanDayEntry)

class TestDayDetails : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<PlanDatabase> m_db;

    void foreignExec(const char* sql)
    {
        SQLite::Database other(m_path.toStdString(), SQLite::OPEN_READWRITE);
        other.exec(sql);
    }

private slots:
    void init()
    {
        m_path = m_dir.filePath(
            QStringLiteral("plan-%1.db").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        QFile::remove(m_path);
        m_db = std::make_unique<PlanDatabase>(m_path);
    }
    void cleanup() { m_db.reset(); }

    // Every reading gives back what the save stored, and only a day with more than Plan holds has rows beside it.
    void savedDayIsReadBackWhole_data()
    {
        QTest::addColumn<PlanDayEntry>("entry");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("two blocks, a typed break on the second")
            << blockDay(SplitShift)
            << QStringList{QStringLiteral("2026-03-10|0|08:00:00.000|12:00:00.000|0"),
                           QStringLiteral("2026-03-10|1|13:00:00.000|17:00:00.000|15")};
        QTest::newRow("one block with a typed break")
            << blockDay({{QTime(7, 0), QTime(15, 30), 30}})
            << QStringList{QStringLiteral("2026-03-10|0|07:00:00.000|15:30:00.000|30")};
        QTest::newRow("night blocks past midnight")
            << blockDay({{QTime(22, 0), QTime(2, 0), 0}, {QTime(3, 0), QTime(6, 0), 0}}, QStringLiteral("7,0"))
            << QStringList{QStringLiteral("2026-03-10|0|22:00:00.000|02:00:00.000|0"),
                           QStringLiteral("2026-03-10|1|03:00:00.000|06:00:00.000|0")};
        QTest::newRow("one plain block") << blockDay({{QTime(8, 0), QTime(16, 30), 0}}) << QStringList();
        QTest::newRow("half work, half vacation")
            << halfDay(QStringLiteral("A"), DayKind::Vacation) << QStringList{QStringLiteral("2026-03-10|U")};
        QTest::newRow("half sick, half off")
            << halfDay(QStringLiteral("K"), DayKind::DayOff) << QStringList{QStringLiteral("2026-03-10|F")};
    }
    void savedDayIsReadBackWhole()
    {
        QFETCH(PlanDayEntry, entry);
        QFETCH(QStringList, rows);
        savePlanEntry(*m_db, entry);

        QCOMPARE(storedDayDetailRows(m_path), rows);
        // Plan's row is what the day held before blocks: from the first start to the last end.
        QCOMPARE(storedRows(m_path).size(), 1);
        QVERIFY(storedRows(m_path).front().contains(PlanDatabase::storedTime(entry.VonZeit) + QLatin1Char('|') +
                                                    PlanDatabase::storedTime(entry.BisZeit)));
        PlanDayEntry expected = entry;
        if (!DayDetails::hasStoredBlocks(entry))
            expected.blocks.clear();
        QCOMPARE(entryText(readPlanDay(*m_db, Day)), entryText(expected));
        QCOMPARE(entryText(readPlanMonth(*m_db, QDate(2026, 3, 1), QDate(2026, 3, 31)).days[9]), entryText(expected));
        QCOMPARE(entryText(readStoredDayRow(*m_db, Day)), entryText(expected));
    }

    // A save replaces the day's blocks and half, so a day made plain again or deleted leaves nothing behind, and
    // the neighbouring days keep theirs.
    void saveAndDeleteReplaceTheDaysRowsOnly()
    {
        PlanDayEntry neighbour = blockDay(SplitShift);
        neighbour.Datum = Day.addDays(1);
        savePlanEntry(*m_db, neighbour);
        PlanDayEntry entry = blockDay(SplitShift);
        entry.secondHalf = DayKind::Vacation;
        savePlanEntry(*m_db, entry);
        QCOMPARE(storedDayDetailRows(m_path).size(), 5);

        entry.blocks = {{QTime(8, 0), QTime(17, 0), 0}};
        entry.secondHalf = DayKind::None;
        savePlanEntry(*m_db, entry);
        QCOMPARE(storedDayDetailRows(m_path).size(), 2);
        QVERIFY(storedDayDetailRows(m_path).front().startsWith(QLatin1String("2026-03-11|0")));

        entry.blocks = SplitShift;
        entry.secondHalf = DayKind::Sick;
        savePlanEntry(*m_db, entry);
        deletePlanEntry(*m_db, Day);
        QCOMPARE(storedDayDetailRows(m_path).size(), 2);
        QCOMPARE(entryText(readPlanDay(*m_db, Day.addDays(1))), entryText(neighbour));
    }

    // Another program that changed Plan's from-to, or wrote a half that is the day's own kind, leaves rows beside
    // Plan that no longer fit: the plan shows Plan's row, and undo keeps every row as stored.
    void rowsThatNoLongerFitPlanAreNotShown()
    {
        PlanDayEntry entry = blockDay(SplitShift);
        entry.secondHalf = DayKind::Vacation;
        savePlanEntry(*m_db, entry);
        foreignExec("UPDATE Plan SET VonZeit = '09:00:00.000', Kennung = 'U'");

        const std::optional<PlanDayEntry> shown = readPlanDay(*m_db, Day);
        QVERIFY(shown);
        QVERIFY(shown->blocks.isEmpty());
        QCOMPARE(shown->secondHalf, DayKind::None);
        const std::optional<PlanDayEntry> stored = readStoredDayRow(*m_db, Day);
        QVERIFY(stored);
        QCOMPARE(timeBlocksText(stored->blocks), timeBlocksText(SplitShift));
        QCOMPARE(stored->secondHalf, DayKind::Vacation);
    }

    // A block row that cannot be read hides only the day's blocks from the plan; undo refuses to guess.
    void unreadableBlockHidesTheBlocksOnly()
    {
        savePlanEntry(*m_db, blockDay(SplitShift));
        foreignExec("UPDATE Zeitblock SET Pause = 'lang' WHERE Nr = 1");

        const std::optional<PlanDayEntry> shown = readPlanDay(*m_db, Day);
        QVERIFY(shown);
        QVERIFY(shown->blocks.isEmpty());
        QCOMPARE(shown->Bemerkung, QStringLiteral("geteilt"));
        QVERIFY(exceptionText([&] { readStoredDayRow(*m_db, Day); }).contains(QStringLiteral("Pause \"lang\"")));
    }

    // Plan and the blocks are one write: when the blocks cannot be written, Plan keeps its row too.
    void failedBlockWriteKeepsEveryTable()
    {
        savePlanEntry(*m_db, blockDay(SplitShift, QStringLiteral("7,75")));
        const QStringList plan = storedRows(m_path);
        const QStringList details = storedDayDetailRows(m_path);
        foreignExec("CREATE TRIGGER KeinBlock BEFORE INSERT ON Zeitblock BEGIN SELECT RAISE(ABORT, 'nein'); END");

        PlanDayEntry changed = blockDay({{QTime(6, 0), QTime(10, 0), 0}, {QTime(11, 0), QTime(15, 0), 0}});
        QVERIFY(!exceptionText([&] { savePlanEntry(*m_db, changed); }).isEmpty());

        QCOMPARE(storedRows(m_path), plan);
        QCOMPARE(storedDayDetailRows(m_path), details);
    }

    // The report reads a half day's second half with its row: each half counts 0,5, also in the year's figures.
    void reportCountsHalfDays()
    {
        savePlanEntry(*m_db, halfDay(QStringLiteral("A"), DayKind::Vacation));
        PlanDayEntry sick = halfDay(QStringLiteral("K"), DayKind::DayOff);
        sick.Datum = Day.addDays(1);
        savePlanEntry(*m_db, sick);
        const MonthAndYearTotals totals = readReportTotals(*m_db, QDate(2026, 3, 1));
        const QStringList rows = reportRowTexts(totals.month, totals.year, 2026);
        QCOMPARE(rows.mid(1, 6), (QStringList{"Arbeitstage: 0,5", "Arbeitsstunden: 4,00", "", "Frei: 0,5 Tage",
                                              "Urlaub: 0,5 Tage", "Krank: 0,5 Tage"}));
        QCOMPARE(rows.at(14), QStringLiteral("Urlaub: 0,5 Tage"));
        const PlanYearEntries year = readPlanYear(*m_db, 2026);
        QCOMPARE(year.figures.months[2].vacationDays, 0.5);
        QCOMPARE(year.figures.months[2].workDays, 0.5);
    }

    // A file made before the tables gets them when it opens, its days as they were.
    void fileWithoutTheTablesGetsThem()
    {
        m_db.reset();
        foreignExec("DROP TABLE Zeitblock; DROP TABLE Halbtag");
        foreignExec("INSERT INTO Plan (ID, Datum, Kennung, VonZeit, BisZeit, Stunden) VALUES "
                    "('10032026', '2026-03-10', 'A', '08:00', '16:30', '8,0')");
        m_db = std::make_unique<PlanDatabase>(m_path);

        QCOMPARE(storedDayDetailRows(m_path), QStringList());
        const std::optional<PlanDayEntry> day = readPlanDay(*m_db, Day);
        QVERIFY(day);
        QCOMPARE(day->BisZeit, QTime(16, 30));
        QVERIFY(day->blocks.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDayDetails)
#include "test_day_details.moc"
