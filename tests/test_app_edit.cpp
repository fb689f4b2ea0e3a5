// The day editor and copy, paste and delete through the real window.

#include "FormFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QTableWidget>
#include <QTestEventList>
#include <QTimeEdit>
#include <QToolButton>
#include <SQLiteCpp/Database.h>

namespace {

// Datum, Kennung, VonZeit, BisZeit, Stunden, Taetigkeit, Bemerkung as stored; empty when there is no row.
QStringList storedRow(const QDate& date)
{
    SQLite::Database db(PlanDatabasePath.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement query(
        db, "SELECT Datum, Kennung, VonZeit, BisZeit, Stunden, Taetigkeit, Bemerkung FROM Plan WHERE ID = ?");
    query.bind(1, date.toString(QStringLiteral("ddMMyyyy")).toStdString());
    QStringList row;
    if (query.executeStep())
        for (int col = 0; col < 7; ++col)
            row << QString::fromStdString(query.getColumn(col).getString());
    return row;
}

void execute(const char* sql)
{
    SQLite::Database db(PlanDatabasePath.toStdString(), SQLite::OPEN_READWRITE);
    db.exec(sql);
}

void storeEntry(TForm_Dienstbogen& form, const QDate& date, const QString& kennung, const QTime& von, const QTime& bis,
                const QString& stunden, const QString& taetigkeit, const QString& bemerkung)
{
    PlanEntryValues v;
    v.ID = date.toString(QStringLiteral("ddMMyyyy"));
    v.Datum = date;
    v.Kennung = kennung;
    v.VonZeit = von;
    v.BisZeit = bis;
    v.Stunden = stunden;
    v.Taetigkeit = taetigkeit;
    v.Bemerkung = bemerkung;
    form.database().insertEntry(v);
}

// Cells 1 to 5 of a plan row.
QStringList rowCells(const FormFixture& f, int row)
{
    QStringList cells;
    for (int col = 1; col <= 5; ++col)
        cells << f.planCell(col, row);
    return cells;
}

void openEditor(FormFixture& f, int row)
{
    f.form->StringGrid_Plan->selectRow(row);
    f.form->btnEdit->click();
}

QList<QWidget*> workControls(TForm_Dienstbogen& form)
{
    return {form.Edit_VonZeit,      form.Edit_BisZeit, form.Label_EditZeit,
            form.Label_EditStunden, form.Edit_Stunden, form.Edit_Taetigkeit};
}

} // namespace

class TestAppEdit : public QObject
{
    Q_OBJECT

private slots:
    void editorLayout()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.showMonth(2014, 5);
        openEditor(f, 0);
        QCOMPARE(form.Panel_Edit->size(), QSize(241, 217));
        const QList<QPair<QWidget*, QRect>> places = {
            {form.Edit_VonZeit, {22, 10, 65, 32}},       {form.Label_EditZeit, {104, 10, 33, 32}},
            {form.Edit_BisZeit, {152, 10, 65, 32}},      {form.Label_EditStunden, {66, 50, 73, 32}},
            {form.Edit_Stunden, {150, 50, 67, 32}},      {form.Edit_Taetigkeit, {22, 90, 195, 32}},
            {form.Edit_Bemerkung, {22, 130, 195, 32}},   {form.Label_Kennung, {20, 170, 85, 32}},
            {form.ComboBox_Kennung, {96, 170, 121, 32}},
        };
        for (const auto& [control, rect] : places) {
            QCOMPARE(control->geometry(), rect);
            QCOMPARE(control->font().pixelSize(), 14);
        }
        QStringList items;
        for (int i = 0; i < form.ComboBox_Kennung->count(); ++i)
            items << form.ComboBox_Kennung->itemText(i);
        QCOMPARE(items, (QStringList{"Ohne", "A - Arbeit", "F - Frei", "K - Krank", "U - Urlaub"}));
        QCOMPARE(form.Edit_Taetigkeit->placeholderText(), QStringLiteral("Tätigkeit"));
        QCOMPARE(form.Edit_Bemerkung->placeholderText(), QStringLiteral("Bemerkung"));
        QCOMPARE(form.btnCancelEdit->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(form.btnSaveEdit->text(), QStringLiteral("Speichern"));
        QCOMPARE(form.btnCancelEdit->geometry(), QRect(0, 0, 120, 48));
        QCOMPARE(form.btnSaveEdit->geometry(), QRect(125, 0, 120, 48));

        const QList<QWidget*> order = {form.Edit_VonZeit,    form.Edit_BisZeit,   form.Edit_Stunden,
                                       form.Edit_Taetigkeit, form.Edit_Bemerkung, form.ComboBox_Kennung};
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
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.showMonth(2014, 5);
        openEditor(f, 14);
        QCOMPARE(form.TabControl1->currentIndex(), 2);
        QCOMPARE(form.Label_Edit_Title->text(), QStringLiteral("Donnerstag 15. Mai 2014"));
        QCOMPARE(form.ComboBox_Kennung->currentIndex(), 1);
        QCOMPARE(form.Edit_Stunden->text(), QString());
        QCOMPARE(form.Edit_Taetigkeit->text(), QString());
        QCOMPARE(form.Edit_Bemerkung->text(), QString());
        QCOMPARE(form.Edit_VonZeit->time(), QTime(8, 0));
        QCOMPARE(form.Edit_BisZeit->time(), QTime(16, 0));
        for (QWidget* control : workControls(form))
            QVERIFY(control->isEnabled());

        // The times of the last opening stay for a day without working time.
        form.Edit_VonZeit->setTime(QTime(9, 15));
        form.btnCancelEdit->click();
        QCOMPARE(form.TabControl1->currentIndex(), 1);
        openEditor(f, 2);
        QCOMPARE(form.Label_Edit_Title->text(), QStringLiteral("Samstag 03. Mai 2014"));
        QCOMPARE(form.Edit_VonZeit->time(), QTime(9, 15));

        form.btnSaveEdit->click();
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Bei Stunden sind nur Zahlen und Komma erlaubt!")});
        QCOMPARE(form.TabControl1->currentIndex(), 2);
        QVERIFY(storedRow(QDate(2014, 5, 3)).isEmpty());
    }

