// The one rule for how a day looks on the plan, the overview and the printed sheet.

#include "calendar/DayLook.h"

#include <QTest>

namespace {

// The settings of a row: "h" shows holidays, "n" their names, "k" the identifier colours; the state follows.
PlanSetup settings(const QString& options, int region)
{
    // Fields not set here keep PlanSetup's defaults. The options are searched letter by letter, so
    // their order does not matter and an empty text turns all three off.
    PlanSetup setup;
    setup.ZeigeFeiertage = options.contains(QLatin1Char('h'));
    setup.FeiertagsNamen = options.contains(QLatin1Char('n'));
    setup.KennFarben = options.contains(QLatin1Char('k'));
    // The table keeps the region as a plain int and the cast hands it on: 2 in the Bayern row, 3
    // in the Berlin row.
    setup.Region = HolidayRegion(region);
    return setup;
}

} // namespace

// Runs the free function dayLook over a table of dates, identifiers and settings and compares each
// field of the result. The rows pin down which rule wins when several apply: today's text colour
// beats the holiday colour, which Sundays share, while the background depends on the weekend
// alone. The identifier's fill is decided apart from the date.
class TestDayLook : public QObject
{
    Q_OBJECT

private slots:
    void dayLook_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("kennung");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("region");
        QTest::addColumn<bool>("weekend");
        QTest::addColumn<bool>("isToday");
        QTest::addColumn<bool>("holiday");
        QTest::addColumn<QString>("holidayName");
        // Qt Test checks that a streamed value has exactly its column's type, so a fill of zero
        // has to be written 0u in the rows; a plain 0 is an int and would stop the test.
        QTest::addColumn<quint32>("dayText");
        QTest::addColumn<quint32>("background");
        QTest::addColumn<quint32>("identifierFill");
        QTest::addColumn<bool>("identifierColoured");

        const QDate tuesday(2014, 5, 6);
        const QDate saturday(2014, 5, 10);
        const QDate sunday(2014, 5, 11);
        const QDate mayDay(2014, 5, 1);
        const QDate corpusChristi(2014, 6, 19);
        // An invalid date matches none of the real dates, so these rows cannot turn into today's
        // look when the test happens to run on such a day.
        const QDate noToday;
        using namespace PlanColors;

