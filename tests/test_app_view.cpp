// The month overview page: its cards, their painting, its buttons and its failures.

#include "PaintRecorder.h"
#include "TestSession.h"
#include "app/models/OverviewModel.h"
#include "app/pages/ViewPage.h"
#include "core/GermanNames.h"
#include "core/PlanColors.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <SQLiteCpp/Database.h>

namespace {

// What the grid's delegate paints into one cell of the given bounds.
struct PaintedCell
{
    // The order of painting is kept: the tests take the first fill as the card's background and
    // the last one as its band.
    QList<RecordedFill> fills;
    // One entry for each piece of text drawn; a card line without text leaves no entry here.
    QList<RecordedText> texts;
    QList<RecordedLine> lines;
};

// The card line a text baseline lies in (1 date, 2 identifier, 3 remark or holiday), 0 for none of them.
int cardLine(const RecordedText& text)
{
    // The ranges count from y = 0, so they hold for a cell painted at the top of the device, as
    // paint() does by default. A baseline of 21 or 39 falls between two ranges and gives 0, which
    // makes a comparison with a "1:", "2:" or "3:" entry fail.
    const qreal y = text.baseline.y();
    if (y > 0 && y <= 20)
        return 1;
    if (y > 22 && y <= 38)
        return 2;
    if (y > 40 && y <= 56)
        return 3;
    return 0;
}

// The overview page in a window of the program's size, on a fresh session.
struct ViewFixture
{
    // The initializers run in the order of the member declarations: the test session is opened
    // first, its session is bound next, and the page is built on that session last.
    ViewFixture() : session(f.open()), page(session)
    {
        // The page gets its size and is shown before a test looks at it, because the width of the
        // card column is derived from the grid's width.
        page.resize(774, 563);
        page.show();
        grid = child<QTableView>(&page, "StringGrid_View");
        // The cast gives null for a model of another type. The program is stopped right there,
        // because the helpers below use the pointer without asking again.
        cards = qobject_cast<OverviewModel*>(grid->model());
        if (!cards)
            qFatal("the overview grid shows no OverviewModel");
        title = child<QLabel>(&page, "LabelView");
        prev = child<QToolButton>(&page, "btnViewPrev");
        next = child<QToolButton>(&page, "btnViewNext");
        now = child<QToolButton>(&page, "ButtonViewNow");
        close = child<QToolButton>(&page, "ButtonViewClose");
    }

    // Puts the session on the month and enters the page.
    void open(int year, int month)
    {
        // The month has to be set first: enter() fills the page for the month the session holds at
        // that moment.
        session.setMonth(year, month);
        page.enter();
    }

    // Writes the row to storage and leaves the page alone, so a test stores before open() or
    // enters the page again afterwards.
    void store(const QDate& date, const QString& kennung, const QString& remark = QString())
    {
        f.store(date, kennung, remark);
    }

    // The three switches and the region go into PlanSetup by position, so their order here must
    // match its fields. Saving through the session is what lets a page that is already open paint
    // with the new values.
    void setSetup(bool zeigeFeiertage, bool feiertagsNamen, int region, bool kennFarben)
    {
        session.saveSetup(PlanSetup{zeigeFeiertage, feiertagsNamen, HolidayRegion(region), kennFarben});
    }

    // Counts the rows of the model, including those that have lost their card after a failed read
    // or the back key.
    int rows() const { return cards->rowCount(); }
    // The display text of the row's card.
    QString text(int row) const { return cards->index(row, 0).data().toString(); }
    // The row's day formatted "dd" and its identifier, empty for a row without a card.
    QString day(int row) const
    {
        // A row without a card gives a null pointer, which turns into an empty string here. The
        // day has two digits, so 5 May gives "05".
        const OverviewCard* card = cards->card(row);
        return card ? card->date.toString(QStringLiteral("dd")) : QString();
    }
    // Gives the identifier as the card holds it, without the blanks it may have been stored with:
    // " A" comes back as "A".
    QString kennung(int row) const
    {
        const OverviewCard* card = cards->card(row);
        return card ? card->kennung : QString();
    }
    // The row holds no card and shows no text.
    bool isEmpty(int row) const { return !cards->card(row) && text(row).isEmpty(); }

