// The painted month plan, read back as pixels of the grid, and its column layout.

#include "PlanPageFixture.h"
#include "app/widgets/ToolBar.h"
#include "core/PlanColors.h"
#include "storage/PlanEntries.h"

#include <QFontMetrics>
#include <QImage>

namespace {

// The fills the plan paints; none of them may show where a cell keeps its default look.
const QList<QRgb> FillColors = {PlanColors::WeekendBackground, PlanColors::KennungA, PlanColors::KennungF,
                                PlanColors::KennungK, PlanColors::KennungU};

// The pens the plan's texts are drawn with, and the text colour of a selected row.
const QList<QRgb> TextColors = {PlanColors::NormalText, PlanColors::HolidayText, PlanColors::TodayText,
                                PlanColors::White};

// Distance of a colour from the straight line between two others, in RGB space.
double distance(QRgb pixel, QRgb from, QRgb to)
{
    const double p[] = {double(qRed(pixel)), double(qGreen(pixel)), double(qBlue(pixel))};
    const double a[] = {double(qRed(from)), double(qGreen(from)), double(qBlue(from))};
    const double b[] = {double(qRed(to)), double(qGreen(to)), double(qBlue(to))};
    double ab2 = 0;
    double t = 0;
    for (int i = 0; i < 3; ++i) {
        ab2 += (b[i] - a[i]) * (b[i] - a[i]);
        t += (p[i] - a[i]) * (b[i] - a[i]);
    }
    t = ab2 > 0 ? std::clamp(t / ab2, 0.0, 1.0) : 0.0;
    double d2 = 0;
    for (int i = 0; i < 3; ++i) {
        const double q = a[i] + t * (b[i] - a[i]);
        d2 += (p[i] - q) * (p[i] - q);
    }
    return std::sqrt(d2);
}

// A grid cell as painted, without the grid lines to its right and below.
class PaintedCell
{
public:
    PaintedCell(QTableView* grid, int col, int row)
    {
        const QModelIndex index = grid->model()->index(row, col);
        grid->scrollTo(index);
        image = grid->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        rect = grid->visualRect(index).adjusted(0, 0, -1, -1);
    }

    int count(QRgb color) const
    {
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                n += image.pixel(x, y) == color;
        return n;
    }

    // Text is smoothed at its edges, so few of its pixels carry the pen colour exactly. Each pixel that
    // stands out from the background is a blend of the background and one pen colour; it is counted for the
    // candidate pen whose blend line it lies closest to.
    QList<QPoint> ink(QRgb pen) const
    {
        const QRgb back = background();
        QList<QPoint> points;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (distance(pixel, back, back) < 60)
                    continue;
                QRgb nearest = TextColors.first();
                for (QRgb candidate : TextColors)
                    if (distance(pixel, back, candidate) < distance(pixel, back, nearest))
                        nearest = candidate;
                if (nearest == pen)
                    points << QPoint(x - rect.left(), y - rect.top());
            }
        return points;
    }

    // Left and right edge of the text drawn with that pen, relative to the cell.
    QPair<int, int> inkExtent(QRgb pen) const
    {
        int left = rect.width();
        int right = -1;
        for (const QPoint& p : ink(pen)) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
        }
        return {left, right};
    }

    // The top left corner lies in the cell's fill and never under its text.
    QRgb background() const { return image.pixel(rect.topLeft() + QPoint(1, 1)); }

    QImage image;
    QRect rect;
};

class PlanFixture : public PlanPageFixture
{
public:
    PlanFixture() { setOptions(true, false, 2, true); }

    // Saved as the settings page saves them; the grid reads them at its next paint.
    void setOptions(bool zeigeFeiertage, bool feiertagsNamen, int region, bool kennFarben)
    {
        PlanSetup setup;
        setup.ZeigeFeiertage = zeigeFeiertage;
        setup.FeiertagsNamen = feiertagsNamen;
        setup.Region = HolidayRegion(region);
        setup.KennFarben = kennFarben;
        session.saveSetup(setup);
    }

