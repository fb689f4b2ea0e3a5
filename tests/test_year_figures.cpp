// The year read at once: each month's figures against the month report's own counting, the account's figures
// once a work model exists, and the days for the calendar.

#include "EntryValues.h"
#include "core/DayId.h"
#include "storage/PlanEntries.h"
#include "storage/PlanReport.h"
#include "storage/PlanYearReading.h"
#include "storage/WorkAccountReading.h"
#include "storage/WorkModelStore.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <memory>

namespace {

// The counts as the table shows them, so that a difference names the figure.
QStringList countTexts(const ReportTotals& totals)
{
    return {QString::number(totals.workDays), reportHoursText(totals.hours), QString::number(totals.vacationDays),
            QString::number(totals.sickDays), QString::number(totals.freeDays)};
}

QStringList figureTexts(const YearFigures& figures, int row)
{
    QStringList texts;
    for (YearFigureColumn column : {YearFigureColumn::WorkDays, YearFigureColumn::Hours, YearFigureColumn::Vacation,
                                    YearFigureColumn::Sick, YearFigureColumn::Free})
        texts << yearFigureText(figures, row, column);
    return texts;
}

} // namespace

class TestYearFigures : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<PlanDatabase> m_db;

    // Stores a row as another program may have written it: any Datum text, any ID.
    void storeRaw(const QString& id, const QString& datum, const QString& kennung, const QString& stunden)
    {
        SQLite::Statement insert(m_db->connection(),
                                 "INSERT INTO Plan (ID, Datum, Kennung, VonZeit, BisZeit, Stunden, Taetigkeit) "
                                 "VALUES (?, ?, ?, '08:00', '16:30', ?, 'Projekt')");
        insert.bind(1, id.toStdString());
        insert.bind(2, datum.toStdString());
        insert.bind(3, kennung.toStdString());
        insert.bind(4, stunden.toStdString());
        insert.exec();
    }

