// Menus, pointer, gesture and key input on the month plan through the real window.

#include "FormFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

// The middle of a day row, in the coordinates of the grid's viewport.
QPoint rowPoint(QTableWidget* grid, int row)
{
    return grid->visualRect(grid->model()->index(row, 1)).center();
}

int selectedRow(QTableWidget* grid)
{
    const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void clickItem(QListWidget* box, QListWidgetItem* item, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(box->viewport(), button, {}, box->visualItemRect(item).center());
}

bool enabled(QListWidgetItem* item)
{
    return item->flags().testFlag(Qt::ItemIsEnabled);
}

} // namespace

class TestAppPlanInput : public QObject
{
    Q_OBJECT

private slots:
    void menusAtTheirPlaces()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.showMonth(2014, 5);
        QVERIFY(form.lbPlanPopup->isHidden());
        QVERIFY(form.lbPlanMenu->isHidden());
        QCOMPARE(form.lbPlanPopup->size(), QSize(114, 153));
        QCOMPARE(form.lbPlanMenu->size(), QSize(121, 44));
        QStringList texts;
        for (QListWidgetItem* item :
             {form.lbPlanPopupEdit, form.lbPlanPopupCopy, form.lbPlanPopupPaste, form.lbPlanPopupDelete}) {
            texts << item->text();
            QCOMPARE(form.lbPlanPopup->visualItemRect(item).height(), 38);
            QCOMPARE(item->font().pixelSize(), 14);
        }
        QCOMPARE(texts, (QStringList{"Bearbeiten", "Kopieren", "Einfügen", "Löschen"}));
        QCOMPARE(form.lbPlanMenuExport->text(), QStringLiteral("Exportieren"));
        QCOMPARE(form.lbPlanMenu->visualItemRect(form.lbPlanMenuExport).height(), 44);
        QVERIFY(form.lbPlanPopup->graphicsEffect());

