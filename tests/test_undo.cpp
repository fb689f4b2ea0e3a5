// Changes of days on the session's undo stack, on a real database: each undo writes back the row exactly as
// it was stored, each redo the row of the change, and a write that fails leaves stack and rows as they were.

#include "StoredRows.h"
#include "TestSession.h"
#include "ThrownText.h"
#include "app/session/DayChange.h"
#include "core/DayId.h"

#include <QDir>
#include <QSignalSpy>
#include <QUndoStack>

namespace {

enum class Operation { Save, Paste, PasteEmpty, Delete };

// The entry a change writes: a work day with times the plan's default entry does not have.
PlanDayEntry newEntry(const QDate& day, const QString& remark = QStringLiteral("neu"))
{
    PlanDayEntry entry = entryValues(day, QStringLiteral("A"), remark, QStringLiteral("9,75"), QStringLiteral("Kasse"));
    entry.VonZeit = QTime(6, 0);
    entry.BisZeit = QTime(15, 45);
    return entry;
}

// An absence's entry on a day, as a range writes it.
PlanDayEntry absence(const QDate& day, const char* kennung)
{
    PlanDayEntry entry;
    entry.Datum = day;
    entry.Kennung = QString::fromLatin1(kennung);
    entry.VonZeit = QTime(0, 0);
    entry.BisZeit = QTime(0, 0);
    return entry;
}

void change(Session& session, Operation operation, const QDate& day, const QString& remark = QStringLiteral("neu"))
{
    switch (operation) {
    case Operation::Save:
        DayChange::save(session, newEntry(day, remark));
        break;
    case Operation::Paste:
        DayChange::paste(session, newEntry(day, remark));
        break;
    case Operation::PasteEmpty: {
        // A copied day without an entry.
        PlanDayEntry empty;
        empty.Datum = day;
        DayChange::paste(session, empty);
        break;
    }
    case Operation::Delete:
        DayChange::remove(session, day);
        break;
    }
}

// A row for each operation and each of the steps: the columns "operation" and "step".
void addOperationRows(std::initializer_list<const char*> steps)
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("step");
    for (const auto& [operation, name] :
         {std::pair(Operation::Save, "save"), std::pair(Operation::Paste, "paste"),
          std::pair(Operation::PasteEmpty, "paste of an empty day"), std::pair(Operation::Delete, "delete")})
        for (const char* step : steps)
            QTest::addRow("%s, %s", name, step) << operation << QString::fromLatin1(step);
}

// A session on a fresh home folder, with the days it was told of recorded.
struct UndoFixture
{
    UndoFixture() : session(f.open()), changedDays(&session, &Session::dayChanged) {}

    QUndoStack& stack() { return session.undoStack(); }
    QStringList rows() const { return storedRows(session.databasePath()); }
    QList<QDate> toldDays() const
    {
        QList<QDate> days;
        for (const QList<QVariant>& signal : changedDays)
            days << signal.at(0).toDate();
        return days;
    }

    // A day the plan would read with less than is stored: no work day, yet with working time (seconds and
    // milliseconds too), hours and activity.
    void storeFreeDayWithWorkingTime(const QDate& day)
    {
        PlanDayEntry stored = entryValues(day, QStringLiteral("F"), QStringLiteral("frei genommen"),
                                          QStringLiteral("3,5"), QStringLiteral("Schulung"));
        stored.VonZeit = QTime(7, 15);
        stored.BisZeit = QTime(10, 45, 30, 250);
        session.database().saveEntry(stored);
    }

    TestSession f;
    Session& session;
    QSignalSpy changedDays;
};

} // namespace

