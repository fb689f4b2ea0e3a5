/*
 * Turns a change into one row of Aenderung and turns rows back into texts a user can read.
 * fieldTexts flattens an entry to eight texts, bindFields writes them once for the day before and
 * once for the day after, and readFields rebuilds the same lists for describeDifference to compare
 * position by position. The order of Field, ColumnNames, the columns in InsertSql and the list in
 * fieldTexts must therefore agree. A failed append throws SQLite's own exception, while readRows
 * passes its failures through DatabaseErrors.
 */
#include "ChangeLog.h"

#include "DatabaseErrors.h"
#include "PlanDatabase.h"
#include "StoredDate.h"
#include "core/Clock.h"
#include "core/DayKind.h"

#include <SQLiteCpp/Statement.h>
#include <array>

namespace ChangeLog {

// Each field twice: as it was (Alt...) and as the change left it (Neu...). A NULL AltKennung or NeuKennung says that
// the day had no entry on that side; an entry's Kennung is never NULL.
const char* const CreateTableSql =
    "CREATE TABLE IF NOT EXISTS Aenderung (ID INTEGER PRIMARY KEY,Zeitpunkt VARCHAR(19),Datum DATE,Aktion TEXT,"
    "AltKennung VARCHAR(1),AltVonZeit VARCHAR(5),AltBisZeit VARCHAR(5),AltStunden VARCHAR(5),AltTaetigkeit TEXT,"
    "AltBemerkung TEXT,AltZeitbloecke TEXT,AltHalbtag VARCHAR(1),"
    "NeuKennung VARCHAR(1),NeuVonZeit VARCHAR(5),NeuBisZeit VARCHAR(5),NeuStunden VARCHAR(5),NeuTaetigkeit TEXT,"
    "NeuBemerkung TEXT,NeuZeitbloecke TEXT,NeuHalbtag VARCHAR(1))";
const char* const CreateIndexSql = "CREATE INDEX IF NOT EXISTS AenderungDatum ON Aenderung (Datum)";

namespace {

// Indexed by Field. readFields puts "Alt" or "Neu" in front, so that "VonZeit" becomes the column
// AltVonZeit.
const std::array<const char*, FieldCount> ColumnNames = {"Kennung",    "VonZeit",   "BisZeit",     "Stunden",
                                                         "Taetigkeit", "Bemerkung", "Zeitbloecke", "Halbtag"};

// Parameters count from 1 in column order: 1 to 3 are Zeitpunkt, Datum and Aktion, 4 to 11 the Alt
// fields, 12 to 19 the Neu fields. bindChange relies on these positions.
const char* const InsertSql =
    "INSERT INTO Aenderung (Zeitpunkt,Datum,Aktion,AltKennung,AltVonZeit,AltBisZeit,AltStunden,AltTaetigkeit,"
    "AltBemerkung,AltZeitbloecke,AltHalbtag,NeuKennung,NeuVonZeit,NeuBisZeit,NeuStunden,NeuTaetigkeit,NeuBemerkung,"
    "NeuZeitbloecke,NeuHalbtag) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";

// The rows of no single day belong to every month: a restore changed them all.
const char* const MonthSql = "SELECT * FROM Aenderung WHERE Datum BETWEEN ? AND ? OR Datum IS NULL ORDER BY ID DESC";

constexpr int FirstFieldParameter = 4;

// A Zeitpunkt in another form gives an invalid Row::when; whenText still carries the stored text.
const QString TimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// An invalid time becomes midnight, so an unset time and a real 00:00 give the same text and never
// count as a difference.
QString timeText(const QTime& time)
{
    return storedTimeText(time.isValid() ? time : QTime(0, 0), TimeDigits::Minutes);
}

// Fills FieldCount parameters from first on. Without an entry each one is bound to NULL
// explicitly, so that a statement used before cannot carry an old value into this row.
void bindFields(SQLite::Statement& insert, int first, const std::optional<PlanDayEntry>& entry)
{
    const QStringList texts = entry ? fieldTexts(*entry) : QStringList();
    for (int field = 0; field < FieldCount; ++field) {
        if (entry)
            insert.bind(first + field, texts.at(field).toStdString());
        else
            insert.bind(first + field);
    }
}

// Kennung alone decides whether the side had an entry; an empty text in it still counts as one,
// only NULL does not.
std::optional<QStringList> readFields(const SQLite::Statement& query, const char* side)
{
    if (query.getColumn((std::string(side) + ColumnNames[0]).c_str()).isNull())
        return std::nullopt;
    QStringList texts;
    for (const char* column : ColumnNames)
        texts << QString::fromStdString(query.getColumn((std::string(side) + column).c_str()).getString());
    return texts;
}

void bindChange(SQLite::Statement& insert, const Change& change)
{
    insert.bind(1, storedMomentText(Clock::now()).toStdString());
    // An invalid day is stored as NULL, which MonthSql returns for every month.
    if (change.day.isValid())
        insert.bind(2, storedDayText(change.day).toStdString());
    else
        insert.bind(2);
    insert.bind(3, change.action.toStdString());
    bindFields(insert, FirstFieldParameter, change.before);
    bindFields(insert, FirstFieldParameter + FieldCount, change.after);
}

// The dash keeps a cleared field visible, as in "Stunden: 8 → –".
QString shown(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("–") : text;
}

} // namespace

void createTable(SQLite::Database& db)
{
    // As the account's tables: the plan works without it, and the first change makes it.
    try {
        db.exec(CreateTableSql);
        db.exec(CreateIndexSql);
    } catch (const SQLite::Exception&) {
    }
}

QString fieldName(Field field)
{
    switch (field) {
    case Field::Kennung:
        return QStringLiteral("Kennung");
    case Field::VonZeit:
        return QStringLiteral("Von");
    case Field::BisZeit:
        return QStringLiteral("Bis");
    case Field::Stunden:
        return QStringLiteral("Stunden");
    case Field::Taetigkeit:
        return QStringLiteral("Tätigkeit");
    case Field::Bemerkung:
        return QStringLiteral("Bemerkung");
    case Field::Zeitbloecke:
        return QStringLiteral("Zeitblöcke");
    case Field::Halbtag:
        return QStringLiteral("Zweite Tageshälfte");
    }
    // Reached only by a value outside the enum. Without a default branch, a compiler that checks
    // enum switches can report a new Field that has no name here.
    return {};
}

// The list must hold exactly FieldCount texts, because bindFields reads it with at(). A block
// shows its break only when it is above zero, and the half-day text stays empty for a whole day.
QStringList fieldTexts(const PlanDayEntry& entry)
{
    QStringList blocks;
    for (const TimeBlock& block : entry.blocks) {
        QString text = timeText(block.from) + QLatin1Char('-') + timeText(block.to);
        if (block.breakMinutes > 0)
            text += QStringLiteral(" (%1)").arg(block.breakMinutes);
        blocks << text;
    }
    // The texts as the save stores them.
    return {PlanDatabase::storedText(entry.Kennung),
            timeText(entry.VonZeit),
            timeText(entry.BisZeit),
            PlanDatabase::storedText(entry.Stunden),
            PlanDatabase::storedText(entry.Taetigkeit),
            PlanDatabase::storedText(entry.Bemerkung),
            blocks.join(QStringLiteral(", ")),
            entry.isHalfDay() ? dayKindLetter(entry.secondHalf) : QString()};
}

void append(SQLite::Database& db, const Change& change)
{
    // The table is made when the file opens; a file that could not take it then gets it with its first change.
    if (!db.tableExists("Aenderung")) {
        // SQLite creates tables inside the running transaction, so a rollback of the caller's
        // change takes the new table away too.
        db.exec(CreateTableSql);
        db.exec(CreateIndexSql);
    }
    SQLite::Statement insert(db, InsertSql);
    bindChange(insert, change);
    insert.exec();
}

void append(PlanDatabase& database, const Change& change)
{
    if (!database.hasTable("Aenderung")) {
        database.connection().exec(CreateTableSql);
        database.connection().exec(CreateIndexSql);
    }
    // Fetched only after the table exists, since SQLite cannot prepare an insert into a missing
    // table.
    const ReusedStatement insert = database.statement(InsertSql);
    bindChange(*insert, change);
    insert->exec();
}

std::vector<Row> readRows(SQLite::Database& db, const QDate& first, const QDate& last)
{
    return DatabaseErrors::translated(QString::fromStdString(db.getFilename()), [&] {
        std::vector<Row> rows;
        if (!db.tableExists("Aenderung"))
            return rows;
        SQLite::Statement query(db, MonthSql);
        // BETWEEN compares texts here; year-month-day order makes them sort as dates do, and both
        // end days are included.
        query.bind(1, storedDayText(first).toStdString());
        query.bind(2, storedDayText(last).toStdString());
        while (query.executeStep()) {
            Row row;
            row.id = query.getColumn("ID").getInt64();
            row.whenText = QString::fromStdString(query.getColumn("Zeitpunkt").getString());
            row.when = QDateTime::fromString(row.whenText, TimeFormat);
            // A NULL Datum reads as an empty text and so gives an invalid day, the mark of a row
            // of no single day.
            row.day = QDate::fromString(QString::fromStdString(query.getColumn("Datum").getString()),
                                        QStringLiteral("yyyy-MM-dd"));
            row.action = QString::fromStdString(query.getColumn("Aktion").getString());
            row.before = readFields(query, "Alt");
            row.after = readFields(query, "Neu");
            rows.push_back(std::move(row));
        }
        return rows;
    });
}

QString describeDifference(const Row& row)
{
    if (!row.before && !row.after)
        return {};
    // A missing side counts as eight empty texts, so a new or removed entry lists the fields that
    // have a text. Its times are among them even when unset: they show as "Von: – → 00:00".
    const QStringList none(FieldCount, QString());
    const QStringList& before = row.before ? *row.before : none;
    const QStringList& after = row.after ? *row.after : none;
    QStringList parts;
    // The three texts go into one arg() call, which replaces all the markers at once; a "%1" typed
    // in a remark stays as it is.
    for (int field = 0; field < FieldCount; ++field)
        if (before.value(field) != after.value(field))
            parts << QStringLiteral("%1: %2 → %3")
                         .arg(fieldName(Field(field)), shown(before.value(field)), shown(after.value(field)));
    QString text = parts.join(QStringLiteral("; "));
    if (!row.before)
        return QStringLiteral("Neuer Eintrag") + (text.isEmpty() ? QString() : QStringLiteral(": ") + text);
    if (!row.after)
        return QStringLiteral("Eintrag entfernt") + (text.isEmpty() ? QString() : QStringLiteral(": ") + text);
    return text.isEmpty() ? QStringLiteral("Keine Feldänderung") : text;
}

} // namespace ChangeLog
