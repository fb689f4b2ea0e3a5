// Backup and restore of the plan database on real files, with the program's own connection open throughout.

#include "PlanBackup.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

const char* const CreatePlanSql =
    "CREATE TABLE IF NOT EXISTS Plan (ID VARCHAR(8) PRIMARY KEY,Datum DATE,Farbe VARCHAR(10),Kennung VARCHAR(1),"
    "VonZeit TIME,BisZeit TIME,Stunden VARCHAR(5),Taetigkeit VARCHAR(50),Bemerkung VARCHAR(50))";
const char* const InsertSql = "INSERT INTO Plan (ID, Datum, Farbe, Kennung, VonZeit, BisZeit, Stunden, Taetigkeit, "
                              "Bemerkung) VALUES (:ID, '', '', 'A', '', '', '', '', :Bemerkung)";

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
    SQLite::Statement select(db, "SELECT ID, Bemerkung FROM Plan ORDER BY ID");
    while (select.executeStep())
        days << QString::fromStdString(select.getColumn(0).getString() + " " + select.getColumn(1).getString());
    return days;
}

QStringList storedDays(const QString& path)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    return storedDays(db);
}

QString exceptionText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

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
    void refusedBackupKeepsBothSides_data();
    void refusedBackupKeepsBothSides();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_liveFolder;
    QString m_livePath;
    QString m_backupFolder;
    // The program's own connection to the live file: default locking, journal_mode DELETE.
    std::unique_ptr<SQLite::Database> m_program;
};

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

void TestBackup::cleanup()
{
    m_program.reset();
    m_dir.reset();
}

void TestBackup::backupLandsInsideFolder_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("without delimiter") << QString();
    QTest::newRow("with delimiter") << QStringLiteral("/");
}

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
    QCOMPARE(QDir(path(QString())).entryList(QDir::Files), QStringList());
    QCOMPARE(storedDays(expected), storedDays(*m_program));
    QCOMPARE(storedDays(expected).size(), 2);
}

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
    insert.reset();
    const QStringList saved = storedDays(*m_program);
    PlanBackup::backupDatabase(m_livePath, m_backupFolder);

    m_program->exec("DELETE FROM Plan WHERE ID = '01052014'");
    addDay(*m_program, "04052014", "Urlaubsvertretung");
    QVERIFY(storedDays(*m_program) != saved);

    PlanBackup::restoreDatabase(m_backupFolder, m_livePath);

    QCOMPARE(storedDays(*m_program), saved);
    insert.bind(":ID", "05052014");
    insert.bind(":Bemerkung", "Schulung");
    insert.exec();
    update.bind(":ID", "02052014");
    update.bind(":Bemerkung", "Tagschicht");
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
    QTest::newRow("truncated database") << QStringLiteral("truncated") << QStringLiteral("malformed");
    QTest::newRow("damaged page") << QStringLiteral("damaged") << QStringLiteral("beschädigt");
    QTest::newRow("unreadable: a folder") << QStringLiteral("folder") << QStringLiteral("disk I/O error");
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
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(source));
    } else if (kind == QLatin1String("live")) {
        folder = m_liveFolder;
    } else if (kind == QLatin1String("folderLink")) {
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

    const QString message = exceptionText([&] { PlanBackup::restoreDatabase(folder, m_livePath); });

    QVERIFY2(message.contains(messagePart), qPrintable(message));
    QCOMPARE(bytesOf(m_livePath), liveBytes);
    QCOMPARE(storedDays(*m_program), days);
    addDay(*m_program, "06052014", "nach dem Fehlversuch");
    QCOMPARE(storedDays(*m_program).size(), days.size() + 1);
}

void TestBackup::refusedBackupKeepsBothSides_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("messagePart");

    QTest::newRow("folder is a regular file") << QStringLiteral("fileAsFolder") << QStringLiteral("unable to open");
    QTest::newRow("foreign file of that name") << QStringLiteral("foreign") << QStringLiteral("file is not a database");
    QTest::newRow("live folder itself") << QStringLiteral("live") << QStringLiteral("dieselbe Datei");
}

void TestBackup::refusedBackupKeepsBothSides()
{
    QFETCH(QString, kind);
    QFETCH(QString, messagePart);

    QString folder = m_backupFolder;
    if (kind == QLatin1String("fileAsFolder")) {
        // A path below a regular file cannot be written, whatever rights the test runs with.
        folder = path(QStringLiteral("Notiz.txt"));
        writeFile(folder, QByteArray("kein Ordner\n"));
    } else if (kind == QLatin1String("foreign")) {
        writeFile(m_backupFolder + QStringLiteral("/Dienstbogen.dbs"), QByteArray("fremde Daten\n").repeated(400));
    } else if (kind == QLatin1String("live")) {
        folder = m_liveFolder;
    }
    const QString destination = PlanBackup::backupFilePath(folder);
    const bool destinationExisted = QFileInfo::exists(destination);
    const QByteArray destinationBytes = bytesOf(destination);
    const QByteArray liveBytes = bytesOf(m_livePath);

    const QString message = exceptionText([&] { PlanBackup::backupDatabase(m_livePath, folder); });

    QVERIFY2(message.contains(messagePart), qPrintable(message));
    QCOMPARE(bytesOf(m_livePath), liveBytes);
    QCOMPARE(QFileInfo::exists(destination), destinationExisted);
    QCOMPARE(bytesOf(destination), destinationBytes);
    QCOMPARE(storedDays(*m_program).size(), 2);
}

QTEST_GUILESS_MAIN(TestBackup)
#include "test_backup.moc"