        // The page menu keeps its place above the bottom tool bar at the right.
        QCOMPARE(form.lbPlanMenu->pos(), QPoint(646, 460));
        form.resize(900, 700);
        QCOMPARE(form.lbPlanMenu->pos(), QPoint(646 + 126, 460 + 137));
    }

    void rightClickSelectsTheRowAndOpensThePopup()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.showMonth(2014, 5);
        QTableWidget* grid = form.StringGrid_Plan;
        QVERIFY(!form.btnEdit->isEnabled());
        const QPoint point = rowPoint(grid, 9);
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, point);
        QCOMPARE(selectedRow(grid), 9);
        QVERIFY(form.btnEdit->isEnabled());
        QVERIFY(form.btnDelete->isEnabled());
        QVERIFY(form.lbPlanPopup->isVisible());
        for (QListWidgetItem* item :
             {form.lbPlanPopupEdit, form.lbPlanPopupCopy, form.lbPlanPopupPaste, form.lbPlanPopupDelete})
            QVERIFY(enabled(item));
        QVERIFY(form.lbPlanPopup->selectedItems().isEmpty());
        // The grid's point is used on the page unchanged, so the pop-up lies above the pointer.
        QCOMPARE(form.lbPlanPopup->pos(), grid->viewport()->mapTo(grid, point));

        // A left click hides it and never opens it.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowPoint(grid, 3));
        QVERIFY(form.lbPlanPopup->isHidden());
        QCOMPARE(selectedRow(grid), 3);
    }

    void rightClickBelowTheLastRowKeepsTheSelection()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        form.resize(774, 900);
        f.showMonth(2015, 2);
        QTableWidget* grid = form.StringGrid_Plan;
        const QPoint below(100, grid->viewport()->height() - 5);
        QCOMPARE(grid->rowAt(below.y()), -1);

        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, below);
        QCOMPARE(selectedRow(grid), -1);
        QVERIFY(form.lbPlanPopup->isVisible());
        QVERIFY(!enabled(form.lbPlanPopupCopy));
        QVERIFY(!enabled(form.lbPlanPopupPaste));
        QVERIFY(enabled(form.lbPlanPopupEdit));
        clickItem(form.lbPlanPopup, form.lbPlanPopupEdit);
        QCOMPARE(form.TabControl1->currentIndex(), 1);

        grid->selectRow(5);
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, below);
        QCOMPARE(selectedRow(grid), 5);
        QVERIFY(enabled(form.lbPlanPopupCopy));
    }

    void popupStaysInsideTheWindow_data()
    {
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<QPoint>("expected");
        // -1: the last place the window's whole width or height (frame included) leaves for the pop-up.
        QTest::newRow("inside") << QPoint(100, 200) << QPoint(100, 200);
        QTest::newRow("grid's top-left corner") << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("left of and above the grid") << QPoint(-4, -7) << QPoint(0, 0);
        QTest::newRow("right edge") << QPoint(770, 100) << QPoint(-1, 100);
        QTest::newRow("bottom edge") << QPoint(100, 500) << QPoint(100, -1);
        QTest::newRow("bottom right corner") << QPoint(770, 500) << QPoint(-1, -1);
    }
    void popupStaysInsideTheWindow()
    {
        QFETCH(QPoint, release);
        QFETCH(QPoint, expected);
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.showMonth(2014, 5);
        const QRect frame = form.frameGeometry();
        if (expected.x() == -1)
            expected.setX(frame.width() - 114);
        if (expected.y() == -1)
            expected.setY(frame.height() - 30 - 153);
        form.StringGrid_PlanMouseUp(form.StringGrid_Plan, Qt::RightButton, {}, release.x(), release.y());
        QCOMPARE(form.lbPlanPopup->pos(), expected);
        QVERIFY(form.lbPlanPopup->isVisible());
    }

    void rightClickNearTheEdgesOfTheWindow()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.showMonth(2014, 5);
        QTableWidget* grid = form.StringGrid_Plan;
        const QRect frame = form.frameGeometry();
        QWidget* viewport = grid->viewport();
        QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(viewport->width() - 3, viewport->height() - 3));
        QCOMPARE(form.lbPlanPopup->pos(), QPoint(frame.width() - 114, frame.height() - 30 - 153));
        // Its right edge ends at the window's width, beyond the page when the window has a frame.
        QCOMPARE(form.lbPlanPopup->geometry().right() + 1, frame.width());
    }

    void longTapOpensThePopupOnTheNextRelease()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.showMonth(2014, 5);
        QTableWidget* grid = form.StringGrid_Plan;
        bool handled = false;
        form.StringGrid_PlanGesture(grid, TForm_Dienstbogen::GestureLongTap, handled);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowPoint(grid, 7));
        QVERIFY(form.lbPlanPopup->isVisible());
        QCOMPARE(selectedRow(grid), 7);
        // Once only.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowPoint(grid, 8));
        QVERIFY(form.lbPlanPopup->isHidden());
        form.StringGrid_PlanGesture(grid, TForm_Dienstbogen::GestureDoubleTap, handled);
        QCOMPARE(form.TabControl1->currentIndex(), 2);
    }

    void keysAndDoubleClickOnTheGrid_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<bool>("rowSelected");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("questions");
        QTest::newRow("double click") << 0 << true << true << 2 << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return) << false << true << 2 << 0;
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << false << true << 2 << 0;
        QTest::newRow("Enter without selection") << int(Qt::Key_Return) << false << false << 1 << 0;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << false << true << 1 << 1;
        QTest::newRow("Delete without selection") << int(Qt::Key_Delete) << false << false << 1 << 0;
        QTest::newRow("full stop") << int(Qt::Key_Period) << false << true << 1 << 0;
    }
    void keysAndDoubleClickOnTheGrid()
    {
        QFETCH(int, key);
        QFETCH(bool, doubleClick);
        QFETCH(bool, rowSelected);
        QFETCH(int, page);
        QFETCH(int, questions);
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.store(QDate(2014, 5, 12), QStringLiteral("A"));
        f.showMonth(2014, 5);
        QTableWidget* grid = form.StringGrid_Plan;
        if (rowSelected)
            grid->selectRow(11);
        if (doubleClick)
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, rowPoint(grid, 11));
        else if (key == Qt::Key_Period)
            QTest::keyClick(grid, '.');
        else
            QTest::keyClick(grid, Qt::Key(key));
        QCOMPARE(form.TabControl1->currentIndex(), page);
        QCOMPARE(f.dialogs.questions.size(), questions);
        if (page == 2)
            QCOMPARE(form.Label_Edit_Title->text(), QStringLiteral("Montag 12. Mai 2014"));
    }

    void popupItemsRunTheirOperations()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.store(QDate(2014, 5, 2), QStringLiteral("A"), QStringLiteral("Quelle"));
        f.showMonth(2014, 5);
        QTableWidget* grid = form.StringGrid_Plan;
        auto openPopupOn = [&](int row) {
            QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, rowPoint(grid, row));
            QVERIFY(form.lbPlanPopup->isVisible());
        };

        openPopupOn(1);
        clickItem(form.lbPlanPopup, form.lbPlanPopupCopy);
        QVERIFY(form.lbPlanPopup->isHidden());
        openPopupOn(3);
        clickItem(form.lbPlanPopup, form.lbPlanPopupPaste);
        QVERIFY(form.lbPlanPopup->isHidden());
        QCOMPARE(f.planCell(5, 3), QStringLiteral("Quelle"));

        // A release of the right button runs the item's action but is no click: the pop-up stays.
        openPopupOn(3);
        f.dialogs.yesNoAnswers.enqueue(true);
        clickItem(form.lbPlanPopup, form.lbPlanPopupDelete, Qt::RightButton);
        QCOMPARE(f.dialogs.questions, QStringList{QStringLiteral("Eintrag 04.05.2014 löschen?")});
        QCOMPARE(f.planCell(5, 3), QString());
        QVERIFY(form.lbPlanPopup->isVisible());

        clickItem(form.lbPlanPopup, form.lbPlanPopupEdit);
        QVERIFY(form.lbPlanPopup->isHidden());
        QCOMPARE(form.TabControl1->currentIndex(), 2);
        QCOMPARE(form.Label_Edit_Title->text(), QStringLiteral("Sonntag 04. Mai 2014"));
    }

    void menuButtonTogglesThePageMenu()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.showMonth(2014, 5);
        form.StringGrid_PlanMouseUp(form.StringGrid_Plan, Qt::RightButton, {}, 10, 10);
        form.btnMenu->click();
        QVERIFY(form.lbPlanPopup->isHidden());
        QVERIFY(form.lbPlanMenu->isVisible());
        form.btnMenu->click();
        QVERIFY(form.lbPlanMenu->isHidden());
        form.btnMenu->click();
        QVERIFY(form.lbPlanMenu->isVisible());

        clickItem(form.lbPlanMenu, form.lbPlanMenuExport);
        QVERIFY(form.lbPlanMenu->isHidden());
        QCOMPARE(f.dialogs.saveRequests, QStringList{QStringLiteral("Export|*.csv|Plan_05-2014.csv")});
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Der Plan wurde nicht exportiert!")});
    }

    void pressesHideBothMenus_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("hidesMenu");
        for (const char* name : {"LabelPlan", "btnPlanPrev", "btnPlanNext", "ToolBar_Plan_Bottom", "btnPlanClose",
                                 "btnEdit", "btnDelete", "btnPlanNow"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        QTest::newRow("btnMenu") << QStringLiteral("btnMenu") << false;
        // The now buttons of the overview and the report close the plan's menus as well.
        QTest::newRow("ButtonViewNow") << QStringLiteral("ButtonViewNow") << true;
        QTest::newRow("ButtonReportNow") << QStringLiteral("ButtonReportNow") << true;
    }
    void pressesHideBothMenus()
    {
        QFETCH(QString, control);
        QFETCH(bool, hidesMenu);
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.showMonth(2014, 5);
        auto* widget = form.findChild<QWidget*>(control);
        QVERIFY(widget);
        for (int page = 0; page < form.TabControl1->count(); ++page)
            if (form.TabControl1->widget(page)->isAncestorOf(widget))
                form.TabControl1->setCurrentIndex(page);
        form.lbPlanPopup->show();
        form.lbPlanMenu->show();
        QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(form.lbPlanPopup->isHidden(), hidesMenu);
        QCOMPARE(form.lbPlanMenu->isHidden(), hidesMenu);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(2, 2));
    }

    void enteringThePlanHidesBothMenus()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.showMonth(2014, 5);
        form.lbPlanMenu->show();
        form.StringGrid_Plan->selectRow(0);
        form.EditPlanEntry();
        form.lbPlanPopup->show();
        form.btnCancelEdit->click();
        QVERIFY(form.lbPlanPopup->isHidden());
        QVERIFY(form.lbPlanMenu->isHidden());
    }

    void editAndDeleteFollowTheSelection()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.showMonth(2014, 5);
        QVERIFY(!form.btnEdit->isEnabled());
        QVERIFY(!form.btnDelete->isEnabled());
        form.StringGrid_Plan->selectRow(30);
        QVERIFY(form.btnEdit->isEnabled());
        QVERIFY(form.btnDelete->isEnabled());
        form.StringGrid_Plan->clearSelection();
        QVERIFY(!form.btnEdit->isEnabled());
        QVERIFY(!form.btnDelete->isEnabled());
        // Row 31 does not exist in February: whatever the grid selects instead, the buttons follow it.
        form.StringGrid_Plan->selectRow(30);
        f.showMonth(2014, 2);
        const bool rowSelected = selectedRow(form.StringGrid_Plan) >= 0;
        QCOMPARE(form.btnEdit->isEnabled(), rowSelected);
        QCOMPARE(form.btnDelete->isEnabled(), rowSelected);
    }
};

QTEST_MAIN(TestAppPlanInput)
#include "test_app_planinput.moc"