    void dayOffStoresNoWorkingTime()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        storeEntry(form, QDate(2014, 5, 8), QStringLiteral("F"), QTime(0, 0), QTime(0, 0), QString(), QString(),
                   QStringLiteral("Brückentag"));
        f.showMonth(2014, 5);
        openEditor(f, 7);
        QCOMPARE(form.ComboBox_Kennung->currentIndex(), 2);
        for (QWidget* control : workControls(form))
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        QVERIFY(form.Edit_Bemerkung->isEnabled());
        QVERIFY(form.ComboBox_Kennung->isEnabled());
        QCOMPARE(form.Edit_Bemerkung->text(), QStringLiteral("Brückentag"));

        // Values in the disabled controls are kept, shown again for "A - Arbeit", and never stored for "F".
        form.Edit_Stunden->setText(QStringLiteral("9"));
        form.Edit_Taetigkeit->setText(QStringLiteral("Büro"));
        form.Edit_VonZeit->setTime(QTime(7, 0));
        form.ComboBox_Kennung->setCurrentIndex(3);
        form.ComboBox_Kennung->setCurrentIndex(1);
        for (QWidget* control : workControls(form))
            QVERIFY(control->isEnabled());
        QCOMPARE(form.Edit_Stunden->text(), QStringLiteral("9"));
        form.ComboBox_Kennung->setCurrentIndex(2);

        form.btnSaveEdit->click();
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(form.TabControl1->currentIndex(), 1);
        QCOMPARE(storedRow(QDate(2014, 5, 8)),
                 (QStringList{"2014-05-08", "F", "00:00:00.000", "00:00:00.000", "", "", "Brückentag"}));
        QCOMPARE(rowCells(f, 7), (QStringList{"F", "", "", "", "Brückentag"}));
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
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        storeEntry(form, QDate(2014, 5, 20), kennung, QTime(6, 45), QTime(15, 15), QStringLiteral("8,5"),
                   QStringLiteral("Lager"), QStringLiteral("x"));
        f.showMonth(2014, 5);
        openEditor(f, 19);
        QCOMPARE(form.ComboBox_Kennung->currentIndex(), index);
        QCOMPARE(form.Edit_VonZeit->isEnabled(), index == 1);
        if (index == 1) {
            QCOMPARE(form.Edit_VonZeit->time(), QTime(6, 45));
            QCOMPARE(form.Edit_BisZeit->time(), QTime(15, 15));
            QCOMPARE(form.Edit_Stunden->text(), QStringLiteral("8,5"));
            QCOMPARE(form.Edit_Taetigkeit->text(), QStringLiteral("Lager"));
        }
    }

