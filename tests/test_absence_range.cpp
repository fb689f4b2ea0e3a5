// The days an absence entered for a range covers, by the work model or, without one, Monday to Friday without the
// public holidays; and the ranges refused with their German messages.

#include "calendar/Holidays.h"
#include "core/AbsenceRange.h"

#include <QTest>

namespace {

// Hours Mo to So.
WorkModelVersion version(const QDate& from, std::array<double, 7> hours, double halfDayFactor = 1.0)
{
    // Index 0 of the hours is Monday and index 6 Sunday. Rows differ in start date, hours and
    // factor only; the 30 vacation days are the same throughout, and fields not set here keep the
    // struct's defaults.
    WorkModelVersion v;
    v.validFrom = from;
    v.weekdayHours = hours;
    v.vacationDays = 30.0;
    v.halfDayFactor = halfDayFactor;
    return v;
}

// The zeros at the end are what keep Saturday and Sunday out: a weekday with 0 hours has no
// target, so no absence is entered on it.
const std::array<double, 7> FullWeek = {8, 8, 8, 8, 8, 0, 0};

using Versions = std::vector<WorkModelVersion>;

} // namespace

// QTest carries table values through Qt's meta-type system. The macro specialises a Qt template,
// so it has to stand at global scope, outside the namespace above.
Q_DECLARE_METATYPE(Versions)

