// Day entries read from and saved to a real plan database file.

#include "EntryValues.h"
#include "ThrownText.h"
#include "storage/PlanEntries.h"
#include "storage/PlanYearReading.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <memory>

class TestPlanEntries : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<PlanDatabase> m_db;

    static PlanDayEntry values(const QDate& date, const QString& kennung, const QString& remark)
    {
        return entryValues(date, kennung, remark);
    }

    // A row as another tool writes it, straight into the file.
    void insertRaw(const char* row)
    {
        SQLite::Database db(m_path.toStdString(), SQLite::OPEN_READWRITE);
        db.exec(std::string("INSERT INTO Plan VALUES (") + row + ")");
    }

    // Every stored row as "ID Datum Kennung Bemerkung", Datum quoted as SQL shows it, in the table's order.
    QStringList storedRows()
    {
        SQLite::Database db(m_path.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement query(db, "SELECT ID || ' ' || quote(Datum) || ' ' || Kennung || ' ' || Bemerkung "
                                    "FROM Plan ORDER BY rowid");
        QStringList rows;
        while (query.executeStep())
            rows << QString::fromUtf8(query.getColumn(0).getText());
        return rows;
    }

    int rowCount()
    {
        SQLite::Database db(m_path.toStdString(), SQLite::OPEN_READONLY);
        return db.execAndGet("SELECT COUNT(*) FROM Plan").getInt();
    }

private slots:
    void init()
    {
        m_path = m_dir.filePath(QStringLiteral("%1.dbs").arg(QTest::currentTestFunction()));
        QFile::remove(m_path);
        m_db = std::make_unique<PlanDatabase>(m_path);
    }

    void cleanup() { m_db.reset(); }

    // Rows that cannot be read are reported once each, with their day where it can be read; the rows after
    // them are read all the same, and rows outside the month are left out.
    void monthReadsPastUnreadableRows()
    {
        m_db->saveEntry(values(QDate(2014, 5, 2), QStringLiteral("U"), QStringLiteral("davor")));
        insertRaw("'10052014', '2014-05-10', '', 'A', 'acht', '16:00', '8', '', ''");
        insertRaw("'xx', '2014-05-1x', '', 'F', '', '', '', '', 'kaputt'");
        m_db->saveEntry(values(QDate(2014, 5, 20), QStringLiteral(" A"), QStringLiteral("danach")));
        m_db->saveEntry(values(QDate(2014, 6, 1), QStringLiteral("K"), QStringLiteral("Juni")));

        const PlanMonthEntries month = readPlanMonth(*m_db, QDate(2014, 5, 1), QDate(2014, 5, 31));
        QCOMPARE(month.days.size(), size_t(31));
        QVERIFY(month.days[1]);
        QCOMPARE(month.days[1]->Bemerkung, QStringLiteral("davor"));
        QVERIFY(!month.days[9]);
        QVERIFY(month.days[19]);
        QCOMPARE(month.days[19]->Datum, QDate(2014, 5, 20));
        QCOMPARE(month.days[19]->Kennung, QStringLiteral(" A"));
        QVERIFY(month.days[19]->isWorkDay());
        QCOMPARE(month.days[19]->VonZeit, QTime(8, 0));
        QCOMPARE(month.days[19]->BisZeit, QTime(16, 30));
        QCOMPARE(month.days[19]->Bemerkung, QStringLiteral("danach"));
        int stored = 0;
        for (const std::optional<PlanDayEntry>& day : month.days)
            stored += day.has_value();
        QCOMPARE(stored, 2);

        QCOMPARE(month.unreadable.size(), 2);
        QCOMPARE(month.unreadable[0].day, QDate(2014, 5, 10));
        QVERIFY2(month.unreadable[0].message.contains(QStringLiteral("acht")), qPrintable(month.unreadable[0].message));
        QVERIFY(!month.unreadable[1].day.isValid());
        QVERIFY2(month.unreadable[1].message.contains(QStringLiteral("2014-05-1x")),
                 qPrintable(month.unreadable[1].message));
    }

    void monthWithoutRowsHasEveryDayEmpty()
    {
        const PlanMonthEntries month = readPlanMonth(*m_db, QDate(2015, 2, 1), QDate(2015, 2, 28));
        QCOMPARE(month.days.size(), size_t(28));
        for (const std::optional<PlanDayEntry>& day : month.days)
            QVERIFY(!day);
        QVERIFY(month.unreadable.isEmpty());
    }

    void dayReadsOneDay()
    {
        m_db->saveEntry(values(QDate(2014, 5, 4), QStringLiteral("F"), QStringLiteral("vorher")));
        m_db->saveEntry(values(QDate(2014, 5, 5), QStringLiteral("A"), QStringLiteral("Treffen ")));
        const std::optional<PlanDayEntry> day = readPlanDay(*m_db, QDate(2014, 5, 5));
        QVERIFY(day);
        QCOMPARE(day->Datum, QDate(2014, 5, 5));
        QCOMPARE(day->Kennung, QStringLiteral("A"));
        QCOMPARE(day->Stunden, QStringLiteral("8,5"));
        QCOMPARE(day->Taetigkeit, QStringLiteral("Büro"));
        // Trailing blanks go, as with every text read.
        QCOMPARE(day->Bemerkung, QStringLiteral("Treffen"));
        QVERIFY(!readPlanDay(*m_db, QDate(2014, 5, 6)));

        // A day that cannot be read is no empty day: reading it fails.
        insertRaw("'10052014', '2014-05-10', '', 'A', 'acht', '16:00', '8', '', ''");
        QVERIFY_THROWS_EXCEPTION(std::exception, readPlanDay(*m_db, QDate(2014, 5, 10)));
    }

    // A day read alone, by its own rows, is the day as its month reads it: the entry shown, the rows of the day
    // that cannot be read and the day's sentence, whichever way rows disagree about their day.
    void dayReadAloneIsTheMonthsDay_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("sentences");
        QTest::newRow("disagreeing rows")
            << QStringList{"'15052014', '2014-05-12', '', 'U', '', '', '', '', 'fremd'",
                           "'12052014', '2014-05-12', '', 'F', '', '', '', '', 'eigen'",
                           "'16052014', NULL, '', 'K', '', '', '', '', 'ohne Datum'",
                           "'17052014', 'kaputt', '', 'K', '', '', '', '', 'kein Tag'",
                           "'x', '2014-05-20 08:00:00', '', 'A', '08:00', '16:00', '8', 'Büro', 'erster'",
                           "'y', '2014-05-20', '', 'F', '', '', '', '', 'zweiter'",
                           "'21052014', '2014-05-21T07:00', '', 'A', '7:30', '15:00', '7', '', 'mit Zeit'",
                           "'22052014', '2014-05-2x', '', 'F', '', '', '', '', 'kein Tag im Monat'",
                           "'23052014', '2014-05-23', '', 'A', 'acht', '16:00', '8', '', 'unlesbar'",
                           "'24052014', '2014-06-03', '', 'U', '', '', '', '', 'im Juni'",
                           "'z', '2014-05-31 12:00', '', 'F', '', '', '', '', 'nach dem Monat'",
                           "'30042014', '2014-05-30', '', 'U', '', '', '', '', 'Aprils ID'",
                           "'01052014', '2014-05-01xyz', '', 'F', '', '', '', '', 'Rest hinter dem Tag'"}
            << QDate(2014, 5, 1) << 6 << 5;
        QTest::newRow("at the turn of the year")
            << QStringList{"'15122026', '20261214', '', 'U', '', '', '', '', 'Ziffern'",
                           "'31122026', '2026-12-31 08:00', '', 'A', '08:00', '16:00', '8', '', 'eigen mit Zeit'",
                           "'w', '2026-12-31', '', 'K', '', '', '', '', 'fremd'",
                           "'01122026', '2027-01-01', '', 'F', '', '', '', '', 'im Januar'",
                           "'01012027', NULL, '', 'F', '', '', '', '', 'Januar ohne Datum'"}
            << QDate(2026, 12, 1) << 2 << 2;
    }
    void dayReadAloneIsTheMonthsDay()
    {
        QFETCH(QStringList, rows);
        QFETCH(QDate, first);
        QFETCH(int, shown);
        QFETCH(int, sentences);
        for (const QString& row : rows)
            insertRaw(row.toUtf8().constData());
        const PlanMonthEntries month = readPlanMonth(*m_db, first, first.addDays(first.daysInMonth() - 1));
        QCOMPARE(std::count_if(month.days.begin(), month.days.end(), [](const auto& day) { return day.has_value(); }),
                 shown);
        QCOMPARE(month.mismatched.size(), sentences);
        for (int index = 0; index < first.daysInMonth(); ++index) {
            const QDate day = first.addDays(index);
            const PlanMonthEntries alone = readPlanDayRows(*m_db, day);
            QCOMPARE(alone.days.size(), size_t(1));
            QCOMPARE(entryText(alone.days.front()), entryText(month.days[size_t(index)]));
            QStringList unreadable;
            for (const UnreadablePlanRow& row : month.unreadable)
                if (row.day == day)
                    unreadable << row.message;
            QStringList unreadableAlone;
            for (const UnreadablePlanRow& row : alone.unreadable)
                unreadableAlone << row.message;
            QCOMPARE(unreadableAlone, unreadable);
            const QString sentenceStart =
                QStringLiteral("Der Eintrag vom %1 ").arg(day.toString(QStringLiteral("dd.MM.yyyy")));
            QCOMPARE(alone.mismatched, month.mismatched.filter(sentenceStart));
        }
    }

    // The first save of a day inserts its row, every later one updates that row.
    void saveInsertsThenUpdates()
    {
        const QDate day(2014, 5, 5);
        savePlanEntry(*m_db, values(day, QStringLiteral("A"), QStringLiteral("erst")));
        QCOMPARE(rowCount(), 1);
        QCOMPARE(readPlanDay(*m_db, day)->Bemerkung, QStringLiteral("erst"));

        PlanDayEntry changed = values(day, QStringLiteral("U"), QStringLiteral("dann"));
        changed.VonZeit = QTime(0, 0);
        changed.BisZeit = QTime(0, 0);
        savePlanEntry(*m_db, changed);
        QCOMPARE(rowCount(), 1);
        const std::optional<PlanDayEntry> stored = readPlanDay(*m_db, day);
        QCOMPARE(stored->Kennung, QStringLiteral("U"));
        QCOMPARE(stored->VonZeit, QTime(0, 0));
        QCOMPARE(stored->Bemerkung, QStringLiteral("dann"));

        savePlanEntry(*m_db, values(day.addDays(1), QStringLiteral("F"), QString()));
        QCOMPARE(rowCount(), 2);
        QCOMPARE(readPlanDay(*m_db, day)->Kennung, QStringLiteral("U"));
    }

    // Rows whose ID and Datum disagree, written by another program: the plan shows each on one day (its Datum,
    // or its ID's day when the Datum names none) and reports that day once; the editor reads the same row;
    // saving or deleting the day whose ID the row holds fails with the German sentence and changes nothing.
    void mismatchedRowIsShownReportedAndKept_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("shownOn");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("refusal");

        const QString keep = QStringLiteral(" Damit er erhalten bleibt, wird der 15.12.2026 nicht %1.");
        QTest::newRow("ID of another day")
            << "'15122026', '2026-12-12', '', 'U', '', '', '', '', 'fremd'" << 12
            << "Der Eintrag vom 12.12.2026 ist unstimmig: er trägt die ID \"15122026\" statt \"12122026\"."
            << "Der Eintrag vom 12.12.2026 ist unstimmig: er trägt die ID \"15122026\" statt \"12122026\"." + keep;
        QTest::newRow("no Datum") << "'15122026', NULL, '', 'U', '', '', '', '', 'fremd'" << 15
                                  << "Der Eintrag vom 15.12.2026 ist unstimmig: er hat kein Datum."
                                  << "Der Eintrag vom 15.12.2026 ist unstimmig: er hat kein Datum." + keep;
        QTest::newRow("German date") << "'15122026', '12.12.2026', '', 'U', '', '', '', '', 'fremd'" << 15
                                     << "Der Eintrag vom 15.12.2026 ist unstimmig: sein Datum \"12.12.2026\" nennt "
                                        "keinen Tag in der Form JJJJ-MM-TT."
                                     << "Der Eintrag vom 15.12.2026 ist unstimmig: sein Datum \"12.12.2026\" nennt "
                                        "keinen Tag in der Form JJJJ-MM-TT." +
                                            keep;
        QTest::newRow("digits only") << "'15122026', '20261214', '', 'U', '', '', '', '', 'fremd'" << 15
                                     << "Der Eintrag vom 15.12.2026 ist unstimmig: sein Datum \"20261214\" nennt "
                                        "keinen Tag in der Form JJJJ-MM-TT."
                                     << "Der Eintrag vom 15.12.2026 ist unstimmig: sein Datum \"20261214\" nennt "
                                        "keinen Tag in der Form JJJJ-MM-TT." +
                                            keep;
    }
    void mismatchedRowIsShownReportedAndKept()
    {
        QFETCH(QString, row);
        QFETCH(int, shownOn);
        QFETCH(QString, report);
        QFETCH(QString, refusal);
        insertRaw(row.toUtf8().constData());
        const QStringList before = storedRows();

        const PlanMonthEntries month = readPlanMonth(*m_db, QDate(2026, 12, 1), QDate(2026, 12, 31));
        for (int day = 1; day <= 31; ++day)
            QCOMPARE(month.days[size_t(day - 1)].has_value(), day == shownOn);
        QCOMPARE(month.days[size_t(shownOn - 1)]->Bemerkung, QStringLiteral("fremd"));
        QCOMPARE(month.mismatched, QStringList{report});
        QVERIFY(month.unreadable.isEmpty());
        QCOMPARE(readPlanDay(*m_db, QDate(2026, 12, shownOn))->Bemerkung, QStringLiteral("fremd"));

        const QDate idDay(2026, 12, 15);
        QCOMPARE(
            exceptionText([&] { savePlanEntry(*m_db, values(idDay, QStringLiteral("A"), QStringLiteral("neu"))); }),
            refusal.arg(QStringLiteral("gespeichert")));
        QCOMPARE(exceptionText([&] { deletePlanEntry(*m_db, idDay); }), refusal.arg(QStringLiteral("gelöscht")));
        QCOMPARE(storedRows(), before);
    }

    // A month whose days all have their own row but one: that day's row under its ID has no Datum and shows, also
    // when another row is dated on the day, in the month and in the year.
    void rowWithoutDatumShowsInAMonthOfOwnRows()
    {
        const QDate first(2026, 12, 1);
        for (int day = 1; day <= 31; ++day)
            if (day != 15)
                savePlanEntry(*m_db, values(first.addDays(day - 1), QStringLiteral("F"), QStringLiteral("eigen")));
        insertRaw("'x', '2026-12-15', '', 'U', '', '', '', '', 'fremd'");
        insertRaw("'15122026', NULL, '', 'K', '', '', '', '', 'ohne Datum'");
        const PlanMonthEntries month = readPlanMonth(*m_db, first, QDate(2026, 12, 31));
        QCOMPARE(month.days[14]->Bemerkung, QStringLiteral("ohne Datum"));
        QCOMPARE(month.days[13]->Bemerkung, QStringLiteral("eigen"));
        QCOMPARE(readPlanYear(*m_db, 2026).days[size_t(QDate(2026, 12, 15).dayOfYear()) - 1]->Bemerkung,
                 QStringLiteral("ohne Datum"));
    }

    // The day that shows another day's row gets a row of its own beside it; the foreign one stays, and the
    // day shows its own row from then on.
    void saveWritesTheDaysOwnRowBesideAForeignOne()
    {
        insertRaw("'15122026', '2026-12-12', '', 'U', '', '', '', '', 'fremd'");
        savePlanEntry(*m_db, values(QDate(2026, 12, 12), QStringLiteral("F"), QStringLiteral("eigen")));
        QCOMPARE(storedRows(), (QStringList{QStringLiteral("15122026 '2026-12-12' U fremd"),
                                            QStringLiteral("12122026 '2026-12-12' F eigen")}));
        const PlanMonthEntries month = readPlanMonth(*m_db, QDate(2026, 12, 1), QDate(2026, 12, 31));
        QCOMPARE(month.days[11]->Bemerkung, QStringLiteral("eigen"));
        QVERIFY(!month.days[14]);
        QCOMPARE(month.mismatched,
                 QStringList{QStringLiteral("Der Eintrag vom 12.12.2026 ist unstimmig: ein zweiter "
                                            "Eintrag mit der ID \"15122026\" trägt dasselbe Datum.")});
    }

    // Two rows for one day, the day's own one stored first: the plan and the editor show the own row (the
    // engine's order would put the other one last), and the save writes that same row.
    void secondRowForADayIsKeptAndTheOwnOneSaved()
    {
        insertRaw("'15122026', '2026-12-15', '', 'U', '', '', '', '', 'eigen'");
        insertRaw("'X5122026', '2026-12-15', '', 'K', '', '', '', '', 'fremd'");
        const PlanMonthEntries month = readPlanMonth(*m_db, QDate(2026, 12, 1), QDate(2026, 12, 31));
        QCOMPARE(month.days[14]->Bemerkung, QStringLiteral("eigen"));
        QCOMPARE(month.mismatched,
                 QStringList{QStringLiteral("Der Eintrag vom 15.12.2026 ist unstimmig: ein zweiter "
                                            "Eintrag mit der ID \"X5122026\" trägt dasselbe Datum.")});
        QCOMPARE(readPlanDay(*m_db, QDate(2026, 12, 15))->Bemerkung, QStringLiteral("eigen"));

        savePlanEntry(*m_db, values(QDate(2026, 12, 15), QStringLiteral("F"), QStringLiteral("neu")));
        QCOMPARE(storedRows(), (QStringList{QStringLiteral("15122026 '2026-12-15' F neu"),
                                            QStringLiteral("X5122026 '2026-12-15' K fremd")}));
        QCOMPARE(readPlanDay(*m_db, QDate(2026, 12, 15))->Bemerkung, QStringLiteral("neu"));
    }

    // Another program adds the same day while the save is on its way: it holds its new row uncommitted, the
    // save meets its lock and waits, and the other program commits during that wait. The save then finds the
    // row and updates it, instead of failing to insert a second one.
    void saveMeetsTheDayAddedMeanwhile()
    {
        const QDate day(2014, 5, 5);
        SQLite::Database other(m_path.toStdString(), SQLite::OPEN_READWRITE);
        other.exec("BEGIN IMMEDIATE");
        other.exec("INSERT INTO Plan (ID, Datum, Farbe, Kennung, VonZeit, BisZeit, Stunden, Taetigkeit, Bemerkung) "
                   "VALUES ('05052014', '2014-05-05', '', 'F', '00:00:00.000', '00:00:00.000', '', '', 'fremd')");
        int waits = 0;
        m_db->setLockWaitObserver([&] {
            ++waits;
            other.exec("COMMIT");
        });

        savePlanEntry(*m_db, values(day, QStringLiteral("U"), QStringLiteral("eigen")));

        QCOMPARE(waits, 1);
        QCOMPARE(rowCount(), 1);
        QCOMPARE(readPlanDay(*m_db, day)->Kennung, QStringLiteral("U"));
        QCOMPARE(readPlanDay(*m_db, day)->Bemerkung, QStringLiteral("eigen"));
    }
};

QTEST_MAIN(TestPlanEntries)
#include "test_plan_entries.moc"
