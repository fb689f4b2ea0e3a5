// The CSV export of the month plan through the real window.

#include "FormFixture.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTableWidget>
#include <QToolButton>
#include <stdexcept>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void chooseExport(TForm_Dienstbogen& form)
{
    form.btnMenu->click();
    QListWidget* menu = form.lbPlanMenu;
    QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualItemRect(form.lbPlanMenuExport).center());
}

} // namespace

class TestAppExport : public QObject
{
    Q_OBJECT

private slots:
    void fileMirrorsTheGrid_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("lines");
        QTest::newRow("28 days") << 2015 << 2 << 29;
        QTest::newRow("31 days") << 2014 << 5 << 32;
    }
    void fileMirrorsTheGrid()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, lines);
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.store(QDate(year, month, 3), QStringLiteral("A"), QStringLiteral("Treffen \"Nord\"; Süd"));
        f.store(QDate(year, month, lines - 1), QStringLiteral("U"), QStringLiteral("Ostsee"));
        f.showMonth(year, month);
        const QString path = f.home.filePath(QStringLiteral("plan.csv"));
        f.dialogs.saveAnswers.enqueue(path);
        QVERIFY(form.ExportPlan(true));

        const QByteArray bytes = readAll(path);
        QList<QByteArray> fileLines = bytes.split('\n');
        QCOMPARE(fileLines.takeLast(), QByteArray());
        QCOMPARE(fileLines.size(), lines);
        for (const QByteArray& line : fileLines)
            QVERIFY2(line.endsWith("\";\r"), line.constData());
        // No byte-order mark; the ä of the header is one byte of Windows-1252.
        QCOMPARE(fileLines[0], QByteArray("\"Tag\";\"\";\"Arbeitszeit\";\"Std.\";\"T\xe4tigkeit\";\"Bemerkung\";\r"));
        // A day without entry: its day field and five empty ones.
        QCOMPARE(fileLines[1], QByteArray("\"01 ") + DayNames[QDate(year, month, 1).dayOfWeek()].toLatin1() +
                                   QByteArray("\";\"\";\"\";\"\";\"\";\"\";\r"));
        // A double quote inside a cell is doubled, a semicolon stays: the remark comes back as one field.
        QCOMPARE(fileLines[3].mid(8),
                 QByteArray("\"A\";\"08:00-16:30\";\"8,5\";\"B\xfcro\";\"Treffen \"\"Nord\"\"; S\xfc"
                            "d\";\r"));
        QCOMPARE(fileLines[lines - 1].mid(8), QByteArray("\"U\";\"\";\"\";\"\";\"Ostsee\";\r"));

        QCOMPARE(
            f.dialogs.messages,
            QStringList{QStringLiteral("Der Plan wurden nach \"%1\" exportiert.").arg(QDir::toNativeSeparators(path))});
    }

    void chosenNameGetsTheCsvExtension_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "Plan"
                                      << "Plan.csv";
        QTest::newRow(".txt") << "Plan.txt"
                              << "Plan.csv";
        QTest::newRow("Plan_05.2014") << "Plan_05.2014"
                                      << "Plan_05.csv";
    }
    void chosenNameGetsTheCsvExtension()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.showMonth(2014, 5);
        f.dialogs.saveAnswers.enqueue(f.home.filePath(chosen));
        QVERIFY(form.ExportPlan(false));
        QVERIFY(QFileInfo::exists(f.home.filePath(written)));
        QCOMPARE(QFileInfo::exists(f.home.filePath(chosen)), chosen == written);
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void exportStartsFromTheMenu()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.showMonth(2014, 11);
        f.dialogs.saveAnswers.enqueue(f.home.filePath(QStringLiteral("Plan_11-2014.csv")));
        chooseExport(form);
        QCOMPARE(f.dialogs.saveRequests, QStringList{QStringLiteral("Export|*.csv|Plan_11-2014.csv")});
        QVERIFY(QFileInfo::exists(f.home.filePath(QStringLiteral("Plan_11-2014.csv"))));
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages.first().startsWith(QStringLiteral("Der Plan wurden nach \"")));
    }

    void cancelWritesNothing()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.showMonth(2014, 5);
        QVERIFY(!form.ExportPlan(true));
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Der Plan wurde nicht exportiert!")});
        QVERIFY(!form.ExportPlan(false));
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(QDir(f.home.path()).entryList(QStringList{QStringLiteral("*.csv")}, QDir::Files), QStringList());
    }

    void unwritableFileRaisesAndLeavesNothingBehind()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.showMonth(2014, 5);
        // A folder stands where the file should go: the finished file cannot be put in its place.
        const QString folder = f.home.filePath(QStringLiteral("export"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/Plan.csv")));
        f.dialogs.saveAnswers.enqueue(folder + QStringLiteral("/Plan.csv"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, form.ExportPlan(true));
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("Plan.csv")});
        QVERIFY(QFileInfo(folder + QStringLiteral("/Plan.csv")).isDir());
    }

    void unwritableFileIsReportedLikeAnyUncaughtError()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        f.showMonth(2014, 5);
        const QString path = f.home.filePath(QStringLiteral("fehlt/Plan.csv"));
        f.dialogs.saveAnswers.enqueue(path);
        chooseExport(form);
        QCOMPARE(f.dialogs.messages.size(), 1);
        const QString message = f.dialogs.messages.first();
        QVERIFY2(
            message.startsWith(
                QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden").arg(QDir::toNativeSeparators(path))),
            qPrintable(message));
        QVERIFY(message.endsWith(QLatin1Char('.')));
        QVERIFY(!QFileInfo::exists(path));
    }
};

QTEST_MAIN(TestAppExport)
#include "test_app_export.moc"
