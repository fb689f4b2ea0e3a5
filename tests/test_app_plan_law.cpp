// The month plan's marks of the working-time law: the rules a day breaks as the hours cell's data, tooltip,
// accessible description and painted mark, the rest reaching into the next month and year, and the setting
// that hides them.

#include "PlanPageFixture.h"
#include "app/models/PlanCellDescription.h"
#include "core/PlanColors.h"
#include "storage/StoredSettings.h"

#include <QToolButton>

namespace {

// "2014-05-10 13:00-22:00 8" as an entry of identifier "A".
PlanDayEntry workDay(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    const QStringList times = parts[1].split(QLatin1Char('-'));
    PlanDayEntry entry =
        entryValues(QDate::fromString(parts[0], Qt::ISODate), QStringLiteral("A"), QString(), parts[2]);
    entry.VonZeit = QTime::fromString(times[0], QStringLiteral("HH:mm"));
    entry.BisZeit = QTime::fromString(times[1], QStringLiteral("HH:mm"));
    return entry;
}

// The colour painted just inside the top right corner of the day's hours cell.
QColor cornerColour(PlanPageFixture& f, int row)
{
    const QModelIndex hours = f.model->index(row, int(PlanColumn::Stunden));
    f.grid->scrollTo(hours);
    const QRect cell = f.grid->visualRect(hours);
    return f.grid->viewport()->grab().toImage().pixelColor(cell.topRight() + QPoint(-1, 1));
}

} // namespace

