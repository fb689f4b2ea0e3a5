// The month plan grid through the real window.

#include "FormFixture.h"

#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <SQLiteCpp/Database.h>

class TestAppPlan : public QObject
{
    Q_OBJECT

private slots:
    void rowsAndLabels_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("firstLabel");
        QTest::addColumn<QString>("lastLabel");
        QTest::addColumn<QString>("title");
        QTest::newRow("February 2016") << 2016 << 2 << 29 << "01 Mo" << "29 Mo" << "Dienstbogen Februar 2016";
        QTest::newRow("February 2015") << 2015 << 2 << 28 << "01 So" << "28 Sa" << "Dienstbogen Februar 2015";
        QTest::newRow("February 2000") << 2000 << 2 << 29 << "01 Di" << "29 Di" << "Dienstbogen Februar 2000";
        QTest::newRow("February 2100") << 2100 << 2 << 28 << "01 Mo" << "28 So" << "Dienstbogen Februar 2100";
        QTest::newRow("March 2014") << 2014 << 3 << 31 << "01 Sa" << "31 Mo" << "Dienstbogen März 2014";
    }
    void rowsAndLabels()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, rows);
        QFETCH(QString, firstLabel);
        QFETCH(QString, lastLabel);
        QFETCH(QString, title);
        FormFixture f;
        f.open();
        f.showMonth(year, month);
        QCOMPARE(f.form->StringGrid_Plan->rowCount(), rows);
        QCOMPARE(f.planCell(0, 0), firstLabel);
        QCOMPARE(f.planCell(0, rows - 1), lastLabel);
        QCOMPARE(f.form->LabelPlan->text(), title);
    }

    void weekdayWrapsOnSunday()
    {
        FormFixture f;
        f.open();
        f.showMonth(2014, 6);
        const QStringList expected = {"01 So", "02 Mo", "03 Di", "04 Mi", "05 Do", "06 Fr", "07 Sa", "08 So", "09 Mo",
                                      "10 Di"};
        for (int row = 0; row < expected.size(); ++row)
            QCOMPARE(f.planCell(0, row), expected[row]);
    }

    void gridLayout()
    {
        FormFixture f;
        f.open();
        QTableWidget* grid = f.form->StringGrid_Plan;
        QStringList headers;
        for (int col = 0; col < 6; ++col)
            headers << grid->horizontalHeaderItem(col)->text();
        QCOMPARE(headers, (QStringList{"Tag", "", "Arbeitszeit", "Std.", "Tätigkeit", "Bemerkung"}));
        QCOMPARE(grid->font().pixelSize(), 14);
        QCOMPARE(grid->font().family(), QStringLiteral("Arial"));
        f.showMonth(2014, 5);
        QCOMPARE(grid->rowHeight(0), 21);
        QCOMPARE(grid->columnWidth(0), 50);
        QCOMPARE(grid->columnWidth(3), 40);
        QVERIFY(grid->editTriggers() == QAbstractItemView::NoEditTriggers);
    }

    void entriesFillTheirColumns()
    {
        FormFixture f;
        f.open();
        f.store(QDate(2014, 5, 5), QStringLiteral("A"), QStringLiteral("  mit Blanks"));
        f.store(QDate(2014, 5, 6), QStringLiteral(" A"));
        f.store(QDate(2014, 5, 7), QStringLiteral("a"), QStringLiteral("klein"));
        f.store(QDate(2014, 5, 8), QStringLiteral("F"), QStringLiteral("frei"));
        f.store(QDate(2014, 5, 9), QString(), QStringLiteral("nur Bemerkung"));
        f.store(QDate(2014, 6, 1), QStringLiteral("A"), QStringLiteral("Juni"));
        f.showMonth(2014, 5);
        auto row = [&](int r) {
            QStringList cells;
            for (int col = 1; col < 6; ++col)
                cells << f.planCell(col, r);
            return cells;
        };
        QCOMPARE(row(4), (QStringList{"A", "08:00-16:30", "8,5", "Büro", "  mit Blanks"}));
        QCOMPARE(row(5), (QStringList{" A", "08:00-16:30", "8,5", "Büro", ""}));
        QCOMPARE(row(6), (QStringList{"a", "", "", "", "klein"}));
        QCOMPARE(row(7), (QStringList{"F", "", "", "", "frei"}));
        QCOMPARE(row(8), (QStringList{"", "", "", "", "nur Bemerkung"}));
        QCOMPARE(row(30), (QStringList{"", "", "", "", ""}));
        QCOMPARE(f.planCell(0, 30), QStringLiteral("31 Sa"));
        QVERIFY(f.form->LoadPlanEntries());
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void noStaleCellsAfterShortMonth()
    {
        FormFixture f;
        f.open();
        f.store(QDate(2015, 1, 30), QStringLiteral("U"), QStringLiteral("Januar"));
        f.store(QDate(2015, 1, 31), QStringLiteral("K"));
        f.showMonth(2015, 1);
        QCOMPARE(f.planCell(1, 30), QStringLiteral("K"));
        f.form->btnPlanNext->click();
        QCOMPARE(f.form->StringGrid_Plan->rowCount(), 28);
        f.form->btnPlanNext->click();
        QCOMPARE(f.form->LabelPlan->text(), QStringLiteral("Dienstbogen März 2015"));
        QCOMPARE(f.form->StringGrid_Plan->rowCount(), 31);
        for (int row = 28; row < 31; ++row)
            for (int col = 1; col < 6; ++col)
                QVERIFY2(f.planCell(col, row).isEmpty(), qPrintable(QString("row %1 col %2").arg(row).arg(col)));
        QCOMPARE(f.planCell(0, 30), QStringLiteral("31 Di"));
    }

    void cursorButtonsWrapTheYear()
    {
        FormFixture f;
        f.open();
        f.showMonth(2015, 1);
        f.form->btnPlanPrev->click();
        QCOMPARE(f.form->LabelPlan->text(), QStringLiteral("Dienstbogen Dezember 2014"));
        QCOMPARE(PlanMonth, 12);
        QCOMPARE(PlanYear, 2014);
        f.form->btnPlanNext->click();
        QCOMPARE(f.form->LabelPlan->text(), QStringLiteral("Dienstbogen Januar 2015"));
        f.form->btnPlanNow->click();
        const QDate today = QDate::currentDate();
        QCOMPARE(PlanMonth, today.month());
        QCOMPARE(PlanYear, today.year());
        QCOMPARE(f.form->StringGrid_Plan->rowCount(), today.daysInMonth());
    }

    // A month with a row another tool wrote badly still shows: the message names the value and the
    // rows read before it keep their cells.
    void unreadableRowShowsMessageAndKeepsEarlierRows()
    {
        FormFixture f;
        f.open();
        f.store(QDate(2014, 5, 2), QStringLiteral("A"), QStringLiteral("gut"));
        {
            SQLite::Database db(PlanDatabasePath.toStdString(), SQLite::OPEN_READWRITE);
            db.exec("INSERT INTO Plan VALUES ('zz', '2014-05-2x', NULL, 'F', NULL, NULL, NULL, NULL, NULL)");
            db.exec("INSERT INTO Plan VALUES ('yy', '2014-05-20', NULL, NULL, 8, NULL, 7.5, NULL, 42)");
        }
        f.showMonth(2014, 5);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages.first().contains(QStringLiteral("2014-05-2x")));
        QCOMPARE(f.planCell(5, 1), QStringLiteral("gut"));
        QCOMPARE(f.planCell(0, 30), QStringLiteral("31 Sa"));
        QVERIFY(!f.form->LoadPlanEntries());
    }

    void yearOutsideTheCalendarKeepsThePage()
    {
        FormFixture f;
        f.open();
        f.showMonth(2014, 5);
        PlanYear = 10000;
        f.form->ShowPlanMonth();
        QCOMPARE(f.form->LabelPlan->text(), QStringLiteral("Dienstbogen Mai 2014"));
        QCOMPARE(f.form->StringGrid_Plan->rowCount(), 31);
        QVERIFY(!f.form->LoadPlanEntries());
    }
};

QTEST_MAIN(TestAppPlan)
#include "test_app_plan.moc"
