// Rows that another tool wrote into the database: the plan, the overview, the report and the export of
// that month go on working by their rules, and the program keeps running.

#include "FormFixture.h"
#include "PlanPageFixture.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <SQLiteCpp/Database.h>

class TestRobustForeignRows : public QObject
{
    Q_OBJECT

private:
    static void insertRaw(const QString& databasePath, const QString& values)
    {
        SQLite::Database db(databasePath.toStdString(), SQLite::OPEN_READWRITE);
        db.exec(QStringLiteral("INSERT INTO Plan VALUES (%1)").arg(values).toStdString());
    }

    // Paints every visible cell of the grid; a painting routine that trips over a cell would crash here.
    static void paintAll(QAbstractItemView* grid)
    {
        grid->resize(774, 2000);
        QVERIFY(!grid->grab().isNull());
    }

    static QString reportCell(const FormFixture& f, int row) { return f.cell("StringGrid_Report", 0, row); }

    // The foreign row, whether every value of it can be read, the plan's cells 1 to 5 of its day, and the
    // report's work days and hours.
    static void foreignRowTable()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QStringList>("planCells");
        QTest::addColumn<QString>("workDays");
        QTest::addColumn<QString>("hours");

        const QString longText(10000, QChar(u'ä'));
        QTest::newRow("nulls") << "'10052014', '2014-05-10', NULL, NULL, NULL, NULL, NULL, NULL, NULL" << true
                               << QStringList{"", "", "", "", ""} << "Arbeitstage: 0"
                               << "Arbeitsstunden: 0,00";
        QTest::newRow("null work day") << "'10052014', '2014-05-10', NULL, 'A', NULL, NULL, NULL, NULL, NULL" << true
                                       << QStringList{"A", "00:00-00:00", "", "", ""} << "Arbeitstage: 1"
                                       << "Arbeitsstunden: 0,00";
        QTest::newRow("integers") << "10052014, '2014-05-10', 7, 'A', NULL, NULL, 8, 42, 3.5" << true
                                  << QStringList{"A", "00:00-00:00", "8", "42", "3.5"} << "Arbeitstage: 1"
                                  << "Arbeitsstunden: 8,00";
        QTest::newRow("other time forms")
            << "'10052014', '2014-05-10 00:00:00', '', 'A', '7:30', '2014-05-10 16:15:30', '8,75', 'Büro', ''" << true
            << QStringList{"A", "07:30-16:15", "8,75", "Büro", ""} << "Arbeitstage: 1"
            << "Arbeitsstunden: 8,75";
        QTest::newRow("long texts, several letters")
            << QStringLiteral("'10052014', '2014-05-10', '', 'ABC', '08:00', '16:00', '%1', '%1', '%1'").arg(longText)
            << true << QStringList{"ABC", "", "", "", longText} << "Arbeitstage: 0"
            << "Arbeitsstunden: 0,00";
        QTest::newRow("long work day") << QStringLiteral("'10052014', '2014-05-10', '', 'A', '08:00', '16:00', "
                                                         "'%1', '%1', '%1'")
                                              .arg(longText)
                                       << true << QStringList{"A", "08:00-16:00", longText, longText, longText}
                                       << "Arbeitstage: 1"
                                       << "Arbeitsstunden: 0,00";
        QTest::newRow("time as a word") << "'10052014', '2014-05-10', '', 'A', 'acht', '16:00', '8', '', ''" << false
                                        << QStringList{"", "", "", "", ""} << "Arbeitstage: 1"
                                        << "Arbeitsstunden: 8,00";
        QTest::newRow("malformed date") << "'10052014', '2014-05-1x', '', 'F', '', '', '', '', 'kaputt'" << false
                                        << QStringList{"", "", "", "", ""} << "Arbeitstage: 0"
                                        << "Arbeitsstunden: 0,00";
    }

