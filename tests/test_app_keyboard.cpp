// Every page without a mouse, through the real window: Tab reaches each control in turn, a focused button shows
// a frame and Return presses it, and the menus take the keyboard while they are open.

#include "FormFixture.h"
#include "app/QtDialogs.h"
#include "app/models/PlanMonthModel.h"
#include "app/models/YearCalendarModel.h"
#include "app/pages/PlanPage.h"
#include "app/widgets/PreviewKeys.h"
#include "app/widgets/PreviewSize.h"

#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// The window on the page, active, so that the keyboard's events reach it.
MainWindow& openOn(FormFixture& f, PageId page)
{
    MainWindow& form = f.open();
    QApplication::setActiveWindow(&form);
    form.showPage(PageId::Plan);
    if (page == PageId::Edit) {
        f.find<QTableView>("StringGrid_Plan")->selectRow(4);
        f.find<QToolButton>("btnEdit")->click();
    } else {
        form.showPage(page);
    }
    return form;
}

// The named control that has the keyboard: a widget inside a control (the line edit of a time edit) stands
// for the control.
QString focusedControl()
{
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
        if (!widget->objectName().isEmpty())
            return widget->objectName();
    return QString();
}

void pressOnFocused(int key)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
}

PageId current(const FormFixture& f)
{
    return PageId(f.find<QStackedWidget>("TabControl1")->currentIndex());
}

// Tab until the named control has the keyboard; false when a round of the page does not reach it.
bool tabTo(const QString& control)
{
    for (int step = 0; step < 20 && focusedControl() != control; ++step)
        pressOnFocused(Qt::Key_Tab);
    return focusedControl() == control;
}

// The day of the plan grid's current row.
QDate currentDay(const QTableView* grid)
{
    return grid->model()->index(grid->currentIndex().row(), 0).data(PlanMonthModel::DateRole).toDate();
}

} // namespace

