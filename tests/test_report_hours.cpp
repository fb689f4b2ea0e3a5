// The hours rule and the hours text of the report, and the counting of half days; the counting per identifier is
// tested through the window.

#include "core/ReportHours.h"

#include <QTest>

// Checks the functions that turn a row's hours text into a number, format a sum of hours and count
// days by kind. Each slot ending in _data fills a table, and the slot of the same name then runs
// once per row and fetches its columns by name. The half-day test feeds rows into a ReportTotals
// and reads the counts back through the same text functions the report uses, so a change in the
// number format breaks it too.
class TestReportHours : public QObject
{
    Q_OBJECT

private slots:
    void rowHours_data()
    {
        QTest::addColumn<QString>("stunden");
        QTest::addColumn<double>("hours");
        QTest::newRow("whole") << "8" << 8.0;
        QTest::newRow("comma") << "8,5" << 8.5;
        QTest::newRow("point") << "8.5" << 8.5;
        // The colon is one more decimal separator: 7:45 gives 7.45, where real minutes would give
        // 7.75.
        QTest::newRow("colon") << "7:45" << 7.45;
        QTest::newRow("colon is no minutes") << "8:30" << 8.3;
        QTest::newRow("blanks inside and around") << " 8 , 2 5 " << 8.25;
        QTest::newRow("negative") << "-2,5" << -2.5;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blanks only") << "   " << 0.0;
        QTest::newRow("comma only") << "," << 0.0;
        QTest::newRow("comma between blanks") << " , " << 0.0;
        QTest::newRow("word") << "acht" << 0.0;
        // A text that is no single number counts as 0 as a whole; no leading part such as 1 or
        // 1000 is kept.
        QTest::newRow("two separators") << "1.000,5" << 0.0;
        // Qt's own number parsing accepts inf and nan. One such row would spoil the sum of the
        // whole month, so both must give 0.
        QTest::newRow("infinity") << "inf" << 0.0;
        QTest::newRow("not a number") << "nan" << 0.0;
    }
    void rowHours()
    {
        QFETCH(QString, stunden);
        QFETCH(double, hours);
        // QCOMPARE allows doubles a tiny relative difference, so 8.3 need not match to the last
        // bit, but an expected 0.0 admits only zero.
        QCOMPARE(reportRowHours(stunden), hours);
    }

    void hoursText_data()
    {
        QTest::addColumn<double>("sum");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0,00";
        // A single row may be negative, but a negative sum is shown as zero.
        QTest::newRow("negative") << -3.5 << "0,00";
        QTest::newRow("two decimals") << 160.5 << "160,50";
        QTest::newRow("sum of the example") << 8.0 + 8.5 + 8.5 + 7.45 << "32,45";
        QTest::newRow("no thousands separator") << 1234.5 << "1234,50";
        QTest::newRow("rounded") << 7.456 << "7,46";
        QTest::newRow("tiny") << 0.001 << "0,00";
    }
    void hoursText()
    {
        QFETCH(double, sum);
        QFETCH(QString, text);
        QCOMPARE(reportHoursText(sum), text);
    }

    // Each half of a half day counts 0,5 of its kind; a second half the program does not count leaves the day
    // whole. The counts: work, off, vacation, sick, and the hours.
    void halfDaysCountHalf_data()
    {
        QTest::addColumn<QString>("kennung");
        QTest::addColumn<QString>("half");
        QTest::addColumn<QString>("counts");
        QTest::newRow("whole work day") << "A"
                                        << ""
                                        << "1 0 0 0 | 6,50";
        // Only the day is halved, not its hours: the row adds 0,5 work days but its full 6,5
        // hours.
        QTest::newRow("half work, half vacation") << "A"
                                                  << "U"
                                                  << "0,5 0 0,5 0 | 6,50";
        QTest::newRow("half sick, half off") << "K"
                                             << "F"
                                             << "0 0,5 0 0,5 | 0,00";
        QTest::newRow("half vacation, half sick") << "U"
                                                  << "K"
                                                  << "0 0 0,5 0,5 | 0,00";
        QTest::newRow("a work half is no second half") << "U"
                                                       << "A"
                                                       << "0 0 1 0 | 0,00";
        QTest::newRow("the day's own kind is no second half") << "F"
                                                              << "F"
                                                              << "0 1 0 0 | 0,00";
        QTest::newRow("a day of no kind stays uncounted") << "X"
                                                          << "U"
                                                          << "0 0 0 0 | 0,00";
    }
    void halfDaysCountHalf()
    {
        QFETCH(QString, kennung);
        QFETCH(QString, half);
        QFETCH(QString, counts);
        ReportTotals totals;
        totals.countRow(kennung, QStringLiteral("6,5"), half);
        QCOMPARE(QStringList({dayCountText(totals.workDays), dayCountText(totals.freeDays),
                              dayCountText(totals.vacationDays), dayCountText(totals.sickDays), QStringLiteral("|"),
                              reportHoursText(totals.hours)})
                     .join(QLatin1Char(' ')),
                 counts);
        // Two such days and a whole one: the halves add up to whole days.
        totals.countRow(kennung, QStringLiteral("6,5"), half);
        totals.countRow(QStringLiteral("U"), QString());
        // For U with half K, the two rows give 1 vacation and 1 sick day, and the whole U makes 3.
        // For X only that last row counts, hence 1.
        QCOMPARE(dayCountText(totals.vacationDays + totals.sickDays + totals.freeDays + totals.workDays),
                 kennung == QLatin1String("X") ? QStringLiteral("1") : QStringLiteral("3"));
    }
};

QTEST_MAIN(TestReportHours)
#include "test_report_hours.moc"
