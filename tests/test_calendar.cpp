// The holiday calendar: Easter, the Advent-based Sundays, each state's holidays and the naming of a day.

#include "calendar/Holidays.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <functional>

namespace {

// Easter by the anonymous Gregorian algorithm (Meeus), independent of the Gauss rule under test.
QDate meeusEaster(int y)
{
    // Traced for 2014: a = 0, b = 20, c = 14, d = 5, e = 0, f = 1, g = 6, h = 24, i = 3, k = 2, l
    // = 5 and m = 0. Then 24 + 5 + 114 = 143, and 143 / 31 = 4 with remainder 19, which gives 20
    // April.
    const int a = y % 19;
    const int b = y / 100;
    const int c = y % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    // The 32 keeps the dividend from going negative: h is at most 29 and k at most 3. With a
    // negative dividend, C++'s % would give a negative l and so a wrong Sunday.
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    // m is 0 or 1, and 1 takes Easter back a week. For 1981, a = 5, h = 29 and l = 6 make 456 /
    // 451 = 1, so 26 April becomes 19 April. For 2038, l is 5, the sum is 434, and 25 April
    // stands.
    const int m = (a + 11 * h + 22 * l) / 451;
    // The offset 114 sets the earliest result: with h and l both 0, 114 / 31 = 3 and 114 % 31 + 1
    // = 22, so 22 March.
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(y, month, day);
}

// Takes the region as a plain int so that the tests can also pass numbers outside 0 to 17, such as
// -1 and 18. The texts that come back are compared as "dd.MM.yyyy" dates without names.
QStringList holidayList(int region, const QDate& date)
{
    return holidayTexts(HolidayRegion(region), date);
}

// One expected holiday. The position in a list of these matters as much as the content, since the
// earlier of two entries on the same date names the day.
struct Named
{
    QString name;
    QDate date;
};

// The day of the week in the seven days from firstDay of the month on.
QDate weekdayFrom(int year, int month, int firstDay, Qt::DayOfWeek weekday)
{
    // Year, month and firstDay must form a valid date. An invalid QDate has weekday 0 and stays
    // invalid under addDays, so the loop would not end. From a valid start it takes at most six
    // steps.
    QDate date(year, month, firstDay);
    while (date.dayOfWeek() != weekday)
        date = date.addDays(1);
    return date;
}

// The holidays every region has, in list order.
QList<Named> nationalHolidays(int year)
{
    // Easter comes from meeusEaster and not from the function under test, so that a mistake there
    // can't cancel itself out in the comparison.
    const QDate easter = meeusEaster(year);
    // The last Sunday of the church year falls between 20 and 26 November, a week after Volkstrauertag.
    const QDate totensonntag = weekdayFrom(year, 11, 20, Qt::Sunday);
    // The order is part of what is checked: the days counted from Easter, then the fixed dates,
    // then the two November Sundays. Christi Himmelfahrt has to stand before Maifeiertag, because
    // it names the day when both fall on 1 May. For Easter on 20 April 2014, 39 days on is 29 May
    // and 49 days on is 8 June.
    return {
        {QStringLiteral("Karfreitag"), easter.addDays(-2)},
        {QStringLiteral("Ostersonntag"), easter},
        {QStringLiteral("Ostermontag"), easter.addDays(1)},
        {QStringLiteral("Christi Himmelfahrt"), easter.addDays(39)},
        {QStringLiteral("Pfingstsonntag"), easter.addDays(49)},
        {QStringLiteral("Pfingstmontag"), easter.addDays(50)},
        {QStringLiteral("Neujahr"), QDate(year, 1, 1)},
        {QStringLiteral("Maifeiertag"), QDate(year, 5, 1)},
        {QStringLiteral("Tag der Deutschen Einheit"), QDate(year, 10, 3)},
        {QStringLiteral("1. Weihnachtsfeiertag"), QDate(year, 12, 25)},
        {QStringLiteral("2. Weihnachtsfeiertag"), QDate(year, 12, 26)},
        {QStringLiteral("Totensonntag"), totensonntag},
        {QStringLiteral("Volkstrauertag"), totensonntag.addDays(-7)},
    };
}

// What each region adds to the national holidays in a year, in list order, told state by state: first the
// holidays it has always kept, then what the law of that year brings that it does not already have.
QList<Named> regionalHolidays(int region, int year)
{
    const Named allerheiligen{QStringLiteral("Allerheiligen"), QDate(year, 11, 1)};
    // The Wednesday from 16 to 22 November is four days before the Sunday from 20 to 26 November
    // that nationalHolidays takes as Totensonntag. In 2014 these are 19 and 23 November.
    const Named bussUndBettag{QStringLiteral("Buß- und Bettag"), weekdayFrom(year, 11, 16, Qt::Wednesday)};
    const Named fronleichnam{QStringLiteral("Fronleichnam"), meeusEaster(year).addDays(60)};
    const Named dreiKoenige{QStringLiteral("Heilige 3 Könige"), QDate(year, 1, 6)};
    const Named mariae{QStringLiteral("Mariä Himmelfahrt"), QDate(year, 8, 15)};
    const Named reformationstag{QStringLiteral("Reformationstag"), QDate(year, 10, 31)};
    const Named frauentag{QStringLiteral("Internationaler Frauentag"), QDate(year, 3, 8)};
    const Named weltkindertag{QStringLiteral("Weltkindertag"), QDate(year, 9, 20)};
    const Named befreiung{QStringLiteral("Tag der Befreiung"), QDate(year, 5, 8)};
    const Named juni1953{QStringLiteral("Jahrestag 17. Juni 1953"), QDate(year, 6, 17)};

    // Buß- und Bettag was kept everywhere until 1994; the 500th Reformationstag was a holiday everywhere.
    const bool bussEverywhere = year >= 1991 && year <= 1994;
    // A region that already has Reformationstag in its own list must not test this flag as well,
    // or the date would be in the expected list twice.
    const bool reformationEverywhere = year == 2017;

    // The order of appending is compared too: lawOfTheYear expects these dates in exactly this
    // sequence behind the national ones. A new holiday therefore goes where the calendar lists it,
    // not where its date would sort.
    QList<Named> list;
    switch (region) {
    case 1: // Baden-Württemberg
    case 2: // Bayern
        list << allerheiligen << fronleichnam << dreiKoenige;
        if (region == 2)
            list << mariae;
        if (bussEverywhere)
            list << bussUndBettag;
        if (reformationEverywhere)
            list << reformationstag;
        break;
    case 3: // Berlin
        // Berlin has no regional holiday of its own before 2019, so in 2014 its list is empty. In
        // 2020 it is Frauentag followed by Tag der Befreiung.
        if (bussEverywhere)
            list << bussUndBettag;
        if (reformationEverywhere)
            list << reformationstag;
        if (year >= 2019)
            list << frauentag;
        if (year == 2020 || year == 2025)
            list << befreiung;
        if (year == 2028)
            list << juni1953;
        break;
    case 4:  // Brandenburg
    case 14: // Sachsen-Anhalt
        if (region == 14)
            list << dreiKoenige;
        // Reformationstag is here in every year, so 2017 brings nothing new and
        // reformationEverywhere is left out.
        list << reformationstag;
        if (bussEverywhere)
            list << bussUndBettag;
        break;
    case 5:  // Bremen
    case 6:  // Hamburg
    case 9:  // Niedersachsen
    case 15: // Schleswig-Holstein
        if (bussEverywhere)
            list << bussUndBettag;
        // This one condition covers both the nationwide holiday of 2017 and the yearly one from
        // 2018 on. Testing reformationEverywhere besides would add 2017 twice.
        if (year >= 2017)
            list << reformationstag;
        break;
    case 7: // Hessen
        list << fronleichnam;
        if (bussEverywhere)
            list << bussUndBettag;
        if (reformationEverywhere)
            list << reformationstag;
        break;
    case 8: // Mecklenburg-Vorpommern
        // As in Brandenburg, Reformationstag is kept in every year and needs no case for 2017.
        // Frauentag follows from 2023, four years after Berlin.
        list << reformationstag;
        if (bussEverywhere)
            list << bussUndBettag;
        if (year >= 2023)
            list << frauentag;
        break;
    case 10: // Nordrhein-Westfalen
    case 11: // Rheinland-Pfalz
    case 12: // Saarland
        list << allerheiligen << fronleichnam;
        if (region == 12)
            list << mariae;
        if (bussEverywhere)
            list << bussUndBettag;
        if (reformationEverywhere)
            list << reformationstag;
        break;
    case 13: // Sachsen keeps both of the changing holidays in every year.
        // Neither flag is tested, since both holidays are already there. Buß- und Bettag stands
        // first although it falls later in the year.
        list << bussUndBettag << reformationstag;
        break;
    case 16: // Thüringen
        list << reformationstag;
        if (bussEverywhere)
            list << bussUndBettag;
        if (year >= 2019)
            list << weltkindertag;
        break;
    case 17: // Alle Bundesländer: every state's holidays, each once.
        // The six holidays that some state keeps in every year come first, so the nationwide years
        // 1991 to 1994 and 2017 add nothing here.
        list << allerheiligen << bussUndBettag << fronleichnam << dreiKoenige << mariae << reformationstag;
        // The earliest state decides for the union: Frauentag counts from 2019 because of Berlin,
        // though Mecklenburg-Vorpommern has it only from 2023.
        if (year >= 2019)
            list << frauentag << weltkindertag;
        if (year == 2020 || year == 2025)
            list << befreiung;
        if (year == 2028)
            list << juni1953;
        break;
    default: // Kein Bundesland, and every region outside 1 to 17
        // The nationwide years reach these regions too, so their list is not empty in every year:
        // 1992 gives Buß- und Bettag and 2017 gives Reformationstag.
        if (bussEverywhere)
            list << bussUndBettag;
        if (reformationEverywhere)
            list << reformationstag;
        break;
    }
    return list;
}

// Gives the text for the row labels in lawOfTheYear_data. The index is the region number, so the
// names must keep the order of the numbers used in regionalHolidays; a number outside 0 to 17 is
// labelled "as 0", the region it is expected to behave like.
QString regionName(int region)
{
    static const QStringList names = {
        QStringLiteral("Kein Bundesland"),
        QStringLiteral("Baden-Württemberg"),
        QStringLiteral("Bayern"),
        QStringLiteral("Berlin"),
        QStringLiteral("Brandenburg"),
        QStringLiteral("Bremen"),
        QStringLiteral("Hamburg"),
        QStringLiteral("Hessen"),
        QStringLiteral("Mecklenburg-Vorpommern"),
        QStringLiteral("Niedersachsen"),
        QStringLiteral("Nordrhein-Westfalen"),
        QStringLiteral("Rheinland-Pfalz"),
        QStringLiteral("Saarland"),
        QStringLiteral("Sachsen"),
        QStringLiteral("Sachsen-Anhalt"),
        QStringLiteral("Schleswig-Holstein"),
        QStringLiteral("Thüringen"),
        QStringLiteral("Alle Bundesländer"),
    };
    return region >= 0 && region < names.size() ? names[region] : QStringLiteral("as 0");
}

// "dd.MM.yyyy name" for every day of the year that is named, in date order.
QStringList namedDays(int year, const std::function<QString(const QDate&)>& nameOf)
{
    // The naming rule is passed in, so that the calendar and the expected list go through the same
    // walk and the same formatting, and a difference can come only from the names. An empty name
    // means that the day is left out.
    QStringList days;
    for (QDate date(year, 1, 1); date.year() == year; date = date.addDays(1)) {
        const QString name = nameOf(date);
        if (!name.isEmpty())
            days.append(date.toString(QStringLiteral("dd.MM.yyyy ")) + name);
    }
    return days;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot of the same name
// ending in _data, if there is one. Some slots are named like the functions they test, such as
// easterSunday, holidayName and holidayDates. Inside the class the plain name would find the slot,
// so the calls need the leading ::.
class TestCalendar : public QObject
{
    Q_OBJECT

private slots:
    void easterSunday_data();
    void easterSunday();
    void easterSundayMatchesGregorianEaster();
    void easterSundayOfUnformableYear();
    void adventSundays_data();
    void adventSundays();
    void fourthAdventIsLastSundayBeforeChristmas();
    void nationalHolidaysInOrder();
    void statesHolidays_data();
    void statesHolidays();
    void lawOfTheYear_data();
    void lawOfTheYear();
    void sharedDateNamedByEarlierEntry();
    void holidayName_data();
    void holidayName();
    void timeOfDayPlaysNoPart();
    void holidayDates_data();
    void holidayDates();
    void namedSundaysStatutoryByState_data();
    void namedSundaysStatutoryByState();
    void listIsEmptiedAndOutOfRangeDatesHaveNone();
};

// Besides ordinary years, the rows hold the years around the late-April exceptions: 1981 and 2076
// move from 26 to 19 April, 1954 and 2049 from 25 to 18 April, while 2038 stays on 25 April.
void TestCalendar::easterSunday_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("2008") << 2008 << QDate(2008, 3, 23);
    QTest::newRow("2011") << 2011 << QDate(2011, 4, 24);
    QTest::newRow("2014") << 2014 << QDate(2014, 4, 20);
    QTest::newRow("2015") << 2015 << QDate(2015, 4, 5);
    QTest::newRow("2016") << 2016 << QDate(2016, 3, 27);
    QTest::newRow("2038 keeps 25 April") << 2038 << QDate(2038, 4, 25);
    QTest::newRow("1981 from 26 April") << 1981 << QDate(1981, 4, 19);
    QTest::newRow("2076 from 26 April") << 2076 << QDate(2076, 4, 19);
    QTest::newRow("1954 from 25 April") << 1954 << QDate(1954, 4, 18);
    QTest::newRow("2049 from 25 April") << 2049 << QDate(2049, 4, 18);
    QTest::newRow("2100 with the same constants") << 2100 << QDate(2100, 3, 27);
}

void TestCalendar::easterSunday()
{
    QFETCH(int, year);
    QFETCH(QDate, expected);
    QCOMPARE(::easterSunday(year), expected);
}

void TestCalendar::easterSundayMatchesGregorianEaster()
{
    // The range ends with 2099 because the two rules part in 2100: the row for that year expects
    // 27 March, while meeusEaster gives 28 March.
    for (int year = 1900; year <= 2099; ++year)
        QVERIFY2(::easterSunday(year) == meeusEaster(year), qPrintable(QString::number(year)));
}

void TestCalendar::easterSundayOfUnformableYear()
{
    // A year outside 1 to 9999 must give a null date. QDate itself knows no year 0, but it can
    // form dates in the years -1 and 10000, so those limits have to come from the calendar code.
    QCOMPARE(::easterSunday(0), QDate());
    QCOMPARE(::easterSunday(10000), QDate());
    QCOMPARE(::easterSunday(65535), QDate());
    QCOMPARE(::easterSunday(-1), QDate());
    // The first and the last year that form a date.
    QCOMPARE(::easterSunday(1), QDate(1, 4, 9));
    QCOMPARE(::easterSunday(9999), QDate(9999, 4, 21));
}

// The four dates of a row hang together: Totensonntag is 28 days before the fourth Advent Sunday,
// Buß- und Bettag 32 and Volkstrauertag 35. From 21 December 2014 that gives 23, 19 and 16
// November.
void TestCalendar::adventSundays_data()
{
    QTest::addColumn<QDate>("fourthAdvent");
    QTest::addColumn<QDate>("totensonntag");
    QTest::addColumn<QDate>("volkstrauertag");
    QTest::addColumn<QDate>("bussUndBettag");

    QTest::newRow("2014") << QDate(2014, 12, 21) << QDate(2014, 11, 23) << QDate(2014, 11, 16) << QDate(2014, 11, 19);
    // The earliest case: with 25 December on a Sunday, the fourth Advent is a full week before it,
    // on the 18th.
    QTest::newRow("2016 Christmas on a Sunday")
        << QDate(2016, 12, 18) << QDate(2016, 11, 20) << QDate(2016, 11, 13) << QDate(2016, 11, 16);
    // The latest case: with 25 December on a Monday, the fourth Advent is Christmas Eve itself.
    QTest::newRow("2017 Christmas on a Monday")
        << QDate(2017, 12, 24) << QDate(2017, 11, 26) << QDate(2017, 11, 19) << QDate(2017, 11, 22);
}

void TestCalendar::adventSundays()
{
    QFETCH(QDate, fourthAdvent);
    QFETCH(QDate, totensonntag);
    QFETCH(QDate, volkstrauertag);
    QFETCH(QDate, bussUndBettag);

    QCOMPARE(::fourthAdventSunday(fourthAdvent.year()), fourthAdvent);
    QCOMPARE(::holidayName(HolidayRegion(0), totensonntag), QStringLiteral("Totensonntag"));
    QCOMPARE(::holidayName(HolidayRegion(0), volkstrauertag), QStringLiteral("Volkstrauertag"));
    QCOMPARE(bussUndBettag.dayOfWeek(), int(Qt::Wednesday));
    // In the years of the rows only Sachsen, and with it region 17, keeps this day. Region 13
    // therefore has to name it, and region 0 must not count it as a holiday.
    QCOMPARE(::holidayName(HolidayRegion(13), bussUndBettag), QStringLiteral("Buß- und Bettag"));
    QVERIFY(!::isHoliday(HolidayRegion(0), bussUndBettag));
}

void TestCalendar::fourthAdventIsLastSundayBeforeChristmas()
{
    // Every weekday of 25 December occurs within these years.
    for (int year = 2000; year <= 2030; ++year) {
        // Starts on the 24th, since a Sunday on 25 December is not before Christmas, and goes back
        // at most six days to the 18th.
        QDate sunday(year, 12, 24);
        while (sunday.dayOfWeek() != Qt::Sunday)
            sunday = sunday.addDays(-1);
        QVERIFY2(::fourthAdventSunday(year) == sunday, qPrintable(QString::number(year)));
    }
}

void TestCalendar::nationalHolidaysInOrder()
{
    // Written out as literals and not taken from nationalHolidays, so that the order is pinned
    // independently of that helper. It is list order, not date order: Karfreitag comes first and
    // Neujahr only seventh.
    const QStringList expected = {
        QStringLiteral("18.04.2014"), QStringLiteral("20.04.2014"), QStringLiteral("21.04.2014"),
        QStringLiteral("29.05.2014"), QStringLiteral("08.06.2014"), QStringLiteral("09.06.2014"),
        QStringLiteral("01.01.2014"), QStringLiteral("01.05.2014"), QStringLiteral("03.10.2014"),
        QStringLiteral("25.12.2014"), QStringLiteral("26.12.2014"), QStringLiteral("23.11.2014"),
        QStringLiteral("16.11.2014"),
    };
    // Any day of the year gives the year's list.
    QCOMPARE(holidayList(0, QDate(2014, 7, 9)), expected);
    // Region 17 adds its own holidays behind the 13 national ones, so the list is cut to its first
    // 13 entries. 1 January as the date asked for shows that the list does not begin at that day.
    QCOMPARE(holidayList(17, QDate(2014, 1, 1)).mid(0, 13), expected);
}

// The rows hold for 2014, which lies between the nationwide years 1991 to 1994 and 2017 and before
// the later state laws. That is why Berlin, Bremen, Hamburg, Niedersachsen and Schleswig-Holstein
// have empty lists here.
void TestCalendar::statesHolidays_data()
{
    QTest::addColumn<int>("region");
    QTest::addColumn<QStringList>("stateHolidays");

    const QString allerheiligen = QStringLiteral("Allerheiligen");
    const QString bussUndBettag = QStringLiteral("Buß- und Bettag");
    const QString fronleichnam = QStringLiteral("Fronleichnam");
    const QString dreiKoenige = QStringLiteral("Heilige 3 Könige");
    const QString mariae = QStringLiteral("Mariä Himmelfahrt");
    const QString reformationstag = QStringLiteral("Reformationstag");

    QTest::newRow("-1 as 0") << -1 << QStringList();
    QTest::newRow("0 Kein Bundesland") << 0 << QStringList();
    QTest::newRow("1 Baden-Württemberg") << 1 << QStringList{allerheiligen, fronleichnam, dreiKoenige};
    QTest::newRow("2 Bayern") << 2 << QStringList{allerheiligen, fronleichnam, dreiKoenige, mariae};
    QTest::newRow("3 Berlin") << 3 << QStringList();
    QTest::newRow("4 Brandenburg") << 4 << QStringList{reformationstag};
    QTest::newRow("5 Bremen") << 5 << QStringList();
    QTest::newRow("6 Hamburg") << 6 << QStringList();
    QTest::newRow("7 Hessen") << 7 << QStringList{fronleichnam};
    QTest::newRow("8 Mecklenburg-Vorpommern") << 8 << QStringList{reformationstag};
    QTest::newRow("9 Niedersachsen") << 9 << QStringList();
    QTest::newRow("10 Nordrhein-Westfalen") << 10 << QStringList{allerheiligen, fronleichnam};
    QTest::newRow("11 Rheinland-Pfalz") << 11 << QStringList{allerheiligen, fronleichnam};
    QTest::newRow("12 Saarland") << 12 << QStringList{allerheiligen, fronleichnam, mariae};
    QTest::newRow("13 Sachsen") << 13 << QStringList{bussUndBettag, reformationstag};
    QTest::newRow("14 Sachsen-Anhalt") << 14 << QStringList{dreiKoenige, reformationstag};
    QTest::newRow("15 Schleswig-Holstein") << 15 << QStringList();
    QTest::newRow("16 Thüringen") << 16 << QStringList{reformationstag};
    QTest::newRow("17 Alle Bundesländer")
        << 17 << QStringList{allerheiligen, bussUndBettag, fronleichnam, dreiKoenige, mariae, reformationstag};
    QTest::newRow("18 as 0") << 18 << QStringList();
}

void TestCalendar::statesHolidays()
{
    QFETCH(int, region);
    QFETCH(QStringList, stateHolidays);

    // The state holidays of 2014 in their list order.
    const QList<std::pair<QString, QDate>> all = {
        {QStringLiteral("Allerheiligen"), QDate(2014, 11, 1)},
        {QStringLiteral("Buß- und Bettag"), QDate(2014, 11, 19)},
        {QStringLiteral("Fronleichnam"), QDate(2014, 6, 19)},
        {QStringLiteral("Heilige 3 Könige"), QDate(2014, 1, 6)},
        {QStringLiteral("Mariä Himmelfahrt"), QDate(2014, 8, 15)},
        {QStringLiteral("Reformationstag"), QDate(2014, 10, 31)},
    };

    // Collected in the order of the list above, so the order of names in a data row plays no part;
    // the row says only which holidays the state keeps.
    QStringList expectedTail;
    for (const auto& [name, date] : all) {
        const bool observed = stateHolidays.contains(name);
        if (observed)
            expectedTail.append(date.toString(QStringLiteral("dd.MM.yyyy")));
        // Holidays the state does not keep are checked as well: they must be neither a holiday nor
        // named there.
        QVERIFY2(::isHoliday(HolidayRegion(region), date) == observed, qPrintable(name));
        QCOMPARE(::holidayName(HolidayRegion(region), date), observed ? name : QString());
    }

    const QStringList list = holidayList(region, QDate(2014, 3, 1));
    // The regional entries start at index 13, right behind the national ones. For Bayern that
    // makes 13 + 4 = 17 entries.
    QCOMPARE(list.size(), 13 + stateHolidays.size());
    QCOMPARE(list.mid(13), expectedTail);
}

void TestCalendar::lawOfTheYear_data()
{
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("year");

    // The years stand on both sides of the changes in regionalHolidays, such as 1990 and 1991,
    // 1994 and 1995, 2016 to 2019, or 2022 and 2023, and include the single years 2020, 2025 and
    // 2028. With 20 region numbers and 14 years this makes 280 rows. A new rule needs its first
    // year and the year before it here.
    const int years[] = {1990, 1991, 1994, 1995, 2016, 2017, 2018, 2019, 2020, 2022, 2023, 2025, 2026, 2028};
    for (int region = -1; region <= 18; ++region)
        for (const int year : years)
            QTest::addRow("%d %s %d", region, qPrintable(regionName(region)), year) << region << year;
}

void TestCalendar::lawOfTheYear()
{
    QFETCH(int, region);
    QFETCH(int, year);

    // National entries come first, because a day shared with a regional holiday takes the national
    // name.
    const QList<Named> expected = nationalHolidays(year) + regionalHolidays(region, year);

    QStringList expectedTexts;
    for (const Named& holiday : expected)
        expectedTexts.append(holiday.date.toString(QStringLiteral("dd.MM.yyyy")));
    // This compares dates and their order only, as the texts carry no names. The names are checked
    // by the walk through the year below.
    QCOMPARE(holidayList(region, QDate(year, 7, 1)), expectedTexts);

    // The first holiday in list order on a day names it; every other day has no name and is no holiday.
    const QStringList named =
        namedDays(year, [&](const QDate& date) { return ::holidayName(HolidayRegion(region), date); });
    const QStringList expectedNamed = namedDays(year, [&](const QDate& date) {
        // find_if stops at the first match, which is what makes the earlier entry win on a shared
        // date.
        const auto first =
            std::find_if(expected.begin(), expected.end(), [&](const Named& h) { return h.date == date; });
        return first != expected.end() ? first->name : QString();
    });
    QCOMPARE(named, expectedNamed);

    // isHoliday and holidayName must agree on each day of the year, so that no day is a holiday
    // without a name or named without being one.
    for (QDate date(year, 1, 1); date.year() == year; date = date.addDays(1))
        QVERIFY2(::isHoliday(HolidayRegion(region), date) == !::holidayName(HolidayRegion(region), date).isEmpty(),
                 qPrintable(date.toString()));
}

void TestCalendar::sharedDateNamedByEarlierEntry()
{
    // Easter 2008 is 23 March, so Christi Himmelfahrt falls on 1 May.
    const QDate mayDay(2008, 5, 1);
    // 23 March plus 39 days is 1 May, the date Maifeiertag always has.
    QVERIFY(::isHoliday(HolidayRegion(17), mayDay));
    QCOMPARE(::holidayName(HolidayRegion(17), mayDay), QStringLiteral("Christi Himmelfahrt"));
    // The list keeps an entry for each holiday and does not merge equal dates, so this date is in
    // it twice although the day has only one name.
    QCOMPARE(holidayList(17, mayDay).count(QStringLiteral("01.05.2008")), 2);
}

void TestCalendar::holidayName_data()
{
    QTest::addColumn<int>("region");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name");

    QTest::newRow("Karfreitag") << 0 << QDate(2014, 4, 18) << QStringLiteral("Karfreitag");
    QTest::newRow("Ostersonntag") << 0 << QDate(2014, 4, 20) << QStringLiteral("Ostersonntag");
    QTest::newRow("Ostermontag") << 0 << QDate(2014, 4, 21) << QStringLiteral("Ostermontag");
    QTest::newRow("Christi Himmelfahrt") << 0 << QDate(2014, 5, 29) << QStringLiteral("Christi Himmelfahrt");
    QTest::newRow("Pfingstsonntag") << 0 << QDate(2014, 6, 8) << QStringLiteral("Pfingstsonntag");
    QTest::newRow("Pfingstmontag") << 0 << QDate(2014, 6, 9) << QStringLiteral("Pfingstmontag");
    QTest::newRow("Neujahr") << 0 << QDate(2014, 1, 1) << QStringLiteral("Neujahr");
    QTest::newRow("Maifeiertag") << 0 << QDate(2014, 5, 1) << QStringLiteral("Maifeiertag");
    QTest::newRow("Einheit") << 0 << QDate(2014, 10, 3) << QStringLiteral("Tag der Deutschen Einheit");
    QTest::newRow("1. Weihnachtsfeiertag") << 0 << QDate(2014, 12, 25) << QStringLiteral("1. Weihnachtsfeiertag");
    QTest::newRow("2. Weihnachtsfeiertag") << 0 << QDate(2014, 12, 26) << QStringLiteral("2. Weihnachtsfeiertag");
    // Asked for region 17, which has the most holidays, so that the day is shown to be ordinary in
    // the fullest list.
    QTest::newRow("ordinary day") << 17 << QDate(2014, 7, 9) << QString();
    // The first and last years the calendar covers, each with a fixed holiday at the outer end of
    // the year, or close to it.
    QTest::newRow("year 1") << 0 << QDate(1, 1, 1) << QStringLiteral("Neujahr");
    QTest::newRow("year 9999") << 0 << QDate(9999, 12, 26) << QStringLiteral("2. Weihnachtsfeiertag");
}

void TestCalendar::holidayName()
{
    QFETCH(int, region);
    QFETCH(QDate, date);
    QFETCH(QString, name);

    QCOMPARE(::holidayName(HolidayRegion(region), date), name);
    QCOMPARE(::isHoliday(HolidayRegion(region), date), !name.isEmpty());
}

void TestCalendar::timeOfDayPlaysNoPart()
{
    const QDateTime afternoon(QDate(2014, 10, 3), QTime(14, 30));
    QVERIFY(::isHoliday(HolidayRegion(0), afternoon));
    QCOMPARE(::holidayName(HolidayRegion(0), afternoon), QStringLiteral("Tag der Deutschen Einheit"));

    // The last millisecond of the day still belongs to that day and must not be rounded into the
    // next one.
    const QDateTime lastMoment(QDate(2014, 10, 3), QTime(23, 59, 59, 999));
    QCOMPARE(::holidayName(HolidayRegion(0), lastMoment), QStringLiteral("Tag der Deutschen Einheit"));

    const QDateTime dayBefore(QDate(2014, 10, 2), QTime(14, 30));
    QVERIFY(!::isHoliday(HolidayRegion(0), dayBefore));
    QCOMPARE(::holidayName(HolidayRegion(0), dayBefore), QString());
}

void TestCalendar::holidayDates_data()
{
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("year");
    QTest::newRow("no state") << 0 << 2014;
    QTest::newRow("Bayern") << 2 << 2024;
    QTest::newRow("Berlin in 2025") << 3 << 2025;
    QTest::newRow("Brandenburg in 2026") << 4 << 2026;
    QTest::newRow("Hessen in 2019") << 7 << 2019;
    QTest::newRow("Sachsen in 2017") << 13 << 2017;
    // Christi Himmelfahrt on Maifeiertag, and every state's holidays.
    QTest::newRow("all states in 2008") << 17 << 2008;
    // 42 is treated like region 0, and in 1992 that includes Buß- und Bettag as a nationwide
    // holiday.
    QTest::newRow("unknown region") << 42 << 1992;
    QTest::newRow("first year") << 1 << 1;
    QTest::newRow("last year") << 16 << 9999;
    // Years 0 and 10000 lie just outside the range on either side, and both must give an empty
    // list.
    QTest::newRow("year 0") << 17 << 0;
    QTest::newRow("after 9999") << 17 << 10000;
}

// The dates are the holidays that isHoliday names, in order, each once, but the named Sundays that are no
// statutory holiday: Totensonntag and Volkstrauertag nowhere, Easter and Whit Sunday outside Brandenburg and
// Hessen (and so not for "Kein Bundesland" either).
void TestCalendar::holidayDates()
{
    QFETCH(int, region);
    QFETCH(int, year);
    // Region 17 counts with Brandenburg and Hessen because it takes in the holidays of both.
    const bool easterAndWhitSunday = region == 4 || region == 7 || region == 17;
    const QStringList notStatutory =
        easterAndWhitSunday ? QStringList{QStringLiteral("Totensonntag"), QStringLiteral("Volkstrauertag")}
                            : QStringList{QStringLiteral("Totensonntag"), QStringLiteral("Volkstrauertag"),
                                          QStringLiteral("Ostersonntag"), QStringLiteral("Pfingstsonntag")};
    // Built by walking the year, so the dates come out sorted and a day with two holidays appears
    // once. In 2008, 1 May is a single entry for region 17.
    QList<QDate> expected;
    const QDate first(year, 1, 1);
    // QDate can't form 1 January of year 0, so the walk is skipped there. It can form the year
    // 10000, where the walk runs but isHoliday is expected to be false throughout.
    if (first.isValid())
        for (QDate day = first; day.year() == year; day = day.addDays(1))
            if (::isHoliday(HolidayRegion(region), day) &&
                !notStatutory.contains(::holidayName(HolidayRegion(region), day)))
                expected.append(day);
    QCOMPARE(::holidayDates(HolidayRegion(region), year), expected);
    // Makes sure that the comparison above is not one of two empty lists for a year inside the
    // range.
    QCOMPARE(expected.isEmpty(), year < 1 || year > 9999);
}

// The plan names the four Sundays in every state; only Brandenburg's and Hessen's law make Easter and Whit
// Sunday a statutory holiday, and no state Totensonntag or Volkstrauertag.
void TestCalendar::namedSundaysStatutoryByState_data()
{
    QTest::addColumn<int>("region");
    QTest::addColumn<QDate>("sunday");
    QTest::addColumn<bool>("statutory");
    // The dates belong together for 2026: Easter on 5 April plus 49 days is 24 May, and the two
    // November Sundays are a week apart. For another year all four have to change.
    const QDate easter(2026, 4, 5);
    const QDate whitSunday(2026, 5, 24);
    const QDate volkstrauertag(2026, 11, 15);
    const QDate totensonntag(2026, 11, 22);
    QTest::newRow("Ostersonntag, Brandenburg") << 4 << easter << true;
    QTest::newRow("Pfingstsonntag, Brandenburg") << 4 << whitSunday << true;
    QTest::newRow("Ostersonntag, Hessen") << 7 << easter << true;
    QTest::newRow("Pfingstsonntag, Hessen") << 7 << whitSunday << true;
    QTest::newRow("Ostersonntag, all states") << 17 << easter << true;
    QTest::newRow("Ostersonntag, Berlin") << 3 << easter << false;
    QTest::newRow("Pfingstsonntag, Bayern") << 2 << whitSunday << false;
    QTest::newRow("Pfingstsonntag, no state") << 0 << whitSunday << false;
    QTest::newRow("Volkstrauertag, Brandenburg") << 4 << volkstrauertag << false;
    QTest::newRow("Totensonntag, Hessen") << 7 << totensonntag << false;
    QTest::newRow("Totensonntag, all states") << 17 << totensonntag << false;
}

void TestCalendar::namedSundaysStatutoryByState()
{
    QFETCH(int, region);
    QFETCH(QDate, sunday);
    QFETCH(bool, statutory);
    // Checks the row itself: 7 is Sunday in Qt's count.
    QCOMPARE(sunday.dayOfWeek(), 7);
    // A Sunday that is not statutory is still a holiday with a name for isHoliday and holidayName;
    // only holidayDates leaves it out.
    QVERIFY(::isHoliday(HolidayRegion(region), sunday));
    QVERIFY(!::holidayName(HolidayRegion(region), sunday).isEmpty());
    QCOMPARE(::holidayDates(HolidayRegion(region), sunday.year()).contains(sunday), statutory);
}

void TestCalendar::listIsEmptiedAndOutOfRangeDatesHaveNone()
{
    // A valid date first gives the 13 national entries, so the empty lists that follow can't come
    // from a function that never returns any, and nothing may carry over from this call.
    QCOMPARE(holidayTexts(HolidayRegion(0), QDate(2014, 1, 1)).size(), 13);

    // A null date, one after the range and one before it. Region 17 is asked because it would have
    // the most to return.
    for (const QDate& date : {QDate(), QDate(10000, 1, 1), QDate(-1, 1, 1)}) {
        QVERIFY(holidayTexts(HolidayRegion(17), date).isEmpty());
        QVERIFY(!::isHoliday(HolidayRegion(17), date));
        QCOMPARE(::holidayName(HolidayRegion(17), date), QString());
    }
}

// Runs the tests without creating an application object, so a test added here can't rely on an
// event loop.
QTEST_APPLESS_MAIN(TestCalendar)

#include "test_calendar.moc"
