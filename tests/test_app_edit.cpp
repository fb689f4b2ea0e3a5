// The day editor: its look, opening on a stored day, the hours filter and check, saving and its failures,
// centring and the on-screen keyboard, the line of working-time hints and the proposed hours.

#include "OtherProgramLock.h"
#include "StoredRows.h"
#include "TestSession.h"
#include "app/pages/EditPage.h"
#include "core/PlanColors.h"
#include "storage/StoredSettings.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTestEventList>
#include <QTimeEdit>
#include <QToolButton>
#include <SQLiteCpp/Database.h>

namespace {

const QString NoHintsLeft = QStringLiteral("Keine Hinweise zum Arbeitszeitgesetz mehr");

// What a screen reader reads of a label each time it shows: its accessible name at that moment.
class ShowsHeard : public QObject
{
public:
    explicit ShowsHeard(QWidget* label) : m_label(label) { label->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            names << QAccessible::queryAccessibleInterface(m_label)->text(QAccessible::Name);
        return false;
    }
    QStringList names;

private:
    QWidget* m_label;
};

// The page in a window of the program's size, on a fresh session; every request it signals and every change of
// a day the session reports is recorded in order.
struct EditFixture
{
    EditFixture() : page(f.open())
    {
        page.resize(774, 563);
        page.show();
        QObject::connect(&page, &Page::pageRequested, [this](PageId id) { signalled << pageName(id); });
        QObject::connect(f.session.get(), &Session::dayChanged, [this](const QDate& date) {
            signalled << QStringLiteral("saved ") + date.toString(Qt::ISODate);
        });
        title = child<QLabel>(&page, "Label_Edit_Title");
        panel = child<QWidget>(&page, "Panel_Edit");
        box = child<QScrollArea>(&page, "VertScrollBox_Edit");
        von = child<QTimeEdit>(&page, "Edit_VonZeit");
        bis = child<QTimeEdit>(&page, "Edit_BisZeit");
        stunden = child<QLineEdit>(&page, "Edit_Stunden");
        taetigkeit = child<QLineEdit>(&page, "Edit_Taetigkeit");
        bemerkung = child<QLineEdit>(&page, "Edit_Bemerkung");
        kennung = child<QComboBox>(&page, "ComboBox_Kennung");
        save = child<QToolButton>(&page, "btnSaveEdit");
        cancel = child<QToolButton>(&page, "btnCancelEdit");
    }

    static QString pageName(PageId id) { return id == PageId::Edit ? "Edit" : id == PageId::Plan ? "Plan" : "other"; }

    // The controls that only a work day uses.
    QList<QWidget*> workControls() const
    {
        return {von,     bis,       child<QLabel>(&page, "Label_EditZeit"), child<QLabel>(&page, "Label_EditStunden"),
                stunden, taetigkeit};
    }

    // Datum, Kennung, VonZeit, BisZeit, Stunden, Taetigkeit, Bemerkung as stored; empty when there is no row.
    QStringList storedRow(const QDate& date) const
    {
        SQLite::Database db(f.session->databasePath().toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement query(
            db, "SELECT Datum, Kennung, VonZeit, BisZeit, Stunden, Taetigkeit, Bemerkung FROM Plan WHERE ID = ?");
        query.bind(1, date.toString(QStringLiteral("ddMMyyyy")).toStdString());
        QStringList row;
        if (query.executeStep())
            for (int col = 0; col < 7; ++col)
                row << QString::fromStdString(query.getColumn(col).getString());
        return row;
    }

    int storedRows() const
    {
        SQLite::Database db(f.session->databasePath().toStdString(), SQLite::OPEN_READONLY);
        return db.execAndGet("SELECT COUNT(*) FROM Plan").getInt();
    }

    // A statement through a second connection, as another program would run it.
    void execute(const char* sql) const
    {
        SQLite::Database db(f.session->databasePath().toStdString(), SQLite::OPEN_READWRITE);
        db.exec(sql);
    }

    // A second connection that holds the database's exclusive lock until it is destroyed.
    std::unique_ptr<SQLite::Database> lockDatabase() const
    {
        // The program's connection gives up at once instead of waiting out its busy timeout.
        f.session->database().connection().setBusyTimeout(0);
        auto db = std::make_unique<SQLite::Database>(f.session->databasePath().toStdString(), SQLite::OPEN_READWRITE);
        lockAgainstEveryone(*db);
        return db;
    }

    TestSession f;
    EditPage page;
    QStringList signalled;
    QLabel* title;
    QWidget* panel;
    QScrollArea* box;
    QTimeEdit* von;
    QTimeEdit* bis;
    QLineEdit* stunden;
    QLineEdit* taetigkeit;
    QLineEdit* bemerkung;
    QComboBox* kennung;
    QToolButton* save;
    QToolButton* cancel;
};

} // namespace

class TestAppEdit : public QObject
{
    Q_OBJECT

private slots:
    void editorLayout()
    {
        EditFixture e;
        e.page.editDay(QDate(2014, 5, 1));
        QCOMPARE(e.panel->size(), QSize(241, 217));
        const QList<QPair<const char*, QRect>> places = {
            {"Edit_VonZeit", {22, 10, 65, 32}},       {"Label_EditZeit", {104, 10, 33, 32}},
            {"Edit_BisZeit", {152, 10, 65, 32}},      {"Label_EditStunden", {66, 50, 73, 32}},
            {"Edit_Stunden", {150, 50, 67, 32}},      {"Edit_Taetigkeit", {22, 90, 195, 32}},
            {"Edit_Bemerkung", {22, 130, 195, 32}},   {"Label_Kennung", {20, 170, 85, 32}},
            {"ComboBox_Kennung", {96, 170, 121, 32}},
        };
        for (const auto& [name, rect] : places) {
            QWidget* control = child<QWidget>(e.panel, name);
            QCOMPARE(control->geometry(), rect);
            QCOMPARE(control->font().pixelSize(), 14);
        }
        QStringList items;
        for (int i = 0; i < e.kennung->count(); ++i)
            items << e.kennung->itemText(i);
        QCOMPARE(items, (QStringList{"Ohne", "A - Arbeit", "F - Frei", "K - Krank", "U - Urlaub"}));
        QCOMPARE(e.taetigkeit->placeholderText(), QStringLiteral("Tätigkeit"));
        QCOMPARE(e.bemerkung->placeholderText(), QStringLiteral("Bemerkung"));
        QCOMPARE(e.cancel->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(e.save->text(), QStringLiteral("Speichern"));
        QCOMPARE(e.cancel->geometry(), QRect(0, 0, 120, 48));
        QCOMPARE(e.save->geometry(), QRect(125, 0, 120, 48));

        const QList<QWidget*> order = {e.von, e.bis, e.stunden, e.taetigkeit, e.bemerkung, e.kennung};
        // Tab skips the labels, and the time edits hold an inner line edit: the next control to take the focus
        // is the first one outside that accepts it.
        for (int i = 0; i + 1 < order.size(); ++i) {
            QWidget* next = order[i]->nextInFocusChain();
            while (order[i]->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus))
                next = next->nextInFocusChain();
            QCOMPARE(next, order[i + 1]);
        }
    }

