// Measures what the user waits for against the floor that Qt, SQLite or the operating system set for the
// same work, on a database of 100 years of entries. Prints medians and their ratios.

#include "DialogSeam.h"
#include "DienstbogenApplication.h"
#include "PlanBackup.h"
#include "PlanDatabase.h"
#include "PlanPage.h"
#include "ReportPage.h"
#include "SetupFile.h"
#include "Unit_Dienstbogen.h"
#include "ViewPage.h"

#include <QAbstractItemView>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Runs = 31;

// Dialogs answer without a window: the export goes to a fixed file, questions get Yes.
class BenchDialogs final : public DialogSeam
{
public:
    QString exportPath;
    QString folder;
    void showMessage(const QString&) override {}
    bool askYesNo(const QString&, bool, Question) override { return true; }
    QString selectDirectory(const QString&, const QString&) override { return folder; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return exportPath; }
    void showCritical(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    void showPrintPreview(QPrinter&, const std::function<void(QPrinter&)>&) override {}
};

double medianMs(const std::function<void()>& work, const std::function<void()>& prepare = {})
{
    std::vector<double> times;
    work(); // warm caches once
    for (int i = 0; i < Runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void fillHundredYears(const QString& path)
{
    PlanDatabase db(path);
    SQLite::Transaction transaction(db.connection());
    const QString kinds[] = {QStringLiteral("A"), QStringLiteral("F"), QStringLiteral("K"), QStringLiteral("U"),
                             QString()};
    const QDate first(1950, 1, 1);
    for (int i = 0; i < 36525; ++i) {
        const QDate day = first.addDays(i);
        PlanEntryValues v;
        v.ID = day.toString(QStringLiteral("ddMMyyyy"));
        v.Datum = day;
        v.Kennung = kinds[i % 5];
        if (v.Kennung == QLatin1String("A")) {
            v.VonZeit = QTime(7, 30);
            v.BisZeit = QTime(16, 0);
            v.Stunden = QStringLiteral("8,5");
            v.Taetigkeit = QStringLiteral("Büro Außendienst");
        }
        v.Bemerkung = QStringLiteral("Grüße an Jörg, Übergabe %1").arg(i);
        db.insertEntry(v);
    }
    transaction.commit();
}

// Reads every row of a month as the program's selects do, without any window: the engine's floor.
void bareSelect(const QString& path, const char* sql, const QDate& first, const QDate& last)
{
    static std::unique_ptr<SQLite::Database> db;
    static QString openPath;
    if (!db || openPath != path) {
        db = std::make_unique<SQLite::Database>(path.toStdString(), SQLite::OPEN_READONLY);
        openPath = path;
    }
    SQLite::Statement query(*db, sql);
    query.bind(1, first.toString(QStringLiteral("yyyy-MM-dd")).toStdString());
    query.bind(2, last.toString(QStringLiteral("yyyy-MM-dd")).toStdString());
    while (query.executeStep())
        for (int col = 0; col < query.getColumnCount(); ++col)
            (void)query.getColumn(col).getText();
}

void waitForPaint(QWidget* window)
{
    if (!QTest::qWaitForWindowExposed(window))
        std::fprintf(stderr, "Fenster wurde nicht angezeigt\n");
    window->repaint();
}

struct Row
{
    const char* operation;
    double median;
    const char* floorName;
    double floor;
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_DOCUMENTS_DIR");
    DienstbogenApplication app(argc, argv);
    BenchDialogs dialogs;
    app.setDialogs(&dialogs);

    const QString documents = home.filePath(QStringLiteral("Documents"));
    QDir().mkpath(documents);
    const QString dbPath = documents + QStringLiteral("/Dienstbogen.dbs");
    fillHundredYears(dbPath);
    SavePlanSetup(documents + QStringLiteral("/Dienstbogen.set"), TPlanSetup{true, true, 17, true});

    std::vector<Row> rows;

    const double startup = medianMs([&] {
        TForm_Dienstbogen form(dialogs);
        form.show();
        waitForPaint(&form);
    });
    const double emptyWindow = medianMs([] {
        QMainWindow window;
        window.resize(774, 563);
        window.show();
        waitForPaint(&window);
    });
    rows.push_back({"Start bis erstes Bild", startup, "leeres QMainWindow", emptyWindow});

    TForm_Dienstbogen form(dialogs);
    form.show();
    waitForPaint(&form);
    form.session().setMonth(2000, 1);
    form.showPage(PageId::Plan);
    waitForPaint(&form);
    auto* planNext = form.findChild<QToolButton*>(QStringLiteral("btnPlanNext"));
    auto* planGrid = form.findChild<QAbstractItemView*>(QStringLiteral("StringGrid_Plan"));

    const double monthSwitch = medianMs([&] {
        planNext->click();
        planGrid->viewport()->repaint();
    });
    const double monthSelect = medianMs([&] {
        bareSelect(dbPath, "SELECT * FROM Plan WHERE Datum BETWEEN ? AND ?", QDate(2000, 3, 1), QDate(2000, 3, 31));
    });
    rows.push_back({"Monatswechsel Plan", monthSwitch, "SQLite-Monatsabfrage", monthSelect});
    // The plan's own select, bare, through the index on Datum.
    const double indexedSelect =
        medianMs([&] { bareSelect(dbPath, PlanDatabase::PlanMonthSql, QDate(2000, 3, 1), QDate(2000, 3, 31)); });
    rows.push_back({"Monatswechsel Plan", monthSwitch, "Plan-Abfrage mit Index", indexedSelect});

    form.showPage(PageId::View);
    auto* viewPage = form.findChild<ViewPage*>(QStringLiteral("TabItem_View"));
    auto* viewGrid = form.findChild<QAbstractItemView*>(QStringLiteral("StringGrid_View"));
    const double overview = medianMs([&] {
        viewPage->ShowOverview();
        viewGrid->viewport()->repaint();
    });
    const MonthCursor shown = form.session().month();
    const double overviewSelect = medianMs([&] {
        bareSelect(dbPath, "SELECT * FROM Plan WHERE Datum BETWEEN ? AND ? ORDER BY Datum", shown.firstDay(),
                   shown.firstDay().addMonths(1).addDays(-1));
    });
    rows.push_back({"Übersicht Monat", overview, "SQLite-Übersichtsabfrage", overviewSelect});

    form.showPage(PageId::Report);
    auto* reportPage = form.findChild<ReportPage*>(QStringLiteral("TabItem_Report"));
    auto* reportGrid = form.findChild<QAbstractItemView*>(QStringLiteral("StringGrid_Report"));
    const double report = medianMs([&] {
        reportPage->ShowReport();
        reportGrid->viewport()->repaint();
    });
    const double reportSelects = medianMs([&] {
        const char* sql = "SELECT Datum,Kennung,Stunden FROM Plan WHERE Datum BETWEEN ? AND ? ORDER BY Datum";
        bareSelect(dbPath, sql, shown.firstDay(), shown.firstDay().addMonths(1).addDays(-1));
        bareSelect(dbPath, sql, QDate(shown.PlanYear, 1, 1), QDate(shown.PlanYear, 12, 31));
    });
    rows.push_back({"Auswertung Monat und Jahr", report, "SQLite-Auswertungsabfragen", reportSelects});

    form.showPage(PageId::Plan);
    auto* planPage = form.findChild<PlanPage*>(QStringLiteral("TabItem_Plan"));
    dialogs.exportPath = home.filePath(QStringLiteral("Plan.csv"));
    const double exportCsv = medianMs([&] { planPage->ExportPlan(false); });
    QFile exported(dialogs.exportPath);
    exported.open(QIODevice::ReadOnly);
    const QByteArray csvBytes = exported.readAll();
    const QString plainPath = home.filePath(QStringLiteral("Plain.csv"));
    const double plainWrite = medianMs([&] {
        QFile plain(plainPath);
        plain.open(QIODevice::WriteOnly | QIODevice::Truncate);
        plain.write(csvBytes);
    });
    rows.push_back({"CSV-Export Monat", exportCsv, "Datei gleicher Größe", plainWrite});

    const QString backupFolder = home.filePath(QStringLiteral("Sicherung"));
    QDir().mkpath(backupFolder);
    const double backup = medianMs([&] { PlanBackup::backupDatabase(dbPath, backupFolder); });
    const double restore = medianMs([&] { PlanBackup::restoreDatabase(backupFolder, dbPath); });
    const QString copyTarget = home.filePath(QStringLiteral("Kopie.dbs"));
    const double copy = medianMs([&] { QProcess::execute(QStringLiteral("cp"), {dbPath, copyTarget}); });
    // SQLite writes the copy durably (journal and fsync); the second floor does the same with the system's tools.
    const double durableCopy = medianMs([&] {
        QProcess::execute(QStringLiteral("cp"), {dbPath, copyTarget});
        QProcess::execute(QStringLiteral("sync"), {copyTarget});
    });
    rows.push_back({"Datensicherung", backup, "cp der Datei", copy});
    rows.push_back({"Datensicherung", backup, "cp und sync der Datei", durableCopy});
    rows.push_back({"Wiederherstellung", restore, "cp der Datei", copy});
    rows.push_back({"Wiederherstellung", restore, "cp und sync der Datei", durableCopy});

    std::printf("%-26s %12s   %-24s %12s %8s\n", "Vorgang", "Median ms", "Untergrenze", "Median ms", "Faktor");
    for (const Row& row : rows)
        std::printf("%-26s %12.2f   %-24s %12.2f %8.2f\n", row.operation, row.median, row.floorName, row.floor,
                    row.median / row.floor);
    std::printf("(%d Läufe je Vorgang, %d Kerne, 36525 Einträge)\n", Runs, QThread::idealThreadCount());
    app.setDialogs(nullptr);
    return 0;
}