class TestAppPlanLaw : public QObject
{
    Q_OBJECT

private slots:
    void rulesShowOnTheirDay_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QStringList>("rules");
        const QStringList rest{QStringLiteral("Ruhezeit unter 11 Stunden vor dem Folgetag")};
        QTest::newRow("short break") << QStringList{"2014-05-02 08:00-16:30 8,5"} << QDate(2014, 5, 2)
                                     << QStringList{"Pause unter 30 Minuten bei mehr als 6 Stunden Arbeit"};
        QTest::newRow("break kept") << QStringList{"2014-05-03 08:00-16:00 7,5"} << QDate(2014, 5, 3) << QStringList();
        QTest::newRow("night shift") << QStringList{"2014-05-20 22:00-06:00 7,5"} << QDate(2014, 5, 20)
                                     << QStringList();
        QTest::newRow("hours no number") << QStringList{"2014-05-21 08:00-20:00 acht"} << QDate(2014, 5, 21)
                                         << QStringList();
        QTest::newRow("rest in the month")
            << QStringList{"2014-05-10 13:00-22:00 8", "2014-05-11 08:00-16:30 8"} << QDate(2014, 5, 10) << rest;
        QTest::newRow("rest kept") << QStringList{"2014-05-10 13:00-21:00 7,5", "2014-05-11 08:00-16:30 8"}
                                   << QDate(2014, 5, 10) << QStringList();
        QTest::newRow("rest across the month's end")
            << QStringList{"2014-05-31 13:00-22:00 8", "2014-06-01 07:00-15:30 8"} << QDate(2014, 5, 31) << rest;
        QTest::newRow("rest across the year's end")
            << QStringList{"2014-12-31 13:00-22:00 8", "2015-01-01 07:00-15:30 8"} << QDate(2014, 12, 31) << rest;
    }
    void rulesShowOnTheirDay()
    {
        QFETCH(QStringList, stored);
        QFETCH(QDate, day);
        QFETCH(QStringList, rules);
        PlanPageFixture f;
        for (const QString& text : stored)
            f.session.database().saveEntry(workDay(text));
        f.showMonth(day.year(), day.month());
        QVERIFY(f.f.dialogs.messages.isEmpty());

        const int row = day.day() - 1;
        const QModelIndex hours = f.model->index(row, int(PlanColumn::Stunden));
        const QString named = rules.join(QLatin1Char('\n'));
        QCOMPARE(hours.data(PlanMonthModel::WorkingTimeRulesRole).toInt() != 0, !rules.isEmpty());
        QCOMPARE(hours.data(Qt::ToolTipRole).toString(), named);
        // The description names the day's marks and then the rules, on every cell of the row.
        const QString marks = planCellDescription(day, hours.data(PlanMonthModel::DayLookRole).value<DayLook>());
        QStringList described;
        for (const QString& part : {marks, named})
            if (!part.isEmpty())
                described << part;
        for (int column = 0; column < PlanMonthModel::ColumnCount; ++column)
            QCOMPARE(f.model->index(row, column).data(Qt::AccessibleDescriptionRole).toString(),
                     described.join(QLatin1Char('\n')));
        QCOMPARE(f.model->index(row, int(PlanColumn::Arbeitszeit)).data(Qt::ToolTipRole), QVariant());
        // The day before names nothing: the rest is this day's rule.
        if (row > 0)
            QCOMPARE(f.model->index(row - 1, int(PlanColumn::Stunden)).data(Qt::ToolTipRole), QVariant());
        QCOMPARE(cornerColour(f, row) == QColor::fromRgba(PlanColors::WarningText), !rules.isEmpty());

        // Switched off, every mark goes with the next reading of the month.
        saveLawCheckEnabled(f.session.database(), false);
        f.page.enter();
        QCOMPARE(hours.data(PlanMonthModel::WorkingTimeRulesRole).toInt(), 0);
        QCOMPARE(hours.data(Qt::ToolTipRole), QVariant());
        QVERIFY(cornerColour(f, row) != QColor::fromRgba(PlanColors::WarningText));
    }

    // A day saved in the editor changes the rest of the day before it, without reading the month again.
    void savedDayChangesTheRestBeforeIt()
    {
        PlanPageFixture f;
        f.session.database().saveEntry(workDay(QStringLiteral("2014-05-10 13:00-22:00 8")));
        f.showMonth(2014, 5);
        QCOMPARE(f.model->workingTimeRulesAt(9), WorkingTimeRules());
        f.session.database().saveEntry(workDay(QStringLiteral("2014-05-11 07:00-15:30 8")));
        f.page.showSavedEntry(QDate(2014, 5, 11));
        QCOMPARE(f.model->workingTimeRulesAt(9), WorkingTimeRules(WorkingTimeRule::Rest));
        QCOMPARE(f.model->workingTimeRuleLines(9), QStringList{"Ruhezeit unter 11 Stunden vor dem Folgetag"});
    }

    // The next month's first day is read with the month for the rest before it, but its rows are that month's to
    // report: one that disagrees about its day is reported there, not here.
    void nextMonthsRowsAreReportedThere()
    {
        PlanPageFixture f;
        f.session.database().saveEntry(workDay(QStringLiteral("2014-05-31 13:00-22:00 8")));
        f.session.database().connection().exec(
            "INSERT INTO Plan (ID, Datum, Kennung, VonZeit, BisZeit, Stunden) "
            "VALUES ('15062014', '2014-06-01', 'A', '07:00:00.000', '15:30:00.000', '8')");
        f.showMonth(2014, 5);
        QVERIFY2(f.f.dialogs.messages.isEmpty(), qPrintable(f.f.dialogs.messages.join(QLatin1Char('\n'))));
        QCOMPARE(f.model->workingTimeRulesAt(30), WorkingTimeRules(WorkingTimeRule::Rest));
        child<QToolButton>(&f.page, "btnPlanNext")->click();
        QCOMPARE(f.f.dialogs.messages.size(), 1);
        QVERIFY2(f.f.dialogs.messages.first().startsWith(QStringLiteral("Der Eintrag vom 01.06.2014 ist unstimmig")),
                 qPrintable(f.f.dialogs.messages.first()));
    }
};

QTEST_MAIN(TestAppPlanLaw)
#include "test_app_plan_law.moc"
