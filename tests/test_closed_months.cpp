// A closed month on a real database file: its days refused by the one save path, also when another connection closed
// it; the file and its digest written whole or not at all; the reason of an opening kept and logged; a restore bringing
// the backup's closings, or none from a backup made before there were any.

#include "EntryValues.h"
#include "PinnedClock.h"
#include "ScratchMount.h"
#include "TestFiles.h"
#include "ThrownText.h"
#include "WindowsSkip.h"
#include "storage/ChangeLog.h"
#include "storage/ClosedMonths.h"
#include "storage/PlanBackup.h"
#include "storage/PlanEntries.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

const QDateTime ClosedAt(QDate(2027, 1, 2), QTime(10, 15));
const QByteArray Sheet = QByteArrayLiteral("%PDF-1.4 Dienstbogen Dezember 2026 %%EOF\n");

} // namespace

class TestClosedMonths : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_database = std::make_unique<PlanDatabase>(path(QStringLiteral("Dienstbogen.dbs")));
        savePlanEntry(*m_database, entryValues(QDate(2026, 12, 1), QStringLiteral("A"), QStringLiteral("vorher")));
    }
    void cleanup()
    {
        m_database.reset();
        m_dir.reset();
    }

    // Every write of days that reaches into the closed month is refused as a whole with the month's sentence, the
    // days outside it included; the months around it take writes.
    void writesIntoAClosedMonthAreRefused_data()
    {
        QTest::addColumn<QList<QDate>>("days");
        QTest::addColumn<bool>("refused");
        QTest::newRow("save in it") << QList<QDate>{QDate(2026, 12, 1)} << true;
        QTest::newRow("delete in it") << QList<QDate>{QDate(2026, 12, 31)} << true;
        QTest::newRow("range from the month before into it")
            << QList<QDate>{QDate(2026, 11, 30), QDate(2026, 12, 1)} << true;
        QTest::newRow("range from it into the next") << QList<QDate>{QDate(2026, 12, 31), QDate(2027, 1, 1)} << true;
        QTest::newRow("the month before") << QList<QDate>{QDate(2026, 11, 30)} << false;
        QTest::newRow("the month after") << QList<QDate>{QDate(2027, 1, 1)} << false;
        QTest::newRow("the same month a year before") << QList<QDate>{QDate(2025, 12, 1)} << false;
    }
    void writesIntoAClosedMonthAreRefused()
    {
        QFETCH(QList<QDate>, days);
        QFETCH(bool, refused);
        closeDecember(*m_database);
        std::vector<PlanDayWrite> writes;
        for (const QDate& day : days)
            writes.push_back({day, day == QDate(2026, 12, 31)
                                       ? std::nullopt
                                       : std::optional(entryValues(day, QStringLiteral("U"), QStringLiteral("neu")))});

        const QString error = exceptionText([&] { writePlanDays(*m_database, QStringLiteral("Test"), writes); });

        if (refused) {
            QCOMPARE(error, ClosedMonths::refusalText(2026, 12));
            QVERIFY(error.startsWith(QStringLiteral("Der Dezember 2026 ist abgeschlossen")));
        } else {
            QCOMPARE(error, QString());
        }
        for (const QDate& day : days) {
            const std::optional<PlanDayEntry> stored = readPlanDay(*m_database, day);
            const QString remark = stored ? stored->Bemerkung : QString();
            if (day == QDate(2026, 12, 1))
                QCOMPARE(remark, QStringLiteral("vorher"));
            else if (day != QDate(2026, 12, 31))
                QCOMPARE(remark, refused ? QString() : QStringLiteral("neu"));
        }
    }

    // A month closed by a second program on the same file is refused at the next save of this connection.
    void aClosingOfAnotherConnectionIsSeenAtTheNextSave()
    {
        PlanDatabase other(path(QStringLiteral("Dienstbogen.dbs")));
        savePlanEntry(*m_database, entryValues(QDate(2026, 12, 2), QStringLiteral("A")));
        closeDecember(other);
        QCOMPARE(exceptionText([&] { deletePlanEntry(*m_database, QDate(2026, 12, 2)); }),
                 ClosedMonths::refusalText(2026, 12));
        QVERIFY(readPlanDay(*m_database, QDate(2026, 12, 2)));
    }

    // The file holds the sheet's bytes and the database their SHA-256: a copy of the file is found by its digest, a
    // copy with one byte changed is not. Closing again is refused and leaves file and digest.
    void theDigestTellsTheFileFromAChangedCopy()
    {
        const QString file = path(ClosedMonths::pdfFileName(2026, 12));
        QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("Dienstbogen 2026-12 abgeschlossen.pdf"));
        const ClosedMonth closing = closeDecember(*m_database);
        QCOMPARE(bytesOf(file), Sheet);
        QCOMPARE(closing.digest.size(), 64);
        const std::optional<ClosedMonth> stored = ClosedMonths::find(*m_database, 2026, 12);
        QVERIFY(stored);
        QCOMPARE(stored->digest, closing.digest);
        QCOMPARE(stored->closedAt, ClosedAt);

        const QString copy = path(QStringLiteral("Kopie.pdf"));
        QVERIFY(QFile::copy(file, copy));
        const std::optional<ClosedMonth> found =
            ClosedMonths::findByDigest(*m_database, ClosedMonths::sha256Hex(bytesOf(copy)));
        QVERIFY(found);
        QCOMPARE(found->year, 2026);
        QCOMPARE(found->month, 12);
        QByteArray changed = bytesOf(copy);
        changed[10] = char(changed[10] ^ 0x01);
        QVERIFY(!ClosedMonths::findByDigest(*m_database, ClosedMonths::sha256Hex(changed)));

        QCOMPARE(exceptionText([&] {
                     ClosedMonths::close(*m_database, 2026, 12, ClosedAt.addDays(1), file,
                                         [] { return QByteArrayLiteral("anders"); });
                 }),
                 QStringLiteral("Der Dezember 2026 ist schon abgeschlossen."));
        QCOMPARE(bytesOf(file), Sheet);
        QCOMPARE(ClosedMonths::find(*m_database, 2026, 12)->digest, closing.digest);
    }

    // A full disk: the file cannot be written whole, so none is left, and the month stays open.
    void aFullDiskLeavesNoFileAndTheMonthOpen()
    {
        ScratchMount disk(QStringLiteral("64k"));
        if (!disk.mounted())
            QSKIP("needs root to mount a small tmpfs");
        fillDisk(disk.filePath(QStringLiteral("voll")));
        const QString file = disk.filePath(ClosedMonths::pdfFileName(2026, 12));
        const QString error = exceptionText([&] {
            ClosedMonths::close(*m_database, 2026, 12, ClosedAt, file, [] { return QByteArray(256 * 1024, 'p'); });
        });
        QVERIFY2(error.startsWith(QStringLiteral("Die Datei ")), qPrintable(error));
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("voll")});
        QVERIFY(!ClosedMonths::find(*m_database, 2026, 12));
        savePlanEntry(*m_database, entryValues(QDate(2026, 12, 1), QStringLiteral("A"), QStringLiteral("offen")));
        QCOMPARE(readPlanDay(*m_database, QDate(2026, 12, 1))->Bemerkung, QStringLiteral("offen"));
    }

    // A closing the database cannot keep (here a trigger of another program refuses the row) leaves no file that
    // would pass for the closed month's.
    void aClosingThatCannotBeKeptRemovesItsFile()
    {
        m_database->connection().exec("CREATE TRIGGER Nein BEFORE INSERT ON Monatsabschluss BEGIN SELECT "
                                      "RAISE(ABORT, 'nein'); END");
        const QString file = path(ClosedMonths::pdfFileName(2026, 12));
        bool documentMade = false;
        const QString error = exceptionText([&] {
            ClosedMonths::close(*m_database, 2026, 12, ClosedAt, file, [&] {
                documentMade = true;
                return Sheet;
            });
        });
        QVERIFY2(error.contains(QStringLiteral("nein")), qPrintable(error));
        QVERIFY(documentMade);
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(!ClosedMonths::find(*m_database, 2026, 12));
    }

    // Another program that changes the file while the sheet is made may have changed the month: the closing is
    // refused, no file is left and the month stays open.
    void aChangeWhileTheSheetIsMadeRefusesTheClosing()
    {
        const QString file = path(ClosedMonths::pdfFileName(2026, 12));
        const QString error = exceptionText([&] {
            ClosedMonths::close(*m_database, 2026, 12, ClosedAt, file, [&] {
                PlanDatabase other(path(QStringLiteral("Dienstbogen.dbs")));
                savePlanEntry(other, entryValues(QDate(2026, 12, 3), QStringLiteral("K")));
                return Sheet;
            });
        });
        QVERIFY2(error.contains(QStringLiteral("von einem anderen Programm geändert")), qPrintable(error));
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(!ClosedMonths::find(*m_database, 2026, 12));
    }

    // Opening the month again keeps the reason and the closing it ended, by whose digest the old file is still
    // named; the days take writes again. An open month cannot be opened.
    void anOpeningKeepsItsReasonAndFreesTheDays()
    {
        const ClosedMonth closing = closeDecember(*m_database);
        const QDateTime openedAt = ClosedAt.addDays(3);
        ClosedMonths::reopen(*m_database, 2026, 12, openedAt, QStringLiteral("Krankmeldung nachgereicht"));

        QVERIFY(!ClosedMonths::find(*m_database, 2026, 12));
        QVERIFY(!ClosedMonths::findByDigest(*m_database, closing.digest));
        const std::optional<ReopenedMonth> reopened = ClosedMonths::findReopenedByDigest(*m_database, closing.digest);
        QVERIFY(reopened);
        QCOMPARE(reopened->reason, QStringLiteral("Krankmeldung nachgereicht"));
        QCOMPARE(reopened->reopenedAt, openedAt);
        QCOMPARE(reopened->closing.closedAt, ClosedAt);
        QCOMPARE(reopened->closing.month, 12);
        // The change log has the closing and the opening with its reason, newest first.
        QStringList logged;
        for (const ChangeLog::Row& row :
             ChangeLog::readRows(m_database->connection(), QDate(2026, 12, 1), QDate(2026, 12, 31)))
            if (!row.day.isValid())
                logged << row.action;
        QCOMPARE(logged, (QStringList{QStringLiteral("Monat 12/2026 wieder geöffnet: Krankmeldung nachgereicht"),
                                      QStringLiteral("Monat 12/2026 abgeschlossen")}));
        savePlanEntry(*m_database, entryValues(QDate(2026, 12, 1), QStringLiteral("K")));
        QCOMPARE(readPlanDay(*m_database, QDate(2026, 12, 1))->Kennung, QStringLiteral("K"));

        QCOMPARE(exceptionText([&] { ClosedMonths::reopen(*m_database, 2026, 12, openedAt, QStringLiteral("x")); }),
                 QStringLiteral("Der Dezember 2026 ist nicht abgeschlossen."));
    }

    // A restore brings the backup's closings: December closed in the backup is closed afterwards, November closed in
    // the live file only is open again; a backup from before closings existed leaves every month open.
    void aRestoreBringsTheBackupsClosings_data()
    {
        QTest::addColumn<bool>("backupHasClosings");
        QTest::newRow("backup with the closings' tables") << true;
        QTest::newRow("backup without them") << false;
    }
    void aRestoreBringsTheBackupsClosings()
    {
        QFETCH(bool, backupHasClosings);
        PinnedClock clock(ClosedAt);
        const QString backupFolder = path(QStringLiteral("Sicherung"));
        QVERIFY(QDir().mkpath(backupFolder));
        {
            SQLite::Database backup(PlanBackup::backupFilePath(backupFolder).toStdString(),
                                    SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            backup.exec(PlanDatabase::CreateTableSql);
            if (backupHasClosings) {
                backup.exec(ClosedMonths::CreateClosedMonthSql);
                backup.exec(ClosedMonths::CreateReopeningSql);
                backup.exec("INSERT INTO Monatsabschluss VALUES ('2026-12', '2027-01-02 10:15:00', '" +
                            std::string(64, 'a') + "')");
            }
        }
        ClosedMonths::close(*m_database, 2026, 11, ClosedAt, path(ClosedMonths::pdfFileName(2026, 11)),
                            [] { return Sheet; });

        PlanBackup::restoreDatabase(backupFolder, path(QStringLiteral("Dienstbogen.dbs")));

        QVERIFY(!ClosedMonths::find(*m_database, 2026, 11));
        QCOMPARE(bool(ClosedMonths::find(*m_database, 2026, 12)), backupHasClosings);
        QCOMPARE(
            exceptionText([&] { savePlanEntry(*m_database, entryValues(QDate(2026, 12, 1), QStringLiteral("A"))); }),
            backupHasClosings ? ClosedMonths::refusalText(2026, 12) : QString());
        savePlanEntry(*m_database, entryValues(QDate(2026, 11, 2), QStringLiteral("A")));
    }

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    ClosedMonth closeDecember(PlanDatabase& database)
    {
        return ClosedMonths::close(database, 2026, 12, ClosedAt, path(ClosedMonths::pdfFileName(2026, 12)),
                                   [] { return Sheet; });
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PlanDatabase> m_database;
};

QTEST_GUILESS_MAIN(TestClosedMonths)
#include "test_closed_months.moc"