    // Runs the grid's delegate on one cell, as the grid does when it paints the row.
    PaintedCell paint(int row, const QRect& bounds = QRect(0, 0, 486, 60)) const
    {
        // The device keeps what is drawn as lists of fills, texts and lines, so a test can compare
        // exact rectangles and colours without looking at pixels.
        RecordingDevice device;
        {
            // The inner block ends the painter before the record is read below.
            QPainter painter(&device);
            // The option is filled by hand with what the grid would pass: the cell's bounds, the
            // widget and the enabled state. The bounds are the caller's, so a cell can be painted
            // at a place where the grid doesn't show it.
            QStyleOptionViewItem option;
            option.rect = bounds;
            option.widget = grid;
            option.state = QStyle::State_Enabled;
            grid->itemDelegate()->paint(&painter, option, cards->index(row, 0));
        }
        // The three lists are passed by position, in the order in which PaintedCell declares them.
        return {device.record().fills, device.record().texts, device.record().lines};
    }

    // Runs SQL on a connection of its own to the same database file, past the session, to leave
    // rows or damage that store() would not produce. A statement that fails throws, so a mistyped
    // one can't go unnoticed.
    void writeRaw(const char* sql) const
    {
        SQLite::Database db(session.databasePath().toStdString(), SQLite::OPEN_READWRITE);
        db.exec(sql);
    }

    // Has to stay the first member: session refers into it and page works on that session. Members
    // are destroyed in reverse order, so the page goes before the session it uses.
    TestSession f;
    Session& session;
    ViewPage page;
    QTableView* grid = nullptr;
    OverviewModel* cards = nullptr;
    QLabel* title = nullptr;
    QToolButton* prev = nullptr;
    QToolButton* next = nullptr;
    QToolButton* now = nullptr;
    QToolButton* close = nullptr;
};

} // namespace

// Each test function builds its own session or fixture, so no stored row or setting carries over
// to the next one. A function ending in _data supplies the rows for the function of the same name,
// which runs once for each of them.
class TestAppView : public QObject
{
    Q_OBJECT

private slots:
    // Checks the grid in two stages: as it is built, and after the page was sized, shown and
    // entered. It does without ViewFixture because that shows the page in its constructor, when
    // the initial column width could no longer be seen.
    void gridLayout()
    {
        TestSession f;
        ViewPage page(f.open());
        QTableView* grid = child<QTableView>(&page, "StringGrid_View");
        // One column holds the cards; the day and the identifier the painting needs live in the model.
        QCOMPARE(grid->model()->columnCount(), 1);
        // The width the column has before the page is shown; entering the page replaces it, as the
        // end of this test checks.
        QCOMPARE(grid->columnWidth(0), 400);
        QVERIFY(!grid->horizontalHeader()->isVisible());
        QVERIFY(!grid->verticalHeader()->isVisible());
        QVERIFY(!grid->showGrid());
        QCOMPARE(grid->selectionMode(), QAbstractItemView::NoSelection);
        QVERIFY(grid->editTriggers() == QAbstractItemView::NoEditTriggers);
        QCOMPARE(grid->font().pixelSize(), 14);
        QCOMPARE(grid->font().family(), QStringLiteral("Arial"));
        QCOMPARE(child<QLabel>(&page, "LabelView")->text(), QStringLiteral("Übersicht"));

        page.resize(774, 563);
        page.show();
        // One card is needed, as a month without entries has no row whose height could be
        // measured.
        f.store(QDate(2014, 5, 5), QStringLiteral("A"));
        f.session->setMonth(2014, 5);
        page.enter();
        QCOMPARE(grid->rowHeight(0), 60);
        // The column stays 14 pixels narrower than the grid, the same distance
        // columnFollowsTheWidth() finds after a resize.
        QCOMPARE(grid->columnWidth(0), grid->width() - 14);
    }