    void workingTimeCellSetsTheTimes_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QTime>("von");
        QTest::addColumn<QTime>("bis");
        QTest::newRow("both") << "08:00-16:30" << QTime(8, 0) << QTime(16, 30);
        QTest::newRow("second half no time") << "07:15-xx:yy" << QTime(7, 15) << QTime(16, 0);
        QTest::newRow("other length") << "7:15-9:00" << QTime(8, 0) << QTime(16, 0);
    }
    void workingTimeCellSetsTheTimes()
    {
        QFETCH(QString, cell);
        QFETCH(QTime, von);
        QFETCH(QTime, bis);
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.showMonth(2014, 5);
        SetCell(form.StringGrid_Plan, 2, 3, cell);
        openEditor(f, 3);
        QCOMPARE(form.Edit_VonZeit->time(), von);
        QCOMPARE(form.Edit_BisZeit->time(), bis);
    }

    void workDayIsStoredAndShown()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.showMonth(2014, 5);
        openEditor(f, 14);
        form.Edit_VonZeit->setTime(QTime(7, 30));
        form.Edit_BisZeit->setTime(QTime(16, 0));
        QTest::keyClicks(form.Edit_Stunden, QStringLiteral("7,5"));
        QTest::keyClicks(form.Edit_Taetigkeit, QStringLiteral("Inventur"));
        QTest::keyClicks(form.Edit_Bemerkung, QStringLiteral(" mit Team"));
        form.btnSaveEdit->click();

        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(form.TabControl1->currentIndex(), 1);
        QCOMPARE(storedRow(QDate(2014, 5, 15)),
                 (QStringList{"2014-05-15", "A", "07:30:00.000", "16:00:00.000", "7,5", "Inventur", " mit Team"}));
        QCOMPARE(rowCells(f, 14), (QStringList{"A", "07:30-16:00", "7,5", "Inventur", " mit Team"}));

        // Saving the day again updates its one row.
        openEditor(f, 14);
        form.Edit_Stunden->setText(QStringLiteral("12"));
        form.btnSaveEdit->click();
        QCOMPARE(storedRow(QDate(2014, 5, 15)).at(4), QStringLiteral("12"));
        SQLite::Database db(PlanDatabasePath.toStdString(), SQLite::OPEN_READONLY);
        QCOMPARE(db.execAndGet("SELECT COUNT(*) FROM Plan").getInt(), 1);

        // "Ohne" stores a row without identifier.
        openEditor(f, 15);
        form.ComboBox_Kennung->setCurrentIndex(0);
        form.btnSaveEdit->click();
        QCOMPARE(storedRow(QDate(2014, 5, 16)).mid(1, 5), (QStringList{"", "00:00:00.000", "00:00:00.000", "", ""}));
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
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        form.Edit_Stunden->setText(QStringLiteral("8"));
        form.Edit_Stunden->setCursorPosition(1);
        keys.simulate(form.Edit_Stunden);
        QCOMPARE(form.Edit_Stunden->text(), text);
    }

    void pastedHoursAreFiltered()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        form.Edit_Stunden->clear();
        form.Edit_Stunden->insert(QStringLiteral("7.5"));
        QCOMPARE(form.Edit_Stunden->text(), QString());
        form.Edit_Stunden->insert(QStringLiteral("7,5"));
        QCOMPARE(form.Edit_Stunden->text(), QStringLiteral("7,5"));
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
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.showMonth(2014, 5);
        openEditor(f, 0);
        form.Edit_Stunden->setText(hours);
        form.btnSaveEdit->click();
        QCOMPARE(f.dialogs.messages.isEmpty(), accepted);
        QCOMPARE(storedRow(QDate(2014, 5, 1)).isEmpty(), !accepted);
        if (accepted)
            QCOMPARE(storedRow(QDate(2014, 5, 1)).at(4), hours);
    }

    void failingSaveShowsMessageAndReturnsToPlan()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        storeEntry(form, QDate(2014, 5, 6), QStringLiteral("A"), QTime(8, 0), QTime(16, 0), QStringLiteral("8"),
                   QStringLiteral("Büro"), QString());
        execute("CREATE TRIGGER refuse BEFORE UPDATE ON Plan BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
        f.showMonth(2014, 5);
        openEditor(f, 5);
        form.Edit_Stunden->setText(QStringLiteral("4"));
        form.btnSaveEdit->click();
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("gesperrt")});
        QCOMPARE(form.TabControl1->currentIndex(), 1);
        QCOMPARE(rowCells(f, 5), (QStringList{"A", "08:00-16:00", "8", "Büro", ""}));

        // The long-lived statement is usable again once the cause is gone.
        execute("DROP TRIGGER refuse");
        openEditor(f, 5);
        form.Edit_Stunden->setText(QStringLiteral("4"));
        form.btnSaveEdit->click();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(rowCells(f, 5).at(2), QStringLiteral("4"));
    }

    void droppedTableIsReported()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.showMonth(2014, 5);
        openEditor(f, 9);
        form.Edit_Stunden->setText(QStringLiteral("8"));
        execute("DROP TABLE Plan");
        form.btnSaveEdit->click();
        QVERIFY(!f.dialogs.messages.isEmpty());
        QVERIFY(f.dialogs.messages.first().contains(QStringLiteral("no such table")));
        QCOMPARE(form.TabControl1->currentIndex(), 1);
    }

    void panelIsCentredInTheWindow()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.showMonth(2014, 5);
        openEditor(f, 0);
        // Half the whole window's width (frame included) minus half the panel's 241 pixels.
        QCOMPARE(form.Panel_Edit->pos(), QPoint((form.frameGeometry().width() - 241) / 2, 0));
        form.resize(1000, 600);
        QCOMPARE(form.Panel_Edit->pos(), QPoint((form.frameGeometry().width() - 241) / 2, 0));
        QVERIFY(form.Panel_Edit->x() >= 379);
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
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        // The whole window, frame included, is 600 pixels high.
        form.resize(774, 600 - (form.frameGeometry().height() - form.height()));
        QCOMPARE(form.frameGeometry().height(), 600);
        f.showMonth(2014, 5);
        openEditor(f, 0);
        form.FormVirtualKeyboardShown(&form, true, QRect(0, 600 - keyboardHeight, 774, keyboardHeight));
        form.TabItem_Edit->layout()->activate();
        QCOMPARE(form.VertScrollBox_Edit->height(), boxHeight);
        QCOMPARE(form.VertScrollBox_Edit->y(), 48);
        // The back key is left to the keyboard while it is shown.
        QTest::keyRelease(&form, Qt::Key_Escape);
        QCOMPARE(form.TabControl1->currentIndex(), 2);

        form.FormVirtualKeyboardHidden(&form, false, QRect());
        form.TabItem_Edit->layout()->activate();
        QCOMPARE(form.VertScrollBox_Edit->height(), form.TabItem_Edit->height() - 2 * 48);
        QTest::keyRelease(&form, Qt::Key_Escape);
        QCOMPARE(form.TabControl1->currentIndex(), 1);
    }

    void copiedWorkDayIsPastedOntoEmptyAndWorkDays()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        storeEntry(form, QDate(2014, 5, 5), QStringLiteral("A"), QTime(8, 0), QTime(16, 30), QStringLiteral("8,5"),
                   QStringLiteral("Büro"), QStringLiteral("Treffen"));
        storeEntry(form, QDate(2014, 5, 9), QStringLiteral("A"), QTime(10, 0), QTime(14, 0), QStringLiteral("4"),
                   QStringLiteral("Lager"), QStringLiteral("alt"));
        f.showMonth(2014, 5);
        QTableWidget* grid = form.StringGrid_Plan;
        grid->selectRow(4);
        form.CopyPlanEntry();
        const QStringList source = rowCells(f, 4);
        const QStringList stored = storedRow(QDate(2014, 5, 5)).mid(1);

        for (int row : {6, 8}) {
            grid->selectRow(row);
            form.PastePlanEntry();
            QCOMPARE(rowCells(f, row), source);
            QCOMPARE(storedRow(QDate(2014, 5, row + 1)).mid(1), stored);
        }
        QCOMPARE(f.planCell(0, 8), QStringLiteral("09 Fr"));

        // The buffer survives a change of month.
        form.btnPlanNext->click();
        grid->selectRow(0);
        form.PastePlanEntry();
        QCOMPARE(storedRow(QDate(2014, 6, 1)).mid(1), stored);
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void copiedDayOffReplacesWorkDay()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        storeEntry(form, QDate(2014, 5, 5), QStringLiteral("F"), QTime(0, 0), QTime(0, 0), QString(), QString(),
                   QStringLiteral("frei"));
        f.store(QDate(2014, 5, 9), QStringLiteral("A"), QStringLiteral("Arbeit"));
        f.showMonth(2014, 5);
        form.StringGrid_Plan->selectRow(4);
        form.CopyPlanEntry();
        form.StringGrid_Plan->selectRow(8);
        form.PastePlanEntry();
        QCOMPARE(rowCells(f, 8), (QStringList{"F", "", "", "", "frei"}));
        QCOMPARE(storedRow(QDate(2014, 5, 9)).mid(1),
                 (QStringList{"F", "00:00:00.000", "00:00:00.000", "", "", "frei"}));
    }

    void pasteBeforeCopyStoresAnEmptyEntry()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.store(QDate(2014, 5, 9), QStringLiteral("A"), QStringLiteral("Arbeit"));
        f.showMonth(2014, 5);
        form.StringGrid_Plan->selectRow(8);
        form.PastePlanEntry();
        QCOMPARE(rowCells(f, 8), (QStringList{"", "", "", "", ""}));
        QCOMPARE(storedRow(QDate(2014, 5, 9)).mid(1), (QStringList{"", "00:00:00.000", "00:00:00.000", "", "", ""}));
        // The day counts as stored: deleting it asks.
        form.DeletePlanEntry();
        QCOMPARE(f.dialogs.questions, QStringList{QStringLiteral("Eintrag 09.05.2014 löschen?")});
        QCOMPARE(f.dialogs.warnings, QList<bool>{false});
    }

    void deleteAsksAndOnlyYesDeletes()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.store(QDate(2015, 3, 5), QStringLiteral("A"), QStringLiteral("Notiz"));
        f.showMonth(2015, 3);
        form.StringGrid_Plan->selectRow(4);
        const QStringList before = rowCells(f, 4);

        f.dialogs.yesNoAnswers.enqueue(false);
        form.DeletePlanEntry();
        QCOMPARE(f.dialogs.questions, QStringList{QStringLiteral("Eintrag 05.03.2015 löschen?")});
        QCOMPARE(rowCells(f, 4), before);
        QVERIFY(!storedRow(QDate(2015, 3, 5)).isEmpty());

        f.dialogs.yesNoAnswers.enqueue(true);
        form.DeletePlanEntry();
        QVERIFY(storedRow(QDate(2015, 3, 5)).isEmpty());
        QCOMPARE(rowCells(f, 4), (QStringList{"", "", "", "", ""}));
        QCOMPARE(f.planCell(0, 4), QStringLiteral("05 Do"));
        QCOMPARE(form.StringGrid_Plan->selectedRanges().size(), 1);
        QCOMPARE(form.StringGrid_Plan->selectedRanges().first().topRow(), 4);
        QVERIFY(form.btnDelete->isEnabled());

        // Nothing stored: nothing asked.
        form.DeletePlanEntry();
        QCOMPARE(f.dialogs.questions.size(), 2);
    }

    void withoutSelectedRowNothingHappens()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.store(QDate(2014, 5, 1), QStringLiteral("A"), QStringLiteral("Notiz"));
        f.showMonth(2014, 5);
        form.StringGrid_Plan->selectRow(0);
        form.CopyPlanEntry();
        form.StringGrid_Plan->clearSelection();
        form.CopyPlanEntry();
        form.PastePlanEntry();
        form.DeletePlanEntry();
        form.EditPlanEntry();
        QCOMPARE(form.TabControl1->currentIndex(), 1);
        QVERIFY(f.dialogs.questions.isEmpty());
        SQLite::Database db(PlanDatabasePath.toStdString(), SQLite::OPEN_READONLY);
        QCOMPARE(db.execAndGet("SELECT COUNT(*) FROM Plan").getInt(), 1);
        // The buffer still holds the first copy.
        form.StringGrid_Plan->selectRow(1);
        form.PastePlanEntry();
        QCOMPARE(rowCells(f, 1), rowCells(f, 0));
    }
};

QTEST_MAIN(TestAppEdit)
#include "test_app_edit.moc"