class TestAppKeyboard : public QObject
{
    Q_OBJECT

private slots:
    // Tab from the first control visits every control of the page once, in reading order, and comes back.
    void tabVisitsEveryControlInTurn_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("start") << int(PageId::Start)
                               << QStringList{"btn_StartPlan", "btnStartView",   "btnStartReport",
                                              "btnStartYear",  "btnStartConfig", "btnStartBackup",
                                              "btnStartInfo",  "btnStartClose",  "btnStartKommen"};
        QTest::newRow("plan") << int(PageId::Plan)
                              << QStringList{"btnPlanPrev", "btnPlanNext", "StringGrid_Plan", "btnPlanClose", "btnEdit",
                                             "btnDelete",   "btnPlanNow",  "btnPlanKommen",   "btnMenu"};
        QTest::newRow("editor") << int(PageId::Edit)
                                << QStringList{"Edit_VonZeit",    "Edit_BisZeit",   "Edit_Stunden",
                                               "Edit_Taetigkeit", "Edit_Bemerkung", "ComboBox_Kennung",
                                               "btnEditBlockAdd", "Edit_Pause",     "btnCancelEdit",
                                               "btnSaveEdit"};
        QTest::newRow("overview") << int(PageId::View)
                                  << QStringList{"btnViewPrev", "btnViewNext", "StringGrid_View", "ButtonViewClose",
                                                 "ButtonViewNow"};
        QTest::newRow("report") << int(PageId::Report)
                                << QStringList{"btnReportPrev", "btnReportNext", "StringGrid_Report",
                                               "ButtonReportClose", "ButtonReportNow"};
        QTest::newRow("settings") << int(PageId::Setup)
                                  << QStringList{"cbSetup_Region",         "cbSetup_ZeigeFeiertage",
                                                 "cbSetup_FeiertagsNamen", "cbSetup_KennFarben",
                                                 "btnSetup_Account",       "ButtonCancelSetup",
                                                 "ButtonSaveSetup"};
        QTest::newRow("information") << int(PageId::Info)
                                     << QStringList{"Memo_Info", "ButtonInfoClose", "ButtonInfoText", "ButtonHelpText"};
    }
    void tabVisitsEveryControlInTurn()
    {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        FormFixture f;
        openOn(f, PageId(page));
        QCOMPARE(int(current(f)), page);
        // Edit and delete take the keyboard only while a day is selected.
        if (PageId(page) == PageId::Plan)
            f.find<QTableView>("StringGrid_Plan")->selectRow(0);
        f.find(qPrintable(order.first()))->setFocus(Qt::TabFocusReason);
        // A time edit takes one Tab for each of its hours and minutes: it counts once.
        QStringList visited{focusedControl()};
        for (int step = 0; step < 3 * order.size() && visited.size() <= order.size(); ++step) {
            pressOnFocused(Qt::Key_Tab);
            if (focusedControl() != visited.last())
                visited << focusedControl();
        }
        QCOMPARE(visited, order + QStringList{order.first()});
    }

    // A page entered by the keyboard has its main control take the keyboard, not the first button of a tool bar;
    // the settings' account button gets it back on the return from its page.
    void enteringAPageFocusesItsMainControl_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("afterBackKey");
        QTest::newRow("plan") << QStringList{"btn_StartPlan"} << "StringGrid_Plan"
                              << "";
        QTest::newRow("overview") << QStringList{"btnStartView"} << "StringGrid_View"
                                  << "";
        QTest::newRow("report") << QStringList{"btnStartReport"} << "StringGrid_Report"
                                << "";
        QTest::newRow("year") << QStringList{"btnStartYear"} << "StringGrid_YearCalendar"
                              << "";
        QTest::newRow("settings") << QStringList{"btnStartConfig"} << "cbSetup_Region"
                                  << "";
        QTest::newRow("settings again") << QStringList{"btnStartConfig", "ButtonCancelSetup", "btnStartConfig"}
                                        << "cbSetup_Region"
                                        << "";
        QTest::newRow("account") << QStringList{"btnStartConfig", "btnSetup_Account"} << "WorkModelList"
                                 << "btnSetup_Account";
    }
    void enteringAPageFocusesItsMainControl()
    {
        QFETCH(QStringList, buttons);
        QFETCH(QString, control);
        QFETCH(QString, afterBackKey);
        FormFixture f;
        openOn(f, PageId::Start);
        for (const QString& button : buttons) {
            QVERIFY2(tabTo(button), qPrintable(button));
            pressOnFocused(Qt::Key_Return);
        }
        QCOMPARE(focusedControl(), control);
        if (!afterBackKey.isEmpty()) {
            pressOnFocused(Qt::Key_Escape);
            QCOMPARE(focusedControl(), afterBackKey);
        }
    }

    // The plan takes the keyboard on today, where the arrows move the day; the editor left by Escape gives it back
    // on the day it edited.
    void planKeepsTheKeyboardOnItsDay()
    {
        FormFixture f;
        openOn(f, PageId::Start);
        QVERIFY(tabTo(QStringLiteral("btn_StartPlan")));
        pressOnFocused(Qt::Key_Return);
        auto* grid = f.find<QTableView>("StringGrid_Plan");
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(currentDay(grid), TestToday);
        // Today's row is not selected, but its outline shows where the arrows start, and only there.
        QVERIFY(grid->selectionModel()->selectedRows().isEmpty());
        const QColor highlight = grid->palette().color(QPalette::Active, QPalette::Highlight);
        auto outlined = [&](int row) {
            const QRect activity = grid->visualRect(grid->model()->index(row, int(PlanColumn::Taetigkeit)));
            return grid->viewport()->grab().toImage().pixelColor(activity.center().x(), activity.top()) == highlight;
        };
        const int today = grid->currentIndex().row();
        QVERIFY(outlined(today));
        QVERIFY(!outlined(today == 0 ? 1 : today - 1));
        pressOnFocused(Qt::Key_Down);
        QCOMPARE(currentDay(grid), TestToday.addDays(1));
        QCOMPARE(grid->selectionModel()->selectedRows().value(0).row(), grid->currentIndex().row());
        QVERIFY(!outlined(today));

        pressOnFocused(Qt::Key_Return);
        QCOMPARE(current(f), PageId::Edit);
        pressOnFocused(Qt::Key_Escape);
        QCOMPARE(current(f), PageId::Plan);
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(currentDay(grid), TestToday.addDays(1));
        pressOnFocused(Qt::Key_Down);
        QCOMPARE(currentDay(grid), TestToday.addDays(2));
    }

    // Another month keeps the keyboard's row, outlined, while no day is selected; the 31st becomes the month's last.
    void monthSwitchKeepsTheKeyboardsRow()
    {
        FormFixture f;
        f.clock.pin(QDate(2026, 12, 31));
        openOn(f, PageId::Start);
        QVERIFY(tabTo(QStringLiteral("btn_StartPlan")));
        pressOnFocused(Qt::Key_Return);
        auto* grid = f.find<QTableView>("StringGrid_Plan");
        QCOMPARE(currentDay(grid), QDate(2026, 12, 31));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(currentDay(grid), QDate(2026, 11, 30));
        QVERIFY(grid->selectionModel()->selectedRows().isEmpty());
        pressOnFocused(Qt::Key_Up);
        QCOMPARE(currentDay(grid), QDate(2026, 11, 29));
    }

    // The report opens on its beginning each time, wherever the keyboard left it the last time.
    void reportOpensOnItsBeginning()
    {
        FormFixture f;
        openOn(f, PageId::Start);
        QVERIFY(tabTo(QStringLiteral("btnStartReport")));
        pressOnFocused(Qt::Key_Return);
        auto* grid = f.find<QTableView>("StringGrid_Report");
        QCOMPARE(QApplication::focusWidget(), grid);
        pressOnFocused(Qt::Key_PageDown);
        pressOnFocused(Qt::Key_PageDown);
        QVERIFY(grid->verticalScrollBar()->value() > 0);
        pressOnFocused(Qt::Key_Escape);
        QVERIFY(tabTo(QStringLiteral("btnStartReport")));
        pressOnFocused(Qt::Key_Return);
        QCOMPARE(grid->verticalScrollBar()->value(), 0);
        QCOMPARE(grid->currentIndex().row(), 0);
    }

    // The start page's reminder opens the plan on the first work day without an entry, selected for Return.
    void reminderOpensThePlanOnTheFirstMissingDay()
    {
        FormFixture f;
        f.open();
        f.store(TestToday.addDays(-7), QStringLiteral("A"));
        openOn(f, PageId::Start);
        QVERIFY(tabTo(QStringLiteral("btnStartErinnerung")));
        pressOnFocused(Qt::Key_Return);
        QCOMPARE(current(f), PageId::Plan);
        auto* grid = f.find<QTableView>("StringGrid_Plan");
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(currentDay(grid), TestToday.addDays(-6));
        QCOMPARE(grid->selectionModel()->selectedRows().value(0).row(), grid->currentIndex().row());
    }

    // The year calendar takes the keyboard on today.
    void yearCalendarTakesTheKeyboardOnToday()
    {
        FormFixture f;
        openOn(f, PageId::Start);
        QVERIFY(tabTo(QStringLiteral("btnStartYear")));
        pressOnFocused(Qt::Key_Return);
        auto* calendar = f.find<QTableView>("StringGrid_YearCalendar");
        QCOMPARE(QApplication::focusWidget(), calendar);
        QCOMPARE(calendar->currentIndex().data(YearCalendarModel::DateRole).toDate(), TestToday);
    }

    // A focused control shows a frame: the control's own picture changes when Tab gives it the keyboard.
    void focusedControlShowsAFrame_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::newRow("start page button") << int(PageId::Start) << "btnStartReport";
        QTest::newRow("month arrow") << int(PageId::Plan) << "btnPlanNext";
        QTest::newRow("plan menu button") << int(PageId::Plan) << "btnMenu";
        QTest::newRow("text button") << int(PageId::Setup) << "ButtonSaveSetup";
        QTest::newRow("information button") << int(PageId::Info) << "ButtonHelpText";
        QTest::newRow("back button") << int(PageId::View) << "ButtonViewClose";
        QTest::newRow("plan grid") << int(PageId::Plan) << "StringGrid_Plan";
        QTest::newRow("overview grid") << int(PageId::View) << "StringGrid_View";
        QTest::newRow("report grid") << int(PageId::Report) << "StringGrid_Report";
        QTest::newRow("information text") << int(PageId::Info) << "Memo_Info";
        QTest::newRow("empty version list") << int(PageId::Account) << "WorkModelList";
        QTest::newRow("empty booking list") << int(PageId::Account) << "BookingList";
    }
    void focusedControlShowsAFrame()
    {
        QFETCH(int, page);
        QFETCH(QString, control);
        FormFixture f;
        openOn(f, PageId(page));
        QWidget* target = f.find(qPrintable(control));
        // The first control of a page may have the keyboard already.
        target->clearFocus();
        QVERIFY(!target->hasFocus());
        const QImage before = target->grab().toImage();
        target->setFocus(Qt::TabFocusReason);
        QVERIFY(target->hasFocus());
        const QImage after = target->grab().toImage();
        QCOMPARE(after.size(), before.size());
        QVERIFY(after != before);
    }

    // The plan grid's frame and current row show on the keyboard's arrival whatever the month's 1st is painted
    // as: the 1st's marks cover the style's own mark of the current cell.
    void planGridShowsItsFocusOnAnyFirst_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::newRow("1st a weekday") << QDate(2026, 9, 16);
        QTest::newRow("1st a Saturday") << QDate(2026, 8, 12);
        QTest::newRow("1st a Sunday") << QDate(2026, 11, 18);
        QTest::newRow("1st a holiday") << QDate(2026, 5, 13);
        QTest::newRow("1st today") << QDate(2026, 6, 1);
        QTest::newRow("1 January, a holiday, today") << QDate(2027, 1, 1);
    }
    void planGridShowsItsFocusOnAnyFirst()
    {
        QFETCH(QDate, today);
        FormFixture f;
        f.clock.pin(today);
        openOn(f, PageId::Plan);
        auto* grid = f.find<QTableView>("StringGrid_Plan");
        QCOMPARE(grid->model()->index(0, 0).data(PlanMonthModel::DateRole).toDate(),
                 QDate(today.year(), today.month(), 1));
        grid->clearFocus();
        const QImage before = grid->viewport()->grab().toImage();
        const QColor frame = grid->palette().color(grid->foregroundRole());
        const QPoint leftEdge(0, before.height() / 2);
        QVERIFY(before.pixelColor(leftEdge) != frame);

        grid->setFocus(Qt::TabFocusReason);
        const QImage after = grid->viewport()->grab().toImage();
        QCOMPARE(after.pixelColor(leftEdge), frame);
        QCOMPARE(after.pixelColor(after.width() - 1, after.height() / 2), frame);
        // The current row is the selected one, painted in the highlight colour where no mark covers it.
        const QModelIndex current = grid->currentIndex();
        QVERIFY(current.isValid());
        QVERIFY(grid->selectionModel()->isRowSelected(current.row(), QModelIndex()));
        const QRect activity = grid->visualRect(grid->model()->index(current.row(), int(PlanColumn::Taetigkeit)));
        QCOMPARE(after.pixelColor(activity.center() + QPoint(activity.width() / 2 - 4, 0)),
                 grid->palette().color(QPalette::Active, QPalette::Highlight));
    }

    // Return and Enter press a focused button as Space does.
    void returnPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void returnPressesTheFocusedButton()
    {
        QFETCH(int, key);
        FormFixture f;
        openOn(f, PageId::Start);
        f.find("btnStartView")->setFocus(Qt::TabFocusReason);
        pressOnFocused(key);
        QCOMPARE(current(f), PageId::View);

        const int month = f.form->session().month().month;
        f.find("btnViewNext")->setFocus(Qt::TabFocusReason);
        pressOnFocused(key);
        QCOMPARE(f.form->session().month().month, month % 12 + 1);
    }

    // The plan's pop-up has the keyboard while it is open, its first item chosen: the key takes it at once; the
    // grid behind it keeps its row and sees nothing of the key.
    void popupTakesItsItemByKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void popupTakesItsItemByKey()
    {
        QFETCH(int, key);
        FormFixture f;
        openOn(f, PageId::Plan);
        auto* grid = f.find<QTableView>("StringGrid_Plan");
        grid->setFocus();
        grid->selectRow(4);
        const QDate day = grid->model()->index(4, 0).data(PlanMonthModel::DateRole).toDate();
        QSignalSpy edited(f.find<PlanPage>("TabItem_Plan"), &PlanPage::editDayRequested);
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->visualRect(grid->model()->index(4, 2)).center());
        auto* popup = f.find<QListWidget>("lbPlanPopup");
        QVERIFY(popup->isVisible());
        QCOMPARE(QApplication::focusWidget(), popup);

        pressOnFocused(key);
        QVERIFY(!popup->isVisible());
        QCOMPARE(edited.size(), 1);
        QCOMPARE(edited.first().first().toDate(), day);
        QCOMPARE(current(f), PageId::Edit);
        QCOMPARE(grid->selectionModel()->selectedRows().value(0).row(), 4);
    }

    // A menu opened by its button has its first item chosen: Return takes it at once.
    void returnTakesTheFirstItemOfAnOpenedMenu_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("first");
        QTest::newRow("page menu") << int(PageId::Plan) << "btnMenu"
                                   << "lbPlanMenu"
                                   << "Exportieren";
        QTest::newRow("backup menu") << int(PageId::Start) << "btnStartBackup"
                                     << "lbMenuBackup"
                                     << "Datenbank sichern";
    }
    void returnTakesTheFirstItemOfAnOpenedMenu()
    {
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(QString, menu);
        QFETCH(QString, first);
        FormFixture f;
        openOn(f, PageId(page));
        QVERIFY(tabTo(button));
        pressOnFocused(Qt::Key_Return);
        auto* list = f.find<QListWidget>(qPrintable(menu));
        QVERIFY(list->isVisible());
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->currentItem()});
        QCOMPARE(list->currentItem()->text(), first);

        pressOnFocused(Qt::Key_Return);
        QVERIFY(!list->isVisible());
        // The export asks for its file, the backup for its folder.
        QCOMPARE(f.dialogs.saveRequests.size() + f.dialogs.captions.size(), 1);
    }

    // Up and Down wrap around at either end; the backup menu's third item is reached from its button.
    void backupMenuItemsAreReachedByKey()
    {
        FormFixture f;
        openOn(f, PageId::Start);
        f.find("btnStartBackup")->setFocus(Qt::TabFocusReason);
        pressOnFocused(Qt::Key_Return);
        // Built when it first opens: without it the key opened nothing.
        auto* menu = f.form->findChild<QListWidget*>(QStringLiteral("lbMenuBackup"));
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(QApplication::focusWidget(), menu);
        for (int key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up})
            pressOnFocused(key);
        QCOMPARE(menu->currentItem()->text(), QStringLiteral("Sicherungspfad der Datenbank"));
        pressOnFocused(Qt::Key_Return);
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Nur unter Android verfügbar.")});
        QVERIFY(!menu->isVisible());
        QCOMPARE(focusedControl(), QStringLiteral("btnStartBackup"));
    }

    // The back key closes an open menu and does nothing else: the page stays, and the keyboard goes back to
    // where it was before the menu opened.
    void backKeyOnlyClosesTheOpenMenu_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("hardwareKey");
        QTest::newRow("pop-up, Escape") << "lbPlanPopup" << false;
        QTest::newRow("pop-up, back key") << "lbPlanPopup" << true;
        QTest::newRow("page menu, Escape") << "lbPlanMenu" << false;
        QTest::newRow("page menu, back key") << "lbPlanMenu" << true;
    }
    void backKeyOnlyClosesTheOpenMenu()
    {
        QFETCH(QString, menu);
        QFETCH(bool, hardwareKey);
        FormFixture f;
        MainWindow& form = openOn(f, PageId::Plan);
        auto* grid = f.find<QTableView>("StringGrid_Plan");
        grid->setFocus();
        grid->selectRow(2);
        if (menu == QStringLiteral("lbPlanPopup"))
            QTest::mouseClick(grid->viewport(), Qt::RightButton, {},
                              grid->visualRect(grid->model()->index(2, 2)).center());
        else
            f.find<QToolButton>("btnMenu")->click();
        auto* list = f.find<QListWidget>(qPrintable(menu));
        QVERIFY(list->isVisible());

        if (hardwareKey)
            QVERIFY(form.handleBackKey(Qt::Key_Back));
        else
            pressOnFocused(Qt::Key_Escape);
        QVERIFY(!list->isVisible());
        QCOMPARE(current(f), PageId::Plan);
        QVERIFY(!f.cell("StringGrid_Plan", 0, 2).isEmpty());
        if (!hardwareKey)
            QCOMPARE(QApplication::focusWidget(), grid);
    }

    // In the print preview Tab reaches the print button.
    void previewButtonsTakeTheKeyboard()
    {
        QWidget parent;
        QPrinter printer;
        QPrintPreviewDialog dialog(&printer, &parent);
        makePreviewKeyboardReachable(dialog);
        sizePreviewForReading(dialog, &parent);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        auto* bar = dialog.findChild<QToolBar*>();
        QAction* print = nullptr;
        for (QAction* action : bar->actions())
            if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print"))
                print = action;
        QVERIFY(print);

        bar->widgetForAction(bar->actions().first())->setFocus(Qt::TabFocusReason);
        QWidget* reached = nullptr;
        for (int step = 0; step < 40 && !reached; ++step) {
            pressOnFocused(Qt::Key_Tab);
            auto* button = qobject_cast<QToolButton*>(QApplication::focusWidget());
            if (button && button->defaultAction() == print)
                reached = button;
        }
        QVERIFY(reached);
    }

    // The preview of the month and of the year opens large enough to read the page, fitted whole, and within
    // its screen. At a scale factor of 2 (test_app_keyboard_scaled) the tool bar no longer fits: every button
    // is either shown or folded behind the tool bar's extension button, which Tab reaches.
    void previewFitsTheScreen_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("printButton");
        QTest::newRow("month by Ctrl+P") << int(PageId::Plan) << QString();
        QTest::newRow("year by its button") << int(PageId::Year) << QStringLiteral("ButtonYearPrint");
    }
    void previewFitsTheScreen()
    {
        QFETCH(int, page);
        QFETCH(QString, printButton);
        TestHome home;
        QtDialogs dialogs;
        MainWindow form(dialogs);
        form.show();
        QApplication::setActiveWindow(&form);
        form.showPage(PageId(page));

        bool opened = false;
        QTimer inspect;
        inspect.setSingleShot(true);
        connect(&inspect, &QTimer::timeout, this, [&] {
            // Until the preview is up, and only while this test runs.
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return inspect.start(10);
            const auto close = qScopeGuard([dialog] { dialog->reject(); });
            opened = true;
            checkPreviewSize(*dialog, form);
            checkToolBarReachable(*dialog);
        });
        inspect.start(0);
        if (printButton.isEmpty())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        else
            form.findChild<QToolButton*>(printButton)->click();
        QVERIFY(opened);
    }