    // The two entries lie on the days directly before and after May, so a month range that is one
    // day too wide at either end would show up as a row.
    void monthWithoutEntriesHasNoRows()
    {
        ViewFixture f;
        f.store(QDate(2014, 4, 30), QStringLiteral("A"));
        f.store(QDate(2014, 6, 1), QStringLiteral("F"));
        f.open(2014, 4);
        // April shows its card first, so the move to May must take a row away and not merely find
        // the grid empty.
        QCOMPARE(f.rows(), 1);
        f.next->click();
        QCOMPARE(f.title->text(), QStringLiteral("Übersicht Mai 2014"));
        QCOMPARE(f.rows(), 0);
        // A month without entries is an ordinary result and is not reported to the user.
        QVERIFY(f.f.dialogs.messages.isEmpty());
    }

    // The card's text ends each of its lines with CR LF. The identifier's line is there even when
    // it is empty, while the remark's line appears only if there is a remark.
    void cellTexts_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("kennung");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("letter");
        // The test passes no more than date, identifier and remark. The times, hours and place
        // come from the values that storing adds, and 08:00 to 16:30 is the 8,5 hours shown.
        QTest::newRow("work day") << QDate(2014, 5, 5) << "A"
                                  << ""
                                  << "Mo 05.05.2014\r\nA | 08:00-16:30 | 8,5 Std | Büro\r\n"
                                  << "A";
        QTest::newRow("day off with remark") << QDate(2014, 5, 8) << "F"
                                             << "frei"
                                             << "Do 08.05.2014\r\nF\r\nfrei\r\n"
                                             << "F";
        // The blank in front of the A is dropped before the identifier is judged, so the day still
        // counts as a work day and gets the line with its times.
        QTest::newRow("identifier with blanks") << QDate(2014, 5, 6) << " A"
                                                << "Termin"
                                                << "Di 06.05.2014\r\nA | 08:00-16:30 | 8,5 Std | Büro\r\nTermin\r\n"
                                                << "A";
        // Upper and lower case differ: "a" is shown as stored but brings no times, hours or place.
        QTest::newRow("lowercase is no work day") << QDate(2014, 5, 7) << "a"
                                                  << ""
                                                  << "Mi 07.05.2014\r\na\r\n"
                                                  << "a";
        // The two CR LF in a row are the end of the date's line and the empty identifier line,
        // which keeps the remark in third place.
        QTest::newRow("remark only") << QDate(2014, 5, 11) << ""
                                     << "Notiz"
                                     << "So 11.05.2014\r\n\r\nNotiz\r\n"
                                     << "";
        // A stored row with neither identifier nor remark still makes a card. Its text is the date
        // and one empty line, and 31 May is also the last day the month may include.
        QTest::newRow("nothing but the day") << QDate(2014, 5, 31) << ""
                                             << ""
                                             << "Sa 31.05.2014\r\n\r\n"
                                             << "";
    }
    // Checks the card twice: as the display text the model hands out, and by the date and
    // identifier that the painting takes from the card itself.
    void cellTexts()
    {
        QFETCH(QDate, date);
        QFETCH(QString, kennung);
        QFETCH(QString, remark);
        QFETCH(QString, card);
        QFETCH(QString, letter);
        ViewFixture f;
        f.store(date, kennung, remark);
        f.open(2014, 5);
        QCOMPARE(f.rows(), 1);
        QCOMPARE(f.text(0), card);
        QCOMPARE(f.cards->card(0)->date, date);
        QCOMPARE(f.kennung(0), letter);
    }

    // Here the card's list of lines is compared. The date and the identifier come first, and each
    // line of the remark follows as an element of its own.
    void cardLines_data()
    {
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QStringList>("lines");
        const QString date = QStringLiteral("Do 08.05.2014");
        const QString letter = QStringLiteral("F");
        // A remark that another program wrote with breaks of its own draws on as further lines, whatever the
        // kind of break.
        QTest::newRow("no remark") << "" << QStringList{date, letter};
        QTest::newRow("one line") << "frei" << QStringList{date, letter, "frei"};
        QTest::newRow("LF") << "a\nb" << QStringList{date, letter, "a", "b"};
        // CR LF counts as one break. Taken as two, it would leave an empty line between "a" and
        // "b".
        QTest::newRow("CR LF") << "a\r\nb" << QStringList{date, letter, "a", "b"};
        QTest::newRow("CR") << "a\rb" << QStringList{date, letter, "a", "b"};
        // Two breaks in a row keep the empty line between them, so the remark's own spacing
        // survives.
        QTest::newRow("empty line between") << "a\n\nb" << QStringList{date, letter, "a", "", "b"};
        // The first CR is a break of its own, and the CR LF after it is one more: two breaks,
        // hence one empty line and not two.
        QTest::newRow("CR, then CR LF") << "a\r\r\nb" << QStringList{date, letter, "a", "", "b"};
    }
    void cardLines()
    {
        QFETCH(QString, remark);
        QFETCH(QStringList, lines);
        ViewFixture f;
        f.store(QDate(2014, 5, 8), QStringLiteral("F"), remark);
        f.open(2014, 5);
        QCOMPARE(f.rows(), 1);
        // The list has no empty element at its end, although the display text closes with a line
        // break.
        QCOMPARE(f.cards->card(0)->lines, lines);
    }

    // The entries are stored out of order and one lies on the last day of April, so the result
    // proves both the sorting by date and the limit of the month.
    void rowsFollowTheDates()
    {
        ViewFixture f;
        f.store(QDate(2014, 5, 20), QStringLiteral("U"));
        f.store(QDate(2014, 5, 3), QStringLiteral("K"));
        f.store(QDate(2014, 4, 30), QStringLiteral("A"));
        f.store(QDate(2014, 5, 31), QStringLiteral("F"));
        f.store(QDate(2014, 5, 1), QStringLiteral("F"));
        f.open(2014, 5);
        QStringList days;
        for (int row = 0; row < f.rows(); ++row)
            days << f.day(row) + f.kennung(row);
        QCOMPARE(days, (QStringList{"01F", "03K", "20U", "31F"}));
        QCOMPARE(f.title->text(), QStringLiteral("Übersicht Mai 2014"));
    }

    // The expected texts are written as "line:text", with the number that cardLine() finds for the
    // baseline. This way a text drawn on the wrong line fails even if its words are right.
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

        // The three truth values after the remark are, in this order, holidays shown, holiday
        // names shown and identifier colours. The two colours that follow are for the background
        // and the date.
        QTest::newRow("work day") << QDate(2014, 5, 5) << "A"
                                  << "" << true << false << true << white << black
                                  << QStringList{"1:Mo 05.05.2014", workLine} << PlanColors::KennungA;
        // A Saturday has the weekend background but keeps the black date; the Sunday in the next
        // row has the red one as well.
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
        // A letter without a colour of its own still gets its band painted, in white. That differs
        // from switched-off identifier colours, where no band is painted at all.
        QTest::newRow("unknown letter") << QDate(2014, 5, 7) << "x"
                                        << "" << true << false << true << white << black
                                        << QStringList{"1:Mi 07.05.2014", "2:x"} << white;
        QTest::newRow("identifier colours off")
            << QDate(2014, 5, 5) << "A"
            << "" << true << false << false << white << black << QStringList{"1:Mo 05.05.2014", workLine} << quint32(0);
        QTest::newRow("holiday name in the third line")
            << mayDay << ""
            << "" << true << true << true << white << red << QStringList{"1:Do 01.05.2014", "3:Maifeiertag"} << white;
        // There is room for one of the two in the third line and the remark wins. The date stays
        // red, so the holiday can still be recognised.
        QTest::newRow("remark hides the holiday name")
            << mayDay << "F"
            << "Ausflug" << true << true << true << white << red << QStringList{"1:Do 01.05.2014", "2:F", "3:Ausflug"}
            << PlanColors::KennungF;
        QTest::newRow("holiday without names")
            << mayDay << ""
            << "" << true << false << true << white << red << QStringList{"1:Do 01.05.2014"} << white;
        // Either of the two holiday switches is enough to colour the date; it takes both being
        // off, as in the next row, to get the black one.
        QTest::newRow("names without holiday marks")
            << mayDay << ""
            << "" << false << true << true << white << red << QStringList{"1:Do 01.05.2014", "3:Maifeiertag"} << white;
        QTest::newRow("holidays off") << mayDay << ""
                                      << "" << false << false << true << white << black
                                      << QStringList{"1:Do 01.05.2014"} << white;
    }
    // Paints the card once without the grid and compares everything recorded: the fills in their
    // order, the texts with place, size and colour, and the closing line.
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
        ViewFixture f;
        f.store(date, kennung, remark);
        f.open(2014, 5);
        // The settings are read at each paint: no refill needed.
        f.setSetup(zeigeFeiertage, feiertagsNamen, 2, kennFarben);

        const PaintedCell cell = f.paint(0);

        QList<QPair<QRectF, QColor>> fills;
        for (const RecordedFill& fill : cell.fills)
            fills.append({fill.rect, fill.color});
        // The cell is 486 by 60. The band takes the 12 pixels on the left, which leaves 474 for
        // the background, and both are 59 high because the last pixel row belongs to the bottom
        // line.
        QList<QPair<QRectF, QColor>> expectedFills = {{QRectF(12, 0, 474, 59), QColor::fromRgba(background)}};
        // The band is painted after the background, and the comparison of the lists below depends
        // on that order.
        if (band != 0)
            expectedFills.append({QRectF(0, 0, 12, 59), QColor::fromRgba(band)});
        QCOMPARE(fills, expectedFills);

        QStringList drawn;
        for (const RecordedText& text : cell.texts) {
            // The date is the one text in the larger size and in a colour of its own; the lines
            // below it share one size and the normal text colour.
            const int line = cardLine(text);
            drawn << QString::number(line) + QLatin1Char(':') + text.text;
            // The texts begin 4 pixels to the right of the 12 pixel band.
            QCOMPARE(text.baseline.x(), 16.0);
            QCOMPARE(text.pixelSize, line == 1 ? 16 : 14);
            QCOMPARE(text.color, QColor::fromRgba(line == 1 ? dateColor : PlanColors::NormalText));
        }
        QCOMPARE(drawn, lines);

        QCOMPARE(cell.lines.size(), 1);
        // The line runs below the band too, over the full width of the cell, in the pixel row the
        // fills leave free.
        QCOMPARE(cell.lines.first().line, QLineF(0, 59, 486, 59));
        QCOMPARE(cell.lines.first().color, QColor(Qt::black));
    }

    // Today's colour wins over the Sunday and holiday colour.
    void todayHasItsOwnColour()
    {
        ViewFixture f;
        // The card is made for the real current day, so the expected background further down must
        // be worked out from the weekday, where 6 and 7 are Saturday and Sunday.
        const QDate today = Clock::today();
        f.store(today, QStringLiteral("A"));
        f.open(today.year(), today.month());
        f.setSetup(true, false, 17, true);
        const PaintedCell cell = f.paint(0);
        QVERIFY(!cell.texts.isEmpty());
        // Makes sure that the first text really is the date before its colour is compared.
        QCOMPARE(cardLine(cell.texts.first()), 1);
        QCOMPARE(cell.texts.first().color, QColor::fromRgba(PlanColors::TodayText));
        QCOMPARE(cell.fills.first().color,
                 QColor::fromRgba(today.dayOfWeek() >= 6 ? PlanColors::WeekendBackground : PlanColors::White));
    }

    // The cards follow the settings as soon as they are saved; the page is not entered again.
    void cardsFollowTheSettingsAtOnce()
    {
        ViewFixture f;
        f.store(QDate(2014, 5, 1), QStringLiteral("K"));
        // Everything is switched off before the page is entered, so the colours looked for can't
        // already be there.
        f.setSetup(false, false, 0, false);
        f.open(2014, 5);
        // Paints the card anew at each call and looks for the colour in fills and texts alike: the
        // identifier's colour turns up as the band, the holiday's as the date.
        const auto painted = [&f](QRgb color) {
            const PaintedCell cell = f.paint(0);
            return std::any_of(cell.fills.cbegin(), cell.fills.cend(),
                               [color](const RecordedFill& fill) { return fill.color == QColor::fromRgba(color); }) ||
                   std::any_of(cell.texts.cbegin(), cell.texts.cend(),
                               [color](const RecordedText& text) { return text.color == QColor::fromRgba(color); });
        };
        QVERIFY(!painted(PlanColors::KennungK));
        QVERIFY(!painted(PlanColors::HolidayText));
        f.setSetup(true, false, 0, true);
        QVERIFY(painted(PlanColors::KennungK));
        QVERIFY(painted(PlanColors::HolidayText));
    }

    // A card drawn at another place of the grid keeps its layout relative to the cell.
    void cardFollowsTheCell()
    {
        ViewFixture f;
        f.store(QDate(2014, 5, 10), QStringLiteral("F"), QStringLiteral("frei"));
        f.open(2014, 5);
        // The cell starts at (3, 120) and is 300 wide. The background then starts at 3 + 12 = 15
        // and is 288 wide, the text starts at 3 + 16 = 19, and the line lies at 120 + 59 = 179.
        const PaintedCell cell = f.paint(0, QRect(3, 120, 300, 60));
        QCOMPARE(cell.fills.first().rect, QRectF(15, 120, 288, 59));
        QCOMPARE(cell.fills.last().rect, QRectF(3, 120, 12, 59));
        QCOMPARE(cell.texts.size(), 3);
        QCOMPARE(cell.texts.first().baseline.x(), 19.0);
        QCOMPARE(cell.lines.first().line, QLineF(3, 179, 303, 179));
    }

    // Looks at the pixels the grid really shows, so it also covers what the recorded painting
    // can't: that the delegate is used with the right cell and that nothing is drawn over the card
    // afterwards.
    void paintedPixels()
    {
        ViewFixture f;
        f.store(QDate(2014, 5, 9), QStringLiteral("A"));
        f.store(QDate(2014, 5, 10), QStringLiteral("F"));
        f.open(2014, 5);
        QTableView* grid = f.grid;

        // Takes a new picture at each call. The first sample lies inside the 12 pixel band, the
        // other three near the right edge; QRect::bottom() is the cell's last pixel row, where the
        // bottom line runs.
        auto pixelsOf = [&](int row) {
            const QImage image = grid->viewport()->grab().toImage();
            const QRect cell = grid->visualRect(f.cards->index(row, 0));
            const int right = cell.right() - 5;
            return QList<QRgb>{image.pixel(cell.left() + 5, cell.top() + 30), image.pixel(right, cell.top() + 30),
                               image.pixel(right, cell.bottom() - 1), image.pixel(right, cell.bottom())};
        };
        // 9 May 2014 is a Friday and has the white background; the Saturday after it is the second
        // row.
        const QRgb white = PlanColors::White;
        const QRgb black = PlanColors::NormalText;
        // band, background, last background row, bottom line
        QCOMPARE(pixelsOf(0), (QList<QRgb>{PlanColors::KennungA, white, white, black}));
        const QRgb weekend = PlanColors::WeekendBackground;
        QCOMPARE(pixelsOf(1), (QList<QRgb>{PlanColors::KennungF, weekend, weekend, black}));

        // Without identifier colours the band keeps the grid's own background.
        f.setSetup(true, false, 0, false);
        // With no band painted, the sample shows the palette's base colour and not the weekend
        // background, which begins to the right of the band.
        QCOMPARE(pixelsOf(1).first(), grid->palette().color(QPalette::Base).rgba());
    }

    // Steps back from January and forward from December, checking that the session's month, the
    // title and the cards all move together.
    void cursorButtonsWrapTheYear()
    {
        ViewFixture f;
        f.store(QDate(2014, 12, 24), QStringLiteral("F"), QStringLiteral("Heiligabend"));
        f.store(QDate(2015, 1, 2), QStringLiteral("U"));
        f.open(2015, 1);
        QCOMPARE(f.text(0), QStringLiteral("Fr 02.01.2015\r\nU\r\n"));
        f.prev->click();
        QCOMPARE(f.title->text(), QStringLiteral("Übersicht Dezember 2014"));
        QCOMPARE(f.session.month().month, 12);
        QCOMPARE(f.session.month().year, 2014);
        QCOMPARE(f.text(0), QStringLiteral("Mi 24.12.2014\r\nF\r\nHeiligabend\r\n"));
        f.next->click();
        QCOMPARE(f.title->text(), QStringLiteral("Übersicht Januar 2015"));
        QCOMPARE(f.kennung(0), QStringLiteral("U"));
        f.now->click();
        const QDate today = Clock::today();
        QCOMPARE(f.session.month().month, today.month());
        QCOMPARE(f.session.month().year, today.year());
        // MonthNames is indexed by the number of the month from 1 to 12, as QDate::month() gives
        // it.
        QCOMPARE(f.title->text(), QStringLiteral("Übersicht ") + MonthNames[today.month()] + QLatin1Char(' ') +
                                      QString::number(today.year()));
        QVERIFY(f.f.dialogs.messages.isEmpty());
    }

    // "Startseite" asks for the start page and leaves the cards; the back key empties them and keeps the rows.
    // Either way the next entry fills the page anew.
    void leavingThePage_data()
    {
        QTest::addColumn<bool>("byBackKey");
        QTest::newRow("Startseite") << false;
        QTest::newRow("back key") << true;
    }
    // Runs both ways out on the same two cards, then stores a third entry and enters again, so the
    // refill can be told from cards that were merely kept.
    void leavingThePage()
    {
        QFETCH(bool, byBackKey);
        ViewFixture f;
        // The spy must listen before the page is left, as it records only what is emitted after it
        // was made.
        QSignalSpy requests(&f.page, &Page::pageRequested);
        f.store(QDate(2014, 5, 2), QStringLiteral("A"));
        f.store(QDate(2014, 5, 3), QStringLiteral("F"));
        f.open(2014, 5);
        if (byBackKey) {
            f.page.leaveByBackKey();
            QCOMPARE(f.rows(), 2);
            QVERIFY(f.isEmpty(0) && f.isEmpty(1));
            // A row without a card still paints its bottom line, and nothing else is written into
            // it.
            QCOMPARE(f.paint(0).lines.size(), 1);
            QVERIFY(f.paint(0).texts.isEmpty());
            QVERIFY(requests.isEmpty());
        } else {
            f.close->click();
            QCOMPARE(requests.size(), 1);
            QCOMPARE(requests.at(0).at(0).value<PageId>(), PageId::Start);
            // The second card is still there, as this way out doesn't touch the model.
            QCOMPARE(f.day(1), QStringLiteral("03"));
        }
        f.store(QDate(2014, 5, 4), QStringLiteral("U"));
        f.page.enter();
        QCOMPARE(f.rows(), 3);
        QCOMPARE(f.day(0) + f.kennung(0), QStringLiteral("02A"));
        QCOMPARE(f.day(2) + f.kennung(2), QStringLiteral("04U"));
    }

    // Rows another program wrote that disagree about their day: the overview shows the days as the plan does,
    // one card a day, the day's own row first.
    void disagreeingRowsShowAsInThePlan_data()
    {
        // Each string is a list of SQL values for ID, Datum, Farbe and Kennung. A day's own row
        // has the day as its ID in the form ddMMyyyy: '05052014' belongs to 2014-05-05.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("cards");
        QTest::newRow("second row on a day with its own")
            << QStringList{"'x', '2014-05-05', NULL, 'K'", "'05052014', '2014-05-05', NULL, 'F'"} << QStringList{"05F"};
        // Neither ID names the day, so no row has precedence by its ID and the one inserted last
        // is shown.
        QTest::newRow("two foreign rows, the later shows")
            << QStringList{"'x', '2014-05-09', NULL, 'K'", "'y', '2014-05-09', NULL, 'U'"} << QStringList{"09U"};
        // When Datum is empty or can't be read as a date, the day is taken from the ID.
        QTest::newRow("named by its ID only")
            << QStringList{"'07052014', NULL, NULL, 'U'", "'08052014', 'kaputt', NULL, 'K'"}
            << QStringList{"07U", "08K"};
        // When both can be read but differ, Datum decides: the card stands on the 12th, not on the
        // 15th.
        QTest::newRow("ID of another day") << QStringList{"'15052014', '2014-05-12', NULL, 'U'"} << QStringList{"12U"};
    }
    void disagreeingRowsShowAsInThePlan()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, cards);
        ViewFixture f;
        // The UTF-8 bytes are a temporary that lives until writeRaw() has returned, so the pointer
        // handed over stays valid during the call.
        for (const QString& row : rows)
            f.writeRaw(QStringLiteral("INSERT INTO Plan (ID, Datum, Farbe, Kennung) VALUES (%1)")
                           .arg(row)
                           .toUtf8()
                           .constData());
        f.open(2014, 5);
        QStringList shown;
        for (int row = 0; row < f.rows(); ++row)
            shown << f.day(row) + f.kennung(row);
        QCOMPARE(shown, cards);
        // Rows that can be settled by these rules are shown without bothering the user with a
        // message.
        QVERIFY(f.f.dialogs.messages.isEmpty());
    }

    // A row another tool wrote badly: the rows before it stay, the rows from it on are empty and are painted
    // with their bottom line only.
    void unreadableRowKeepsTheRowsBefore()
    {
        ViewFixture f;
        f.store(QDate(2014, 5, 2), QStringLiteral("A"));
        f.store(QDate(2014, 5, 20), QStringLiteral("F"));
        f.store(QDate(2014, 5, 30), QStringLiteral("U"));
        // The rows are read in the order of their Datum text: '2014-05-2x' comes after
        // '2014-05-20' and before '2014-05-30'. The bad row is thus the third of four, and the
        // good one behind it goes empty too.
        f.writeRaw("INSERT INTO Plan VALUES ('zz', '2014-05-2x', NULL, 'F', NULL, NULL, NULL, NULL, NULL)");
        f.open(2014, 5);
        QCOMPARE(f.f.dialogs.messages.size(), 1);
        // The message quotes the value that could not be read, so the user can find the row.
        QVERIFY(f.f.dialogs.messages.first().contains(QStringLiteral("2014-05-2x")));
        // All four rows are counted, although only the first two have a card.
        QCOMPARE(f.rows(), 4);
        QCOMPARE(f.day(0), QStringLiteral("02"));
        QCOMPARE(f.day(1), QStringLiteral("20"));
        for (int row = 2; row < 4; ++row)
            QVERIFY(f.isEmpty(row));
        const PaintedCell empty = f.paint(3);
        QVERIFY(empty.fills.isEmpty());
        QVERIFY(empty.texts.isEmpty());
        QCOMPARE(empty.lines.size(), 1);
    }

    // When the query itself fails, the new month has no count of rows. The grid then keeps the two
    // rows of the month before and empties them, unlike a month without entries, which has none.
    void failingSelectEmptiesTheRows()
    {
        ViewFixture f;
        f.store(QDate(2014, 5, 2), QStringLiteral("A"));
        f.store(QDate(2014, 5, 3), QStringLiteral("F"));
        f.open(2014, 5);
        QCOMPARE(f.rows(), 2);
        f.writeRaw("DROP TABLE Plan");
        f.next->click();
        QCOMPARE(f.f.dialogs.messages.size(), 1);
        QVERIFY(f.f.dialogs.messages.first().contains(QStringLiteral("Plan")));
        // The title has already moved on to the new month even though its entries could not be
        // read.
        QCOMPARE(f.title->text(), QStringLiteral("Übersicht Juni 2014"));
        QCOMPARE(f.rows(), 2);
        for (int row = 0; row < 2; ++row)
            QVERIFY(f.isEmpty(row));
    }

    // The column is adjusted on a plain resize, without the page being entered again and without
    // any card: 500 - 14 = 486.
    void columnFollowsTheWidth()
    {
        ViewFixture f;
        f.open(2014, 5);
        f.page.resize(500, 563);
        QCOMPARE(f.grid->width(), 500);
        QCOMPARE(f.grid->columnWidth(0), 486);
    }
};

// Supplies main() with the application object that widgets need and runs the test functions. The
// moc output is included below because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(TestAppView)
#include "test_app_view.moc"
