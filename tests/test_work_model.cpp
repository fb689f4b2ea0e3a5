// The fields of a work-model version and of a booking: what is accepted, the German message naming the field
// for what is not, and the stored forms.

#include "core/WorkModel.h"

#include <QTest>
#include <stdexcept>

namespace {

// A baseline in which each field is accepted. wrongVersionField() replaces one field at a time, so
// a message there can only come from the replaced field; a value here that stopped being valid
// would make its accepted rows fail and could hide the field under test.
WorkModelVersionFields validFields()
{
    WorkModelVersionFields fields;
    fields.validFrom = QDate(2024, 7, 1);
    // Seven texts from Mo to So, mixing accepted forms on purpose: one or two decimals, none,
    // blanks around the number, and an empty text, which reads as 0 hours just like "0".
    fields.hours = {"8,0", "7,8", " 4 ", "7,75", "6", "", "0"};
    fields.vacationDays = QStringLiteral("27,5");
    fields.halfDays = QStringLiteral("0,5");
    fields.lapse = QStringLiteral("J");
    return fields;
}

// Runs the work and gives back the text of the std::runtime_error it throws, or an empty string
// when it throws nothing, which the tests take as "accepted". Another exception type is not caught
// here and so fails the test instead of passing for a message.
QString messageOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::runtime_error& error) {
        // The texts hold umlauts, as in "gültig ab", so the bytes are read as UTF-8.
        return QString::fromUtf8(error.what());
    }
    return QString();
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. The class has no members, so no test depends on
// another having run.
class TestWorkModel : public QObject
{
    Q_OBJECT

private slots:
    void versionRoundTrip()
    {
        const WorkModelVersion version = checkedWorkModelVersion(validFields());
        QCOMPARE(version.validFrom, QDate(2024, 7, 1));
        // The arrays are compared with ==, so exactly, while QCOMPARE on single doubles allows a
        // small relative difference. The parentheses keep the macro from splitting its arguments
        // at the commas inside the braces.
        QCOMPARE(version.weekdayHours, (std::array<double, 7>{8.0, 7.8, 4.0, 7.75, 6.0, 0.0, 0.0}));
        QCOMPARE(version.vacationDays, 27.5);
        QCOMPARE(version.halfDayFactor, 0.5);
        QVERIFY(version.carriedDaysLapse);

        // The way back gives one fixed form, not the text typed in: hours have at least one
        // decimal, so " 4 " becomes "4,0" and the empty Saturday "0,0", while "7,75" keeps both of
        // its decimals.
        const WorkModelVersionFields shown = workModelVersionFields(version);
        QCOMPARE(shown.hours, (std::array<QString, 7>{"8,0", "7,8", "4,0", "7,75", "6,0", "0,0", "0,0"}));
        QCOMPARE(shown.vacationDays, QStringLiteral("27,5"));
        QCOMPARE(shown.halfDays, QStringLiteral("0,5"));
        QCOMPARE(shown.lapse, QStringLiteral("J"));
        // The shown form must itself be accepted and lose nothing, or opening and saving a version
        // unchanged would alter it.
        QCOMPARE(checkedWorkModelVersion(shown).weekdayHours, version.weekdayHours);
    }

