/*
 * Stores and reads the time blocks and second halves that belong to entries of Plan. join selects
 * a range of days in date order and passes the rows through readBlock or readHalf before they
 * reach the matching entry. write replaces a day by deleting its rows and inserting the new ones,
 * so it depends on the caller's transaction to keep the two steps together. Either table may be
 * missing, so its presence is asked before its rows are touched. unreadableRows runs the same two
 * readers over whole tables and collects their complaints.
 */
#include "DayDetails.h"

#include "DatabaseErrors.h"

#include <SQLiteCpp/Statement.h>
#include <stdexcept>

namespace DayDetails {

// The key lets a day have several blocks but each Nr only once, so a day's old rows must go before
// new ones are inserted.
const char* const CreateTimeBlockSql = "CREATE TABLE IF NOT EXISTS Zeitblock (Datum DATE,Nr INTEGER,VonZeit TIME,"
                                       "BisZeit TIME,Pause VARCHAR(4),PRIMARY KEY (Datum,Nr))";
const char* const CreateHalfDaySql = "CREATE TABLE IF NOT EXISTS Halbtag (Datum DATE PRIMARY KEY,Kennung VARCHAR(1))";

namespace {

// Both parameters bound by PlanQuery; the checks before a restore read every row.
const char* const BlocksSql =
    "SELECT Datum,Nr,VonZeit,BisZeit,Pause FROM Zeitblock WHERE Datum BETWEEN :first AND :last ORDER BY Datum,Nr";
const char* const HalvesSql = "SELECT Datum,Kennung FROM Halbtag WHERE Datum BETWEEN :first AND :last ORDER BY Datum";
const char* const DeleteBlocksSql = "DELETE FROM Zeitblock WHERE Datum = :Datum";
const char* const DeleteHalfSql = "DELETE FROM Halbtag WHERE Datum = :Datum";
// The conditions hold for every row once two dates are bound; they are there only to name both
// parameters. A range on Datum could miss the very rows whose date is malformed.
const QString AllBlocksSql = QStringLiteral(
    "SELECT Datum,Nr,VonZeit,BisZeit,Pause FROM Zeitblock WHERE :first IS NOT NULL AND :last IS NOT NULL");
const QString AllHalvesSql =
    QStringLiteral("SELECT Datum,Kennung FROM Halbtag WHERE :first IS NOT NULL AND :last IS NOT NULL");

// Exclusive upper limit of a break: 1439 minutes are accepted, 1440 are not.
constexpr int MinutesOfDay = 24 * 60;

TimeBlock readBlock(const PlanQuery& row)
{
    TimeBlock block;
    block.from = row.timeField("VonZeit");
    block.to = row.timeField("BisZeit");
    // An empty Pause counts as no break, so isNumber starts out true for it and toInt is not
    // called. " 30 " gives 30, while "abc" makes toInt clear isNumber and "-5" fails the range
    // check; both throw.
    const QString pause = row.textField("Pause").trimmed();
    bool isNumber = pause.isEmpty();
    block.breakMinutes = isNumber ? 0 : pause.toInt(&isNumber);
    if (!isNumber || block.breakMinutes < 0 || block.breakMinutes >= MinutesOfDay)
        throw std::runtime_error(QStringLiteral("Ungültige Pause \"%1\" in der Spalte Pause").arg(pause).toStdString());
    return block;
}

// Only a kind that can be a second half passes: a letter read as None or Work throws.
DayKind readHalf(const PlanQuery& row)
{
    const QString letter = row.textField("Kennung");
    const DayKind kind = dayKindFromText(letter);
    if (kind == DayKind::None || kind == DayKind::Work)
        throw std::runtime_error(
            QStringLiteral("Ungültige Kennung \"%1\" in der Spalte Kennung").arg(letter).toStdString());
    return kind;
}

// The entry of day in days, or null when day lies outside them or has no entry.
PlanDayEntry* entryOn(std::vector<std::optional<PlanDayEntry>>& days, const QDate& first, const QDate& day)
{
    // The position in days is the distance from first: with first on 1 March, 3 March is at index
    // 2.
    const qint64 index = first.daysTo(day);
    if (index < 0 || index >= qint64(days.size()) || !days[size_t(index)])
        return nullptr;
    return &*days[size_t(index)];
}

// Collects the rows of one day until the date changes, then attaches them as a whole. This needs
// the order by Datum and Nr that BlocksSql gives.
void joinBlocks(PlanDatabase& database, const QDate& first, std::vector<std::optional<PlanDayEntry>>& days,
                Joining joining)
{
    // BETWEEN includes both ends, hence the minus one: 31 entries from 1 March end at 31 March.
    PlanQuery rows(database, BlocksSql, first, first.addDays(qint64(days.size()) - 1));
    QDate day;
    QList<TimeBlock> blocks;
    bool readable = true;
    const auto attach = [&] {
        // Before the first row day is an invalid QDate, for which daysTo returns 0, so this can
        // find the entry of first. The empty list of blocks then keeps that entry unchanged.
        PlanDayEntry* entry = entryOn(days, first, day);
        if (!entry || !readable || blocks.isEmpty())
            return;
        // A row of Plan changed by another program keeps the from-to it shows.
        if (joining == Joining::Shown &&
            !(entry->isWorkDay() && blocks.first().from == entry->VonZeit && blocks.last().to == entry->BisZeit))
            return;
        entry->blocks = blocks;
    };
    for (; !rows.eof(); rows.next()) {
        try {
            const QDate rowDay = rows.dateField("Datum");
            if (rowDay != day) {
                // Must run before day and blocks are overwritten, as it still works on the day
                // just finished.
                attach();
                day = rowDay;
                blocks.clear();
                readable = true;
            }
            blocks.append(readBlock(rows));
        } catch (const std::exception&) {
            if (joining == Joining::Stored)
                throw;
            // One bad block costs the day all its blocks, since the rest would show a day with a
            // gap. The flag holds until the next date sets it back.
            readable = false;
        }
    }
    // No later row follows the last day to trigger its attaching.
    attach();
}

void joinHalves(PlanDatabase& database, const QDate& first, std::vector<std::optional<PlanDayEntry>>& days,
                Joining joining)
{
    PlanQuery rows(database, HalvesSql, first, first.addDays(qint64(days.size()) - 1));
    for (; !rows.eof(); rows.next()) {
        try {
            // Datum alone is the key here, so a day has at most one row and needs no collecting. A
            // row without an entry is skipped before its letter is read.
            PlanDayEntry* entry = entryOn(days, first, rows.dateField("Datum"));
            if (!entry)
                continue;
            const DayKind half = readHalf(rows);
            entry->secondHalf =
                joining == Joining::Stored ? half : validSecondHalf(dayKindFromText(entry->Kennung), half);
        } catch (const std::exception&) {
            if (joining == Joining::Stored)
                throw;
        }
    }
}

// Runs a delete whose one parameter is :Datum. The day is bound in the form of storedDate, which
// write also inserts, so that the texts match.
void run(PlanDatabase& database, const char* sql, const QDate& day)
{
    const ReusedStatement statement = database.statement(sql);
    statement->bind(":Datum", PlanDatabase::storedDate(day).toStdString());
    statement->exec();
}

// Makes the table where the file has none: it could not take it when it opened, or a restore brought a file
// without it.
void makeTable(PlanDatabase& database, const char* name, const char* createSql)
{
    if (!database.hasTable(name))
        database.connection().exec(createSql);
}

} // namespace

void createTables(SQLite::Database& db)
{
    // As the account's tables: the plan works without them, and the next start tries again.
    try {
        // When this statement fails the second is not tried; write makes each table separately
        // when a day needs it.
        db.exec(CreateTimeBlockSql);
        db.exec(CreateHalfDaySql);
    } catch (const SQLite::Exception&) {
    }
}

// One block from 08:00 to 16:00 without a break is already told by Plan and gives false; with a
// break of 30 minutes, or with a second block, the result is true.
bool hasStoredBlocks(const PlanDayEntry& entry)
{
    return entry.blocks.size() > 1 || (entry.blocks.size() == 1 && entry.blocks.front().breakMinutes > 0);
}

void join(PlanDatabase& database, const QDate& first, std::vector<std::optional<PlanDayEntry>>& days, Joining joining)
{
    // Without entries the range would end on the day before first.
    if (days.empty())
        return;
    const QString path = QString::fromStdString(database.connection().getFilename());
    const auto [blocks, halves] = DatabaseErrors::translated(
        path, [&] { return std::pair(database.hasTable("Zeitblock"), database.hasTable("Halbtag")); });
    if (blocks)
        joinBlocks(database, first, days, joining);
    if (halves)
        joinHalves(database, first, days, joining);
}

// The letters are returned as they stand, without the check of readHalf, so a caller may meet one
// that names no valid half. A missing table gives an empty result.
QHash<QString, QString> halfDayLetters(PlanDatabase& database, const QDate& first, const QDate& last)
{
    QHash<QString, QString> letters;
    if (!DatabaseErrors::translated(QString::fromStdString(database.connection().getFilename()),
                                    [&] { return database.hasTable("Halbtag"); }))
        return letters;
    for (PlanQuery rows(database, HalvesSql, first, last); !rows.eof(); rows.next())
        letters.insert(rows.textField("Datum"), rows.textField("Kennung"));
    return letters;
}

void write(PlanDatabase& database, const PlanDayEntry& entry)
{
    DatabaseErrors::translated(QString::fromStdString(database.connection().getFilename()), [&] {
        const bool blocks = hasStoredBlocks(entry);
        const bool half = entry.isHalfDay();
        // A file that could not take the tables when it opened gets them with the first day that needs them.
        if (blocks || database.hasTable("Zeitblock")) {
            makeTable(database, "Zeitblock", CreateTimeBlockSql);
            // Deleting first also clears what the new entry no longer has: a day going from three
            // blocks to two would otherwise keep its row with Nr 2.
            run(database, DeleteBlocksSql, entry.Datum);
        }
        if (blocks) {
            const ReusedStatement insert = database.statement(
                "INSERT INTO Zeitblock (Datum,Nr,VonZeit,BisZeit,Pause) VALUES (:Datum,:Nr,:VonZeit,:BisZeit,:Pause)");
            for (qsizetype nr = 0; nr < entry.blocks.size(); ++nr) {
                const TimeBlock& block = entry.blocks.at(nr);
                // SQLite refuses new values on a statement that has run until it is reset.
                insert->reset();
                insert->bind(":Datum", PlanDatabase::storedDate(entry.Datum).toStdString());
                // Nr is the position in the list, and BlocksSql sorts by it, so reading gives the
                // blocks back in the same order.
                insert->bind(":Nr", int(nr));
                insert->bind(":VonZeit", PlanDatabase::storedTime(block.from).toStdString());
                insert->bind(":BisZeit", PlanDatabase::storedTime(block.to).toStdString());
                insert->bind(":Pause", QString::number(block.breakMinutes).toStdString());
                insert->exec();
            }
        }
        // A day that is no longer a half day still gets its old row deleted, but never causes the
        // table to be made.
        if (half || database.hasTable("Halbtag")) {
            makeTable(database, "Halbtag", CreateHalfDaySql);
            run(database, DeleteHalfSql, entry.Datum);
        }
        if (half) {
            const ReusedStatement insert =
                database.statement("INSERT INTO Halbtag (Datum,Kennung) VALUES (:Datum,:Kennung)");
            insert->bind(":Datum", PlanDatabase::storedDate(entry.Datum).toStdString());
            insert->bind(":Kennung", dayKindLetter(entry.secondHalf).toStdString());
            insert->exec();
        }
    });
}

void remove(PlanDatabase& database, const QDate& day)
{
    DatabaseErrors::translated(QString::fromStdString(database.connection().getFilename()), [&] {
        // SQLite cannot prepare a delete on a table that does not exist, so each table is asked
        // for first.
        if (database.hasTable("Zeitblock"))
            run(database, DeleteBlocksSql, day);
        if (database.hasTable("Halbtag"))
            run(database, DeleteHalfSql, day);
    });
}

QStringList unreadableRows(SQLite::Database& source)
{
    QStringList problems;
    const auto check = [&](const char* table, const QString& sql, const QString& what, auto read) {
        if (!source.tableExists(table))
            return;
        // The two dates only fill the parameters and select nothing; any valid date would do.
        for (PlanQuery rows(source, sql, QDate(2000, 1, 1), QDate(2000, 1, 1)); !rows.eof(); rows.next()) {
            // Read as plain text outside the try, so that the message can quote a date that cannot
            // be parsed.
            const QString datum = rows.textField("Datum");
            try {
                // Called only for the exception it raises; like the result of read, its value is
                // dropped. Each failure adds a sentence and the loop goes on, so one pass names
                // all bad rows.
                PlanQuery::dateValue("Datum", datum);
                read(rows);
            } catch (const std::exception& error) {
                problems << QStringLiteral("%1 vom \"%2\" kann nicht gelesen werden. %3")
                                .arg(what, datum, QString::fromUtf8(error.what()));
            }
        }
    };
    check("Zeitblock", AllBlocksSql, QStringLiteral("Der Zeitblock"), readBlock);
    check("Halbtag", AllHalvesSql, QStringLiteral("Der halbe Tag"), readHalf);
    return problems;
}

} // namespace DayDetails