private:
    // Within the screen, at least half the screen each way and as large as the window where the screen has the
    // room, the page fitted whole.
    static void checkPreviewSize(const QPrintPreviewDialog& dialog, const QWidget& window)
    {
        const QRect room = dialog.screen()->availableGeometry();
        const QString sizes = QStringLiteral("%1x%2 on %3x%4, window %5x%6")
                                  .arg(dialog.width())
                                  .arg(dialog.height())
                                  .arg(room.width())
                                  .arg(room.height())
                                  .arg(window.width())
                                  .arg(window.height());
        QVERIFY2(dialog.width() <= room.width() && dialog.height() <= room.height(), qPrintable(sizes));
        QVERIFY2(dialog.width() >= room.width() / 2 && dialog.height() >= room.height() / 2, qPrintable(sizes));
        const QSize windowOnScreen = window.size().boundedTo(room.size());
        QVERIFY2(dialog.width() >= windowOnScreen.width() && dialog.height() >= windowOnScreen.height(),
                 qPrintable(sizes));
        auto* view = dialog.findChild<QPrintPreviewWidget*>();
        QVERIFY(view);
        QCOMPARE(view->zoomMode(), QPrintPreviewWidget::FitInView);
    }

    static void checkToolBarReachable(const QPrintPreviewDialog& dialog)
    {
        auto* bar = dialog.findChild<QToolBar*>();
        bool folded = false;
        for (QAction* action : bar->actions()) {
            QWidget* widget = bar->widgetForAction(action);
            if (!widget || action->isSeparator())
                continue;
            const QRect inDialog(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
            if (widget->isVisible())
                QVERIFY2(dialog.rect().contains(inDialog), qPrintable(action->text()));
            else
                folded = true;
        }
        if (folded) {
            QToolButton* extension = nullptr;
            for (QToolButton* button : bar->findChildren<QToolButton*>())
                if (!button->defaultAction() && button->isVisible())
                    extension = button;
            QVERIFY(extension);
            QVERIFY(extension->focusPolicy() & Qt::TabFocus);
        }
    }
};

QTEST_MAIN(TestAppKeyboard)
#include "test_app_keyboard.moc"
