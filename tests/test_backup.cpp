// Backup and restore of the plan database on real files, with the program's own connection open throughout.

#include "PinnedClock.h"
#include "TestFiles.h"
#include "ThrownText.h"
#include "WindowsSkip.h"
#include "storage/AccountTables.h"
#include "storage/DayDetails.h"
#include "storage/OpenBlock.h"
#include "storage/PlanBackup.h"
#include "storage/RecordingTimes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#if defined(Q_OS_LINUX)
#include <sys/mount.h>
#endif

namespace {

// There is no closing semicolon, so test rows can append further statements as "%1; CREATE ...".
// Table, column order and plain constraints are the form the restore accepts; the refused rows
// below depart from it in one respect, such as a column, an index or a trigger.
const char* const CreatePlanSql =
    "CREATE TABLE IF NOT EXISTS Plan (ID VARCHAR(8) PRIMARY KEY,Datum DATE,Farbe VARCHAR(10),Kennung VARCHAR(1),"
    "VonZeit TIME,BisZeit TIME,Stunden VARCHAR(5),Taetigkeit VARCHAR(50),Bemerkung VARCHAR(50))";
// The columns not bound are written as empty text, not NULL, and Kennung is 'A' in each row. A
// table with CHECK (Farbe <> '') would therefore refuse this insert, and one with a UNIQUE Kennung
// would refuse the second row.
const char* const InsertSql = "INSERT INTO Plan (ID, Datum, Farbe, Kennung, VonZeit, BisZeit, Stunden, Taetigkeit, "
                              "Bemerkung) VALUES (:ID, '', '', 'A', '', '', '', '', :Bemerkung)";

// A plain INSERT: a second row with the same ID breaks the primary key and throws from exec().
// Outside a transaction the row is committed when exec() returns, so other connections to the file
// see it at once.
void addDay(SQLite::Database& db, const char* id, const char* remark)
{
    SQLite::Statement insert(db, InsertSql);
    insert.bind(":ID", id);
    insert.bind(":Bemerkung", remark);
    insert.exec();
}

// "ID Bemerkung" of every row, ordered by ID.
QStringList storedDays(SQLite::Database& db)
{
    QStringList days;
    // The statement is local and finalised on return, so it leaves no read lock behind that could
    // stand in the way of a restore or backup that follows on the same file.
    SQLite::Statement select(db, "SELECT ID, Bemerkung FROM Plan ORDER BY ID");
    while (select.executeStep())
        days << QString::fromStdString(select.getColumn(0).getString() + " " + select.getColumn(1).getString());
    return days;
}

QStringList storedDays(const QString& path)
{
    // A connection of its own shows what is committed in the file, not what another connection
    // holds in its cache. Read-only also means that a missing file throws here instead of being
    // created empty.
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    return storedDays(db);
}

// The verdict of SQLite's quick_check or integrity_check on the file at path.
std::string checkVerdict(const QString& path, const char* pragma)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    return db.execAndGet(std::string("PRAGMA ") + pragma).getString();
}

// A Dienstbogen database whose table and one of its indexes disagree: in the table's page one bit of a row's date is
// flipped ("2014-05-02" becomes "2014-05-03"), the index still holds the old value. SQLite's quick check passes the
// file, its integrity check does not. By default the table is Plan and the index its month index.
struct IndexMismatch
{
    const char* table = "Plan";
    const char* schemaAndRows =
        "CREATE INDEX PlanDatum ON Plan (Datum); "
        "INSERT INTO Plan (ID, Datum, Kennung, Bemerkung) VALUES ('01052014', '2014-05-01', 'A', 'eins'), "
        "('02052014', '2014-05-02', 'A', 'zwei'), ('03052014', '2014-05-03', 'A', 'drei')";
};

void writeIndexMismatch(const QString& path, const IndexMismatch& mismatch = {})
{
    int tablePage = 0;
    int pageSize = 0;
    {
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(CreatePlanSql);
        db.exec(mismatch.schemaAndRows);
        SQLite::Statement root(db, "SELECT rootpage FROM sqlite_master WHERE name = ?");
        root.bind(1, mismatch.table);
        QVERIFY(root.executeStep());
        tablePage = root.getColumn(0).getInt();
        pageSize = db.execAndGet("PRAGMA page_size").getInt();
    }
    QByteArray bytes = bytesOf(path);
    const qsizetype page = qsizetype(tablePage - 1) * pageSize;
    const qsizetype at = bytes.indexOf("2014-05-02", page);
    QVERIFY(at >= page && at + 10 <= page + pageSize);
    bytes[at + 9] = char(bytes[at + 9] ^ 0x01); // "2014-05-03"
    writeFile(path, bytes);
    QCOMPARE(checkVerdict(path, "quick_check"), std::string("ok"));
    QVERIFY(checkVerdict(path, "integrity_check") != "ok");
}

// The time blocks and their key disagree.
const IndexMismatch BlocksMismatch{
    "Zeitblock", "CREATE TABLE Zeitblock (Datum DATE,Nr INTEGER,VonZeit TIME,BisZeit TIME,Pause VARCHAR(4),"
                 "PRIMARY KEY (Datum,Nr)); INSERT INTO Zeitblock VALUES ('2014-05-01', 0, '08:00', '12:00', '0'), "
                 "('2014-05-02', 0, '08:00', '12:00', '0'), ('2014-05-04', 0, '08:00', '12:00', '0')"};
// A table of another program and its index disagree: the file is damaged all the same.
const IndexMismatch ForeignMismatch{
    "Termine", "CREATE TABLE Termine (Tag TEXT, Text TEXT); CREATE INDEX TermineTag ON Termine (Tag); "
               "INSERT INTO Termine VALUES ('2014-05-01', 'a'), ('2014-05-02', 'b'), ('2014-05-04', 'c')"};

// Rows of about 2 KB each, so that a few hundred make a file of some hundred kilobytes.
void addBulkyDays(SQLite::Database& db, int count)
{
    // The recursive query counts from 1 to count, and hex() turns 1000 random bytes into 2000
    // characters, so 300 rows take about 600 KB. IDs run from 'B0000001', eight characters that do
    // not collide with the date IDs, but a second call on the same table would collide with the
    // first. One statement means one transaction.
    SQLite::Statement insert(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                 "INSERT INTO Plan (ID, Datum, Farbe, Kennung, VonZeit, BisZeit, Stunden, "
                                 "Taetigkeit, Bemerkung) SELECT printf('B%07d', i), '', '', 'A', '', '', '', '', "
                                 "hex(randomblob(1000)) FROM n");
    insert.bind(1, count);
    insert.exec();
}

// Every file below folder with its bytes, to see that a failed copy left the folder as it was.
QMap<QString, QByteArray> folderContents(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    for (const QFileInfo& entry :
         QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.isDir()) {
            contents.insert(entry.fileName() + QLatin1Char('/'), QByteArray());
            const QMap<QString, QByteArray> inner = folderContents(entry.filePath());
            for (auto it = inner.begin(); it != inner.end(); ++it)
                contents.insert(entry.fileName() + QLatin1Char('/') + it.key(), it.value());
        } else {
            contents.insert(entry.fileName(), bytesOf(entry.filePath()));
        }
    }
    return contents;
}