private slots:
    void init()
    {
        m_db.reset();
        QFile::remove(m_dir.filePath(QStringLiteral("plan.dbs")));
        m_db = std::make_unique<PlanDatabase>(m_dir.filePath(QStringLiteral("plan.dbs")));
    }

    void monthsAreTheMonthReports_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("leap year") << 2024 << 20241031u;
        QTest::newRow("common year") << 2023 << 7u;
        QTest::newRow("turn of the century") << 2000 << 1999u;
        QTest::newRow("early year") << 1901 << 4242u;
    }
    void monthsAreTheMonthReports()
    {
        QFETCH(int, year);
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        const QStringList identifiers = {"A", "A", "A", "F", "U", "K", " A", "a", "X", ""};
        const QStringList hours = {"8,5", "7:30", "8.25", "", "abc", "10", "0,75", " 6 "};
        const QDate first(year, 1, 1);
        SQLite::Transaction rows(m_db->connection());
        // Every day with a chance of an entry, and the days either side of the year.
        for (QDate day = first.addDays(-2); day <= QDate(year, 12, 31).addDays(2); day = day.addDays(1)) {
            if (random.bounded(4) == 0)
                continue;
            QString datum = PlanDatabase::storedDate(day);
            // A time of day behind the date: on a month's last day the month report no longer counts it, though
            // the day is in the month.
            if (random.bounded(8) == 0)
                datum += QStringLiteral(" 08:00:00");
            storeRaw(DayId(day), datum, identifiers[random.bounded(int(identifiers.size()))],
                     hours[random.bounded(int(hours.size()))]);
        }
        // A Datum that names no day but lies within a month's texts, and one within the year's texts only.
        storeRaw(QStringLiteral("x1"), QStringLiteral("%1-03-1x").arg(year), QStringLiteral("A"), QStringLiteral("3"));
        storeRaw(QStringLiteral("x2"), QStringLiteral("%1-06-00").arg(year), QStringLiteral("U"), QString());
        rows.commit();

        const PlanYearEntries read = readPlanYear(*m_db, year);
        ReportTotals sum;
        for (int month = 1; month <= 12; ++month) {
            const ReportTotals report = readReportTotals(*m_db, QDate(year, month, 1)).month;
            QCOMPARE(figureTexts(read.figures, month - 1), countTexts(report));
            sum.workDays += report.workDays;
            sum.hours += report.hours;
            sum.vacationDays += report.vacationDays;
            sum.sickDays += report.sickDays;
            sum.freeDays += report.freeDays;
        }
        QCOMPARE(figureTexts(read.figures, YearTotalRow), countTexts(sum));
        QVERIFY(!read.figures.account);
    }

    void accountFiguresOnceAModelExists()
    {
        WorkModelVersion model;
        model.validFrom = QDate(2024, 3, 1);
        model.weekdayHours = {8, 8, 8, 8, 8, 0, 0};
        model.vacationDays = 30;
        saveWorkModelVersion(*m_db, model);
        m_db->saveEntry({QDate(2024, 3, 4), QStringLiteral("A"), QTime(8, 0), QTime(18, 0), QStringLiteral("10"),
                         QString(), QString()});
        m_db->saveEntry({QDate(2024, 4, 2), QStringLiteral("U"), QTime(), QTime(), QString(), QString(), QString()});

        const QDate today(2024, 5, 1);
        PlanYearEntries read = readPlanYear(*m_db, 2024);
        addAccountFigures(read.figures, readWorkAccount(*m_db, HolidayRegion::Berlin, 2024, today), 2024);
        QVERIFY(read.figures.account);
        QCOMPARE(yearFigureColumns(read.figures).size(), 8);
        // Berlin, March 2024: 21 weekdays less Frauentag and Good Friday; April: 22 weekdays less Easter Monday.
        QCOMPARE(yearFigureText(read.figures, 1, YearFigureColumn::Target), QStringLiteral("0,00"));
        QCOMPARE(yearFigureText(read.figures, 2, YearFigureColumn::Target), QStringLiteral("152,00"));
        QCOMPARE(yearFigureText(read.figures, 3, YearFigureColumn::Target), QStringLiteral("168,00"));
        // March: one day of 10 hours against 152; April: the vacation day counts its 8 against 168.
        QCOMPARE(yearFigureText(read.figures, 2, YearFigureColumn::Balance), QStringLiteral("-142,00"));
        QCOMPARE(yearFigureText(read.figures, 3, YearFigureColumn::Balance), QStringLiteral("-160,00"));
        QCOMPARE(yearFigureText(read.figures, 3, YearFigureColumn::Account), QStringLiteral("-302,00"));
        // The total adds the months' target and balance; its account is the one at the year's end.
        QCOMPARE(yearFigureText(read.figures, YearTotalRow, YearFigureColumn::Balance), QStringLiteral("-302,00"));
        QCOMPARE(yearFigureText(read.figures, YearTotalRow, YearFigureColumn::Account),
                 yearFigureText(read.figures, 11, YearFigureColumn::Account));
        QCOMPARE(yearFigureText(read.figures, YearTotalRow, YearFigureColumn::Vacation), QStringLiteral("1"));
    }

    // The calendar shows each day's row by the plan's rule for rows that disagree about their day: the own row
    // first, else the later disagreeing one, and a row whose Datum names no day on its ID's day.
    void calendarDaysAreThePlansDays()
    {
        const char* const rows[] = {
            "'15052024', '2024-05-12', NULL, 'U', '', '', '', '', 'fremd'",
            "'12052024', '2024-05-12', NULL, 'F', '', '', '', '', 'eigen'",
            "'16052024', NULL, NULL, 'K', '', '', '', '', 'ohne Datum'",
            "'17022024', 'kaputt', NULL, 'K', '', '', '', '', 'kein Tag'",
            "'x', '2024-07-20', NULL, 'K', '', '', '', '', 'erster'",
            "'y', '2024-07-20', NULL, 'F', '', '', '', '', 'zweiter'",
            "'21082024', '2024-08-21T07:00', NULL, 'A', '7:30', '15:00', '7', 'Büro', 'mit Zeit'",
            "'29022024', '2024-02-29', NULL, 'A', '08:00', '16:30', '8', '', 'Schalttag'"};
        for (const char* row : rows)
            SQLite::Statement(m_db->connection(), std::string("INSERT INTO Plan VALUES (") + row + ")").exec();
        const PlanYearEntries year = readPlanYear(*m_db, 2024);
        int shown = 0;
        for (int month = 1; month <= 12; ++month) {
            const QDate first(2024, month, 1);
            const PlanMonthEntries plan = readPlanMonth(*m_db, first, first.addDays(first.daysInMonth() - 1));
            for (int day = 1; day <= first.daysInMonth(); ++day) {
                const std::optional<PlanDayEntry>& calendar =
                    year.days[size_t(QDate(2024, month, day).dayOfYear() - 1)];
                QCOMPARE(entryText(calendar), entryText(plan.days[size_t(day - 1)]));
                shown += calendar.has_value();
            }
        }
        QCOMPARE(shown, 6);
    }

    void daysForTheCalendar()
    {
        // Another program's row for the same day under a foreign ID, stored first, comes second to the day's own row.
        storeRaw(QStringLiteral("fremd"), QStringLiteral("2024-02-29"), QStringLiteral("K"), QString());
        m_db->saveEntry({QDate(2024, 2, 29), QStringLiteral("A"), QTime(8, 0), QTime(16, 30), QStringLiteral("8,0"),
                         QStringLiteral("Projekt"), QString()});
        // A foreign row alone shows on its day; a working time that cannot be read leaves the day its identifier.
        storeRaw(QStringLiteral("fremd2"), QStringLiteral("2024-12-30 07:00"), QStringLiteral("A"),
                 QStringLiteral("4"));
        SQLite::Statement(m_db->connection(), "UPDATE Plan SET VonZeit = 'früh' WHERE ID = 'fremd2'").exec();
        storeRaw(DayId(QDate(2023, 12, 31)), QStringLiteral("2023-12-31"), QStringLiteral("U"), QString());

        const PlanYearEntries read = readPlanYear(*m_db, 2024);
        QCOMPARE(read.days.size(), size_t(366));
        const std::optional<PlanDayEntry>& leapDay = read.days[59];
        QVERIFY(leapDay);
        QCOMPARE(leapDay->Datum, QDate(2024, 2, 29));
        QCOMPARE(leapDay->Kennung, QStringLiteral("A"));
        QCOMPARE(leapDay->BisZeit, QTime(16, 30));
        QCOMPARE(leapDay->Taetigkeit, QStringLiteral("Projekt"));
        const std::optional<PlanDayEntry>& lastDay = read.days[364];
        QVERIFY(lastDay);
        QCOMPARE(lastDay->Stunden, QStringLiteral("4"));
        QVERIFY(!lastDay->VonZeit.isValid());
        QCOMPARE(std::count_if(read.days.begin(), read.days.end(), [](const auto& day) { return day.has_value(); }), 2);
    }
};

QTEST_MAIN(TestYearFigures)
#include "test_year_figures.moc"
