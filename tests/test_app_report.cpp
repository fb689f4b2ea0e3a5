// The month and year report page: counts, sums, the year range, painting, leaving and failures.

#include "PaintRecorder.h"
#include "TestSession.h"
#include "app/pages/ReportPage.h"
#include "core/GermanNames.h"
#include "core/PlanColors.h"
#include "core/ReportHours.h"
#include "storage/StoredSettings.h"
#include "storage/WorkModelStore.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <SQLiteCpp/Database.h>

namespace {

// What the grid's delegate paints into one row.
struct PaintedRow
{
    QList<RecordedFill> fills;
    QList<RecordedText> texts;
};

// The report page in a window of the program's size, on a fresh session.
struct ReportFixture
{
    ReportFixture() : session(f.open()), page(session)
    {
        page.resize(774, 563);
        page.show();
        grid = child<QTableView>(&page, "StringGrid_Report");
        title = child<QLabel>(&page, "LabelReportTitle");
        prev = child<QToolButton>(&page, "btnReportPrev");
        next = child<QToolButton>(&page, "btnReportNext");
        now = child<QToolButton>(&page, "ButtonReportNow");
        close = child<QToolButton>(&page, "ButtonReportClose");
    }

    // Puts the session on the month and enters the page.
    void open(int year, int month)
    {
        session.setMonth(year, month);
        page.enter();
    }

    void store(const QDate& date, const QString& kennung, const QString& stunden = QStringLiteral("8,5"))
    {
        f.store(date, kennung, QString(), stunden);
    }

    // Row r of the report without the working-time law's rows, which workingTimeLawRows checks.
    QString text(int row) const { return rowsWithoutLaw().value(row); }
    // The report's own sixteen rows.
    QStringList texts() const { return rowsWithoutLaw().mid(0, ReportRowCount); }
    // Every row of the grid.
    QStringList allRows() const
    {
        QStringList all;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            all << grid->model()->index(row, 0).data().toString();
        return all;
    }
    // The rows without those of the working-time law and the blank rows that set them apart.
    QStringList rowsWithoutLaw() const
    {
        QStringList rows = allRows();
        for (const QString& start :
             {QStringLiteral("Hinweise Arbeitszeitgesetz: "), QStringLiteral("Freie Sonntage: ")})
            for (int row = 1; row < rows.size(); ++row)
                if (rows[row].startsWith(start))
                    rows.remove(row - 1, 2);
        return rows;
    }

    void setKennFarben(bool on)
    {
        PlanSetup setup = session.setup();
        setup.KennFarben = on;
        session.saveSetup(setup);
    }

    // A model from 1 March 2014 (Mo-Fr 8 h, 30 days) in Berlin, "Übertrag" 20,5 h, every weekday of March worked
    // with 8 h but 14 March, vacation on Saturday 29 and Monday 31 March; the law's rows are left out.
    void storeMarch2014Account()
    {
        PlanSetup setup = session.setup();
        setup.Region = HolidayRegion(3);
        session.saveSetup(setup);
        PlanDatabase& db = session.database();
        saveLawCheckEnabled(db, false);
        saveWorkModelVersion(db, checkedWorkModelVersion(
                                     {QDate(2014, 3, 1), {"8,0", "8,0", "8,0", "8,0", "8,0", "", ""}, "30", "1", "N"}));
        saveAccountBooking(db, checkedAccountBooking({QDate(2014, 3, 1), "S", "20,5", "Übertrag"}));
        for (QDate day(2014, 3, 3); day <= QDate(2014, 3, 28); day = day.addDays(1))
            if (day.dayOfWeek() <= 5 && day != QDate(2014, 3, 14))
                store(day, QStringLiteral("A"), QStringLiteral("8,0"));
        store(QDate(2014, 3, 31), QStringLiteral("U"));
        store(QDate(2014, 3, 29), QStringLiteral("U"));
    }

    // Writes as another program would, past the program's own checks.
    void execElsewhere(const char* sql) const
    {
        SQLite::Database db(session.databasePath().toStdString(), SQLite::OPEN_READWRITE);
        db.exec(sql);
    }

