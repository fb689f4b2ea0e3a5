// The year page driven through the window: the start page's button, the calendar's cells by their model data,
// accessible names and painted colours, a day opening the month plan, the year's moves and keys, the figures and
// the chart, and the year on paper and as PDF read back by a PDF reader, with the personal details and the lines to
// sign.

#include "FormFixture.h"
#include "OtherProgramLock.h"
#include "Poppler.h"
#include "app/models/YearCalendarModel.h"
#include "app/print/YearSheet.h"
#include "core/GermanNames.h"
#include "core/PlanColors.h"
#include "storage/PlanEntries.h"
#include "storage/StoredSettings.h"
#include "storage/WorkModelStore.h"

#include <QAccessible>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMultiHash>
#include <QProcess>
#include <QPushButton>
#include <QRectF>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <SQLiteCpp/Database.h>

namespace {

// The main window on the year page of a year, with identifier colours and Berlin's holidays.
struct YearFixture : FormFixture
{
    // The year page takes its year from the session's month, so setting June of a year is enough
    // to choose it. The stored setup is read and changed, which leaves its other values as they
    // were. The window is made active because keyboard focus depends on it.
    explicit YearFixture(int year = 2024)
    {
        open();
        PlanSetup setup = form->session().setup();
        setup.KennFarben = true;
        setup.ZeigeFeiertage = true;
        setup.Region = HolidayRegion(3);
        form->session().saveSetup(setup);
        form->session().setMonth(year, 6);
        QApplication::setActiveWindow(form.get());
    }

    // Writes straight to the database, past the plan page. Hours and project are stored with every
    // identifier, also for vacation or sick days, so the tests can tell that these are not shown
    // or counted there. Call it before the year is read, that is before entering the page or
    // moving to that year.
    void storeEntry(const QDate& date, const QString& kennung)
    {
        form->session().database().saveEntry(
            entryValues(date, kennung, QString(), QStringLiteral("8,0"), QStringLiteral("Projekt")));
    }

    // Goes through the start page's button, as a user would, so the start page has to be the one
    // showing. The page reads the year at this point.
    void enterYearPage() { find<QPushButton>("btnStartYear")->click(); }

    // The page numbers in PageId are the positions in the stacked widget, which allows the cast.
    PageId current() const { return PageId(find<QStackedWidget>("TabControl1")->currentIndex()); }
    QTableView* calendar() const { return find<QTableView>("StringGrid_YearCalendar"); }
    // Months are rows and days are columns, both counted from 0: 29 February is row 1, column 28.
    QModelIndex cell(const QDate& day) const { return calendar()->model()->index(day.month() - 1, day.day() - 1); }
    QString title() const { return find<QLabel>("LabelYearTitle")->text(); }

    // What a screen reader hears for a cell: the calendar is a list of its cells, month by month.
    QString accessibleName(const QModelIndex& index) const
    {
        // With 31 cells to a month, 15 May is child 4 * 31 + 14 = 138. Cells for days a month
        // lacks are counted too, which keeps the sum this simple.
        QAccessibleInterface* item =
            QAccessible::queryAccessibleInterface(calendar())->child(index.row() * 31 + index.column());
        // A cell without an accessible object gives an empty string, the same as a cell without a
        // name.
        return item ? item->text(QAccessible::Name) : QString();
    }

    // The colour painted near the cell's lower left corner, away from its letter and its marks.
    QRgb paintedFill(const QModelIndex& index) const
    {
        // Each call grabs the viewport afresh, so the colour is the one for the settings and
        // entries shown now.
        const QRect rect = calendar()->visualRect(index);
        return calendar()->viewport()->grab().toImage().pixel(rect.left() + 3, rect.bottom() - 3);
    }
};

// A dark system palette: light text on dark grounds.
QPalette darkPalette()
{
    // Sets the roles for window, input ground, button and their texts; the tests measure against
    // the Base colour 0x1E1E1E.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2D, 0x2D, 0x2D));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, Qt::white);
    return dark;
}

// The strongest contrast of any pixel in the rectangle with the given background.
double strongestContrast(const QImage& picture, const QRect& rect, QRgb background)
{
    // 1.0 is the contrast of a colour with itself, the lowest there is. The strongest pixel is
    // what counts, because the smoothed edges of letters blend into the ground and have less
    // contrast than their strokes.
    double contrast = 1.0;
    // The edges of a QRect are inclusive, hence the <=. The rectangle must lie inside the picture.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            contrast = std::max(contrast, PlanColors::contrastRatio(picture.pixel(x, y) | 0xFF000000, background));
    return contrast;
}

} // namespace

