#include "WorkAccountReading.h"

#include "Holidays.h"
#include "WorkModelStore.h"

#include "DatabaseErrors.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

// The report's select of a range, read column by column without the general forms of PlanQuery: a span of
// decades holds tens of thousands of rows, and the general forms would cost several times SQLite's own work.
const char* const EntriesSql =
    "SELECT Datum, Kennung, Stunden FROM Plan WHERE Datum BETWEEN :first AND :last ORDER BY Datum";

// A column's bytes without trailing characters below code 33, as PlanQuery reads texts.
std::string_view storedBytes(SQLite::Statement& query, int column)
{
    const SQLite::Column value = query.getColumn(column);
    std::string_view bytes(value.getText(), size_t(value.getBytes()));
    while (!bytes.empty() && static_cast<unsigned char>(bytes.back()) < 33)
        bytes.remove_suffix(1);
    return bytes;
}

// YYYY-MM-DD, optionally followed by a time of day after a blank or a "T" (the forms PlanQuery::dateField
// accepts); an invalid date for anything else.
QDate storedDay(std::string_view text)
{
    if (text.size() < 10 || (text.size() > 10 && text[10] != ' ' && text[10] != 'T') || text[4] != '-' ||
        text[7] != '-')
        return QDate();
    const auto number = [&](size_t from, size_t length) {
        int value = 0;
        for (size_t i = from; i < from + length; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const int year = number(0, 4);
    const int month = number(5, 2);
    const int day = number(8, 2);
    return year < 0 || month < 0 || day < 0 ? QDate() : QDate(year, month, day);
}

} // namespace

std::vector<AccountEntry> readAccountEntries(PlanDatabase& database, const QDate& first, const QDate& last)
{
    std::vector<AccountEntry> entries;
    if (first > last)
        return entries;
    const QString path = QString::fromStdString(database.connection().getFilename());
    DatabaseErrors::translated(path, [&] {
        SQLite::Statement query(database.connection(), EntriesSql);
        query.bind(":first", PlanDatabase::storedDate(first).toStdString());
        query.bind(":last", PlanDatabase::storedDate(last).toStdString());
        // Identifiers and hours repeat a few texts; each pair is read as an entry once.
        std::unordered_map<std::string, AccountEntry> byText;
        std::string key;
        while (query.executeStep()) {
            const QDate date = storedDay(storedBytes(query, 0));
            if (!date.isValid())
                continue;
            const std::string_view kennung = storedBytes(query, 1);
            const std::string_view stunden = storedBytes(query, 2);
            key.assign(kennung).push_back('\0');
            key.append(stunden);
            auto known = byText.find(key);
            if (known == byText.end())
                known = byText
                            .emplace(key,
                                     accountEntry(QDate(), QString::fromUtf8(kennung.data(), qsizetype(kennung.size())),
                                                  QString::fromUtf8(stunden.data(), qsizetype(stunden.size()))))
                            .first;
            AccountEntry entry = known->second;
            entry.date = date;
            entries.push_back(entry);
        }
    });
    return entries;
}

QList<QDate> holidayDates(int region, int year)
{
    QStringList texts;
    BuildHolidayList(&texts, region, QDate(year, 1, 1));
    QList<QDate> dates;
    dates.reserve(texts.size());
    // "dd.MM.yyyy", as the list writes every date.
    for (const QString& text : texts)
        dates.append(QDate(text.mid(6).toInt(), text.mid(3, 2).toInt(), text.left(2).toInt()));
    return dates;
}

WorkAccount readWorkAccount(PlanDatabase& database, int region, int year, const QDate& today)
{
    std::vector<WorkModelVersion> versions = readWorkModel(database);
    std::vector<AccountBooking> bookings;
    std::vector<AccountEntry> entries;
    if (!versions.empty()) {
        bookings = readAccountBookings(database);
        entries = readAccountEntries(database, versions.front().validFrom, QDate(year, 12, 31));
    }
    return WorkAccount(
        std::move(versions), std::move(bookings), std::move(entries),
        [region](int y) { return holidayDates(region, y); }, today);
}

WorkAccount WorkAccountReader::read(PlanDatabase& database, int region, int year, const QDate& today)
{
    // Taken before anything is read, so that a change made while reading shows as a change next time.
    SQLite::Database& connection = database.connection();
    const QString path = QString::fromStdString(connection.getFilename());
    const Source source = DatabaseErrors::translated(path, [&] {
        return Source{connection.getHandle(),
                      connection.getTotalChanges(),
                      connection.execAndGet("PRAGMA data_version").getInt64(),
                      region,
                      std::min(year, today.year()),
                      today};
    });

    std::vector<WorkModelVersion> versions = readWorkModel(database);
    const auto holidays = [region](int y) { return holidayDates(region, y); };
    if (versions.empty())
        return WorkAccount({}, {}, {}, holidays, today);
    std::vector<AccountBooking> bookings = readAccountBookings(database);
    // In the first version's year nothing lies before the year to carry.
    const QDate start = versions.front().validFrom;
    if (source.year <= start.year())
        return WorkAccount(std::move(versions), std::move(bookings),
                           readAccountEntries(database, start, QDate(year, 12, 31)), holidays, today);

    if (m_source != source) {
        m_source.reset();
        const WorkAccount before(versions, bookings,
                                 readAccountEntries(database, start, QDate(source.year - 1, 12, 31)), holidays, today);
        m_carry = before.carryInto(source.year);
        m_source = source;
    }
    return WorkAccount(std::move(versions), std::move(bookings),
                       readAccountEntries(database, QDate(source.year, 1, 1), QDate(year, 12, 31)), holidays, today,
                       m_carry);
}