private slots:
    void planAndExport_data() { foreignRowTable(); }
    void planAndExport()
    {
        QFETCH(QString, row);
        QFETCH(bool, readable);
        QFETCH(QStringList, planCells);

        PlanPageFixture f;
        // A sound row before the foreign one, read first by every select (it sorts first and was stored first),
        // and one after it.
        f.f.store(QDate(2014, 5, 2), QStringLiteral("U"), QStringLiteral("gut"));
        insertRaw(f.session.databasePath(), row);
        f.f.store(QDate(2014, 5, 20), QStringLiteral("K"), QStringLiteral("danach"));

        f.showMonth(2014, 5);
        QCOMPARE(f.f.dialogs.messages.size(), readable ? 0 : 1);
        QCOMPARE(f.cell(1, 1), QStringLiteral("U"));
        QCOMPARE(f.cell(1, 19), QStringLiteral("K"));
        // A row that cannot be read whole is shown with none of its values.
        for (int col = 1; col <= 5; ++col)
            QCOMPARE(f.cell(col, 9), planCells[col - 1]);
        paintAll(f.grid);

        // The export writes the plan's cells as they stand.
        f.f.dialogs.messages.clear();
        const QString csv = f.f.home.filePath(QStringLiteral("Plan.csv"));
        f.f.dialogs.saveAnswers.enqueue(csv);
        QVERIFY(f.page.exportCsv(false));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 1 + 31 + 1); // header, one line per day, nothing after the last CR LF
        QVERIFY(lines[2].contains("\"U\";"));
        QVERIFY(lines[20].contains("\"K\";"));

        // Still alive: another month and back.
        child<QToolButton>(&f.page, "btnPlanNext")->click();
        QCOMPARE(f.model->rowCount(), 30);
        child<QToolButton>(&f.page, "btnPlanPrev")->click();
        QCOMPARE(f.cell(1, 1), QStringLiteral("U"));
    }

    // A row another program stored under the ID of 15 May with the Datum of 12 May: the plan shows it on the
    // 12th and says so once; the editor opens the 15th empty, as the plan shows it, and "Speichern" there
    // does not replace the row shown on the 12th but says why and keeps the editor open.
    void saveNeverReplacesTheRowShownOnAnotherDay()
    {
        FormFixture f;
        MainWindow& form = f.open();
        insertRaw(form.session().databasePath(), "'15052014', '2014-05-12', '', 'U', '', '', '', '', 'fremd'");
        form.session().setMonth(2014, 5);
        form.showPage(PageId::Plan);
        const QString mismatch = QStringLiteral(
            "Der Eintrag vom 12.05.2014 ist unstimmig: er trägt die ID \"15052014\" statt \"12052014\".");
        QCOMPARE(f.dialogs.messages, QStringList{mismatch});
        QCOMPARE(f.cell("StringGrid_Plan", 1, 11), QStringLiteral("U"));
        QCOMPARE(f.cell("StringGrid_Plan", 5, 11), QStringLiteral("fremd"));
        QCOMPARE(f.cell("StringGrid_Plan", 1, 14), QString());

        f.dialogs.messages.clear();
        f.find<QTableView>("StringGrid_Plan")->selectRow(14);
        f.find<QToolButton>("btnEdit")->click();
        QCOMPARE(form.currentPage(), PageId::Edit);
        QCOMPARE(f.find<QLineEdit>("Edit_Bemerkung")->text(), QString());
        f.find<QComboBox>("ComboBox_Kennung")->setCurrentIndex(2);
        f.find<QLineEdit>("Edit_Bemerkung")->setText(QStringLiteral("neu"));
        f.find<QToolButton>("btnSaveEdit")->click();

        QCOMPARE(f.dialogs.messages,
                 QStringList{mismatch +
                             QStringLiteral(" Damit er erhalten bleibt, wird der 15.05.2014 nicht gespeichert.")});
        QCOMPARE(form.currentPage(), PageId::Edit);
        SQLite::Database db(form.session().databasePath().toStdString(), SQLite::OPEN_READONLY);
        QCOMPARE(
            db.execAndGet("SELECT group_concat(ID || ' ' || Datum || ' ' || Kennung || ' ' || Bemerkung) FROM Plan")
                .getString(),
            std::string("15052014 2014-05-12 U fremd"));
    }

    void overviewAndReport_data() { foreignRowTable(); }
    void overviewAndReport()
    {
        QFETCH(QString, row);
        QFETCH(bool, readable);
        QFETCH(QString, workDays);
        QFETCH(QString, hours);

        FormFixture f;
        MainWindow& form = f.open();
        f.store(QDate(2014, 5, 2), QStringLiteral("U"), QStringLiteral("gut"));
        insertRaw(form.session().databasePath(), row);
        form.session().setMonth(2014, 5);

        form.showPage(PageId::View);
        QCOMPARE(f.dialogs.messages.size(), readable ? 0 : 1);
        auto* view = f.find<QAbstractItemView>("StringGrid_View");
        QCOMPARE(view->model()->rowCount(), 2);
        QVERIFY(f.cell("StringGrid_View", 0, 0).startsWith(QStringLiteral("Fr 02.05.2014")));
        paintAll(view);

        f.dialogs.messages.clear();
        form.showPage(PageId::Report);
        // The report reads only identifier and hours, so every one of these rows counts by its rules.
        QCOMPARE(f.dialogs.messages.size(), 0);
        QCOMPARE(reportCell(f, 1), workDays);
        QCOMPARE(reportCell(f, 2), hours);
        QCOMPARE(reportCell(f, 5), QStringLiteral("Urlaub: 1 Tage"));
        paintAll(f.find<QAbstractItemView>("StringGrid_Report"));
    }
};

QTEST_MAIN(TestRobustForeignRows)
#include "test_robust_foreign_rows.moc"
