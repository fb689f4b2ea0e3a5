// The page "Änderungen": reached by key from the plan's menu and the backup menu with the keyboard on its list, it
// lists the month's changes newest first, undo and redo among them, moves by month, and changes nothing.

#include "EntryValues.h"
#include "FormFixture.h"
#include "app/session/DayChange.h"
#include "storage/ChangeLog.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QUndoStack>
#include <SQLiteCpp/Database.h>

namespace {

// Climbs from the focus widget to the nearest ancestor with an object name, since the focus may
// sit in an unnamed inner widget. The result is empty when nothing has the focus or no ancestor is
// named.
QString focusedControl()
{
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
        if (!widget->objectName().isEmpty())
            return widget->objectName();
    return QString();
}

// Asks for the focus widget anew on each call, so a key follows wherever the previous one moved
// the focus. Some widget must hold the focus.
void pressOnFocused(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

// Takes the stack's index as the page id, so it holds only while the pages lie in the order of
// PageId.
PageId current(const FormFixture& f)
{
    return PageId(f.find<QStackedWidget>("TabControl1")->currentIndex());
}

// The texts of the list's column, top to bottom.
QStringList column(const FormFixture& f, int col)
{
    const QAbstractItemModel* model = f.find<QTableView>("StringGrid_Aenderungen")->model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, col).data().toString();
    return texts;
}

} // namespace

class TestAppChanges : public QObject
{
    Q_OBJECT

private slots:
    void pageIsReachedByKeyFromBothMenus_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("item");
        QTest::newRow("plan's menu") << int(PageId::Plan) << "btnMenu"
                                     << "Änderungen";
        QTest::newRow("backup menu") << int(PageId::Start) << "btnStartBackup"
                                     << "Änderungen anzeigen";
    }
    void pageIsReachedByKeyFromBothMenus()
    {
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(QString, item);
        FormFixture f;
        MainWindow& form = f.open();
        QApplication::setActiveWindow(&form);
        form.showPage(PageId(page));
        // The bound of 20 ends the walk if Tab never reaches the button; the comparison below then
        // names the control where it stopped.
        for (int step = 0; step < 20 && focusedControl() != button; ++step)
            pressOnFocused(Qt::Key_Tab);
        QCOMPARE(focusedControl(), button);
        pressOnFocused(Qt::Key_Return);
        // The cast gives null unless Return opened the menu and moved the focus into its list.
        auto* menu = qobject_cast<QListWidget*>(QApplication::focusWidget());
        QVERIFY(menu);
        // Needs a current item from the start, as its text is read before the first Down.
        for (int step = 0; step < menu->count() && menu->currentItem()->text() != item; ++step)
            pressOnFocused(Qt::Key_Down);
        QCOMPARE(menu->currentItem()->text(), item);
        pressOnFocused(Qt::Key_Return);

        QCOMPARE(current(f), PageId::Changes);
        QCOMPARE(focusedControl(), QStringLiteral("StringGrid_Aenderungen"));
        QCOMPARE(f.find<QLabel>("LabelAenderungenTitle")->text(), QStringLiteral("Änderungen September 2026"));
        // The back key leads to the start page.
        pressOnFocused(Qt::Key_Escape);
        QCOMPARE(current(f), PageId::Start);
    }

    void listsTheMonthNewestFirstAndMovesByMonth()
    {
        FormFixture f;
        MainWindow& form = f.open();
        Session& session = form.session();
        // Pinned before the saves because their rows take their time from this clock; the oldest
        // row is checked for it below.
        f.clock.pin(QDateTime(QDate(2026, 9, 16), QTime(17, 45, 10)));
        DayChange::save(session, entryValues(QDate(2026, 9, 15), QStringLiteral("A")));
        // Saved on 16 September but expected under August: the list goes by the month of the
        // changed day, not by the time of the change.
        DayChange::save(session, entryValues(QDate(2026, 8, 31), QStringLiteral("U")));
        f.clock.pin(QDateTime(QDate(2026, 9, 17), QTime(8, 0)));
        // The stack runs backwards: the first undo takes back 31 August, the second 15 September,
        // and the redo restores 15 September. September thus gets three rows and August two.
        session.undoStack().undo();
        session.undoStack().undo();
        session.undoStack().redo();
        session.setMonth(2026, 9);
        form.showPage(PageId::Changes);

        // Undo and redo follow a single pin of the clock, so their times may not tell them apart;
        // the redo must still come first.
        QCOMPARE(column(f, 2),
                 (QStringList{"Wiederherstellen: Eintrag 15.09.2026 speichern",
                              "Rückgängig: Eintrag 15.09.2026 speichern", "Eintrag 15.09.2026 speichern"}));
        QCOMPARE(column(f, 0).last(), QStringLiteral("16.09.2026 17:45:10"));
        QCOMPARE(column(f, 1).first(), QStringLiteral("15.09.2026"));
        // Row 1 is the undo, between redo and save. It took back the day's first entry, so the
        // code goes from A to nothing.
        QVERIFY(column(f, 3).at(1).startsWith(QStringLiteral("Eintrag entfernt: Kennung: A → –")));
        QVERIFY(f.find<QLabel>("Label_AenderungenLeer")->isHidden());

        f.find<QToolButton>("btnAenderungenPrev")->click();
        QCOMPARE(f.find<QLabel>("LabelAenderungenTitle")->text(), QStringLiteral("Änderungen August 2026"));
        QCOMPARE(column(f, 2),
                 (QStringList{"Rückgängig: Eintrag 31.08.2026 speichern", "Eintrag 31.08.2026 speichern"}));
        // The second step back reaches July, where nothing was changed.
        f.find<QToolButton>("btnAenderungenPrev")->click();
        QVERIFY(column(f, 2).isEmpty());
        auto* empty = f.find<QLabel>("Label_AenderungenLeer");
        // Unlike isHidden() above, isVisible() also requires every parent to be shown.
        QVERIFY(empty->isVisible());
        QCOMPARE(empty->text(), QStringLiteral("Keine Änderungen im Juli 2026"));
        QCOMPARE(f.find<QTableView>("StringGrid_Aenderungen")->accessibleDescription(), empty->text());
    }

    // The list only shows: neither editing keys nor Delete change or remove a row of the log.
    void keysChangeNothing()
    {
        FormFixture f;
        MainWindow& form = f.open();
        QApplication::setActiveWindow(&form);
        // Leaves one row in the log and one step on the undo stack, so a key that got through
        // would have something to act on.
        DayChange::save(form.session(), entryValues(QDate(2026, 9, 15), QStringLiteral("A")));
        form.showPage(PageId::Changes);
        QCOMPARE(focusedControl(), QStringLiteral("StringGrid_Aenderungen"));
        for (int key : {Qt::Key_F2, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_X})
            pressOnFocused(key);
        // An undo would show up as a second row, since undoing is logged too.
        pressOnFocused(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(current(f), PageId::Changes);
        QCOMPARE(column(f, 2), QStringList{"Eintrag 15.09.2026 speichern"});
        // Counts in the database file over a separate read-only connection, so the result does not
        // rest on what the table's model shows.
        SQLite::Database db(form.session().databasePath().toStdString(), SQLite::OPEN_READONLY);
        QCOMPARE(db.execAndGet("SELECT count(*) FROM Aenderung").getInt(), 1);
    }
};

QTEST_MAIN(TestAppChanges)
#include "test_app_changes.moc"
