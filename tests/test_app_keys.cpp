// Every task by keyboard through the real window: month changes, the day editor, copy, paste, delete, undo and
// redo of the changes of days, the settings, the export and the print preview. Each key goes to the focused
// widget, as the keyboard sends it.

#include "FormFixture.h"
#include "OtherProgramLock.h"
#include "StoredRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableView>
#include <QTimeEdit>
#include <QToolButton>
#include <QUndoStack>

namespace {

// A key as the keyboard sends it: pressed and released on the focused widget, or on the window when none has
// the focus.
void press(MainWindow& form, QKeyCombination key)
{
    // The focus is looked up anew at every call, so a key that moves the focus changes where the
    // next press goes. Press and release both go to the widget found here, even if the press moves
    // the focus.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

// The window in front with the keyboard, showing a month on the plan with the grid focused.
struct KeyFixture : FormFixture
{
    // The window is made active because Qt reports a focus widget only for the active window.
    // Without it, press() would fall back to the window and the tests would no longer show which
    // widget handles a key.
    KeyFixture()
    {
        MainWindow& window = open();
        QApplication::setActiveWindow(&window);
    }

    MainWindow& window() { return *form; }
    // The page index is cast straight to PageId, so the order of the pages in the stack must match
    // the values of the enum.
    PageId current() const { return PageId(find<QStackedWidget>("TabControl1")->currentIndex()); }

    // Sets the month before the page is shown and stores the grid pointer. selectDay() and
    // selectedRow() use that pointer, so this has to run before them. Rows a test needs are stored
    // before this call.
    void showPlan(int year, int month)
    {
        form->session().setMonth(year, month);
        form->showPage(PageId::Plan);
        grid = find<QTableView>("StringGrid_Plan");
        grid->setFocus();
    }

    // Days count from 1 and rows from 0, so day 12 is row 11. The grid takes the focus again here
    // because a press before may have left it in another widget.
    void selectDay(int day)
    {
        grid->selectRow(day - 1);
        grid->setFocus();
    }

    // Gives the row of the selection, counted from 0, or -1 when no whole row is selected.
    int selectedRow() const
    {
        const QModelIndexList rows = grid->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }

    // Reads by the database path instead of asking the window, so tests can compare what was
    // stored with what the plan shows. Two such lists taken at different times serve as snapshots.
    QStringList rows() const { return storedRows(form->session().databasePath()); }
    // The day's stored row, or an empty text.
    QString row(const QDate& day) const
    {
        // 9 May 2014 becomes "09052014". The separator is part of the search text, so the id has
        // to match the complete first field of the stored row.
        const QString id = day.toString(QStringLiteral("ddMMyyyy"));
        for (const QString& stored : rows())
            if (stored.startsWith(id + QLatin1Char('|')))
                return stored;
        return {};
    }

    // The remark the plan shows for a day of the shown month.
    QString shownRemark(int day) const { return cell("StringGrid_Plan", 5, day - 1); }

    // Null until showPlan() has run.
    QTableView* grid = nullptr;
};

// Two pairs of keys move the month: Ctrl+PageUp and Alt+Left go back, Ctrl+PageDown and Alt+Right
// go forward.
const QKeyCombination CtrlPageUp(Qt::CTRL, Qt::Key_PageUp);
const QKeyCombination CtrlPageDown(Qt::CTRL, Qt::Key_PageDown);
const QKeyCombination AltLeft(Qt::ALT, Qt::Key_Left);
const QKeyCombination AltRight(Qt::ALT, Qt::Key_Right);
const QKeyCombination CtrlHome(Qt::CTRL, Qt::Key_Home);
const QKeyCombination CtrlC(Qt::CTRL, Qt::Key_C);
const QKeyCombination CtrlV(Qt::CTRL, Qt::Key_V);
const QKeyCombination CtrlZ(Qt::CTRL, Qt::Key_Z);
// Redo has two keys, this one and Ctrl+Shift+Z. The menu's tooltip is checked for the latter.
const QKeyCombination CtrlY(Qt::CTRL, Qt::Key_Y);
const QKeyCombination CtrlShiftZ(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
const QKeyCombination CtrlS(Qt::CTRL, Qt::Key_S);
// This is the main Return key. The keypad's Enter is a different key code in Qt and is built where
// it is tested.
const QKeyCombination Return(Qt::Key_Return);
const QKeyCombination Escape(Qt::Key_Escape);

} // namespace

// Qt Test runs the private slots as tests and calls a slot once for each row of the slot with the
// same name and "_data". Every test builds its own KeyFixture, so no window or selection is handed
// on from one to the next.
class TestAppKeys : public QObject
{
    Q_OBJECT

private slots:
    void monthKeysOnEachPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<int>("months");
        // Each page comes with the label that carries its title, since the title is looked up by
        // object name.
        const QList<QPair<PageId, const char*>> pages = {
            {PageId::Plan, "LabelPlan"}, {PageId::View, "LabelView"}, {PageId::Report, "LabelReportTitle"}};
        const QList<QPair<const char*, QPair<QKeyCombination, int>>> keys = {{"Ctrl+PageUp", {CtrlPageUp, -1}},
                                                                             {"Ctrl+PageDown", {CtrlPageDown, 1}},
                                                                             {"Alt+Left", {AltLeft, -1}},
                                                                             {"Alt+Right", {AltRight, 1}}};
        // Crosses three pages with four keys, which gives twelve rows.
        for (const auto& [page, title] : pages)
            for (const auto& [name, key] : keys)
                QTest::addRow("%s on page %d", name, int(page))
                    << int(page) << QString::fromLatin1(title) << key.first << key.second;
    }
    // Starts in January and presses twice, so that going back crosses the year: December 2013,
    // then November 2013. The second press also shows that the key still works after the first has
    // redrawn the page.
    void monthKeysOnEachPage()
    {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QKeyCombination, key);
        QFETCH(int, months);
        KeyFixture f;
        f.window().session().setMonth(2014, 1);
        f.window().showPage(PageId(page));
        press(f.window(), key);
        press(f.window(), key);
        // The step is -1 or 1 for one press, so two presses lead to November 2013 or March 2014.
        const QDate shown = QDate(2014, 1, 1).addMonths(2 * months);
        const MonthCursor& cursor = f.window().session().month();
        QCOMPARE(QDate(cursor.year, cursor.month, 1), shown);
        // Only the year at the end of the title is checked, which already tells 2013 from 2014.
        // The text is given as the message because a failed QVERIFY would not show it.
        QVERIFY2(f.window().findChild<QLabel*>(title)->text().endsWith(QString::number(shown.year())),
                 qPrintable(f.window().findChild<QLabel*>(title)->text()));
        // The key moves the month and must not switch the page.
        QCOMPARE(int(f.current()), page);
    }