class TestAbsenceRange : public QObject
{
    Q_OBJECT

private slots:
    void daysWithATarget_data()
    {
        // Each row must stream its values in the order of these columns, while QFETCH finds them
        // by name.
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<Versions>("versions");
        QTest::addColumn<HolidayRegion>("region");
        QTest::addColumn<QList<QDate>>("days");

        // Monday 27 April to Sunday 3 May 2026; 1 May is a Friday and a holiday everywhere.
        const QDate monday(2026, 4, 27);
        const QDate sunday(2026, 5, 3);
        const auto april = [](int day) { return QDate(2026, 4, day); };
        QTest::newRow("no model: Monday to Friday without the holiday")
            << monday << sunday << Versions{} << HolidayRegion::Bayern
            << QList<QDate>{april(27), april(28), april(29), april(30)};
        // Friday 1 May has 8 hours in this model and is still left out, so a holiday outweighs the
        // weekday's hours.
        QTest::newRow("model: its weekdays, Saturday too, no Wednesday")
            << monday << sunday << Versions{version(QDate(2020, 1, 1), {8, 8, 0, 8, 8, 4, 0})} << HolidayRegion::Bayern
            << QList<QDate>{april(27), april(28), april(30), QDate(2026, 5, 2)};
        // The version starts on Wednesday 29 April. The 27th and 28th precede it and count as
        // plain weekdays; from the 29th only Saturday has hours, which leaves 2 May.
        QTest::newRow("before the model's first version: Monday to Friday")
            << monday << sunday << Versions{version(april(29), {0, 0, 0, 0, 0, 6, 0})} << HolidayRegion::Bayern
            << QList<QDate>{april(27), april(28), QDate(2026, 5, 2)};
        // Each day uses the latest version begun by then: Wednesday the 29th has 8 hours under the
        // second version, Thursday the 30th has 0, and Friday is the holiday.
        QTest::newRow("a later version changes the weekdays")
            << monday << sunday
            << Versions{version(QDate(2020, 1, 1), FullWeek), version(april(29), {8, 8, 8, 0, 8, 0, 0})}
            << HolidayRegion::Bayern << QList<QDate>{april(27), april(28), april(29)};
        // Epiphany is Bayern's holiday, not Berlin's.
        QTest::newRow("no model, Bayern")
            << QDate(2027, 1, 5) << QDate(2027, 1, 7) << Versions{} << HolidayRegion::Bayern
            << QList<QDate>{QDate(2027, 1, 5), QDate(2027, 1, 7)};
        QTest::newRow("no model, Berlin")
            << QDate(2027, 1, 5) << QDate(2027, 1, 7) << Versions{} << HolidayRegion::Berlin
            << QList<QDate>{QDate(2027, 1, 5), QDate(2027, 1, 6), QDate(2027, 1, 7)};
        // Christmas to New Year 2026: 24 and 31 December are Thursdays, 25 and 26 December and 1 January holidays.
        const QList<QDate> workingDays = {QDate(2026, 12, 21), QDate(2026, 12, 22), QDate(2026, 12, 23),
                                          QDate(2026, 12, 28), QDate(2026, 12, 29), QDate(2026, 12, 30)};
        QTest::newRow("24 and 31 December free by the model's factor 0")
            << QDate(2026, 12, 21) << QDate(2027, 1, 1) << Versions{version(QDate(2020, 1, 1), FullWeek, 0.0)}
            << HolidayRegion::Berlin << workingDays;
        QList<QDate> withHalfDays = workingDays;
        // Index 3 lies between 23 and 28 December. The result is compared element by element, so
        // the expected days must stay in date order.
        withHalfDays.insert(3, QDate(2026, 12, 24));
        withHalfDays.append(QDate(2026, 12, 31));
        // A factor of 0.5 still leaves a target on both days, so they are covered like whole ones;
        // only 0 removes them.
        QTest::newRow("24 and 31 December half days")
            << QDate(2026, 12, 21) << QDate(2027, 1, 1) << Versions{version(QDate(2020, 1, 1), FullWeek, 0.5)}
            << HolidayRegion::Berlin << withHalfDays;
        QTest::newRow("no model: 24 and 31 December are working days")
            << QDate(2026, 12, 21) << QDate(2027, 1, 1) << Versions{} << HolidayRegion::Berlin << withHalfDays;
        QTest::newRow("one Saturday") << QDate(2026, 5, 2) << QDate(2026, 5, 2) << Versions{} << HolidayRegion::None
                                      << QList<QDate>{};
    }
    void daysWithATarget()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(Versions, versions);
        QFETCH(HolidayRegion, region);
        QFETCH(QList<QDate>, days);
        // Holidays are asked for by year because a range may cross New Year: 1 January 2027 is a
        // Friday with 8 hours in FullWeek, and only the 2027 holidays keep it out.
        const auto holidays = [region](int year) { return holidayDates(region, year); };
        QCOMPARE(absenceDays({first, last, DayKind::Vacation}, versions, holidays), days);
    }

    void rangesRefused_data()
    {
        QTest::addColumn<AbsenceRange>("range");
        QTest::addColumn<QString>("problem");
        const QDate day(2026, 10, 5);
        // An empty text means the range is accepted; equal first and last days are allowed.
        QTest::newRow("one day") << AbsenceRange{day, day, DayKind::Sick} << QString();
        // Both ends count, so this is exactly 366 days, the longest range accepted.
        QTest::newRow("a leap year") << AbsenceRange{QDate(2028, 1, 1), QDate(2028, 12, 31), DayKind::DayOff}
                                     << QString();
        // 365 days of 2027 plus two of 2028 make 367, one over the limit.
        QTest::newRow("a day more")
            << AbsenceRange{QDate(2027, 1, 1), QDate(2028, 1, 2), DayKind::Vacation}
            << QStringLiteral("Der Zeitraum ist länger als ein Jahr. Bitte tragen Sie höchstens 366 Tage auf einmal "
                              "ein.");
        QTest::newRow("last before first")
            << AbsenceRange{day, day.addDays(-1), DayKind::Vacation}
            << QStringLiteral("Der letzte Tag (04.10.2026) liegt vor dem ersten (05.10.2026).");
        // An invalid QDate sorts before every valid one, so a missing day must be noticed before
        // the order is checked, or the message would be the one above.
        QTest::newRow("no last day") << AbsenceRange{day, QDate(), DayKind::Vacation}
                                     << QStringLiteral("Bitte geben Sie den ersten und den letzten Tag ein.");
        QTest::newRow("work") << AbsenceRange{day, day, DayKind::Work}
                              << QStringLiteral("Für einen Zeitraum lassen sich nur Urlaub, Krank und Frei eintragen.");
    }
    void rangesRefused()
    {
        QFETCH(AbsenceRange, range);
        QFETCH(QString, problem);
        QCOMPARE(absenceRangeProblem(range), problem);
    }

    void rangeNamesItsKindAndDays()
    {
        QCOMPARE(absenceRangeText({QDate(2026, 10, 5), QDate(2026, 10, 9), DayKind::Vacation}),
                 QStringLiteral("Urlaub 05.10.2026 bis 09.10.2026"));
        // Equal ends are named by a single date, without "bis".
        QCOMPARE(absenceRangeText({QDate(2026, 10, 5), QDate(2026, 10, 5), DayKind::Sick}),
                 QStringLiteral("Krank 05.10.2026"));
        QCOMPARE(absenceRangeText({QDate(2026, 10, 5), QDate(2026, 10, 6), DayKind::DayOff}),
                 QStringLiteral("Frei 05.10.2026 bis 06.10.2026"));
    }
};

// Runs with a QCoreApplication, so no display is needed; code tested here must not create widgets.
QTEST_GUILESS_MAIN(TestAbsenceRange)
#include "test_absence_range.moc"
