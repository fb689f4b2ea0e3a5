// The month overview through the real window: its cells, its painting, its buttons and its failures.

#include "FormFixture.h"
#include "PaintRecorder.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QToolButton>
#include <SQLiteCpp/Database.h>

namespace {

// What the draw handler paints into one cell of the given bounds.
struct PaintedCell
{
    QList<RecordedFill> fills;
    QList<RecordedText> texts;
    QList<RecordedLine> lines;
};

PaintedCell paintCell(TForm_Dienstbogen& form, int row, int column = 0, const QRect& bounds = QRect(0, 0, 486, 60))
{
    RecordingDevice device;
    {
        QPainter painter(&device);
        form.StringGrid_ViewDrawColumnCell(form.StringGrid_View, &painter, column, bounds, row);
    }
    return {device.record().fills, device.record().texts, device.record().lines};
}

// The card line a text baseline lies in (1 date, 2 identifier, 3 remark or holiday), 0 for none of them.
int cardLine(const RecordedText& text)
{
    const qreal y = text.baseline.y();
    if (y > 0 && y <= 20)
        return 1;
    if (y > 22 && y <= 38)
        return 2;
    if (y > 40 && y <= 56)
        return 3;
    return 0;
}

void openOverview(FormFixture& f, int year, int month)
{
    PlanYear = year;
    PlanMonth = month;
    if (f.form->TabControl1->currentIndex() == 3)
        f.form->ShowOverview();
    else
        f.form->TabControl1->setCurrentIndex(3);
}

QString viewCell(FormFixture& f, int col, int row)
{
    return Cells(f.form->StringGrid_View, col, row);
}

void writeRaw(const char* sql)
{
    SQLite::Database db(PlanDatabasePath.toStdString(), SQLite::OPEN_READWRITE);
    db.exec(sql);
}

} // namespace

class TestAppView : public QObject
{
    Q_OBJECT

private slots:
    void gridLayout()
    {
        FormFixture f;
        f.open();
        QTableWidget* grid = f.form->StringGrid_View;
        QCOMPARE(grid->columnCount(), 3);
        QCOMPARE(grid->columnWidth(0), 400);
        QVERIFY(grid->isColumnHidden(1));
        QVERIFY(grid->isColumnHidden(2));
        QVERIFY(!grid->horizontalHeader()->isVisible());
        QVERIFY(!grid->showGrid());
        QCOMPARE(grid->selectionMode(), QAbstractItemView::NoSelection);
        QVERIFY(grid->editTriggers() == QAbstractItemView::NoEditTriggers);
        QCOMPARE(grid->font().pixelSize(), 14);
        QCOMPARE(grid->font().family(), QStringLiteral("Arial"));
        f.store(QDate(2014, 5, 5), QStringLiteral("A"));
        openOverview(f, 2014, 5);
        QCOMPARE(grid->rowHeight(0), 60);
        QCOMPARE(grid->columnWidth(0), grid->width() - 14);
    }

    void monthWithoutEntriesHasNoRows()
    {
        FormFixture f;
        f.open();
        f.store(QDate(2014, 4, 30), QStringLiteral("A"));
        f.store(QDate(2014, 6, 1), QStringLiteral("F"));
        openOverview(f, 2014, 4);
        QCOMPARE(f.form->StringGrid_View->rowCount(), 1);
        f.form->btnViewNext->click();
        QCOMPARE(f.form->LabelView->text(), QStringLiteral("Übersicht Mai 2014"));
        QCOMPARE(f.form->StringGrid_View->rowCount(), 0);
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void cellTexts_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("kennung");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("letter");
        QTest::newRow("work day") << QDate(2014, 5, 5) << "A"
                                  << ""
                                  << "Mo 05.05.2014\r\nA | 08:00-16:30 | 8,5 Std | Büro\r\n"
                                  << "A";
        QTest::newRow("day off with remark") << QDate(2014, 5, 8) << "F"
                                             << "frei"
                                             << "Do 08.05.2014\r\nF\r\nfrei\r\n"
                                             << "F";
        QTest::newRow("identifier with blanks") << QDate(2014, 5, 6) << " A"
                                                << "Termin"
                                                << "Di 06.05.2014\r\nA | 08:00-16:30 | 8,5 Std | Büro\r\nTermin\r\n"
                                                << "A";
        QTest::newRow("lowercase is no work day") << QDate(2014, 5, 7) << "a"
                                                  << ""
                                                  << "Mi 07.05.2014\r\na\r\n"
                                                  << "a";
        QTest::newRow("remark only") << QDate(2014, 5, 11) << ""
                                     << "Notiz"
                                     << "So 11.05.2014\r\n\r\nNotiz\r\n"
                                     << "";
        QTest::newRow("nothing but the day") << QDate(2014, 5, 31) << ""
                                             << ""
                                             << "Sa 31.05.2014\r\n\r\n"
                                             << "";
    }
    void cellTexts()
    {
        QFETCH(QDate, date);
        QFETCH(QString, kennung);
        QFETCH(QString, remark);
        QFETCH(QString, card);
        QFETCH(QString, letter);
        FormFixture f;
        f.open();
        f.store(date, kennung, remark);
        openOverview(f, 2014, 5);
        QCOMPARE(f.form->StringGrid_View->rowCount(), 1);
        QCOMPARE(viewCell(f, 0, 0), card);
        QCOMPARE(viewCell(f, 1, 0), date.toString(QStringLiteral("dd")));
        QCOMPARE(viewCell(f, 2, 0), letter);
    }