    // "Heute" brings back the current month, and on the plan selects today.
    void todayKey()
    {
        KeyFixture f;
        f.showPlan(2014, 5);
        f.selectDay(3);
        press(f.window(), CtrlHome);
        const QDate today = Clock::today();
        QCOMPARE(f.window().session().month().month, today.month());
        QCOMPARE(f.window().session().month().year, today.year());
        // The selection has to leave day 3, chosen above, for today's row; on the 15th that is row
        // 14.
        QCOMPARE(f.selectedRow(), today.day() - 1);
        // The first column starts with the day in two digits, so the 3rd is expected as "03".
        QCOMPARE(f.cell("StringGrid_Plan", 0, today.day() - 1).left(2),
                 QStringLiteral("%1").arg(today.day(), 2, 10, QLatin1Char('0')));
    }

    // A hidden page's keys stay quiet: on the start page no month moves.
    void monthKeysBelongToTheShownPage()
    {
        // The plan is shown first so that its keys have been in use. If they still worked behind
        // the start page, the month would become 6.
        KeyFixture f;
        f.showPlan(2014, 5);
        f.window().showPage(PageId::Start);
        press(f.window(), CtrlPageDown);
        QCOMPARE(f.window().session().month().month, 5);
    }

    // The month buttons have two keys each and a row checks one of them. The umlauts are decoded
    // as UTF-8 when a literal goes into a QString column, so the source must stay in that
    // encoding.
    void buttonsAndMenusNameTheirKeys_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        // The keys as German keyboards name them.
        QTest::addColumn<QString>("key");
        QTest::newRow("previous") << "btnPlanPrev"
                                  << "Vorheriger Monat"
                                  << "Alt+Links";
        QTest::newRow("next") << "btnPlanNext"
                              << "Nächster Monat"
                              << "Strg+Bild ab";
        QTest::newRow("today") << "btnPlanNow"
                               << "Aktueller Monat"
                               << "Strg+Pos1";
        QTest::newRow("edit") << "btnEdit"
                              << "Bearbeiten"
                              << "F2";
        QTest::newRow("delete") << "btnDelete"
                                << "Löschen"
                                << "Entf";
    }
    void buttonsAndMenusNameTheirKeys()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(QString, key);
        KeyFixture f;
        f.showPlan(2014, 5);
        auto* tool = f.window().findChild<QToolButton*>(button);
        // The tooltip is the name followed by the key, hence a check of the start and a search for
        // the key instead of one comparison.
        QVERIFY(tool->toolTip().startsWith(text));
        QVERIFY2(tool->toolTip().contains(key), qPrintable(tool->toolTip()));
        // A screen reader reads the name alone.
        QCOMPARE(tool->accessibleName(), text);
    }

    // The menu is a column of its own because "Urlaub eintragen…" stands in both lists and has to
    // name its key in each.
    void menuItemsNameTheirKeys_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("key");
        QTest::newRow("copy") << "lbPlanPopup"
                              << "Kopieren"
                              << "Strg+C";
        QTest::newRow("paste") << "lbPlanPopup"
                               << "Einfügen"
                               << "Strg+V";
        QTest::newRow("export") << "lbPlanMenu"
                                << "Exportieren"
                                << "Strg+E";
        QTest::newRow("print") << "lbPlanMenu"
                               << "Drucken…"
                               << "Strg+P";
        QTest::newRow("spreadsheet") << "lbPlanMenu"
                                     << "Als Tabelle speichern…"
                                     << "Strg+T";
        QTest::newRow("range in the pop-up") << "lbPlanPopup"
                                             << "Urlaub eintragen…"
                                             << "Strg+U";
        QTest::newRow("range in the page menu") << "lbPlanMenu"
                                                << "Urlaub eintragen…"
                                                << "Strg+U";
        QTest::newRow("come in") << "lbPlanMenu"
                                 << "Kommen"
                                 << "Strg+K";
        QTest::newRow("go out") << "lbPlanMenu"
                                << "Gehen"
                                << "Strg+G";
        QTest::newRow("undo") << "lbPlanMenu"
                              << "Rückgängig"
                              << "Strg+Z";
        QTest::newRow("redo") << "lbPlanMenu"
                              << "Wiederherstellen"
                              << "Strg+Umschalt+Z";
    }
    // The item's text must match exactly, which also keeps the key out of it: the key belongs to
    // the tooltip. Exactly one match is demanded before the first is used.
    void menuItemsNameTheirKeys()
    {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, key);
        KeyFixture f;
        f.showPlan(2014, 5);
        const QList<QListWidgetItem*> found =
            f.window().findChild<QListWidget*>(menu)->findItems(item, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.first()->toolTip().contains(key), qPrintable(found.first()->toolTip()));
    }

    // Return and F2 open the editor on the selected day, with the focus on the identifier at every opening.
    void editorOpensByKeyOnTheIdentifier_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::newRow("Return") << Return;
        QTest::newRow("F2") << QKeyCombination(Qt::Key_F2);
    }
    void editorOpensByKeyOnTheIdentifier()
    {
        QFETCH(QKeyCombination, key);
        KeyFixture f;
        f.showPlan(2014, 5);
        // Two days are opened in turn, because a focus set just once at start-up would pass the
        // first round and fail the second.
        for (int day : {7, 12}) {
            f.selectDay(day);
            press(f.window(), key);
            QCOMPARE(f.current(), PageId::Edit);
            QVERIFY(f.find<QLabel>("Label_Edit_Title")->text().contains(QStringLiteral("%1. Mai 2014").arg(day)));
            QCOMPARE(QApplication::focusWidget(), f.find("ComboBox_Kennung"));
            // The focus is left elsewhere before the editor is closed.
            f.find("Edit_Bemerkung")->setFocus();
            // Escape goes to the remark, and the next round's selectDay() then gives the focus
            // back to the grid.
            press(f.window(), Escape);
            QCOMPARE(f.current(), PageId::Plan);
        }
    }

    // The editor saves by Ctrl+S and by Return from any one-line field, and Escape cancels from any field.
    void editorSavesAndCancelsByKey_data()
    {
        // The field is where the key is pressed, not the field that is changed; the test edits the
        // remark in all rows.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Return in the remark") << "Edit_Bemerkung" << Return << true;
        QTest::newRow("Return in the start time") << "Edit_VonZeit" << Return << true;
        QTest::newRow("Return on the identifier") << "ComboBox_Kennung" << Return << true;
        // The keypad's Enter has to save just as Return does.
        QTest::newRow("Enter in the hours") << "Edit_Stunden" << QKeyCombination(Qt::Key_Enter) << true;
        // The activity is tried with Ctrl+S alone; the rows with Return and Enter stay with
        // one-line fields.
        QTest::newRow("Ctrl+S in the activity") << "Edit_Taetigkeit" << CtrlS << true;
        QTest::newRow("Escape in the remark") << "Edit_Bemerkung" << Escape << false;
        QTest::newRow("Escape in the start time") << "Edit_VonZeit" << Escape << false;
        QTest::newRow("Escape in the end time") << "Edit_BisZeit" << Escape << false;
        QTest::newRow("Escape in the hours") << "Edit_Stunden" << Escape << false;
    }
    void editorSavesAndCancelsByKey()
    {
        QFETCH(QString, field);
        QFETCH(QKeyCombination, key);
        QFETCH(bool, saved);
        KeyFixture f;
        f.store(QDate(2014, 5, 12), QStringLiteral("A"), QStringLiteral("vorher"));
        f.showPlan(2014, 5);
        // The complete stored row is kept, so a cancel that altered a field other than the remark
        // would be noticed too.
        const QString before = f.row(QDate(2014, 5, 12));
        f.selectDay(12);
        press(f.window(), Return);
        QCOMPARE(f.current(), PageId::Edit);
        auto* remark = f.find<QLineEdit>("Edit_Bemerkung");
        remark->setFocus();
        // Typing replaces the selection. Without it the new text would be added to "vorher" and
        // the comparison with "nachher" would fail.
        remark->selectAll();
        QTest::keyClicks(remark, QStringLiteral("nachher"));
        f.window().findChild<QWidget*>(field)->setFocus();
        // setFocus() has no effect on a disabled or hidden widget, and the key would then go to
        // the remark and test the wrong field.
        QCOMPARE(QApplication::focusWidget()->objectName(), field);

        press(f.window(), key);
        QCOMPARE(f.current(), PageId::Plan);
        // Neither saving nor cancelling may bring up a message, even though the remark was
        // changed.
        QCOMPARE(f.dialogs.messages, QStringList());
        QCOMPARE(f.shownRemark(12), saved ? QStringLiteral("nachher") : QStringLiteral("vorher"));
        if (!saved)
            QCOMPARE(f.row(QDate(2014, 5, 12)), before);
    }

    // Return on a focused button is the button's: neither the editor nor the settings save by it.
    void returnOnAButtonSavesNothing()
    {
        // Both halves change a value, put the focus on the cancel button and press Return. The
        // changed value is what would give a wrong save away.
        KeyFixture f;
        f.store(QDate(2014, 5, 12), QStringLiteral("A"), QStringLiteral("vorher"));
        f.showPlan(2014, 5);
        const QStringList rows = f.rows();
        f.selectDay(12);
        press(f.window(), Return);
        f.find<QLineEdit>("Edit_Bemerkung")->setText(QStringLiteral("nachher"));
        f.find("btnCancelEdit")->setFocus();
        press(f.window(), Return);
        // All stored rows are compared, so a save to a different day would fail as well.
        QCOMPARE(f.rows(), rows);

        f.window().showPage(PageId::Setup);
        f.find<QComboBox>("cbSetup_Region")->setCurrentIndex(7);
        f.find("ButtonCancelSetup")->setFocus();
        press(f.window(), Return);
        // The settings start with region 0. A save would have stored 7, as settingsSaveByKey()
        // expects of Return on the state.
        QCOMPARE(int(f.window().session().setup().Region), 0);
    }

    // Escape first closes the identifier's open list and only then the editor.
    void escapeClosesTheOpenListFirst()
    {
        KeyFixture f;
        f.showPlan(2014, 5);
        f.selectDay(2);
        press(f.window(), Return);
        auto* identifier = f.find<QComboBox>("ComboBox_Kennung");
        identifier->showPopup();
        QVERIFY(QApplication::activePopupWidget());
        QWidget* list = QApplication::activePopupWidget();
        // An open pop-up gets the keyboard before the focused widget, so the key is sent to it
        // directly instead of through press(). Only the press is sent here, as the list closes
        // before the key comes up.
        QTest::keyPress(list->focusWidget() ? list->focusWidget() : list, Qt::Key_Escape);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(f.current(), PageId::Edit);
        // The release arrives at the identifier once the list is gone. It must not count as a
        // second Escape and close the editor.
        QTest::keyRelease(identifier, Qt::Key_Escape);
        QCOMPARE(f.current(), PageId::Edit);
        press(f.window(), Escape);
        QCOMPARE(f.current(), PageId::Plan);
    }

    // Copy, paste, delete, undo and redo by key, across a change of month: each undo writes back the row as it
    // was stored and the plan shows it at once.
    void dayChangesByKeyAreUndoneAndRedone()
    {
        // The undo stack goes through paste, undo, redo, delete, undo, redo and two undos, so its
        // index runs 1, 0, 1, 2, 1, 2, 1, 0. Both the stored rows and the plan are checked along
        // the way, since either could lag behind.
        KeyFixture f;
        f.store(QDate(2014, 5, 5), QStringLiteral("A"), QStringLiteral("Quelle"));
        f.store(QDate(2014, 5, 9), QStringLiteral("F"), QStringLiteral("frei"));
        f.showPlan(2014, 5);
        const QStringList original = f.rows();

        f.selectDay(5);
        press(f.window(), CtrlC);
        f.selectDay(9);
        press(f.window(), CtrlV);
        QCOMPARE(f.shownRemark(9), QStringLiteral("Quelle"));
        const QStringList pasted = f.rows();
        // If the paste had changed nothing, the comparisons after undo and redo would pass without
        // proving anything.
        QVERIFY(pasted != original);

        press(f.window(), CtrlZ);
        QCOMPARE(f.rows(), original);
        QCOMPARE(f.shownRemark(9), QStringLiteral("frei"));
        press(f.window(), CtrlY);
        QCOMPARE(f.rows(), pasted);
        QCOMPARE(f.shownRemark(9), QStringLiteral("Quelle"));

        // Delete asks first ("Nein" preselected); Yes deletes.
        f.dialogs.yesNoAnswers.enqueue(true);
        // The question is answered while the key is being handled, so the answer has to be queued
        // before this press.
        press(f.window(), QKeyCombination(Qt::Key_Delete));
        // An empty text means that no row is left for the day, not that a row with empty fields
        // remains.
        QCOMPARE(f.row(QDate(2014, 5, 9)), QString());
        QCOMPARE(f.shownRemark(9), QString());

        // Undone from another month: June stays as it is, and May shows the day back when it is shown again.
        press(f.window(), CtrlPageDown);
        QCOMPARE(f.window().session().month().month, 6);
        press(f.window(), CtrlZ);
        // The deleted row is back in the database although the plan shows June.
        QCOMPARE(f.rows(), pasted);
        QCOMPARE(f.shownRemark(9), QString());
        // Row 8 is the 9th, which is a Monday in June 2014 and a Friday in May, so this text
        // proves that the grid still shows June.
        QCOMPARE(f.cell("StringGrid_Plan", 0, 8), QStringLiteral("09 Mo"));
        press(f.window(), CtrlPageUp);
        QCOMPARE(f.shownRemark(9), QStringLiteral("Quelle"));
        // Redo deletes the day again, and no further answer was queued for it.
        press(f.window(), CtrlShiftZ);
        QCOMPARE(f.shownRemark(9), QString());
        // The first undo takes back the deletion and the second the paste, which leads to the
        // original rows and an empty undo side.
        press(f.window(), CtrlZ);
        press(f.window(), CtrlZ);
        QCOMPARE(f.rows(), original);
        QCOMPARE(f.shownRemark(9), QStringLiteral("frei"));
        QVERIFY(!f.window().session().undoStack().canUndo());
        QCOMPARE(f.dialogs.messages, QStringList());
    }

    // The editor's save is undone on the plan: the row before it comes back.
    void editorSaveIsUndone()
    {
        KeyFixture f;
        f.store(QDate(2014, 5, 12), QStringLiteral("U"), QStringLiteral("Urlaub"));
        f.showPlan(2014, 5);
        const QStringList original = f.rows();
        f.selectDay(12);
        press(f.window(), QKeyCombination(Qt::Key_F2));
        auto* remark = f.find<QLineEdit>("Edit_Bemerkung");
        remark->setFocus();
        // The cursor stands at the end of the text and nothing is selected, so the typed text is
        // appended: "Urlaub" becomes "Urlaub lang".
        QTest::keyClicks(remark, QStringLiteral(" lang"));
        press(f.window(), CtrlS);
        QCOMPARE(f.current(), PageId::Plan);
        QCOMPARE(f.shownRemark(12), QStringLiteral("Urlaub lang"));
        // A line edit has its own undo on Ctrl+Z. With the grid focused, the key belongs to the
        // plan.
        f.grid->setFocus();
        press(f.window(), CtrlZ);
        QCOMPARE(f.rows(), original);
        QCOMPARE(f.shownRemark(12), QStringLiteral("Urlaub"));
    }

    // The page menu offers undo and redo as the stack allows, naming the change.
    void undoItemsFollowTheStack()
    {
        KeyFixture f;
        f.store(QDate(2014, 5, 5), QStringLiteral("A"), QStringLiteral("Quelle"));
        f.showPlan(2014, 5);
        auto* menu = f.find<QListWidget>("lbPlanMenu");
        // value(0) gives null when no item matches, which the check below turns into a plain
        // failure. The two pointers are used to the end of the test, so the menu has to update its
        // items in place and not build new ones.
        QListWidgetItem* undo = menu->findItems(QStringLiteral("Rückgängig"), Qt::MatchExactly).value(0);
        QListWidgetItem* redo = menu->findItems(QStringLiteral("Wiederherstellen"), Qt::MatchExactly).value(0);
        QVERIFY(undo && redo);
        QVERIFY(!undo->flags().testFlag(Qt::ItemIsEnabled));
        QVERIFY(!redo->flags().testFlag(Qt::ItemIsEnabled));

        f.selectDay(5);
        press(f.window(), CtrlC);
        f.selectDay(6);
        press(f.window(), CtrlV);
        QVERIFY(undo->flags().testFlag(Qt::ItemIsEnabled));
        QVERIFY(!redo->flags().testFlag(Qt::ItemIsEnabled));
        // The tooltip names the day that was pasted to, the 6th, and not the 5th that was copied.
        QVERIFY2(undo->toolTip().startsWith(QStringLiteral("Rückgängig: Eintrag 06.05.2014 einfügen")),
                 qPrintable(undo->toolTip()));

        // The item runs the undo as the key does.
        f.find<QToolButton>("btnMenu")->click();
        // Item views take mouse events on their viewport, and the item's rectangle is in the
        // viewport's coordinates. The menu is opened first so that the item can be clicked.
        QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualItemRect(undo).center());
        // The 6th was empty before the paste, so the undo leaves no remark.
        QCOMPARE(f.shownRemark(6), QString());
        QVERIFY(!undo->flags().testFlag(Qt::ItemIsEnabled));
        QVERIFY(redo->flags().testFlag(Qt::ItemIsEnabled));
        QVERIFY2(redo->toolTip().startsWith(QStringLiteral("Wiederherstellen: Eintrag 06.05.2014 einfügen")),
                 qPrintable(redo->toolTip()));
    }

    // An undo whose write fails (a second connection holds the lock) shows the message, leaves the row as it is
    // and keeps the change to be undone; once the lock is gone the undo goes through.
    void failedUndoKeepsTheStack()
    {
        KeyFixture f;
        f.store(QDate(2014, 5, 5), QStringLiteral("A"), QStringLiteral("Quelle"));
        f.store(QDate(2014, 5, 9), QStringLiteral("F"), QStringLiteral("frei"));
        f.showPlan(2014, 5);
        const QStringList original = f.rows();
        f.selectDay(5);
        press(f.window(), CtrlC);
        f.selectDay(9);
        press(f.window(), CtrlV);
        const QStringList pasted = f.rows();
        QUndoStack& stack = f.window().session().undoStack();
        // The index counts the changes in effect: the paste is one, while the copy adds none.
        QCOMPARE(stack.index(), 1);

        // With no waiting time a locked write fails at once, instead of holding up the test until
        // SQLite gives up.
        f.window().session().database().connection().setBusyTimeout(0);
        SQLite::Database other(f.window().session().databasePath().toStdString(), SQLite::OPEN_READWRITE);
        lockAgainstEveryone(other);
        press(f.window(), CtrlZ);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY2(f.dialogs.messages.first().contains(QStringLiteral("von einem anderen Programm benutzt")),
                 qPrintable(f.dialogs.messages.first()));
        // QUndoStack steps back on an undo. After a failed write the index must still be 1, or the
        // paste would count as undone while its row is still stored.
        QCOMPARE(stack.index(), 1);
        QVERIFY(stack.canUndo());
        QCOMPARE(f.shownRemark(9), QStringLiteral("Quelle"));
        releaseLock(other);
        // The rows are read after the release, so that the lock cannot get in the way of the
        // reading itself.
        QCOMPARE(f.rows(), pasted);

        // The same key now undoes the same change, which shows that the failure did not drop it
        // from the stack.
        press(f.window(), CtrlZ);
        QCOMPARE(stack.index(), 0);
        QCOMPARE(f.rows(), original);
        QCOMPARE(f.shownRemark(9), QStringLiteral("frei"));
    }

    // Before anything was copied, "Einfügen" is disabled: neither its item nor Ctrl+V stores an empty entry over
    // a filled day.
    void pasteWaitsForACopy()
    {
        // Earlier tests copy days in the same process, so this one relies on a copied entry not
        // reaching a new window.
        KeyFixture f;
        f.store(QDate(2014, 5, 9), QStringLiteral("A"), QStringLiteral("Arbeit"));
        f.showPlan(2014, 5);
        const QStringList original = f.rows();
        auto* popup = f.find<QListWidget>("lbPlanPopup");
        QListWidgetItem* paste = popup->findItems(QStringLiteral("Einfügen"), Qt::MatchExactly).value(0);
        f.selectDay(9);
        QVERIFY(!paste->flags().testFlag(Qt::ItemIsEnabled));
        press(f.window(), CtrlV);
        // Row 8 is the 9th, the filled day. The right click opens the pop-up there, so that the
        // disabled item can be clicked as well as tried by key.
        QTest::mouseClick(f.grid->viewport(), Qt::RightButton, {},
                          f.grid->visualRect(f.grid->model()->index(8, 1)).center());
        QVERIFY(popup->isVisible());
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualItemRect(paste).center());
        QCOMPARE(f.rows(), original);
        QCOMPARE(f.shownRemark(9), QStringLiteral("Arbeit"));
        // A paste that was refused must not leave an undo step either.
        QVERIFY(!f.window().session().undoStack().canUndo());

        // A copy, even of an empty day, enables it.
        f.selectDay(10);
        // The 10th has no entry, so what counts is that a copy was made and not that it holds
        // anything.
        press(f.window(), CtrlC);
        f.selectDay(9);
        QVERIFY(paste->flags().testFlag(Qt::ItemIsEnabled));
    }

    // The Menu key and Shift+F10 open the pop-up just below the selected day's cell.
    void menuKeysOpenThePopupAtTheSelectedDay_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::newRow("Menu") << QKeyCombination(Qt::Key_Menu);
        QTest::newRow("Shift+F10") << QKeyCombination(Qt::SHIFT, Qt::Key_F10);
    }
    void menuKeysOpenThePopupAtTheSelectedDay()
    {
        QFETCH(QKeyCombination, key);
        KeyFixture f;
        f.showPlan(2014, 5);
        auto* popup = f.find<QListWidget>("lbPlanPopup");
        QWidget* page = f.find("TabItem_Plan");
        // Two days in different rows show that the pop-up follows the selection and does not open
        // at a fixed place.
        for (int day : {4, 11}) {
            f.selectDay(day);
            press(f.window(), key);
            QVERIFY(popup->isVisible());
            const QRect row = f.grid->visualRect(f.grid->model()->index(day - 1, 0));
            // The pop-up's position is compared in the page's coordinates, so the corner of the
            // cell is mapped from the viewport to the page.
            const QPoint rowBottom = f.grid->viewport()->mapTo(page, row.bottomLeft());
            // QRect's bottom is the last pixel inside the rectangle. A cell with top 60 and height
            // 20 has bottom 79, and the pop-up starts at 80.
            QCOMPARE(popup->y(), rowBottom.y() + 1);
            QCOMPARE(popup->x(), rowBottom.x());
            // Closed by hand, so that the next key has to open it again.
            popup->hide();
        }
        // Plain F10 is no menu key.
        f.selectDay(4);
        press(f.window(), QKeyCombination(Qt::Key_F10));
        QVERIFY(popup->isHidden());
        // A move to another month closes the pop-up.
        press(f.window(), key);
        QVERIFY(popup->isVisible());
        press(f.window(), AltRight);
        QVERIFY(popup->isHidden());
    }

    void settingsSaveByKey_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QKeyCombination>("key");
        QTest::newRow("Ctrl+S on the state") << "cbSetup_Region" << CtrlS;
        QTest::newRow("Return on the state") << "cbSetup_Region" << Return;
        QTest::newRow("Return on a check box") << "cbSetup_KennFarben" << Return;
    }
    void settingsSaveByKey()
    {
        QFETCH(QString, control);
        QFETCH(QKeyCombination, key);
        KeyFixture f;
        f.window().showPage(PageId::Setup);
        // The state is changed in all rows, even when the key is pressed on the check box, so that
        // a save can be told by the region.
        f.find<QComboBox>("cbSetup_Region")->setCurrentIndex(7);
        f.window().findChild<QWidget*>(control)->setFocus();
        press(f.window(), key);
        QCOMPARE(f.dialogs.messages, QStringList());
        // A successful save leaves the settings for the start page.
        QCOMPARE(f.current(), PageId::Start);
        // The region's number is the index of its item in the list.
        QCOMPARE(int(f.window().session().setup().Region), 7);
    }

    // Ctrl+E exports and Ctrl+P opens the print preview of the shown month.
    void exportAndPrintByKey()
    {
        KeyFixture f;
        f.showPlan(2014, 5);
        press(f.window(), QKeyCombination(Qt::CTRL, Qt::Key_E));
        // A request is recorded as title, filter and proposed path. The proposed name takes the
        // shown month in two digits and the year, here "Plan_05-2014.csv".
        QCOMPARE(
            f.dialogs.saveRequests,
            QStringList{QStringLiteral("Export|CSV für Excel (Windows-1252, Semikolon) (*.csv)|%1/Plan_05-2014.csv")
                            .arg(f.documents())});
        // The test prepares no file name for the save dialog, so the export ends with this
        // message.
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Der Plan wurde nicht exportiert!")});
        // The list is empty before Ctrl+P, so the one preview counted afterwards comes from that
        // key.
        QVERIFY(f.dialogs.printPreviews.isEmpty());
        press(f.window(), QKeyCombination(Qt::CTRL, Qt::Key_P));
        QCOMPARE(f.dialogs.printPreviews.size(), 1);
    }
};

// Creates the QApplication that the widgets need and runs the class. The include after it is
// needed because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestAppKeys)
#include "test_app_keys.moc"