    void dayWithoutEntryOpensAsWorkDay()
    {
        EditFixture e;
        e.page.editDay(QDate(2014, 5, 15));
        QCOMPARE(e.signalled, QStringList{"Edit"});
        QCOMPARE(e.title->text(), QStringLiteral("Donnerstag 15. Mai 2014"));
        QCOMPARE(e.kennung->currentIndex(), 1);
        QCOMPARE(e.stunden->text(), QStringLiteral("7,5"));
        QCOMPARE(e.taetigkeit->text(), QString());
        QCOMPARE(e.bemerkung->text(), QString());
        QCOMPARE(e.von->time(), QTime(8, 0));
        QCOMPARE(e.bis->time(), QTime(16, 0));
        for (QWidget* control : e.workControls())
            QVERIFY(control->isEnabled());

        // The times of the last opening stay for a day without working time.
        e.von->setTime(QTime(9, 15));
        e.cancel->click();
        QCOMPARE(e.signalled, (QStringList{"Edit", "Plan"}));
        e.page.editDay(QDate(2014, 5, 3));
        QCOMPARE(e.title->text(), QStringLiteral("Samstag 03. Mai 2014"));
        QCOMPARE(e.von->time(), QTime(9, 15));

        // The day saves as it opens, with the hours its times propose.
        e.save->click();
        QVERIFY(e.f.dialogs.messages.isEmpty());
        QCOMPARE(e.signalled, (QStringList{"Edit", "Plan", "Edit", "saved 2014-05-03", "Plan"}));
        QCOMPARE(e.storedRow(QDate(2014, 5, 3)),
                 (QStringList{"2014-05-03", "A", "09:15:00.000", "16:00:00.000", "6,25", "", ""}));
    }

    // A day without an entry opens with the hours its times propose, selected so that the first key typed
    // replaces them, and named "Vorschlag" for the pointer and the screen reader. Hours that were typed or
    // stored are the user's: never proposed over, never named so, even when they read as the proposal would.
    void newDayOpensWithProposedHours()
    {
        EditFixture e;
        // The field's tooltip and its description for a screen reader.
        const auto mark = [&e] { return QStringList{e.stunden->toolTip(), e.stunden->accessibleDescription()}; };
        const QStringList proposal{QStringLiteral("Vorschlag"), QStringLiteral("Vorschlag")};
        const QStringList none{QString(), QString()};
        e.f.store(QDate(2014, 5, 16), QStringLiteral("A"), QString(), QStringLiteral("8,0"));

        e.page.editDay(QDate(2014, 5, 15));
        QCOMPARE(e.stunden->text(), QStringLiteral("7,5"));
        QCOMPARE(e.stunden->selectedText(), QStringLiteral("7,5"));
        QCOMPARE(mark(), proposal);
        e.cancel->click();

        // The stored day opens on 08:00 to 16:30 while the field still holds the last proposal: on the way the
        // times propose "8,0", which is what the day has stored.
        e.page.editDay(QDate(2014, 5, 16));
        QCOMPARE(e.stunden->text(), QStringLiteral("8,0"));
        QCOMPARE(mark(), none);
        e.bis->setTime(QTime(18, 0));
        QCOMPARE(e.stunden->text(), QStringLiteral("8,0"));
        e.cancel->click();

        // The next new day proposes for the times it opens with, the last opening's, and follows their changes
        // until the user types.
        e.page.editDay(QDate(2014, 5, 20));
        QCOMPARE(e.bis->time(), QTime(18, 0));
        QCOMPARE(e.stunden->text(), QStringLiteral("9,25"));
        QCOMPARE(mark(), proposal);
        e.von->setTime(QTime(9, 0));
        QCOMPARE(e.stunden->text(), QStringLiteral("8,5"));
        QCOMPARE(mark(), proposal);
        // Typed over the selected proposal, even as the same text, the hours are the user's.
        QTest::keyClicks(e.stunden, QStringLiteral("8,5"));
        QCOMPARE(e.stunden->text(), QStringLiteral("8,5"));
        QCOMPARE(mark(), none);
        e.bis->setTime(QTime(17, 0));
        QCOMPARE(e.stunden->text(), QStringLiteral("8,5"));
        e.save->click();
        QVERIFY(e.f.dialogs.messages.isEmpty());
        QCOMPARE(e.storedRow(QDate(2014, 5, 20)).mid(1, 4), (QStringList{"A", "09:00:00.000", "17:00:00.000", "8,5"}));
    }

    // A second block is added by the keyboard alone, named for a screen reader, proposes hours for the blocks'
    // time, saves with the day and opens again; removed, the day is Plan's one from-to again.
    void blocksAreAddedAndRemovedByKeys()
    {
        EditFixture e;
        QVERIFY(QTest::qWaitForWindowActive(&e.page));
        const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        e.page.editDay(QDate(2014, 5, 15));
        e.von->setTime(QTime(8, 0));
        e.bis->setTime(QTime(12, 0));
        QCOMPARE(QApplication::focusWidget(), e.kennung);
        // "+" follows the identifier, where the editor opens.
        for (int step = 0; step < 20 && QApplication::focusWidget()->objectName() != "btnEditBlockAdd"; ++step)
            press(Qt::Key_Tab);
        auto* add = child<QToolButton>(&e.page, "btnEditBlockAdd");
        QCOMPARE(QApplication::focusWidget(), add);
        QCOMPARE(add->accessibleName(), QStringLiteral("Zeitblock hinzufügen"));
        press(Qt::Key_Space);

        // Half an hour after the last block, an hour long, to be typed over.
        QCOMPARE(child<QTimeEdit>(&e.page, "Edit_VonZeit2")->time(), QTime(12, 30));
        QCOMPARE(child<QTimeEdit>(&e.page, "Edit_BisZeit2")->time(), QTime(13, 30));
        auto* von2 = child<QTimeEdit>(&e.page, "Edit_VonZeit2");
        auto* bis2 = child<QTimeEdit>(&e.page, "Edit_BisZeit2");
        QCOMPARE(QApplication::focusWidget(), von2);
        QCOMPARE(von2->accessibleName(), QStringLiteral("Zeitblock 2 von"));
        QCOMPARE(bis2->accessibleName(), QStringLiteral("Zeitblock 2 bis"));
        // A block that begins before the one before it ends is refused, and nothing is stored.
        von2->setTime(QTime(11, 0));
        bis2->setTime(QTime(16, 0));
        e.save->click();
        QCOMPARE(e.f.dialogs.messages,
                 QStringList{"Die Zeitblöcke müssen nacheinander liegen und zusammen in 24 Stunden passen!"});
        QCOMPARE(e.storedRows(), 0);
        e.f.dialogs.messages.clear();
        von2->setTime(QTime(12, 10));
        // 7 h 50 of blocks with a gap of 10 minutes, which the law counts as no break.
        QCOMPARE(e.stunden->text(), QStringLiteral("7,33"));
        QVERIFY(e.stunden->y() >= von2->y() + von2->height());
        // Tab goes through the time's hour and minute, then on to the block's end.
        for (int step = 0; step < 3 && QApplication::focusWidget() == von2; ++step)
            press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), bis2);
        e.save->click();
        QVERIFY(e.f.dialogs.messages.isEmpty());
        QCOMPARE(e.storedRow(QDate(2014, 5, 15)).mid(1, 4), (QStringList{"A", "08:00:00.000", "16:00:00.000", "7,33"}));
        QCOMPARE(storedDayDetailRows(e.f.session->databasePath()),
                 (QStringList{"2014-05-15|0|08:00:00.000|12:00:00.000|0", "2014-05-15|1|12:10:00.000|16:00:00.000|0"}));