// A small file system of its own (tmpfs), to make a disk really full or really read-only.
// Mounting needs the right to mount; where the test lacks it, it skips. Windows has no tmpfs: there the tests that
// need one skip.
#if defined(Q_OS_LINUX)
class SmallDisk
{
public:
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }

    // Empty text on success, otherwise why the disk could not be mounted.
    QString mount(const QString& folder, const char* size)
    {
        QDir().mkpath(folder);
        m_folder = QFile::encodeName(folder);
        const QByteArray options = QByteArray("size=") + size;
        if (::mount("tmpfs", m_folder.constData(), "tmpfs", 0, options.constData()) != 0)
            return QString::fromLocal8Bit(std::strerror(errno));
        m_mounted = true;
        return QString();
    }

    // Fails while a file on the disk is open for writing.
    bool makeReadOnly()
    {
        return ::mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};
#else
class SmallDisk
{
public:
    QString mount(const QString&, const char*) { return QStringLiteral("no tmpfs on this system"); }
    bool makeReadOnly() { return false; }
};
#endif

} // namespace

class TestBackup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void backupLandsInsideFolder_data();
    void backupLandsInsideFolder();
    void secondBackupReplacesFirst();
    void restoreReachesOpenConnection();
    void refusedRestoreKeepsLiveDatabase_data();
    void refusedRestoreKeepsLiveDatabase();
    void restoreAcceptsDienstbogenDatabases_data();
    void restoreAcceptsDienstbogenDatabases();
    void restoreOfWalFileKeepsTheLiveJournalMode_data();
    void restoreOfWalFileKeepsTheLiveJournalMode();
    void failedRestoreWriteKeepsLiveDatabase_data();
    void failedRestoreWriteKeepsLiveDatabase();
    void restoreFromHalfWrittenBackupIsReportedIncomplete();
    void restoreKeepsADamagedLiveFileAsItIs();
    void everyRestoreKeepsACopyOfItsOwn();
    void failedBackupKeepsTheOldOne_data();
    void failedBackupKeepsTheOldOne();
    void backupReplacesWhatACrashLeft_data();
    void backupReplacesWhatACrashLeft();

private:
    // With an empty name this gives the temporary directory itself, which
    // backupLandsInsideFolder() uses to list its top level.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Returns why a small disk cannot be mounted at folder, or the empty text when it is mounted.
    QString mountSmallDisk(const QString& folder, const char* size);
    // Checks inside it return from the helper alone, so a caller has to ask
    // QTest::currentTestFailed() afterwards. The backup file must not exist yet, because
    // QFile::copy() does not overwrite.
    void leaveHalfWrittenBackup(const QString& folder);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_liveFolder;
    QString m_livePath;
    QString m_backupFolder;
    // The program's own connection to the live file: default locking, journal_mode DELETE.
    std::unique_ptr<SQLite::Database> m_program;
    std::unique_ptr<SmallDisk> m_disk;
    // The kept copies are named by the program's clock.
    PinnedClock m_clock{QDateTime(QDate(2027, 1, 2), QTime(10, 15))};
};

// Lays out two folders side by side, one for the live file and one standing in for the backup
// medium, and fills the live file with two days. Several tests count on exactly these two rows.
void TestBackup::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_liveFolder = path(QStringLiteral("Dokumente"));
    m_backupFolder = path(QStringLiteral("USB-Stick"));
    QVERIFY(QDir().mkpath(m_liveFolder));
    QVERIFY(QDir().mkpath(m_backupFolder));
    m_livePath = m_liveFolder + QStringLiteral("/Dienstbogen.dbs");

    m_program =
        std::make_unique<SQLite::Database>(m_livePath.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    m_program->exec(CreatePlanSql);
    addDay(*m_program, "01052014", "Frühschicht");
    addDay(*m_program, "02052014", "Spätschicht");
}

// The order matters: the connection closes its file first, then the disk that may hold this file
// is unmounted, and last the directory with the mount point is removed. Resetting a pointer that
// is null does nothing.
void TestBackup::cleanup()
{
    m_program.reset();
    m_disk.reset();
    m_dir.reset();
}

void TestBackup::backupLandsInsideFolder_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("without delimiter") << QString();
    QTest::newRow("with delimiter") << QStringLiteral("/");
}

