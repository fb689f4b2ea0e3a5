#include "OpenBlock.h"

#include "DatabaseErrors.h"
#include "core/WorkingTimeLaw.h"

#include <SQLiteCpp/Statement.h>
#include <algorithm>
#include <stdexcept>

namespace {

// The blocks the day holds: its own list, or the from-to of a work day with times as its one block.
QList<TimeBlock> endedBlocks(const PlanDayEntry& day)
{
    if (!day.blocks.isEmpty())
        return day.blocks;
    if (!day.isWorkDay() || (day.VonZeit == QTime(0, 0) && day.BisZeit == QTime(0, 0)))
        return {};
    return {TimeBlock{day.VonZeit, day.BisZeit, 0}};
}

} // namespace

PlanDayEntry withBlockBegun(const std::optional<PlanDayEntry>& day, const QDate& date)
{
    if (day && day->isWorkDay())
        return *day;
    PlanDayEntry begun;
    begun.Datum = date;
    begun.Kennung = dayKindLetter(DayKind::Work);
    begun.VonZeit = QTime(0, 0);
    begun.BisZeit = QTime(0, 0);
    if (day)
        begun.Bemerkung = day->Bemerkung;
    return begun;
}

PlanDayEntry withBlockEnded(const std::optional<PlanDayEntry>& day, const OpenBlock& open, const QTime& end)
{
    PlanDayEntry ended = withBlockBegun(day, open.day);
    const QList<TimeBlock> before = endedBlocks(ended);
    QList<TimeBlock> blocks = before;
    blocks.append(TimeBlock{open.from, end, 0});
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const TimeBlock& a, const TimeBlock& b) { return a.from < b.from; });
    ended.VonZeit = blocks.first().from;
    ended.BisZeit = blocks.last().to;
    // One block without a typed break is the day's from-to alone.
    ended.blocks = blocks.size() == 1 ? QList<TimeBlock>() : blocks;
    if (ended.Stunden.trimmed().isEmpty() || ended.Stunden == proposedWorkingHours(before))
        ended.Stunden = proposedWorkingHours(blocks);
    return ended;
}

namespace OpenBlocks {

const char* const CreateStampSql = "CREATE TABLE IF NOT EXISTS Stempel (Datum DATE PRIMARY KEY,VonZeit TIME)";

namespace {

// Both parameters bound by PlanQuery, which reads the row in the program's forms.
const QString StampSql =
    QStringLiteral("SELECT Datum,VonZeit FROM Stempel WHERE :first IS NOT NULL AND :last IS NOT NULL ORDER BY Datum");

QString pathOf(PlanDatabase& database)
{
    return QString::fromStdString(database.connection().getFilename());
}

} // namespace

void createTable(SQLite::Database& db)
{
    // As the account's tables: the plan works without it, and the first "Kommen" makes it.
    try {
        db.exec(CreateStampSql);
    } catch (const SQLite::Exception&) {
    }
}

std::optional<OpenBlock> read(PlanDatabase& database)
{
    SQLite::Database& db = database.connection();
    if (!DatabaseErrors::translated(pathOf(database), [&] { return db.tableExists("Stempel"); }))
        return std::nullopt;
    PlanQuery row(db, StampSql, QDate(2000, 1, 1), QDate(2000, 1, 1));
    if (row.eof())
        return std::nullopt;
    // The latest, should another program have left more than one.
    OpenBlock block;
    for (; !row.eof(); row.next())
        block = {row.dateField("Datum"), row.timeField("VonZeit")};
    if (!block.day.isValid())
        throw std::runtime_error("Der begonnene Arbeitsblock (Tabelle Stempel) nennt keinen Tag.");
    return block;
}

void write(PlanDatabase& database, const std::optional<OpenBlock>& block)
{
    SQLite::Database& db = database.connection();
    DatabaseErrors::translated(pathOf(database), [&] {
        db.exec(CreateStampSql);
        db.exec("DELETE FROM Stempel");
        if (!block)
            return;
        SQLite::Statement insert(db, "INSERT INTO Stempel (Datum,VonZeit) VALUES (:Datum,:VonZeit)");
        insert.bind(":Datum", PlanDatabase::storedDate(block->day).toStdString());
        insert.bind(":VonZeit", PlanDatabase::storedTime(block->from).toStdString());
        insert.exec();
    });
}

} // namespace OpenBlocks