    void setKennFarben(bool kennFarben)
    {
        PlanSetup setup = session.setup();
        setup.KennFarben = kennFarben;
        session.saveSetup(setup);
    }

    PaintedCell cell(int col, const QDate& date)
    {
        if (model->dateAt(date.day() - 1) != date)
            showMonth(date.year(), date.month());
        grid->clearSelection();
        grid->setCurrentIndex(QModelIndex());
        return PaintedCell(grid, col, date.day() - 1);
    }
};

} // namespace

class TestAppPaint : public QObject
{
    Q_OBJECT

private:
    // A cell in the grid's own look: no fill of the plan's and no text in a mark colour.
    static void verifyDefaultLook(const PaintedCell& cell)
    {
        for (QRgb fill : FillColors)
            QCOMPARE(cell.count(fill), 0);
        QVERIFY(cell.ink(PlanColors::HolidayText).isEmpty());
        QVERIFY(cell.ink(PlanColors::TodayText).isEmpty());
    }

    // The whole text is drawn in that pen: no stray pixels of another one.
    static void verifyText(const PaintedCell& cell, QRgb pen)
    {
        const qsizetype inked = cell.ink(pen).size();
        QVERIFY2(inked > 20, qPrintable(QString::number(inked)));
        for (QRgb other : TextColors)
            if (other != pen)
                QCOMPARE(cell.ink(other).size(), 0);
    }

private slots:
    // Background 0 means the cell keeps the grid's default drawing.
    void dayColumn_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("zeigeFeiertage");
        QTest::addColumn<bool>("feiertagsNamen");
        QTest::addColumn<int>("region");
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<QRgb>("text");
        const QRgb weekend = PlanColors::WeekendBackground;
        const QRgb white = PlanColors::White;
        const QRgb red = PlanColors::HolidayText;
        const QRgb black = PlanColors::NormalText;
        QTest::newRow("Saturday holiday") << QDate(2014, 11, 1) << true << false << 2 << weekend << red;
        QTest::newRow("ordinary Saturday") << QDate(2014, 11, 8) << true << false << 2 << weekend << black;
        QTest::newRow("Sunday") << QDate(2014, 11, 2) << true << false << 2 << weekend << red;
        QTest::newRow("Saturday holiday, options off") << QDate(2014, 11, 1) << false << false << 2 << weekend << black;
        QTest::newRow("weekday holiday") << QDate(2015, 1, 6) << true << false << 2 << white << red;
        QTest::newRow("weekday holiday, only names on") << QDate(2015, 1, 6) << false << true << 2 << white << red;
        QTest::newRow("weekday holiday, options off") << QDate(2015, 1, 6) << false << false << 2 << QRgb(0) << black;
        QTest::newRow("holiday of another state") << QDate(2015, 1, 6) << true << true << 0 << QRgb(0) << black;
        QTest::newRow("region outside the list") << QDate(2015, 1, 6) << true << true << 42 << QRgb(0) << black;
        QTest::newRow("nationwide holiday") << QDate(2014, 5, 1) << true << false << 0 << white << red;
        QTest::newRow("ordinary weekday") << QDate(2014, 11, 3) << true << true << 17 << QRgb(0) << black;
    }
    void dayColumn()
    {
        QFETCH(QDate, date);
        QFETCH(bool, zeigeFeiertage);
        QFETCH(bool, feiertagsNamen);
        QFETCH(int, region);
        QFETCH(QRgb, background);
        QFETCH(QRgb, text);
        PlanFixture f;
        f.setOptions(zeigeFeiertage, feiertagsNamen, region, false);
        const PaintedCell cell = f.cell(0, date);
        if (background == 0)
            verifyDefaultLook(cell);
        else
            QCOMPARE(cell.background(), background);
        verifyText(cell, text);
        // Leading-aligned, 2 pixels in from the left edge.
        const int left = cell.inkExtent(text).first;
        QVERIFY2(left >= 2 && left <= 4, qPrintable(QString::number(left)));
    }

    void todayIsMarkedOnlyInItsMonth()
    {
        PlanFixture f;
        f.setOptions(true, true, 17, true);
        const QDate today = Clock::today();
        const PaintedCell cell = f.cell(0, today);
        QCOMPARE(cell.background(), today.dayOfWeek() >= 6 ? PlanColors::WeekendBackground : PlanColors::White);
        verifyText(cell, PlanColors::TodayText);

        const QDate monthBefore = today.addMonths(-1);
        f.showMonth(monthBefore.year(), monthBefore.month());
        for (int row = 0; row < f.model->rowCount(); ++row)
            QVERIFY(PaintedCell(f.grid, 0, row).ink(PlanColors::TodayText).isEmpty());
    }

    // The back key empties the grid: its rows show no day, so none of them is marked.
    void emptiedGridHasNoMarks()
    {
        PlanFixture f;
        f.setOptions(true, true, 2, true);
        const QDate allerheiligen(2014, 11, 1);
        f.f.store(allerheiligen, QStringLiteral("K"));
        QCOMPARE(f.cell(0, allerheiligen).background(), PlanColors::WeekendBackground);
        f.page.leaveByBackKey();
        for (int col : {0, 1, 5})
            verifyDefaultLook(PaintedCell(f.grid, col, 0));
    }

    void identifierColours_data()
    {
        QTest::addColumn<QString>("kennung");
        QTest::addColumn<bool>("kennFarben");
        QTest::addColumn<QRgb>("fill");
        QTest::newRow("A") << "A" << true << PlanColors::KennungA;
        QTest::newRow("F") << "F" << true << PlanColors::KennungF;
        QTest::newRow("K") << "K" << true << PlanColors::KennungK;
        QTest::newRow("U") << "U" << true << PlanColors::KennungU;
        QTest::newRow("blank before A") << " A" << true << QRgb(0);
        QTest::newRow("lower case a") << "a" << true << QRgb(0);
        QTest::newRow("colours off") << "A" << false << QRgb(0);
    }
    void identifierColours()
    {
        QFETCH(QString, kennung);
        QFETCH(bool, kennFarben);
        QFETCH(QRgb, fill);
        PlanFixture f;
        f.setKennFarben(kennFarben);
        const QDate day(2014, 11, 4);
        f.f.store(day, kennung);
        const PaintedCell cell = f.cell(1, day);
        QCOMPARE(f.model->text(3, PlanColumn::Kennung), kennung);
        verifyText(cell, PlanColors::NormalText);
        if (fill == 0) {
            verifyDefaultLook(cell);
            return;
        }
        QCOMPARE(cell.background(), fill);
        QCOMPARE(cell.image.pixel(cell.rect.bottomRight()), fill);
        // The letter stands in the middle of the cell.
        const auto [left, right] = cell.inkExtent(PlanColors::NormalText);
        QVERIFY2(std::abs((left + right) - (cell.rect.width() - 1)) <= 2,
                 qPrintable(QString("%1 %2").arg(left).arg(right)));
    }

    // A half day's identifier cell shows the first half's colour above the diagonal and the second's below it,
    // with the letter of Plan in the middle; a screen reader hears both halves.
    void halfDayPaintsBothHalves()
    {
        PlanFixture f;
        const QDate day(2014, 11, 4);
        PlanDayEntry entry = entryValues(day, QStringLiteral("A"), QString(), QStringLiteral("4,0"));
        entry.secondHalf = DayKind::Sick;
        savePlanEntry(f.session.database(), entry);
        const PaintedCell cell = f.cell(1, day);
        QCOMPARE(cell.background(), PlanColors::KennungA);
        QCOMPARE(cell.image.pixel(cell.rect.bottomRight() - QPoint(1, 1)), PlanColors::KennungK);
        QVERIFY(cell.count(PlanColors::NormalText) > 0);
        QCOMPARE(f.model->index(3, int(PlanColumn::Kennung)).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("A - Arbeit und K - Krank, je ein halber Tag"));
        f.setKennFarben(false);
        verifyDefaultLook(f.cell(1, day));
    }

    void holidayNameInAnEmptyRemarkCell_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<bool>("feiertagsNamen");
        QTest::addColumn<QString>("name");
        QTest::newRow("Saturday holiday") << QDate(2014, 11, 1) << "" << true << "Allerheiligen";
        QTest::newRow("weekday holiday") << QDate(2014, 11, 19) << "" << true << "Buß- und Bettag";
        QTest::newRow("remark holds text") << QDate(2014, 11, 1) << "Feier" << true << "";
        QTest::newRow("remark of blanks") << QDate(2014, 11, 1) << "  " << true << "";
        QTest::newRow("names off") << QDate(2014, 11, 1) << "" << false << "";
        QTest::newRow("no holiday") << QDate(2014, 11, 4) << "" << true << "";
    }
    void holidayNameInAnEmptyRemarkCell()
    {
        QFETCH(QDate, date);
        QFETCH(QString, remark);
        QFETCH(bool, feiertagsNamen);
        QFETCH(QString, name);
        PlanFixture f;
        f.setOptions(true, feiertagsNamen, 17, true);
        f.showMonth(date.year(), date.month());
        const int row = date.day() - 1;
        // Set on the model directly: a remark of blanks never comes back from the database so.
        PlanDayEntry entry;
        entry.Datum = date;
        entry.Bemerkung = remark;
        f.model->setEntry(date, entry);
        const PaintedCell cell = f.cell(5, date);
        // Painting never writes the name into the cell.
        QCOMPARE(f.model->text(row, PlanColumn::Bemerkung), remark);
        if (name.isEmpty()) {
            QVERIFY(cell.ink(PlanColors::HolidayText).isEmpty());
            return;
        }
        verifyText(cell, PlanColors::HolidayText);
        // Drawn from 2 pixels inside the cell's left edge, as wide as the name in Arial 14.
        const QRect expected = QFontMetrics(arialFont(14)).boundingRect(name).translated(2, 0);
        const auto [left, right] = cell.inkExtent(PlanColors::HolidayText);
        QVERIFY2(std::abs(left - expected.left()) <= 2 && std::abs(right - expected.right()) <= 2,
                 qPrintable(
                     QString("%1-%2, expected %3-%4").arg(left).arg(right).arg(expected.left()).arg(expected.right())));
    }

    // The plan marks and names the holidays of the law of the year it shows.
    void holidaysFollowTheLawOfTheYear_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("region");
        QTest::addColumn<QString>("name");
        QTest::newRow("Berlin 2026") << QDate(2026, 3, 8) << 3 << "Internationaler Frauentag";
        QTest::newRow("Bremen 2016") << QDate(2016, 10, 31) << 5 << "";
        QTest::newRow("Bremen 2018") << QDate(2018, 10, 31) << 5 << "Reformationstag";
    }
    void holidaysFollowTheLawOfTheYear()
    {
        QFETCH(QDate, date);
        QFETCH(int, region);
        QFETCH(QString, name);
        PlanFixture f;
        f.setOptions(true, true, region, true);
        f.showMonth(date.year(), date.month());
        const PaintedCell day = f.cell(0, date);
        const PaintedCell remark = f.cell(5, date);
        if (name.isEmpty()) {
            verifyText(day, PlanColors::NormalText);
            QVERIFY(remark.ink(PlanColors::HolidayText).isEmpty());
            return;
        }
        verifyText(day, PlanColors::HolidayText);
        verifyText(remark, PlanColors::HolidayText);
        const auto [left, right] = remark.inkExtent(PlanColors::HolidayText);
        const int width = QFontMetrics(arialFont(14)).horizontalAdvance(name);
        QVERIFY2(std::abs((right - left) - width) <= 3,
                 qPrintable(QString("%1 against %2").arg(right - left).arg(width)));
    }

    void settingsTakeEffectAtTheNextPaint()
    {
        PlanFixture f;
        const QDate epiphany(2015, 1, 6);
        f.f.store(epiphany, QStringLiteral("U"));
        f.setOptions(true, true, 2, true);
        QVERIFY(!f.cell(0, epiphany).ink(PlanColors::HolidayText).isEmpty());
        QVERIFY(!f.cell(5, epiphany).ink(PlanColors::HolidayText).isEmpty());
        QCOMPARE(f.cell(1, epiphany).background(), PlanColors::KennungU);
        f.setOptions(true, true, 3, false);
        verifyDefaultLook(f.cell(0, epiphany));
        QVERIFY(f.cell(5, epiphany).ink(PlanColors::HolidayText).isEmpty());
        verifyDefaultLook(f.cell(1, epiphany));
    }

    // On the selected row the fills cover the highlight, and the holiday name, which has no fill of its own,
    // takes the highlighted text colour instead of red on the highlight.
    void selectedRowKeepsItsColoursReadable()
    {
        PlanFixture f;
        f.setOptions(true, true, 2, true);
        const QDate allerheiligen(2014, 11, 1);
        f.f.store(allerheiligen, QStringLiteral("K"));
        f.cell(0, allerheiligen);
        QTableView* grid = f.grid;
        grid->selectRow(0);
        const QPalette::ColorGroup group = grid->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
        const QRgb highlight = grid->palette().color(group, QPalette::Highlight).rgba();
        QCOMPARE(grid->palette().color(group, QPalette::HighlightedText).rgba(), PlanColors::White);

        const PaintedCell day(grid, 0, 0);
        QCOMPARE(day.background(), PlanColors::WeekendBackground);
        verifyText(day, PlanColors::HolidayText);
        const PaintedCell kennung(grid, 1, 0);
        QCOMPARE(kennung.background(), PlanColors::KennungK);
        const PaintedCell remark(grid, 5, 0);
        QCOMPARE(remark.background(), highlight);
        verifyText(remark, PlanColors::White);
    }

    void columnWidthsFollowTheGrid_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("column4");
        QTest::addColumn<bool>("remarksShown");
        QTest::addColumn<int>("column5");
        QTest::newRow("774") << 774 << 120 << true << 438;
        QTest::newRow("337") << 337 << 120 << true << 1;
        QTest::newRow("336") << 336 << 120 << false << 0;
        QTest::newRow("326") << 326 << 120 << false << 0;
        QTest::newRow("300") << 300 << 94 << false << 0;
        QTest::newRow("206") << 206 << 0 << false << 0;
        QTest::newRow("200") << 200 << 0 << false << 0;
    }
    void columnWidthsFollowTheGrid()
    {
        QFETCH(int, width);
        QFETCH(int, column4);
        QFETCH(bool, remarksShown);
        QFETCH(int, column5);
        PlanFixture f;
        f.showMonth(2014, 11);
        QTableView* grid = f.grid;
        // The window opens 774 wide, and so does the grid.
        QCOMPARE(grid->width(), 774);
        QCOMPARE(grid->columnWidth(4), 120);
        QCOMPARE(grid->columnWidth(5), 438);

        grid->resize(width, grid->height());
        QCOMPARE(grid->columnWidth(4), column4);
        QCOMPARE(!grid->isColumnHidden(5), remarksShown);
        if (remarksShown)
            QCOMPARE(grid->columnWidth(5), column5);
        const QList<int> designWidths = {50, 20, 90, 40};
        for (int col = 0; col < 4; ++col)
            QCOMPARE(grid->columnWidth(col), designWidths[col]);

        // Wide again: column 4 is back at 120 and the remarks return.
        grid->resize(774, grid->height());
        QCOMPARE(grid->columnWidth(4), 120);
        QVERIFY(!grid->isColumnHidden(5));
        QCOMPARE(grid->columnWidth(5), 438);
    }
};

QTEST_MAIN(TestAppPaint)
#include "test_app_paint.moc"
