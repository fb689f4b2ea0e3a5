// Measures what the user waits for against the floor that Qt, SQLite or the operating system set for the
// same work, on a database of 100 years of entries. Prints medians and their ratios.

#include "FirstPaintChild.h"
#include "QtFloorGrids.h"
#include "QtFloorYear.h"
#include "WindowPaint.h"
#include "app/MainWindow.h"
#include "app/models/OverviewModel.h"
#include "app/pages/ChangeLogPage.h"
#include "app/pages/PlanPage.h"
#include "app/pages/ReportPage.h"
#include "app/pages/ViewPage.h"
#include "app/pages/YearPage.h"
#include "app/session/DialogSeam.h"
#include "app/session/DienstbogenApplication.h"
#include "core/Clock.h"
#include "core/DayId.h"
#include "core/DayKind.h"
#include "core/GermanFormat.h"
#include "core/SetupFile.h"
#include "storage/ChangeLog.h"
#include "storage/DayDetails.h"
#include "storage/PlanBackup.h"
#include "storage/PlanDatabase.h"
#include "storage/PlanEntries.h"
#include "storage/WorkAccountReading.h"
#include "storage/WorkModelStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <QUndoStack>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Runs = 31;

// Dialogs answer without a window: the export goes to a fixed file, questions get Yes.
class BenchDialogs final : public DialogSeam
{
public:
    QString exportPath;
    QString folder;
    void showMessage(const QString&, const QString&) override {}
    bool askYesNo(const QString&, bool, Question) override { return true; }
    QString selectDirectory(const QString&, const QString&) override { return folder; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return exportPath; }
    QString openFileName(const QString&, const QString&, const QString&) override { return QString(); }
    std::optional<QString> askText(const QString&, const QString&) override { return std::nullopt; }
    AbsenceRange absenceRange;
    std::optional<AbsenceRange> askAbsenceRange(const AbsenceRange&) override { return absenceRange; }
    std::optional<QTime> askTime(const QString&, const QTime& proposed) override { return proposed; }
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

// The data end on 31 December 2049 and begin years before: 1950 for the hundred years of the default run, so that
// the account reckons with more years before today the more years there are.
QDate firstDayOfYears(int years)
{
    return QDate(2050 - years, 1, 1);
}

// The days of that many years, every identifier; every third day is a work day of two time blocks, and every
// fifteenth a half day, so that the readings join rows beside Plan on a third of the days. Gives the count.
qint64 fillYears(const QString& path, int years)
{
    PlanDatabase db(path);
    SQLite::Transaction transaction(db.connection());
    constexpr DayKind kinds[] = {DayKind::Work, DayKind::DayOff, DayKind::Sick, DayKind::Vacation, DayKind::None};
    const QDate first = firstDayOfYears(years);
    const qint64 count = first.daysTo(QDate(2050, 1, 1));
    for (qint64 i = 0; i < count; ++i) {
        const QDate day = first.addDays(i);
        PlanDayEntry v;
        v.Datum = day;
        v.Kennung = dayKindLetter(kinds[i % 5]);
        if (kinds[i % 5] == DayKind::Work) {
            v.VonZeit = QTime(7, 30);
            v.BisZeit = QTime(16, 0);
            v.Stunden = QStringLiteral("8,5");
            v.Taetigkeit = QStringLiteral("Büro Außendienst");
        }
        v.Bemerkung = QStringLiteral("Grüße an Jörg, Übergabe %1").arg(i);
        if (i % 3 == 0) {
            v.Kennung = dayKindLetter(DayKind::Work);
            v.blocks = {{QTime(7, 30), QTime(12, 0), 0}, {QTime(12, 45), QTime(16, 15), 0}};
            v.VonZeit = QTime(7, 30);
            v.BisZeit = QTime(16, 15);
            v.Stunden = QStringLiteral("8,0");
            v.Taetigkeit = QStringLiteral("Station, geteilter Dienst");
        }
        if (i % 15 == 1 && v.Kennung != dayKindLetter(DayKind::Vacation))
            v.secondHalf = DayKind::Vacation;
        db.saveEntry(v);
        DayDetails::write(db, v);
    }
    transaction.commit();
    return count;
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

// Medians of the fresh-process start-ups: time to the first paint and resident memory after it.
struct FreshStart
{
    double ms = 0;
    double rssKiB = 0;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The program's window, the empty and the text window in turns, so that a busy spell of the machine meets all
// three alike.
std::vector<FreshStart> measureFreshStarts(const std::vector<FirstPaintWindow>& windows)
{
    std::vector<std::vector<double>> ms(windows.size()), rss(windows.size());
    for (FirstPaintWindow window : windows)
        firstPaintInChild(window); // the system's caches warmed once, as medianMs does
    for (int i = 0; i < Runs; ++i)
        for (size_t w = 0; w < windows.size(); ++w) {
            const FirstPaintRun run = firstPaintInChild(windows[w]);
            ms[w].push_back(run.ms);
            rss[w].push_back(run.rssKiB);
        }
    std::vector<FreshStart> medians;
    for (size_t w = 0; w < windows.size(); ++w)
        medians.push_back({median(ms[w]), median(rss[w])});
    return medians;
}

QStringList headersOf(const QAbstractItemModel& model)
{
    QStringList headers;
    for (int col = 0; col < model.columnCount(); ++col)
        headers << model.headerData(col, Qt::Horizontal).toString();
    return headers;
}

struct Row
{
    QString operation;
    double median;
    QString floorName;
    double floor;
    const char* unit = "ms";
};

// Padded by characters, not bytes, so that the columns stay in line with umlauts.
QByteArray cell(const QString& text, int width)
{
    return text.leftJustified(width).toUtf8();
}

QByteArray value(double number, const char* unit)
{
    return QString::asprintf("%9.2f %-3s", number, unit).toUtf8();
}

// Medians of several kinds of work measured in turns, run after run, so that a busy spell of the machine meets
// each alike. A kind's prepare, when given, runs untimed before each of its runs.
struct Timed
{
    std::function<void()> work;
    std::function<void()> prepare;
};

std::vector<double> medianMsInTurns(const std::vector<Timed>& kinds)
{
    std::vector<std::vector<double>> times(kinds.size());
    for (const Timed& kind : kinds)
        kind.work(); // warm caches once, as medianMs does
    for (int i = 0; i < Runs; ++i)
        for (size_t k = 0; k < kinds.size(); ++k) {
            if (kinds[k].prepare)
                kinds[k].prepare();
            QElapsedTimer timer;
            timer.start();
            kinds[k].work();
            times[k].push_back(timer.nsecsElapsed() / 1e6);
        }
    std::vector<double> medians;
    for (std::vector<double>& kindTimes : times)
        medians.push_back(median(kindTimes));
    return medians;
}

// The years of data: those given after "--years", else a hundred; 0 when the number given is none of 1 to
// MaxYears.
constexpr int MaxYears = 2000;
int yearsAsked(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--years"));
    if (at < 0)
        return 100;
    bool ok = false;
    const int years = at + 1 < arguments.size() ? arguments[at + 1].toInt(&ok) : 0;
    return ok && years >= 1 && years <= MaxYears ? years : 0;
}

// The report page's report and its repaint.
void showReportOf(MainWindow& form)
{
    form.findChild<ReportPage*>(QStringLiteral("TabItem_Report"))->showReport();
    form.findChild<QAbstractItemView*>(QStringLiteral("StringGrid_Report"))->viewport()->repaint();
}

// The selects of what the report with the account reads: the month, the year, model and bookings, the year for
// the account, and the span from to to when valid.
void accountSelects(const QString& dbPath, const MonthCursor& shown, const QDate& from, const QDate& to)
{
    const char* sql = "SELECT Datum,Kennung,Stunden FROM Plan WHERE Datum BETWEEN ? AND ? ORDER BY Datum";
    bareSelect(dbPath, sql, shown.firstDay(), shown.firstDay().addMonths(1).addDays(-1));
    bareSelect(dbPath, sql, QDate(shown.year, 1, 1), QDate(shown.year, 12, 31));
    bareSelect(dbPath, "SELECT * FROM Arbeitszeitmodell WHERE GueltigAb BETWEEN ? AND ?", QDate(1, 1, 1),
               QDate(9999, 12, 31));
    bareSelect(dbPath, "SELECT * FROM Kontobuchung WHERE Datum BETWEEN ? AND ?", QDate(1, 1, 1), QDate(9999, 12, 31));
    // The account takes the shown year's days from the report's one select of the year.
    if (from.isValid())
        bareSelect(dbPath, sql, from, to);
}

// The report with the working-time account, a work model from the first of the years on, on the report page of
// form (the session's month shown): the account's first reading, by a reader that keeps nothing yet, against the
// select of every day it reads; the report shown again and again; after a day of the first year was changed,
// when the session reads that year again; and after the model was changed, when it reckons every year since the
// model began again. The floors are SQLite's selects of what each reads. suffix marks the rows of other data.
void measureAccount(MainWindow& form, const QString& dbPath, int years, const QString& suffix, std::vector<Row>& rows)
{
    form.showPage(PageId::Report);
    const MonthCursor shown = form.session().month();
    const QDate firstDay = firstDayOfYears(years);
    WorkModelVersionFields model;
    model.validFrom = firstDay;
    model.hours = {QStringLiteral("8,0"),
                   QStringLiteral("8,0"),
                   QStringLiteral("8,0"),
                   QStringLiteral("8,0"),
                   QStringLiteral("6,0"),
                   QString(),
                   QString()};
    model.vacationDays = QStringLiteral("30");
    PlanDatabase& database = form.session().database();
    saveWorkModelVersion(database, checkedWorkModelVersion(model));
    const auto showReport = [&] { showReportOf(form); };
    const QDate changedDay = firstDay.addDays(1);
    PlanDayEntry changedEntry = readPlanDay(database, changedDay).value();
    const HolidayRegion region = form.session().setup().Region;
    // A connection of its own, so that the notes of the days changed stay with the session's reader.
    PlanDatabase own(dbPath);
    const std::vector<double> account = medianMsInTurns({
        {[&] { WorkAccountReader().read(own, region, shown.year, Clock::today()); }, {}},
        {showReport, {}},
        {showReport,
         [&] {
             changedEntry.Stunden =
                 changedEntry.Stunden == QLatin1String("8,5") ? QStringLiteral("9,0") : QStringLiteral("8,5");
             savePlanEntry(database, changedEntry);
         }},
        {showReport,
         [&] {
             model.vacationDays =
                 model.vacationDays == QLatin1String("30") ? QStringLiteral("29") : QStringLiteral("30");
             saveWorkModelVersion(database, checkedWorkModelVersion(model), model.validFrom);
         }},
    });
    // What the first reading reads: the model, the bookings and the days from the model's start to the end of the
    // shown year, with their second halves, as the reader selects them.
    const double firstReadingFloor = medianMs([&] {
        bareSelect(dbPath, "SELECT * FROM Arbeitszeitmodell WHERE GueltigAb BETWEEN ? AND ?", QDate(1, 1, 1),
                   QDate(9999, 12, 31));
        bareSelect(dbPath, "SELECT * FROM Kontobuchung WHERE Datum BETWEEN ? AND ?", QDate(1, 1, 1),
                   QDate(9999, 12, 31));
        bareSelect(dbPath,
                   "SELECT Plan.Datum, Plan.Kennung, Plan.Stunden, Halbtag.Kennung FROM Plan LEFT JOIN Halbtag ON "
                   "Halbtag.Datum = Plan.Datum WHERE Plan.Datum BETWEEN ? AND ? ORDER BY Plan.Datum",
                   firstDay, QDate(shown.year, 12, 31));
    });
    const double accountFloor = medianMs([&] { accountSelects(dbPath, shown, QDate(), QDate()); });
    const double accountFloorDayChanged =
        medianMs([&] { accountSelects(dbPath, shown, firstDay, QDate(firstDay.year(), 12, 31)); });
    rows.push_back({QStringLiteral("Konto, erstes Lesen") + suffix, account[0],
                    QStringLiteral("Select der Tage ab %1").arg(firstDay.year()), firstReadingFloor});
    rows.push_back({QStringLiteral("Auswertung mit Konto") + suffix, account[1],
                    QStringLiteral("SQLite-Abfragen des Jahres"), accountFloor});
    rows.push_back({QStringLiteral("Konto, Tag %1 geändert").arg(firstDay.year()) + suffix, account[2],
                    QStringLiteral("dazu Abfrage von %1").arg(firstDay.year()), accountFloorDayChanged});
    rows.push_back({QStringLiteral("Konto, Modell geändert") + suffix, account[3],
                    QStringLiteral("SQLite-Abfragen des Jahres"), accountFloor});
}

// The rows that read the account, on data of that many years in a home folder of their own, with a window of
// their own on it showing the month shown.
void measureAccountOverYears(DialogSeam& dialogs, int years, const MonthCursor& shown, std::vector<Row>& rows)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    const QString documents = home.filePath(QStringLiteral("Documents"));
    QDir().mkpath(documents);
    const QString dbPath = documents + QStringLiteral("/Dienstbogen.dbs");
    fillYears(dbPath, years);
    writeSetupFile(documents + QStringLiteral("/Dienstbogen.set"),
                   PlanSetup{true, true, HolidayRegion::AllStates, true});
    MainWindow form(dialogs);
    form.show();
    waitForPaint(&form);
    form.session().setMonth(shown.year, shown.month);
    measureAccount(form, dbPath, years, QStringLiteral(", %1 J.").arg(years), rows);
}

// Backup and restore of the database at dbPath, to and from a folder in home, while a connection of the
// program stays open on it, against their floors.
void measureBackupAndRestore(const QString& dbPath, const QTemporaryDir& home, std::vector<Row>& rows)
{
    const QString backupFolder = home.filePath(QStringLiteral("Sicherung"));
    QDir().mkpath(backupFolder);
    const QString backupFile = PlanBackup::backupFilePath(backupFolder);
    PlanBackup::backupDatabase(dbPath, backupFolder);
    // Backup and restore write their copy durably; the first floor does the same with the system's tools.
    const QString copyTarget = home.filePath(QStringLiteral("Kopie.dbs"));
    // SQLite's own shell copies the same file through the same online backup, without any check, and the copy
    // is synced as above. Its backup goes to a new file each time, as the program's goes to its temporary file;
    // its restore writes into the live file, with its journal, while the program's connection stays open.
    const QString shellCopy = home.filePath(QStringLiteral("Shell.dbs"));
    const std::vector<double> medians = medianMsInTurns({
        {[&] { PlanBackup::backupDatabase(dbPath, backupFolder); }, {}},
        {[&] { PlanBackup::restoreDatabase(backupFolder, dbPath); }, {}},
        {[&] {
             QProcess::execute(QStringLiteral("cp"), {dbPath, copyTarget});
             QProcess::execute(QStringLiteral("sync"), {copyTarget});
         },
         {}},
        {[&] {
             QProcess::execute(QStringLiteral("sqlite3"), {dbPath, QStringLiteral(".backup '%1'").arg(shellCopy)});
             QProcess::execute(QStringLiteral("sync"), {shellCopy});
         },
         [&] { QFile::remove(shellCopy); }},
        {[&] {
             QProcess::execute(QStringLiteral("sqlite3"), {dbPath, QStringLiteral(".restore '%1'").arg(backupFile)});
             QProcess::execute(QStringLiteral("sync"), {dbPath});
         },
         {}},
    });
    const double backup = medians[0], restore = medians[1], durableCopy = medians[2];
    rows.push_back({QStringLiteral("Datensicherung"), backup, QStringLiteral("cp und sync der Datei"), durableCopy});
    rows.push_back({QStringLiteral("Datensicherung"), backup, QStringLiteral("sqlite3 .backup und sync"), medians[3]});
    rows.push_back(
        {QStringLiteral("Wiederherstellung"), restore, QStringLiteral("cp und sync der Datei"), durableCopy});
    rows.push_back(
        {QStringLiteral("Wiederherstellung"), restore, QStringLiteral("sqlite3 .restore und sync"), medians[4]});
    // A restore first keeps the live file the way a backup copies it, so its floor is the shell's backup of
    // the live file followed by its restore.
    rows.push_back({QStringLiteral("Wiederherstellung"), restore, QStringLiteral("sqlite3 .backup+.restore"),
                    medians[3] + medians[4]});
}

// A save with its row of the change log (which also dates the day's recording) against the same save without it, as
// it was before the log; then the page "Änderungen" of one month over a log of 100 years of daily changes, against the
// select of its rows.
void measureChangeLog(MainWindow& form, const QString& dbPath, std::vector<Row>& rows)
{
    PlanDatabase& database = form.session().database();
    // The first day of the data (1 January 1950 in the hundred years), a work day of two blocks.
    const QDate firstDay = QDate::fromString(
        QString::fromStdString(database.connection().execAndGet("SELECT MIN(Datum) FROM Plan").getString()),
        Qt::ISODate);
    PlanDayEntry entry = readPlanDay(database, firstDay).value();
    const auto changeHours = [&] {
        entry.Stunden = entry.Stunden == QLatin1String("8,5") ? QStringLiteral("9,0") : QStringLiteral("8,5");
    };
    const std::vector<double> saves = medianMsInTurns({
        {[&] {
             changeHours();
             savePlanEntry(database, entry);
         },
         {}},
        {[&] {
             changeHours();
             // The save as it was: the check of the row under the day's ID, the row, the day's details.
             database.writeAtomically([&] {
                 static_cast<void>(database.storedDatum(DayId(entry.Datum)));
                 database.saveEntry(entry);
                 DayDetails::write(database, entry);
             });
         },
         {}},
    });
    rows.push_back({QStringLiteral("Tag speichern"), saves[0], QStringLiteral("ohne Protokollzeile"), saves[1]});

    {
        SQLite::Transaction transaction(database.connection());
        for (int i = 0; i < 36525; ++i) {
            PlanDayEntry after = entry;
            after.Datum = QDate(1950, 1, 1).addDays(i);
            ChangeLog::append(database.connection(),
                              {QStringLiteral("Eintrag %1 speichern").arg(GermanFormat::shortDate(after.Datum)),
                               after.Datum, entry, after});
        }
        transaction.commit();
    }
    form.session().setMonth(2000, 3);
    form.showPage(PageId::Changes);
    waitForPaint(&form);
    auto* page = form.findChild<ChangeLogPage*>(QStringLiteral("TabItem_Aenderungen"));
    auto* list = form.findChild<QTableView*>(QStringLiteral("StringGrid_Aenderungen"));
    const double month = medianMs([&] {
        page->showChanges();
        list->viewport()->repaint();
    });
    const double select = medianMs([&] {
        bareSelect(dbPath, "SELECT * FROM Aenderung WHERE Datum BETWEEN ? AND ? OR Datum IS NULL ORDER BY ID DESC",
                   QDate(2000, 3, 1), QDate(2000, 3, 31));
    });
    rows.push_back(
        {QStringLiteral("Änderungen eines Monats"), month, QStringLiteral("Select des Monats (36525 Zeilen)"), select});
}

void printRows(const std::vector<Row>& rows)
{
    std::printf("%s%s   %s%s %8s\n", cell(QStringLiteral("Vorgang"), 32).constData(),
                cell(QStringLiteral("   Median"), 13).constData(), cell(QStringLiteral("Untergrenze"), 26).constData(),
                cell(QStringLiteral("   Median"), 13).constData(), "Faktor");
    for (const Row& row : rows)
        std::printf("%s%s   %s%s %8.2f\n", cell(row.operation, 32).constData(), value(row.median, row.unit).constData(),
                    cell(row.floorName, 26).constData(), value(row.floor, row.unit).constData(),
                    row.median / row.floor);
}

} // namespace

int main(int argc, char** argv)
{
    if (isFirstPaintChild(argc, argv))
        return runFirstPaintChild(argc, argv);

    QTemporaryDir home;
    // The children started for the start-up inherit the folder and with it the database.
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_DOCUMENTS_DIR");
    DienstbogenApplication app(argc, argv);
    BenchDialogs dialogs;
    app.setDialogs(&dialogs);

    const QString documents = home.filePath(QStringLiteral("Documents"));
    QDir().mkpath(documents);
    const QString dbPath = documents + QStringLiteral("/Dienstbogen.dbs");
    const int years = yearsAsked(app.arguments());
    if (years == 0) {
        std::fprintf(stderr, "--years braucht eine Zahl von 1 bis %d.\n", MaxYears);
        return 2;
    }
    const qint64 entryCount = fillYears(dbPath, years);
    writeSetupFile(documents + QStringLiteral("/Dienstbogen.set"),
                   PlanSetup{true, true, HolidayRegion::AllStates, true});

    std::vector<Row> rows;

    // "--backup" measures only backup and restore, with a connection of the program open on the file.
    if (app.arguments().contains(QStringLiteral("--backup"))) {
        PlanDatabase program(dbPath);
        measureBackupAndRestore(dbPath, home, rows);
        printRows(rows);
        std::printf("(Mediane aus %d Läufen, abwechselnd; %d Kerne, 36525 Einträge, Zeitblöcke an jedem dritten Tag)\n",
                    Runs, QThread::idealThreadCount());
        app.setDialogs(nullptr);
        return 0;
    }

    // "--log" measures only the save with its row of the change log and the page "Änderungen".
    if (app.arguments().contains(QStringLiteral("--log"))) {
        MainWindow form(dialogs);
        form.show();
        waitForPaint(&form);
        measureChangeLog(form, dbPath, rows);
        printRows(rows);
        std::printf("(Mediane aus %d Läufen, abwechselnd; %d Kerne, 36525 Einträge)\n", Runs,
                    QThread::idealThreadCount());
        app.setDialogs(nullptr);
        return 0;
    }

    const std::vector<FreshStart> fresh = measureFreshStarts(
        {FirstPaintWindow::Program, FirstPaintWindow::EmptyMainWindow, FirstPaintWindow::TextMainWindow});
    const FreshStart& program = fresh[0];
    const FreshStart& empty = fresh[1];
    const FreshStart& text = fresh[2];
    rows.push_back(
        {QStringLiteral("Start bis erstes Bild"), program.ms, QStringLiteral("leeres QMainWindow"), empty.ms});
    rows.push_back(
        {QStringLiteral("Start bis erstes Bild"), program.ms, QStringLiteral("QMainWindow mit Textzeile"), text.ms});

    // The same start again and again in this process: everything loaded once is loaded already.
    const double startup = medianMs([&] {
        MainWindow form(dialogs);
        form.show();
        waitForPaint(&form);
    });
    const double emptyWindow = medianMs([] {
        QMainWindow window;
        window.resize(774, 563);
        window.show();
        waitForPaint(&window);
    });
    rows.push_back(
        {QStringLiteral("Start, wiederholt"), startup, QStringLiteral("leeres QMainWindow, wdh."), emptyWindow});

    MainWindow form(dialogs);
    form.show();
    waitForPaint(&form);
    const PlanSetup& setup = form.session().setup();
    form.showPage(PageId::Plan);
    auto* planPage = form.findChild<PlanPage*>(QStringLiteral("TabItem_Plan"));
    auto* planNext = form.findChild<QToolButton*>(QStringLiteral("btnPlanNext"));
    auto* planGrid = form.findChild<QTableView*>(QStringLiteral("StringGrid_Plan"));

    // The months the switch will show (one to warm up, then one per run), as the grid shows them.
    std::vector<ReadyRows> switchedMonths;
    for (int i = 1; i <= Runs + 1; ++i) {
        form.session().setMonth(2000 + (i / 12), i % 12 + 1);
        planPage->showMonth();
        switchedMonths.push_back(planCells(*planGrid->model(), setup));
    }
    form.session().setMonth(2000, 1);
    planPage->showMonth();
    waitForPaint(&form);

    const double monthSwitch = medianMs([&] {
        planNext->click();
        planGrid->viewport()->repaint();
    });
    const double indexedSelect =
        medianMs([&] { bareSelect(dbPath, PlanDatabase::PlanMonthSql, QDate(2000, 3, 1), QDate(2000, 3, 31)); });
    rows.push_back(
        {QStringLiteral("Monatswechsel Plan"), monthSwitch, QStringLiteral("Plan-Abfrage mit Index"), indexedSelect});

    ReadyCellsModel planFloorModel(headersOf(*planGrid->model()), planGrid->model()->columnCount());
    const std::unique_ptr<QTableView> planFloor = lookalikeGrid(*planGrid, &planFloorModel);
    planFloorModel.setRows(switchedMonths.back());
    planFloor->show();
    waitForPaint(planFloor.get());
    size_t nextMonth = 0;
    const double planQtOnly = medianMs([&] {
        planFloorModel.setRows(switchedMonths[nextMonth++ % switchedMonths.size()]);
        planFloor->viewport()->repaint();
    });
    planFloor->hide();
    rows.push_back(
        {QStringLiteral("Monatswechsel Plan"), monthSwitch, QStringLiteral("Qt-Tabelle aus Speicher"), planQtOnly});

    form.showPage(PageId::View);
    auto* viewPage = form.findChild<ViewPage*>(QStringLiteral("TabItem_View"));
    auto* viewGrid = form.findChild<QTableView*>(QStringLiteral("StringGrid_View"));
    const double overview = medianMs([&] {
        viewPage->showOverview();
        viewGrid->viewport()->repaint();
    });
    const MonthCursor shown = form.session().month();
    const double overviewSelect = medianMs([&] {
        bareSelect(dbPath, "SELECT * FROM Plan WHERE Datum BETWEEN ? AND ? ORDER BY Datum", shown.firstDay(),
                   shown.firstDay().addMonths(1).addDays(-1));
    });
    rows.push_back(
        {QStringLiteral("Übersicht Monat"), overview, QStringLiteral("SQLite-Übersichtsabfrage"), overviewSelect});

    const ReadyRows cards = overviewCells(*static_cast<const OverviewModel*>(viewGrid->model()), setup);
    ReadyCellsModel viewFloorModel({}, 1);
    const std::unique_ptr<QTableView> viewFloor = lookalikeGrid(*viewGrid, &viewFloorModel);
    viewFloorModel.setRows(cards);
    viewFloor->show();
    waitForPaint(viewFloor.get());
    const double viewQtOnly = medianMs([&] {
        viewFloorModel.setRows(cards);
        viewFloor->viewport()->repaint();
    });
    viewFloor->hide();
    rows.push_back(
        {QStringLiteral("Übersicht Monat"), overview, QStringLiteral("Qt-Tabelle aus Speicher"), viewQtOnly});

    form.showPage(PageId::Report);
    auto* reportPage = form.findChild<ReportPage*>(QStringLiteral("TabItem_Report"));
    auto* reportGrid = form.findChild<QAbstractItemView*>(QStringLiteral("StringGrid_Report"));
    const double report = medianMs([&] {
        reportPage->showReport();
        reportGrid->viewport()->repaint();
    });
    const double reportSelects = medianMs([&] {
        const char* sql = "SELECT Datum,Kennung,Stunden FROM Plan WHERE Datum BETWEEN ? AND ? ORDER BY Datum";
        bareSelect(dbPath, sql, shown.firstDay(), shown.firstDay().addMonths(1).addDays(-1));
        bareSelect(dbPath, sql, QDate(shown.year, 1, 1), QDate(shown.year, 12, 31));
    });
    rows.push_back({QStringLiteral("Auswertung Monat und Jahr"), report, QStringLiteral("SQLite-Auswertungsabfragen"),
                    reportSelects});

    measureAccount(form, dbPath, years, QString(), rows);
    // Ten thousand bookings, more than a working life makes: the report reads every one of them with the account.
    // They go again before the year page, so that its rows measure what they always did.
    {
        SQLite::Database bookings(dbPath.toStdString(), SQLite::OPEN_READWRITE);
        SQLite::Transaction transaction(bookings);
        SQLite::Statement insert(bookings, "INSERT INTO Kontobuchung (Datum, Art, Wert, Text) VALUES (?, ?, ?, ?)");
        for (int i = 0; i < 10000; ++i) {
            insert.bind(1, QDate(1950, 1, 1).addDays(qint64(i) * 3).toString(Qt::ISODate).toStdString());
            insert.bind(2, i % 5 == 0 ? "U" : "S");
            insert.bind(3, i % 5 == 0 ? "0,5" : "1,25");
            insert.bind(4, "Buchung");
            insert.exec();
            insert.reset();
        }
        transaction.commit();
    }
    // Shown again and again the session keeps the bookings; after a booking was changed it reads them all again.
    PlanDatabase& database = form.session().database();
    const auto showReport = [&] { showReportOf(form); };
    AccountBooking changedBooking{0, QDate(2020, 1, 1), BookingKind::Hours, 1.0, QString()};
    changedBooking.id = saveAccountBooking(database, changedBooking);
    const std::vector<double> manyBookings = medianMsInTurns({
        {showReport, {}},
        {showReport,
         [&] {
             changedBooking.value = changedBooking.value == 1.0 ? 2.0 : 1.0;
             saveAccountBooking(database, changedBooking);
         }},
    });
    const double manyBookingsFloor =
        medianMs([&] { accountSelects(dbPath, form.session().month(), QDate(), QDate()); });
    rows.push_back({QStringLiteral("Konto, 10 000 Buchungen"), manyBookings[0],
                    QStringLiteral("SQLite-Abfragen des Jahres"), manyBookingsFloor});
    rows.push_back({QStringLiteral("Konto, Buchung geändert"), manyBookings[1],
                    QStringLiteral("SQLite-Abfragen des Jahres"), manyBookingsFloor});
    SQLite::Database(dbPath.toStdString(), SQLite::OPEN_READWRITE).exec("DELETE FROM Kontobuchung");

    // The year page: entered from the start page, and moved on by a year, each with its first picture.
    form.session().setMonth(1960, 1);
    form.showPage(PageId::Year);
    auto* yearPage = form.findChild<YearPage*>(QStringLiteral("TabItem_Year"));
    auto* yearNext = form.findChild<QToolButton*>(QStringLiteral("btnYearNext"));
    auto* yearContent = form.findChild<QWidget*>(QStringLiteral("VertScrollBox_YearContent"));
    auto* yearCalendar = form.findChild<QTableView*>(QStringLiteral("StringGrid_YearCalendar"));
    auto* yearFigures = form.findChild<QTableView*>(QStringLiteral("StringGrid_YearFigures"));
    waitForPaint(&form);
    const double yearOpen = medianMs([&] {
        form.showPage(PageId::Start);
        form.showPage(PageId::Year);
        yearContent->repaint();
    });
    const double yearSwitch = medianMs([&] {
        yearNext->click();
        yearContent->repaint();
    });
    const double yearSelect = medianMs([&] {
        bareSelect(dbPath, "SELECT * FROM Plan WHERE Datum BETWEEN ? AND ? ORDER BY Datum", QDate(1990, 1, 1),
                   QDate(1990, 12, 31));
    });
    std::vector<std::pair<ReadyRows, ReadyRows>> shownYears;
    for (int year = 1960; year <= 1960 + Runs + 1; ++year) {
        yearPage->showYear(year);
        shownYears.emplace_back(yearCalendarCells(*yearCalendar->model()), yearFigureCells(*yearFigures->model()));
    }
    YearFloorWindow yearFloor(*yearCalendar, *yearFigures);
    yearFloor.show();
    waitForPaint(&yearFloor);
    size_t nextYear = 0;
    const double yearQtOnly = medianMs([&] {
        const auto& [calendarCells, figureCells] = shownYears[nextYear++ % shownYears.size()];
        yearFloor.refill(calendarCells, figureCells);
    });
    yearFloor.hide();
    rows.push_back(
        {QStringLiteral("Jahresübersicht öffnen"), yearOpen, QStringLiteral("SQLite-Jahresabfrage"), yearSelect});
    rows.push_back(
        {QStringLiteral("Jahresübersicht öffnen"), yearOpen, QStringLiteral("Qt-Tabellen aus Speicher"), yearQtOnly});
    rows.push_back({QStringLiteral("Jahreswechsel"), yearSwitch, QStringLiteral("SQLite-Jahresabfrage"), yearSelect});
    rows.push_back(
        {QStringLiteral("Jahreswechsel"), yearSwitch, QStringLiteral("Qt-Tabellen aus Speicher"), yearQtOnly});

    form.showPage(PageId::Plan);
    dialogs.exportPath = home.filePath(QStringLiteral("Plan.csv"));
    const double exportCsv = medianMs([&] { planPage->exportCsv(false); });
    // The exports write durably (the file synced, then its folder); so does the floor, a file of the same bytes
    // without the temporary file and the rename.
    const auto durableWriteOf = [&](const QString& written) {
        QFile exported(written);
        exported.open(QIODevice::ReadOnly);
        const QByteArray bytes = exported.readAll();
        const QString plainPath = home.filePath(QStringLiteral("Plain"));
        return medianMs([&] {
            QFile plain(plainPath);
            plain.open(QIODevice::WriteOnly | QIODevice::Truncate);
            plain.write(bytes);
            plain.flush();
            ::fsync(plain.handle());
            const int folder = ::open(QFile::encodeName(home.path()).constData(), O_RDONLY | O_DIRECTORY);
            ::fsync(folder);
            ::close(folder);
        });
    };
    rows.push_back({QStringLiteral("CSV-Export Monat"), exportCsv, QStringLiteral("gleich große Datei, fsync"),
                    durableWriteOf(dialogs.exportPath)});

    // A year as a spreadsheet: the year read, its summary and twelve month sheets made and the file written whole.
    yearPage->showYear(1990);
    dialogs.exportPath = home.filePath(QStringLiteral("Jahr.xlsx"));
    const double exportYear = medianMs([&] { yearPage->saveYearAsSpreadsheet(); });
    rows.push_back({QStringLiteral("Tabelle eines Jahres"), exportYear, QStringLiteral("gleich große Datei, fsync"),
                    durableWriteOf(dialogs.exportPath)});

    // Three weeks of vacation after the century's entries, taken back before each run; the plan shows the month. The
    // floor writes the same fifteen rows in one durable transaction of a connection of its own.
    const QDate vacationStart(2050, 3, 7);
    dialogs.absenceRange = {vacationStart, vacationStart.addDays(20), DayKind::Vacation};
    form.session().setMonth(2050, 3);
    planPage->showMonth();
    QAction* absenceAction = nullptr;
    for (QAction* action : planPage->actions())
        if (action->text() == QStringLiteral("Urlaub eintragen…"))
            absenceAction = action;
    QUndoStack& undoStack = form.session().undoStack();
    const double absenceRange = medianMs(
        [&] {
            absenceAction->trigger();
            planGrid->viewport()->repaint();
        },
        [&] { undoStack.undo(); });
    undoStack.undo();
    {
        SQLite::Database plain(dbPath.toStdString(), SQLite::OPEN_READWRITE);
        plain.exec("PRAGMA synchronous = EXTRA");
        SQLite::Statement insert(plain, "INSERT INTO Plan (ID, Datum, Farbe, Kennung, VonZeit, BisZeit, Stunden, "
                                        "Taetigkeit, Bemerkung) VALUES (?, ?, '', 'U', '00:00', '00:00', '', '', '')");
        const double plainRange = medianMs(
            [&] {
                SQLite::Transaction transaction(plain, SQLite::TransactionBehavior::IMMEDIATE);
                for (int day = 0; day < 21; ++day) {
                    const QDate date = vacationStart.addDays(day);
                    if (date.dayOfWeek() > Qt::Friday)
                        continue;
                    insert.reset();
                    insert.bind(1, date.toString(QStringLiteral("ddMMyyyy")).toStdString());
                    insert.bind(2, date.toString(QStringLiteral("yyyy-MM-dd")).toStdString());
                    insert.exec();
                }
                transaction.commit();
            },
            [&] { plain.exec("DELETE FROM Plan WHERE Datum >= '2050-01-01'"); });
        plain.exec("DELETE FROM Plan WHERE Datum >= '2050-01-01'");
        rows.push_back({QStringLiteral("Urlaub 3 Wochen eintragen"), absenceRange,
                        QStringLiteral("15 Zeilen, eine Transaktion"), plainRange});
    }

    measureBackupAndRestore(dbPath, home, rows);
    measureChangeLog(form, dbPath, rows);
    // The rows that read the account once more on three hundred years, to show what grows with the years.
    if (years == 100)
        measureAccountOverYears(dialogs, 300, shown, rows);

    rows.push_back({QStringLiteral("Speicher nach dem Start"), program.rssKiB / 1024,
                    QStringLiteral("leeres QMainWindow"), empty.rssKiB / 1024, "MiB"});
    rows.push_back({QStringLiteral("Speicher nach dem Start"), program.rssKiB / 1024,
                    QStringLiteral("QMainWindow mit Textzeile"), text.rssKiB / 1024, "MiB"});

    printRows(rows);
    std::printf("(Mediane aus %d Läufen; Start und Speicher je Lauf in einem neuen Prozess; %d Kerne, %lld Einträge, "
                "Zeitblöcke an jedem dritten Tag)\n",
                Runs, QThread::idealThreadCount(), static_cast<long long>(entryCount));
    app.setDialogs(nullptr);
    return 0;
}
