// The plan database against real temporary files.

#include "EntryValues.h"
#include "OtherProgramLock.h"
#include "TestFiles.h"
#include "ThrownText.h"
#include "WindowsSkip.h"
#include "core/DayId.h"
#include "storage/DataPaths.h"
#include "storage/PlanDatabase.h"
#include "storage/PlanEntries.h"
#include "storage/PlanReport.h"
#include "storage/StoredDate.h"
#include "storage/StoredDayRow.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <chrono>
#include <functional>
#include <future>
#include <random>
#include <thread>
#include <type_traits>

// The busy handler keeps the object's address, so a copy or a moved-to object would leave it pointing at
// the wrong one.
static_assert(!std::is_copy_constructible_v<PlanDatabase> && !std::is_move_constructible_v<PlanDatabase> &&
              !std::is_copy_assignable_v<PlanDatabase> && !std::is_move_assignable_v<PlanDatabase>);

namespace {

// The indexes made by a statement (not the key's own), each as "name: column, ...".
QStringList madeIndexes(SQLite::Database& db)
{
    QStringList indexes;
    // SQLite keeps a null sql for the index it makes by itself for a key or a UNIQUE column, so
    // this condition leaves those out and lists what a CREATE INDEX made. The order by name lets a
    // test compare with a fixed list.
    SQLite::Statement list(db, "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Plan' "
                               "AND sql IS NOT NULL ORDER BY name");
    while (list.executeStep()) {
        const std::string name = list.getColumn(0).getString();
        QStringList columns;
        SQLite::Statement info(db, "SELECT name FROM pragma_index_info(?) ORDER BY seqno");
        info.bind(1, name);
        while (info.executeStep())
            columns << QString::fromStdString(info.getColumn(0).getString());
        indexes << QString::fromStdString(name) + QStringLiteral(": ") + columns.join(QStringLiteral(", "));
    }
    return indexes;
}

// The CREATE TABLE text as SQLite keeps it, or an empty text when the file has no table Plan. Two
// files with equal texts were given the same table, so a test can show that opening a file left
// its table alone.
QString tableStatement(SQLite::Database& db)
{
    SQLite::Statement query(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'Plan'");
    return query.executeStep() ? QString::fromStdString(query.getColumn(0).getString()) : QString();
}

// "Datum Kennung Stunden" of every row a query returns, in its order.
QStringList rowsOf(PlanQuery& query)
{
    QStringList rows;
    // The query already stands on its first row when it is handed over, so eof() is asked before
    // the first next(). An empty result gives an empty list.
    for (; !query.eof(); query.next())
        rows << query.textField("Datum") + QLatin1Char(' ') + query.textField("Kennung") + QLatin1Char(' ') +
                    query.textField("Stunden");
    return rows;
}

// The same lines as the overload above, but read by plain SQLite from a statement the test
// supplies, so that the program's result can be compared with one made without its classes. The
// bounds are bound as texts: dates in the form yyyy-MM-dd sort as texts in the order of the days.
QStringList rowsOf(SQLite::Database& db, const char* sql, const char* first, const char* last)
{
    QStringList rows;
    SQLite::Statement query(db, sql);
    query.bind(1, first);
    query.bind(2, last);
    while (query.executeStep())
        rows << QString::fromStdString(query.getColumn("Datum").getString() + ' ' +
                                       query.getColumn("Kennung").getString() + ' ' +
                                       query.getColumn("Stunden").getString());
    return rows;
}

} // namespace

// The tests share one temporary folder and one database path, and init() deletes the file at that
// path before each run, so no test depends on the rows of another. The helpers rawColumn() and
// rawExec() open connections of their own and thus go past PlanDatabase, to check what it really
// stored or to plant what it would not write.
class TestStorage : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and is deleted with it. Since init() clears just the plan
    // file, a test that makes another file here must remove what its previous data row left
    // behind.
    QTemporaryDir m_dir;
    QString m_path;

    // The values come from entryValues(); tests below count on its times of 08:00 to 16:30 and its
    // hours of "8,5", so a change there shows up as failures here.
    static PlanDayEntry entry(const QDate& date, const QString& kennung, const QString& remark = QString())
    {
        return entryValues(date, kennung, remark);
    }

    // Reads one column of the row with this key as text. The connection is a separate one, so it
    // sees what has been committed and not what PlanDatabase may still hold open.
    QString rawColumn(const QString& id, const char* column)
    {
        SQLite::Database db(m_path.toStdString(), SQLite::OPEN_READONLY);
        // A column name cannot be bound as a parameter, so it is put into the statement; the
        // callers pass literals. The key is a value and is bound.
        SQLite::Statement q(db, std::string("SELECT ") + column + " FROM Plan WHERE ID = ?");
        q.bind(1, id.toStdString());
        // A missing row and a NULL get texts of their own, because both would otherwise look like
        // an empty text, and several tests rest on that difference.
        if (!q.executeStep())
            return QStringLiteral("<no row>");
        if (q.getColumn(0).isNull())
            return QStringLiteral("<null>");
        return QString::fromStdString(q.getColumn(0).getString());
    }

    // Opens without OPEN_CREATE, so the file must already exist: a test makes it through
    // PlanDatabase or by a copy before it calls this. An SQL error leaves as an exception and
    // fails the test.
    void rawExec(const char* sql)
    {
        SQLite::Database db(m_path.toStdString(), SQLite::OPEN_READWRITE);
        db.exec(sql);
    }

private slots:
    // Qt Test calls this before each test function and again before each data row. The first time
    // there is no file yet and remove() just returns false, which does not matter.
    void init()
    {
        m_path = m_dir.filePath(QStringLiteral("Dienstbogen.dbs"));
        QFile::remove(m_path);
    }

