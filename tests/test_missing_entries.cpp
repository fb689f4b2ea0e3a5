// The reminder of work days without an entry: which days it names, how it says them, and the last entry it starts
// from as the database gives it.

#include "calendar/Holidays.h"
#include "core/MissingEntries.h"
#include "storage/LastEntry.h"

#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>

namespace {

// A 40-hour model: weekdayHours starts with Monday, so the two zeros are Saturday and Sunday.
WorkModelVersion fullWeekFrom(const QDate& from)
{
    WorkModelVersion version;
    version.validFrom = from;
    version.weekdayHours = {8, 8, 8, 8, 8, 0, 0};
    version.vacationDays = 30.0;
    return version;
}

using Versions = std::vector<WorkModelVersion>;

} // namespace

// The data table keeps each cell by its Qt meta-type, so the type is declared here; the macro has
// to stand outside the namespace.
Q_DECLARE_METATYPE(Versions)

class TestMissingEntries : public QObject
{
    Q_OBJECT

private slots:
    // Both bounds are exclusive: neither the day of the last entry nor today is ever expected. An
    // empty list goes with an empty text.
    void daysAndText_data()
    {
        QTest::addColumn<QDate>("lastEntry");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<Versions>("versions");
        QTest::addColumn<QList<QDate>>("days");
        QTest::addColumn<QString>("text");
        const auto december = [](int day) { return QDate(2026, 12, day); };
        // 24 and 31 December 2026 are Thursdays; 25 and 26 December and 1 January are holidays.
        QTest::newRow("over the new year, no model")
            << december(23) << QDate(2027, 1, 2) << Versions{}
            << QList<QDate>{december(24), december(28), december(29), december(30), december(31)}
            << "Für 5 Arbeitstage fehlt ein Eintrag (24.12.2026 bis 31.12.2026)";
        // Both days lie in today's year, so the text drops the year; the row above starts in 2026
        // with today in 2027 and keeps it.
        QTest::newRow("this year's days without the year")
            << december(1) << december(4) << Versions{} << QList<QDate>{december(2), december(3)}
            << "Für 2 Arbeitstage fehlt ein Eintrag (02.12. bis 03.12.)";
        QTest::newRow("one day") << december(28) << december(30) << Versions{} << QList<QDate>{december(29)}
                                 << "Für einen Arbeitstag fehlt ein Eintrag (29.12.)";
        QTest::newRow("yesterday has its entry") << december(29) << december(30) << Versions{} << QList<QDate>{} << "";
        // An invalid last entry gives no start to count from, so nothing is reported.
        QTest::newRow("no entry yet") << QDate() << december(30) << Versions{} << QList<QDate>{} << "";
        // 27 November 2026 is a Friday and the 30th a Monday, which leaves only Saturday and
        // Sunday between them.
        QTest::newRow("only a weekend") << QDate(2026, 11, 27) << QDate(2026, 11, 30) << Versions{} << QList<QDate>{}
                                        << "";
        // The weekdays from 3 November to 4 December also lack entries, but no version is valid
        // yet; counting starts on Monday, 7 December.
        QTest::newRow("not before the model's first version")
            << QDate(2026, 11, 2) << december(10) << Versions{fullWeekFrom(december(7))}
            << QList<QDate>{december(7), december(8), december(9)}
            << "Für 3 Arbeitstage fehlt ein Eintrag (07.12. bis 09.12.)";
        // With Monday at 0 and Saturday at 4 hours, Saturday the 5th is named and Monday the 7th
        // is not.
        QTest::newRow("the model's weekdays") << december(1) << december(8) << Versions{[] {
            WorkModelVersion v = fullWeekFrom(QDate(2026, 1, 1));
            v.weekdayHours = {0, 8, 8, 8, 8, 4, 0};
            return v;
        }()} << QList<QDate>{december(2), december(3), december(4), december(5)}
                                              << "Für 4 Arbeitstage fehlt ein Eintrag (02.12. bis 05.12.)";
    }
    void daysAndText()
    {
        QFETCH(QDate, lastEntry);
        QFETCH(QDate, today);
        QFETCH(Versions, versions);
        QFETCH(QList<QDate>, days);
        QFETCH(QString, text);
        // Holidays are asked for by year because a span can cross the new year: the first row
        // needs those of 2026 and 2027.
        const QList<QDate> missing = missingWorkDays(
            lastEntry, today, versions, [](int year) { return holidayDates(HolidayRegion::NordrheinWestfalen, year); });
        QCOMPARE(missing, days);
        QCOMPARE(missingEntriesText(missing, today), text);
    }

    // The last day before today that has a row, past a row of tomorrow and a Datum that names no day.
    void lastEntryBeforeToday()
    {
        // Declared first so that it is destroyed last, after both connections into the folder.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Dienstbogen.dbs"));
        PlanDatabase database(path);
        QCOMPARE(readLastEntryBefore(database, QDate(2027, 1, 2)), QDate());
        // Opened without the create flag: the file and its Plan table must already exist through
        // PlanDatabase.
        SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE);
        // As text, '2026-12-3x' sorts after the 22nd and before 2 January, so taking the greatest
        // string would pick it.
        raw.exec("INSERT INTO Plan (ID, Datum, Kennung) VALUES "
                 "('20122026', '2026-12-20', 'A'), ('22122026', '2026-12-22 08:00:00', 'F'), "
                 "('02012027', '2027-01-02', 'A'), ('03012027', '2027-01-03', 'U'), ('x', '2026-12-3x', 'A')");
        // The row of 2 January itself is excluded, and the time behind the 22nd is dropped.
        QCOMPARE(readLastEntryBefore(database, QDate(2027, 1, 2)), QDate(2026, 12, 22));
        QCOMPARE(readLastEntryBefore(database, QDate(2026, 12, 21)), QDate(2026, 12, 20));
    }
};

QTEST_GUILESS_MAIN(TestMissingEntries)
#include "test_missing_entries.moc"