    void rowsFollowTheDates()
    {
        FormFixture f;
        f.open();
        f.store(QDate(2014, 5, 20), QStringLiteral("U"));
        f.store(QDate(2014, 5, 3), QStringLiteral("K"));
        f.store(QDate(2014, 4, 30), QStringLiteral("A"));
        f.store(QDate(2014, 5, 31), QStringLiteral("F"));
        f.store(QDate(2014, 5, 1), QStringLiteral("F"));
        openOverview(f, 2014, 5);
        QStringList days;
        for (int row = 0; row < f.form->StringGrid_View->rowCount(); ++row)
            days << viewCell(f, 1, row) + viewCell(f, 2, row);
        QCOMPARE(days, (QStringList{"01F", "03K", "20U", "31F"}));
        QCOMPARE(f.form->LabelView->text(), QStringLiteral("Übersicht Mai 2014"));
    }

    void paintedCard_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("kennung");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<bool>("zeigeFeiertage");
        QTest::addColumn<bool>("feiertagsNamen");
        QTest::addColumn<bool>("kennFarben");
        QTest::addColumn<quint32>("background");
        QTest::addColumn<quint32>("dateColor");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<quint32>("band"); // 0: nothing painted in the band

        const quint32 white = PlanColors::White;
        const quint32 weekend = PlanColors::WeekendBackground;
        const quint32 black = PlanColors::NormalText;
        const quint32 red = PlanColors::HolidayText;
        const QString workLine = QStringLiteral("2:A | 08:00-16:30 | 8,5 Std | Büro");
        // 1 May 2014 is a Thursday and a holiday everywhere.
        const QDate mayDay(2014, 5, 1);