        // All options are on here, which shows that the settings alone do not mark a day.
        QTest::newRow("plain weekday") << tuesday << "" << noToday << "hnk" << 2 << false << false << false << ""
                                       << NormalText << White << KennungNone << false;
        QTest::newRow("Saturday: shade, normal text") << saturday << "" << noToday << "" << 0 << true << false << false
                                                      << "" << NormalText << WeekendBackground << 0u << false;
        QTest::newRow("Sunday: shade, holiday colour") << sunday << "" << noToday << "" << 0 << true << false << false
                                                       << "" << HolidayText << WeekendBackground << 0u << false;
        QTest::newRow("today") << tuesday << "" << tuesday << "" << 0 << false << true << false << "" << TodayText
                               << White << 0u << false;
        // Only the text colour is contested: today replaces the Sunday colour, but the weekend
        // shade stays and both flags are set.
        QTest::newRow("today wins over Sunday") << sunday << "" << sunday << "" << 0 << true << true << false << ""
                                                << TodayText << WeekendBackground << 0u << false;
        QTest::newRow("today wins over a holiday") << mayDay << "" << mayDay << "hn" << 0 << false << true << true
                                                   << "Maifeiertag" << TodayText << White << 0u << false;
        QTest::newRow("holiday shown, no names") << mayDay << "" << noToday << "h" << 0 << false << false << true << ""
                                                 << HolidayText << White << 0u << false;
        // Either holiday option is enough to make the day a holiday. With "h" alone the name stays
        // empty; with "n" alone both the name and the holiday colour appear.
        QTest::newRow("names alone count the holiday") << mayDay << "" << noToday << "n" << 0 << false << false << true
                                                       << "Maifeiertag" << HolidayText << White << 0u << false;
        // Without "h" and "n" even 1 May is an ordinary day. With "k" on and no identifier the
        // fill is KennungNone, whereas the rows without "k" expect 0.
        QTest::newRow("holiday options off") << mayDay << "" << noToday << "k" << 0 << false << false << false << ""
                                             << NormalText << White << KennungNone << false;
        QTest::newRow("state's holiday in Bayern") << corpusChristi << "" << noToday << "hn" << 2 << false << false
                                                   << true << "Fronleichnam" << HolidayText << White << 0u << false;
        // Same date and options as the row before; only the region differs, and with it the flag,
        // the name and the text colour.
        QTest::newRow("not in Berlin") << corpusChristi << "" << noToday << "hn" << 3 << false << false << false << ""
                                       << NormalText << White << 0u << false;
        QTest::newRow("A coloured") << tuesday << "A" << noToday << "k" << 0 << false << false << false << ""
                                    << NormalText << White << KennungA << true;
        QTest::newRow("F coloured") << tuesday << "F" << noToday << "k" << 0 << false << false << false << ""
                                    << NormalText << White << KennungF << true;
        QTest::newRow("K coloured") << tuesday << "K" << noToday << "k" << 0 << false << false << false << ""
                                    << NormalText << White << KennungK << true;
        QTest::newRow("U coloured") << tuesday << "U" << noToday << "k" << 0 << false << false << false << ""
                                    << NormalText << White << KennungU << true;
        QTest::newRow("colours off") << tuesday << "A" << noToday << "hn" << 0 << false << false << false << ""
                                     << NormalText << White << 0u << false;
        // The identifier is matched as it stands here, unlike in dayKindFromText, which trims " A
        // " and reads it as Work.
        QTest::newRow("letter with a blank is no letter") << tuesday << " A" << noToday << "k" << 0 << false << false
                                                          << false << "" << NormalText << White << KennungNone << false;
        QTest::newRow("lower case is no letter") << tuesday << "a" << noToday << "k" << 0 << false << false << false
                                                 << "" << NormalText << White << KennungNone << false;
        // Both dates are invalid, and two invalid QDates compare equal, so a bare comparison of
        // date and today would wrongly report today. The identifier needs no date and keeps its
        // colour.
        QTest::newRow("no day: plain, identifier still coloured")
            << QDate() << "K" << noToday << "hnk" << 17 << false << false << false << "" << NormalText << White
            << KennungK << true;
    }
    void dayLook()
    {
        QFETCH(QDate, date);
        QFETCH(QString, kennung);
        QFETCH(QDate, today);
        QFETCH(QString, options);
        QFETCH(int, region);
        QFETCH(bool, weekend);
        QFETCH(bool, isToday);
        QFETCH(bool, holiday);
        QFETCH(QString, holidayName);
        QFETCH(quint32, dayText);
        QFETCH(quint32, background);
        QFETCH(quint32, identifierFill);
        QFETCH(bool, identifierColoured);

        // The leading :: is needed because inside this slot the plain name dayLook finds the slot
        // itself, which takes no arguments.
        const DayLook look = ::dayLook(date, kennung, today, settings(options, region));
        QCOMPARE(look.weekend, weekend);
        QCOMPARE(look.today, isToday);
        QCOMPARE(look.holiday, holiday);
        QCOMPARE(look.holidayName, holidayName);
        QCOMPARE(look.dayText, dayText);
        QCOMPARE(look.background, background);
        QCOMPARE(look.identifierFill, identifierFill);
        QCOMPARE(look.identifierColoured(), identifierColoured);
        // The expectation is derived from the three flags instead of a column: Saturday is marked
        // by its weekend flag, while 1 May with the holiday options off is not marked at all.
        QCOMPARE(look.marked(), weekend || isToday || holiday);
    }
};

QTEST_GUILESS_MAIN(TestDayLook)
#include "test_day_look.moc"
