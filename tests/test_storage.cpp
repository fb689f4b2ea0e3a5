// The plan database against real temporary files.

#include "DataPaths.h"
#include "PlanDatabase.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

class TestStorage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_path;

    static PlanEntryValues entry(const QDate& date, const QString& kennung, const QString& remark = QString())
    {
        PlanEntryValues v;
        v.ID = date.toString(QStringLiteral("ddMMyyyy"));
        v.Datum = date;
        v.Kennung = kennung;
        v.VonZeit = QTime(8, 0);
        v.BisZeit = QTime(16, 30);
        v.Stunden = QStringLiteral("8,5");
        v.Taetigkeit = QStringLiteral("Büro");
        v.Bemerkung = remark;
        return v;
    }

    QString rawColumn(const QString& id, const char* column)
    {
        SQLite::Database db(m_path.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement q(db, std::string("SELECT ") + column + " FROM Plan WHERE ID = ?");
        q.bind(1, id.toStdString());
        if (!q.executeStep())
            return QStringLiteral("<no row>");
        if (q.getColumn(0).isNull())
            return QStringLiteral("<null>");
        return QString::fromStdString(q.getColumn(0).getString());
    }

    void rawExec(const char* sql)
    {
        SQLite::Database db(m_path.toStdString(), SQLite::OPEN_READWRITE);
        db.exec(sql);
    }

private slots:
    void init()
    {
        m_path = m_dir.filePath(QStringLiteral("Dienstbogen.dbs"));
        QFile::remove(m_path);
    }

    void pathsCombineWithOneSeparator_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "/home/a/Dokumente" << "/home/a/Dokumente/Dienstbogen.dbs";
        QTest::newRow("trailing") << "/home/a/Dokumente/" << "/home/a/Dokumente/Dienstbogen.dbs";
        QTest::newRow("no folder") << "" << "Dienstbogen.dbs";
    }
    void pathsCombineWithOneSeparator()
    {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        QCOMPARE(DataPaths::combine(folder, QStringLiteral("Dienstbogen.dbs")), expected);
    }

    void documentsFolderIsCreatedWhenMissing()
    {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldXdg = qgetenv("XDG_DOCUMENTS_DIR");
        qputenv("HOME", home.path().toUtf8());
        qunsetenv("XDG_DOCUMENTS_DIR");
        const QString folder = DataPaths::documentsFolder();
        qputenv("HOME", oldHome);
        if (!oldXdg.isEmpty())
            qputenv("XDG_DOCUMENTS_DIR", oldXdg);
        QVERIFY(folder.startsWith(home.path()));
        QVERIFY(QFileInfo(folder).isDir());
    }

    void storedValueForms()
    {
        PlanDatabase db(m_path);
        PlanEntryValues v = entry(QDate(2014, 5, 15), QStringLiteral("A"), QStringLiteral("  Treffen  "));
        v.Stunden = QStringLiteral("8,0\t\r\n");
        db.insertEntry(v);
        QCOMPARE(rawColumn("15052014", "Datum"), QStringLiteral("2014-05-15"));
        QCOMPARE(rawColumn("15052014", "VonZeit"), QStringLiteral("08:00:00.000"));
        QCOMPARE(rawColumn("15052014", "BisZeit"), QStringLiteral("16:30:00.000"));
        QCOMPARE(rawColumn("15052014", "Farbe"), QString());
        QCOMPARE(rawColumn("15052014", "Stunden"), QStringLiteral("8,0"));
        QCOMPARE(rawColumn("15052014", "Bemerkung"), QStringLiteral("  Treffen"));

        auto q = db.selectPlanMonth(QDate(2014, 5, 1), QDate(2014, 5, 31));
        QVERIFY(!q->eof());
        QCOMPARE(q->dateField("Datum"), QDate(2014, 5, 15));
        QCOMPARE(q->timeField("VonZeit"), QTime(8, 0));
        QCOMPARE(q->textField("Bemerkung"), QStringLiteral("  Treffen"));
    }

    void emptyIdentifierIsStoredAsEmptyTextAndStillExists()
    {
        PlanDatabase db(m_path);
        db.insertEntry(entry(QDate(2014, 5, 2), QString()));
        QCOMPARE(rawColumn("02052014", "Kennung"), QString());
        QVERIFY(db.PlanEntryExists(QStringLiteral("02052014")));
    }

    void existsCheck_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("exists");
        QTest::newRow("stored") << "15052014" << true;
        QTest::newRow("other day") << "16052014" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "   " << false;
        QTest::newRow("untrimmed is not the key") << " 15052014" << false;
        QTest::newRow("quote cannot change the statement") << "\" OR \"1\"=\"1" << false;
    }
    void existsCheck()
    {
        QFETCH(QString, id);
        QFETCH(bool, exists);
        PlanDatabase db(m_path);
        db.insertEntry(entry(QDate(2014, 5, 15), QStringLiteral("A")));
        QCOMPARE(db.PlanEntryExists(id), exists);
    }

    void twoSavesOfOneDayGiveOneRow()
    {
        PlanDatabase db(m_path);
        PlanEntryValues v = entry(QDate(2014, 5, 15), QStringLiteral("A"));
        QVERIFY(!db.PlanEntryExists(v.ID));
        db.insertEntry(v);
        QVERIFY(db.PlanEntryExists(v.ID));
        v.Kennung = QStringLiteral("U");
        db.updateEntry(v);
        SQLite::Statement count(db.connection(), "SELECT COUNT(*), MAX(Kennung) FROM Plan");
        QVERIFY(count.executeStep());
        QCOMPARE(count.getColumn(0).getInt(), 1);
        QCOMPARE(QString::fromStdString(count.getColumn(1).getString()), QStringLiteral("U"));
        QVERIFY_THROWS_EXCEPTION(std::exception, db.insertEntry(v));
        // The long-lived statement still works after its failure.
        v.Kennung = QStringLiteral("K");
        db.updateEntry(v);
        QCOMPARE(rawColumn(v.ID, "Kennung"), QStringLiteral("K"));
    }

    void deleteRemovesOnlyThatDay()
    {
        PlanDatabase db(m_path);
        db.insertEntry(entry(QDate(2014, 5, 15), QStringLiteral("A")));
        db.insertEntry(entry(QDate(2014, 5, 16), QStringLiteral("F")));
        db.deleteEntry(QStringLiteral("\" OR \"1\"=\"1"));
        db.deleteEntry(QStringLiteral("15052014"));
        QVERIFY(!db.PlanEntryExists(QStringLiteral("15052014")));
        QVERIFY(db.PlanEntryExists(QStringLiteral("16052014")));
    }

    void monthRangeIncludesBothEnds()
    {
        PlanDatabase db(m_path);
        for (const QDate& d : {QDate(2014, 4, 30), QDate(2014, 5, 1), QDate(2014, 5, 31), QDate(2014, 6, 1)})
            db.insertEntry(entry(d, QStringLiteral("A")));
        const QDate first(2014, 5, 1), last(2014, 5, 31);
        std::unique_ptr<PlanQuery> queries[] = {db.selectPlanMonth(first, last), db.selectOverviewMonth(first, last),
                                                db.selectReport(first, last)};
        for (auto& q : queries) {
            QList<QDate> days;
            for (; !q->eof(); q->next())
                days << q->dateField("Datum");
            std::sort(days.begin(), days.end());
            QCOMPARE(days, (QList<QDate>{first, last}));
        }
        int yearRows = 0;
        for (auto q = db.selectReport(QDate(2014, 1, 1), QDate(2014, 12, 31)); !q->eof(); q->next())
            ++yearRows;
        QCOMPARE(yearRows, 4);
    }

    void overviewIsOrderedByDate()
    {
        PlanDatabase db(m_path);
        for (int day : {20, 3, 11})
            db.insertEntry(entry(QDate(2014, 5, day), QStringLiteral("A")));
        QList<int> days;
        for (auto q = db.selectOverviewMonth(QDate(2014, 5, 1), QDate(2014, 5, 31)); !q->eof(); q->next())
            days << q->dateField("Datum").day();
        QCOMPARE(days, (QList<int>{3, 11, 20}));
    }

    // Rows written by other tools: what can be read in the program's forms is read, the rest raises
    // a message instead of crashing.
    void foreignValues_data()
    {
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("von");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::newRow("program's form") << "'2014-05-15'" << "'08:00:00.000'" << true << QDate(2014, 5, 15)
                                        << QTime(8, 0);
        QTest::newRow("short time") << "'2014-05-15'" << "'07:45'" << true << QDate(2014, 5, 15) << QTime(7, 45);
        QTest::newRow("seconds") << "'2014-05-15'" << "'07:45:30'" << true << QDate(2014, 5, 15)
                                 << QTime(7, 45, 30);
        QTest::newRow("one fraction digit") << "'2014-05-15'" << "'07:45:30.5'" << true << QDate(2014, 5, 15)
                                            << QTime(7, 45, 30, 500);
        QTest::newRow("null time") << "'2014-05-15'" << "NULL" << true << QDate(2014, 5, 15) << QTime(0, 0);
        QTest::newRow("date with time") << "'2014-05-15 10:00:00'" << "'2014-05-15 09:15:00'" << true
                                        << QDate(2014, 5, 15) << QTime(9, 15);
        QTest::newRow("time as number") << "'2014-05-15'" << "8" << false << QDate() << QTime();
        QTest::newRow("time as word") << "'2014-05-15'" << "'acht'" << false << QDate() << QTime();
        QTest::newRow("malformed date") << "'2014-05-2x'" << "'08:00'" << false << QDate() << QTime();
    }
    void foreignValues()
    {
        QFETCH(QString, datum);
        QFETCH(QString, von);
        QFETCH(bool, readable);
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        PlanDatabase db(m_path);
        rawExec(QStringLiteral("INSERT INTO Plan VALUES ('x', %1, NULL, 7, %2, NULL, 8.5, NULL, '%3')")
                    .arg(datum, von, QString(10000, QLatin1Char('x')))
                    .toUtf8()
                    .constData());
        auto q = db.selectPlanMonth(QDate(2014, 5, 1), QDate(2014, 5, 31));
        QVERIFY(!q->eof());
        QCOMPARE(q->textField("Kennung"), QStringLiteral("7"));
        QCOMPARE(q->textField("Stunden"), QStringLiteral("8.5"));
        QCOMPARE(q->textField("Taetigkeit"), QString());
        QCOMPARE(q->textField("Bemerkung").size(), 10000);
        if (readable) {
            QCOMPARE(q->dateField("Datum"), date);
            QCOMPARE(q->timeField("VonZeit"), time);
            QCOMPARE(q->timeField("BisZeit"), QTime(0, 0));
        } else {
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, (q->dateField("Datum"), q->timeField("VonZeit")));
        }
    }

    void fileThatIsNotADatabaseIsRefusedAndKept()
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray content = QByteArray("Das ist keine Datenbank.\n").repeated(200);
        file.write(content);
        file.close();
        QVERIFY_THROWS_EXCEPTION(std::exception, PlanDatabase db(m_path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }

    void existingTableAndRowsAreKept()
    {
        {
            PlanDatabase db(m_path);
            db.insertEntry(entry(QDate(2014, 5, 15), QStringLiteral("A")));
        }
        PlanDatabase again(m_path);
        QVERIFY(again.PlanEntryExists(QStringLiteral("15052014")));
    }
};

QTEST_GUILESS_MAIN(TestStorage)
#include "test_storage.moc"