    // The week's hours spread over its first work days add up to the week; what is no week fills nothing.
    void weeklyHoursSpread_data()
    {
        // An empty "days" list means that the spread is refused; otherwise it holds seven texts,
        // with days beyond the work days left empty.
        QTest::addColumn<QString>("week");
        QTest::addColumn<int>("workDays");
        QTest::addColumn<QStringList>("days");
        QTest::newRow("38,5 on Mo-Fr") << "38,5" << 5 << QStringList{"7,7", "7,7", "7,7", "7,7", "7,7", "", ""};
        // The spread works in hundredths so that the sum stays exact: 4000 / 6 is 666 with 4 left
        // over, so the first four days get 6,67 and the last two 6,66. 4 × 6,67 + 2 × 6,66 =
        // 40,00.
        QTest::newRow("40 on 6 days") << "40" << 6 << QStringList{"6,67", "6,67", "6,67", "6,67", "6,66", "6,66", ""};
        // 3900 / 7 is 557 with 1 left over, which goes to the first day. The blanks around the
        // week are accepted.
        QTest::newRow("39 on 7 days") << " 39 " << 7
                                      << QStringList{"5,58", "5,57", "5,57", "5,57", "5,57", "5,57", "5,57"};
        QTest::newRow("20 on Mo") << "20" << 1 << QStringList{"20,0", "", "", "", "", "", ""};
        // A week of zero is a valid week: its work days show "0,0", which differs from the empty
        // text of the free days.
        QTest::newRow("none") << "0" << 5 << QStringList{"0,0", "0,0", "0,0", "0,0", "0,0", "", ""};
        QTest::newRow("decimal point") << "38.5" << 5 << QStringList();
        QTest::newRow("three decimals") << "38,555" << 5 << QStringList();
        QTest::newRow("empty") << "" << 5 << QStringList();
        // Five days of 24 hours make 120, so this is the smallest step over the limit.
        QTest::newRow("over 24 a day") << "120,01" << 5 << QStringList();
        QTest::newRow("no day") << "38,5" << 0 << QStringList();
        QTest::newRow("eight days") << "38,5" << 8 << QStringList();
    }
    void weeklyHoursSpread()
    {
        QFETCH(QString, week);
        QFETCH(int, workDays);
        QFETCH(QStringList, days);
        const std::optional<std::array<QString, 7>> spread = spreadWeeklyHours(week, workDays);
        // Stops a refused row from passing as a spread one and the other way round, before the
        // early return below.
        QCOMPARE(spread.has_value(), !days.isEmpty());
        if (!spread)
            return;
        QCOMPARE(QStringList(spread->begin(), spread->end()), days);
        const std::optional<WorkWeek> back = workWeekOf(*spread);
        QVERIFY(back);
        // The sum comes back in its shortest form, "40" and not "40,0", so an accepted row has to
        // write its week that way for this comparison to hold.
        QCOMPARE(back->hours, week.trimmed());
        // Only days with hours count as work days, so the zero week spread over 5 days comes back
        // with 0.
        QCOMPARE(back->workDays, week.trimmed() == QLatin1String("0") ? 0 : workDays);
    }

    // The day fields give back their week: the sum and the days with hours, none while one is no number.
    void workWeekOfTheDays()
    {
        // 8,0 + 7,8 + 6,25 + 4 = 26,05 on four days; the empty text, "0" and "0,0" add neither
        // hours nor a day.
        const std::optional<WorkWeek> week = workWeekOf({"8,0", "7,8", "", "0", "6,25", " 4 ", "0,0"});
        QVERIFY(week);
        QCOMPARE(week->hours, QStringLiteral("26,05"));
        QCOMPARE(week->workDays, 4);
        QVERIFY(!workWeekOf({"8,0", "7.8", "", "", "", "", ""}));
    }

