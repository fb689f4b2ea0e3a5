// The month and year report through the real window: counts, sums, the year range, painting and failures.

#include "FormFixture.h"
#include "PaintRecorder.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QToolButton>
#include <SQLiteCpp/Database.h>

namespace {

void openReport(FormFixture& f, int year, int month)
{
    PlanYear = year;
    PlanMonth = month;
    if (f.form->TabControl1->currentIndex() == 4)
        f.form->ShowReport();
    else
        f.form->TabControl1->setCurrentIndex(4);
}

QStringList reportTexts(FormFixture& f)
{
    QStringList texts;
    for (int row = 0; row < f.form->StringGrid_Report->rowCount(); ++row)
        texts << Cells(f.form->StringGrid_Report, 0, row);
    return texts;
}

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
        FormFixture f;
        f.open();
        QTableWidget* grid = f.form->StringGrid_Report;
        QCOMPARE(grid->columnCount(), 1);
        QCOMPARE(grid->columnWidth(0), 400);
        QVERIFY(!grid->horizontalHeader()->isVisible());
        QVERIFY(!grid->showGrid());
        QCOMPARE(grid->selectionMode(), QAbstractItemView::NoSelection);
        QVERIFY(grid->editTriggers() == QAbstractItemView::NoEditTriggers);
        QCOMPARE(grid->font().pixelSize(), 16);
        openReport(f, 2014, 5);
        QCOMPARE(grid->rowCount(), 16);
        QCOMPARE(grid->rowHeight(15), 24);
        QCOMPARE(f.form->LabelReportTitle->text(), QStringLiteral("Auswertung Mai 2014"));
    }

    void emptyMonthAndYear()
    {
        FormFixture f;
        f.open();
        openReport(f, 2014, 5);
        QCOMPARE(reportTexts(f), expectedRows(Nothing, Nothing, 2014));
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void countsAndSums()
    {
        FormFixture f;
        f.open();
        // Five work days whose hours add up to 32,45; the empty text adds nothing.
        const QStringList hours = {"8", "8,5", "8.5", "7:45", ""};
        for (int i = 0; i < hours.size(); ++i)
            f.store(QDate(2014, 5, 5 + i), QStringLiteral("A"), QString(), hours[i]);
        f.store(QDate(2014, 5, 12), QStringLiteral(" A "), QString(), QStringLiteral("1"));
        f.store(QDate(2014, 5, 13), QStringLiteral("a"), QString(), QStringLiteral("100"));
        f.store(QDate(2014, 5, 14), QStringLiteral("X"), QString(), QStringLiteral("100"));
        f.store(QDate(2014, 5, 15), QStringLiteral("F"), QString(), QStringLiteral("100"));
        f.store(QDate(2014, 5, 16), QStringLiteral("U"));
        f.store(QDate(2014, 5, 17), QStringLiteral("U"));
        f.store(QDate(2014, 5, 18), QStringLiteral(" K"));
        f.store(QDate(2014, 5, 19), QString());
        f.store(QDate(2014, 3, 3), QStringLiteral("A"), QString(), QStringLiteral("160,5"));
        f.store(QDate(2014, 11, 3), QStringLiteral("F"));
        f.store(QDate(2015, 5, 5), QStringLiteral("A"), QString(), QStringLiteral("8"));
        openReport(f, 2014, 5);
        QCOMPARE(reportTexts(f), expectedRows({"6", "33,45", "1", "2", "1"}, {"7", "193,95", "2", "2", "1"}, 2014));
    }

    // Texts that hold no number count the work day and add no hours.
    void hoursWithoutNumber()
    {
        FormFixture f;
        f.open();
        const QStringList hours = {",", "   ", " , ", "acht", "1,2,3"};
        for (int i = 0; i < hours.size(); ++i)
            f.store(QDate(2014, 5, 5 + i), QStringLiteral("A"), QString(), hours[i]);
        openReport(f, 2014, 5);
        QCOMPARE(reportTexts(f).mid(1, 2), (QStringList{"Arbeitstage: 5", "Arbeitsstunden: 0,00"}));
        QVERIFY(f.dialogs.messages.isEmpty());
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
        FormFixture f;
        f.open();
        for (int i = 0; i < hours.size(); ++i)
            f.store(QDate(2014, 5, 5 + i), QStringLiteral("A"), QString(), hours[i]);
        openReport(f, 2014, 5);
        QCOMPARE(Cells(f.form->StringGrid_Report, 0, 2), QStringLiteral("Arbeitsstunden: ") + shown);
        QCOMPARE(Cells(f.form->StringGrid_Report, 0, 11), QStringLiteral("Arbeitsstunden: ") + shown);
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
        FormFixture f;
        f.open();
        f.store(QDate(2014, 12, 31), QStringLiteral("A"));
        f.store(QDate(2015, 1, 1), QStringLiteral("F"));
        f.store(QDate(2015, 12, 31), QStringLiteral("U"));
        f.store(QDate(2016, 1, 1), QStringLiteral("K"));
        openReport(f, 2015, month);
        QCOMPARE(reportTexts(f), expectedRows(monthCounts, {"0", "0,00", "1", "1", "0"}, 2015));
    }

    void cursorButtonsWrapTheYear()
    {
        FormFixture f;
        f.open();
        f.store(QDate(2015, 1, 5), QStringLiteral("K"));
        openReport(f, 2014, 12);
        f.form->btnReportNext->click();
        QCOMPARE(f.form->LabelReportTitle->text(), QStringLiteral("Auswertung Januar 2015"));
        QCOMPARE(reportTexts(f), expectedRows({"0", "0,00", "0", "0", "1"}, {"0", "0,00", "0", "0", "1"}, 2015));
        f.form->btnReportPrev->click();
        QCOMPARE(f.form->LabelReportTitle->text(), QStringLiteral("Auswertung Dezember 2014"));
        QCOMPARE(reportTexts(f), expectedRows(Nothing, Nothing, 2014));
        f.form->ButtonReportNow->click();
        const QDate today = QDate::currentDate();
        QCOMPARE(PlanMonth, today.month());
        QCOMPARE(PlanYear, today.year());
        QCOMPARE(Cells(f.form->StringGrid_Report, 0, 8),
                 QStringLiteral("Jahresauswertung ") + QString::number(today.year()));
    }

    void failingSelectWritesNoCell()
    {
        FormFixture f;
        f.open();
        f.store(QDate(2014, 5, 5), QStringLiteral("A"));
        openReport(f, 2014, 5);
        {
            SQLite::Database db(PlanDatabasePath.toStdString(), SQLite::OPEN_READWRITE);
            db.exec("DROP TABLE Plan");
        }
        f.form->btnReportNext->click();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages.first().contains(QStringLiteral("Plan")));
        QCOMPARE(f.form->LabelReportTitle->text(), QStringLiteral("Auswertung Juni 2014"));
        QCOMPARE(reportTexts(f), QStringList(16, QString()));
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
        FormFixture f;
        f.open();
        openReport(f, 2014, 5);
        // The badges belong to the rows, not to the identifier-colour setting.
        PlanSetup.KennFarben = false;

        RecordingDevice device;
        {
            QPainter painter(&device);
            f.form->StringGrid_ReportDrawColumnCell(f.form->StringGrid_Report, &painter, 0, QRect(0, 48, 486, 24), row);
        }
        const RecordingEngine& drawn = device.record();
        QList<QPair<QRectF, QColor>> fills;
        for (const RecordedFill& fill : drawn.fills)
            fills.append({fill.rect, fill.color});
        QList<QPair<QRectF, QColor>> expected = {{QRectF(0, 48, 486, 24), QColor(Qt::white)}};
        if (badge != 0)
            expected.append({QRectF(12, 52, 16, 16), QColor::fromRgba(badge)});
        QCOMPARE(fills, expected);

        const QString text = Cells(f.form->StringGrid_Report, 0, row);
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

    void otherColumnsAreNotPainted()
    {
        FormFixture f;
        f.open();
        RecordingDevice device;
        {
            QPainter painter(&device);
            f.form->StringGrid_ReportDrawColumnCell(f.form->StringGrid_Report, &painter, 1, QRect(0, 0, 100, 24), 1);
        }
        QVERIFY(device.record().fills.isEmpty());
        QVERIFY(device.record().texts.isEmpty());
    }

    // A failed fill leaves sixteen empty rows that still carry their badges, also with the identifier colours
    // switched off.
    void badgesAfterAFailedFill()
    {
        FormFixture f;
        f.open();
        PlanSetup.KennFarben = false;
        {
            SQLite::Database db(PlanDatabasePath.toStdString(), SQLite::OPEN_READWRITE);
            db.exec("DROP TABLE Plan");
        }
        openReport(f, 2014, 5);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(reportTexts(f), QStringList(16, QString()));

        QTableWidget* grid = f.form->StringGrid_Report;
        const QImage image = grid->viewport()->grab().toImage();
        auto at = [&](int row, int x, int dy) {
            const QRect cell = grid->visualItemRect(grid->item(row, 0));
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

    void columnFollowsTheWidth()
    {
        FormFixture f;
        f.open();
        openReport(f, 2014, 5);
        f.form->resize(500, 563);
        QCOMPARE(f.form->StringGrid_Report->width(), 500);
        QCOMPARE(f.form->StringGrid_Report->columnWidth(0), 486);
    }
};

QTEST_MAIN(TestAppReport)
#include "test_app_report.moc"
