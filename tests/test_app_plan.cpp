// The month plan grid: rows, day labels, the cells of stored entries and the month buttons.

#include "PlanPageFixture.h"
#include "storage/PlanEntries.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QToolButton>
#include <SQLiteCpp/Database.h>

// Drives the month plan page through a new fixture per test, mostly by seeding Plan rows, showing
// a month and then comparing the model's cells, the title label and the collected messages with
// fixed expectations. Row r stands for day r + 1, so day 5 is read at row 4, and column 0 holds
// the day label while columns 1 to 5 hold the entry. Seeding usually comes before the month is
// shown, because the page picks up database changes only when it reads the month or is told of a
// saved day. Later tests damage rows, rename the table or empty the grid to check what remains
// visible.
class TestAppPlan : public QObject
{
    Q_OBJECT

private slots:
    // February is used four times because its length depends on the leap year rule, which fixes
    // both the row count and the last label. A 29 day month ends on the weekday it began with (Mo
    // to Mo), a 28 day month on the weekday before it (So to Sa).
    void rowsAndLabels_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("firstLabel");
        QTest::addColumn<QString>("lastLabel");
        QTest::addColumn<QString>("title");
        QTest::newRow("February 2016") << 2016 << 2 << 29 << "01 Mo"
                                       << "29 Mo"
                                       << "Dienstbogen Februar 2016";
        QTest::newRow("February 2015") << 2015 << 2 << 28 << "01 So"
                                       << "28 Sa"
                                       << "Dienstbogen Februar 2015";
        // Divisible by 400, so a leap year although it is a century year.
        QTest::newRow("February 2000") << 2000 << 2 << 29 << "01 Di"
                                       << "29 Di"
                                       << "Dienstbogen Februar 2000";
        // Divisible by 100 but not by 400, so no leap year: a plain "every fourth year" rule would
        // give 29 rows here.
        QTest::newRow("February 2100") << 2100 << 2 << 28 << "01 Mo"
                                       << "28 So"
                                       << "Dienstbogen Februar 2100";
        QTest::newRow("March 2014") << 2014 << 3 << 31 << "01 Sa"
                                    << "31 Mo"
                                    << "Dienstbogen März 2014";
    }
    void rowsAndLabels()
    {
        // Name and type of each fetched value must match a column added in rowsAndLabels_data().
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, rows);
        QFETCH(QString, firstLabel);
        QFETCH(QString, lastLabel);
        QFETCH(QString, title);
        PlanPageFixture f;
        f.showMonth(year, month);
        QCOMPARE(f.model->rowCount(), rows);
        QCOMPARE(f.cell(0, 0), firstLabel);
        QCOMPARE(f.cell(0, rows - 1), lastLabel);
        QCOMPARE(child<QLabel>(&f.page, "LabelPlan")->text(), title);
        // Each row stands for its day of the month.
        QCOMPARE(f.model->dateAt(0), QDate(year, month, 1));
        // The row count doubles as the number of the last day, so 29 rows must end on day 29. The
        // date is asked for at column 3 to show that it belongs to the row, not just to the label
        // column.
        QCOMPARE(f.model->index(rows - 1, 3).data(PlanMonthModel::DateRole).toDate(), QDate(year, month, rows));
    }

    // June 2014 begins on a Sunday, so the step from So to Mo comes right after the first row and
    // again between rows 7 and 8.
    void weekdayWrapsOnSunday()
    {
        PlanPageFixture f;
        f.showMonth(2014, 6);
        const QStringList expected = {"01 So", "02 Mo", "03 Di", "04 Mi", "05 Do",
                                      "06 Fr", "07 Sa", "08 So", "09 Mo", "10 Di"};
        for (int row = 0; row < expected.size(); ++row)
            QCOMPARE(f.cell(0, row), expected[row]);
    }

    void gridLayout()
    {
        PlanPageFixture f;
        QStringList headers;
        for (int col = 0; col < 6; ++col)
            headers << f.model->headerData(col, Qt::Horizontal).toString();
        // The extra parentheses keep the commas of the braced list from being taken as separators
        // of macro arguments.
        QCOMPARE(headers, (QStringList{"Tag", "", "Arbeitszeit", "Std.", "Tätigkeit", "Bemerkung"}));
        // A widget counts as visible only when its ancestors are shown too, so this needs the page
        // to be on screen, not merely built.
        QVERIFY(f.grid->horizontalHeader()->isVisible());
        QCOMPARE(f.grid->font().pixelSize(), 14);
        QCOMPARE(f.grid->font().family(), QStringLiteral("Arial"));
        f.showMonth(2014, 5);
        QCOMPARE(f.grid->rowHeight(0), 21);
        QCOMPARE(f.grid->columnWidth(0), 50);
        QCOMPARE(f.grid->columnWidth(3), 40);
        // Editing is ruled out twice: the view starts no editor, and the model does not offer the
        // cell as editable.
        QVERIFY(f.grid->editTriggers() == QAbstractItemView::NoEditTriggers);
        QVERIFY(!(f.model->flags(f.model->index(0, 1)) & Qt::ItemIsEditable));
        QCOMPARE(f.grid->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(f.grid->selectionMode(), QAbstractItemView::SingleSelection);
    }

    void entriesFillTheirColumns()
    {
        PlanPageFixture f;
        f.f.store(QDate(2014, 5, 5), QStringLiteral("A"), QStringLiteral("  mit Blanks"));
        f.f.store(QDate(2014, 5, 6), QStringLiteral(" A"));
        f.f.store(QDate(2014, 5, 7), QStringLiteral("a"), QStringLiteral("klein"));
        f.f.store(QDate(2014, 5, 8), QStringLiteral("F"), QStringLiteral("frei"));
        f.f.store(QDate(2014, 5, 9), QString(), QStringLiteral("nur Bemerkung"));
        // The day right after the last row of May. Row 30 is expected to be empty below, so this
        // entry must not slip into it.
        f.f.store(QDate(2014, 6, 1), QStringLiteral("A"), QStringLiteral("Juni"));
        f.showMonth(2014, 5);
        // Collects the entry columns of one row and leaves out the day label in column 0.
        auto row = [&](int r) {
            QStringList cells;
            for (int col = 1; col < 6; ++col)
                cells << f.cell(col, r);
            return cells;
        };
        QCOMPARE(row(4), (QStringList{"A", "08:00-16:30", "8,5", "Büro", "  mit Blanks"}));
        // The blank in front stays in the cell, yet the day still counts as a work day and shows
        // its time, hours and activity. The lower case "a" in the next row does not, so case
        // matters where the blank doesn't.
        QCOMPARE(row(5), (QStringList{" A", "08:00-16:30", "8,5", "Büro", ""}));
        QCOMPARE(row(6), (QStringList{"a", "", "", "", "klein"}));
        QCOMPARE(row(7), (QStringList{"F", "", "", "", "frei"}));
        QCOMPARE(row(8), (QStringList{"", "", "", "", "nur Bemerkung"}));
        QCOMPARE(row(30), (QStringList{"", "", "", "", ""}));
        QCOMPARE(f.cell(0, 30), QStringLiteral("31 Sa"));
        QVERIFY(f.f.dialogs.messages.isEmpty());

        // The typed entry behind a row holds what the plan works with: a day that is no work day carries no
        // working time, hours or activity, whatever another program stored there.
        const QVariant stored = f.model->index(7, 0).data(PlanMonthModel::EntryRole);
        QVERIFY(stored.isValid());
        const PlanDayEntry frei = stored.value<PlanDayEntry>();
        QCOMPARE(frei.Datum, QDate(2014, 5, 8));
        QCOMPARE(frei.Kennung, QStringLiteral("F"));
        // Midnight is a valid time and differs from a default constructed QTime, so this checks
        // for 00:00 and not for a missing value.
        QCOMPARE(frei.VonZeit, QTime(0, 0));
        QCOMPARE(frei.Stunden, QString());
        QCOMPARE(f.model->entryAt(4)->Stunden, QStringLiteral("8,5"));
        // A day without a stored row yields an invalid variant and an empty result from entryAt(),
        // not an entry with blank fields.
        QVERIFY(!f.model->index(30, 0).data(PlanMonthModel::EntryRole).isValid());
        QVERIFY(!f.model->entryAt(30));
        QCOMPARE(f.model->entryAt(4)->Bemerkung, QStringLiteral("  mit Blanks"));
    }

    // Goes from 31 rows to 28 and back to 31. Rows 28 to 30 vanish and are added again, so the
    // January entries of days 30 and 31 would reappear in March if old contents were kept.
    void noStaleCellsAfterShortMonth()
    {
        PlanPageFixture f;
        f.f.store(QDate(2015, 1, 30), QStringLiteral("U"), QStringLiteral("Januar"));
        f.f.store(QDate(2015, 1, 31), QStringLiteral("K"));
        f.showMonth(2015, 1);
        QCOMPARE(f.cell(1, 30), QStringLiteral("K"));
        auto* next = child<QToolButton>(&f.page, "btnPlanNext");
        next->click();
        QCOMPARE(f.model->rowCount(), 28);
        next->click();
        QCOMPARE(child<QLabel>(&f.page, "LabelPlan")->text(), QStringLiteral("Dienstbogen März 2015"));
        QCOMPARE(f.model->rowCount(), 31);
        for (int row = 28; row < 31; ++row)
            for (int col = 1; col < 6; ++col)
                QVERIFY2(f.cell(col, row).isEmpty(), qPrintable(QString("row %1 col %2").arg(row).arg(col)));
        QCOMPARE(f.cell(0, 30), QStringLiteral("31 Di"));
    }

    // Stepping back from month 1 must give month 12 of the year before, and stepping forward must
    // undo both. The session is checked along with the title, since the two could drift apart.
    void cursorButtonsWrapTheYear()
    {
        PlanPageFixture f;
        f.showMonth(2015, 1);
        auto* title = child<QLabel>(&f.page, "LabelPlan");
        child<QToolButton>(&f.page, "btnPlanPrev")->click();
        QCOMPARE(title->text(), QStringLiteral("Dienstbogen Dezember 2014"));
        QCOMPARE(f.session.month().month, 12);
        QCOMPARE(f.session.month().year, 2014);
        child<QToolButton>(&f.page, "btnPlanNext")->click();
        QCOMPARE(title->text(), QStringLiteral("Dienstbogen Januar 2015"));
        child<QToolButton>(&f.page, "btnPlanNow")->click();
        const QDate today = Clock::today();
        QCOMPARE(f.session.month().month, today.month());
        QCOMPARE(f.session.month().year, today.year());
        QCOMPARE(f.model->rowCount(), today.daysInMonth());
    }

    void closeButtonAsksForTheStartPage()
    {
        PlanPageFixture f;
        f.showMonth(2014, 5);
        // The spy records only signals emitted after it is created, so it has to exist before the
        // click.
        QSignalSpy requests(&f.page, &Page::pageRequested);
        child<QToolButton>(&f.page, "btnPlanClose")->click();
        QCOMPARE(requests.size(), 1);
        // The first argument of the first recorded signal; the size check above makes sure there
        // is one.
        QCOMPARE(requests.first().first().value<PageId>(), PageId::Start);
    }

    // A month with rows another tool wrote badly still shows: the message names the first bad value once,
    // and every row that can be read keeps its cells, before the bad rows and after them.
    void unreadableRowsShowOneMessageAndKeepTheOthers()
    {
        PlanPageFixture f;
        f.f.store(QDate(2014, 5, 2), QStringLiteral("A"), QStringLiteral("gut"));
        {
            // A separate connection writes the rows as another program would, without the
            // application's own save code. The inner block closes it before the next entry is
            // stored.
            SQLite::Database db(f.session.databasePath().toStdString(), SQLite::OPEN_READWRITE);
            db.exec("INSERT INTO Plan VALUES ('zz', '2014-05-2x', NULL, 'F', NULL, NULL, NULL, NULL, NULL)");
            db.exec("INSERT INTO Plan VALUES ('yy', '2014-05-20', NULL, NULL, 8, NULL, 7.5, NULL, 42)");
        }
        // Stored after the bad rows, while day 2 was stored before them, so reading must neither
        // stop at a bad row nor discard what it had already read.
        f.f.store(QDate(2014, 5, 25), QStringLiteral("K"), QStringLiteral("danach"));
        f.showMonth(2014, 5);
        QCOMPARE(f.f.dialogs.messages.size(), 1);
        QVERIFY(f.f.dialogs.messages.first().contains(QStringLiteral("2014-05-2x")));
        QCOMPARE(f.cell(5, 1), QStringLiteral("gut"));
        QCOMPARE(f.cell(1, 24), QStringLiteral("K"));
        QCOMPARE(f.cell(5, 24), QStringLiteral("danach"));
        QCOMPARE(f.cell(0, 30), QStringLiteral("31 Sa"));
    }

    // A row whose date can be read but not its time is reported by its day.
    void unreadableRowIsReportedByItsDay()
    {
        PlanPageFixture f;
        f.f.store(QDate(2014, 5, 10), QStringLiteral("A"), QStringLiteral("kaputt"));
        f.f.store(QDate(2014, 5, 11), QStringLiteral("A"), QStringLiteral("danach"));
        // The ID is day, month and year run together, so 10.05.2014 becomes '10052014'. An UPDATE
        // that matches no row raises no error, and the test would then fail only at the message
        // count.
        f.session.database().connection().exec("UPDATE Plan SET VonZeit = 'acht' WHERE ID = '10052014'");
        f.showMonth(2014, 5);
        QCOMPARE(f.f.dialogs.messages.size(), 1);
        QVERIFY2(f.f.dialogs.messages.first().startsWith(
                     QStringLiteral("Der Eintrag vom 10.05.2014 kann nicht gelesen werden: ")),
                 qPrintable(f.f.dialogs.messages.first()));
        // One unreadable time costs the whole row: its remark "kaputt" is not shown either, while
        // the next day is unaffected.
        QCOMPARE(f.cell(5, 9), QString());
        QCOMPARE(f.cell(5, 10), QStringLiteral("danach"));
    }

    // A select that fails outright still leaves the month's day labels, with its message.
    void failingSelectKeepsTheDayLabels()
    {
        PlanPageFixture f;
        f.showMonth(2014, 5);
        // Renamed only after May was shown without trouble, so the single message counted below
        // comes from the step to June.
        f.session.database().connection().exec("ALTER TABLE Plan RENAME TO Weg");
        child<QToolButton>(&f.page, "btnPlanNext")->click();
        QCOMPARE(f.f.dialogs.messages.size(), 1);
        QVERIFY2(f.f.dialogs.messages.first().contains(QStringLiteral("Plan")),
                 qPrintable(f.f.dialogs.messages.first()));
        QCOMPARE(child<QLabel>(&f.page, "LabelPlan")->text(), QStringLiteral("Dienstbogen Juni 2014"));
        QCOMPARE(f.model->rowCount(), 30);
        QCOMPARE(f.cell(0, 0), QStringLiteral("01 So"));
        QCOMPARE(f.cell(1, 0), QString());
    }

    void yearOutsideTheCalendarKeepsThePage()
    {
        PlanPageFixture f;
        f.f.store(QDate(2014, 5, 2), QStringLiteral("U"));
        f.showMonth(2014, 5);
        // Sets the year on the session and then calls the page's own showMonth(), so the page
        // itself has to turn the month down. It keeps May 2014 with its entries and gives no
        // message.
        f.session.setMonth(10000, 5);
        f.page.showMonth();
        QCOMPARE(child<QLabel>(&f.page, "LabelPlan")->text(), QStringLiteral("Dienstbogen Mai 2014"));
        QCOMPARE(f.model->rowCount(), 31);
        QCOMPARE(f.cell(0, 0), QStringLiteral("01 Do"));
        QCOMPARE(f.cell(1, 1), QStringLiteral("U"));
        QVERIFY(f.f.dialogs.messages.isEmpty());
    }

    // The back key empties every cell of the grid, day labels included; its rows stay.
    void backKeyEmptiesTheGridAndHidesTheMenus()
    {
        PlanPageFixture f;
        f.f.store(QDate(2014, 5, 2), QStringLiteral("A"), QStringLiteral("gut"));
        f.showMonth(2014, 5);
        auto* popup = child<QListWidget>(&f.page, "lbPlanPopup");
        auto* menu = child<QListWidget>(&f.page, "lbPlanMenu");
        popup->show();
        menu->show();
        f.page.leaveByBackKey();
        // isHidden() looks at the widget's own state, so a hidden parent would not be enough to
        // pass.
        QVERIFY(popup->isHidden());
        QVERIFY(menu->isHidden());
        QCOMPARE(f.model->rowCount(), 31);
        for (int row = 0; row < 31; ++row)
            for (int col = 0; col < 6; ++col)
                QVERIFY2(f.cell(col, row).isEmpty(), qPrintable(QString("row %1 col %2").arg(row).arg(col)));
        // The rows lose their dates and entries along with their texts, so row 1 has no entry
        // although day 2 is still in the database.
        QVERIFY(!f.model->dateAt(0).isValid());
        QVERIFY(!f.model->entryAt(1));

        // Entering again brings May back without a month being chosen anew, which shows that only
        // the grid was emptied.
        f.page.enter();
        QCOMPARE(f.cell(0, 0), QStringLiteral("01 Do"));
        QCOMPARE(f.cell(5, 1), QStringLiteral("gut"));
    }

    // After the editor saved a day, only that day's row is read again.
    void savedEntryRefreshesItsRow()
    {
        PlanPageFixture f;
        f.f.store(QDate(2014, 5, 7), QStringLiteral("A"), QStringLiteral("alt"));
        f.f.store(QDate(2014, 5, 8), QStringLiteral("F"), QStringLiteral("bleibt"));
        f.showMonth(2014, 5);
        PlanDayEntry values;
        values.Datum = QDate(2014, 5, 7);
        values.Kennung = QStringLiteral("U");
        values.VonZeit = QTime(0, 0);
        values.BisZeit = QTime(0, 0);
        values.Bemerkung = QStringLiteral("neu");
        // Writes to the database without telling the page; the row changes only through
        // showSavedEntry() below.
        savePlanEntry(f.session.database(), values);
        // Changed behind the page's back: the page shows it only when it reads the month again.
        f.session.database().connection().exec("UPDATE Plan SET Bemerkung = 'anders' WHERE ID = '08052014'");

        f.page.showSavedEntry(QDate(2014, 5, 7));
        QCOMPARE(f.cell(1, 6), QStringLiteral("U"));
        QCOMPARE(f.cell(2, 6), QString());
        QCOMPARE(f.cell(5, 6), QStringLiteral("neu"));
        QCOMPARE(f.cell(0, 6), QStringLiteral("07 Mi"));
        // Still the old remark although the database now says "anders": reading the whole month
        // again would have brought the new one in.
        QCOMPARE(f.cell(5, 7), QStringLiteral("bleibt"));

        // A day of another month changes nothing here.
        f.page.showSavedEntry(QDate(2014, 6, 7));
        // 7 June would also fall on row 6 if only the day number counted, and as June has no
        // entry, that row would have lost its remark.
        QCOMPARE(f.cell(5, 6), QStringLiteral("neu"));
        QVERIFY(f.f.dialogs.messages.isEmpty());
    }
};

// Supplies main() with an application object and runs the private slots as tests, calling a slot's
// _data() partner first for its rows. The moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(TestAppPlan)
#include "test_app_plan.moc"
