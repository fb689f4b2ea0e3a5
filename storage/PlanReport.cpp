#include "PlanReport.h"

#include "DatabaseErrors.h"
#include "StoredDate.h"

#include <string>
#include <unordered_map>

namespace {

const char* const ReportSql =
    "SELECT Datum, Kennung, Stunden FROM Plan WHERE Datum BETWEEN :first AND :last ORDER BY Datum";
// The second halves of half days in the same range and order, walked beside the rows of Plan: a row's half is the
// one stored under its Datum text, as a join on Datum would find it, without a search of Halbtag for every row.
const char* const HalfDaysSql =
    "SELECT Datum, Kennung FROM Halbtag WHERE Datum BETWEEN :first AND :last ORDER BY Datum";

std::string_view rawBytes(const SQLite::Column& value)
{
    return {value.getText(), size_t(value.getBytes())};
}

// A column's bytes without trailing characters below code 33, as PlanQuery reads texts.
std::string_view storedBytes(const SQLite::Column& value)
{
    std::string_view bytes = rawBytes(value);
    while (!bytes.empty() && static_cast<unsigned char>(bytes.back()) < 33)
        bytes.remove_suffix(1);
    return bytes;
}

QString text(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// What one row's texts give, read once for each combination: identifiers, hours and halves repeat a few texts.
struct RowReading
{
    ReportTotals counts;
    AccountEntry entry;
};

} // namespace

void readReportRows(PlanDatabase& database, const QDate& first, const QDate& last,
                    const std::function<void(const ReportRow&)>& each)
{
    const std::string from = PlanDatabase::storedDate(first).toStdString();
    const std::string to = PlanDatabase::storedDate(last).toStdString();
    const auto bindRange = [&](SQLite::Statement& query) {
        query.bind(":first", from);
        query.bind(":last", to);
    };
    DatabaseErrors::translated(QString::fromStdString(database.connection().getFilename()), [&] {
        // Datum as stored and the letter; Datum is the table's key, so each text comes once.
        std::vector<std::pair<std::string, std::string>> halves;
        if (database.hasTable("Halbtag")) {
            const ReusedStatement query = database.statement(HalfDaysSql);
            bindRange(*query);
            while (query->executeStep())
                halves.emplace_back(rawBytes(query->getColumn(0)), storedBytes(query->getColumn(1)));
        }
        {
            const ReusedStatement kept = database.statement(ReportSql);
            SQLite::Statement& query = *kept;
            bindRange(query);
            size_t half = 0;
            while (query.executeStep()) {
                const SQLite::Column datum = query.getColumn(0);
                const std::string_view stored = rawBytes(datum);
                while (half < halves.size() && halves[half].first < stored)
                    ++half;
                const std::string_view letter =
                    half < halves.size() && halves[half].first == stored ? halves[half].second : std::string_view();
                each({stored, storedBytes(datum), storedBytes(query.getColumn(1)), storedBytes(query.getColumn(2)),
                      letter});
            }
        }
    });
}

ReportYear readReportYear(PlanDatabase& database, const QDate& first)
{
    const int year = first.year();
    // The month's rows are those the report's select of the month returns: by the text of Datum.
    const std::string monthFirst = PlanDatabase::storedDate(first).toStdString();
    const std::string monthLast = PlanDatabase::storedDate(first.addDays(first.daysInMonth() - 1)).toStdString();
    ReportYear read;
    std::unordered_map<std::string, RowReading> byText;
    std::string key;
    readReportRows(database, QDate(year, 1, 1), QDate(year, 12, 31), [&](const ReportRow& row) {
        key.assign(row.kennung).push_back('\0');
        key.append(row.stunden).push_back('\0');
        key.append(row.halbtag);
        auto known = byText.find(key);
        if (known == byText.end()) {
            RowReading reading;
            reading.counts.countRow(text(row.kennung), text(row.stunden), text(row.halbtag));
            reading.entry = accountEntry(QDate(), text(row.kennung), text(row.stunden), text(row.halbtag));
            known = byText.emplace(key, reading).first;
        }
        const RowReading& reading = known->second;
        read.totals.year += reading.counts;
        if (row.storedDatum >= monthFirst && row.storedDatum <= monthLast)
            read.totals.month += reading.counts;
        // A Datum that names no day is counted, but names no work day and no day of the account.
        const QDate day = storedDay(row.datum);
        if (!day.isValid())
            return;
        AccountEntry entry = reading.entry;
        entry.date = day;
        read.entries.push_back(entry);
        if (entry.kind == DayKind::Work)
            read.workDays.append(day);
    });
    return read;
}

MonthAndYearTotals readReportTotals(PlanDatabase& database, const QDate& first)
{
    return readReportYear(database, first).totals;
}