        e.page.editDay(QDate(2014, 5, 15));
        QCOMPARE(child<QTimeEdit>(&e.page, "Edit_VonZeit2")->time(), QTime(12, 10));
        QCOMPARE(e.bis->time(), QTime(12, 0));
        auto* remove = child<QToolButton>(&e.page, "btnEditBlockRemove2");
        QCOMPARE(remove->accessibleName(), QStringLiteral("Zeitblock 2 entfernen"));
        for (int step = 0; step < 20 && QApplication::focusWidget() != remove; ++step)
            press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), remove);
        press(Qt::Key_Space);
        QVERIFY(!e.page.findChild<QTimeEdit*>("Edit_VonZeit2"));
        QCOMPARE(QApplication::focusWidget(), add);
        e.save->click();
        QCOMPARE(e.storedRow(QDate(2014, 5, 15)).mid(1, 4), (QStringList{"A", "08:00:00.000", "12:00:00.000", "7,33"}));
        QCOMPARE(storedDayDetailRows(e.f.session->databasePath()), QStringList());
    }

    // A break typed for the day, by keys after the blocks' "+": the proposal takes it off the span, the law counts
    // it, and the day keeps it beside Plan and opens with it again; taken back, the day is Plan's from-to alone.
    void typedBreakIsKeptWithTheDay()
    {
        EditFixture e;
        QVERIFY(QTest::qWaitForWindowActive(&e.page));
        const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        e.page.editDay(QDate(2014, 5, 15));
        e.von->setTime(QTime(8, 0));
        e.bis->setTime(QTime(17, 0));
        QCOMPARE(e.stunden->text(), QStringLiteral("8,5"));
        auto* pause = child<QLineEdit>(&e.page, "Edit_Pause");
        QCOMPARE(pause->accessibleName(), QStringLiteral("Pause in Minuten"));
        for (int step = 0; step < 20 && QApplication::focusWidget() != pause; ++step)
            press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), pause);
        QTest::keyClicks(pause, QStringLiteral("45"));
        QCOMPARE(e.stunden->text(), QStringLiteral("8,25"));
        e.save->click();
        QVERIFY(e.f.dialogs.messages.isEmpty());
        QCOMPARE(storedDayDetailRows(e.f.session->databasePath()),
                 QStringList{"2014-05-15|0|08:00:00.000|17:00:00.000|45"});

        e.page.editDay(QDate(2014, 5, 16));
        QCOMPARE(pause->text(), QString());
        e.page.editDay(QDate(2014, 5, 15));
        QCOMPARE(pause->text(), QStringLiteral("45"));
        pause->selectAll();
        QTest::keyClick(pause, Qt::Key_Backspace);
        e.save->click();
        QCOMPARE(storedDayDetailRows(e.f.session->databasePath()), QStringList());
    }

    // "halber Tag" for an absence, by keys alone: a work half stores the day as "A" with the absence as its second
    // half, and opens again as it was chosen; two absences store the first in Plan.
    void halfDayIsChosenByKeys()
    {
        EditFixture e;
        QVERIFY(QTest::qWaitForWindowActive(&e.page));
        const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        e.page.editDay(QDate(2014, 5, 15));
        auto* half = child<QCheckBox>(&e.page, "CheckBox_HalberTag");
        auto* second = child<QComboBox>(&e.page, "ComboBox_ZweiteHaelfte");
        QVERIFY(half->isHidden());
        QCOMPARE(e.panel->height(), 217);
        QCOMPARE(QApplication::focusWidget(), e.kennung);
        press(Qt::Key_U);
        QCOMPARE(e.kennung->currentText(), QStringLiteral("U - Urlaub"));
        QVERIFY(half->isVisible());
        QCOMPARE(e.panel->height(), 257);
        QVERIFY(!e.stunden->isEnabled());
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), half);
        QCOMPARE(half->accessibleName().isEmpty() ? half->text() : half->accessibleName(),
                 QStringLiteral("halber Tag"));
        press(Qt::Key_Space);
        QVERIFY(half->isChecked());
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), second);
        QCOMPARE(second->accessibleName(), QStringLiteral("zweite Tageshälfte"));
        QCOMPARE(second->currentText(), QStringLiteral("A - Arbeit"));
        // The other half is work: its fields take the hours of that half.
        QVERIFY(e.stunden->isEnabled());
        e.stunden->setText(QStringLiteral("4,0"));
        QTest::keyClick(second, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(e.f.dialogs.messages.isEmpty());
        QCOMPARE(e.storedRow(QDate(2014, 5, 15)).mid(1, 1), QStringList{"A"});
        QCOMPARE(e.storedRow(QDate(2014, 5, 15)).at(4), QStringLiteral("4,0"));
        QCOMPARE(storedDayDetailRows(e.f.session->databasePath()), QStringList{"2014-05-15|U"});

        e.page.editDay(QDate(2014, 5, 15));
        QCOMPARE(e.kennung->currentText(), QStringLiteral("U - Urlaub"));
        QVERIFY(half->isChecked());
        QCOMPARE(second->currentText(), QStringLiteral("A - Arbeit"));
        second->setFocus(Qt::TabFocusReason);
        press(Qt::Key_K);
        QCOMPARE(second->currentText(), QStringLiteral("K - Krank"));
        QVERIFY(!e.stunden->isEnabled());
        QTest::keyClick(second, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(e.storedRow(QDate(2014, 5, 15)).mid(1, 5), (QStringList{"U", "00:00:00.000", "00:00:00.000", "", ""}));
        QCOMPARE(storedDayDetailRows(e.f.session->databasePath()), QStringList{"2014-05-15|K"});

        // Unchecked, the day is whole again.
        e.page.editDay(QDate(2014, 5, 15));
        half->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        QTest::keyClick(half, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(storedDayDetailRows(e.f.session->databasePath()), QStringList());
    }

    void dayOffStoresNoWorkingTime()
    {
        EditFixture e;
        e.f.store(QDate(2014, 5, 8), QStringLiteral("F"), QStringLiteral("Brückentag"));
        e.page.editDay(QDate(2014, 5, 8));
        QCOMPARE(e.kennung->currentIndex(), 2);
        for (QWidget* control : e.workControls())
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        QVERIFY(e.bemerkung->isEnabled());
        QVERIFY(e.kennung->isEnabled());
        QCOMPARE(e.bemerkung->text(), QStringLiteral("Brückentag"));
        // The stored hours and activity of a day off are not shown, as the plan does not show them.
        QCOMPARE(e.stunden->text(), QString());
        QCOMPARE(e.taetigkeit->text(), QString());

        // Values in the disabled controls are kept, shown again for "A - Arbeit", and never stored for "F".
        e.stunden->setText(QStringLiteral("9"));
        e.taetigkeit->setText(QStringLiteral("Büro"));
        e.von->setTime(QTime(7, 0));
        e.kennung->setCurrentIndex(3);
        e.kennung->setCurrentIndex(1);
        for (QWidget* control : e.workControls())
            QVERIFY(control->isEnabled());
        QCOMPARE(e.stunden->text(), QStringLiteral("9"));
        e.kennung->setCurrentIndex(2);

        e.save->click();
        QVERIFY(e.f.dialogs.messages.isEmpty());
        QCOMPARE(e.signalled, (QStringList{"Edit", "saved 2014-05-08", "Plan"}));
        QCOMPARE(e.storedRow(QDate(2014, 5, 8)),
                 (QStringList{"2014-05-08", "F", "00:00:00.000", "00:00:00.000", "", "", "Brückentag"}));
    }

    // "Ohne" and a box with no item chosen at all (index -1, as after a programmatic reset) both store the
    // day without an identifier and without working time.
    void noIdentifierStoresNone_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("Ohne") << 0;
        QTest::newRow("no item chosen") << -1;
    }
    void noIdentifierStoresNone()
    {
        QFETCH(int, index);
        EditFixture e;
        e.page.editDay(QDate(2014, 5, 6));
        e.kennung->setCurrentIndex(index);
        QCOMPARE(e.kennung->currentIndex(), index);
        e.bemerkung->setText(QStringLiteral("ohne Kennung"));
        e.save->click();
        QVERIFY(e.f.dialogs.messages.isEmpty());
        QCOMPARE(e.signalled, (QStringList{"Edit", "saved 2014-05-06", "Plan"}));
        QCOMPARE(e.storedRow(QDate(2014, 5, 6)),
                 (QStringList{"2014-05-06", "", "00:00:00.000", "00:00:00.000", "", "", "ohne Kennung"}));
    }

    // With no plan loaded at all, the editor reads the day's stored entry, and reads it anew on each opening.
    void storedDayOffOpensFromTheDatabase()
    {
        EditFixture e;
        for (int day = 1; day <= 7; ++day)
            e.f.store(QDate(2014, 5, day), QStringLiteral("F"), QStringLiteral("Bem d"));
        e.page.editDay(QDate(2014, 5, 3));
        QCOMPARE(e.kennung->currentIndex(), 2);
        QCOMPARE(e.bemerkung->text(), QStringLiteral("Bem d"));
        e.cancel->click();

        e.execute("UPDATE Plan SET Kennung = 'K', Bemerkung = 'neu' WHERE ID = '03052014'");
        e.page.editDay(QDate(2014, 5, 3));
        QCOMPARE(e.kennung->currentIndex(), 3);
        QCOMPARE(e.bemerkung->text(), QStringLiteral("neu"));

        e.page.editDay(QDate(2014, 5, 5));
        QCOMPARE(e.kennung->currentIndex(), 2);
        e.bemerkung->setText(QStringLiteral("Notiz"));
        e.save->click();
        QCOMPARE(e.storedRow(QDate(2014, 5, 5)).mid(1),
                 (QStringList{"F", "00:00:00.000", "00:00:00.000", "", "", "Notiz"}));
    }

    // Texts longer than a line edit's usual limit of 32,767 characters open and save whole.
    void longStoredTextsSaveWhole()
    {
        EditFixture e;
        const QString activity = QStringLiteral("Tätigkeit ").repeated(4000);
        const QString remark = QStringLiteral("Bemerkung; \"lang\" ").repeated(3000);
        e.f.store(QDate(2014, 5, 9), QStringLiteral("A"), remark, QStringLiteral("8,5"), activity);
        e.page.editDay(QDate(2014, 5, 9));
        QCOMPARE(e.taetigkeit->text().size(), activity.trimmed().size());
        e.save->click();
        const QStringList row = e.storedRow(QDate(2014, 5, 9));
        QCOMPARE(row.at(5), activity.trimmed());
        QCOMPARE(row.at(6), remark.trimmed());
    }

    void storedIdentifierChoosesTheItem_data()
    {
        QTest::addColumn<QString>("kennung");
        QTest::addColumn<int>("index");
        QTest::newRow("A with blanks") << " A" << 1;
        QTest::newRow("lower-case a") << "a" << 0;
        QTest::newRow("unknown X") << "X" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("K") << "K" << 3;
        QTest::newRow("U") << "U" << 4;
    }
    void storedIdentifierChoosesTheItem()
    {
        QFETCH(QString, kennung);
        QFETCH(int, index);
        EditFixture e;
        e.f.store(QDate(2014, 5, 20), kennung, QStringLiteral(" x "), QStringLiteral("8,5"), QStringLiteral("Lager"));
        e.execute("UPDATE Plan SET VonZeit = '06:45:00.000', BisZeit = '15:15:00.000'");
        e.page.editDay(QDate(2014, 5, 20));
        QCOMPARE(e.kennung->currentIndex(), index);
        QCOMPARE(e.von->isEnabled(), index == 1);
        QCOMPARE(e.bemerkung->text(), QStringLiteral("x"));
        if (index == 1) {
            QCOMPARE(e.von->time(), QTime(6, 45));
            QCOMPARE(e.bis->time(), QTime(15, 15));
            QCOMPARE(e.stunden->text(), QStringLiteral("8,5"));
            QCOMPARE(e.taetigkeit->text(), QStringLiteral("Lager"));
        } else {
            QCOMPARE(e.von->time(), QTime(8, 0));
            QCOMPARE(e.stunden->text(), QString());
            QCOMPARE(e.taetigkeit->text(), QString());
        }
    }

    // Whether the day counts as stored is asked by its ID; the texts come from the row of its date. A row
    // whose ID names the day but whose date is another one opens the day as "Ohne" with nothing in it.
    void rowOfTheDayIdDecidesTheDefault()
    {
        EditFixture e;
        e.f.store(QDate(2014, 5, 5), QStringLiteral("F"), QStringLiteral("verschoben"));
        e.execute("UPDATE Plan SET Datum = '2014-06-01'");
        e.page.editDay(QDate(2014, 5, 5));
        QCOMPARE(e.kennung->currentIndex(), 0);
        QCOMPARE(e.bemerkung->text(), QString());
    }

    // The times are those of the plan's working-time text: to the minute, and only for a work day.
    void storedTimesSetTheTimeEdits_data()
    {
        QTest::addColumn<QString>("kennung");
        QTest::addColumn<QString>("storedVon");
        QTest::addColumn<QString>("storedBis");
        QTest::addColumn<QTime>("von");
        QTest::addColumn<QTime>("bis");
        QTest::newRow("work day") << "A"
                                  << "08:00:00.000"
                                  << "16:30:00.000" << QTime(8, 0) << QTime(16, 30);
        QTest::newRow("seconds not shown") << "A"
                                           << "07:15:40"
                                           << "09:00:59.500" << QTime(7, 15) << QTime(9, 0);
        QTest::newRow("missing time is midnight") << "A"
                                                  << ""
                                                  << "12:00" << QTime(0, 0) << QTime(12, 0);
        QTest::newRow("day off keeps the times") << "F"
                                                 << "10:00"
                                                 << "14:00" << QTime(8, 0) << QTime(16, 0);
    }
    void storedTimesSetTheTimeEdits()
    {
        QFETCH(QString, kennung);
        QFETCH(QString, storedVon);
        QFETCH(QString, storedBis);
        QFETCH(QTime, von);
        QFETCH(QTime, bis);
        EditFixture e;
        e.f.store(QDate(2014, 5, 4), kennung);
        e.execute(QStringLiteral("UPDATE Plan SET VonZeit = '%1', BisZeit = '%2'")
                      .arg(storedVon, storedBis)
                      .toUtf8()
                      .constData());
        e.page.editDay(QDate(2014, 5, 4));
        QCOMPARE(e.von->time(), von);
        QCOMPARE(e.bis->time(), bis);
    }

    void workDayIsStoredAndShown()
    {
        EditFixture e;
        e.page.editDay(QDate(2014, 5, 15));
        e.von->setTime(QTime(7, 30));
        e.bis->setTime(QTime(16, 0));
        QTest::keyClicks(e.stunden, QStringLiteral("7,5"));
        QTest::keyClicks(e.taetigkeit, QStringLiteral("Inventur"));
        QTest::keyClicks(e.bemerkung, QStringLiteral(" mit Team"));
        e.save->click();

        QVERIFY(e.f.dialogs.messages.isEmpty());
        QCOMPARE(e.signalled, (QStringList{"Edit", "saved 2014-05-15", "Plan"}));
        QCOMPARE(e.storedRow(QDate(2014, 5, 15)),
                 (QStringList{"2014-05-15", "A", "07:30:00.000", "16:00:00.000", "7,5", "Inventur", " mit Team"}));

        // Opened again, the day shows what was stored, trimmed as the plan's texts are.
        e.von->setTime(QTime(10, 0));
        e.page.editDay(QDate(2014, 5, 15));
        QCOMPARE(e.von->time(), QTime(7, 30));
        QCOMPARE(e.bis->time(), QTime(16, 0));
        QCOMPARE(e.stunden->text(), QStringLiteral("7,5"));
        QCOMPARE(e.taetigkeit->text(), QStringLiteral("Inventur"));
        QCOMPARE(e.bemerkung->text(), QStringLiteral("mit Team"));

        // Saving the day again updates its one row.
        e.stunden->setText(QStringLiteral("12"));
        e.save->click();
        QCOMPARE(e.storedRow(QDate(2014, 5, 15)).at(4), QStringLiteral("12"));
        QCOMPARE(e.storedRows(), 1);

        // "Ohne" stores a row without identifier.
        e.page.editDay(QDate(2014, 5, 16));
        e.kennung->setCurrentIndex(0);
        e.save->click();
        QCOMPARE(e.storedRow(QDate(2014, 5, 16)).mid(1, 5), (QStringList{"", "00:00:00.000", "00:00:00.000", "", ""}));
        // The day counts as stored from then on: it opens as "Ohne".
        e.page.editDay(QDate(2014, 5, 16));
        QCOMPARE(e.kennung->currentIndex(), 0);
    }

    // The line at the bar's end says when the day was first recorded and last changed; a day without an entry has
    // none, also when a deleted entry left its times.
    void recordedLineNamesFirstRecordingAndLastChange()
    {
        EditFixture e;
        auto* line = child<QLabel>(&e.page, "Label_EditErfasst");
        const QDate day(2026, 12, 30);
        e.page.editDay(day);
        QVERIFY(line->isHidden());
        e.f.clock.pin(QDateTime(QDate(2027, 1, 2), QTime(17, 45)));
        e.save->click();
        e.page.editDay(day);
        QVERIFY(line->isVisible());
        QCOMPARE(line->text(), QStringLiteral("erfasst am 02.01.2027 17:45"));
        e.f.clock.pin(QDateTime(QDate(2027, 1, 3), QTime(8, 5)));
        e.save->click();
        e.page.editDay(day);
        QCOMPARE(line->text(), QStringLiteral("erfasst am 02.01.2027 17:45, geändert am 03.01.2027 08:05"));
        QCOMPARE(line->accessibleName(), line->text());

        e.execute("DELETE FROM Plan");
        e.page.editDay(day);
        QVERIFY(line->isHidden());
    }

    void cancelStoresNothing()
    {
        EditFixture e;
        e.f.store(QDate(2014, 5, 2), QStringLiteral("A"), QStringLiteral("alt"));
        e.page.editDay(QDate(2014, 5, 2));
        e.bemerkung->setText(QStringLiteral("neu"));
        e.cancel->click();
        QCOMPARE(e.signalled, (QStringList{"Edit", "Plan"}));
        QCOMPARE(e.storedRow(QDate(2014, 5, 2)).at(6), QStringLiteral("alt"));
        QCOMPARE(e.bemerkung->text(), QStringLiteral("neu"));
    }

    void hoursAcceptOnlyDigitsAndComma_data()
    {
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("text");
        auto typing = [](std::initializer_list<Qt::Key> keys) {
            QTestEventList list;
            for (Qt::Key key : keys)
                list.addKeyClick(key);
            return list;
        };
        QTest::newRow("letter") << typing({Qt::Key_A}) << "8";
        QTest::newRow("point") << typing({Qt::Key_Period}) << "8";
        QTest::newRow("minus") << typing({Qt::Key_Minus}) << "8";
        QTest::newRow("blank") << typing({Qt::Key_Space}) << "8";
        QTest::newRow("digits and comma") << typing({Qt::Key_Comma, Qt::Key_2, Qt::Key_5}) << "8,25";
        QTest::newRow("backspace") << typing({Qt::Key_Backspace}) << "";
        QTest::newRow("left, then digit") << typing({Qt::Key_Left, Qt::Key_1}) << "18";
        QTest::newRow("home, delete") << typing({Qt::Key_Home, Qt::Key_Delete}) << "";
    }
    void hoursAcceptOnlyDigitsAndComma()
    {
        QFETCH(QTestEventList, keys);
        QFETCH(QString, text);
        EditFixture e;
        e.stunden->setText(QStringLiteral("8"));
        e.stunden->setCursorPosition(1);
        keys.simulate(e.stunden);
        QCOMPARE(e.stunden->text(), text);
    }

    void pastedHoursAreFiltered()
    {
        EditFixture e;
        e.stunden->clear();
        e.stunden->insert(QStringLiteral("7.5"));
        QCOMPARE(e.stunden->text(), QString());
        e.stunden->insert(QStringLiteral("7,5"));
        QCOMPARE(e.stunden->text(), QStringLiteral("7,5"));
    }

    void hoursCheck_data()
    {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("7,5") << "7,5" << true;
        QTest::newRow("12") << "12" << true;
        QTest::newRow(",5") << ",5" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("comma only") << "," << false;
        QTest::newRow("two commas") << "1,2,3" << false;
        QTest::newRow("point from elsewhere") << "7.5" << false;
    }
    void hoursCheck()
    {
        QFETCH(QString, hours);
        QFETCH(bool, accepted);
        EditFixture e;
        e.page.editDay(QDate(2014, 5, 1));
        e.stunden->setText(hours);
        e.save->click();
        QCOMPARE(e.f.dialogs.messages.isEmpty(), accepted);
        QCOMPARE(e.storedRow(QDate(2014, 5, 1)).isEmpty(), !accepted);
        QCOMPARE(e.signalled.last(), accepted ? QStringLiteral("Plan") : QStringLiteral("Edit"));
        if (accepted)
            QCOMPARE(e.storedRow(QDate(2014, 5, 1)).at(4), hours);
    }

    // A save that fails shows its message and keeps the editor open with what was typed; nothing is stored.
    void failingSaveKeepsTheEditorOpen()
    {
        EditFixture e;
        e.f.store(QDate(2014, 5, 6), QStringLiteral("A"), QString(), QStringLiteral("8"), QStringLiteral("Büro"));
        e.execute("CREATE TRIGGER refuse BEFORE UPDATE ON Plan BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
        e.page.editDay(QDate(2014, 5, 6));
        e.stunden->setText(QStringLiteral("4"));
        e.save->click();
        QCOMPARE(e.f.dialogs.messages.size(), 1);
        QVERIFY2(e.f.dialogs.messages.first().endsWith(QStringLiteral("(gesperrt)")),
                 qPrintable(e.f.dialogs.messages.first()));
        QCOMPARE(e.signalled, QStringList{"Edit"});
        QCOMPARE(e.stunden->text(), QStringLiteral("4"));
        QCOMPARE(e.storedRow(QDate(2014, 5, 6)).at(4), QStringLiteral("8"));

        // The long-lived statement is usable again once the cause is gone.
        e.execute("DROP TRIGGER refuse");
        e.save->click();
        QCOMPARE(e.f.dialogs.messages.size(), 1);
        QCOMPARE(e.signalled, (QStringList{"Edit", "saved 2014-05-06", "Plan"}));
        QCOMPARE(e.storedRow(QDate(2014, 5, 6)).at(4), QStringLiteral("4"));
    }

    void lockedDatabaseKeepsTheTypedEntry()
    {
        EditFixture e;
        e.page.editDay(QDate(2014, 5, 10));
        QTest::keyClicks(e.stunden, QStringLiteral("7,5"));
        QTest::keyClicks(e.taetigkeit, QStringLiteral("Inventur"));
        QTest::keyClicks(e.bemerkung, QStringLiteral("Notiz"));
        {
            // Held by another program for the whole save.
            const std::unique_ptr<SQLite::Database> lock = e.lockDatabase();
            e.save->click();
            QCOMPARE(e.f.dialogs.messages.size(), 1);
            QCOMPARE(e.signalled, QStringList{"Edit"});
            QCOMPARE(e.title->text(), QStringLiteral("Samstag 10. Mai 2014"));
            QCOMPARE(e.stunden->text(), QStringLiteral("7,5"));
            QCOMPARE(e.taetigkeit->text(), QStringLiteral("Inventur"));
            QCOMPARE(e.bemerkung->text(), QStringLiteral("Notiz"));
        }
        QVERIFY(e.storedRow(QDate(2014, 5, 10)).isEmpty());

        // Once the lock is gone the same entry is saved.
        e.save->click();
        QCOMPARE(e.f.dialogs.messages.size(), 1);
        QCOMPARE(e.signalled, (QStringList{"Edit", "saved 2014-05-10", "Plan"}));
        QCOMPARE(e.storedRow(QDate(2014, 5, 10)).mid(4), (QStringList{"7,5", "Inventur", "Notiz"}));
    }

    void droppedTableIsReported()
    {
        EditFixture e;
        e.page.editDay(QDate(2014, 5, 10));
        e.stunden->setText(QStringLiteral("8"));
        e.execute("DROP TABLE Plan");
        e.save->click();
        QCOMPARE(e.f.dialogs.messages.size(), 1);
        QVERIFY(e.f.dialogs.messages.first().contains(QStringLiteral("no such table")));
        QCOMPARE(e.signalled, QStringList{"Edit"});
    }

    // An entry that cannot be read is not guessed at: the message shows and the editor does not open.
    void unreadableDayDoesNotOpen_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("message");
        QTest::newRow("locked by another program") << true << QString();
        QTest::newRow("unreadable time") << false << QStringLiteral("VonZeit");
    }
    void unreadableDayDoesNotOpen()
    {
        QFETCH(bool, locked);
        QFETCH(QString, message);
        EditFixture e;
        if (locked)
            REQUIRE_LOCK_THAT_BLOCKS_READS();
        e.f.store(QDate(2014, 5, 3), QStringLiteral("A"), QStringLiteral("erster"));
        e.f.store(QDate(2014, 5, 5), QStringLiteral("F"), QStringLiteral("Bem d"));
        e.page.editDay(QDate(2014, 5, 3));
        e.cancel->click();
        e.signalled.clear();

        std::unique_ptr<SQLite::Database> lock;
        if (locked)
            lock = e.lockDatabase();
        else
            e.execute("UPDATE Plan SET Kennung = 'A', VonZeit = 'xx:yy' WHERE ID = '05052014'");
        e.page.editDay(QDate(2014, 5, 5));
        QCOMPARE(e.f.dialogs.messages.size(), 1);
        QVERIFY2(e.f.dialogs.messages.first().contains(message), qPrintable(e.f.dialogs.messages.first()));
        QVERIFY(e.signalled.isEmpty());
        QCOMPARE(e.title->text(), QStringLiteral("Samstag 03. Mai 2014"));
        QCOMPARE(e.kennung->currentIndex(), 1);
        QCOMPARE(e.bemerkung->text(), QStringLiteral("erster"));
    }

    void invalidDateOpensNothing()
    {
        EditFixture e;
        e.page.editDay(QDate());
        QVERIFY(e.signalled.isEmpty());
        QVERIFY(e.f.dialogs.messages.isEmpty());
        QCOMPARE(e.title->text(), QStringLiteral("15. Mai 2014"));
    }

    // The panel is centred in the whole window, not in the page, on opening and on every resize.
    void panelIsCentredInTheWindow()
    {
        TestSession f;
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto* side = new QWidget;
        side->setFixedWidth(200);
        row->addWidget(side);
        auto* page = new EditPage(f.open());
        row->addWidget(page, 1);
        window.resize(774, 563);
        window.show();
        QWidget* panel = child<QWidget>(page, "Panel_Edit");

        page->editDay(QDate(2014, 5, 1));
        // Half the whole window's width (frame included) minus half the panel's 241 pixels.
        QCOMPARE(panel->pos(), QPoint((window.frameGeometry().width() - 241) / 2, 0));
        window.resize(1000, 600);
        QCOMPARE(page->width(), 800);
        QCOMPARE(panel->pos(), QPoint((window.frameGeometry().width() - 241) / 2, 0));
        QVERIFY(panel->x() >= 379);
    }

    void onScreenKeyboardShrinksTheEditor_data()
    {
        QTest::addColumn<int>("keyboardHeight");
        QTest::addColumn<int>("boxHeight");
        QTest::newRow("room left") << 300 << 252;
        QTest::newRow("at least 40") << 580 << 40;
    }
    void onScreenKeyboardShrinksTheEditor()
    {
        QFETCH(int, keyboardHeight);
        QFETCH(int, boxHeight);
        EditFixture e;
        // The whole window, frame included, is 600 pixels high.
        e.page.resize(774, 600 - (e.page.frameGeometry().height() - e.page.height()));
        QCOMPARE(e.page.frameGeometry().height(), 600);
        e.page.editDay(QDate(2014, 5, 1));
        QVERIFY(!e.page.keyboardShown());

        e.page.virtualKeyboardShown(QRect(0, 600 - keyboardHeight, 774, keyboardHeight));
        e.page.layout()->activate();
        QCOMPARE(e.box->height(), boxHeight);
        QCOMPARE(e.box->y(), 48);
        QVERIFY(e.page.keyboardShown());

        e.page.virtualKeyboardHidden();
        e.page.layout()->activate();
        QCOMPARE(e.box->height(), e.page.height() - 2 * 48);
        QVERIFY(!e.page.keyboardShown());
    }

    // The line under the fields names the rules the values on screen break, as the user types them; the rest
    // rules ask the days before and after as stored when the editor opened. It never stops a save.
    void workingTimeHintsFollowTheValues_data()
    {
        QTest::addColumn<QString>("dayBeforeUntil");
        QTest::addColumn<QString>("nextDayFrom");
        QTest::addColumn<QTime>("von");
        QTest::addColumn<QTime>("bis");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("hints");
        const QString break30 = QStringLiteral("Pause unter 30 Minuten bei mehr als 6 Stunden Arbeit");
        QTest::newRow("break kept") << QString() << QString() << QTime(8, 0) << QTime(14, 31) << "6" << QStringList();
        QTest::newRow("break too short") << QString() << QString() << QTime(8, 0) << QTime(14, 31) << "6,5"
                                         << QStringList{break30};
        QTest::newRow("all day without a break")
            << QString() << QString() << QTime(7, 0) << QTime(17, 0) << "10,5"
            << QStringList{break30, QStringLiteral("Pause unter 45 Minuten bei mehr als 9 Stunden Arbeit"),
                           QStringLiteral("Mehr als 10 Stunden Arbeit an einem Tag"),
                           QStringLiteral("Mehr Stunden als die Arbeitszeit von–bis")};
        QTest::newRow("rest before the next day")
            << QString() << "08:00" << QTime(13, 0) << QTime(22, 0) << "8"
            << QStringList{QStringLiteral("Ruhezeit unter 11 Stunden vor dem Folgetag")};
        QTest::newRow("rest kept") << QString() << "09:00" << QTime(13, 0) << QTime(22, 0) << "8" << QStringList();
        QTest::newRow("rest after the day before")
            << "21:00" << QString() << QTime(7, 0) << QTime(15, 0) << "7,5"
            << QStringList{QStringLiteral("Ruhezeit unter 11 Stunden nach dem Vortag")};
        QTest::newRow("rest after the day before kept, 11 h")
            << "21:00" << QString() << QTime(8, 0) << QTime(17, 0) << "7,5" << QStringList();
        QTest::newRow("rest short on both sides")
            << "21:00"
            << "08:00" << QTime(7, 0) << QTime(22, 0) << "14"
            << QStringList{QStringLiteral("Mehr als 10 Stunden Arbeit an einem Tag"),
                           QStringLiteral("Ruhezeit unter 11 Stunden vor dem Folgetag"),
                           QStringLiteral("Ruhezeit unter 11 Stunden nach dem Vortag")};
    }
    void workingTimeHintsFollowTheValues()
    {
        QFETCH(QString, dayBeforeUntil);
        QFETCH(QString, nextDayFrom);
        QFETCH(QTime, von);
        QFETCH(QTime, bis);
        QFETCH(QString, typed);
        QFETCH(QStringList, hints);
        EditFixture e;
        if (!dayBeforeUntil.isEmpty()) {
            PlanDayEntry before = entryValues(QDate(2014, 5, 14), QStringLiteral("A"));
            before.VonZeit = QTime(14, 0);
            before.BisZeit = QTime::fromString(dayBeforeUntil, QStringLiteral("HH:mm"));
            before.Stunden = QStringLiteral("7,5");
            e.f.session->database().saveEntry(before);
        }
        if (!nextDayFrom.isEmpty()) {
            PlanDayEntry next = entryValues(QDate(2014, 5, 16), QStringLiteral("A"));
            next.VonZeit = QTime::fromString(nextDayFrom, QStringLiteral("HH:mm"));
            e.f.session->database().saveEntry(next);
        }
        e.f.store(QDate(2014, 5, 15), QStringLiteral("A"), QString(), QStringLiteral("4"));
        e.page.editDay(QDate(2014, 5, 15));
        QLabel* line = child<QLabel>(&e.page, "Label_EditHinweise");
        QVERIFY(line->isHidden());
        QCOMPARE(line->palette().color(QPalette::WindowText), QColor::fromRgba(PlanColors::WarningText));

        e.von->setTime(von);
        e.bis->setTime(bis);
        e.stunden->clear();
        QTest::keyClicks(e.stunden, typed);
        QCOMPARE(line->text(), hints.join(QLatin1Char('\n')));
        QCOMPARE(line->isHidden(), hints.isEmpty());
        // The whole line shows below the panel, which keeps its size.
        QCOMPARE(line->height(), hints.isEmpty() ? 0 : line->sizeHint().height());
        QCOMPARE(line->y(), e.panel->geometry().bottom() + 1);
        QCOMPARE(e.panel->size(), QSize(241, 217));

        // Another identifier checks nothing; back on "A - Arbeit" the line is there again.
        e.kennung->setCurrentIndex(2);
        QVERIFY(line->isHidden());
        e.kennung->setCurrentIndex(1);
        QCOMPARE(line->text(), hints.join(QLatin1Char('\n')));

        e.save->click();
        QVERIFY(e.f.dialogs.messages.isEmpty());
        QCOMPARE(e.storedRow(QDate(2014, 5, 15)).value(4), typed);

        // Opened again on what was stored, the line names the same rules at once.
        e.page.editDay(QDate(2014, 5, 15));
        QCOMPARE(line->text(), hints.join(QLatin1Char('\n')));
    }

    // A screen reader is told of the line of hints when it changed and the typing pauses, by a notification that
    // shows anew, also when the correction took the last hint away. Values passed on the way, and the day shown
    // before the editor opens, are not told.
    void workingTimeHintsAreHeardAsTheyComeAndGo()
    {
        EditFixture e;
        e.f.store(QDate(2014, 5, 15), QStringLiteral("A"), QString(), QStringLiteral("6"));
        QLabel* line = child<QLabel>(&e.page, "Label_EditHinweise");
        QLabel* notice = child<QLabel>(&e.page, "Label_EditHinweiseAnsage");
        QCOMPARE(QAccessible::queryAccessibleInterface(notice)->role(), QAccessible::Notification);
        ShowsHeard heard(notice);
        e.page.editDay(QDate(2014, 5, 15));
        e.von->setTime(QTime(8, 0));
        e.bis->setTime(QTime(14, 31));
        e.stunden->setFocus();
        e.stunden->selectAll();
        const QString break30 = QStringLiteral("Pause unter 30 Minuten bei mehr als 6 Stunden Arbeit");
        // Typed and taken back at a typist's pace: nothing to tell.
        QTest::keyClicks(e.stunden, QStringLiteral("6,5"), Qt::NoModifier, 100);
        QVERIFY(!line->isHidden());
        QTest::keyClick(e.stunden, Qt::Key_Backspace, Qt::NoModifier, 100);
        QTest::keyClick(e.stunden, Qt::Key_Backspace, Qt::NoModifier, 100);
        QTest::qWait(1000);
        QCOMPARE(heard.names, QStringList());
        QVERIFY(line->isHidden());

        QTest::keyClicks(e.stunden, QStringLiteral(",5"));
        QTRY_COMPARE(heard.names, QStringList{break30});
        QTest::keyClick(e.stunden, Qt::Key_Backspace);
        QTest::keyClick(e.stunden, Qt::Key_Backspace);
        QTRY_COMPARE(heard.names, (QStringList{break30, NoHintsLeft}));
        QVERIFY(line->isHidden());
        QTest::keyClicks(e.stunden, QStringLiteral(",5"));
        QTRY_COMPARE(heard.names, (QStringList{break30, NoHintsLeft, break30}));

        // Another identifier takes the hints away and says so itself.
        e.kennung->setCurrentIndex(2);
        QTest::qWait(1000);
        QCOMPARE(heard.names.size(), 3);
        e.kennung->setCurrentIndex(1);
        QTRY_COMPARE(heard.names.size(), 4);
        e.page.editDay(QDate(2014, 5, 16));
        QTest::qWait(1000);
        QCOMPARE(heard.names.size(), 4);
    }

    // "Arbeitszeitgesetz prüfen" switched off: the line stays hidden, read anew whenever the editor opens.
    void workingTimeHintsFollowTheSetting()
    {
        EditFixture e;
        e.f.store(QDate(2014, 5, 15), QStringLiteral("A"), QString(), QStringLiteral("10,5"));
        QLabel* line = child<QLabel>(&e.page, "Label_EditHinweise");
        saveLawCheckEnabled(e.f.session->database(), false);
        e.page.editDay(QDate(2014, 5, 15));
        QVERIFY(line->isHidden());
        QTest::keyClicks(e.stunden, QStringLiteral("5"));
        QVERIFY(line->isHidden());

        saveLawCheckEnabled(e.f.session->database(), true);
        e.page.editDay(QDate(2014, 5, 15));
        QVERIFY(!line->isHidden());
        QVERIFY(line->text().contains(QStringLiteral("Mehr als 10 Stunden Arbeit an einem Tag")));
    }

    // An empty hours field takes the span less the least break as a selected proposal, which follows the times
    // until the user types; hours the user typed or that were stored are never replaced.
    void proposedHoursNeverReplaceTheUsers()
    {
        EditFixture e;
        e.page.editDay(QDate(2014, 5, 15));
        QCOMPARE(e.stunden->text(), QStringLiteral("7,5"));
        QCOMPARE(e.bis->time(), QTime(16, 0));
        e.von->setTime(QTime(7, 0));
        QCOMPARE(e.stunden->text(), QStringLiteral("8,5"));
        e.von->setTime(QTime(8, 0));
        QCOMPARE(e.stunden->text(), QStringLiteral("7,5"));
        QCOMPARE(e.stunden->selectedText(), QStringLiteral("7,5"));
        e.bis->setTime(QTime(18, 0));
        QCOMPARE(e.stunden->text(), QStringLiteral("9,25"));
        QCOMPARE(e.stunden->selectedText(), QStringLiteral("9,25"));

        // Typed over the proposal, even as the same text, the hours are the user's.
        QTest::keyClicks(e.stunden, QStringLiteral("9,25"));
        e.bis->setTime(QTime(17, 0));
        QCOMPARE(e.stunden->text(), QStringLiteral("9,25"));
        e.stunden->clear();
        QTest::keyClicks(e.stunden, QStringLiteral("8"));
        e.von->setTime(QTime(7, 0));
        QCOMPARE(e.stunden->text(), QStringLiteral("8"));

        // Emptied by the user, the field takes a proposal again.
        e.stunden->selectAll();
        QTest::keyClick(e.stunden, Qt::Key_Delete);
        e.von->setTime(QTime(8, 0));
        QCOMPARE(e.stunden->text(), QStringLiteral("8,5"));

        // Stored hours stay, and the stored times that the editor opens on propose nothing either.
        e.f.store(QDate(2014, 5, 16), QStringLiteral("A"), QString(), QStringLiteral("6"));
        e.f.store(QDate(2014, 5, 17), QStringLiteral("A"), QString(), QString());
        e.page.editDay(QDate(2014, 5, 16));
        e.bis->setTime(QTime(18, 0));
        QCOMPARE(e.stunden->text(), QStringLiteral("6"));
        e.page.editDay(QDate(2014, 5, 17));
        QCOMPARE(e.stunden->text(), QString());
    }
};

QTEST_MAIN(TestAppEdit)
#include "test_app_edit.moc"
