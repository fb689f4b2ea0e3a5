// Menus, pointer, gesture and key input on the month plan, and the day operations they start: edit, copy,
// paste and delete.

#include "OtherProgramLock.h"
#include "PlanPageFixture.h"

#include <QGesture>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <SQLiteCpp/Database.h>

namespace {

// The middle of a day row, in the coordinates of the grid's viewport.
QPoint rowPoint(QTableView* grid, int row)
{
    return grid->visualRect(grid->model()->index(row, 1)).center();
}

void clickItem(QListWidget* box, QListWidgetItem* item, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(box->viewport(), button, {}, box->visualItemRect(item).center());
}

// Lets the hold time of the long tap pending at this point of the screen run out now: Qt's recognizer
// finishes the gesture on its timer, which is fired here instead of waited for. Returns how many gestures
// were pending there.
int holdTimeElapses(const QPointF& globalPoint)
{
    int pending = 0;
    for (QTapAndHoldGesture* gesture : qApp->findChildren<QTapAndHoldGesture*>()) {
        if (gesture->hotSpot() != globalPoint)
            continue;
        ++pending;
        QTimerEvent timeout(0);
        QCoreApplication::sendEvent(gesture, &timeout);
    }
    return pending;
}

bool enabled(QListWidgetItem* item)
{
    return item->flags().testFlag(Qt::ItemIsEnabled);
}

// The page that lets a test report a gesture as the platform would, which an offscreen test cannot
// recognise itself.
class GesturePlanPage : public PlanPage
{
public:
    using PlanPage::GestureDoubleTap;
    using PlanPage::GestureLongTap;
    using PlanPage::handleGesture;
    using PlanPage::PlanPage;
};

struct InputFixture : PlanPageFixture
{
    InputFixture()
    {
        popup = child<QListWidget>(&page, "lbPlanPopup");
        menu = child<QListWidget>(&page, "lbPlanMenu");
        btnEdit = child<QToolButton>(&page, "btnEdit");
        btnDelete = child<QToolButton>(&page, "btnDelete");
        btnMenu = child<QToolButton>(&page, "btnMenu");
    }

    QListWidgetItem* popupItem(const QString& text) const
    {
        const QList<QListWidgetItem*> found = popup->findItems(text, Qt::MatchExactly);
        if (found.size() != 1)
            qFatal("no pop-up item %s", qPrintable(text));
        return found.first();
    }

    // A right click on a day row, then a left click on the pop-up item of that text.
    void runPopupItem(int row, const QString& text)
    {
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, rowPoint(grid, row));
        QVERIFY(popup->isVisible());
        clickItem(popup, popupItem(text));
    }

    // A point of the page, pressed and released on the grid with the right button.
    void rightClickAtPagePoint(const QPoint& point)
    {
        QWidget* viewport = grid->viewport();
        QTest::mouseClick(viewport, Qt::RightButton, {}, viewport->mapFrom(&page, point));
    }

    // Datum, Kennung, VonZeit, BisZeit, Stunden, Taetigkeit, Bemerkung as stored; empty when there is no row.
    QStringList storedRow(const QDate& date) const
    {
        SQLite::Database db(session.databasePath().toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement query(
            db, "SELECT Datum, Kennung, VonZeit, BisZeit, Stunden, Taetigkeit, Bemerkung FROM Plan WHERE ID = ?");
        query.bind(1, date.toString(QStringLiteral("ddMMyyyy")).toStdString());
        QStringList row;
        if (query.executeStep())
            for (int col = 0; col < 7; ++col)
                row << QString::fromStdString(query.getColumn(col).getString());
        return row;
    }

    // Cells 1 to 5 of a plan row.
    QStringList rowCells(int row) const
    {
        QStringList cells;
        for (int col = 1; col <= 5; ++col)
            cells << cell(col, row);
        return cells;
    }

    void storeEntry(const QDate& date, const QString& kennung, const QTime& von, const QTime& bis,
                    const QString& stunden, const QString& taetigkeit, const QString& bemerkung)
    {
        PlanDayEntry v;
        v.Datum = date;
        v.Kennung = kennung;
        v.VonZeit = von;
        v.BisZeit = bis;
        v.Stunden = stunden;
        v.Taetigkeit = taetigkeit;
        v.Bemerkung = bemerkung;
        session.database().saveEntry(v);
    }

    QListWidget* popup;
    QListWidget* menu;
    QToolButton* btnEdit;
    QToolButton* btnDelete;
    QToolButton* btnMenu;
};

const QString Bearbeiten = QStringLiteral("Bearbeiten");
const QString Kopieren = QStringLiteral("Kopieren");
const QString Einfuegen = QStringLiteral("Einfügen");
const QString Loeschen = QStringLiteral("Löschen");

} // namespace