// The folder must give the same file with and without a trailing slash, both in the path that
// backupDatabase() returns and in the one that backupFilePath() computes.
void TestBackup::backupLandsInsideFolder()
{
    QFETCH(QString, suffix);

    const QString written = PlanBackup::backupDatabase(m_livePath, m_backupFolder + suffix);

    const QString expected = m_backupFolder + QStringLiteral("/Dienstbogen.dbs");
    QCOMPARE(written, expected);
    QCOMPARE(PlanBackup::backupFilePath(m_backupFolder + suffix), expected);
    // Nothing beside the copy: no journal left behind, no file named after the folder.
    QCOMPARE(QDir(m_backupFolder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Dienstbogen.dbs")});
    // Joining folder and name without a delimiter would put "USB-StickDienstbogen.dbs" here. Live
    // file and backup both lie one level deeper, so the top level must hold no file.
    QCOMPARE(QDir(path(QString())).entryList(QDir::Files), QStringList());
    QCOMPARE(storedDays(expected), storedDays(*m_program));
    // The comparison above would also hold for two empty lists; the count rules that out.
    QCOMPARE(storedDays(expected).size(), 2);
}

// One day is deleted and one added between the backups. A second backup that merged into the first
// would still show 01052014, and one that left the old file in place would lack 03052014.
void TestBackup::secondBackupReplacesFirst()
{
    const QString backupFile = PlanBackup::backupDatabase(m_livePath, m_backupFolder);
    m_program->exec("DELETE FROM Plan WHERE ID = '01052014'");
    addDay(*m_program, "03052014", "Nachtschicht");

    QCOMPARE(PlanBackup::backupDatabase(m_livePath, m_backupFolder), backupFile);

    QCOMPARE(storedDays(backupFile),
             (QStringList{QStringLiteral("02052014 Spätschicht"), QStringLiteral("03052014 Nachtschicht")}));
}

void TestBackup::restoreReachesOpenConnection()
{
    // Long-lived statements, prepared before the restore and used once already, as the program keeps them.
    SQLite::Statement insert(*m_program, InsertSql);
    SQLite::Statement update(*m_program, "UPDATE Plan SET Bemerkung = :Bemerkung WHERE ID = :ID");
    insert.bind(":ID", "03052014");
    insert.bind(":Bemerkung", "Nachtschicht");
    insert.exec();
    // A statement that has run to its end must be reset before it can be bound and run again, as
    // happens after the restore.
    insert.reset();
    // Three days are saved: 01, 02 and 03. The live file then moves on to 02, 03 and 04, so the
    // restore has to bring one row back and take another away.
    const QStringList saved = storedDays(*m_program);
    PlanBackup::backupDatabase(m_livePath, m_backupFolder);

    m_program->exec("DELETE FROM Plan WHERE ID = '01052014'");
    addDay(*m_program, "04052014", "Urlaubsvertretung");
    QVERIFY(storedDays(*m_program) != saved);

    PlanBackup::restoreDatabase(m_backupFolder, m_livePath);

    QCOMPARE(storedDays(*m_program), saved);
    // The statement is not prepared again. SQLite recompiles it by itself if the schema has
    // changed, provided the connection still points at the live file; had the restore put a new
    // file in its place, the open connection would go on writing to the old one.
    insert.bind(":ID", "05052014");
    insert.bind(":Bemerkung", "Schulung");
    insert.exec();
    update.bind(":ID", "02052014");
    update.bind(":Bemerkung", "Tagschicht");
    // exec() returns the number of changed rows. The 1 shows that the old statement finds a
    // restored row; an update that matched nothing would return 0 without an error.
    QCOMPARE(update.exec(), 1);
    QCOMPARE(storedDays(*m_program),
             (QStringList{QStringLiteral("01052014 Frühschicht"), QStringLiteral("02052014 Tagschicht"),
                          QStringLiteral("03052014 Nachtschicht"), QStringLiteral("05052014 Schulung")}));
}

void TestBackup::refusedRestoreKeepsLiveDatabase_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("messagePart");

    QTest::newRow("text file") << QStringLiteral("text") << QStringLiteral("file is not a database");
    QTest::newRow("empty file") << QStringLiteral("empty") << QStringLiteral("keine Dienstbogen-Datenbank");
    QTest::newRow("database without Plan") << QStringLiteral("noPlan") << QStringLiteral("keine Dienstbogen-Datenbank");
    QTest::newRow("Plan with other columns")
        << QStringLiteral("CREATE TABLE Plan (ID VARCHAR(8) PRIMARY KEY, Datum DATE, Bemerkung VARCHAR(50))")
        << QStringLiteral("keine Dienstbogen-Datenbank");
    QTest::newRow("Plan with one more column")
        << QStringLiteral(
               "CREATE TABLE Plan (ID VARCHAR(8) PRIMARY KEY,Datum DATE,Farbe VARCHAR(10),Kennung VARCHAR(1),"
               "VonZeit TIME,BisZeit TIME,Stunden VARCHAR(5),Taetigkeit VARCHAR(50),Bemerkung VARCHAR(50),"
               "Ort TEXT)")
        << QStringLiteral("keine Dienstbogen-Datenbank");
    QTest::newRow("Plan with columns in another order")
        << QStringLiteral(
               "CREATE TABLE Plan (ID VARCHAR(8) PRIMARY KEY,Farbe VARCHAR(10),Datum DATE,Kennung VARCHAR(1),"
               "VonZeit TIME,BisZeit TIME,Stunden VARCHAR(5),Taetigkeit VARCHAR(50),Bemerkung VARCHAR(50))")
        << QStringLiteral("keine Dienstbogen-Datenbank");
    QTest::newRow("Plan without rowids")
        << QStringLiteral(
               "CREATE TABLE Plan (ID VARCHAR(8) PRIMARY KEY,Datum DATE,Farbe VARCHAR(10),Kennung VARCHAR(1),"
               "VonZeit TIME,BisZeit TIME,Stunden VARCHAR(5),Taetigkeit VARCHAR(50),Bemerkung VARCHAR(50)) "
               "WITHOUT ROWID")
        << QStringLiteral("keine Dienstbogen-Datenbank");
    QTest::newRow("Plan with a trigger")
        << QStringLiteral("%1; CREATE TRIGGER Loeschen AFTER UPDATE ON Plan BEGIN DELETE FROM Plan; END")
               .arg(QString::fromLatin1(CreatePlanSql))
        << QStringLiteral("keine Dienstbogen-Datenbank");
    QTest::newRow("Plan with a view")
        << QStringLiteral("%1; CREATE VIEW Monat AS SELECT * FROM Plan").arg(QString::fromLatin1(CreatePlanSql))
        << QStringLiteral("keine Dienstbogen-Datenbank");
    // A table the program cannot save into, or indexes that make its saves fail: each passes a check of the
    // columns alone.
    QTest::newRow("Plan with a CHECK constraint")
        << QStringLiteral(
               "CREATE TABLE Plan (ID VARCHAR(8) PRIMARY KEY,Datum DATE,Farbe VARCHAR(10),Kennung VARCHAR(1),"
               "VonZeit TIME,BisZeit TIME,Stunden VARCHAR(5),Taetigkeit VARCHAR(50),Bemerkung VARCHAR(50),"
               "CHECK (Farbe <> ''))")
        << QStringLiteral("keine Dienstbogen-Datenbank");
    QTest::newRow("Plan with a UNIQUE column")
        << QStringLiteral(
               "CREATE TABLE Plan (ID VARCHAR(8) PRIMARY KEY,Datum DATE,Farbe VARCHAR(10),Kennung VARCHAR(1) UNIQUE,"
               "VonZeit TIME,BisZeit TIME,Stunden VARCHAR(5),Taetigkeit VARCHAR(50),Bemerkung VARCHAR(50))")
        << QStringLiteral("keine Dienstbogen-Datenbank");
    QTest::newRow("Plan with a UNIQUE index") << QStringLiteral("%1; CREATE UNIQUE INDEX PlanKennung ON Plan (Kennung)")
                                                     .arg(QString::fromLatin1(CreatePlanSql))
                                              << QStringLiteral("keine Dienstbogen-Datenbank");
    QTest::newRow("Plan with an index on an expression")
        << QStringLiteral("%1; CREATE INDEX PlanMonat ON Plan (substr(Datum, 1, 7))")
               .arg(QString::fromLatin1(CreatePlanSql))
        << QStringLiteral("keine Dienstbogen-Datenbank");
    QTest::newRow("a UNIQUE index of the month index's name")
        << QStringLiteral("%1; CREATE UNIQUE INDEX PlanDatum ON Plan (Datum)").arg(QString::fromLatin1(CreatePlanSql))
        << QStringLiteral("keine Dienstbogen-Datenbank");
    QTest::newRow("the month index over part of the rows")
        << QStringLiteral("%1; CREATE INDEX PlanDatum ON Plan (Datum) WHERE Kennung = 'A'")
               .arg(QString::fromLatin1(CreatePlanSql))
        << QStringLiteral("keine Dienstbogen-Datenbank");
    // The account's tables are the program's own too: a file may lack them, but not hold them with other columns.
    QTest::newRow("account bookings with other columns")
        << QStringLiteral("%1; CREATE TABLE Kontobuchung (ID INTEGER PRIMARY KEY,Datum DATE,Wert REAL)")
               .arg(QString::fromLatin1(CreatePlanSql))
        << QStringLiteral("keine Dienstbogen-Datenbank");
    QTest::newRow("work model with a CHECK constraint")
        << QStringLiteral("%1; CREATE TABLE Arbeitszeitmodell (GueltigAb DATE PRIMARY KEY,Mo VARCHAR(5),Di VARCHAR(5),"
                          "Mi VARCHAR(5),Do VARCHAR(5),Fr VARCHAR(5),Sa VARCHAR(5),So VARCHAR(5),"
                          "Urlaubstage VARCHAR(5),Halbtage VARCHAR(3),Verfall VARCHAR(1),CHECK (Mo <> ''))")
               .arg(QString::fromLatin1(CreatePlanSql))
        << QStringLiteral("keine Dienstbogen-Datenbank");
    // A row of the account that the program cannot read would be left out of the account after the restore.
    const auto withAccountRow = [](const QString& insert) {
        return QStringLiteral("%1; %2; %3; %4")
            .arg(QString::fromLatin1(CreatePlanSql), QString::fromLatin1(AccountTables::CreateWorkModelSql),
                 QString::fromLatin1(AccountTables::CreateBookingSql), insert);
    };
    const char* const soundVersion = "INSERT INTO Arbeitszeitmodell VALUES ('2025-01-01', '8,0', '8,0', '8,0', "
                                     "'8,0', '8,0', '', '', '30', '1', 'N')";
    const struct
    {
        const char* name;
        QString insert;
        QString message;
    } oddRows[] = {
        {"booking with a decimal point",
         QStringLiteral("%1; INSERT INTO Kontobuchung VALUES (1, '2025-03-01', 'S', '8.5', 'Übertrag')")
             .arg(QString::fromLatin1(soundVersion)),
         QStringLiteral("Die Kontobuchung vom \"2025-03-01\" kann nicht gelesen werden. Feld \"Wert\"")},
        {"booking of another kind", QStringLiteral("INSERT INTO Kontobuchung VALUES (1, '2025-03-01', 'X', '8', '')"),
         QStringLiteral("Die Kontobuchung vom \"2025-03-01\" kann nicht gelesen werden. Feld \"Art\"")},
        {"booking on no day", QStringLiteral("INSERT INTO Kontobuchung VALUES (1, '2025-13-01', 'S', '8', '')"),
         QStringLiteral("Die Kontobuchung vom \"2025-13-01\" kann nicht gelesen werden. Feld \"Datum\"")},
        {"version from no day",
         QStringLiteral("INSERT INTO Arbeitszeitmodell VALUES ('2025-13-01', '8,0', '8,0', '8,0', '8,0', '8,0', '', "
                        "'', '30', '1', 'N')"),
         QStringLiteral("Die Version des Arbeitszeitmodells \"2025-13-01\" kann nicht gelesen werden. Feld \"gültig "
                        "ab\"")},
        {"vacation days in words",
         QStringLiteral("INSERT INTO Arbeitszeitmodell VALUES ('2025-01-01', '8,0', '8,0', '8,0', '8,0', '8,0', '', "
                        "'', 'dreißig', '1', 'N')"),
         QStringLiteral("Die Version des Arbeitszeitmodells \"2025-01-01\" kann nicht gelesen werden. Feld "
                        "\"Urlaubstage\"")},
        {"lapse of another letter",
         QStringLiteral("INSERT INTO Arbeitszeitmodell VALUES ('2025-01-01', '8,0', '8,0', '8,0', '8,0', '8,0', '', "
                        "'', '30', '1', 'Q')"),
         QStringLiteral("Die Version des Arbeitszeitmodells \"2025-01-01\" kann nicht gelesen werden. Feld "
                        "\"Verfall\"")},
        {"weekday hours past a day",
         QStringLiteral("INSERT INTO Arbeitszeitmodell VALUES ('2025-01-01', '25', '8,0', '8,0', '8,0', '8,0', '', "
                        "'', '30', '1', 'N')"),
         QStringLiteral("Die Version des Arbeitszeitmodells \"2025-01-01\" kann nicht gelesen werden. Feld \"Mo\"")},
    };
    for (const auto& row : oddRows)
        QTest::newRow(row.name) << withAccountRow(row.insert) << row.message;
    // So are the tables of the days' blocks and halves, and a row of them that cannot be read would lose its day's
    // blocks or half.
    const auto withDayDetails = [](const QString& insert) {
        return QStringLiteral("%1; %2; %3; %4")
            .arg(QString::fromLatin1(CreatePlanSql), QString::fromLatin1(DayDetails::CreateTimeBlockSql),
                 QString::fromLatin1(DayDetails::CreateHalfDaySql), insert);
    };
    QTest::newRow("time blocks without their key")
        << QStringLiteral("%1; CREATE TABLE Zeitblock (Datum DATE,Nr INTEGER,VonZeit TIME,BisZeit TIME,Pause "
                          "VARCHAR(4))")
               .arg(QString::fromLatin1(CreatePlanSql))
        << QStringLiteral("keine Dienstbogen-Datenbank");
    QTest::newRow("the open block without its key")
        << QStringLiteral("%1; CREATE TABLE Stempel (Datum DATE,VonZeit TIME)").arg(QString::fromLatin1(CreatePlanSql))
        << QStringLiteral("keine Dienstbogen-Datenbank");
    QTest::newRow("closed months without their key")
        << QStringLiteral("%1; CREATE TABLE Monatsabschluss (Monat VARCHAR(7),Abgeschlossen DATETIME,Pruefsumme "
                          "VARCHAR(64))")
               .arg(QString::fromLatin1(CreatePlanSql))
        << QStringLiteral("keine Dienstbogen-Datenbank");
    QTest::newRow("time block ending at no time")
        << withDayDetails(QStringLiteral("INSERT INTO Zeitblock VALUES ('2025-03-03', 0, '08:00', '25:00', '0')"))
        << QStringLiteral("Der Zeitblock vom \"2025-03-03\" kann nicht gelesen werden. Ungültiger Zeitwert \"25:00\"");
    QTest::newRow("time block with a break in words")
        << withDayDetails(QStringLiteral("INSERT INTO Zeitblock VALUES ('2025-03-03', 0, '08:00', '12:00', 'kurz')"))
        << QStringLiteral("Der Zeitblock vom \"2025-03-03\" kann nicht gelesen werden. Ungültige Pause \"kurz\"");
    QTest::newRow("half day of work")
        << withDayDetails(QStringLiteral("INSERT INTO Halbtag VALUES ('2025-03-03', 'A')"))
        << QStringLiteral("Der halbe Tag vom \"2025-03-03\" kann nicht gelesen werden. Ungültige Kennung \"A\"");
    QTest::newRow("truncated database") << QStringLiteral("truncated") << QStringLiteral("malformed");
    QTest::newRow("damaged page") << QStringLiteral("damaged") << QStringLiteral("beschädigt");
    QTest::newRow("table and index disagree") << QStringLiteral("indexMismatch") << QStringLiteral("beschädigt");
    QTest::newRow("time blocks and their key disagree")
        << QStringLiteral("indexMismatchBlocks") << QStringLiteral("beschädigt");
    QTest::newRow("another program's table and its index disagree")
        << QStringLiteral("indexMismatchForeign") << QStringLiteral("beschädigt");
    // Windows opens no folder as a file: SQLite says it cannot open it.
#if defined(Q_OS_WIN)
    QTest::newRow("unreadable: a folder") << QStringLiteral("folder") << QStringLiteral("unable to open database file");
#else
    QTest::newRow("unreadable: a folder") << QStringLiteral("folder") << QStringLiteral("disk I/O error");
#endif
    QTest::newRow("live folder itself") << QStringLiteral("live") << QStringLiteral("dieselbe Datei");
    QTest::newRow("live folder through a link") << QStringLiteral("folderLink") << QStringLiteral("dieselbe Datei");
    QTest::newRow("hard link to the live file") << QStringLiteral("hardLink") << QStringLiteral("dieselbe Datei");
}

void TestBackup::refusedRestoreKeepsLiveDatabase()
{
    QFETCH(QString, kind);
    QFETCH(QString, messagePart);

    QString folder = m_backupFolder;
    const QString source = m_backupFolder + QStringLiteral("/Dienstbogen.dbs");
    if (kind == QLatin1String("text")) {
        writeFile(source, QByteArray("ID;Datum;Bemerkung\n01052014;2014-05-01;keine Datenbank\n").repeated(40));
    } else if (kind == QLatin1String("empty")) {
        writeFile(source, QByteArray());
    } else if (kind == QLatin1String("noPlan")) {
        SQLite::Database other(source.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        other.exec("CREATE TABLE Kunden (Name TEXT)");
    } else if (kind.startsWith(QLatin1String("CREATE "))) {
        SQLite::Database other(source.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        other.exec(kind.toStdString());
    } else if (kind == QLatin1String("truncated") || kind == QLatin1String("damaged")) {
        const QString whole = path(QStringLiteral("whole.dbs"));
        {
            SQLite::Database big(whole.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            big.exec(CreatePlanSql);
            big.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
                     "INSERT INTO Plan (ID, Bemerkung) SELECT printf('%08d', i), hex(randomblob(40)) FROM n");
        }
        QByteArray bytes = bytesOf(whole);
        const qsizetype pageSize = 4096;
        QVERIFY(bytes.size() > 8 * pageSize);
        if (kind == QLatin1String("truncated"))
            bytes.truncate(bytes.size() / 2);
        else // header and schema stay readable, one page of rows in the middle is overwritten
            bytes.replace(bytes.size() / pageSize / 2 * pageSize, pageSize, QByteArray(pageSize, '\xff'));
        writeFile(source, bytes);
    } else if (kind.startsWith(QLatin1String("indexMismatch"))) {
        writeIndexMismatch(source, kind.endsWith(QLatin1String("Blocks"))    ? BlocksMismatch
                                   : kind.endsWith(QLatin1String("Foreign")) ? ForeignMismatch
                                                                             : IndexMismatch{});
        if (QTest::currentTestFailed())
            return;
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(source));
    } else if (kind == QLatin1String("live")) {
        folder = m_liveFolder;
    } else if (kind == QLatin1String("folderLink")) {
        SKIP_ON_WINDOWS("QFile::link makes a shell shortcut on Windows, which is no folder");
        folder = path(QStringLiteral("Verknüpfung"));
        QVERIFY(QFile::link(m_liveFolder, folder));
    } else if (kind == QLatin1String("hardLink")) {
        std::error_code error;
        std::filesystem::create_hard_link(m_livePath.toStdString(), source.toStdString(), error);
        QVERIFY2(!error, error.message().c_str());
    }
    const QStringList days = storedDays(*m_program);
    const QByteArray liveBytes = bytesOf(m_livePath);
    QVERIFY(!liveBytes.isEmpty());
    const QMap<QString, QByteArray> liveFolder = folderContents(m_liveFolder);

    const QString message = exceptionText([&] { PlanBackup::restoreDatabase(folder, m_livePath); });

    QVERIFY2(message.contains(messagePart), qPrintable(message));
    // A damaged file is said in German; SQLite's English verdict stays in the log.
    if (kind == QLatin1String("damaged") || kind.startsWith(QLatin1String("indexMismatch")))
        QCOMPARE(message, QStringLiteral("Die Datenbankdatei \"%1\" ist beschädigt: ihr Inhalt ist nicht mehr in sich "
                                         "stimmig. Stellen Sie eine unbeschädigte Datensicherung wieder her.")
                              .arg(QDir::toNativeSeparators(source)));
    QCOMPARE(bytesOf(m_livePath), liveBytes);
    // No copy of the live file is left behind by a backup that was refused after the copy had been kept.
    QCOMPARE(folderContents(m_liveFolder), liveFolder);
    QCOMPARE(storedDays(*m_program), days);
    addDay(*m_program, "06052014", "nach dem Fehlversuch");
    QCOMPARE(storedDays(*m_program).size(), days.size() + 1);
}

QString TestBackup::mountSmallDisk(const QString& folder, const char* size)
{
    m_disk = std::make_unique<SmallDisk>();
    return m_disk->mount(folder, size);
}

// What a crash in the middle of writing a backup through a rollback journal leaves in folder: the file
// partly overwritten and its journal beside it, copied while a writer is in the middle of its transaction
// and has already spilled changed pages into the file.
void TestBackup::leaveHalfWrittenBackup(const QString& folder)
{
    // The interrupted write takes place on a work file outside the backup folder; just the copies
    // of its half-way state end up in the folder.
    const QString work = path(QStringLiteral("Absturz.dbs"));
    SQLite::Database writer(work.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    writer.exec(CreatePlanSql);
    addBulkyDays(writer, 100);
    // Rewriting 100 rows of about 2 KB changes some 200 KB, far more than ten pages. SQLite then
    // has to write changed pages to the file before the commit, after saving their old content in
    // the journal; with a larger cache the file could still be unchanged when it is copied.
    writer.exec("PRAGMA cache_size = 10");
    writer.exec("BEGIN");
    writer.exec("UPDATE Plan SET Bemerkung = hex(randomblob(1000))");
    const QString backupFile = PlanBackup::backupFilePath(folder);
    // Both copies are made before the ROLLBACK, which restores the work file and deletes its
    // journal.
    QVERIFY(QFile::copy(work, backupFile));
    // SQLite finds a journal by the database's name with "-journal" appended, so the copy has to
    // carry the backup's name and not that of the work file.
    QVERIFY(QFile::copy(work + QStringLiteral("-journal"), backupFile + QStringLiteral("-journal")));
    writer.exec("ROLLBACK");
}

void TestBackup::restoreAcceptsDienstbogenDatabases_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QStringList>("dayDetails");
    QTest::newRow("with the month index") << QStringLiteral("CREATE INDEX PlanDatum ON Plan (Datum)") << QStringList();
    QTest::newRow("with a table of another program")
        << QStringLiteral("CREATE TABLE Notizen (Text TEXT)") << QStringList();
    QTest::newRow("with an index of another program on its own table")
        << QStringLiteral("CREATE TABLE Notizen (Text TEXT); CREATE UNIQUE INDEX NotizText ON Notizen (Text)")
        << QStringList();
    QTest::newRow("with the account's tables") << QStringLiteral("%1; %2; %3")
                                                      .arg(QString::fromLatin1(AccountTables::CreateWorkModelSql),
                                                           QString::fromLatin1(AccountTables::CreateBookingSql),
                                                           QString::fromLatin1(AccountTables::CreateSettingSql))
                                               << QStringList();
    QTest::newRow("with time blocks and a half day")
        << QStringLiteral("%1; %2; INSERT INTO Zeitblock VALUES ('2014-05-07', 0, '08:00:00.000', '12:00:00.000', "
                          "'0'), ('2014-05-07', 1, '13:00:00.000', '17:00:00.000', '15'); INSERT INTO Halbtag VALUES "
                          "('2014-05-07', 'U')")
               .arg(QString::fromLatin1(DayDetails::CreateTimeBlockSql),
                    QString::fromLatin1(DayDetails::CreateHalfDaySql))
        << QStringList{QStringLiteral("2014-05-07|0|08:00:00.000|12:00:00.000|0"),
                       QStringLiteral("2014-05-07|1|13:00:00.000|17:00:00.000|15"), QStringLiteral("2014-05-07|U")};
    QTest::newRow("with an open block") << QStringLiteral(
                                               "%1; INSERT INTO Stempel VALUES ('2014-05-07', '07:58:00.000')")
                                               .arg(QString::fromLatin1(OpenBlocks::CreateStampSql))
                                        << QStringList();
    QTest::newRow("with the recording times of the log's first version")
        << QStringLiteral("%1; INSERT INTO Erfassung VALUES ('2014-05-07', '2014-05-07 18:00:00', NULL)")
               .arg(QString::fromLatin1(RecordingTimes::CreateTableSql))
        << QStringList();
    QTest::newRow("with readable account rows")
        << QStringLiteral("%1; %2; INSERT INTO Arbeitszeitmodell VALUES ('2025-01-01', '8,0', '8,0', '8,0', '8,0', "
                          "'8,0', '', '', '27,5', '0,5', 'J'); INSERT INTO Kontobuchung VALUES (1, '2025-03-01', 'S', "
                          "'-8,5', 'Auszahlung'), (2, '2025-03-02', 'U', '2', '')")
               .arg(QString::fromLatin1(AccountTables::CreateWorkModelSql),
                    QString::fromLatin1(AccountTables::CreateBookingSql))
        << QStringList();
}

void TestBackup::restoreAcceptsDienstbogenDatabases()
{
    QFETCH(QString, extra);
    QFETCH(QStringList, dayDetails);
    // The live file holds blocks and a half day that the backup may lack: a restore replaces them too.
    m_program->exec(DayDetails::CreateTimeBlockSql);
    m_program->exec(DayDetails::CreateHalfDaySql);
    m_program->exec("INSERT INTO Zeitblock VALUES ('2014-05-01', 0, '06:00:00.000', '09:00:00.000', '0'); "
                    "INSERT INTO Halbtag VALUES ('2014-05-02', 'K')");
    {
        SQLite::Database backup(PlanBackup::backupFilePath(m_backupFolder).toStdString(),
                                SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        backup.exec(CreatePlanSql);
        backup.exec(extra.toStdString());
        addDay(backup, "07052014", "aus der Sicherung");
    }

    PlanBackup::restoreDatabase(m_backupFolder, m_livePath);

    QCOMPARE(storedDays(*m_program), QStringList{QStringLiteral("07052014 aus der Sicherung")});
    // A restored file without the month index gets it at once.
    SQLite::Statement index(*m_program, "SELECT count(*) FROM sqlite_master WHERE name = 'PlanDatum'");
    QVERIFY(index.executeStep());
    QCOMPARE(index.getColumn(0).getInt(), 1);
    QStringList restoredDetails;
    for (const char* table : {"Zeitblock", "Halbtag"}) {
        if (!m_program->tableExists(table))
            continue;
        SQLite::Statement rows(*m_program, std::string("SELECT * FROM ") + table + " ORDER BY 1, 2");
        while (rows.executeStep()) {
            QStringList columns;
            for (int i = 0; i < rows.getColumnCount(); ++i)
                columns << QString::fromStdString(rows.getColumn(i).getString());
            restoredDetails << columns.join(QLatin1Char('|'));
        }
    }
    QCOMPARE(restoredDetails, dayDetails);
}

// A backup in WAL mode carries the mode in its header; the live file must not take it over from there: on Linux it
// stays in journal mode DELETE, or it would stay in WAL mode for good and a copy of the file alone would lack the
// latest saves; on Windows it is in WAL mode whatever the backup was (storage/DurableJournal.h). Also a backup whose
// latest rows are still in its WAL file beside it, with the connection that wrote them open.
void TestBackup::restoreOfWalFileKeepsTheLiveJournalMode_data()
{
    QTest::addColumn<bool>("writerStaysOpen");
    QTest::newRow("closed WAL file") << false;
    QTest::newRow("rows still in the WAL file") << true;
}

void TestBackup::restoreOfWalFileKeepsTheLiveJournalMode()
{
    QFETCH(bool, writerStaysOpen);
    auto writer = std::make_unique<SQLite::Database>(PlanBackup::backupFilePath(m_backupFolder).toStdString(),
                                                     SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    QCOMPARE(writer->execAndGet("PRAGMA journal_mode = WAL").getString(), std::string("wal"));
    writer->exec("PRAGMA wal_autocheckpoint = 0");
    writer->exec(CreatePlanSql);
    addDay(*writer, "07052014", "aus der Sicherung");
    if (!writerStaysOpen)
        writer.reset();

    PlanBackup::restoreDatabase(m_backupFolder, m_livePath);

    QCOMPARE(storedDays(*m_program), QStringList{QStringLiteral("07052014 aus der Sicherung")});
    addDay(*m_program, "08052014", "nach der Wiederherstellung");
    m_program.reset();
    // Beside the live file only the copy the restore kept of it: no journal, no WAL file.
    QCOMPARE(QDir(m_liveFolder).entryList(QDir::Files),
             (QStringList{QStringLiteral("Dienstbogen-vor-Wiederherstellung 2027-01-02 10-15.dbs"),
                          QStringLiteral("Dienstbogen.dbs")}));
    SQLite::Database reopened(m_livePath.toStdString(), SQLite::OPEN_READONLY);
#if defined(Q_OS_WIN)
    QCOMPARE(reopened.execAndGet("PRAGMA journal_mode").getString(), std::string("wal"));
#else
    QCOMPARE(reopened.execAndGet("PRAGMA journal_mode").getString(), std::string("delete"));
#endif
    QCOMPARE(storedDays(reopened), (QStringList{QStringLiteral("07052014 aus der Sicherung"),
                                                QStringLiteral("08052014 nach der Wiederherstellung")}));
}

// The restore fails on a small disk of its own: on a full disk while it writes the live file, after the copy
// of the live file was kept; on a read-only disk already while it keeps that copy. The live file stays byte for
// byte as it was, no journal or temporary file is left beside it, and the program's connection goes on working.
void TestBackup::failedRestoreWriteKeepsLiveDatabase_data()
{
    QTest::addColumn<bool>("readOnly");
    // What is wrong with the backup besides its size: nothing, a damaged page, a row that cannot be read.
    QTest::addColumn<QString>("backupFault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("full disk") << false << QString()
                               << QStringLiteral(
                                      "Auf dem Datenträger der Datenbankdatei \"{live}\" ist kein Platz mehr. "
                                      "Geben Sie dort Speicherplatz frei und versuchen Sie es noch einmal. "
                                      "(database or disk is full)")
                               << QStringList{QStringLiteral("Dienstbogen-vor-Wiederherstellung 2027-01-02 10-15.dbs"),
                                              QStringLiteral("Dienstbogen.dbs")};
    QTest::newRow("read-only disk")
        << true << QString()
        << QStringLiteral(
               "Die aktuelle Datenbank konnte vor dem Wiederherstellen nicht aufbewahrt werden; sie wurde "
               "nicht ersetzt. Die Datenbankdatei \"{kept}\" kann nicht geöffnet oder angelegt werden. Prüfen "
               "Sie, ob ihr Ordner besteht und beschrieben werden darf. (unable to open database file)")
        << QStringList{QStringLiteral("Dienstbogen.dbs")};
    // The backup is checked while the live file is kept: when both fail, the user reads what is wrong with the
    // backup, as the refusal of any damaged backup says.
    QTest::newRow("read-only disk, damaged backup")
        << true << QStringLiteral("damaged")
        << QStringLiteral("Die Datenbankdatei \"{backup}\" ist beschädigt: ihr Inhalt ist nicht mehr in sich stimmig. "
                          "Stellen Sie eine unbeschädigte Datensicherung wieder her.")
        << QStringList{QStringLiteral("Dienstbogen.dbs")};
    QTest::newRow("read-only disk, a row that cannot be read")
        << true << QStringLiteral("unreadableRow")
        << QStringLiteral(
               "Die Datensicherung \"{backup}\" wird nicht wiederhergestellt: Der Zeitblock vom "
               "\"2025-03-03\" kann nicht gelesen werden. Ungültiger Zeitwert \"25:00\" in der Spalte BisZeit")
        << QStringList{QStringLiteral("Dienstbogen.dbs")};
}

void TestBackup::failedRestoreWriteKeepsLiveDatabase()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, backupFault);
    QFETCH(QString, message);
    QFETCH(QStringList, files);
    // A backup larger than the whole small disk.
    const QString backupPath = PlanBackup::backupFilePath(m_backupFolder);
    {
        SQLite::Database backup(backupPath.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        backup.exec(CreatePlanSql);
        addBulkyDays(backup, 300);
        if (backupFault == QLatin1String("unreadableRow")) {
            backup.exec(DayDetails::CreateTimeBlockSql);
            backup.exec("INSERT INTO Zeitblock VALUES ('2025-03-03', 0, '08:00', '25:00', '0')");
        }
    }
    if (backupFault == QLatin1String("damaged")) {
        // Header and schema stay readable; a page of rows in the middle is overwritten.
        const qsizetype pageSize = 4096;
        QByteArray bytes = bytesOf(backupPath);
        bytes.replace(bytes.size() / pageSize / 2 * pageSize, pageSize, QByteArray(pageSize, '\xff'));
        writeFile(backupPath, bytes);
    }
    m_program.reset();
    const QString smallFolder = path(QStringLiteral("Klein"));
    const QString why = mountSmallDisk(smallFolder, "256k");
    if (!why.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no small disk: %1").arg(why)));
    const QString livePath = smallFolder + QStringLiteral("/Dienstbogen.dbs");
    QVERIFY(QFile::copy(m_livePath, livePath));
    if (readOnly)
        QVERIFY(m_disk->makeReadOnly());
    m_program = std::make_unique<SQLite::Database>(livePath.toStdString(), SQLite::OPEN_READWRITE);
    const QStringList days = storedDays(*m_program);
    const QByteArray liveBytes = bytesOf(livePath);

    const QString text = exceptionText([&] { PlanBackup::restoreDatabase(m_backupFolder, livePath); });

    QCOMPARE(text, QString(message)
                       .replace(QStringLiteral("{live}"), livePath)
                       .replace(QStringLiteral("{kept}"), PlanBackup::keptFilePath(livePath, Clock::now()))
                       .replace(QStringLiteral("{backup}"), QDir::toNativeSeparators(backupPath)));
    QCOMPARE(bytesOf(livePath), liveBytes);
    QCOMPARE(QDir(smallFolder).entryList(QDir::Files), files);
    if (files.size() > 1)
        QCOMPARE(storedDays(smallFolder + QStringLiteral("/") + files.first()), days);
    QCOMPARE(storedDays(*m_program), days);
    if (!readOnly) {
        addDay(*m_program, "06052014", "nach dem Fehlversuch");
        QCOMPARE(storedDays(*m_program).size(), days.size() + 1);
    }
}

// A live file whose table and index disagree is the very file a user restores over: it is kept as it is, and
// the sound backup takes its place.
void TestBackup::restoreKeepsADamagedLiveFileAsItIs()
{
    m_program.reset();
    QVERIFY(QFile::remove(m_livePath));
    writeIndexMismatch(m_livePath);
    if (QTest::currentTestFailed())
        return;
    const QStringList damagedDays = storedDays(m_livePath);
    {
        SQLite::Database backup(PlanBackup::backupFilePath(m_backupFolder).toStdString(),
                                SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        backup.exec(CreatePlanSql);
        addDay(backup, "07052014", "aus der Sicherung");
    }
    m_program = std::make_unique<SQLite::Database>(m_livePath.toStdString(), SQLite::OPEN_READWRITE);

    const QString kept = PlanBackup::restoreDatabase(m_backupFolder, m_livePath);

    QCOMPARE(kept, m_liveFolder + QStringLiteral("/Dienstbogen-vor-Wiederherstellung 2027-01-02 10-15.dbs"));
    QCOMPARE(storedDays(kept), damagedDays);
    QVERIFY(checkVerdict(kept, "integrity_check") != "ok");
    QCOMPARE(storedDays(*m_program), QStringList{QStringLiteral("07052014 aus der Sicherung")});
}

// A user who picked the wrong folder first restores again: each restore keeps the database it replaces under a
// name of its own, so the days entered since the backup stay in the first kept copy. Two restores within one
// minute, and a name taken by a folder, get the next free number.
void TestBackup::everyRestoreKeepsACopyOfItsOwn()
{
    const QString otherFolder = path(QStringLiteral("Falscher-Stick"));
    QVERIFY(QDir().mkpath(otherFolder));
    {
        SQLite::Database wrong(PlanBackup::backupFilePath(otherFolder).toStdString(),
                               SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        wrong.exec(CreatePlanSql);
        addDay(wrong, "01012020", "alte Sicherung");
    }
    PlanBackup::backupDatabase(m_livePath, m_backupFolder);
    addDay(*m_program, "06052014", "seit der Sicherung");
    const QStringList entered = storedDays(*m_program);

    const QString first = PlanBackup::restoreDatabase(otherFolder, m_livePath);
    const QString second = PlanBackup::restoreDatabase(m_backupFolder, m_livePath);
    QVERIFY(
        QDir().mkpath(m_liveFolder + QStringLiteral("/Dienstbogen-vor-Wiederherstellung 2027-01-02 10-15 (3).dbs")));
    const QString third = PlanBackup::restoreDatabase(m_backupFolder, m_livePath);
    m_clock.pin(QDateTime(QDate(2027, 1, 2), QTime(10, 16)));
    const QString fourth = PlanBackup::restoreDatabase(m_backupFolder, m_livePath);

    const QString stem = m_liveFolder + QStringLiteral("/Dienstbogen-vor-Wiederherstellung 2027-01-02 ");
    QCOMPARE(first, stem + QStringLiteral("10-15.dbs"));
    QCOMPARE(second, stem + QStringLiteral("10-15 (2).dbs"));
    QCOMPARE(third, stem + QStringLiteral("10-15 (4).dbs"));
    QCOMPARE(fourth, stem + QStringLiteral("10-16.dbs"));
    QCOMPARE(storedDays(first), entered);
    QCOMPARE(storedDays(second), QStringList{QStringLiteral("01012020 alte Sicherung")});
    // The day entered since the backup lives on in the first kept copy only.
    QVERIFY(entered.contains(QStringLiteral("06052014 seit der Sicherung")));
    QVERIFY(!storedDays(*m_program).contains(QStringLiteral("06052014 seit der Sicherung")));
}

void TestBackup::restoreFromHalfWrittenBackupIsReportedIncomplete()
{
    leaveHalfWrittenBackup(m_backupFolder);
    if (QTest::currentTestFailed())
        return;
    const QMap<QString, QByteArray> backupFolder = folderContents(m_backupFolder);
    const QByteArray liveBytes = bytesOf(m_livePath);
    const QString source = PlanBackup::backupFilePath(m_backupFolder);

    const QString message = exceptionText([&] { PlanBackup::restoreDatabase(m_backupFolder, m_livePath); });

    QCOMPARE(message, QStringLiteral("Die Datenbankdatei \"%1\" ist unvollständig: ein Schreibvorgang wurde "
                                     "abgebrochen, daneben liegt noch \"%1-journal\". Verwenden Sie eine "
                                     "vollständige Sicherung.")
                          .arg(QDir::toNativeSeparators(source)));
    // Neither side is touched: the journal is not played back into the backup.
    QCOMPARE(folderContents(m_backupFolder), backupFolder);
    QCOMPARE(bytesOf(m_livePath), liveBytes);
    QCOMPARE(storedDays(*m_program).size(), 2);
}

// A backup that fails at any step leaves the folder as it was (the old backup byte for byte, no temporary
// file) and the live database untouched.
void TestBackup::failedBackupKeepsTheOldOne_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("messagePart");

    QTest::newRow("folder is a regular file")
        << QStringLiteral("fileAsFolder")
        << QStringLiteral("kann nicht geöffnet oder angelegt werden. Prüfen Sie, ob ihr Ordner besteht und "
                          "beschrieben werden darf. (unable to open database file)");
    QTest::newRow("foreign file of that name")
        << QStringLiteral("foreign") << QStringLiteral("ist keine Datenbankdatei und bleibt unverändert.");
    QTest::newRow("live folder itself") << QStringLiteral("live") << QStringLiteral("dieselbe Datei");
    QTest::newRow("a folder of the backup's name")
        << QStringLiteral("folderNamedLikeFile") << QStringLiteral("konnte nicht ersetzt werden");
    QTest::newRow("source fails the check") << QStringLiteral("damaged") << QStringLiteral("ist beschädigt");
    // The source is checked while the copy is written: when both fail, the user reads what is wrong with the file.
    QTest::newRow("source fails the check, folder is a regular file")
        << QStringLiteral("damagedIntoFile") << QStringLiteral("ist beschädigt");
    QTest::newRow("source whose table and index disagree")
        << QStringLiteral("indexMismatch") << QStringLiteral("ist beschädigt");
    QTest::newRow("source with a trigger")
        << QStringLiteral("trigger") << QStringLiteral("enthält keine Dienstbogen-Datenbank.");
    QTest::newRow("read-only disk") << QStringLiteral("readOnly")
                                    << QStringLiteral("kann nicht geöffnet oder angelegt werden.");
    QTest::newRow("full disk") << QStringLiteral("full") << QStringLiteral("ist kein Platz mehr.");
}

void TestBackup::failedBackupKeepsTheOldOne()
{
    QFETCH(QString, kind);
    QFETCH(QString, messagePart);

    QString folder = m_backupFolder;
    QString source = m_livePath;
    if (kind == QLatin1String("fileAsFolder")) {
        // A path below a regular file cannot be written, whatever rights the test runs with.
        folder = path(QStringLiteral("Notiz.txt"));
        writeFile(folder, QByteArray("kein Ordner\n"));
    } else if (kind == QLatin1String("foreign")) {
        writeFile(m_backupFolder + QStringLiteral("/Dienstbogen.dbs"), QByteArray("fremde Daten\n").repeated(400));
    } else if (kind == QLatin1String("live")) {
        folder = m_liveFolder;
    } else if (kind == QLatin1String("folderNamedLikeFile")) {
        QVERIFY(QDir().mkpath(PlanBackup::backupFilePath(m_backupFolder)));
        writeFile(PlanBackup::backupFilePath(m_backupFolder) + QStringLiteral("/Notiz.txt"), "im Ordner\n");
    } else if (kind == QLatin1String("damaged") || kind == QLatin1String("damagedIntoFile") ||
               kind == QLatin1String("trigger")) {
        if (kind == QLatin1String("damagedIntoFile")) {
            folder = path(QStringLiteral("Notiz.txt"));
            writeFile(folder, QByteArray("kein Ordner\n"));
        } else {
            PlanBackup::backupDatabase(m_livePath, m_backupFolder);
        }
        source = path(QStringLiteral("Fremd.dbs"));
        SQLite::Database other(source.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        other.exec(CreatePlanSql);
        if (kind == QLatin1String("trigger")) {
            other.exec("CREATE TRIGGER Aufraeumen AFTER INSERT ON Plan BEGIN DELETE FROM Plan; END");
        } else {
            addBulkyDays(other, 100);
            // Header and schema stay readable; a page of rows in the middle is overwritten.
            const qsizetype pageSize = 4096;
            QByteArray bytes = bytesOf(source);
            bytes.replace(bytes.size() / pageSize / 2 * pageSize, pageSize, QByteArray(pageSize, '\xff'));
            writeFile(source, bytes);
        }
    } else if (kind == QLatin1String("indexMismatch")) {
        PlanBackup::backupDatabase(m_livePath, m_backupFolder);
        source = path(QStringLiteral("Fremd.dbs"));
        writeIndexMismatch(source);
        if (QTest::currentTestFailed())
            return;
    } else if (kind == QLatin1String("readOnly") || kind == QLatin1String("full")) {
        folder = path(QStringLiteral("Klein"));
        const QString why = mountSmallDisk(folder, "256k");
        if (!why.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no small disk: %1").arg(why)));
        PlanBackup::backupDatabase(m_livePath, folder);
        if (kind == QLatin1String("readOnly"))
            QVERIFY(m_disk->makeReadOnly());
        else
            addBulkyDays(*m_program, 300);
    }
    const QMap<QString, QByteArray> before = folderContents(folder);
    const QByteArray liveBytes = bytesOf(m_livePath);
    const QStringList days = storedDays(*m_program);

    const QString message = exceptionText([&] { PlanBackup::backupDatabase(source, folder); });

    QVERIFY2(message.contains(messagePart), qPrintable(message));
    QCOMPARE(folderContents(folder), before);
    QCOMPARE(bytesOf(m_livePath), liveBytes);
    QCOMPARE(storedDays(*m_program), days);
}

// Leftovers of a backup that a crash interrupted: the temporary file of this program, or the journal
// beside a backup written in place. The next backup replaces them; a journal left beside the new file
// would be played back into it the next time it is opened for writing.
void TestBackup::backupReplacesWhatACrashLeft_data()
{
    QTest::addColumn<bool>("halfWrittenBackup");
    QTest::newRow("temporary file") << false;
    QTest::newRow("backup with its journal") << true;
}

void TestBackup::backupReplacesWhatACrashLeft()
{
    QFETCH(bool, halfWrittenBackup);
    if (halfWrittenBackup) {
        leaveHalfWrittenBackup(m_backupFolder);
        if (QTest::currentTestFailed())
            return;
    } else {
        // The leftover is plain text of 5100 bytes, not a database, so the next backup has to
        // discard it and cannot continue from it.
        writeFile(PlanBackup::temporaryFilePath(m_backupFolder), QByteArray("halb geschrieben\n").repeated(300));
    }

    const QString backupFile = PlanBackup::backupDatabase(m_livePath, m_backupFolder);

    QCOMPARE(QDir(m_backupFolder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Dienstbogen.dbs")});
    // Opened for writing on purpose: a journal still lying beside the file would be played back at
    // this point, and the check and the rows read through this connection would show it.
    SQLite::Database written(backupFile.toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement check(written, "PRAGMA quick_check");
    QVERIFY(check.executeStep());
    QCOMPARE(check.getColumn(0).getString(), std::string("ok"));
    QCOMPARE(storedDays(written), storedDays(*m_program));
}

// Runs the tests with a core application and no display. The include below brings in the code moc
// generates for the Q_OBJECT class defined in this source file, without which the program would
// not link.
QTEST_GUILESS_MAIN(TestBackup)
#include "test_backup.moc"