    void dropPlanTable() const
    {
        SQLite::Database db(session.databasePath().toStdString(), SQLite::OPEN_READWRITE);
        db.exec("DROP TABLE Plan");
    }

    // Runs the grid's delegate on one cell, as the grid does when it paints the row.
    PaintedRow paint(int row, const QRect& bounds) const
    {
        RecordingDevice device;
        {
            QPainter painter(&device);
            QStyleOptionViewItem option;
            option.rect = bounds;
            option.widget = grid;
            option.state = QStyle::State_Enabled;
            grid->itemDelegate()->paint(&painter, option, grid->model()->index(row, 0));
        }
        return {device.record().fills, device.record().texts};
    }

    TestSession f;
    Session& session;
    ReportPage page;
    QTableView* grid = nullptr;
    QLabel* title = nullptr;
    QToolButton* prev = nullptr;
    QToolButton* next = nullptr;
    QToolButton* now = nullptr;
    QToolButton* close = nullptr;
};

// The sixteen rows for the given month and year texts.
QStringList expectedRows(const QStringList& month, const QStringList& year, int planYear)
{
    return {QString(),
            QStringLiteral("Arbeitstage: ") + month[0],
            QStringLiteral("Arbeitsstunden: ") + month[1],
            QString(),
            QStringLiteral("Frei: ") + month[2] + QStringLiteral(" Tage"),
            QStringLiteral("Urlaub: ") + month[3] + QStringLiteral(" Tage"),
            QStringLiteral("Krank: ") + month[4] + QStringLiteral(" Tage"),
            QString(),
            QStringLiteral("Jahresauswertung ") + QString::number(planYear),
            QString(),
            QStringLiteral("Arbeitstage: ") + year[0],
            QStringLiteral("Arbeitsstunden: ") + year[1],
            QString(),
            QStringLiteral("Frei: ") + year[2] + QStringLiteral(" Tage"),
            QStringLiteral("Urlaub: ") + year[3] + QStringLiteral(" Tage"),
            QStringLiteral("Krank: ") + year[4] + QStringLiteral(" Tage")};
}

const QStringList Nothing = {"0", "0,00", "0", "0", "0"};

} // namespace

class TestAppReport : public QObject
{
    Q_OBJECT

private slots:
    void gridLayout()
    {
        TestSession f;
        ReportPage page(f.open());
        QTableView* grid = child<QTableView>(&page, "StringGrid_Report");
        QCOMPARE(grid->model()->columnCount(), 1);
        QCOMPARE(grid->model()->rowCount(), 16);
        QCOMPARE(grid->columnWidth(0), 400);
        QVERIFY(!grid->horizontalHeader()->isVisible());
        QVERIFY(!grid->verticalHeader()->isVisible());
        QVERIFY(!grid->showGrid());
        QCOMPARE(grid->selectionMode(), QAbstractItemView::NoSelection);
        QVERIFY(grid->editTriggers() == QAbstractItemView::NoEditTriggers);
        QCOMPARE(grid->font().pixelSize(), 16);
        QLabel* title = child<QLabel>(&page, "LabelReportTitle");
        QCOMPARE(title->text(), QStringLiteral("Auswertung"));

        page.resize(774, 563);
        page.show();
        f.session->setMonth(2014, 5);
        page.enter();
        // The sixteen and the working-time law's hints and free Sundays, each after a gap.
        QCOMPARE(grid->model()->rowCount(), 20);
        QCOMPARE(grid->rowHeight(19), 24);
        QCOMPARE(grid->columnWidth(0), grid->width() - 14);
        QCOMPARE(title->text(), QStringLiteral("Auswertung Mai 2014"));
    }

    void emptyMonthAndYear()
    {
        ReportFixture f;
        f.open(2014, 5);
        QCOMPARE(f.texts(), expectedRows(Nothing, Nothing, 2014));
        QVERIFY(f.f.dialogs.messages.isEmpty());
    }

