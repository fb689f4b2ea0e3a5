// The timesheet as a spreadsheet: a month and a year written to .xlsx and read back by LibreOffice Calc, dates,
// times, numbers and texts as a user sees them and the sums as the formulas compute them.

#include "SpreadsheetReader.h"
#include "calendar/Holidays.h"
#include "spreadsheet/TimesheetWorkbook.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <cstdio>
#include <string>

namespace {

PlanDayEntry entry(const QDate& date, const QString& kennung, const QTime& von = QTime(0, 0),
                   const QTime& bis = QTime(0, 0), const QString& stunden = QString(),
                   const QString& taetigkeit = QString(), const QString& bemerkung = QString())
{
    return PlanDayEntry{date, kennung, von, bis, stunden, taetigkeit, bemerkung};
}

// May 2014 in Bayern: a day with quotes, a semicolon and umlauts, a night shift past midnight, sick, vacation, a
// work day without times, hours that are no number, more hours than the working time holds, and the holidays of 1
// and 29 May.
std::vector<std::optional<PlanDayEntry>> may2014()
{
    std::vector<std::optional<PlanDayEntry>> days(31);
    const auto put = [&](const PlanDayEntry& e) { days[size_t(e.Datum.day() - 1)] = e; };
    put(entry(QDate(2014, 5, 2), "A", QTime(8, 0), QTime(16, 30), "8,0", "Büro Süd", "Treffen \"Nord\"; Größe"));
    put(entry(QDate(2014, 5, 5), "A", QTime(22, 0), QTime(6, 15), "7,5", "Nachtschicht"));
    put(entry(QDate(2014, 5, 6), "K"));
    put(entry(QDate(2014, 5, 7), "U", {}, {}, {}, {}, "Ostsee"));
    put(entry(QDate(2014, 5, 8), "A", QTime(0, 0), QTime(0, 0), "7:45", "Schulung"));
    put(entry(QDate(2014, 5, 12), "A", QTime(9, 0), QTime(12, 0), "acht"));
    put(entry(QDate(2014, 5, 13), "A", QTime(8, 0), QTime(9, 0), "2,0"));
    return days;
}

PlanSetup bayern()
{
    PlanSetup setup;
    setup.ZeigeFeiertage = true;
    setup.FeiertagsNamen = true;
    setup.Region = HolidayRegion(2);
    return setup;
}

// The account of 2014 with 8 hours Monday to Friday from 1 May on, reckoned on 9 May.
WorkAccount accountOf(const std::vector<std::optional<PlanDayEntry>>& days, bool withModel)
{
    std::vector<WorkModelVersion> versions;
    if (withModel) {
        WorkModelVersion version;
        version.validFrom = QDate(2014, 5, 1);
        version.weekdayHours = {8, 8, 8, 8, 8, 0, 0};
        version.vacationDays = 30;
        versions.push_back(version);
    }
    std::vector<AccountEntry> entries;
    for (const auto& day : days)
        if (day)
            entries.push_back(accountEntry(day->Datum, day->Kennung, day->Stunden));
    return WorkAccount(
        versions, {}, entries, [](int year) { return holidayDates(HolidayRegion(2), year); }, QDate(2014, 5, 9));
}

QString writeFile(const QTemporaryDir& folder, const QByteArray& bytes)
{
    const QString path = folder.filePath(QStringLiteral("Dienstbogen.xlsx"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

class TestSpreadsheet : public QObject
{
    Q_OBJECT

private slots:
    // The month with a work model: a column for every field, typed as a spreadsheet shows it, and the sums that the
    // formulas compute. Without a model the target and balance columns are left out.
    void monthReadsBackAsWritten_data()
    {
        QTest::addColumn<bool>("withModel");
        QTest::newRow("with a work model") << true;
        QTest::newRow("without one") << false;
    }
    void monthReadsBackAsWritten()
    {
        REQUIRE_SPREADSHEET_READER();
        QFETCH(bool, withModel);
        const auto days = may2014();
        const TimesheetMonth month = timesheetMonth(QDate(2014, 5, 1), days, accountOf(days, withModel), bayern());
        QTemporaryDir folder;
        const auto sheets = readWorkbook(writeFile(folder, monthWorkbook(month, PersonalDetails())));
        QCOMPARE(sheets.keys(), QStringList{QStringLiteral("Mai 2014")});
        const QList<QStringList>& rows = sheets.first();
        QCOMPARE(rows.first().first(), QStringLiteral("Dienstbogen Mai 2014"));

        // Model columns only with a model: they stand between the hours and the activity.
        const auto withAccount = [&](QStringList before, const QStringList& account, const QStringList& after) {
            return before << (withModel ? account : QStringList()) << after;
        };
        QCOMPARE(rowStarting(rows, "Datum"),
                 withAccount({"Datum", "Wochentag", "Kennung", "Von", "Bis", "Pause (Min.)", "Stunden"},
                             {"Sollstunden", "Saldo"}, {"Tätigkeit", "Bemerkung", "Feiertag"}));
        QCOMPARE(rowStarting(rows, "01.05.2014"),
                 withAccount({"01.05.2014", "Do", "", "", "", "", ""}, {"0.00", "0.00"}, {"", "", "Maifeiertag"}));
        QCOMPARE(rowStarting(rows, "02.05.2014"),
                 withAccount({"02.05.2014", "Fr", "A", "08:00", "16:30", "30", "8.00"}, {"8.00", "0.00"},
                             {"Büro Süd", "Treffen \"Nord\"; Größe", ""}));
        QCOMPARE(rowStarting(rows, "05.05.2014"), withAccount({"05.05.2014", "Mo", "A", "22:00", "06:15", "45", "7.50"},
                                                              {"8.00", "-0.50"}, {"Nachtschicht", "", ""}));
        QCOMPARE(rowStarting(rows, "06.05.2014"),
                 withAccount({"06.05.2014", "Di", "K", "", "", "", ""}, {"8.00", "0.00"}, {"", "", ""}));
        QCOMPARE(rowStarting(rows, "07.05.2014"),
                 withAccount({"07.05.2014", "Mi", "U", "", "", "", ""}, {"8.00", "0.00"}, {"", "Ostsee", ""}));
        QCOMPARE(rowStarting(rows, "08.05.2014"),
                 withAccount({"08.05.2014", "Do", "A", "", "", "", "7.45"}, {"8.00", "-0.55"}, {"Schulung", "", ""}));
        // Counted up to the day before today: from today on the target stands alone.
        QCOMPARE(rowStarting(rows, "12.05.2014"),
                 withAccount({"12.05.2014", "Mo", "A", "09:00", "12:00", "", "acht"}, {"8.00", ""}, {"", "", ""}));
        // More hours than the working time holds: no break.
        QCOMPARE(rowStarting(rows, "13.05.2014"),
                 withAccount({"13.05.2014", "Di", "A", "08:00", "09:00", "", "2.00"}, {"8.00", ""}, {"", "", ""}));
        QCOMPARE(rowStarting(rows, "29.05.2014"),
                 withAccount({"29.05.2014", "Do", "", "", "", "", ""}, {"0.00", ""}, {"", "", "Christi Himmelfahrt"}));
        // The target of 22 weekdays less the two holidays on a Thursday; the balance of the days up to 8 May.
        QCOMPARE(rowStarting(rows, "Summe"),
                 withAccount({"Summe", "", "", "", "", "75", "24.95"}, {"160.00", "-1.05"}, {"", "", ""}));
    }

    // A day of two blocks fills a second pair of Von and Bis, which the month's every row gets; a half day names
    // both halves in its identifier.
    void blocksAndHalfDaysReadBack()
    {
        REQUIRE_SPREADSHEET_READER();
        std::vector<std::optional<PlanDayEntry>> days(31);
        PlanDayEntry split = entry(QDate(2014, 5, 2), "A", QTime(8, 0), QTime(17, 0), "8,0", "Pflege");
        split.blocks = {TimeBlock{QTime(8, 0), QTime(12, 0), 0}, TimeBlock{QTime(12, 30), QTime(17, 0), 0}};
        days[1] = split;
        PlanDayEntry half = entry(QDate(2014, 5, 5), "A", QTime(8, 0), QTime(12, 0), "4,0");
        half.secondHalf = DayKind::Vacation;
        days[4] = half;
        const TimesheetMonth month = timesheetMonth(QDate(2014, 5, 1), days, accountOf(days, false), bayern());
        QTemporaryDir folder;
        const QList<QStringList> rows =
            readWorkbook(writeFile(folder, monthWorkbook(month, PersonalDetails()))).value(QStringLiteral("Mai 2014"));
        QCOMPARE(rowStarting(rows, "Datum"),
                 (QStringList{"Datum", "Wochentag", "Kennung", "Von", "Bis", "Von 2", "Bis 2", "Pause (Min.)",
                              "Stunden", "Tätigkeit", "Bemerkung", "Feiertag"}));
        QCOMPARE(rowStarting(rows, "02.05.2014"), (QStringList{"02.05.2014", "Fr", "A", "08:00", "12:00", "12:30",
                                                               "17:00", "60", "8.00", "Pflege", "", ""}));
        QCOMPARE(rowStarting(rows, "05.05.2014"),
                 (QStringList{"05.05.2014", "Mo", "A/U", "08:00", "12:00", "", "", "0", "4.00", "", "", ""}));
        QCOMPARE(rowStarting(rows, "Summe").mid(7, 2), (QStringList{"60", "12.00"}));
    }

    // Qt puts the C library in the user's locale: on a German desktop its sprintf writes "8,5". The numbers in the
    // file keep their decimal point all the same, so that the reader sees 8.50, not a text or nothing.
    void germanLocaleKeepsTheNumbers()
    {
        REQUIRE_SPREADSHEET_READER();
        QTemporaryDir locales;
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"),
                        {"-i", "de_DE", "-f", "UTF-8", locales.filePath(QStringLiteral("de_DE.UTF-8"))});
        if (!localedef.waitForFinished() || localedef.exitCode() != 0)
            QSKIP("localedef cannot make the German locale (Debian's package locales)");
        qputenv("LOCPATH", locales.path().toLocal8Bit());
        const std::string before = std::setlocale(LC_ALL, nullptr);
        const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8");
        // The locale is loaded now; without LOCPATH, glibc's newlocale() (which the writer calls) loses no memory.
        qunsetenv("LOCPATH");
        QVERIFY(german);
        char decimal[8];
        std::snprintf(decimal, sizeof decimal, "%.1f", 8.5);
        QCOMPARE(decimal, "8,5");

        const auto days = may2014();
        const QByteArray bytes =
            monthWorkbook(timesheetMonth(QDate(2014, 5, 1), days, accountOf(days, true), bayern()), PersonalDetails());
        std::setlocale(LC_ALL, before.c_str());
        QTemporaryDir folder;
        const QList<QStringList> rows = readWorkbook(writeFile(folder, bytes)).value(QStringLiteral("Mai 2014"));
        QCOMPARE(rowStarting(rows, "05.05.2014").mid(5, 4), (QStringList{"45", "7.50", "8.00", "-0.50"}));
    }

    // The person's details stand below the title, each that is set with its label.
    void personStandsAboveTheTable()
    {
        REQUIRE_SPREADSHEET_READER();
        const auto days = may2014();
        PersonalDetails person;
        person.name = QStringLiteral("Jürgen Weiß");
        person.employer = QStringLiteral("Stadtwerke Süd");
        QTemporaryDir folder;
        const QList<QStringList> rows =
            readWorkbook(writeFile(folder, monthWorkbook(timesheetMonth(QDate(2014, 5, 1), days, accountOf(days, false),
                                                                        bayern()),
                                                         person)))
                .value(QStringLiteral("Mai 2014"));
        QCOMPARE(rows.at(1).mid(0, 2), (QStringList{"Name", "Jürgen Weiß"}));
        QCOMPARE(rows.at(2).mid(0, 2), (QStringList{"Arbeitgeber", "Stadtwerke Süd"}));
        QCOMPARE(rows.at(4).first(), QStringLiteral("Datum"));
    }
};

QTEST_GUILESS_MAIN(TestSpreadsheet)
#include "test_spreadsheet.moc"