        QTest::newRow("work day") << QDate(2014, 5, 5) << "A"
                                  << "" << true << false << true << white << black
                                  << QStringList{"1:Mo 05.05.2014", workLine} << PlanColors::KennungA;
        QTest::newRow("Saturday off with remark")
            << QDate(2014, 5, 10) << "F"
            << "frei" << true << false << true << weekend << black << QStringList{"1:Sa 10.05.2014", "2:F", "3:frei"}
            << PlanColors::KennungF;
        QTest::newRow("Sunday") << QDate(2014, 5, 11) << "U"
                                << "" << true << false << true << weekend << red
                                << QStringList{"1:So 11.05.2014", "2:U"} << PlanColors::KennungU;
        QTest::newRow("trimmed identifier") << QDate(2014, 5, 6) << " K "
                                            << "" << true << false << true << white << black
                                            << QStringList{"1:Di 06.05.2014", "2:K"} << PlanColors::KennungK;
        QTest::newRow("unknown letter") << QDate(2014, 5, 7) << "x"
                                        << "" << true << false << true << white << black
                                        << QStringList{"1:Mi 07.05.2014", "2:x"} << white;
        QTest::newRow("identifier colours off")
            << QDate(2014, 5, 5) << "A"
            << "" << true << false << false << white << black << QStringList{"1:Mo 05.05.2014", workLine} << quint32(0);
        QTest::newRow("holiday name in the third line")
            << mayDay << ""
            << "" << true << true << true << white << red << QStringList{"1:Do 01.05.2014", "3:Maifeiertag"} << white;
        QTest::newRow("remark hides the holiday name")
            << mayDay << "F"
            << "Ausflug" << true << true << true << white << red << QStringList{"1:Do 01.05.2014", "2:F", "3:Ausflug"}
            << PlanColors::KennungF;
        QTest::newRow("holiday without names")
            << mayDay << ""
            << "" << true << false << true << white << red << QStringList{"1:Do 01.05.2014"} << white;
        QTest::newRow("names without holiday marks")
            << mayDay << ""
            << "" << false << true << true << white << red << QStringList{"1:Do 01.05.2014", "3:Maifeiertag"} << white;
        QTest::newRow("holidays off") << mayDay << ""
                                      << "" << false << false << true << white << black
                                      << QStringList{"1:Do 01.05.2014"} << white;
    }
    void paintedCard()
    {
        QFETCH(QDate, date);
        QFETCH(QString, kennung);
        QFETCH(QString, remark);
        QFETCH(bool, zeigeFeiertage);
        QFETCH(bool, feiertagsNamen);
        QFETCH(bool, kennFarben);
        QFETCH(quint32, background);
        QFETCH(quint32, dateColor);
        QFETCH(QStringList, lines);
        QFETCH(quint32, band);
        FormFixture f;
        f.open();
        f.store(date, kennung, remark);
        openOverview(f, 2014, 5);
        PlanSetup.ZeigeFeiertage = zeigeFeiertage;
        PlanSetup.FeiertagsNamen = feiertagsNamen;
        PlanSetup.Region = 2;
        PlanSetup.KennFarben = kennFarben;

        const PaintedCell cell = paintCell(*f.form, 0);

        QList<QPair<QRectF, QColor>> fills;
        for (const RecordedFill& fill : cell.fills)
            fills.append({fill.rect, fill.color});
        QList<QPair<QRectF, QColor>> expectedFills = {{QRectF(12, 0, 474, 59), QColor::fromRgba(background)}};
        if (band != 0)
            expectedFills.append({QRectF(0, 0, 12, 59), QColor::fromRgba(band)});
        QCOMPARE(fills, expectedFills);

        QStringList drawn;
        for (const RecordedText& text : cell.texts) {
            const int line = cardLine(text);
            drawn << QString::number(line) + QLatin1Char(':') + text.text;
            QCOMPARE(text.baseline.x(), 16.0);
            QCOMPARE(text.pixelSize, line == 1 ? 16 : 14);
            QCOMPARE(text.color, QColor::fromRgba(line == 1 ? dateColor : PlanColors::NormalText));
        }
        QCOMPARE(drawn, lines);

        QCOMPARE(cell.lines.size(), 1);
        QCOMPARE(cell.lines.first().line, QLineF(0, 59, 486, 59));
        QCOMPARE(cell.lines.first().color, QColor(Qt::black));
    }

    // Today's colour wins over the Sunday and holiday colour.
    void todayHasItsOwnColour()
    {
        FormFixture f;
        f.open();
        const QDate today = QDate::currentDate();
        f.store(today, QStringLiteral("A"));
        openOverview(f, today.year(), today.month());
        PlanSetup.ZeigeFeiertage = true;
        PlanSetup.Region = 17;
        const PaintedCell cell = paintCell(*f.form, 0);
        QVERIFY(!cell.texts.isEmpty());
        QCOMPARE(cardLine(cell.texts.first()), 1);
        QCOMPARE(cell.texts.first().color, QColor::fromRgba(PlanColors::TodayText));
        QCOMPARE(cell.fills.first().color,
                 QColor::fromRgba(today.dayOfWeek() >= 6 ? PlanColors::WeekendBackground : PlanColors::White));
    }

    void otherColumnsAreNotPainted()
    {
        FormFixture f;
        f.open();
        f.store(QDate(2014, 5, 5), QStringLiteral("A"));
        openOverview(f, 2014, 5);
        for (int column : {1, 2}) {
            const PaintedCell cell = paintCell(*f.form, 0, column);
            QVERIFY(cell.fills.isEmpty() && cell.texts.isEmpty() && cell.lines.isEmpty());
        }
    }

    void paintedPixels()
    {
        FormFixture f;
        f.open();
        f.store(QDate(2014, 5, 9), QStringLiteral("A"));
        f.store(QDate(2014, 5, 10), QStringLiteral("F"));
        openOverview(f, 2014, 5);
        QTableWidget* grid = f.form->StringGrid_View;

        auto pixelsOf = [&](int row) {
            const QImage image = grid->viewport()->grab().toImage();
            const QRect cell = grid->visualItemRect(grid->item(row, 0));
            const int right = cell.right() - 5;
            return QList<QRgb>{image.pixel(cell.left() + 5, cell.top() + 30), image.pixel(right, cell.top() + 30),
                               image.pixel(right, cell.bottom() - 1), image.pixel(right, cell.bottom())};
        };
        const QRgb white = PlanColors::White;
        const QRgb black = PlanColors::NormalText;
        // band, background, last background row, bottom line
        QCOMPARE(pixelsOf(0), (QList<QRgb>{PlanColors::KennungA, white, white, black}));
        const QRgb weekend = PlanColors::WeekendBackground;
        QCOMPARE(pixelsOf(1), (QList<QRgb>{PlanColors::KennungF, weekend, weekend, black}));

        // Without identifier colours the band keeps the grid's own background.
        PlanSetup.KennFarben = false;
        QCOMPARE(pixelsOf(1).first(), grid->palette().color(QPalette::Base).rgba());
    }

    void cursorButtonsWrapTheYear()
    {
        FormFixture f;
        f.open();
        f.store(QDate(2014, 12, 24), QStringLiteral("F"), QStringLiteral("Heiligabend"));
        f.store(QDate(2015, 1, 2), QStringLiteral("U"));
        openOverview(f, 2015, 1);
        QCOMPARE(viewCell(f, 0, 0), QStringLiteral("Fr 02.01.2015\r\nU\r\n"));
        f.form->btnViewPrev->click();
        QCOMPARE(f.form->LabelView->text(), QStringLiteral("Übersicht Dezember 2014"));
        QCOMPARE(PlanMonth, 12);
        QCOMPARE(PlanYear, 2014);
        QCOMPARE(viewCell(f, 0, 0), QStringLiteral("Mi 24.12.2014\r\nF\r\nHeiligabend\r\n"));
        f.form->btnViewNext->click();
        QCOMPARE(f.form->LabelView->text(), QStringLiteral("Übersicht Januar 2015"));
        QCOMPARE(viewCell(f, 2, 0), QStringLiteral("U"));
        f.form->ButtonViewNow->click();
        const QDate today = QDate::currentDate();
        QCOMPARE(PlanMonth, today.month());
        QCOMPARE(PlanYear, today.year());
        QCOMPARE(f.form->LabelView->text(), QStringLiteral("Übersicht ") + MonthNames[today.month()] +
                                                QLatin1Char(' ') + QString::number(today.year()));
    }

    // A row another tool wrote badly: the rows before it stay, the rows from it on are empty and are painted
    // with their bottom line only.
    void unreadableRowKeepsTheRowsBefore()
    {
        FormFixture f;
        f.open();
        f.store(QDate(2014, 5, 2), QStringLiteral("A"));
        f.store(QDate(2014, 5, 20), QStringLiteral("F"));
        f.store(QDate(2014, 5, 30), QStringLiteral("U"));
        writeRaw("INSERT INTO Plan VALUES ('zz', '2014-05-2x', NULL, 'F', NULL, NULL, NULL, NULL, NULL)");
        openOverview(f, 2014, 5);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages.first().contains(QStringLiteral("2014-05-2x")));
        QTableWidget* grid = f.form->StringGrid_View;
        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(viewCell(f, 1, 0), QStringLiteral("02"));
        QCOMPARE(viewCell(f, 1, 1), QStringLiteral("20"));
        for (int row = 2; row < 4; ++row)
            for (int col = 0; col < 3; ++col)
                QVERIFY(viewCell(f, col, row).isEmpty());
        const PaintedCell empty = paintCell(*f.form, 3);
        QVERIFY(empty.fills.isEmpty());
        QVERIFY(empty.texts.isEmpty());
        QCOMPARE(empty.lines.size(), 1);
    }

    void failingSelectEmptiesTheRows()
    {
        FormFixture f;
        f.open();
        f.store(QDate(2014, 5, 2), QStringLiteral("A"));
        f.store(QDate(2014, 5, 3), QStringLiteral("F"));
        openOverview(f, 2014, 5);
        QCOMPARE(f.form->StringGrid_View->rowCount(), 2);
        writeRaw("DROP TABLE Plan");
        f.form->btnViewNext->click();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages.first().contains(QStringLiteral("Plan")));
        QCOMPARE(f.form->LabelView->text(), QStringLiteral("Übersicht Juni 2014"));
        QCOMPARE(f.form->StringGrid_View->rowCount(), 2);
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col)
                QVERIFY(viewCell(f, col, row).isEmpty());
    }

    void columnFollowsTheWidth()
    {
        FormFixture f;
        f.open();
        openOverview(f, 2014, 5);
        f.form->resize(500, 563);
        QCOMPARE(f.form->StringGrid_View->width(), 500);
        QCOMPARE(f.form->StringGrid_View->columnWidth(0), 486);
    }
};

QTEST_MAIN(TestAppView)
#include "test_app_view.moc"