    void countsAndSums()
    {
        ReportFixture f;
        // Five work days whose hours add up to 32,45; the empty text adds nothing.
        const QStringList hours = {"8", "8,5", "8.5", "7:45", ""};
        for (int i = 0; i < hours.size(); ++i)
            f.store(QDate(2014, 5, 5 + i), QStringLiteral("A"), hours[i]);
        f.store(QDate(2014, 5, 12), QStringLiteral(" A "), QStringLiteral("1"));
        f.store(QDate(2014, 5, 13), QStringLiteral("a"), QStringLiteral("100"));
        f.store(QDate(2014, 5, 14), QStringLiteral("X"), QStringLiteral("100"));
        f.store(QDate(2014, 5, 15), QStringLiteral("F"), QStringLiteral("100"));
        f.store(QDate(2014, 5, 16), QStringLiteral("U"));
        f.store(QDate(2014, 5, 17), QStringLiteral("U"));
        f.store(QDate(2014, 5, 18), QStringLiteral(" K"));
        f.store(QDate(2014, 5, 19), QString());
        f.store(QDate(2014, 3, 3), QStringLiteral("A"), QStringLiteral("160,5"));
        f.store(QDate(2014, 11, 3), QStringLiteral("F"));
        f.store(QDate(2015, 5, 5), QStringLiteral("A"), QStringLiteral("8"));
        f.open(2014, 5);
        QCOMPARE(f.texts(), expectedRows({"6", "33,45", "1", "2", "1"}, {"7", "193,95", "2", "2", "1"}, 2014));
    }

    // Texts that hold no number count the work day and add no hours.
    void hoursWithoutNumber()
    {
        ReportFixture f;
        const QStringList hours = {",", "   ", " , ", "acht", "1,2,3"};
        for (int i = 0; i < hours.size(); ++i)
            f.store(QDate(2014, 5, 5 + i), QStringLiteral("A"), hours[i]);
        f.open(2014, 5);
        QCOMPARE(f.texts().mid(1, 2), (QStringList{"Arbeitstage: 5", "Arbeitsstunden: 0,00"}));
        QVERIFY(f.f.dialogs.messages.isEmpty());
    }

    void negativeSumsShowZero_data()
    {
        QTest::addColumn<QStringList>("hours");
        QTest::addColumn<QString>("shown");
        QTest::newRow("below zero") << QStringList{"8", "-20"} << "0,00";
        QTest::newRow("exactly zero") << QStringList{"-8", "8"} << "0,00";
        QTest::newRow("above zero") << QStringList{"-8", "8,25"} << "0,25";
    }
    void negativeSumsShowZero()
    {
        QFETCH(QStringList, hours);
        QFETCH(QString, shown);
        ReportFixture f;
        for (int i = 0; i < hours.size(); ++i)
            f.store(QDate(2014, 5, 5 + i), QStringLiteral("A"), hours[i]);
        f.open(2014, 5);
        QCOMPARE(f.text(2), QStringLiteral("Arbeitsstunden: ") + shown);
        QCOMPARE(f.text(11), QStringLiteral("Arbeitsstunden: ") + shown);
    }