class TestAppPlanInput : public QObject
{
    Q_OBJECT

private slots:
    void menusAtTheirPlaces()
    {
        InputFixture f;
        f.showMonth(2014, 5);
        QVERIFY(f.popup->isHidden());
        QVERIFY(f.menu->isHidden());
        QCOMPARE(f.popup->size(), QSize(140, 191));
        QCOMPARE(f.menu->size(), QSize(160, 442));
        QStringList texts;
        for (int row = 0; row < f.popup->count(); ++row) {
            QListWidgetItem* item = f.popup->item(row);
            texts << item->text();
            QCOMPARE(f.popup->visualItemRect(item).height(), 38);
            QCOMPARE(item->font().pixelSize(), 14);
        }
        QCOMPARE(texts, (QStringList{"Bearbeiten", "Kopieren", "Einfügen", "Löschen", "Urlaub eintragen…"}));
        QCOMPARE(f.menu->count(), 13);
        QCOMPARE(f.menu->item(0)->text(), QStringLiteral("Exportieren"));
        for (int row = 0; row < f.menu->count(); ++row)
            QCOMPARE(f.menu->visualItemRect(f.menu->item(row)).height(), 34);
        QVERIFY(f.popup->graphicsEffect());
        QVERIFY(f.menu->graphicsEffect());

        // The page menu keeps its place above the bottom tool bar at the right.
        QCOMPARE(f.menu->pos(), QPoint(607, 62));
        f.page.resize(900, 700);
        QCOMPARE(f.menu->pos(), QPoint(607 + 126, 62 + 137));
    }

