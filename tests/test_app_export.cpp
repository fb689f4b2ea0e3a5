// The CSV export of the month plan from the plan page.

#include "PlanPageFixture.h"
#include "ScratchMount.h"
#include "core/GermanNames.h"
#include "core/PlanCsv.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListWidget>
#include <QToolButton>
#include <stdexcept>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "Exportieren" from the page menu, as the user chooses it.
void chooseExport(PlanPage& page)
{
    child<QToolButton>(&page, "btnMenu")->click();
    auto* menu = child<QListWidget>(&page, "lbPlanMenu");
    QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualItemRect(menu->item(0)).center());
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The start of the error a file that cannot be written raises.
QString writeError(const QString& path)
{
    return QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: ").arg(QDir::toNativeSeparators(path));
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
        PlanPageFixture f;
        f.f.store(QDate(year, month, 3), QStringLiteral("A"), QStringLiteral("Treffen \"Nord\"; Süd"));
        f.f.store(QDate(year, month, lines - 1), QStringLiteral("U"), QStringLiteral("Ostsee"));
        f.showMonth(year, month);
        const QString path = f.f.home.filePath(QStringLiteral("plan.csv"));
        f.f.dialogs.saveAnswers.enqueue(path);
        QVERIFY(f.page.exportCsv(true));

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
            f.f.dialogs.messages,
            QStringList{QStringLiteral("Der Plan wurden nach \"%1\" exportiert.").arg(QDir::toNativeSeparators(path))});
    }

    // The file holds the month as stored when it is written: a row deleted behind the page's back is gone
    // although the grid still shows it, and a painted holiday name never reaches the file.
    void fileHoldsTheStoredMonthNotTheGrid()
    {
        PlanPageFixture f;
        PlanSetup setup = f.session.setup();
        setup.ZeigeFeiertage = true;
        setup.FeiertagsNamen = true;
        setup.Region = HolidayRegion(2);
        f.session.saveSetup(setup);
        f.f.store(QDate(2014, 11, 3), QStringLiteral("U"), QStringLiteral("Ferien"));
        f.showMonth(2014, 11);
        QVERIFY(!f.grid->grab().isNull());
        f.session.database().deleteEntry(QStringLiteral("03112014"));
        const QString path = f.f.home.filePath(QStringLiteral("plan.csv"));
        f.f.dialogs.saveAnswers.enqueue(path);
        QVERIFY(f.page.exportCsv(false));
        const QList<QByteArray> lines = readAll(path).split('\n');
        QCOMPARE(f.cell(int(PlanColumn::Kennung), 2), QStringLiteral("U"));
        QCOMPARE(lines[1], QByteArray("\"01 Sa\";\"\";\"\";\"\";\"\";\"\";\r"));
        QCOMPARE(lines[3], QByteArray("\"03 Mo\";\"\";\"\";\"\";\"\";\"\";\r"));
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
        PlanPageFixture f;
        f.showMonth(2014, 5);
        f.f.dialogs.saveAnswers.enqueue(f.f.home.filePath(chosen));
        QVERIFY(f.page.exportCsv(false));
        QVERIFY(QFileInfo::exists(f.f.home.filePath(written)));
        QCOMPARE(QFileInfo::exists(f.f.home.filePath(chosen)), chosen == written);
        QVERIFY(f.f.dialogs.messages.isEmpty());
    }

    // The question names the file the extension rule makes, the one really written: "Plan.txt" chosen where
    // Plan.txt and Plan.csv exist asks about Plan.csv, and only Yes replaces it. Plan.txt is never touched.
    void existingFileIsAskedAbout_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("written");
        const QStringList both{"Plan.txt", "Plan.csv"};
        QTest::newRow("Plan.txt over both, No") << both << "Plan.txt" << false << true << false;
        QTest::newRow("Plan.txt over both, Yes") << both << "Plan.txt" << true << true << true;
        QTest::newRow("Plan.txt beside Plan.txt only")
            << QStringList{"Plan.txt"} << "Plan.txt" << false << false << true;
        QTest::newRow("Plan.csv over Plan.csv, No") << QStringList{"Plan.csv"} << "Plan.csv" << false << true << false;
    }
    void existingFileIsAskedAbout()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, chosen);
        QFETCH(bool, yes);
        QFETCH(bool, asked);
        QFETCH(bool, written);
        PlanPageFixture f;
        f.showMonth(2014, 5);
        for (const QString& name : existing) {
            QFile file(f.f.home.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("alt");
        }
        const QString csv = f.f.home.filePath(QStringLiteral("Plan.csv"));
        f.f.dialogs.saveAnswers.enqueue(f.f.home.filePath(chosen));
        f.f.dialogs.yesNoAnswers.enqueue(yes);

        QCOMPARE(f.page.exportCsv(true), written);
        const QString question = QStringLiteral("Die Datei \"%1\" existiert bereits. Soll sie ersetzt werden?")
                                     .arg(QDir::toNativeSeparators(csv));
        QCOMPARE(f.f.dialogs.questions, asked ? QStringList{question} : QStringList());
        if (asked)
            QCOMPARE(f.f.dialogs.questionDefaults, QList<bool>{false});
        QVERIFY(readAll(csv).startsWith(written ? "\"Tag\";" : "alt"));
        if (existing.contains(QStringLiteral("Plan.txt")))
            QCOMPARE(readAll(f.f.home.filePath(QStringLiteral("Plan.txt"))), QByteArray("alt"));
        QCOMPARE(f.f.dialogs.messages,
                 QStringList{
                     written
                         ? QStringLiteral("Der Plan wurden nach \"%1\" exportiert.").arg(QDir::toNativeSeparators(csv))
                         : QStringLiteral("Der Plan wurde nicht exportiert!")});
    }

    // The dialog's filter says what the file is, and Qt's file dialog still lists the CSV files by it, and only them.
    void dialogFilterListsCsvFiles()
    {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilter(PlanCsv::FileDialogFilter);
        QCOMPARE(dialog.nameFilters(), QStringList{QStringLiteral("CSV für Excel (Windows-1252, Semikolon) (*.csv)")});
        auto* listed = dialog.findChild<QFileSystemModel*>();
        QVERIFY(listed);
        QCOMPARE(listed->nameFilters(), QStringList{QStringLiteral("*.csv")});
    }

    void exportStartsFromTheMenu()
    {
        PlanPageFixture f;
        f.showMonth(2014, 11);
        f.f.dialogs.saveAnswers.enqueue(f.f.home.filePath(QStringLiteral("Plan_11-2014.csv")));
        chooseExport(f.page);
        // The dialog opens in the documents folder with the proposed name.
        QCOMPARE(
            f.f.dialogs.saveRequests,
            QStringList{QStringLiteral("Export|CSV für Excel (Windows-1252, Semikolon) (*.csv)|%1/Plan_11-2014.csv")
                            .arg(f.f.documents())});
        QVERIFY(QFileInfo::exists(f.f.home.filePath(QStringLiteral("Plan_11-2014.csv"))));
        QCOMPARE(f.f.dialogs.messages.size(), 1);
        QVERIFY(f.f.dialogs.messages.first().startsWith(QStringLiteral("Der Plan wurden nach \"")));
    }

    void cancelWritesNothing()
    {
        PlanPageFixture f;
        f.showMonth(2014, 5);
        QVERIFY(!f.page.exportCsv(true));
        QCOMPARE(f.f.dialogs.messages, QStringList{QStringLiteral("Der Plan wurde nicht exportiert!")});
        QVERIFY(!f.page.exportCsv(false));
        QCOMPARE(f.f.dialogs.messages.size(), 1);
        QCOMPARE(QDir(f.f.home.path()).entryList(QStringList{QStringLiteral("*.csv")}, QDir::Files), QStringList());
    }

    void unwritableFileRaisesAndLeavesNothingBehind()
    {
        PlanPageFixture f;
        f.showMonth(2014, 5);
        // A folder stands where the file should go: the finished file cannot be put in its place.
        const QString folder = f.f.home.filePath(QStringLiteral("export"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/Plan.csv")));
        f.f.dialogs.saveAnswers.enqueue(folder + QStringLiteral("/Plan.csv"));
        f.f.dialogs.yesNoAnswers.enqueue(true);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, f.page.exportCsv(true));
        QVERIFY(f.f.dialogs.messages.isEmpty());
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("Plan.csv")});
        QVERIFY(QFileInfo(folder + QStringLiteral("/Plan.csv")).isDir());
    }

    void unwritableFileIsReportedLikeAnyUncaughtError()
    {
        PlanPageFixture f;
        f.showMonth(2014, 5);
        const QString path = f.f.home.filePath(QStringLiteral("fehlt/Plan.csv"));
        f.f.dialogs.saveAnswers.enqueue(path);
        chooseExport(f.page);
        QCOMPARE(f.f.dialogs.messages.size(), 1);
        const QString message = f.f.dialogs.messages.first();
        QVERIFY2(message.startsWith(writeError(path)), qPrintable(message));
        QVERIFY(message.endsWith(QLatin1Char('.')));
        QVERIFY(!QFileInfo::exists(path));
    }

    // A full disk: the export over an existing file fails with the German error, reports no success and
    // leaves the old file whole, with no temporary file beside it.
    void fullDiskKeepsTheOldFile()
    {
        ScratchMount disk(QStringLiteral("64k"));
        if (!disk.mounted())
            QSKIP("needs root to mount a small tmpfs");
        PlanPageFixture f;
        f.showMonth(2014, 5);
        const QString path = disk.filePath(QStringLiteral("Plan.csv"));
        writeBytes(path, "alt");
        fillDisk(disk.filePath(QStringLiteral("voll")));
        f.f.dialogs.saveAnswers.enqueue(path);
        f.f.dialogs.yesNoAnswers.enqueue(true);
        chooseExport(f.page);
        QCOMPARE(f.f.dialogs.questions.size(), 1);
        QCOMPARE(f.f.dialogs.messages.size(), 1);
        QVERIFY2(f.f.dialogs.messages.first().startsWith(writeError(path)), qPrintable(f.f.dialogs.messages.first()));
        QCOMPARE(readAll(path), QByteArray("alt"));
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("Plan.csv"), QStringLiteral("voll")}));
    }

    // A writable file in a folder that cannot be written (no temporary file can be made beside it) is
    // overwritten in place.
    void readOnlyFolderWritesTheFileInPlace()
    {
        ScratchMount folder(QStringLiteral("64k"));
        if (!folder.mounted())
            QSKIP("needs root to mount a small tmpfs");
        PlanPageFixture f;
        f.showMonth(2014, 5);
        const QString path = folder.filePath(QStringLiteral("Plan.csv"));
        writeBytes(path, "alt");
        const QString writable = f.f.home.filePath(QStringLiteral("Plan.csv"));
        writeBytes(writable, "alt");
        QVERIFY(folder.remountReadOnly());
        QVERIFY(folder.bindFile(writable, path));
        f.f.dialogs.saveAnswers.enqueue(path);
        f.f.dialogs.yesNoAnswers.enqueue(true);
        chooseExport(f.page);
        QCOMPARE(
            f.f.dialogs.messages,
            QStringList{QStringLiteral("Der Plan wurden nach \"%1\" exportiert.").arg(QDir::toNativeSeparators(path))});
        const QByteArray written = readAll(path);
        QCOMPARE(written.count('\n'), 32);
        QVERIFY(written.startsWith("\"Tag\";"));
        QCOMPARE(readAll(writable), written);
    }
};

QTEST_MAIN(TestAppExport)
#include "test_app_export.moc"