    // The year section runs from 1 January to 31 December of the shown month's year.
    void yearRange_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QStringList>("monthCounts");
        QTest::newRow("January") << 1 << QStringList{"0", "0,00", "1", "0", "0"};
        QTest::newRow("December") << 12 << QStringList{"0", "0,00", "0", "1", "0"};
    }
    void yearRange()
    {
        QFETCH(int, month);
        QFETCH(QStringList, monthCounts);
        ReportFixture f;
        f.store(QDate(2014, 12, 31), QStringLiteral("A"));
        f.store(QDate(2015, 1, 1), QStringLiteral("F"));
        f.store(QDate(2015, 12, 31), QStringLiteral("U"));
        f.store(QDate(2016, 1, 1), QStringLiteral("K"));
        f.open(2015, month);
        QCOMPARE(f.texts(), expectedRows(monthCounts, {"0", "0,00", "1", "1", "0"}, 2015));
    }

    void cursorButtonsWrapTheYear()
    {
        ReportFixture f;
        f.store(QDate(2015, 1, 5), QStringLiteral("K"));
        f.open(2014, 12);
        f.next->click();
        QCOMPARE(f.title->text(), QStringLiteral("Auswertung Januar 2015"));
        QCOMPARE(f.texts(), expectedRows({"0", "0,00", "0", "0", "1"}, {"0", "0,00", "0", "0", "1"}, 2015));
        f.prev->click();
        QCOMPARE(f.title->text(), QStringLiteral("Auswertung Dezember 2014"));
        QCOMPARE(f.session.month().month, 12);
        QCOMPARE(f.session.month().year, 2014);
        QCOMPARE(f.texts(), expectedRows(Nothing, Nothing, 2014));
        f.now->click();
        const QDate today = Clock::today();
        QCOMPARE(f.session.month().month, today.month());
        QCOMPARE(f.session.month().year, today.year());
        QCOMPARE(f.title->text(), QStringLiteral("Auswertung ") + MonthNames[today.month()] + QLatin1Char(' ') +
                                      QString::number(today.year()));
        QCOMPARE(f.text(8), QStringLiteral("Jahresauswertung ") + QString::number(today.year()));
        QVERIFY(f.f.dialogs.messages.isEmpty());
    }

    // "Startseite" asks for the start page and leaves the rows; the back key empties their texts and keeps the
    // sixteen rows. Either way the next entry fills the page anew.
    void leavingThePage_data()
    {
        QTest::addColumn<bool>("byBackKey");
        QTest::newRow("Startseite") << false;
        QTest::newRow("back key") << true;
    }
    void leavingThePage()
    {
        QFETCH(bool, byBackKey);
        ReportFixture f;
        QSignalSpy requests(&f.page, &Page::pageRequested);
        f.store(QDate(2014, 5, 5), QStringLiteral("F"));
        f.open(2014, 5);
        if (byBackKey) {
            f.page.leaveByBackKey();
            QCOMPARE(f.texts(), QStringList(16, QString()));
            // The sixteen rows and the working-time law's.
            QCOMPARE(f.allRows(), QStringList(20, QString()));
            QVERIFY(requests.isEmpty());
        } else {
            f.close->click();
            QCOMPARE(requests.size(), 1);
            QCOMPARE(requests.at(0).at(0).value<PageId>(), PageId::Start);
            QCOMPARE(f.text(4), QStringLiteral("Frei: 1 Tage"));
        }
        f.store(QDate(2014, 5, 6), QStringLiteral("F"));
        f.page.enter();
        QCOMPARE(f.text(4), QStringLiteral("Frei: 2 Tage"));
        QCOMPARE(f.text(13), QStringLiteral("Frei: 2 Tage"));
    }

    void failingSelectWritesNoCell()
    {
        ReportFixture f;
        f.store(QDate(2014, 5, 5), QStringLiteral("A"));
        f.open(2014, 5);
        f.dropPlanTable();
        f.next->click();
        QCOMPARE(f.f.dialogs.messages.size(), 1);
        QVERIFY(f.f.dialogs.messages.first().contains(QStringLiteral("Plan")));
        QCOMPARE(f.title->text(), QStringLiteral("Auswertung Juni 2014"));
        QCOMPARE(f.texts(), QStringList(16, QString()));
    }

    void paintedRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<qreal>("textLeft");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<quint32>("textColor");
        QTest::addColumn<quint32>("badge"); // 0: no badge
        QTest::newRow("empty row") << 0 << 36.0 << 16 << PlanColors::NormalText << quint32(0);
        QTest::newRow("work days") << 1 << 36.0 << 16 << PlanColors::NormalText << PlanColors::KennungA;
        QTest::newRow("hours") << 2 << 36.0 << 16 << PlanColors::NormalText << PlanColors::KennungA;
        QTest::newRow("days off") << 4 << 36.0 << 16 << PlanColors::NormalText << PlanColors::KennungF;
        QTest::newRow("vacation") << 5 << 36.0 << 16 << PlanColors::NormalText << PlanColors::KennungU;
        QTest::newRow("sick") << 6 << 36.0 << 16 << PlanColors::NormalText << PlanColors::KennungK;
        QTest::newRow("year heading") << 8 << 12.0 << 18 << PlanColors::TodayText << quint32(0);
        QTest::newRow("year work days") << 10 << 36.0 << 16 << PlanColors::NormalText << PlanColors::KennungA;
        QTest::newRow("year hours") << 11 << 36.0 << 16 << PlanColors::NormalText << PlanColors::KennungA;
        QTest::newRow("year days off") << 13 << 36.0 << 16 << PlanColors::NormalText << PlanColors::KennungF;
        QTest::newRow("year vacation") << 14 << 36.0 << 16 << PlanColors::NormalText << PlanColors::KennungU;
        QTest::newRow("year sick") << 15 << 36.0 << 16 << PlanColors::NormalText << PlanColors::KennungK;
    }
    void paintedRows()
    {
        QFETCH(int, row);
        QFETCH(qreal, textLeft);
        QFETCH(int, pixelSize);
        QFETCH(quint32, textColor);
        QFETCH(quint32, badge);
        ReportFixture f;
        // The sixteen rows alone: the working-time law's would stand between the month's and the year's.
        saveLawCheckEnabled(f.session.database(), false);
        f.open(2014, 5);
        // The badges belong to the rows, not to the identifier-colour setting.
        f.setKennFarben(false);

        const PaintedRow drawn = f.paint(row, QRect(0, 48, 486, 24));
        QList<QPair<QRectF, QColor>> fills;
        for (const RecordedFill& fill : drawn.fills)
            fills.append({fill.rect, fill.color});
        QList<QPair<QRectF, QColor>> expected = {{QRectF(0, 48, 486, 24), QColor(Qt::white)}};
        if (badge != 0)
            expected.append({QRectF(12, 52, 16, 16), QColor::fromRgba(badge)});
        QCOMPARE(fills, expected);

        const QString text = f.text(row);
        if (text.isEmpty()) {
            QVERIFY(drawn.texts.isEmpty());
            return;
        }
        QCOMPARE(drawn.texts.size(), 1);
        QCOMPARE(drawn.texts.first().text, text);
        QCOMPARE(drawn.texts.first().baseline.x(), textLeft);
        QVERIFY(drawn.texts.first().baseline.y() > 48 && drawn.texts.first().baseline.y() <= 72);
        QCOMPARE(drawn.texts.first().pixelSize, pixelSize);
        QCOMPARE(drawn.texts.first().color, QColor::fromRgba(textColor));
    }

    // A failed fill leaves sixteen empty rows that still carry their badges, also with the identifier colours
    // switched off.
    void badgesAfterAFailedFill()
    {
        ReportFixture f;
        f.setKennFarben(false);
        f.dropPlanTable();
        f.open(2014, 5);
        QCOMPARE(f.f.dialogs.messages.size(), 1);
        QCOMPARE(f.texts(), QStringList(16, QString()));

        QTableView* grid = f.grid;
        const QImage image = grid->viewport()->grab().toImage();
        auto at = [&](int row, int x, int dy) {
            const QRect cell = grid->visualRect(grid->model()->index(row, 0));
            return image.pixel(cell.left() + x, cell.top() + dy);
        };
        // The badge of row 4 covers x 12 to 27 and the rows 4 to 19 of its cell, and nothing around it.
        QCOMPARE(at(4, 12, 4), PlanColors::KennungF);
        QCOMPARE(at(4, 27, 19), PlanColors::KennungF);
        QCOMPARE(at(4, 11, 12), PlanColors::White);
        QCOMPARE(at(4, 28, 12), PlanColors::White);
        QCOMPARE(at(4, 20, 3), PlanColors::White);
        QCOMPARE(at(4, 20, 20), PlanColors::White);
        QCOMPARE(at(1, 20, 12), PlanColors::KennungA);
        QCOMPARE(at(6, 20, 12), PlanColors::KennungK);
        QCOMPARE(at(14, 20, 12), PlanColors::KennungU);
        QCOMPARE(at(7, 20, 12), PlanColors::White);
    }

    // A model from 1 March 2014 (Mo-Fr 8 h, 30 days) in Berlin, where March has no holiday: 21 work days give
    // 168 h; 18 worked, one of vacation and one empty give -8 h; "Übertrag" 20,5 h, shown among the year's
    // bookings, brings the account to +12,50.
    // From March to December the target is 1680 h (218 weekdays less 8 holidays): the year's balance is -8 h less
    // the 1512 h of April to December, which have no entry. The "U" on a Saturday uses no day.
    void accountRows()
    {
        ReportFixture f;
        PlanDatabase& db = f.session.database();
        // The working-time law's rows, which would follow these, are another test's.
        f.storeMarch2014Account();
        f.open(2014, 3);

        QStringList expected = expectedRows({"19", "152,00", "0", "2", "0"}, {"19", "152,00", "0", "2", "0"}, 2014);
        expected.insert(7, QString());
        expected.insert(8, QStringLiteral("Sollstunden: 168,00"));
        expected.insert(9, QStringLiteral("Saldo bis heute: -8,00"));
        expected.insert(10, QStringLiteral("Arbeitszeitkonto: +12,50"));
        expected << QString() << QStringLiteral("Sollstunden: 1680,00") << QStringLiteral("Saldo bis heute: -1520,00")
                 << QStringLiteral("Buchungen Stunden: +20,50") << QString() << QStringLiteral("Urlaubsanspruch: 30")
                 << QStringLiteral("Resturlaub Vorjahr: 0") << QStringLiteral("Buchungen Urlaub: 0")
                 << QStringLiteral("Urlaub genommen (angerechnete Tage): 1")
                 << QStringLiteral("Urlaub geplant (angerechnete Tage): 0") << QStringLiteral("Verfallen: 0")
                 << QStringLiteral("Resturlaub: 29") << QStringLiteral("Urlaub an arbeitsfreien Tagen: 1");
        QCOMPARE(f.allRows(), expected);
        QVERIFY(f.f.dialogs.messages.isEmpty());

        // The rows keep the report's look: the heading moved down with the month's rows, hours carry the badge
        // of work, vacation days that of vacation.
        const QRect cell(0, 48, 486, 24);
        QCOMPARE(f.paint(12, cell).texts.first().color, QColor::fromRgba(PlanColors::TodayText));
        QCOMPARE(f.paint(8, cell).fills.last().color, QColor::fromRgba(PlanColors::KennungA));
        QCOMPARE(f.paint(int(expected.indexOf("Resturlaub: 29")), cell).fills.last().color,
                 QColor::fromRgba(PlanColors::KennungU));
        QCOMPARE(f.paint(int(expected.indexOf("Buchungen Stunden: +20,50")), cell).fills.last().color,
                 QColor::fromRgba(PlanColors::KennungA));
        // All of it can be scrolled into the window.
        f.grid->scrollToBottom();
        const QRect lastRow = f.grid->visualRect(f.grid->model()->index(int(expected.size()) - 1, 0));
        QVERIFY(lastRow.top() >= 0 && lastRow.bottom() <= f.grid->viewport()->rect().bottom());

        // Without a model the report is the sixteen rows again.
        deleteWorkModelVersion(db, QDate(2014, 3, 1));
        f.page.enter();
        QCOMPARE(f.allRows(), expectedRows({"19", "152,00", "0", "2", "0"}, {"19", "152,00", "0", "2", "0"}, 2014));
        QCOMPARE(f.paint(8, cell).texts.first().color, QColor::fromRgba(PlanColors::TodayText));
    }

    // A booking another program wrote with a decimal point is left out of the account: the account of the other
    // rows shows, a last line says it is incomplete, and the row is named once for each entry of the page.
    void unreadableBookingIsLeftOut()
    {
        ReportFixture f;
        f.storeMarch2014Account();
        f.execElsewhere(
            "INSERT INTO Kontobuchung (Datum, Art, Wert, Text) VALUES ('2014-03-05', 'S', '8.5', 'Fehler')");
        f.open(2014, 3);

        const QStringList rows = f.allRows();
        QCOMPARE(rows.mid(7, 4),
                 QStringList({QString(), QStringLiteral("Sollstunden: 168,00"),
                              QStringLiteral("Saldo bis heute: -8,00"), QStringLiteral("Arbeitszeitkonto: +12,50")}));
        QVERIFY2(rows.contains(QStringLiteral("Resturlaub: 29")), qPrintable(rows.join(QLatin1Char('\n'))));
        QCOMPARE(rows.last(), QStringLiteral("Arbeitszeitkonto unvollständig: 1 Buchung kann nicht gelesen werden."));
        const QStringList reported = {
            QStringLiteral("Arbeitszeitkonto unvollständig: 1 Buchung kann nicht gelesen werden.")};
        QCOMPARE(f.f.dialogs.messages, reported);
        QVERIFY2(f.f.dialogs.informativeTexts.first().startsWith(
                     QStringLiteral("Die Kontobuchung vom \"2014-03-05\" kann nicht gelesen werden. Feld \"Wert\"")),
                 qPrintable(f.f.dialogs.informativeTexts.first()));

        // Moving through the months reads the account again without asking the user again; the next entry does.
        f.next->click();
        f.prev->click();
        QCOMPARE(f.allRows(), rows);
        QCOMPARE(f.f.dialogs.messages, reported);
        f.page.enter();
        QCOMPARE(f.f.dialogs.messages, reported + reported);
    }

    void columnFollowsTheWidth()
    {
        ReportFixture f;
        f.open(2014, 5);
        f.page.resize(500, 563);
        QCOMPARE(f.grid->width(), 500);
        QCOMPARE(f.grid->columnWidth(0), 486);
    }

    // The month's days with a rule of the working-time law named stand below the month's rows, the year's free
    // Sundays below the year's, while "Arbeitszeitgesetz prüfen" is on, read anew on every entry. With a model
    // the month's hints follow its account.
    void workingTimeLawRows()
    {
        ReportFixture f;
        // 08:00-16:30 with 8,5 hours leaves no break; a Sunday's work costs a free Sunday, wherever in the year.
        f.store(QDate(2014, 5, 2), QStringLiteral("A"), QStringLiteral("8,5"));
        f.store(QDate(2014, 5, 3), QStringLiteral("A"), QStringLiteral("9"));
        f.store(QDate(2014, 5, 4), QStringLiteral("A"), QStringLiteral("6"));
        f.store(QDate(2014, 11, 30), QStringLiteral("A"), QStringLiteral("9"));
        f.store(QDate(2014, 6, 1), QStringLiteral("F"));
        f.open(2014, 5);
        QStringList expected = expectedRows({"3", "23,50", "0", "0", "0"}, {"4", "32,50", "1", "0", "0"}, 2014);
        expected.insert(7, QString());
        expected.insert(8, QStringLiteral("Hinweise Arbeitszeitgesetz: 2"));
        expected << QString() << QStringLiteral("Freie Sonntage: 50 von 52");
        QCOMPARE(f.allRows(), expected);

        saveLawCheckEnabled(f.f.session->database(), false);
        f.page.enter();
        QCOMPARE(f.grid->model()->rowCount(), 16);
        QCOMPARE(f.texts()[1], QStringLiteral("Arbeitstage: 3"));
        saveLawCheckEnabled(f.f.session->database(), true);
        f.open(2014, 6);
        const QStringList june = f.allRows();
        QCOMPARE(june.mid(7, 4), (QStringList{QString(), QStringLiteral("Hinweise Arbeitszeitgesetz: 0"), QString(),
                                              QStringLiteral("Jahresauswertung 2014")}));
        QCOMPARE(june.last(), QStringLiteral("Freie Sonntage: 50 von 52"));

        // March has no day with a hint: 08:00-16:30 with 8,0 hours keeps the break.
        f.storeMarch2014Account();
        saveLawCheckEnabled(f.f.session->database(), true);
        f.open(2014, 3);
        const QStringList rows = f.allRows();
        const int heading = int(rows.indexOf(QStringLiteral("Jahresauswertung 2014")));
        QCOMPARE(rows.mid(heading - 4, 4), (QStringList{QStringLiteral("Arbeitszeitkonto: +12,50"), QString(),
                                                        QStringLiteral("Hinweise Arbeitszeitgesetz: 0"), QString()}));
    }
};

QTEST_MAIN(TestAppReport)
#include "test_app_report.moc"