class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void changeIsUndoneAndRedone_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("writtenRow");

        const QString saved = QStringLiteral("Eintrag 16.12.2026 speichern");
        const QString pasted = QStringLiteral("Eintrag 16.12.2026 einfügen");
        const QString entryRow = QStringLiteral("16122026|2026-12-16||A|06:00:00.000|15:45:00.000|9,75|Kasse|neu");
        QTest::newRow("save on an empty day") << Operation::Save << false << saved << entryRow;
        QTest::newRow("save over a stored day") << Operation::Save << true << saved << entryRow;
        QTest::newRow("paste on an empty day") << Operation::Paste << false << pasted << entryRow;
        QTest::newRow("paste over a stored day") << Operation::Paste << true << pasted << entryRow;
        // An empty day pasted removes the day's row, as one step.
        QTest::newRow("paste of an empty day over a stored day")
            << Operation::PasteEmpty << true << pasted << QString();
        QTest::newRow("delete a stored day")
            << Operation::Delete << true << QStringLiteral("Eintrag 16.12.2026 löschen") << QString();
    }
    void changeIsUndoneAndRedone()
    {
        QFETCH(Operation, operation);
        QFETCH(bool, stored);
        QFETCH(QString, text);
        QFETCH(QString, writtenRow);
        UndoFixture x;
        const QDate day(2026, 12, 16);
        x.f.store(day.addDays(-1), QStringLiteral("A"), QStringLiteral("davor"));
        x.f.store(day.addDays(1), QStringLiteral("U"), QStringLiteral("danach"));
        if (stored)
            x.storeFreeDayWithWorkingTime(day);
        const QStringList before = x.rows();
        QCOMPARE(before.size(), stored ? 3 : 2);

        change(x.session, operation, day);

        QStringList after = before;
        after.removeIf([](const QString& row) { return row.startsWith(QLatin1String("16122026|")); });
        if (!writtenRow.isEmpty())
            after.insert(1, writtenRow);
        QCOMPARE(x.rows(), after);
        QCOMPARE(x.stack().count(), 1);
        QCOMPARE(x.stack().undoText(), text);

        x.stack().undo();
        QCOMPARE(x.rows(), before);
        QCOMPARE(x.stack().index(), 0);
        QCOMPARE(x.stack().redoText(), text);

        x.stack().redo();
        QCOMPARE(x.rows(), after);
        QCOMPARE(x.stack().index(), 1);
        QCOMPARE(x.toldDays(), (QList<QDate>{day, day, day}));
    }

    // The blocks and the half of a day go with each step: undo puts back those stored before, redo the saved ones,
    // a delete and a paste take them along, and another program's change of a block is kept.
    void blocksAndHalfGoWithEveryStep()
    {
        UndoFixture x;
        const QDate day(2026, 12, 16);
        const auto details = [&] { return storedDayDetailRows(x.session.databasePath()); };
        PlanDayEntry before = newEntry(day, QStringLiteral("vorher"));
        before.blocks = {{QTime(6, 0), QTime(10, 0), 0}, {QTime(10, 30), QTime(15, 45), 0}};
        DayChange::save(x.session, before);
        const QStringList stored = details();
        PlanDayEntry after = newEntry(day);
        after.blocks = {
            {QTime(6, 0), QTime(9, 0), 0}, {QTime(9, 20), QTime(12, 0), 10}, {QTime(13, 0), QTime(15, 45), 0}};
        after.secondHalf = DayKind::Vacation;
        DayChange::save(x.session, after);
        const QStringList saved = details();
        QCOMPARE(saved.size(), 4);

        x.stack().undo();
        QCOMPARE(details(), stored);
        x.stack().redo();
        QCOMPARE(details(), saved);
        DayChange::remove(x.session, day);
        QCOMPARE(details(), QStringList());
        x.stack().undo();
        QCOMPARE(details(), saved);

        PlanDayEntry pasted = after;
        pasted.Datum = day.addDays(1);
        DayChange::paste(x.session, pasted);
        QCOMPARE(details().size(), 8);
        x.stack().undo();
        QCOMPARE(details(), saved);

        SQLite::Database(x.session.databasePath().toStdString(), SQLite::OPEN_READWRITE)
            .exec("UPDATE Zeitblock SET Pause = '20' WHERE Nr = 1");
        QVERIFY(exceptionText([&] { x.stack().undo(); }).contains(QStringLiteral("inzwischen geändert")));
        QCOMPARE(details().at(1), QStringLiteral("2026-12-16|1|09:20:00.000|12:00:00.000|20"));
    }

    // A day without a row has nothing to delete, nor to empty by a paste of an empty day: nothing is written and
    // nothing is put on the stack.
    void emptyingAnEmptyDayIsNoChange_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::newRow("delete") << Operation::Delete;
        QTest::newRow("paste of an empty day") << Operation::PasteEmpty;
    }
    void emptyingAnEmptyDayIsNoChange()
    {
        QFETCH(Operation, operation);
        UndoFixture x;
        x.f.store(QDate(2026, 12, 15), QStringLiteral("A"));
        const QStringList before = x.rows();

        change(x.session, operation, QDate(2026, 12, 16));

        QCOMPARE(x.rows(), before);
        QCOMPARE(x.stack().count(), 0);
        QVERIFY(x.changedDays.isEmpty());
    }

    // A row under the day's ID that names another day is no row of this day: every change of the day is refused
    // with the German sentence, as the editor's save and the plan's delete always refused it, and the row stays.
    void rowOfAnotherDayIsRefused_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("done");
        QTest::newRow("save") << Operation::Save << QStringLiteral("gespeichert");
        QTest::newRow("paste") << Operation::Paste << QStringLiteral("gespeichert");
        QTest::newRow("paste of an empty day") << Operation::PasteEmpty << QStringLiteral("gelöscht");
        QTest::newRow("delete") << Operation::Delete << QStringLiteral("gelöscht");
    }
    void rowOfAnotherDayIsRefused()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, done);
        UndoFixture x;
        {
            SQLite::Database db(x.session.databasePath().toStdString(), SQLite::OPEN_READWRITE);
            db.exec("INSERT INTO Plan VALUES ('15122026', '2026-12-12', '', 'U', '', '', '', '', 'fremd')");
        }
        const QStringList before = x.rows();
        QCOMPARE(exceptionText([&] { change(x.session, operation, QDate(2026, 12, 15)); }),
                 QStringLiteral("Der Eintrag vom 12.12.2026 ist unstimmig: er trägt die ID \"15122026\" statt "
                                "\"12122026\". Damit er erhalten bleibt, wird der 15.12.2026 nicht %1.")
                     .arg(done));
        QCOMPARE(x.rows(), before);
        QCOMPARE(x.stack().count(), 0);
    }

    // Changes across days and months, one day changed three times: undone one by one, each step gives the
    // table as it was before the change; redone one by one, each step the table after it. Moving the month
    // cursor in between keeps the stack.
    void sequenceAcrossDaysAndMonths()
    {
        UndoFixture x;
        x.storeFreeDayWithWorkingTime(QDate(2026, 12, 16));
        x.f.store(QDate(2027, 1, 1), QStringLiteral("U"), QStringLiteral("Neujahr frei"));
        x.session.setMonth(2026, 11);

        struct Step
        {
            Operation operation;
            QDate day;
            QString remark;
        };
        const QList<Step> steps = {
            {Operation::Save, QDate(2026, 11, 30), QStringLiteral("Monatsende")},
            {Operation::Paste, QDate(2026, 12, 16), QStringLiteral("eingefügt")},
            {Operation::Save, QDate(2026, 12, 16), QStringLiteral("nachgetragen")},
            {Operation::Delete, QDate(2027, 1, 1), QString()},
            {Operation::Paste, QDate(2026, 12, 1), QStringLiteral("Monatsanfang")},
            {Operation::Delete, QDate(2026, 12, 16), QString()},
            {Operation::PasteEmpty, QDate(2026, 11, 30), QString()},
        };
        QList<QStringList> tables{x.rows()};
        for (const Step& step : steps) {
            change(x.session, step.operation, step.day, step.remark);
            x.session.nextMonth();
            tables << x.rows();
            QVERIFY(tables.last() != tables.at(tables.size() - 2));
        }
        QCOMPARE(x.stack().count(), steps.size());

        for (qsizetype index = steps.size() - 1; index >= 0; --index) {
            x.stack().undo();
            QCOMPARE(x.stack().index(), index);
            QCOMPARE(x.rows(), tables.at(index));
        }
        for (int index = 1; index <= steps.size(); ++index) {
            x.stack().redo();
            QCOMPARE(x.stack().index(), index);
            QCOMPARE(x.rows(), tables.at(index));
        }

        QList<QDate> told;
        for (const Step& step : steps)
            told << step.day;
        for (auto step = steps.crbegin(); step != steps.crend(); ++step)
            told << step->day;
        for (const Step& step : steps)
            told << step.day;
        QCOMPARE(x.toldDays(), told);
    }

    // An absence over a range is one step: it writes the days that hold no entry (a row with neither identifier nor
    // remark counts as none), leaves the others and names them; one undo gives back every row as stored, also the
    // empty one, and one redo the range again.
    void rangeIsOneStep()
    {
        UndoFixture x;
        const QDate monday(2026, 10, 5);
        {
            PlanDayEntry empty;
            empty.Datum = monday.addDays(1);
            x.session.database().saveEntry(empty);
        }
        x.f.store(monday.addDays(2), QStringLiteral("A"), QStringLiteral("Messe"));
        x.f.store(monday.addDays(3), QString(), QStringLiteral("nur eine Notiz"));
        const QStringList before = x.rows();
        QList<PlanDayEntry> entries;
        for (int day = 0; day < 5; ++day)
            entries << absence(monday.addDays(day), "U");

        QCOMPARE(DayChange::fillEmptyDays(x.session, QStringLiteral("Urlaub 05.10.2026 bis 09.10.2026"), entries),
                 (QList<QDate>{monday.addDays(2), monday.addDays(3)}));
        const QStringList after = x.rows();
        QCOMPARE(after.size(), 5);
        for (const int day : {0, 1, 4})
            QVERIFY2(after.contains(QStringLiteral("%1|2026-10-%2||U|00:00:00.000|00:00:00.000|||")
                                        .arg(DayId(monday.addDays(day)))
                                        .arg(5 + day, 2, 10, QLatin1Char('0'))),
                     qPrintable(after.join(QLatin1Char('\n'))));
        QCOMPARE(x.stack().count(), 1);
        QCOMPARE(x.stack().undoText(), QStringLiteral("Urlaub 05.10.2026 bis 09.10.2026 eintragen"));
        const QList<QDate> written{monday, monday.addDays(1), monday.addDays(4)};
        QCOMPARE(x.toldDays(), written);

        x.stack().undo();
        QCOMPARE(x.rows(), before);
        x.stack().redo();
        QCOMPARE(x.rows(), after);
        QCOMPARE(x.toldDays(), written + written + written);

        // A range whose every day holds an entry changes nothing and puts nothing on the stack.
        QCOMPARE(DayChange::fillEmptyDays(x.session, QStringLiteral("Krank 07.10.2026"), {entries.at(2)}),
                 QList<QDate>{monday.addDays(2)});
        QCOMPARE(x.stack().count(), 1);
    }

    // One day of the range that may not be written (an empty row under its ID names another day) refuses the whole
    // range: no day is written. After the range, another program's change of one of its days keeps every day's row
    // from the undo.
    void rangeIsWrittenAndUndoneWhole()
    {
        UndoFixture x;
        {
            SQLite::Database db(x.session.databasePath().toStdString(), SQLite::OPEN_READWRITE);
            db.exec("INSERT INTO Plan VALUES ('09102026', '2026-10-12', '', '', '', '', '', '', '')");
        }
        const QStringList before = x.rows();
        QList<PlanDayEntry> entries;
        for (int day = 5; day <= 9; ++day)
            entries << absence(QDate(2026, 10, day), "K");
        QCOMPARE(exceptionText([&] { DayChange::fillEmptyDays(x.session, QStringLiteral("Krank"), entries); }),
                 QStringLiteral("Der Eintrag vom 12.10.2026 ist unstimmig: er trägt die ID \"09102026\" statt "
                                "\"12102026\". Damit er erhalten bleibt, wird der 09.10.2026 nicht gespeichert."));
        QCOMPARE(x.rows(), before);
        QCOMPARE(x.stack().count(), 0);
        QVERIFY(x.toldDays().isEmpty());

        entries.removeLast();
        DayChange::fillEmptyDays(x.session, QStringLiteral("Krank"), entries);
        const QStringList after = x.rows();
        {
            SQLite::Database other(x.session.databasePath().toStdString(), SQLite::OPEN_READWRITE);
            other.exec("UPDATE Plan SET Bemerkung = 'Attest' WHERE ID = '08102026'");
        }
        const QStringList changedOutside = x.rows();
        QCOMPARE(exceptionText([&] { x.stack().undo(); }),
                 QStringLiteral("Der Eintrag vom 08.10.2026 wurde inzwischen geändert; Rückgängig ist nicht möglich."));
        QCOMPARE(x.rows(), changedOutside);
        QCOMPARE(x.stack().index(), 1);
        QVERIFY(changedOutside != after);
    }

    // A stamp writes the day and the open block in one step, and its undo gives back both; an open block another
    // program changed since keeps the undo from writing either.
    void stampCarriesTheOpenBlock()
    {
        UndoFixture x;
        const QDate day(2026, 9, 16);
        PlanDayEntry entry = absence(day, "A");
        DayChange::stamp(x.session, QStringLiteral("Kommen 16.09.2026 07:58"), entry, OpenBlock{day, QTime(7, 58)});
        QCOMPARE(OpenBlocks::read(x.session.database()), (OpenBlock{day, QTime(7, 58)}));
        QCOMPARE(x.rows().size(), 1);
        x.stack().undo();
        QVERIFY(!OpenBlocks::read(x.session.database()));
        QVERIFY(x.rows().isEmpty());
        x.stack().redo();
        const QStringList rows = x.rows();
        {
            SQLite::Database other(x.session.databasePath().toStdString(), SQLite::OPEN_READWRITE);
            other.exec("UPDATE Stempel SET VonZeit = '08:15:00.000'");
        }
        QCOMPARE(exceptionText([&] { x.stack().undo(); }),
                 QStringLiteral("Kommen und Gehen wurden inzwischen anders gestempelt; Rückgängig ist nicht möglich."));
        QCOMPARE(x.rows(), rows);
        QCOMPARE(OpenBlocks::read(x.session.database()), (OpenBlock{day, QTime(8, 15)}));
    }

    // Another program changes the day after this program's change (a second instance on a shared folder, a synced
    // copy, a database tool): undo and redo keep its row and say why, and the stack stays where it was. Once the
    // row is again what the change left, the step goes through.
    void changeOfAnotherProgramIsKept_data() { addOperationRows({"undo", "redo"}); }
    void changeOfAnotherProgramIsKept()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, step);
        UndoFixture x;
        const QDate day(2026, 12, 16);
        x.storeFreeDayWithWorkingTime(day);
        change(x.session, operation, day);
        if (step == QLatin1String("redo"))
            x.stack().undo();
        const QStringList left = x.rows();
        const int index = x.stack().index();
        const qsizetype told = x.changedDays.size();

        SQLite::Database other(x.session.databasePath().toStdString(), SQLite::OPEN_READWRITE);
        const bool hasRow = other.execAndGet("SELECT COUNT(*) FROM Plan WHERE ID = '16122026'").getInt() == 1;
        const std::string remark =
            hasRow ? other.execAndGet("SELECT Bemerkung FROM Plan WHERE ID = '16122026'").getString() : std::string();
        if (hasRow)
            other.exec("UPDATE Plan SET Bemerkung = 'von außen' WHERE ID = '16122026'");
        else
            other.exec("INSERT INTO Plan (ID, Datum, Kennung, Bemerkung) VALUES ('16122026', '2026-12-16', 'K', "
                       "'von außen')");
        const QStringList changedOutside = x.rows();
        QVERIFY(changedOutside != left);

        const auto run = [&] { step == QLatin1String("undo") ? x.stack().undo() : x.stack().redo(); };
        const QString action =
            step == QLatin1String("undo") ? QStringLiteral("Rückgängig") : QStringLiteral("Wiederherstellen");
        QCOMPARE(
            exceptionText(run),
            QStringLiteral("Der Eintrag vom 16.12.2026 wurde inzwischen geändert; %1 ist nicht möglich.").arg(action));
        QCOMPARE(x.rows(), changedOutside);
        QCOMPARE(x.stack().index(), index);
        QCOMPARE(x.changedDays.size(), told);

        // The other program takes its change back: the row is what the change left, and the step applies.
        if (hasRow) {
            SQLite::Statement back(other, "UPDATE Plan SET Bemerkung = :remark WHERE ID = '16122026'");
            back.bind(":remark", remark);
            back.exec();
        } else {
            other.exec("DELETE FROM Plan WHERE ID = '16122026'");
        }
        QCOMPARE(x.rows(), left);
        QCOMPARE(exceptionText(run), QString());
        QCOMPARE(x.stack().index(), step == QLatin1String("undo") ? index - 1 : index + 1);
    }

    // While another connection holds the write lock, doing, undoing or redoing a change fails with the German
    // message; the stack's index and count, the rows and the session's word stay as they were. Once the lock
    // is gone the same step succeeds.
    void failedWriteLeavesStackAndRows_data() { addOperationRows({"do", "undo", "redo"}); }
    void failedWriteLeavesStackAndRows()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, step);
        UndoFixture x;
        const QDate day(2026, 12, 16);
        x.storeFreeDayWithWorkingTime(day);
        if (step != QLatin1String("do"))
            change(x.session, operation, day);
        if (step == QLatin1String("redo"))
            x.stack().undo();
        const QStringList rows = x.rows();
        const int index = x.stack().index();
        const int count = x.stack().count();
        const qsizetype told = x.changedDays.size();
        const auto run = [&] {
            if (step == QLatin1String("do"))
                change(x.session, operation, day);
            else if (step == QLatin1String("undo"))
                x.stack().undo();
            else
                x.stack().redo();
        };

        // The program's connection gives up at once instead of waiting out its busy timeout.
        x.session.database().connection().setBusyTimeout(0);
        auto other = std::make_unique<SQLite::Database>(x.session.databasePath().toStdString(), SQLite::OPEN_READWRITE);
        other->exec("BEGIN IMMEDIATE");
        const QString message = exceptionText(run);
        QVERIFY2(message.startsWith(QStringLiteral("Die Datenbankdatei \"%1\" wird gerade von einem anderen Programm "
                                                   "benutzt.")
                                        .arg(QDir::toNativeSeparators(x.session.databasePath()))),
                 qPrintable(message));
        QCOMPARE(x.stack().index(), index);
        QCOMPARE(x.stack().count(), count);
        QCOMPARE(x.changedDays.size(), told);
        other.reset();
        QCOMPARE(x.rows(), rows);

        QCOMPARE(exceptionText(run), QString());
        QVERIFY(x.rows() != rows);
        QCOMPARE(x.stack().index(), step == QLatin1String("undo") ? index - 1 : index + 1);
        QCOMPARE(x.stack().count(), step == QLatin1String("do") ? count + 1 : count);
        QCOMPARE(x.changedDays.size(), told + 1);
    }
};

QTEST_MAIN(TestUndo)
#include "test_undo.moc"