    // A day's key is its day, month and four-digit year, also for years before 1000 and after 9999.
    void dayIdIsDayMonthYear_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("id");
        QTest::newRow("a day") << QDate(2026, 12, 15) << "15122026";
        QTest::newRow("first of January") << QDate(1950, 1, 1) << "01011950";
        QTest::newRow("year 5") << QDate(5, 1, 2) << "02010005";
        QTest::newRow("year 999") << QDate(999, 10, 31) << "31100999";
        QTest::newRow("year 9999") << QDate(9999, 12, 31) << "31129999";
        // The year is padded to at least four digits but not cut to four: 1 January 10000 gives
        // 01, 01 and 10000, a key of nine characters.
        QTest::newRow("year 10000") << QDate(10000, 1, 1) << "010110000";
        // An invalid date gives an empty key, and existsCheck() shows that an empty key finds no
        // row.
        QTest::newRow("no day") << QDate() << "";
    }
    void dayIdIsDayMonthYear()
    {
        QFETCH(QDate, day);
        QFETCH(QString, id);
        QCOMPARE(DayId(day), id);
    }

    void pathsCombineWithOneSeparator_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "/home/a/Dokumente"
                               << "/home/a/Dokumente/Dienstbogen.dbs";
        QTest::newRow("trailing") << "/home/a/Dokumente/"
                                  << "/home/a/Dokumente/Dienstbogen.dbs";
        // Without a folder the bare file name must come out. A separator put in front would turn
        // it into a path at the root of the file system.
        QTest::newRow("no folder") << ""
                                   << "Dienstbogen.dbs";
    }
    void pathsCombineWithOneSeparator()
    {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        QCOMPARE(DataPaths::combine(folder, QStringLiteral("Dienstbogen.dbs")), expected);
    }

    void documentsFolderIsCreatedWhenMissing()
    {
        SKIP_ON_WINDOWS("the folder follows HOME on Linux only; Windows names it by the shell's known folder");
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldXdg = qgetenv("XDG_DOCUMENTS_DIR");
        qputenv("HOME", home.path().toUtf8());
        // A value set in the tester's environment could point away from the temporary home, so it
        // is taken out for the call.
        qunsetenv("XDG_DOCUMENTS_DIR");
        const QString folder = DataPaths::documentsFolder();
        // The environment is put back before the checks, because a failing QVERIFY leaves the
        // function at once and the tests after it would then run with the temporary home.
        qputenv("HOME", oldHome);
        // qgetenv() gives an empty array for a variable that is not set, so in that case the
        // variable stays unset instead of being set to an empty text.
        if (!oldXdg.isEmpty())
            qputenv("XDG_DOCUMENTS_DIR", oldXdg);
        QVERIFY(folder.startsWith(home.path()));
        // The temporary home was made empty a moment ago, so a documents folder inside it can
        // exist only because the call created it.
        QVERIFY(QFileInfo(folder).isDir());
    }

    // Every reader of a stored date (the plan, the account, the work model and the bookings) names a day by the
    // same rule, from a column's bytes or from a text read.
    void storedDateForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("day");
        const QDate may15(2014, 5, 15);
        QTest::newRow("date") << "2014-05-15" << may15;
        QTest::newRow("date and time") << "2014-05-15 08:00:00" << may15;
        QTest::newRow("ISO date and time") << "2014-05-15T08:00" << may15;
        // A blank may follow the day even when no time comes after it. The same text is refused as
        // a time in foreignValues().
        QTest::newRow("date and a blank") << "2014-05-15 " << may15;
        QTest::newRow("leap day") << "2024-02-29" << QDate(2024, 2, 29);
        QTest::newRow("junk behind the date") << "2025-01-01xyz" << QDate();
        // In UTF-8 this letter is two bytes outside ASCII, so the overload that reads bytes has to
        // refuse a byte that is no character by itself.
        QTest::newRow("letter behind the date") << "2014-05-15ä" << QDate();
        QTest::newRow("no such day") << "2014-02-30" << QDate();
        QTest::newRow("month 13") << "2014-13-01" << QDate();
        QTest::newRow("day 00") << "2014-06-00" << QDate();
        QTest::newRow("letter in the day") << "2014-05-1x" << QDate();
        QTest::newRow("short month") << "2014-5-15" << QDate();
        // Ten characters with the dashes in the right places. A general number parser would accept
        // the sign and read the year 14, so the four places must be checked as digits.
        QTest::newRow("signed year") << "+014-05-15" << QDate();
        QTest::newRow("German form") << "15.05.2014" << QDate();
        QTest::newRow("time only") << "08:00:00.000" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void storedDateForms()
    {
        QFETCH(QString, text);
        QFETCH(QDate, day);
        QCOMPARE(storedDay(text), day);
        // The bytes need a name of their own: the string_view in the next line does not own them,
        // and a temporary would have to be gone before a second use. Both overloads must agree on
        // each row.
        const QByteArray bytes = text.toUtf8();
        QCOMPARE(storedDay(std::string_view(bytes.constData(), size_t(bytes.size()))), day);
    }

    // The time of day a column holds, in the forms other tools write; an invalid time for the rest.
    void storedTimeForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("time");
        QTest::newRow("program's form") << "08:00:00.000" << QTime(8, 0);
        QTest::newRow("one hour digit") << "7:45" << QTime(7, 45);
        QTest::newRow("seconds") << "07:45:30" << QTime(7, 45, 30);
        QTest::newRow("one fraction digit") << "07:45:30.5" << QTime(7, 45, 30, 500);
        // Digits after the third are cut off and not rounded: .123456789 becomes 123 milliseconds.
        // Nine digits are the most that is accepted, as the next row shows.
        QTest::newRow("nine fraction digits") << "07:45:30.123456789" << QTime(7, 45, 30, 123);
        QTest::newRow("ten fraction digits") << "07:45:30.1234567890" << QTime();
        QTest::newRow("after a date") << "2014-05-15 09:15:00" << QTime(9, 15);
        QTest::newRow("after an ISO date") << "2014-05-15T09:15" << QTime(9, 15);
        // The date in front of a time is checked for its form and not for its value: 99-99 has
        // digits where digits belong, so the time counts. The letter in the next row breaks the
        // form and with it the time.
        QTest::newRow("after a date of no day") << "2014-99-99 09:15" << QTime(9, 15);
        QTest::newRow("after a letter in the date") << "2014-0x-15 09:15" << QTime();
        QTest::newRow("hour 24") << "24:00" << QTime();
        QTest::newRow("minute 60") << "7:60" << QTime();
        QTest::newRow("three hour digits") << "123:45" << QTime();
        QTest::newRow("one minute digit") << "08:0" << QTime();
        QTest::newRow("colon without seconds") << "07:45:" << QTime();
        QTest::newRow("point without digits") << "07:45:30." << QTime();
        QTest::newRow("junk behind") << "07:45x" << QTime();
        QTest::newRow("number") << "8" << QTime();
        QTest::newRow("word") << "acht" << QTime();
        // These are the digits of 08:00 in another script. QChar::isDigit() is true for them, so a
        // parser built on it would let them through; the rule is 0 to 9.
        QTest::newRow("other digits") << QStringLiteral("٠٨:٠٠") << QTime();
        QTest::newRow("empty") << "" << QTime();
    }
    void storedTimeForms()
    {
        QFETCH(QString, text);
        QFETCH(QTime, time);
        QCOMPARE(storedTimeOfDay(text), time);
    }

    // The texts written digit by digit are those Qt's formats give, for every day of the years around the
    // program's and at the ends of Qt's four-digit years.
    void storedTextsAreQtsFormats()
    {
        // Midnight, a time whose parts all need leading zeros (07:05:09.003), and the last
        // millisecond of a day, where rounding instead of cutting would run over into the next
        // one.
        const QTime times[] = {QTime(0, 0), QTime(7, 5, 9, 3), QTime(23, 59, 59, 999)};
        // Each start is followed for 15 days. The December ones cross a change of year, and the
        // last goes from 25 December 9999 to 8 January 10000, so it also leaves the four-digit
        // years.
        for (const QDate& from : {QDate(1899, 12, 25), QDate(2026, 12, 25), QDate(1, 1, 1), QDate(9999, 12, 25)}) {
            for (QDate day = from; day <= from.addDays(14) && day.isValid(); day = day.addDays(1)) {
                QCOMPARE(storedDayText(day), day.toString(QStringLiteral("yyyy-MM-dd")));
                // The day of the month picks the time, so all three take turns: the 25th gives 25
                // % 3 = 1 and thus 07:05:09.003, the 26th 23:59:59.999, the 27th midnight.
                const QDateTime moment(day, times[day.day() % 3]);
                QCOMPARE(storedMomentText(moment), moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            }
        }
        // Days before year 1, after year 9999 and no day at all. The expected text is asked from
        // Qt instead of being written down, so the rule is to agree with Qt, whatever it gives
        // there.
        for (const QDate& outside : {QDate(0, 12, 31), QDate(-44, 3, 15), QDate(10000, 1, 1), QDate()})
            QCOMPARE(storedDayText(outside), outside.toString(QStringLiteral("yyyy-MM-dd")));
        for (const QTime& time : times) {
            // Shorter forms cut the time: 23:59:59.999 is 23:59 in minutes and 23:59:59 in
            // seconds.
            QCOMPARE(storedTimeText(time, TimeDigits::Minutes), time.toString(QStringLiteral("HH:mm")));
            QCOMPARE(storedTimeText(time, TimeDigits::Seconds), time.toString(QStringLiteral("HH:mm:ss")));
            QCOMPARE(storedTimeText(time, TimeDigits::Milliseconds), time.toString(QStringLiteral("HH:mm:ss.zzz")));
        }
        QCOMPARE(storedTimeText(QTime(), TimeDigits::Seconds), QString());
        QCOMPARE(storedMomentText(QDateTime()), QString());
    }

    void storedValueForms()
    {
        PlanDatabase db(m_path);
        // The remark has blanks on both sides and the hours end in a tab and a line break. White
        // space is taken off at the end only, so the two leading blanks of the remark must come
        // back.
        PlanDayEntry v = entry(QDate(2014, 5, 15), QStringLiteral("A"), QStringLiteral("  Treffen  "));
        v.Stunden = QStringLiteral("8,0\t\r\n");
        db.saveEntry(v);
        QCOMPARE(rawColumn("15052014", "Datum"), QStringLiteral("2014-05-15"));
        QCOMPARE(rawColumn("15052014", "VonZeit"), QStringLiteral("08:00:00.000"));
        QCOMPARE(rawColumn("15052014", "BisZeit"), QStringLiteral("16:30:00.000"));
        // An empty text and not NULL: for a NULL rawColumn() would return "<null>" and the
        // comparison would fail.
        QCOMPARE(rawColumn("15052014", "Farbe"), QString());
        QCOMPARE(rawColumn("15052014", "Stunden"), QStringLiteral("8,0"));
        QCOMPARE(rawColumn("15052014", "Bemerkung"), QStringLiteral("  Treffen"));

        // The same row through the program's own query: the texts in the file must turn back into
        // the date and time that were saved, and the remark stays as it was trimmed.
        auto q = db.selectPlanMonth(QDate(2014, 5, 1), QDate(2014, 5, 31));
        QVERIFY(!q->eof());
        QCOMPARE(q->dateField("Datum"), QDate(2014, 5, 15));
        QCOMPARE(q->timeField("VonZeit"), QTime(8, 0));
        QCOMPARE(q->textField("Bemerkung"), QStringLiteral("  Treffen"));
    }

    void emptyIdentifierIsStoredAsEmptyTextAndStillExists()
    {
        PlanDatabase db(m_path);
        db.saveEntry(entry(QDate(2014, 5, 2), QString()));
        QCOMPARE(rawColumn("02052014", "Kennung"), QString());
        // The check asks whether there is a row for the day, not whether its identifier has a
        // text; a day saved without an identifier is still an entry.
        QVERIFY(db.hasEntry(QStringLiteral("02052014")));
    }

    void existsCheck_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("exists");
        QTest::newRow("stored") << "15052014" << true;
        QTest::newRow("other day") << "16052014" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "   " << false;
        // The key is compared as it is given. A caller with a blank in front gets no match instead
        // of a silent correction.
        QTest::newRow("untrimmed is not the key") << " 15052014" << false;
        // Pasted between double quotes this text would make a condition that is true for each row,
        // so the answer would be true. Treated as a value it is just a key that no row has.
        QTest::newRow("quote cannot change the statement") << "\" OR \"1\"=\"1" << false;
    }
    void existsCheck()
    {
        QFETCH(QString, id);
        QFETCH(bool, exists);
        PlanDatabase db(m_path);
        db.saveEntry(entry(QDate(2014, 5, 15), QStringLiteral("A")));
        QCOMPARE(db.hasEntry(id), exists);
    }

    void twoSavesOfOneDayGiveOneRow()
    {
        PlanDatabase db(m_path);
        PlanDayEntry v = entry(QDate(2014, 5, 15), QStringLiteral("A"));
        QVERIFY(!db.hasEntry(DayId(v.Datum)));
        db.saveEntry(v);
        QVERIFY(db.hasEntry(DayId(v.Datum)));
        v.Kennung = QStringLiteral("U");
        db.saveEntry(v);
        // One statement shows both halves of the rule: the count of 1 says that the second save
        // replaced the row, and with one row MAX(Kennung) is simply its identifier, which must be
        // the new one.
        SQLite::Statement count(db.connection(), "SELECT COUNT(*), MAX(Kennung) FROM Plan");
        QVERIFY(count.executeStep());
        QCOMPARE(count.getColumn(0).getInt(), 1);
        QCOMPARE(QString::fromStdString(count.getColumn(1).getString()), QStringLiteral("U"));
        v.Kennung = QStringLiteral("K");
        db.saveEntry(v);
        QCOMPARE(rawColumn(DayId(v.Datum), "Kennung"), QStringLiteral("K"));
    }

    void deleteRemovesOnlyThatDay()
    {
        PlanDatabase db(m_path);
        db.saveEntry(entry(QDate(2014, 5, 15), QStringLiteral("A")));
        db.saveEntry(entry(QDate(2014, 5, 16), QStringLiteral("F")));
        // Taken as part of the statement this text would delete both rows; taken as a value it
        // matches none and the call does nothing. The check on 16 May below would show the
        // difference.
        db.deleteEntry(QStringLiteral("\" OR \"1\"=\"1"));
        db.deleteEntry(QStringLiteral("15052014"));
        QVERIFY(!db.hasEntry(QStringLiteral("15052014")));
        QVERIFY(db.hasEntry(QStringLiteral("16052014")));
    }

    void monthRangeIncludesBothEnds()
    {
        PlanDatabase db(m_path);
        // The two ends of May and the day next to each of them outside, so a bound that is off by
        // one day in either direction changes the result.
        for (const QDate& d : {QDate(2014, 4, 30), QDate(2014, 5, 1), QDate(2014, 5, 31), QDate(2014, 6, 1)})
            db.saveEntry(entry(d, QStringLiteral("A")));
        const QDate first(2014, 5, 1), last(2014, 5, 31);
        QList<QDate> days;
        for (auto q = db.selectPlanMonth(first, last); !q->eof(); q->next())
            days << q->dateField("Datum");
        // The order of the rows is not the subject here, so the days are sorted before they are
        // compared; monthSelectsKeepTheirRowsAndOrderWithTheIndex() checks the order.
        std::sort(days.begin(), days.end());
        QCOMPARE(days, (QList<QDate>{first, last}));
        days.clear();
        readReportRows(db, first, last, [&](const ReportRow& row) { days << storedDay(row.datum); });
        std::sort(days.begin(), days.end());
        QCOMPARE(days, (QList<QDate>{first, last}));
        int yearRows = 0;
        readReportRows(db, QDate(2014, 1, 1), QDate(2014, 12, 31), [&](const ReportRow&) { ++yearRows; });
        // All four saved days lie in 2014, so the year's range must also return the two that the
        // month left out.
        QCOMPARE(yearRows, 4);
    }

    // Rows written by other tools: what can be read in the program's forms is read, the rest raises
    // a message instead of crashing.
    void foreignValues_data()
    {
        // The first two columns hold SQL literals with their own quotes, since they are put into
        // the INSERT as they stand. That is how a row can also pass NULL or the bare number 8.
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("von");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::newRow("program's form") << "'2014-05-15'"
                                        << "'08:00:00.000'" << true << QDate(2014, 5, 15) << QTime(8, 0);
        QTest::newRow("short time") << "'2014-05-15'"
                                    << "'07:45'" << true << QDate(2014, 5, 15) << QTime(7, 45);
        QTest::newRow("seconds") << "'2014-05-15'"
                                 << "'07:45:30'" << true << QDate(2014, 5, 15) << QTime(7, 45, 30);
        QTest::newRow("one fraction digit") << "'2014-05-15'"
                                            << "'07:45:30.5'" << true << QDate(2014, 5, 15) << QTime(7, 45, 30, 500);
        // No time at all is read as midnight and not as an error. The column BisZeit is NULL in
        // each of these rows and is checked for the same result.
        QTest::newRow("null time") << "'2014-05-15'"
                                   << "NULL" << true << QDate(2014, 5, 15) << QTime(0, 0);
        QTest::newRow("date with time") << "'2014-05-15 10:00:00'"
                                        << "'2014-05-15 09:15:00'" << true << QDate(2014, 5, 15) << QTime(9, 15);
        QTest::newRow("T before the time") << "'2014-05-15'"
                                           << "'2014-05-15T06:05'" << true << QDate(2014, 5, 15) << QTime(6, 5);
        QTest::newRow("one hour digit") << "'2014-05-15'"
                                        << "'6:05'" << true << QDate(2014, 5, 15) << QTime(6, 5);
        QTest::newRow("blanks around") << "'2014-05-15'"
                                       << "' 08:30 '" << true << QDate(2014, 5, 15) << QTime(8, 30);
        QTest::newRow("nine fraction digits")
            << "'2014-05-15'"
            << "'07:45:30.123456789'" << true << QDate(2014, 5, 15) << QTime(7, 45, 30, 123);
        QTest::newRow("ten fraction digits") << "'2014-05-15'"
                                             << "'07:45:30.1234567890'" << false << QDate() << QTime();
        QTest::newRow("fraction without seconds") << "'2014-05-15'"
                                                  << "'07:45.5'" << false << QDate() << QTime();
        QTest::newRow("hour 24") << "'2014-05-15'"
                                 << "'24:00'" << false << QDate() << QTime();
        QTest::newRow("three hour digits") << "'2014-05-15'"
                                           << "'108:00'" << false << QDate() << QTime();
        QTest::newRow("one minute digit") << "'2014-05-15'"
                                          << "'07:5'" << false << QDate() << QTime();
        QTest::newRow("word behind") << "'2014-05-15'"
                                     << "'08:00 Uhr'" << false << QDate() << QTime();
        // A date and a blank but no time behind it: the date part alone is not taken for midnight.
        QTest::newRow("date without time") << "'2014-05-15'"
                                           << "'2014-05-15 '" << false << QDate() << QTime();
        QTest::newRow("time as number") << "'2014-05-15'"
                                        << "8" << false << QDate() << QTime();
        QTest::newRow("time as word") << "'2014-05-15'"
                                      << "'acht'" << false << QDate() << QTime();
        // As a text this still lies between 2014-05-01 and 2014-05-31, so the select returns the
        // row and the error arises when the field is read.
        QTest::newRow("malformed date") << "'2014-05-2x'"
                                        << "'08:00'" << false << QDate() << QTime();
    }
    void foreignValues()
    {
        QFETCH(QString, datum);
        QFETCH(QString, von);
        QFETCH(bool, readable);
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        // This has to come first: it creates the file and the table, and rawExec() opens existing
        // files only.
        PlanDatabase db(m_path);
        // There is no column list, so the nine values must follow the order of the table's
        // columns. The key is no day, the identifier and the hours are numbers, and the remark is
        // 10000 characters long. The UTF-8 bytes live until the end of the whole statement, so the
        // pointer handed to rawExec() stays valid during the call.
        rawExec(QStringLiteral("INSERT INTO Plan VALUES ('x', %1, NULL, 7, %2, NULL, 8.5, NULL, '%3')")
                    .arg(datum, von, QString(10000, QLatin1Char('x')))
                    .toUtf8()
                    .constData());
        auto q = db.selectPlanMonth(QDate(2014, 5, 1), QDate(2014, 5, 31));
        QVERIFY(!q->eof());
        // Numbers come back as text: the integer 7 as "7" and 8.5 with a decimal point. A NULL
        // text comes back empty.
        QCOMPARE(q->textField("Kennung"), QStringLiteral("7"));
        QCOMPARE(q->textField("Stunden"), QStringLiteral("8.5"));
        QCOMPARE(q->textField("Taetigkeit"), QString());
        QCOMPARE(q->textField("Bemerkung").size(), 10000);
        if (readable) {
            QCOMPARE(q->dateField("Datum"), date);
            QCOMPARE(q->timeField("VonZeit"), time);
            QCOMPARE(q->timeField("BisZeit"), QTime(0, 0));
        } else {
            // The comma reads the date and then the time, and the check holds if either read
            // throws. Most unreadable rows have a good date and fail at the time; the malformed
            // date fails at the first read.
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, (q->dateField("Datum"), q->timeField("VonZeit")));
        }
    }

    // The message names the file, says in German what is wrong and what to do, and ends with SQLite's text.
    void unusableFileIsRefusedInGermanAndKept_data()
    {
        QTest::addColumn<bool>("belowAFile");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("sqliteText");
        QTest::newRow("not a database") << false << "ist keine Datenbankdatei und bleibt unverändert."
                                        << "file is not a database";
        QTest::newRow("folder is a regular file") << true << "kann nicht geöffnet oder angelegt werden."
                                                  << "unable to open database file";
    }
    void unusableFileIsRefusedInGermanAndKept()
    {
        QFETCH(bool, belowAFile);
        QFETCH(QString, sentence);
        QFETCH(QString, sqliteText);
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 25 bytes repeated 200 times give 5000 bytes. There has to be content, because SQLite
        // takes an empty file for a new database and would not refuse it.
        const QByteArray content = QByteArray("Das ist keine Datenbank.\n").repeated(200);
        file.write(content);
        file.close();
        // In the second case the regular file stands where the path needs a folder, so SQLite can
        // neither open nor create anything there.
        const QString path = belowAFile ? m_path + QStringLiteral("/Dienstbogen.dbs") : m_path;

        // The object lives inside the lambda alone, so the text caught is the one its constructor
        // throws.
        const QString message = exceptionText([&] { PlanDatabase db(path); });

        QVERIFY2(message.contains(QStringLiteral("\"%1\" ").arg(QDir::toNativeSeparators(path))), qPrintable(message));
        QVERIFY2(message.contains(sentence), qPrintable(message));
        QVERIFY2(message.endsWith(QStringLiteral(" (%1)").arg(sqliteText)), qPrintable(message));
        // A refused file may be something of the user's that merely has the wrong name, so it must
        // be left byte for byte as it was.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }

    void indexOnDatumIsMadeWhenTheFileOpens_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new file") << false;
        QTest::newRow("existing file without the index") << true;
    }
    void indexOnDatumIsMadeWhenTheFileOpens()
    {
        QFETCH(bool, existing);
        // The table statement alone, as every earlier version of the program left the file.
        const QString reference = m_dir.filePath(QStringLiteral("Vorlage.dbs"));
        // The template stays in the folder between data rows, since init() does not delete it;
        // without this line the second row would open the file of the first.
        QFile::remove(reference);
        QString expectedTable;
        {
            // The block closes this connection before the file is copied, so the copy is made from
            // a finished file that nobody holds open.
            SQLite::Database plain(reference.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            plain.exec(PlanDatabase::CreateTableSql);
            expectedTable = tableStatement(plain);
        }
        if (existing) {
            QVERIFY(QFile::copy(reference, m_path));
            // The row is written before PlanDatabase sees the file and is looked up again below,
            // which shows that adding the index keeps the data.
            rawExec("INSERT INTO Plan (ID, Datum, Kennung) VALUES ('15052014', '2014-05-15', 'F')");
        }

        PlanDatabase db(m_path);

        QCOMPARE(madeIndexes(db.connection()), QStringList{QStringLiteral("PlanDatum: Datum")});
        // The texts must be equal: the index is added beside the table, and the table itself is
        // neither made anew nor altered.
        QCOMPARE(tableStatement(db.connection()), expectedTable);
        QCOMPARE(db.hasEntry(QStringLiteral("15052014")), existing);
        // The plan's select reads its month through the index instead of the whole table.
        SQLite::Statement plan(db.connection(), std::string("EXPLAIN QUERY PLAN ") + PlanDatabase::PlanMonthSql);
        QStringList steps;
        while (plan.executeStep())
            steps << QString::fromStdString(plan.getColumn("detail").getString());
        // SQLite names the index in the detail text of a step that uses it. EXPLAIN QUERY PLAN
        // describes the select without running it, so no rows and no bound dates are needed.
        QVERIFY2(steps.join(QLatin1Char('\n')).contains(QStringLiteral("USING INDEX PlanDatum")),
                 qPrintable(steps.join(QLatin1Char('\n'))));
    }

    // Rows written in random order, some days twice under other keys (other tools): every month select
    // returns the same rows in the same order as the statements without the index did.
    void monthSelectsKeepTheirRowsAndOrderWithTheIndex()
    {
        {
            // Plain SQLite with the table statement alone, because opening the file through
            // PlanDatabase would already make the index.
            SQLite::Database plain(m_path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            plain.exec(PlanDatabase::CreateTableSql);
            QList<QDate> days;
            for (QDate day(2014, 4, 25); day <= QDate(2014, 6, 5); day = day.addDays(1))
                days << day;
            // Four more rows for days already in the list: 10 May then stands there three times, 1
            // May and 31 May twice. Rows of the same day are where an index could change the
            // order.
            days << QDate(2014, 5, 10) << QDate(2014, 5, 10) << QDate(2014, 5, 31) << QDate(2014, 5, 1);
            // The fixed seed gives the same order on each run with the same standard library, so a
            // failure can be repeated.
            std::shuffle(days.begin(), days.end(), std::mt19937(20140515));
            // One transaction for all inserts, so the file is written out once and not after each
            // row.
            SQLite::Transaction transaction(plain);
            SQLite::Statement insert(plain, "INSERT INTO Plan (ID, Datum, Kennung, Stunden) VALUES (?, ?, ?, ?)");
            for (qsizetype i = 0; i < days.size(); ++i) {
                // The position in the shuffled list makes the key unique although days repeat, for
                // example 10052014-7 and 10052014-20.
                insert.bind(
                    1, QStringLiteral("%1-%2").arg(days[i].toString(QStringLiteral("ddMMyyyy"))).arg(i).toStdString());
                insert.bind(2, days[i].toString(Qt::ISODate).toStdString());
                insert.bind(3, std::string(1, "AFKU"[i % 4]));
                // The hours hold the row's position, so each line is different and a swap of two
                // rows of the same day is seen.
                insert.bind(4, std::to_string(i));
                insert.exec();
                insert.reset();
            }
            transaction.commit();
        }
        QStringList before[3];
        {
            SQLite::Database plain(m_path.toStdString(), SQLite::OPEN_READONLY);
            // Makes sure that the lists below really come from a file without the index; otherwise
            // the comparison would prove nothing.
            QVERIFY(madeIndexes(plain).isEmpty());
            // This select has no ORDER BY, so the rows come as SQLite finds them when it reads
            // through the table. Reading through the index would give them by date, so the
            // program's select has to restore this order.
            before[0] = rowsOf(plain, "SELECT * FROM Plan WHERE Datum BETWEEN ? AND ?", "2014-05-01", "2014-05-31");
            before[2] =
                rowsOf(plain, "SELECT Datum,Kennung,Stunden FROM Plan\r\nWHERE Datum BETWEEN ? AND ?\r\nORDER BY Datum",
                       "2014-01-01", "2014-12-31");
        }
        // The 31 days of May and the four extra rows, which all fall in May. The days of April and
        // June must be left out.
        QCOMPARE(before[0].size(), 35);

        PlanDatabase db(m_path);

        QVERIFY(!madeIndexes(db.connection()).isEmpty());
        const QDate first(2014, 5, 1), last(2014, 5, 31);
        QCOMPARE(rowsOf(*db.selectPlanMonth(first, last)), before[0]);
        QStringList reportRows;
        readReportRows(db, QDate(2014, 1, 1), QDate(2014, 12, 31), [&](const ReportRow& row) {
            // The fields are UTF-8 bytes with a length. They are joined in the same way as in
            // rowsOf(), so that the two lists can be compared line by line.
            reportRows << QString::fromUtf8(row.datum.data(), qsizetype(row.datum.size())) + QLatin1Char(' ') +
                              QString::fromUtf8(row.kennung.data(), qsizetype(row.kennung.size())) + QLatin1Char(' ') +
                              QString::fromUtf8(row.stunden.data(), qsizetype(row.stunden.size()));
        });
        QCOMPARE(reportRows, before[2]);
    }

    // Another program holds the write lock at start: the file is used without the index, which the next
    // start makes.
    void fileLockedAtStartOpensWithoutIndexAndGetsItLater()
    {
        {
            // Makes the table and a row, then drops the index again, so the file looks like one
            // that has never had it.
            PlanDatabase first(m_path);
            first.saveEntry(entry(QDate(2014, 5, 15), QStringLiteral("A")));
            first.connection().exec("DROP INDEX PlanDatum");
        }
        SQLite::Database other(m_path.toStdString(), SQLite::OPEN_READWRITE);
        // IMMEDIATE takes the write lock but still lets others read. That is why the index cannot
        // be made while the rows below can be read.
        other.exec("BEGIN IMMEDIATE");
        {
            // The short busy timeout lets the attempt to make the index give up soon. The
            // constructor must not throw: a file without the index is slower to search but
            // complete.
            PlanDatabase db(m_path, 50);
            QVERIFY(madeIndexes(db.connection()).isEmpty());
            QCOMPARE(rowsOf(*db.selectPlanMonth(QDate(2014, 5, 1), QDate(2014, 5, 31))),
                     QStringList{QStringLiteral("2014-05-15 A 8,5")});
        }
        other.exec("COMMIT");
        // Opened again after the other program let go of the lock, the file gets the index without
        // any further step.
        PlanDatabase db(m_path, 50);
        QCOMPARE(madeIndexes(db.connection()), QStringList{QStringLiteral("PlanDatum: Datum")});
    }

    // A commit syncs the folder after deleting the journal, so that a power loss cannot bring the journal back.
    void commitsAreDurableAcrossPowerLoss()
    {
        PlanDatabase db(m_path);
        // The setting belongs to a connection and not to the file, so it has to be asked through
        // the database's own connection; another one would answer with its own value.
        SQLite::Statement synchronous(db.connection(), "PRAGMA synchronous");
        QVERIFY(synchronous.executeStep());
        QCOMPARE(synchronous.getColumn(0).getInt(), 3); // EXTRA
    }

    // Another connection holds the lock while a save starts and commits a little later: the save waits for it,
    // and the window hears once that a wait began (for its busy cursor); a save that meets no lock is silent.
    void saveWaitsForALockReleasedMeanwhile()
    {
        PlanDatabase db(m_path);
        // A plain int is enough: SQLite calls the busy handler in the thread that runs the
        // statement, which is this one and not the holder.
        int waits = 0;
        db.setLockWaitObserver([&] { ++waits; });
        // Two signals fix the order: the holder reports that it has the lock, and this thread
        // reports that it is about to save. Without the first the save could come before the lock
        // and meet none.
        std::promise<void> locked;
        std::promise<void> saving;
        // Inside the lambda the name saving stands for the future of the promise of that name; it
        // is moved in, since a future cannot be copied.
        std::thread holder([&, saving = saving.get_future()] {
            SQLite::Database other(m_path.toStdString(), SQLite::OPEN_READWRITE);
            other.exec("BEGIN EXCLUSIVE");
            other.exec("INSERT INTO Plan (ID, Datum, Kennung) VALUES ('16052014', '2014-05-16', 'F')");
            locked.set_value();
            // The 300 milliseconds start from here, so a slow start of this thread does not use
            // them up before the save begins.
            saving.wait();
            // The lock stays long enough for the save to start and meet it.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            other.exec("COMMIT");
        });
        locked.get_future().wait();
        saving.set_value();
        // The text of an exception is caught instead of let through, so that join() is reached in
        // any case; destroying a thread that was not joined ends the whole program.
        const QString message = exceptionText([&] { db.saveEntry(entry(QDate(2014, 5, 15), QStringLiteral("A"))); });
        holder.join();

        QVERIFY2(message.isEmpty(), qPrintable(message));
        QVERIFY(db.hasEntry(QStringLiteral("15052014")));
        QVERIFY(db.hasEntry(QStringLiteral("16052014")));
        // SQLite asks the busy handler again and again during one wait, but the observer must be
        // told once per wait and not once per attempt.
        QCOMPARE(waits, 1);
        db.saveEntry(entry(QDate(2014, 5, 17), QStringLiteral("U")));
        QCOMPARE(waits, 1);
    }

    // A lock that outlasts the busy timeout fails the statement with a German message; once the lock is gone
    // the same connection works again.
    // The program keeps its statements prepared; a select it read only the first row of must not keep the file's
    // read lock after it returned, or no other program could commit a write while this one runs.
    void keptStatementsLeaveNoLockBehind_data()
    {
        QTest::addColumn<QString>("reading");
        for (const char* reading : {"stored Datum", "stored row", "day", "month", "table"})
            QTest::newRow(reading) << QString::fromLatin1(reading);
    }
    void keptStatementsLeaveNoLockBehind()
    {
        QFETCH(QString, reading);
        PlanDatabase db(m_path);
        savePlanEntry(db, entry(QDate(2014, 5, 15), QStringLiteral("A")));
        savePlanEntry(db, entry(QDate(2014, 5, 16), QStringLiteral("F")));
        // Each branch reads in a different way and drops the result, which leaves the database
        // with whatever its prepared statements still hold. In the month, index 14 is the 15th, as
        // the days count from 0.
        if (reading == QLatin1String("stored Datum"))
            QVERIFY(db.storedDatum(QStringLiteral("15052014")));
        else if (reading == QLatin1String("stored row"))
            QVERIFY(readStoredDayRow(db, QDate(2014, 5, 15)));
        else if (reading == QLatin1String("day"))
            QVERIFY(readPlanDay(db, QDate(2014, 5, 15)));
        else if (reading == QLatin1String("month"))
            QVERIFY(readPlanMonth(db, QDate(2014, 5, 1), QDate(2014, 5, 31)).days.at(14));
        else
            QVERIFY(db.hasTable("Plan"));

        // This connection has no busy timeout, and BEGIN EXCLUSIVE fails at once if anyone still
        // holds a read lock, so a statement that was not reset shows up as a message here.
        SQLite::Database other(m_path.toStdString(), SQLite::OPEN_READWRITE);
        QVERIFY(exceptionText([&] {
                    other.exec("BEGIN EXCLUSIVE; DELETE FROM Plan WHERE ID = '16052014'; COMMIT");
                }).isEmpty());
        // The database's next read must see the deletion made by the other connection, not a row
        // remembered from before.
        QVERIFY(!readPlanDay(db, QDate(2014, 5, 16)));
    }

    void lockOutlastingTheTimeoutIsReportedInGerman_data()
    {
        QTest::addColumn<QString>("operation");
        for (const char* operation : {"insert", "update", "delete", "exists", "month"})
            QTest::newRow(operation) << QString::fromLatin1(operation);
    }
    void lockOutlastingTheTimeoutIsReportedInGerman()
    {
        QFETCH(QString, operation);
        // These two operations just read, so they fail only under a lock that shuts out readers as
        // well; the macro asks for that before the test goes on.
        if (operation == QLatin1String("exists") || operation == QLatin1String("month"))
            REQUIRE_LOCK_THAT_BLOCKS_READS();
        // The short timeout keeps the test quick, as each operation waits it out before it fails.
        PlanDatabase db(m_path, 100);
        PlanDayEntry day = entry(QDate(2014, 5, 15), QStringLiteral("A"), QStringLiteral("vorher"));
        db.saveEntry(day);
        day.Bemerkung = QStringLiteral("nachher");
        // The same operation runs twice: once under the lock, where it must fail, and once after
        // it, where it must do its work on the same connection.
        const auto run = [&] {
            if (operation == QLatin1String("insert"))
                db.saveEntry(entry(QDate(2014, 5, 16), QStringLiteral("F")));
            else if (operation == QLatin1String("update"))
                db.saveEntry(day);
            else if (operation == QLatin1String("delete"))
                db.deleteEntry(DayId(day.Datum));
            else if (operation == QLatin1String("exists"))
                db.hasEntry(DayId(day.Datum));
            else
                rowsOf(*db.selectPlanMonth(QDate(2014, 5, 1), QDate(2014, 5, 31)));
        };
        const QByteArray before = bytesOf(m_path);

        SQLite::Database other(m_path.toStdString(), SQLite::OPEN_READWRITE);
        lockAgainstEveryone(other);
        // The text is caught here so that the lock is released before the first comparison, which
        // would leave the function if it failed.
        const QString message = exceptionText(run);
        releaseLock(other);

        QCOMPARE(message, QStringLiteral("Die Datenbankdatei \"%1\" wird gerade von einem anderen Programm benutzt. "
                                         "Beenden Sie dieses Programm und versuchen Sie es noch einmal. "
                                         "(database is locked)")
                              .arg(QDir::toNativeSeparators(m_path)));
        // A statement that failed at the lock must leave no trace: the file is compared byte by
        // byte with its state before the attempt.
        QCOMPARE(bytesOf(m_path), before);
        run();
        // The second run shows its effect in exactly one place: insert adds the row of 16 May,
        // which no other operation creates, and the next check follows the row of 15 May.
        QCOMPARE(rawColumn(QStringLiteral("16052014"), "Kennung"),
                 operation == QLatin1String("insert") ? QStringLiteral("F") : QStringLiteral("<no row>"));
        // Update leaves the new remark and delete no row. After insert and after the two reads the
        // old remark must still be there.
        QCOMPARE(rawColumn(DayId(day.Datum), "Bemerkung"),
                 operation == QLatin1String("update")   ? QStringLiteral("nachher")
                 : operation == QLatin1String("delete") ? QStringLiteral("<no row>")
                                                        : QStringLiteral("vorher"));
    }

    // The file is deleted, or another file is put in its place, while the program has it open: a save fails
    // and says what happened to the file, and nothing is written to the path or to the other file.
    void saveToAFileGoneOrReplacedSaysSo_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("deleted") << false;
        QTest::newRow("replaced") << true;
    }
    void saveToAFileGoneOrReplacedSaysSo()
    {
        QFETCH(bool, replaced);
        SKIP_ON_WINDOWS("Windows deletes and replaces no file that a program holds open: this cannot happen there");
        PlanDatabase db(m_path);
        db.saveEntry(entry(QDate(2014, 5, 15), QStringLiteral("A")));
        // On Linux this removes the name while the open connection keeps the file itself. A write
        // would still reach that nameless file and be lost when it is closed, so the save has to
        // notice.
        QVERIFY(QFile::remove(m_path));
        if (replaced) {
            const QString other = m_dir.filePath(QStringLiteral("other.dbs"));
            QFile::remove(other);
            // The temporary object is destroyed at the end of the statement, so the other file is
            // complete and closed before it is renamed.
            PlanDatabase(other).saveEntry(entry(QDate(2014, 5, 1), QStringLiteral("F")));
            QVERIFY(QFile::rename(other, m_path));
        }
        const QByteArray before = bytesOf(m_path);

        const QString message = exceptionText([&] { db.saveEntry(entry(QDate(2014, 5, 16), QStringLiteral("U"))); });

        const QString expected =
            replaced ? QStringLiteral("Die Datenbankdatei \"%1\" wurde durch eine andere Datei ersetzt, während "
                                      "Dienstbogen sie geöffnet hatte. Es wurde nichts gespeichert. Starten Sie "
                                      "Dienstbogen neu, um mit der Datei zu arbeiten, die jetzt dort liegt.")
                     : QStringLiteral("Die Datenbankdatei \"%1\" ist nicht mehr da: sie wurde gelöscht oder "
                                      "verschoben, während Dienstbogen sie geöffnet hatte. Es wurde nichts "
                                      "gespeichert. Legen Sie die Datei an ihren Platz zurück und starten Sie "
                                      "Dienstbogen neu.");
        // Only the beginning is compared: SQLite's own text follows in parentheses, and its
        // wording is not fixed here.
        QVERIFY2(message.startsWith(expected.arg(m_path) + QStringLiteral(" (")), qPrintable(message));
        // A deleted file must not be created anew by the save, and a file put in its place must
        // still be there; its bytes are compared next.
        QCOMPARE(QFile::exists(m_path), replaced);
        QCOMPARE(bytesOf(m_path), before);
    }

    void textWithNulCharacterIsReadWhole()
    {
        PlanDatabase db(m_path);
        // Three characters, the NUL and four more make 8. Code that treats the text as a C string
        // on the way in or out would stop at "vor" with 3.
        const QString remark = QStringLiteral("vor") + QChar(0) + QStringLiteral("nach");
        db.saveEntry(entry(QDate(2014, 5, 15), QStringLiteral("A"), remark));
        auto q = db.selectPlanMonth(QDate(2014, 5, 1), QDate(2014, 5, 31));
        QVERIFY(!q->eof());
        QCOMPARE(q->textField("Bemerkung"), remark);
        QCOMPARE(q->textField("Bemerkung").size(), 8);
    }

    void existingTableAndRowsAreKept()
    {
        {
            // The inner block closes the first connection, so the second object starts from the
            // file alone. It finds the table already there and must neither fail on it nor replace
            // it.
            PlanDatabase db(m_path);
            db.saveEntry(entry(QDate(2014, 5, 15), QStringLiteral("A")));
        }
        PlanDatabase again(m_path);
        QVERIFY(again.hasEntry(QStringLiteral("15052014")));
    }
};

QTEST_GUILESS_MAIN(TestStorage)
#include "test_storage.moc"