    // One wrong field at a time: the message names it.
    void wrongVersionField_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        // An empty "named" marks a value that must be accepted; such rows sit beside refused ones
        // to pin the limit from both sides, as 24 against 24,25.
        QTest::addColumn<QString>("named");
        // field: 0-6 the weekdays, 7 Urlaubstage, 8 Halbtage, 9 Verfall, 10 the date
        QTest::newRow("over 24 h") << 0 << "24,25"
                                   << "Feld \"Mo\"";
        QTest::newRow("24 h is fine") << 0 << "24"
                                      << "";
        QTest::newRow("decimal point") << 1 << "7.8"
                                       << "Feld \"Di\"";
        QTest::newRow("negative hours") << 2 << "-1"
                                        << "Feld \"Mi\"";
        QTest::newRow("three decimals") << 3 << "7,125"
                                        << "Feld \"Do\"";
        QTest::newRow("word") << 6 << "acht"
                              << "Feld \"So\"";
        QTest::newRow("over 366 days") << 7 << "367"
                                       << "Feld \"Urlaubstage\"";
        QTest::newRow("366 days") << 7 << "366"
                                  << "";
        // Empty vacation days are refused, unlike empty weekday hours, which count as 0.
        QTest::newRow("no days") << 7 << ""
                                 << "Feld \"Urlaubstage\"";
        // The message names this field "24./31.12.", not "Halbtage". 0 and the baseline's 0,5 are
        // accepted, a quarter is not.
        QTest::newRow("half days 0,25") << 8 << "0,25"
                                        << "Feld \"24./31.12.\"";
        QTest::newRow("half days 0") << 8 << "0"
                                     << "";
        QTest::newRow("lapse X") << 9 << "X"
                                 << "Feld \"Verfall\"";
        QTest::newRow("lapse lower case") << 9 << "n"
                                          << "";
        // The text is not used for the date: field 10 always sets an invalid QDate.
        QTest::newRow("no date") << 10 << ""
                                 << "Feld \"gültig ab\"";
    }
    void wrongVersionField()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, named);
        WorkModelVersionFields fields = validFields();
        if (field < 7)
            fields.hours[size_t(field)] = text;
        else if (field == 7)
            fields.vacationDays = text;
        else if (field == 8)
            fields.halfDays = text;
        else if (field == 9)
            fields.lapse = text;
        else
            fields.validFrom = QDate();
        const QString message = messageOf([&] { checkedWorkModelVersion(fields); });
        // The colon belongs to the check: the message has to begin with the complete field name,
        // so a name that merely occurs later in the text does not pass.
        if (named.isEmpty())
            QCOMPARE(message, QString());
        else
            QVERIFY2(message.startsWith(named + QLatin1Char(':')), qPrintable(message));
    }

    void bookings_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        // Read only for accepted rows; a refused row returns before it is compared.
        QTest::addColumn<QString>("stored");
        QTest::newRow("hours") << "S"
                               << "12,5"
                               << "Übertrag"
                               << ""
                               << "12,5";
        // A booking's value drops needless decimals, "-8,0" becoming "-8", whereas the hours of a
        // version are shown as "8,0".
        QTest::newRow("negative hours") << "S"
                                        << "-8,0"
                                        << "Auszahlung"
                                        << ""
                                        << "-8";
        QTest::newRow("most hours") << "S"
                                    << "-9999,99"
                                    << ""
                                    << ""
                                    << "-9999,99";
        QTest::newRow("too many hours") << "S"
                                        << "10000"
                                        << ""
                                        << "Feld \"Wert\""
                                        << "";
        QTest::newRow("days") << "U"
                              << "3"
                              << "Resturlaub alt"
                              << ""
                              << "3";
        // A lower-case kind is accepted and comes back in upper case.
        QTest::newRow("half a day") << "u"
                                    << "-0,5"
                                    << ""
                                    << ""
                                    << "-0,5";
        // The limit depends on the kind: 366,5 is too much for days, while hours go up to 9999,99
        // in either direction.
        QTest::newRow("too many days") << "U"
                                       << "366,5"
                                       << ""
                                       << "Feld \"Wert\""
                                       << "";
        QTest::newRow("no value") << "S"
                                  << ""
                                  << ""
                                  << "Feld \"Wert\""
                                  << "";
        QTest::newRow("kind") << "X"
                              << "3"
                              << ""
                              << "Feld \"Art\""
                              << "";
        QTest::newRow("long text") << "S"
                                   << "3" << QString(51, QLatin1Char('x')) << "Feld \"Text\""
                                   << "";
        // The number's form: blanks around it and a plus sign are fine; no point, no missing digits before or
        // after the comma, no fifth whole digit, nothing behind it.
        const QString wrongValue = QStringLiteral("Feld \"Wert\"");
        // Leading zeros are dropped, and a tab counts as a blank.
        for (const auto& [value, stored] :
             {std::pair("  +7,25 ", "7,25"), std::pair("0007", "7"), std::pair("\t-0,05", "-0,05")})
            QTest::addRow("form %s", value) << "S" << value << ""
                                            << "" << stored;
        // The last value is an Arabic-Indic digit three: a digit to Unicode, but only 0 to 9 may
        // form a number here.
        for (const char* value : {"1.000", "12,", ",5", "12345", "8,5x", "8,555", "--1", "+-1", "1 0", "٣"})
            QTest::addRow("wrong form %s", value) << "S" << QString::fromUtf8(value) << "" << wrongValue << "";
    }
    void bookings()
    {
        QFETCH(QString, kind);
        QFETCH(QString, value);
        QFETCH(QString, text);
        QFETCH(QString, named);
        QFETCH(QString, stored);
        const AccountBookingFields fields{QDate(2024, 1, 1), kind, value, text};
        AccountBooking booking;
        // The booking is assigned inside the lambda because messageOf() hands back only the text.
        // It keeps its default state when the check throws, so the refused rows must return before
        // the comparisons below.
        const QString message = messageOf([&] { booking = checkedAccountBooking(fields, 7); });
        if (!named.isEmpty()) {
            QVERIFY2(message.startsWith(named + QLatin1Char(':')), qPrintable(message));
            return;
        }
        QCOMPARE(message, QString());
        // The id is passed in beside the fields and has to arrive unchanged.
        QCOMPARE(booking.id, qint64(7));
        const AccountBookingFields shown = accountBookingFields(booking);
        QCOMPARE(shown.kind, kind.toUpper());
        QCOMPARE(shown.value, stored);
        QCOMPARE(shown.text, text);
    }
};

// Supplies main(). The moc output is included after the class because Q_OBJECT stands in a source
// file and the generated code needs the full class definition.
QTEST_MAIN(TestWorkModel)
#include "test_work_model.moc"