    void rightClickSelectsTheRowAndOpensThePopup()
    {
        InputFixture f;
        f.showMonth(2014, 5);
        QVERIFY(!f.btnEdit->isEnabled());
        const QPoint point = rowPoint(f.grid, 9);
        QTest::mouseClick(f.grid->viewport(), Qt::RightButton, {}, point);
        QCOMPARE(f.selectedRow(), 9);
        QVERIFY(f.btnEdit->isEnabled());
        QVERIFY(f.btnDelete->isEnabled());
        QVERIFY(f.popup->isVisible());
        // Nothing has been copied yet: only "Einfügen" waits.
        for (int row = 0; row < f.popup->count(); ++row)
            QCOMPARE(enabled(f.popup->item(row)), f.popup->item(row)->text() != Einfuegen);
        // Opened with its first item chosen, as every menu opens.
        QCOMPARE(f.popup->selectedItems(), QList<QListWidgetItem*>{f.popup->item(0)});
        QCOMPARE(f.popup->mapToGlobal(QPoint(0, 0)), f.grid->viewport()->mapToGlobal(point));

        // A left click hides it and never opens it.
        QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, rowPoint(f.grid, 3));
        QVERIFY(f.popup->isHidden());
        QCOMPARE(f.selectedRow(), 3);
    }

    void rightClickBelowTheLastRowKeepsTheSelection()
    {
        InputFixture f;
        f.page.resize(774, 900);
        f.showMonth(2015, 2);
        QSignalSpy edits(&f.page, &PlanPage::editDayRequested);
        const QPoint below(100, f.grid->viewport()->height() - 5);
        QCOMPARE(f.grid->rowAt(below.y()), -1);

        QTest::mouseClick(f.grid->viewport(), Qt::RightButton, {}, below);
        QCOMPARE(f.selectedRow(), -1);
        QVERIFY(f.popup->isVisible());
        QVERIFY(!enabled(f.popupItem(Kopieren)));
        QVERIFY(!enabled(f.popupItem(Einfuegen)));
        QVERIFY(enabled(f.popupItem(Bearbeiten)));
        clickItem(f.popup, f.popupItem(Bearbeiten));
        QCOMPARE(edits.size(), 0);

        f.grid->selectRow(5);
        QTest::mouseClick(f.grid->viewport(), Qt::RightButton, {}, below);
        QCOMPARE(f.selectedRow(), 5);
        QVERIFY(enabled(f.popupItem(Kopieren)));
    }

    // The pop-up opens with its top-left corner at the pointer, wherever the grid lies on the page: the pointer
    // stays on its first item, and a click without moving the pointer takes that item for the day clicked.
    void popupOpensAtThePointer_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("first day, identifier") << 0 << 1;
        QTest::newRow("tenth day, activity") << 9 << 4;
    }
    void popupOpensAtThePointer()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        InputFixture f;
        f.showMonth(2014, 5);
        QSignalSpy edits(&f.page, &PlanPage::editDayRequested);
        QWidget* viewport = f.grid->viewport();
        const QPoint point = f.grid->visualRect(f.model->index(row, column)).center();
        QVERIFY(viewport->mapTo(&f.page, QPoint(0, 0)).y() > 0);
        QTest::mouseClick(viewport, Qt::RightButton, {}, point);
        QVERIFY(f.popup->isVisible());
        const QPoint pointer = viewport->mapToGlobal(point);
        QCOMPARE(f.popup->mapToGlobal(QPoint(0, 0)), pointer);

        const QPoint onPopup = f.popup->viewport()->mapFromGlobal(pointer);
        QCOMPARE(f.popup->itemAt(onPopup), f.popupItem(Bearbeiten));
        // One pixel in: QTest takes the point (0, 0) for the middle of the widget.
        QTest::mouseClick(f.popup->viewport(), Qt::LeftButton, {}, onPopup + QPoint(1, 1));
        QVERIFY(f.popup->isHidden());
        QCOMPARE(edits.size(), 1);
        QCOMPARE(edits.first().first().toDate(), QDate(2014, 5, row + 1));
    }

    void popupStaysInsideTheWindow_data()
    {
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<QPoint>("expected");
        // Points of the page. -1: the last place the window's whole width or height (frame included) leaves for
        // the pop-up.
        QTest::newRow("inside") << QPoint(100, 200) << QPoint(100, 200);
        QTest::newRow("page's top-left corner") << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("left of and above the page") << QPoint(-4, -7) << QPoint(0, 0);
        QTest::newRow("right edge") << QPoint(770, 100) << QPoint(-1, 100);
        QTest::newRow("bottom edge") << QPoint(100, 500) << QPoint(100, -1);
        QTest::newRow("bottom right corner") << QPoint(770, 500) << QPoint(-1, -1);
    }
    void popupStaysInsideTheWindow()
    {
        QFETCH(QPoint, release);
        QFETCH(QPoint, expected);
        InputFixture f;
        f.showMonth(2014, 5);
        const QRect frame = f.page.window()->frameGeometry();
        if (expected.x() == -1)
            expected.setX(frame.width() - 140);
        if (expected.y() == -1)
            expected.setY(frame.height() - 30 - 191);
        f.rightClickAtPagePoint(release);
        QCOMPARE(f.popup->pos(), expected);
        QVERIFY(f.popup->isVisible());
    }

    void rightClickNearTheEdgesOfTheWindow()
    {
        InputFixture f;
        f.showMonth(2014, 5);
        const QRect frame = f.page.window()->frameGeometry();
        QWidget* viewport = f.grid->viewport();
        QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(viewport->width() - 3, viewport->height() - 3));
        QCOMPARE(f.popup->pos(), QPoint(frame.width() - 140, frame.height() - 30 - 191));
        // Its right edge ends at the window's width, beyond the page when the window has a frame.
        QCOMPARE(f.popup->geometry().right() + 1, frame.width());
    }

    void longTapOpensThePopupOnTheNextRelease()
    {
        TestSession session;
        GesturePlanPage page(session.open());
        page.resize(774, 563);
        page.show();
        session.session->setMonth(2014, 5);
        page.enter();
        auto* grid = child<QTableView>(&page, "StringGrid_Plan");
        auto* popup = child<QListWidget>(&page, "lbPlanPopup");
        QSignalSpy edits(&page, &PlanPage::editDayRequested);

        page.handleGesture(GesturePlanPage::GestureLongTap);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowPoint(grid, 7));
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->pos(), grid->viewport()->mapTo(&page, rowPoint(grid, 7)));
        QCOMPARE(grid->selectionModel()->selectedRows().first().row(), 7);
        // Once only.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowPoint(grid, 8));
        QVERIFY(popup->isHidden());
        page.handleGesture(GesturePlanPage::GestureDoubleTap);
        QCOMPARE(edits.size(), 1);
        QCOMPARE(edits.first().first().toDate(), QDate(2014, 5, 9));
    }

    // Qt recognises a held left mouse button as a long tap as well; only a finger held on the grid arms the
    // pop-up. The gesture is recognised by Qt itself, from the real press.
    void longTapComesFromTouchOnly_data()
    {
        QTest::addColumn<bool>("touch");
        QTest::newRow("finger held") << true;
        QTest::newRow("left mouse button held") << false;
    }
    void longTapComesFromTouchOnly()
    {
        QFETCH(bool, touch);
        InputFixture f;
        f.showMonth(2014, 5);
        QWidget* viewport = f.grid->viewport();
        const QPoint point = rowPoint(f.grid, 7);
        static QPointingDevice* const screen = QTest::createTouchDevice();
        if (touch)
            QTest::touchEvent(&f.page, screen).press(0, point, viewport);
        else
            QTest::mousePress(viewport, Qt::LeftButton, {}, point);
        QCOMPARE(holdTimeElapses(viewport->mapToGlobal(QPointF(point))), 1);
        if (touch)
            QTest::touchEvent(&f.page, screen).release(0, point, viewport);
        else
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, point);
        QCOMPARE(f.selectedRow(), 7);
        QCOMPARE(f.popup->isVisible(), touch);
    }

    void keysAndDoubleClickOnTheGrid_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<bool>("rowSelected");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("questions");
        QTest::newRow("double click") << 0 << true << true << true << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return) << false << true << true << 0;
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << false << true << true << 0;
        QTest::newRow("F2") << int(Qt::Key_F2) << false << true << true << 0;
        QTest::newRow("Enter without selection") << int(Qt::Key_Return) << false << false << false << 0;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << false << true << false << 1;
        QTest::newRow("Delete without selection") << int(Qt::Key_Delete) << false << false << false << 0;
        QTest::newRow("full stop") << int(Qt::Key_Period) << false << true << false << 0;
    }
    void keysAndDoubleClickOnTheGrid()
    {
        QFETCH(int, key);
        QFETCH(bool, doubleClick);
        QFETCH(bool, rowSelected);
        QFETCH(bool, edited);
        QFETCH(int, questions);
        InputFixture f;
        f.f.store(QDate(2014, 5, 12), QStringLiteral("A"));
        f.showMonth(2014, 5);
        QSignalSpy edits(&f.page, &PlanPage::editDayRequested);
        if (rowSelected)
            f.grid->selectRow(11);
        if (doubleClick)
            QTest::mouseDClick(f.grid->viewport(), Qt::LeftButton, {}, rowPoint(f.grid, 11));
        else if (key == Qt::Key_Period)
            QTest::keyClick(f.grid, '.');
        else
            QTest::keyClick(f.grid, Qt::Key(key));
        QCOMPARE(edits.size(), edited ? 1 : 0);
        QCOMPARE(f.f.dialogs.questions.size(), questions);
        if (edited)
            QCOMPARE(edits.first().first().toDate(), QDate(2014, 5, 12));
    }

    void popupItemsRunTheirOperations()
    {
        InputFixture f;
        f.f.store(QDate(2014, 5, 2), QStringLiteral("A"), QStringLiteral("Quelle"));
        f.showMonth(2014, 5);
        QSignalSpy edits(&f.page, &PlanPage::editDayRequested);
        auto openPopupOn = [&](int row) {
            QTest::mouseClick(f.grid->viewport(), Qt::RightButton, {}, rowPoint(f.grid, row));
            QVERIFY(f.popup->isVisible());
        };

        openPopupOn(1);
        clickItem(f.popup, f.popupItem(Kopieren));
        QVERIFY(f.popup->isHidden());
        openPopupOn(3);
        clickItem(f.popup, f.popupItem(Einfuegen));
        QVERIFY(f.popup->isHidden());
        QCOMPARE(f.cell(5, 3), QStringLiteral("Quelle"));

        // A release of the right button runs the item's action but is no click: the pop-up stays.
        openPopupOn(3);
        f.f.dialogs.yesNoAnswers.enqueue(true);
        clickItem(f.popup, f.popupItem(Loeschen), Qt::RightButton);
        QCOMPARE(f.f.dialogs.questions, QStringList{QStringLiteral("Eintrag 04.05.2014 löschen?")});
        QCOMPARE(f.cell(5, 3), QString());
        QVERIFY(f.popup->isVisible());

        clickItem(f.popup, f.popupItem(Bearbeiten));
        QVERIFY(f.popup->isHidden());
        QCOMPARE(edits.size(), 1);
        QCOMPARE(edits.first().first().toDate(), QDate(2014, 5, 4));
    }

    void menuButtonTogglesThePageMenu()
    {
        InputFixture f;
        f.showMonth(2014, 5);
        QTest::mouseClick(f.grid->viewport(), Qt::RightButton, {}, rowPoint(f.grid, 0));
        QVERIFY(f.popup->isVisible());
        f.btnMenu->click();
        QVERIFY(f.popup->isHidden());
        QVERIFY(f.menu->isVisible());
        f.btnMenu->click();
        QVERIFY(f.menu->isHidden());
        f.btnMenu->click();
        QVERIFY(f.menu->isVisible());

        clickItem(f.menu, f.menu->item(0));
        QVERIFY(f.menu->isHidden());
        QCOMPARE(
            f.f.dialogs.saveRequests,
            QStringList{QStringLiteral("Export|CSV für Excel (Windows-1252, Semikolon) (*.csv)|%1/Plan_05-2014.csv")
                            .arg(f.f.documents())});
        QCOMPARE(f.f.dialogs.messages, QStringList{QStringLiteral("Der Plan wurde nicht exportiert!")});
    }

    void pressesHideBothMenus_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("hidesMenu");
        for (const char* name : {"LabelPlan", "btnPlanPrev", "btnPlanNext", "ToolBar_Plan_Bottom", "btnPlanClose",
                                 "btnEdit", "btnDelete", "btnPlanNow"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        QTest::newRow("btnMenu") << QStringLiteral("btnMenu") << false;
    }
    void pressesHideBothMenus()
    {
        QFETCH(QString, control);
        QFETCH(bool, hidesMenu);
        InputFixture f;
        f.showMonth(2014, 5);
        auto* widget = f.page.findChild<QWidget*>(control);
        QVERIFY(widget);
        f.popup->show();
        f.menu->show();
        QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(f.popup->isHidden(), hidesMenu);
        QCOMPARE(f.menu->isHidden(), hidesMenu);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(2, 2));
    }

    // The grid's scroll bar and frame are part of the grid: a press there hides both menus, and the context
    // menu event that follows a right press on the scroll bar opens no menu of its own beside the plan's.
    void scrollBarAndFrameBelongToTheGrid_data()
    {
        QTest::addColumn<bool>("onScrollBar");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("scroll bar, left") << true << Qt::LeftButton;
        QTest::newRow("scroll bar, right") << true << Qt::RightButton;
        QTest::newRow("frame, left") << false << Qt::LeftButton;
    }
    void scrollBarAndFrameBelongToTheGrid()
    {
        QFETCH(bool, onScrollBar);
        QFETCH(Qt::MouseButton, button);
        InputFixture f;
        f.showMonth(2014, 5);
        QScrollBar* bar = f.grid->verticalScrollBar();
        QVERIFY(bar->isVisible());
        QVERIFY(f.grid->frameWidth() > 0);
        QWidget* target = onScrollBar ? static_cast<QWidget*>(bar) : f.grid;
        const QPoint point =
            onScrollBar ? QPoint(bar->width() / 2, bar->height() / 2) : QPoint(0, f.grid->height() / 2);
        f.popup->show();
        f.menu->show();
        QTest::mousePress(target, button, {}, point);
        QVERIFY(f.popup->isHidden());
        QVERIFY(f.menu->isHidden());
        QTest::mouseRelease(target, button, {}, point);
        if (button != Qt::RightButton)
            return;

        // A menu that opens runs its own event loop; the queued call notes it and closes it again.
        bool menuOpened = false;
        QMetaObject::invokeMethod(
            qApp,
            [&menuOpened] {
                if (QWidget* menu = QApplication::activePopupWidget()) {
                    menuOpened = true;
                    menu->close();
                }
            },
            Qt::QueuedConnection);
        QContextMenuEvent contextMenu(QContextMenuEvent::Mouse, point, bar->mapToGlobal(point));
        QCoreApplication::sendEvent(bar, &contextMenu);
        QCoreApplication::sendPostedEvents();
        QVERIFY(!menuOpened);
    }

    void enteringThePlanHidesBothMenus()
    {
        InputFixture f;
        f.showMonth(2014, 5);
        f.menu->show();
        f.popup->show();
        f.page.enter();
        QVERIFY(f.popup->isHidden());
        QVERIFY(f.menu->isHidden());

        // Also when the page is not on screen as it is entered: the menus must not come back with it.
        f.popup->show();
        f.page.hide();
        f.page.enter();
        f.page.show();
        QVERIFY(f.popup->isHidden());
    }

    void editAndDeleteFollowTheSelection()
    {
        InputFixture f;
        f.showMonth(2014, 5);
        QVERIFY(!f.btnEdit->isEnabled());
        QVERIFY(!f.btnDelete->isEnabled());
        f.grid->selectRow(30);
        QVERIFY(f.btnEdit->isEnabled());
        QVERIFY(f.btnDelete->isEnabled());
        f.grid->clearSelection();
        QVERIFY(!f.btnEdit->isEnabled());
        QVERIFY(!f.btnDelete->isEnabled());
        // Row 31 does not exist in February: whatever the grid selects instead, the buttons follow it.
        f.grid->selectRow(30);
        f.showMonth(2014, 2);
        const bool rowSelected = f.selectedRow() >= 0;
        QCOMPARE(f.btnEdit->isEnabled(), rowSelected);
        QCOMPARE(f.btnDelete->isEnabled(), rowSelected);
        // A row that the next month has stays selected, and the buttons with it.
        f.grid->selectRow(5);
        child<QToolButton>(&f.page, "btnPlanNext")->click();
        QCOMPARE(f.selectedRow(), 5);
        QVERIFY(f.btnEdit->isEnabled());
    }

    void copiedWorkDayIsPastedOntoEmptyAndWorkDays()
    {
        InputFixture f;
        f.storeEntry(QDate(2014, 5, 5), QStringLiteral("A"), QTime(8, 0), QTime(16, 30), QStringLiteral("8,5"),
                     QStringLiteral("Büro"), QStringLiteral("Treffen"));
        f.storeEntry(QDate(2014, 5, 9), QStringLiteral("A"), QTime(10, 0), QTime(14, 0), QStringLiteral("4"),
                     QStringLiteral("Lager"), QStringLiteral("alt"));
        f.showMonth(2014, 5);
        f.runPopupItem(4, Kopieren);
        const QStringList source = f.rowCells(4);
        const QStringList stored = f.storedRow(QDate(2014, 5, 5)).mid(1);

        for (int row : {6, 8}) {
            f.runPopupItem(row, Einfuegen);
            QCOMPARE(f.rowCells(row), source);
            QCOMPARE(f.storedRow(QDate(2014, 5, row + 1)).mid(1), stored);
        }
        QCOMPARE(f.cell(0, 8), QStringLiteral("09 Fr"));

        // The buffer survives a change of month.
        child<QToolButton>(&f.page, "btnPlanNext")->click();
        f.runPopupItem(0, Einfuegen);
        QCOMPARE(f.storedRow(QDate(2014, 6, 1)).mid(1), stored);
        QCOMPARE(f.rowCells(0), source);
        QVERIFY(f.f.dialogs.messages.isEmpty());
    }

    void copiedDayOffReplacesWorkDay()
    {
        InputFixture f;
        f.storeEntry(QDate(2014, 5, 5), QStringLiteral("F"), QTime(0, 0), QTime(0, 0), QString(), QString(),
                     QStringLiteral("frei"));
        f.f.store(QDate(2014, 5, 9), QStringLiteral("A"), QStringLiteral("Arbeit"));
        f.showMonth(2014, 5);
        f.runPopupItem(4, Kopieren);
        f.runPopupItem(8, Einfuegen);
        QCOMPARE(f.rowCells(8), (QStringList{"F", "", "", "", "frei"}));
        QCOMPARE(f.storedRow(QDate(2014, 5, 9)).mid(1),
                 (QStringList{"F", "00:00:00.000", "00:00:00.000", "", "", "frei"}));
    }

    // A day off whose row holds hours and a working time (written by another tool) copies as the plan shows
    // it: identifier and remark only.
    void copiedDayOffLeavesItsHiddenWorkingTimeBehind()
    {
        InputFixture f;
        f.f.store(QDate(2014, 5, 5), QStringLiteral("K"), QStringLiteral("krank"));
        f.showMonth(2014, 5);
        f.runPopupItem(4, Kopieren);
        f.runPopupItem(9, Einfuegen);
        QCOMPARE(f.rowCells(9), (QStringList{"K", "", "", "", "krank"}));
        QCOMPARE(f.storedRow(QDate(2014, 5, 10)).mid(1),
                 (QStringList{"K", "00:00:00.000", "00:00:00.000", "", "", "krank"}));
    }

    // Before the first copy there is nothing to paste: the item stays disabled and a filled day keeps its entry.
    void pasteBeforeCopyIsDisabled()
    {
        InputFixture f;
        f.f.store(QDate(2014, 5, 9), QStringLiteral("A"), QStringLiteral("Arbeit"));
        f.showMonth(2014, 5);
        const QStringList stored = f.storedRow(QDate(2014, 5, 9));
        QTest::mouseClick(f.grid->viewport(), Qt::RightButton, {}, rowPoint(f.grid, 8));
        QVERIFY(!enabled(f.popupItem(Einfuegen)));
        clickItem(f.popup, f.popupItem(Einfuegen));
        QCOMPARE(f.storedRow(QDate(2014, 5, 9)), stored);
        QCOMPARE(f.rowCells(8).last(), QStringLiteral("Arbeit"));
    }

    // A copied empty day pasted over a filled one makes it empty: its row goes, never a row without content,
    // and "Rückgängig" takes the paste back as one step. A remark without an identifier is content: it is
    // pasted as a row.
    void pastedEmptyDayEmptiesTheTarget_data()
    {
        QTest::addColumn<bool>("copiedRow");
        QTest::addColumn<QString>("copiedRemark");
        QTest::newRow("day without an entry") << false << QString();
        QTest::newRow("row without identifier and remark") << true << QString();
        QTest::newRow("remark without identifier") << true << QStringLiteral("Notiz");
    }
    void pastedEmptyDayEmptiesTheTarget()
    {
        QFETCH(bool, copiedRow);
        QFETCH(QString, copiedRemark);
        InputFixture f;
        const QDate target(2014, 5, 9);
        if (copiedRow)
            f.storeEntry(QDate(2014, 5, 10), QString(), QTime(0, 0), QTime(0, 0), QString(), QString(), copiedRemark);
        f.storeEntry(target, QStringLiteral("A"), QTime(8, 0), QTime(16, 30), QStringLiteral("8,5"),
                     QStringLiteral("Büro"), QStringLiteral("Arbeit"));
        f.showMonth(2014, 5);
        const QStringList stored = f.storedRow(target);
        const QStringList shown = f.rowCells(8);
        const auto runMenuItem = [&f](const QString& text) {
            f.btnMenu->click();
            QListWidgetItem* item = f.menu->findItems(text, Qt::MatchExactly).value(0);
            QVERIFY(item && enabled(item));
            clickItem(f.menu, item);
        };

        f.runPopupItem(9, Kopieren);
        f.runPopupItem(8, Einfuegen);
        const QStringList pasted =
            copiedRemark.isEmpty() ? QStringList() : QStringList{"2014-05-09", "", "00:00:00.000", "00:00:00.000",
                                                                 "",           "", copiedRemark};
        QCOMPARE(f.storedRow(target), pasted);
        QCOMPARE(f.rowCells(8), (QStringList{"", "", "", "", copiedRemark}));
        QCOMPARE(f.cell(0, 8), QStringLiteral("09 Fr"));
        QCOMPARE(f.selectedRow(), 8);
        // An emptied day has no entry to delete.
        f.btnDelete->click();
        QCOMPARE(f.f.dialogs.questions.size(), copiedRemark.isEmpty() ? 0 : 1);

        runMenuItem(QStringLiteral("Rückgängig"));
        QCOMPARE(f.storedRow(target), stored);
        QCOMPARE(f.rowCells(8), shown);
        QVERIFY(!enabled(f.menu->findItems(QStringLiteral("Rückgängig"), Qt::MatchExactly).value(0)));
        runMenuItem(QStringLiteral("Wiederherstellen"));
        QCOMPARE(f.storedRow(target), pasted);
        QCOMPARE(f.rowCells(8), (QStringList{"", "", "", "", copiedRemark}));
        QVERIFY(f.f.dialogs.messages.isEmpty());
    }

    void deleteAsksAndOnlyYesDeletes()
    {
        InputFixture f;
        f.f.store(QDate(2015, 3, 5), QStringLiteral("A"), QStringLiteral("Notiz"));
        f.showMonth(2015, 3);
        f.grid->selectRow(4);
        const QStringList before = f.rowCells(4);

        f.f.dialogs.yesNoAnswers.enqueue(false);
        f.btnDelete->click();
        QCOMPARE(f.f.dialogs.questions, QStringList{QStringLiteral("Eintrag 05.03.2015 löschen?")});
        QCOMPARE(f.f.dialogs.warnings, QList<bool>{false});
        QCOMPARE(f.f.dialogs.questionDefaults, QList<bool>{false});
        QCOMPARE(f.rowCells(4), before);
        QVERIFY(!f.storedRow(QDate(2015, 3, 5)).isEmpty());

        f.f.dialogs.yesNoAnswers.enqueue(true);
        f.btnDelete->click();
        QVERIFY(f.storedRow(QDate(2015, 3, 5)).isEmpty());
        QCOMPARE(f.rowCells(4), (QStringList{"", "", "", "", ""}));
        QVERIFY(!f.model->entryAt(4));
        QCOMPARE(f.cell(0, 4), QStringLiteral("05 Do"));
        QCOMPARE(f.grid->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(f.selectedRow(), 4);
        QVERIFY(f.btnDelete->isEnabled());

        // Nothing stored: nothing asked.
        f.btnDelete->click();
        QCOMPARE(f.f.dialogs.questions.size(), 2);
    }

    void withoutSelectedRowNothingHappens()
    {
        InputFixture f;
        f.page.resize(774, 900);
        f.f.store(QDate(2014, 5, 1), QStringLiteral("A"), QStringLiteral("Notiz"));
        f.showMonth(2014, 5);
        QSignalSpy edits(&f.page, &PlanPage::editDayRequested);
        f.runPopupItem(0, Kopieren);
        f.grid->clearSelection();

        // Below the last row: the pop-up opens on no day.
        const QPoint below(100, f.grid->viewport()->height() - 5);
        QCOMPARE(f.grid->rowAt(below.y()), -1);
        for (const QString& item : {Kopieren, Einfuegen, Loeschen, Bearbeiten}) {
            QTest::mouseClick(f.grid->viewport(), Qt::RightButton, {}, below);
            clickItem(f.popup, f.popupItem(item));
        }
        QTest::keyClick(f.grid, Qt::Key_Delete);
        QTest::keyClick(f.grid, Qt::Key_Return);
        QCOMPARE(edits.size(), 0);
        QVERIFY(f.f.dialogs.questions.isEmpty());
        SQLite::Database db(f.session.databasePath().toStdString(), SQLite::OPEN_READONLY);
        QCOMPARE(db.execAndGet("SELECT COUNT(*) FROM Plan").getInt(), 1);
        // The buffer still holds the first copy.
        f.runPopupItem(1, Einfuegen);
        QCOMPARE(f.rowCells(1), f.rowCells(0));
    }

    // Copy, paste and delete start from the day's entry as stored, not from the grid, which may be out of
    // date. When that entry cannot be read, the message shows, nothing is written and the buffer keeps what
    // it held.
    void unreadableDayIsNeitherCopiedNorWritten_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("message");
        QTest::newRow("locked by another program") << true << QStringLiteral("von einem anderen Programm benutzt");
        QTest::newRow("unreadable time") << false << QStringLiteral("VonZeit");
    }
    void unreadableDayIsNeitherCopiedNorWritten()
    {
        QFETCH(bool, locked);
        QFETCH(QString, message);
        InputFixture f;
        if (locked)
            REQUIRE_LOCK_THAT_BLOCKS_READS();
        f.f.store(QDate(2014, 5, 2), QStringLiteral("A"), QStringLiteral("Quelle"));
        f.f.store(QDate(2014, 5, 5), QStringLiteral("F"), QStringLiteral("frei"));
        f.showMonth(2014, 5);
        f.runPopupItem(1, Kopieren);
        const QStringList copied = f.storedRow(QDate(2014, 5, 2)).mid(1);

        // The grid still shows day 5 as it was loaded; a lock fails a statement at once here instead of after
        // the connection's wait.
        f.session.database().connection().setBusyTimeout(0);
        SQLite::Database other(f.session.databasePath().toStdString(), SQLite::OPEN_READWRITE);
        if (!locked)
            other.exec("UPDATE Plan SET Kennung = 'A', VonZeit = 'xx:yy' WHERE ID = '05052014'");
        const QStringList before = f.storedRow(QDate(2014, 5, 5));
        if (locked)
            lockAgainstEveryone(other);
        f.f.dialogs.yesNoAnswers.enqueue(true);
        const QStringList operations{Kopieren, Einfuegen, Loeschen};
        for (const QString& item : operations) {
            f.runPopupItem(4, item);
            QVERIFY2(f.f.dialogs.messages.size() == operations.indexOf(item) + 1, qPrintable(item));
            QVERIFY2(f.f.dialogs.messages.last().contains(message), qPrintable(f.f.dialogs.messages.last()));
        }
        QVERIFY(f.f.dialogs.questions.isEmpty());
        if (locked)
            releaseLock(other);
        QCOMPARE(f.storedRow(QDate(2014, 5, 5)), before);

        // The buffer still holds the first copy.
        f.runPopupItem(6, Einfuegen);
        QCOMPARE(f.storedRow(QDate(2014, 5, 7)).mid(1), copied);
    }

    // A paste whose statement fails shows the message and leaves the row as it was.
    void failingPasteLeavesTheRow()
    {
        InputFixture f;
        f.f.store(QDate(2014, 5, 1), QStringLiteral("A"), QStringLiteral("Notiz"));
        f.f.store(QDate(2014, 5, 2), QStringLiteral("U"), QStringLiteral("Urlaub"));
        f.showMonth(2014, 5);
        f.runPopupItem(0, Kopieren);
        const QStringList before = f.rowCells(1);
        // A second connection holds the write lock.
        SQLite::Database other(f.session.databasePath().toStdString(), SQLite::OPEN_READWRITE);
        lockAgainstEveryone(other);
        f.runPopupItem(1, Einfuegen);
        releaseLock(other);
        QCOMPARE(f.f.dialogs.messages.size(), 1);
        QCOMPARE(f.rowCells(1), before);
        QCOMPARE(f.storedRow(QDate(2014, 5, 2)).at(1), QStringLiteral("U"));
    }
};

QTEST_MAIN(TestAppPlanInput)
#include "test_app_planinput.moc"
