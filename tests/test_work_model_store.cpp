// The work model, the bookings and the stored settings in a real plan database file, and the account read
// from it.

#include "EntryValues.h"
#include "storage/AccountTables.h"
#include "storage/PlanEntries.h"
#include "storage/StoredSettings.h"
#include "storage/WorkAccountReading.h"
#include "storage/WorkModelStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <functional>
#include <memory>

namespace {

WorkModelVersion version(const QDate& from, std::array<double, 7> hours, double vacationDays = 30.0)
{
    WorkModelVersion v;
    v.validFrom = from;
    v.weekdayHours = hours;
    v.vacationDays = vacationDays;
    return v;
}

QString messageOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

} // namespace

class TestWorkModelStore : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<PlanDatabase> m_db;

    // A second connection, as another program or a restore would hold one.
    SQLite::Database other() { return SQLite::Database(m_path.toStdString(), SQLite::OPEN_READWRITE); }

    QStringList storedDates()
    {
        QStringList dates;
        SQLite::Database db = other();
        SQLite::Statement query(db, "SELECT GueltigAb FROM Arbeitszeitmodell ORDER BY GueltigAb");
        while (query.executeStep())
            dates.append(QString::fromStdString(query.getColumn(0).getString()));
        return dates;
    }

private slots:
    void init()
    {
        m_path = m_dir.filePath(QStringLiteral("%1.dbs").arg(QTest::currentTestFunction()));
        QFile::remove(m_path);
        m_db = std::make_unique<PlanDatabase>(m_path, 200);
    }

    void cleanup() { m_db.reset(); }

    // A file from before the account gets the three tables with exactly the declared columns when it opens;
    // Plan and its rows stay as they were.
    void existingFileGetsTheTables()
    {
        m_db.reset();
        QFile::remove(m_path);
        {
            SQLite::Database db(m_path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            db.exec(PlanDatabase::CreateTableSql);
            db.exec("INSERT INTO Plan (ID, Datum, Kennung) VALUES ('01012024', '2024-01-01', 'U')");
        }
        m_db = std::make_unique<PlanDatabase>(m_path);
        SQLite::Database db = other();
        const auto columns = [&](const char* table) {
            QStringList list;
            SQLite::Statement query(db, std::string("PRAGMA table_info(") + table + ")");
            while (query.executeStep())
                list.append(QString::fromStdString(query.getColumn("name").getString() + " " +
                                                   query.getColumn("type").getString() +
                                                   (query.getColumn("pk").getInt() ? " KEY" : "")));
            return list;
        };
        QCOMPARE(columns("Arbeitszeitmodell"),
                 (QStringList{"GueltigAb DATE KEY", "Mo VARCHAR(5)", "Di VARCHAR(5)", "Mi VARCHAR(5)", "Do VARCHAR(5)",
                              "Fr VARCHAR(5)", "Sa VARCHAR(5)", "So VARCHAR(5)", "Urlaubstage VARCHAR(5)",
                              "Halbtage VARCHAR(3)", "Verfall VARCHAR(1)"}));
        QCOMPARE(columns("Kontobuchung"), (QStringList{"ID INTEGER KEY", "Datum DATE", "Art VARCHAR(1)",
                                                       "Wert VARCHAR(8)", "Text VARCHAR(50)"}));
        QCOMPARE(columns("Einstellung"), (QStringList{"Name VARCHAR(40) KEY", "Wert VARCHAR(40)"}));
        QCOMPARE(db.execAndGet("SELECT COUNT(*) FROM Plan").getInt(), 1);
        QVERIFY(readWorkModel(*m_db).empty());
        QVERIFY(readAccountBookings(*m_db).empty());
    }

    // Versions are stored in their German forms and read back in date order.
    void versionsRoundTrip()
    {
        WorkModelVersion later = version(QDate(2024, 7, 1), {4, 4, 4, 4, 4, 0, 0}, 27.5);
        later.halfDayFactor = 0.5;
        later.carriedDaysLapse = true;
        saveWorkModelVersion(*m_db, later);
        saveWorkModelVersion(*m_db, version(QDate(2024, 1, 1), {7.8, 8, 8, 8, 6, 0, 0}));

        const std::vector<WorkModelVersion> read = readWorkModel(*m_db);
        QCOMPARE(read.size(), size_t(2));
        QCOMPARE(read[0].validFrom, QDate(2024, 1, 1));
        QCOMPARE(read[0].weekdayHours[0], 7.8);
        QCOMPARE(read[1].vacationDays, 27.5);
        QCOMPARE(read[1].halfDayFactor, 0.5);
        QVERIFY(read[1].carriedDaysLapse);
        QVERIFY(!read[0].carriedDaysLapse);

        SQLite::Database db = other();
        SQLite::Statement row(db, "SELECT * FROM Arbeitszeitmodell WHERE GueltigAb = '2024-07-01'");
        QVERIFY(row.executeStep());
        QCOMPARE(row.getColumn("Mo").getString(), std::string("4,0"));
        QCOMPARE(row.getColumn("Sa").getString(), std::string("0,0"));
        QCOMPARE(row.getColumn("Urlaubstage").getString(), std::string("27,5"));
        QCOMPARE(row.getColumn("Halbtage").getString(), std::string("0,5"));
        QCOMPARE(row.getColumn("Verfall").getString(), std::string("J"));
    }

    // No two versions on one date: a new one or a moved one onto a taken date is refused with a message naming
    // the field, and nothing changes; a version keeps or moves its own date.
    void versionDates()
    {
        saveWorkModelVersion(*m_db, version(QDate(2024, 1, 1), {8, 8, 8, 8, 8, 0, 0}));
        saveWorkModelVersion(*m_db, version(QDate(2024, 7, 1), {4, 4, 4, 4, 4, 0, 0}));

        QCOMPARE(messageOf([&] { saveWorkModelVersion(*m_db, version(QDate(2024, 7, 1), {})); }),
                 QStringLiteral("Feld \"gültig ab\": am 01.07.2024 beginnt schon eine andere Version."));
        QVERIFY(!messageOf([&] {
                     saveWorkModelVersion(*m_db, version(QDate(2024, 7, 1), {}), QDate(2024, 1, 1));
                 }).isEmpty());
        QCOMPARE(storedDates(), (QStringList{"2024-01-01", "2024-07-01"}));
        QCOMPARE(readWorkModel(*m_db)[1].weekdayHours[0], 4.0);

        saveWorkModelVersion(*m_db, version(QDate(2024, 7, 1), {6, 6, 6, 6, 6, 0, 0}), QDate(2024, 7, 1));
        QCOMPARE(readWorkModel(*m_db)[1].weekdayHours[0], 6.0);
        saveWorkModelVersion(*m_db, version(QDate(2024, 8, 1), {6, 6, 6, 6, 6, 0, 0}), QDate(2024, 7, 1));
        QCOMPARE(storedDates(), (QStringList{"2024-01-01", "2024-08-01"}));
        deleteWorkModelVersion(*m_db, QDate(2024, 1, 1));
        QCOMPARE(storedDates(), QStringList{"2024-08-01"});
    }

    // Moving a version deletes its old row and inserts the new one: when the insert fails, the old row is back.
    void failedMoveKeepsTheVersion()
    {
        saveWorkModelVersion(*m_db, version(QDate(2024, 1, 1), {8, 8, 8, 8, 8, 0, 0}));
        other().exec("CREATE TRIGGER refuse BEFORE INSERT ON Arbeitszeitmodell BEGIN SELECT RAISE(ABORT, 'nein'); END");

        const QString message = messageOf([&] {
            saveWorkModelVersion(*m_db, version(QDate(2024, 2, 1), {4, 4, 4, 4, 4, 0, 0}), QDate(2024, 1, 1));
        });
        QVERIFY2(message.contains(QStringLiteral("nein")), qPrintable(message));
        QCOMPARE(storedDates(), QStringList{"2024-01-01"});
        QCOMPARE(readWorkModel(*m_db)[0].weekdayHours[0], 8.0);
    }

    // Another connection holds the write lock: the save fails with a German message and stores nothing, and the
    // next save after the lock is gone works.
    void lockedDatabaseStoresNothing()
    {
        SQLite::Database holder = other();
        holder.exec("BEGIN IMMEDIATE");
        const AccountBooking booking{0, QDate(2024, 3, 1), BookingKind::Hours, 12.5, QStringLiteral("Übertrag")};
        const QString message = messageOf([&] { saveAccountBooking(*m_db, booking); });
        QVERIFY2(message.contains(QStringLiteral("von einem anderen Programm benutzt")), qPrintable(message));
        holder.exec("ROLLBACK");
        QVERIFY(readAccountBookings(*m_db).empty());
        QVERIFY(saveAccountBooking(*m_db, booking) > 0);
        QCOMPARE(readAccountBookings(*m_db).size(), size_t(1));
    }

    void saveWaitsForAnotherWriter_data()
    {
        QTest::addColumn<QString>("otherDate");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("dates");
        QTest::newRow("same date") << "2024-07-01"
                                   << "Feld \"gültig ab\": am 01.07.2024 beginnt schon eine andere Version."
                                   << QStringList{"2024-07-01"};
        QTest::newRow("other date") << "2024-01-01" << QString() << QStringList{"2024-01-01", "2024-07-01"};
    }

    // Another program is writing a version when the save begins and commits as soon as the save waits for it.
    // The save waits before it reads whether the date is taken, then sees the other program's version: it
    // refuses the taken date or stores its own beside the other. (Were the date read first, the insert would
    // need the lock while the other program holds it, and SQLite would fail it at once without waiting.)
    void saveWaitsForAnotherWriter()
    {
        QFETCH(QString, otherDate);
        QFETCH(QString, message);
        QFETCH(QStringList, dates);
        SQLite::Database writer = other();
        writer.exec("BEGIN IMMEDIATE");
        writer.exec("INSERT INTO Arbeitszeitmodell (GueltigAb, Mo) VALUES ('" + otherDate.toStdString() + "', '8,0')");
        int waits = 0;
        m_db->setLockWaitObserver([&] {
            ++waits;
            writer.exec("COMMIT");
        });

        QCOMPARE(messageOf([&] {
                     saveWorkModelVersion(*m_db, version(QDate(2024, 7, 1), {4, 4, 4, 4, 4, 0, 0}));
                 }),
                 message);
        QCOMPARE(waits, 1);
        QCOMPARE(storedDates(), dates);
    }

    void bookingsRoundTrip()
    {
        const qint64 late =
            saveAccountBooking(*m_db, {0, QDate(2024, 12, 31), BookingKind::Hours, -8.0, QStringLiteral("Auszahlung")});
        const qint64 early =
            saveAccountBooking(*m_db, {0, QDate(2024, 1, 1), BookingKind::VacationDays, 3.0, QStringLiteral("Rest")});
        QVERIFY(late != early);

        std::vector<AccountBooking> read = readAccountBookings(*m_db);
        QCOMPARE(read.size(), size_t(2));
        QCOMPARE(read[0].id, early);
        QCOMPARE(read[0].kind, BookingKind::VacationDays);
        QCOMPARE(read[1].value, -8.0);
        QCOMPARE(read[1].text, QStringLiteral("Auszahlung"));
        QCOMPARE(other().execAndGet("SELECT Wert FROM Kontobuchung WHERE Art = 'S'").getString(), std::string("-8"));

        read[1].value = 12.5;
        read[1].date = QDate(2023, 6, 1);
        QCOMPARE(saveAccountBooking(*m_db, read[1]), late);
        read = readAccountBookings(*m_db);
        QCOMPARE(read[0].id, late);
        QCOMPARE(read[0].value, 12.5);

        deleteAccountBooking(*m_db, late);
        read = readAccountBookings(*m_db);
        QCOMPARE(read.size(), size_t(1));
        QCOMPARE(read[0].id, early);
    }

    // A row another program wrote that does not read as a value stops the reading with a message naming the
    // row and the field, rather than reckoning an account from part of the model.
    void unreadableRowsAreNamed()
    {
        other().exec("INSERT INTO Arbeitszeitmodell VALUES ('2024-01-01', 'acht', '8', '8', '8', '8', '', '', '30', "
                     "'1', 'N')");
        const QString model = messageOf([&] { readWorkModel(*m_db); });
        QVERIFY2(model.contains(QStringLiteral("2024-01-01")) && model.contains(QStringLiteral("Feld \"Mo\"")),
                 qPrintable(model));

        other().exec("INSERT INTO Kontobuchung (Datum, Art, Wert, Text) VALUES ('2024-02-30', 'S', '3', '')");
        const QString booking = messageOf([&] { readAccountBookings(*m_db); });
        QVERIFY2(booking.contains(QStringLiteral("2024-02-30")) && booking.contains(QStringLiteral("Feld \"Datum\"")),
                 qPrintable(booking));
    }

    // A date with anything but a time of day behind it names no day: the row is named as unreadable as any
    // other value of it; a time of day behind the date still reads as the day.
    void storedDatesOfModelAndBookings_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QDate>("day");
        QTest::newRow("date") << "2024-01-01" << QDate(2024, 1, 1);
        QTest::newRow("date and time") << "2024-01-01 00:00:00" << QDate(2024, 1, 1);
        QTest::newRow("junk behind the date") << "2024-01-01xyz" << QDate();
    }
    void storedDatesOfModelAndBookings()
    {
        QFETCH(QString, date);
        QFETCH(QDate, day);
        other().exec(QStringLiteral("INSERT INTO Arbeitszeitmodell VALUES ('%1', '8', '8', '8', '8', '8', '', '', "
                                    "'30', '1', 'N')")
                         .arg(date)
                         .toStdString());
        other().exec(QStringLiteral("INSERT INTO Kontobuchung (Datum, Art, Wert, Text) VALUES ('%1', 'S', '3', '')")
                         .arg(date)
                         .toStdString());
        if (day.isValid()) {
            QCOMPARE(readWorkModel(*m_db).at(0).validFrom, day);
            QCOMPARE(readAccountBookings(*m_db).at(0).date, day);
            return;
        }
        const QString model = messageOf([&] { readWorkModel(*m_db); });
        QVERIFY2(model.contains(QStringLiteral("\"%1\" kann nicht gelesen werden").arg(date)) &&
                     model.contains(QStringLiteral("Feld \"gültig ab\"")),
                 qPrintable(model));
        const QString booking = messageOf([&] { readAccountBookings(*m_db); });
        QVERIFY2(booking.contains(QStringLiteral("\"%1\" kann nicht gelesen werden").arg(date)) &&
                     booking.contains(QStringLiteral("Feld \"Datum\"")),
                 qPrintable(booking));
    }

    // A version another program dated with a time of day is read as its day; changing it writes it back as the
    // day, and deleting it removes it, so that no second version of that day is left behind.
    void versionDatedWithATimeIsChangedAndDeletedAsItsDay_data()
    {
        QTest::addColumn<QString>("date");
        QTest::newRow("blank and time") << "2025-01-01 00:00";
        QTest::newRow("T and time") << "2025-01-01T08:30:00";
    }
    void versionDatedWithATimeIsChangedAndDeletedAsItsDay()
    {
        QFETCH(QString, date);
        other().exec(QStringLiteral("INSERT INTO Arbeitszeitmodell VALUES ('%1', '8', '8', '8', '8', '8', '', '', "
                                    "'30', '1', 'N')")
                         .arg(date)
                         .toStdString());
        QCOMPARE(readWorkModel(*m_db).at(0).validFrom, QDate(2025, 1, 1));
        QCOMPARE(messageOf([&] { saveWorkModelVersion(*m_db, version(QDate(2025, 1, 1), {})); }),
                 QStringLiteral("Feld \"gültig ab\": am 01.01.2025 beginnt schon eine andere Version."));

        saveWorkModelVersion(*m_db, version(QDate(2025, 1, 1), {6, 6, 6, 6, 6, 0, 0}), QDate(2025, 1, 1));
        QCOMPARE(storedDates(), QStringList{"2025-01-01"});
        QCOMPARE(readWorkModel(*m_db).at(0).weekdayHours[0], 6.0);

        other().exec(QStringLiteral("UPDATE Arbeitszeitmodell SET GueltigAb = '%1'").arg(date).toStdString());
        deleteWorkModelVersion(*m_db, QDate(2025, 1, 1));
        QCOMPARE(storedDates(), QStringList());
    }

    // "Arbeitszeitgesetz prüfen" is on until switched off, kept in the file, and on in a file whose tables were
    // replaced by an older backup's content (without the table).
    void lawCheckSetting()
    {
        QVERIFY(readLawCheckEnabled(*m_db));
        saveLawCheckEnabled(*m_db, false);
        QVERIFY(!readLawCheckEnabled(*m_db));
        QVERIFY(!readLawCheckEnabled(*std::make_unique<PlanDatabase>(m_path)));
        saveLawCheckEnabled(*m_db, true);
        QVERIFY(readLawCheckEnabled(*m_db));

        saveLawCheckEnabled(*m_db, false);
        saveWorkModelVersion(*m_db, version(QDate(2024, 1, 1), {8, 8, 8, 8, 8, 0, 0}));
        other().exec("DROP TABLE Einstellung; DROP TABLE Arbeitszeitmodell; DROP TABLE Kontobuchung");
        QVERIFY(readLawCheckEnabled(*m_db));
        QVERIFY(readWorkModel(*m_db).empty());
        QVERIFY(!readWorkAccount(*m_db, HolidayRegion::Berlin, 2024, QDate(2024, 6, 1)).hasModel());
    }

    // Name, Personalnummer, Arbeitgeber and Abteilung: none in a new file or one without the table; stored at once
    // and kept in the file, on one line, without blanks at the ends and cut to their length; an emptied detail
    // leaves no row; a save that fails halfway keeps what was stored.
    void personalDetailsSetting()
    {
        const auto fields = [](const PersonalDetails& d) {
            return QStringList{d.name, d.personnelNumber, d.employer, d.department};
        };
        QCOMPARE(fields(readPersonalDetails(*m_db)), QStringList(4));
        savePersonalDetails(*m_db, {QStringLiteral("  Erika   Müller "), QStringLiteral("4711"),
                                    QStringLiteral("Muster & Söhne GmbH"), QStringLiteral("Einkauf")});
        saveLawCheckEnabled(*m_db, false);
        QCOMPARE(fields(readPersonalDetails(*std::make_unique<PlanDatabase>(m_path))),
                 (QStringList{"Erika Müller", "4711", "Muster & Söhne GmbH", "Einkauf"}));

        // What another program stored over two lines or too long is read as the program keeps it: a character
        // beyond the basic plane at the cut goes whole.
        const QString longName = QString(PersonalDetailMaxLength - 1, QLatin1Char('a')) + QStringLiteral("😀 b");
        other().exec(QStringLiteral("UPDATE Einstellung SET Wert = CASE Name WHEN 'Abteilung' THEN "
                                    "'Lager' || char(10) || char(9) || 'Nord' WHEN 'Name' THEN '%1' ELSE Wert END")
                         .arg(longName)
                         .toStdString());
        QCOMPARE(fields(readPersonalDetails(*m_db)), (QStringList{longName.left(PersonalDetailMaxLength - 1), "4711",
                                                                  "Muster & Söhne GmbH", "Lager Nord"}));
        savePersonalDetails(*m_db, {QString(70, QLatin1Char('x')), QString(), QStringLiteral("Muster"), QString()});
        QCOMPARE(fields(readPersonalDetails(*m_db)),
                 (QStringList{QString(PersonalDetailMaxLength, QLatin1Char('x')), "", "Muster", ""}));
        {
            SQLite::Database db = other();
            QCOMPARE(db.execAndGet("SELECT COUNT(*) FROM Einstellung WHERE Name IN ('Personalnummer', 'Abteilung')")
                         .getInt(),
                     0);
        }

        // The third detail stored refuses: the two before it are not kept either.
        other().exec("CREATE TRIGGER Refuse BEFORE INSERT ON Einstellung WHEN NEW.Name = 'Arbeitgeber' "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        QVERIFY(!messageOf([&] {
                     savePersonalDetails(*m_db, {QStringLiteral("Max"), QStringLiteral("1"), QStringLiteral("Neu"),
                                                 QStringLiteral("Vertrieb")});
                 }).isEmpty());
        QCOMPARE(fields(readPersonalDetails(*m_db)),
                 (QStringList{QString(PersonalDetailMaxLength, QLatin1Char('x')), "", "Muster", ""}));
        QVERIFY(!readLawCheckEnabled(*m_db));

        other().exec("DROP TABLE Einstellung");
        QCOMPARE(fields(readPersonalDetails(*m_db)), QStringList(4));
    }

    // A row of the model or the bookings that cannot be read is left out of the account and named; the reading
    // of one account and the session's reader that keeps the years agree.
    void accountWithoutItsUnreadableRows()
    {
        saveWorkModelVersion(*m_db, version(QDate(2024, 6, 1), {8, 8, 8, 8, 8, 0, 0}));
        saveAccountBooking(*m_db, {0, QDate(2024, 6, 1), BookingKind::Hours, 10.0, QStringLiteral("Übertrag")});
        other().exec("INSERT INTO Kontobuchung (Datum, Art, Wert, Text) VALUES ('2024-06-02', 'S', '8.5', ''); "
                     "INSERT INTO Arbeitszeitmodell (GueltigAb, Mo, Urlaubstage, Halbtage, Verfall) VALUES "
                     "('2024-07-01', '4,0', '30', '1', 'Q')");
        const QDate today(2024, 6, 9);
        WorkAccountReader reader;
        for (const WorkAccount& account : {readWorkAccount(*m_db, HolidayRegion::Berlin, 2024, today),
                                           reader.read(*m_db, HolidayRegion::Berlin, 2024, today)}) {
            const UnreadableAccountRows& left = account.unreadableRows();
            QCOMPARE(left.bookings.size(), 1);
            QVERIFY2(left.bookings[0].startsWith(QStringLiteral(
                         "Die Kontobuchung vom \"2024-06-02\" kann nicht gelesen werden. Feld \"Wert\"")),
                     qPrintable(left.bookings[0]));
            QCOMPARE(left.versions.size(), 1);
            QVERIFY2(
                left.versions[0].startsWith(QStringLiteral(
                    "Die Version des Arbeitszeitmodells \"2024-07-01\" kann nicht gelesen werden. Feld \"Verfall\"")),
                qPrintable(left.versions[0]));
            QCOMPARE(account.target(QDate(2024, 7, 1)), 8.0);
            QCOMPARE(account.accountAt(QDate(2024, 6, 2)), 10.0);
        }
    }

    // The account read from the file: the stored days in the account's reading, one with a date written with a
    // time of day, one whose date cannot be read (left out); bookings from the table.
    void accountFromTheFile()
    {
        saveWorkModelVersion(*m_db, version(QDate(2024, 6, 1), {8, 8, 4, 0, 0, 0, 0}));
        saveAccountBooking(*m_db, {0, QDate(2024, 6, 1), BookingKind::Hours, 10.0, QStringLiteral("Übertrag")});
        saveAccountBooking(*m_db, {0, QDate(2024, 6, 1), BookingKind::VacationDays, 2.0, QStringLiteral("Rest")});
        const QDate monday(2024, 6, 3);
        savePlanEntry(*m_db, entryValues(monday, QStringLiteral(" A"), QString(), QStringLiteral("9")));
        savePlanEntry(*m_db, entryValues(monday.addDays(1), QStringLiteral("U")));
        savePlanEntry(*m_db, entryValues(monday.addDays(2), QStringLiteral("F")));
        other().exec("INSERT INTO Plan (ID, Datum, Kennung, Stunden) VALUES ('08062024', '2024-06-08 00:00:00', 'A', "
                     "'3,0'), ('xx', '2024-06-3x', 'A', '100')");

        const WorkAccount account = readWorkAccount(*m_db, HolidayRegion::Berlin, 2024, QDate(2024, 6, 9));
        QVERIFY(account.hasModel());
        QCOMPARE(account.credited(monday), 9.0);
        QCOMPARE(account.credited(monday.addDays(1)), 8.0);
        QCOMPARE(account.credited(monday.addDays(5)), 3.0);
        // 10 booked, +1 Monday, 0 Tuesday, -4 Wednesday, +3 Saturday.
        QCOMPARE(account.month(2024, 6).account, 10.0);
        QCOMPARE(account.month(2024, 6).balance, 0.0);
        const AccountYear year = account.year(2024);
        QCOMPARE(year.taken, 1.0);
        QCOMPARE(year.left, 30.0 + 2.0 - 1.0);

        const std::vector<AccountEntry> entries = readAccountEntries(*m_db, monday, monday.addDays(6));
        QCOMPARE(entries.size(), size_t(4));
        QCOMPARE(entries.back().date, QDate(2024, 6, 8));
        QCOMPARE(entries.front().kind, DayKind::Work);
    }
};

QTEST_MAIN(TestWorkModelStore)
#include "test_work_model_store.moc"