// Every test starts the whole main window on a home of its own through YearFixture, stores what it
// needs and then opens the year page, since the page shows what it read on entry.
class TestAppYear : public QObject
{
    Q_OBJECT

private slots:
    // The name a screen reader hears is built from left to right: weekday and date, the identifier
    // with its meaning, the details of a work day, and the holiday's name last.
    void calendarCellsShowTheDays_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("kennung");
        QTest::addColumn<quint32>("fill");
        QTest::addColumn<bool>("holiday");
        QTest::addColumn<QString>("name");
        QTest::newRow("work day") << QDate(2024, 5, 15) << "A" << PlanColors::KennungA << false
                                  << "Mittwoch, 15.05.2024, A - Arbeit 08:00-16:30 8,0 Projekt";
        // Hours and project are stored for this day as well, but the name gives them for work days
        // only.
        QTest::newRow("free day") << QDate(2024, 5, 16) << "F" << PlanColors::KennungF << false
                                  << "Donnerstag, 16.05.2024, F - Frei";
        QTest::newRow("vacation") << QDate(2024, 8, 5) << "U" << PlanColors::KennungU << false
                                  << "Montag, 05.08.2024, U - Urlaub";
        QTest::newRow("sick") << QDate(2024, 11, 12) << "K" << PlanColors::KennungK << false
                              << "Dienstag, 12.11.2024, K - Krank";
        QTest::newRow("leap day") << QDate(2024, 2, 29) << "U" << PlanColors::KennungU << false
                                  << "Donnerstag, 29.02.2024, U - Urlaub";
        // A holiday without an entry keeps the white ground of a work day; it is marked by the
        // holiday flag and by its name.
        QTest::newRow("holiday") << QDate(2024, 10, 3) << "" << PlanColors::White << true
                                 << "Donnerstag, 03.10.2024, Tag der Deutschen Einheit";
        // The identifier's colour fills the cell on a holiday too, and the name carries both the
        // work and the holiday.
        QTest::newRow("work on a holiday")
            << QDate(2024, 12, 25) << "A" << PlanColors::KennungA << true
            << "Mittwoch, 25.12.2024, A - Arbeit 08:00-16:30 8,0 Projekt, 1. Weihnachtsfeiertag";
        // 1 June 2024 is a Saturday without an entry, so its name is the bare date and its ground
        // the weekend's.
        QTest::newRow("weekend") << QDate(2024, 6, 1) << "" << PlanColors::WeekendBackground << false
                                 << "Samstag, 01.06.2024";
    }
    // Follows one day through all the ways it is shown: the model's data, the accessible name, the
    // tooltip and the painted pixel.
    void calendarCellsShowTheDays()
    {
        QFETCH(QDate, day);
        QFETCH(QString, kennung);
        QFETCH(quint32, fill);
        QFETCH(bool, holiday);
        QFETCH(QString, name);
        YearFixture f;
        // An empty identifier means that no row is stored at all, not that an entry with an empty
        // identifier exists.
        if (!kennung.isEmpty())
            f.storeEntry(day, kennung);
        f.enterYearPage();
        QCOMPARE(f.current(), PageId::Year);

        const QModelIndex cell = f.cell(day);
        QCOMPARE(cell.data(YearCalendarModel::DateRole).toDate(), day);
        QCOMPARE(cell.data().toString(), kennung);
        // DayLook is what the model hands to the painting; the holiday flag is read from it
        // because the cell's colour doesn't tell.
        const DayLook look = cell.data(YearCalendarModel::DayLookRole).value<DayLook>();
        QCOMPARE(look.holiday, holiday);
        QCOMPARE(f.accessibleName(cell), name);
        // The tooltip says the same, one part a line.
        QCOMPARE(cell.data(Qt::ToolTipRole).toString().split(QLatin1Char('\n')).join(QStringLiteral(", ")), name);
        // The colour is brought to its opaque form first, as the pixel of the grabbed picture has
        // full opacity.
        QCOMPARE(f.paintedFill(cell), QColor::fromRgba(fill).rgb());
    }

    // A cell names the day's remark and the rules of the working-time law it breaks after its entry.
    // A screen reader knows the calendar as a list of its 372 cells, not as a table whose row of 31 days it would
    // read out whole on entry: the keyboard's cell alone is said, and it names its day.
    void calendarIsReadCellByCell()
    {
        YearFixture f;
        // The clock is pinned before the page is entered: with the session on May as well, the
        // keyboard's cell starts on the pinned 15 May.
        f.clock.pin(QDate(2024, 5, 15));
        f.storeEntry(QDate(2024, 5, 15), QStringLiteral("A"));
        f.form->session().setMonth(2024, 5);
        f.enterYearPage();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(f.calendar());
        QCOMPARE(face->role(), QAccessible::List);
        // Offering no table interface is what keeps a screen reader from treating a month as a row
        // to be read out in full.
        QVERIFY(!face->tableInterface());
        QCOMPARE(face->childCount(), 12 * 31);
        QAccessibleInterface* focused = face->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused->role(), QAccessible::ListItem);
        QVERIFY(focused->state().focused);
        QCOMPARE(focused->text(QAccessible::Name),
                 QStringLiteral("Mittwoch, 15.05.2024, A - Arbeit 08:00-16:30 8,0 Projekt"));
        // May is row 4 and the 15th is column 14, so the cell's place in the list is 138.
        QCOMPARE(face->indexOfChild(focused), 4 * 31 + 14);
        // The way back by position must lead to the same object: the middle of the cell's
        // rectangle, in screen coordinates, finds the cell again.
        QCOMPARE(face->childAt(focused->rect().center().x(), focused->rect().center().y()), focused);

        // Down goes to the next row and so to the same day of the next month, not to the next day.
        QTest::keyClick(f.calendar(), Qt::Key_Down);
        focused = face->focusChild();
        QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("Samstag, 15.06.2024"));
    }

    // All rows use the same work time of 08:00 to 16:30, which is 8,5 hours long. Only the hours,
    // the remark and the switch for the law check differ.
    void cellNamesItsRemarkAndLawHints_data()
    {
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<bool>("lawChecked");
        QTest::addColumn<QString>("name");
        // 8,0 hours in a span of 8,5 leave a break of 30 minutes, just enough for more than 6
        // hours of work, so no hint joins the remark.
        QTest::newRow("remark") << "Frühdienst"
                                << "8,0" << true
                                << "Mittwoch, 15.05.2024, A - Arbeit 08:00-16:30 8,0 Projekt, Frühdienst";
        // 11,0 hours in a span of 8,5 leave no break at all. The day therefore breaks both rules
        // on breaks and the limit of 10 hours, and also has more hours than its own times allow:
        // four hints in a fixed order.
        QTest::newRow("law hints")
            << ""
            << "11,0" << true
            << "Mittwoch, 15.05.2024, A - Arbeit 08:00-16:30 11,0 Projekt, Pause unter 30 Minuten bei "
               "mehr als 6 Stunden Arbeit, Pause unter 45 Minuten bei mehr als 9 Stunden "
               "Arbeit, Mehr als 10 Stunden Arbeit an einem Tag, Mehr "
               "Stunden als die Arbeitszeit von–bis";
        // The same 11,0 hours as before: with the check switched off the hints go, while the entry
        // is read out unchanged.
        QTest::newRow("law check off") << ""
                                       << "11,0" << false
                                       << "Mittwoch, 15.05.2024, A - Arbeit 08:00-16:30 11,0 Projekt";
    }
    // The entry is stored directly and not by storeEntry(), which would fix the hours at 8,0 and
    // leave the remark empty.
    void cellNamesItsRemarkAndLawHints()
    {
        QFETCH(QString, remark);
        QFETCH(QString, hours);
        QFETCH(bool, lawChecked);
        QFETCH(QString, name);
        YearFixture f;
        // The switch is saved before the page is entered, so the year is read with it already in
        // force.
        saveLawCheckEnabled(f.form->session().database(), lawChecked);
        f.form->session().database().saveEntry(
            entryValues(QDate(2024, 5, 15), QStringLiteral("A"), remark, hours, QStringLiteral("Projekt")));
        f.enterYearPage();
        QCOMPARE(f.accessibleName(f.cell(QDate(2024, 5, 15))), name);
    }

    // The rest before the next day reaches across the year's end, as on the month plan.
    void restReachesIntoTheNextYear()
    {
        YearFixture f;
        // Work ends at 22:00 on 31 December and begins again at 07:00 on 1 January. That is a rest
        // of 9 hours, less than the required 11.
        for (const auto& [day, from, to] : {std::tuple{QDate(2024, 12, 31), QTime(13, 0), QTime(22, 0)},
                                            std::tuple{QDate(2025, 1, 1), QTime(7, 0), QTime(15, 30)}}) {
            // The times are set on the entry afterwards, as entryValues() takes none and would
            // give both days the same ones.
            PlanDayEntry entry = entryValues(day, QStringLiteral("A"), QString(), QStringLiteral("8"));
            entry.VonZeit = from;
            entry.BisZeit = to;
            f.form->session().database().saveEntry(entry);
        }
        // The page shows 2024, and the day that causes the hint lies in 2025, outside the
        // calendar. The hint can appear only if the reading goes one day beyond the year.
        f.enterYearPage();
        QVERIFY2(f.accessibleName(f.cell(QDate(2024, 12, 31)))
                     .endsWith(QStringLiteral(", Ruhezeit unter 11 Stunden vor dem Folgetag")),
                 qPrintable(f.accessibleName(f.cell(QDate(2024, 12, 31)))));
    }

    // The calendar and the figures are one Tab stop each; Tab goes round the page's controls and back, Ctrl+Tab
    // leaves a table too, and the arrows move inside the calendar.
    void tabGoesRoundThePage()
    {
        YearFixture f;
        f.enterYearPage();
        QTableView* calendar = f.calendar();
        // A click on 31 February opens nothing and gives the calendar the keyboard.
        QTest::mouseClick(calendar->viewport(), Qt::LeftButton, Qt::NoModifier,
                          calendar->visualRect(calendar->model()->index(1, 30)).center());
        // The day that doesn't exist still takes the click's focus, which lets the test start in
        // the calendar without being sent to the month plan.
        QCOMPARE(QApplication::focusWidget(), calendar);
        QTest::keyClick(calendar, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), calendar);

        // Collects the name of each control that has the keyboard until Tab comes back to the
        // calendar.
        QStringList stops;
        // The calendar has the focus at the start too, so the loop asks for the return only once a
        // stop was noted. The limit of 40 steps ends it if Tab never finds its way back.
        for (int step = 0; step < 40 && (stops.isEmpty() || QApplication::focusWidget() != calendar); ++step) {
            stops << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), calendar);
        // The tables and the chart come first and take one stop each, whatever the number of their
        // cells.
        QCOMPARE(stops.mid(0, 3), (QStringList{"StringGrid_YearCalendar", "StringGrid_YearFigures", "Chart_Year"}));
        for (const char* button :
             {"ButtonYearClose", "ButtonYearNow", "ButtonYearPrint", "ButtonYearPdf", "ButtonYearXlsx"})
            QVERIFY2(stops.count(QString::fromLatin1(button)) == 1, button);
        // A second entry would mean that Tab had moved from cell to cell inside the calendar.
        QCOMPARE(stops.count(QStringLiteral("StringGrid_YearCalendar")), 1);

        // The modified keys are sent to the calendar itself, which must pass the focus on instead
        // of using them for its cells.
        QTest::keyClick(calendar, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), f.find<QTableView>("StringGrid_YearFigures"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), calendar);
    }

    // Under a dark palette the calendar and the chart stand on the palette's ground, the weekend on a shade of
    // it, and the letters stay readable there.
    void darkPaletteDarkensCalendarAndChart()
    {
        // The palette belongs to the whole application and outlives the fixture, so the present
        // one is kept to be put back at the end.
        const QPalette before = QApplication::palette();
        // Set before the window is built, so its widgets start out with the dark colours.
        QApplication::setPalette(darkPalette());
        {
            YearFixture f;
            PlanSetup setup = f.form->session().setup();
            // Without the identifier colours the cell with the letter shows the palette's own
            // ground, and the letter is measured against that.
            setup.KennFarben = false;
            f.form->session().saveSetup(setup);
            f.storeEntry(QDate(2024, 5, 16), QStringLiteral("F"));
            f.enterYearPage();
            const QRgb base = QColor(0x1E, 0x1E, 0x1E).rgb();
            // 15 May 2024 is a Wednesday without an entry, so nothing but the plain ground is
            // painted there.
            QCOMPARE(f.paintedFill(f.cell(QDate(2024, 5, 15))), base);
            const QRgb weekend = f.paintedFill(f.cell(QDate(2024, 6, 1)));
            // The weekend must differ from the other days and yet stay dark enough for white text,
            // which the next check measures.
            QVERIFY(weekend != base);
            QVERIFY(PlanColors::contrastRatio(weekend, PlanColors::White) >= PlanColors::ReadableContrast);

            // The rectangle searched for the letter is drawn in by a pixel or two on each side, so
            // that the lines around the cell can't be taken for the letter.
            const QModelIndex letter = f.cell(QDate(2024, 5, 16));
            const QImage calendar = f.calendar()->viewport()->grab().toImage();
            QVERIFY(strongestContrast(calendar, f.calendar()->visualRect(letter).adjusted(1, 1, -2, -2), base) >=
                    PlanColors::ReadableContrast);

            auto* chart = f.find<QWidget>("Chart_Year");
            const QImage drawn = chart->grab().toImage();
            // The upper left corner shows the chart's ground. The opacity bits are set because the
            // comparison is with an opaque colour.
            QCOMPARE(drawn.pixel(2, 2) | 0xFF000000, base);
            // The month names under the bars, in the chart's lowest lines.
            QVERIFY(strongestContrast(drawn, QRect(0, drawn.height() - 24, drawn.width() / 2, 18), base) >=
                    PlanColors::ReadableContrast);
        }
        // The inner block has destroyed the window by now, so the change back reaches no widget of
        // this test.
        QApplication::setPalette(before);
    }

    // The last day of February is given for both kinds of year; the cells after it are worked out
    // from it.
    void daysAMonthLacksAreEmpty_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("lastOfFebruary");
        QTest::newRow("common year") << 2023 << QDate(2023, 2, 28);
        QTest::newRow("leap year") << 2024 << QDate(2024, 2, 29);
    }
    void daysAMonthLacksAreEmpty()
    {
        QFETCH(int, year);
        QFETCH(QDate, lastOfFebruary);
        // The fixture is opened on the year under test, not on its default of 2024.
        YearFixture f(year);
        f.enterYearPage();
        QCOMPARE(f.title(), QStringLiteral("Jahresübersicht %1").arg(year));
        const QAbstractItemModel* model = f.calendar()->model();
        // Days count from 0 in the model, so the last day has column day() - 1 and column day() is
        // already the first one missing: in 2023, column 27 is the 28th and column 28 has no day.
        const QModelIndex last = model->index(1, lastOfFebruary.day() - 1);
        QCOMPARE(last.data(YearCalendarModel::DateRole).toDate(), lastOfFebruary);
        QVERIFY(last.flags() & Qt::ItemIsEnabled);
        // Every cell after the month's last day, and 31 April, holds no day and cannot be chosen.
        for (const QModelIndex& absent :
             {model->index(1, lastOfFebruary.day()), model->index(1, 30), model->index(3, 30)}) {
            QVERIFY(!absent.data(YearCalendarModel::DateRole).toDate().isValid());
            // No flags at all means that the cell is neither enabled nor selectable, so it can't
            // be activated with the mouse or the keys.
            QCOMPARE(absent.flags(), Qt::NoItemFlags);
            QCOMPARE(f.accessibleName(absent), QString());
            // The cell is painted in something other than white, so that a missing day isn't taken
            // for a work day without an entry.
            QVERIFY(f.paintedFill(absent) != QColor::fromRgba(PlanColors::White).rgb());
        }
        // Clicking an empty cell opens nothing.
        QTest::mouseClick(f.calendar()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          f.calendar()->visualRect(model->index(1, 30)).center());
        QCOMPARE(f.current(), PageId::Year);
    }

    // A half day shows both halves' colours, the first above the diagonal and the second below it, in the light and
    // the dark palette alike, and a screen reader hears both halves.
    void halfDayShowsBothHalves()
    {
        const QPalette before = QApplication::palette();
        // Both palettes are run in one test with a window built anew for each; the old palette is
        // put back after the loop.
        for (const bool dark : {false, true}) {
            if (dark)
                QApplication::setPalette(darkPalette());
            YearFixture f;
            PlanDayEntry entry = entryValues(QDate(2024, 5, 15), QStringLiteral("A"), QString(), QStringLiteral("4,0"));
            // The identifier A is the first half and the second half is set on the entry
            // separately. The 4,0 hours are those of the working half.
            entry.secondHalf = DayKind::Vacation;
            savePlanEntry(f.form->session().database(), entry);
            f.enterYearPage();
            const QModelIndex cell = f.cell(QDate(2024, 5, 15));
            // The samples lie 2 pixels inside the upper left and the lower right corner, clearly
            // on either side of a diagonal that runs from the lower left to the upper right.
            const QRect rect = f.calendar()->visualRect(cell);
            const QImage image = f.calendar()->viewport()->grab().toImage();
            QCOMPARE(image.pixel(rect.left() + 2, rect.top() + 2), QColor::fromRgba(PlanColors::KennungA).rgb());
            QCOMPARE(image.pixel(rect.right() - 2, rect.bottom() - 2), QColor::fromRgba(PlanColors::KennungU).rgb());
            QVERIFY(f.accessibleName(cell).contains(QStringLiteral("A - Arbeit und U - Urlaub, je ein halber Tag")));
            // The printed year takes the same two colours.
            const auto* model = qobject_cast<const YearCalendarModel*>(f.calendar()->model());
            QVERIFY(model);
            // The sheet is made from the model on the page. Its figures are left empty because
            // only the days are looked at.
            const YearSheet sheet = yearSheet(*model, YearFigures(), f.form->session().setup(), QDate(2024, 6, 1));
            // The months and days of the sheet are counted from 0 as in the calendar: [4][14] is
            // 15 May.
            QCOMPARE(sheet.days[4][14].look.identifierFill, PlanColors::KennungA);
            QCOMPARE(sheet.days[4][14].look.secondHalfFill, PlanColors::KennungU);
        }
        QApplication::setPalette(before);
    }

    // Changes the setting while the page is open, and expects the calendar to follow without being
    // entered again.
    void identifierColoursFollowTheSetting()
    {
        YearFixture f;
        f.storeEntry(QDate(2024, 5, 15), QStringLiteral("A"));
        f.enterYearPage();
        // The same index is used before and after the change, so what is compared is one cell
        // under two settings.
        const QModelIndex cell = f.cell(QDate(2024, 5, 15));
        QCOMPARE(f.paintedFill(cell), QColor::fromRgba(PlanColors::KennungA).rgb());
        PlanSetup setup = f.form->session().setup();
        setup.KennFarben = false;
        f.form->session().saveSetup(setup);
        // 0 stands for no identifier colour. The cell then falls back to the ground of its day,
        // which is white on this Wednesday.
        QCOMPARE(cell.data(YearCalendarModel::DayLookRole).value<DayLook>().identifierFill, 0u);
        QCOMPARE(f.paintedFill(cell), QColor::fromRgba(PlanColors::White).rgb());
    }

    // The days include 29 February and the last cell of the year, where a wrong count of rows or
    // columns would lead to another day.
    void aDayOpensTheMonthPlanThere_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::newRow("15 May") << QDate(2024, 5, 15);
        QTest::newRow("leap day") << QDate(2024, 2, 29);
        QTest::newRow("31 December") << QDate(2024, 12, 31);
    }
    // One click is enough to open a day; the month plan must then stand on the month and the day
    // that were clicked.
    void aDayOpensTheMonthPlanThere()
    {
        QFETCH(QDate, day);
        YearFixture f;
        f.enterYearPage();
        QTest::mouseClick(f.calendar()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          f.calendar()->visualRect(f.cell(day)).center());
        QCOMPARE(f.current(), PageId::Plan);
        QCOMPARE(f.form->session().month().year, day.year());
        QCOMPARE(f.form->session().month().month, day.month());
        auto* plan = f.find<QTableView>("StringGrid_Plan");
        // Selection and current row are checked separately: the first is what the user sees
        // marked, the second is where the keyboard goes on. In both, day 15 is row 14.
        const QModelIndexList selected = plan->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), day.day() - 1);
        QCOMPARE(plan->currentIndex().row(), day.day() - 1);
    }

    void enterOnADayOpensItToo()
    {
        YearFixture f;
        f.enterYearPage();
        QTableView* calendar = f.calendar();
        calendar->setFocus();
        // Moving the current cell by itself opens nothing; it is the Return key after it that
        // does.
        calendar->setCurrentIndex(f.cell(QDate(2024, 7, 4)));
        QTest::keyClick(calendar, Qt::Key_Return);
        QCOMPARE(f.current(), PageId::Plan);
        QCOMPARE(f.form->session().month().month, 7);
        // The rows of the month plan count from 0, so 4 July is row 3.
        QCOMPARE(f.find<QTableView>("StringGrid_Plan")->currentIndex().row(), 3);
    }

    // Walks through the years step by step and checks the title after almost each move, so that a
    // button or key going the wrong way is noticed where it happens.
    void yearMovesByButtonsAndKeysAndEscapeLeaves()
    {
        YearFixture f;
        f.storeEntry(QDate(2025, 3, 3), QStringLiteral("K"));
        f.enterYearPage();
        QCOMPARE(f.title(), QStringLiteral("Jahresübersicht 2024"));
        f.find<QToolButton>("btnYearNext")->click();
        QCOMPARE(f.title(), QStringLiteral("Jahresübersicht 2025"));
        // The new year's days and figures are read at once.
        QCOMPARE(f.cell(QDate(2025, 3, 3)).data().toString(), QStringLiteral("K"));
        // Row 2 is March and column 3 the sick days, so the K stored on 3 March 2025 is counted
        // once.
        QCOMPARE(f.find<QTableView>("StringGrid_YearFigures")->model()->index(2, 3).data().toString(),
                 QStringLiteral("1"));

        QTableView* calendar = f.calendar();
        // The keys are sent to the calendar on purpose: it is a table with uses of its own for
        // arrow and page keys, yet these combinations must change the year.
        calendar->setFocus();
        QTest::keyClick(calendar, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(f.title(), QStringLiteral("Jahresübersicht 2024"));
        QTest::keyClick(calendar, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(f.title(), QStringLiteral("Jahresübersicht 2023"));
        // The two keys move on by one year each, from 2023 over 2024 to 2025.
        QTest::keyClick(calendar, Qt::Key_Right, Qt::AltModifier);
        QTest::keyClick(calendar, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(f.title(), QStringLiteral("Jahresübersicht 2025"));
        f.find<QToolButton>("btnYearPrev")->click();
        QCOMPARE(f.title(), QStringLiteral("Jahresübersicht 2024"));
        // The expected year comes from the same clock the program uses, so the test doesn't depend
        // on when it is run.
        f.find<QToolButton>("ButtonYearNow")->click();
        QCOMPARE(f.title(), QStringLiteral("Jahresübersicht %1").arg(Clock::today().year()));

        // Escape is pressed in the calendar and has to leave the page from there.
        QTest::keyClick(calendar, Qt::Key_Escape);
        QCOMPARE(f.current(), PageId::Start);
        // Back again, and out by "Startseite".
        f.enterYearPage();
        QCOMPARE(f.current(), PageId::Year);
        f.find<QToolButton>("ButtonYearClose")->click();
        QCOMPARE(f.current(), PageId::Start);
    }

    // Two work days in May and one vacation day in September are followed into the month rows, the
    // total and the text that describes the chart.
    void figuresAndChartShowTheMonths()
    {
        YearFixture f;
        f.storeEntry(QDate(2024, 5, 15), QStringLiteral("A"));
        f.storeEntry(QDate(2024, 5, 16), QStringLiteral("A"));
        f.storeEntry(QDate(2024, 9, 2), QStringLiteral("U"));
        f.enterYearPage();
        const QAbstractItemModel* figures = f.find<QTableView>("StringGrid_YearFigures")->model();
        QStringList headers;
        for (int col = 0; col < figures->columnCount(); ++col)
            headers << figures->headerData(col, Qt::Horizontal).toString();
        // Without a work model the account's columns stay away.
        QCOMPARE(headers, QStringList({"Arbeitstage", "Arbeitsstunden", "Urlaub", "Krank", "Frei"}));
        // Twelve months and the total, so the rows 0 to 11 are the months and row 12 is "Gesamt".
        QCOMPARE(figures->rowCount(), 13);
        QCOMPARE(figures->headerData(4, Qt::Vertical).toString(), QStringLiteral("Mai"));
        QCOMPARE(figures->headerData(12, Qt::Vertical).toString(), QStringLiteral("Gesamt"));
        // Collects the texts of a row over all columns, so a missing or an extra column shows in
        // the comparison too.
        const auto row = [&](int r) {
            QStringList texts;
            for (int col = 0; col < figures->columnCount(); ++col)
                texts << figures->index(r, col).data().toString();
            return texts;
        };
        // Two work days of 8,0 hours make 16,00.
        QCOMPARE(row(4), QStringList({"2", "16,00", "0", "0", "0"}));
        // The vacation day was stored with 8,0 hours as well. They don't count as work: the month
        // has one day of vacation and 0,00 hours.
        QCOMPARE(row(8), QStringList({"0", "0,00", "1", "0", "0"}));
        QCOMPARE(row(12), QStringList({"2", "16,00", "1", "0", "0"}));

        // The chart is a drawing, so its values are checked by the description it gives to screen
        // readers; months without hours are named there as well.
        const QString description = f.find("Chart_Year")->accessibleDescription();
        QVERIFY2(description.contains(QStringLiteral("Mai: 16,00 Stunden")), qPrintable(description));
        QVERIFY2(description.contains(QStringLiteral("Dezember: 0,00 Stunden")), qPrintable(description));
    }

    // The year's PDF holds the year as stored when it is written: a page that failed to read it (another program
    // held the lock) shows no entries, and a read that fails while it is written writes nothing.
    void yearPdfWritesTheStoredYear()
    {
        REQUIRE_POPPLER();
        REQUIRE_LOCK_THAT_BLOCKS_READS();
        YearFixture f;
        f.storeEntry(QDate(2024, 5, 15), QStringLiteral("A"));
        const QString path = f.home.filePath(QStringLiteral("jahr.pdf"));
        f.dialogs.saveAnswers.enqueue(path);
        // A read that meets the lock gives up at once instead of waiting for it to be released.
        f.form->session().database().connection().setBusyTimeout(0);
        // A second connection to the same file plays the other program. It is taken after the
        // window has opened and the entry has been stored, as neither could be done under the
        // lock.
        SQLite::Database other(f.form->session().databasePath().toStdString(), SQLite::OPEN_READWRITE);
        lockAgainstEveryone(other);
        f.enterYearPage();
        // The read failed, so the cell is empty although the entry is stored.
        QCOMPARE(f.cell(QDate(2024, 5, 15)).data().toString(), QString());
        // Drops what was reported on entering the page, so that the count below covers the writing
        // alone.
        f.dialogs.messages.clear();

        f.find<QToolButton>("ButtonYearPdf")->click();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY2(f.dialogs.messages.first().startsWith(
                     QStringLiteral("Das Jahr 2024 kann nicht gelesen werden, es wurde nichts geschrieben: ")),
                 qPrintable(f.dialogs.messages.first()));
        // The year is read before the user is asked for a file name. The answer put in the queue
        // above is therefore still there for the second attempt.
        QVERIFY(f.dialogs.saveRequests.isEmpty());
        QVERIFY(!QFileInfo::exists(path));

        releaseLock(other);
        // The page isn't entered again in between, so the entry in the PDF can only come from a
        // new read.
        f.find<QToolButton>("ButtonYearPdf")->click();
        QVERIFY(QFileInfo::exists(path));
        const QString text =
            runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        // May's row counts the stored work day although the page shows none.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Mai\\s+1\\s+8,00"))), qPrintable(text));
    }

    // A booking another program wrote with a decimal point is left out of the year's account: the page shows the
    // account's columns and names the row once for each entry, and the PDF is written with a note at its foot.
    void incompleteAccountShowsAndPrints()
    {
        // The account needs a work model, so one is saved before the booking is added.
        REQUIRE_POPPLER();
        YearFixture f;
        saveWorkModelVersion(
            f.form->session().database(),
            checkedWorkModelVersion({QDate(2024, 1, 1), {"8,0", "8,0", "8,0", "8,0", "8,0", "", ""}, "30", "1", "N"}));
        {
            // The connection is closed at the end of this block, before the page reads the
            // database. The value is the word "zwei", which can't be read as a number.
            SQLite::Database other(f.form->session().databasePath().toStdString(), SQLite::OPEN_READWRITE);
            other.exec("INSERT INTO Kontobuchung (Datum, Art, Wert, Text) VALUES ('2024-03-05', 'U', 'zwei', '')");
        }
        const QString note = QStringLiteral("Arbeitszeitkonto unvollständig: 1 Buchung kann nicht gelesen werden.");
        f.enterYearPage();
        // The comparison is with the whole list: the note comes once and no other message joins
        // it.
        QCOMPARE(f.dialogs.messages, QStringList{note});
        // A year without an account has five columns, so more than five means that the account is
        // shown in spite of the unreadable booking.
        QVERIFY(f.find<QTableView>("StringGrid_YearFigures")->model()->columnCount() > 5);
        // Going to the next year and back reads 2024 a second time while the page stays open; the
        // note must not be repeated for that.
        f.find<QToolButton>("btnYearNext")->click();
        f.find<QToolButton>("btnYearPrev")->click();
        QCOMPARE(f.dialogs.messages, QStringList{note});

        const QString path = f.home.filePath(QStringLiteral("jahr.pdf"));
        f.dialogs.saveAnswers.enqueue(path);
        f.find<QToolButton>("ButtonYearPdf")->click();
        QVERIFY(QFileInfo::exists(path));
        // The file name "-" sends the text to the standard output, and -layout keeps what stands
        // side by side on the page in one line.
        const QString text =
            runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY2(text.contains(note), qPrintable(text));
    }

    // Checks the written file with programs that know nothing of this one: its page count and
    // size, and the text a reader gets out of it.
    void yearAsPdfReadBack()
    {
        REQUIRE_POPPLER();
        YearFixture f;
        f.storeEntry(QDate(2024, 5, 15), QStringLiteral("A"));
        f.storeEntry(QDate(2024, 12, 30), QStringLiteral("A"));
        f.enterYearPage();
        const QString path = f.home.filePath(QStringLiteral("jahr.pdf"));
        f.dialogs.saveAnswers.enqueue(path);
        f.find<QToolButton>("ButtonYearPdf")->click();
        // The recorded request joins the dialog's title, its file filter and the suggested path
        // with bars. The suggestion lies in the documents folder and carries the year in its name.
        QCOMPARE(f.dialogs.saveRequests, QStringList{QStringLiteral("Als PDF speichern|PDF-Dokument (*.pdf)|") +
                                                     f.documents() + QStringLiteral("/Jahresübersicht_2024.pdf")});
        QCOMPARE(f.dialogs.messages,
                 QStringList{QStringLiteral("Die Jahresübersicht wurde nach \"%1\" gespeichert.").arg(path)});

        const QString info = runPoppler(QStringLiteral("pdfinfo"), {path});
        // There must be exactly one page; the line break in the pattern keeps a number such as 12
        // from passing as 1.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        // A4 landscape.
        QVERIFY2(info.contains(QStringLiteral("841.89 x 595.276")) || info.contains(QStringLiteral("842 x 595")),
                 qPrintable(info));
        const QString text =
            runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY(text.contains(QStringLiteral("Jahresübersicht 2024")));
        // Each month has to turn up at least twice, as it names a row both in the calendar and in
        // the table of figures.
        for (int month = 1; month <= 12; ++month)
            QVERIFY2(text.count(MonthNames[month]) >= 2, qPrintable(MonthNames[month]));
        // Each table row is one line of the reader's layout; the chart's labels may follow on it.
        const QStringList lines = text.split(QLatin1Char('\n'));
        // The runs of blanks that stand for the columns are reduced to one, which makes a row
        // comparable. Only its beginning is compared, because text from the chart can follow in
        // the same line.
        const auto hasRow = [&](const QString& row) {
            return std::any_of(lines.cbegin(), lines.cend(),
                               [&](const QString& line) { return line.simplified().startsWith(row); });
        };
        QVERIFY(hasRow(QStringLiteral("Mai 1 8,00 0 0 0")));
        QVERIFY(hasRow(QStringLiteral("Dezember 1 8,00 0 0 0")));
        // One work day in May and one in December, at 8,0 hours each, add up to 2 days and 16,00
        // hours.
        QVERIFY(hasRow(QStringLiteral("Gesamt 2 16,00 0 0 0")));
    }

    // The personal details stand under the title, the two lines to sign under the table of the figures, above the
    // foot: each word where a PDF reader finds it on the page, none over another part.
    void yearSheetNamesWhoAndForWhom()
    {
        REQUIRE_POPPLER();
        YearFixture f;
        saveWorkModelVersion(
            f.form->session().database(),
            checkedWorkModelVersion({QDate(2024, 1, 1), {"8,0", "8,0", "8,0", "8,0", "8,0", "", ""}, "30", "1", "N"}));
        // The four values are given by position: name, personnel number, employer and department,
        // as the lines checked below show.
        savePersonalDetails(f.form->session().database(),
                            {QStringLiteral("Erika Müller"), QStringLiteral("4711"),
                             QStringLiteral("Muster & Söhne GmbH"), QStringLiteral("Einkauf")});
        f.enterYearPage();
        const QString path = f.home.filePath(QStringLiteral("jahr.pdf"));
        f.dialogs.saveAnswers.enqueue(path);
        f.find<QToolButton>("ButtonYearPdf")->click();

        const QString text =
            runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QStringList lines = text.split(QLatin1Char('\n'));
        // Empty lines depend on the spacing the reader assumes. Without them the title and the two
        // lines of details are simply the first three.
        lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
        QCOMPARE(lines.value(0).trimmed(), QStringLiteral("Jahresübersicht 2024"));
        // The pattern covers the whole line, so both details must share it and nothing else may
        // stand there. value() gives an empty string for a line that is missing, and the check
        // then fails without a crash.
        QVERIFY2(
            lines.value(1).contains(QRegularExpression(QStringLiteral("^ *Name: Erika Müller +Personalnummer: 4711$"))),
            qPrintable(text));
        QVERIFY2(lines.value(2).contains(
                     QRegularExpression(QStringLiteral("^ *Arbeitgeber: Muster & Söhne GmbH +Abteilung: Einkauf$"))),
                 qPrintable(text));
        // At least two blanks between the captions show that they are two separate places to sign,
        // side by side.
        QVERIFY2(text.contains(QRegularExpression(
                     QStringLiteral("Datum, Unterschrift Arbeitnehmer/in {2,}Datum, Unterschrift Vorgesetzte/r"))),
                 qPrintable(text));

        // Each word's box as the reader gives it: the block below the title and above the calendar, the captions
        // below the table's last row and above the foot, everything on the page.
        const QString boxes =
            runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
        // Captures the left, top, right and bottom edge of a word, and then the word itself.
        const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        // One word can stand in several places on the page, so a key may have several boxes.
        QMultiHash<QString, QRectF> at;
        for (const QRegularExpressionMatch& m : word.globalMatch(boxes)) {
            const QRectF box(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
            // The page measures 841.89 by 595.276 points; the limits are rounded up so that a word
            // at the very edge isn't refused.
            QVERIFY2(QRectF(0, 0, 842, 596).contains(box), qPrintable(m.captured(5)));
            at.insert(m.captured(5), box);
        }
        // For words that must stand on the page exactly once. The lambda has to return a box, so
        // it stops the program when there is none or a choice of several, as no position could be
        // compared then.
        const auto only = [&](const char* name) {
            const QList<QRectF> found = at.values(QString::fromUtf8(name));
            if (found.size() != 1)
                qFatal("%s found %d times", name, int(found.size()));
            return found.first();
        };
        // "Januar" heads the calendar's first row and the table's; "Gesamt" ends the table.
        const QList<QRectF> january = at.values(QStringLiteral("Januar"));
        // The search for the topmost box below reads the element it finds, so there has to be one.
        QVERIFY(!january.isEmpty());
        // The y axis points down, so the smallest top belongs to the uppermost "Januar", the one
        // in the calendar.
        const qreal calendarTop =
            std::min_element(january.cbegin(), january.cend(), [](const QRectF& a, const QRectF& b) {
                return a.top() < b.top();
            })->top();
        // The order from top to bottom is title, details, calendar. Comparing one box's lower edge
        // with the next one's upper edge rules out that they overlap.
        QVERIFY(only("Jahresübersicht").bottom() <= only("Name:").top());
        QVERIFY(only("Abteilung:").bottom() <= calendarTop);
        // The captions are found by their last word, because "Datum," and "Unterschrift" stand in
        // both of them.
        const QRectF employee = only("Arbeitnehmer/in");
        QVERIFY(only("Gesamt").bottom() < employee.top());
        QVERIFY(employee.bottom() <= only("Erstellt").top());
        // Equal upper edges mean that the two captions stand at the same height.
        QCOMPARE(only("Vorgesetzte/r").top(), employee.top());
    }

    // The preview is drawn into a PDF file instead of a window, so what would go to the printer
    // can be examined in the same way as the saved file.
    void printOpensThePreviewOfTheYear()
    {
        REQUIRE_POPPLER();
        YearFixture f;
        f.enterYearPage();
        // The file has to be named before the button is pressed, as the preview is made during the
        // click.
        f.dialogs.previewPdfFile = f.home.filePath(QStringLiteral("vorschau.pdf"));
        f.find<QToolButton>("ButtonYearPrint")->click();
        QCOMPARE(f.dialogs.printPreviews, QStringList{QStringLiteral("Jahresübersicht 2024")});
        const QString info = runPoppler(QStringLiteral("pdfinfo"), {f.dialogs.previewPdfFile});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    }
};

// Starts the application and runs the tests one after the other; the slots are found through the
// moc output included below.
QTEST_MAIN(TestAppYear)
#include "test_app_year.moc"
