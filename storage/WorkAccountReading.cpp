#include "WorkAccountReading.h"

#include "PlanChangeLog.h"
#include "StoredDate.h"
#include "WorkModelStore.h"
#include "calendar/Holidays.h"

#include "DatabaseErrors.h"

#include <QScopeGuard>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <algorithm>
#include <optional>
#include <span>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

// The report's select of a range, read column by column without the general forms of PlanQuery: a span of
// decades holds tens of thousands of rows, and the general forms would cost several times SQLite's own work.
const char* const EntriesSql =
    "SELECT Datum, Kennung, Stunden, NULL FROM Plan WHERE Datum BETWEEN :first AND :last ORDER BY Datum";
// With the second halves of half days, through the key of Halbtag.
const char* const EntriesWithHalfDaysSql =
    "SELECT Plan.Datum, Plan.Kennung, Plan.Stunden, Halbtag.Kennung FROM Plan LEFT JOIN Halbtag ON Halbtag.Datum = "
    "Plan.Datum WHERE Plan.Datum BETWEEN :first AND :last ORDER BY Plan.Datum";

// A column's bytes without trailing characters below code 33, as PlanQuery reads texts.
std::string_view storedBytes(SQLite::Statement& query, int column)
{
    const SQLite::Column value = query.getColumn(column);
    std::string_view bytes(value.getText(), size_t(value.getBytes()));
    while (!bytes.empty() && static_cast<unsigned char>(bytes.back()) < 33)
        bytes.remove_suffix(1);
    return bytes;
}

} // namespace

std::vector<AccountEntry> readAccountEntries(PlanDatabase& database, const QDate& first, const QDate& last)
{
    std::vector<AccountEntry> entries;
    if (first > last)
        return entries;
    const QString path = QString::fromStdString(database.connection().getFilename());
    DatabaseErrors::translated(path, [&] {
        SQLite::Statement query(database.connection(),
                                database.connection().tableExists("Halbtag") ? EntriesWithHalfDaysSql : EntriesSql);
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
            const std::string_view half = storedBytes(query, 3);
            key.assign(kennung).push_back('\0');
            key.append(stunden).push_back('\0');
            key.append(half);
            auto known = byText.find(key);
            if (known == byText.end())
                known = byText
                            .emplace(key,
                                     accountEntry(QDate(), QString::fromUtf8(kennung.data(), qsizetype(kennung.size())),
                                                  QString::fromUtf8(stunden.data(), qsizetype(stunden.size())),
                                                  QString::fromUtf8(half.data(), qsizetype(half.size()))))
                            .first;
            AccountEntry entry = known->second;
            entry.date = date;
            entries.push_back(entry);
        }
    });
    return entries;
}

WorkAccount readWorkAccount(PlanDatabase& database, HolidayRegion region, int year, const QDate& today)
{
    UnreadableAccountRows unreadable;
    std::vector<WorkModelVersion> versions = readReadableWorkModel(database, unreadable.versions);
    std::vector<AccountBooking> bookings;
    std::vector<AccountEntry> entries;
    if (!versions.empty()) {
        bookings = readReadableAccountBookings(database, unreadable.bookings);
        entries = readAccountEntries(database, versions.front().validFrom, QDate(year, 12, 31));
    }
    WorkAccount account(
        std::move(versions), std::move(bookings), std::move(entries),
        [region](int y) { return holidayDates(region, y); }, today);
    account.setUnreadableRows(std::move(unreadable));
    return account;
}

void WorkAccountReader::dropChanged(PlanDatabase& database, const Source& source,
                                    const std::vector<WorkModelVersion>& versions)
{
    // Taken before the source is compared, so that the notes are emptied and started whatever the outcome.
    const std::optional<std::vector<std::string>> changed = takeChangedPlanDates(database);
    if (!m_source || m_source->region != source.region)
        m_holidays.clear();
    if (!changed || m_source != source) {
        m_passes.clear();
        m_days.clear();
        return;
    }
    // A row whose date cannot be read is in no year's reckoning, before or after its change.
    for (const std::string& text : *changed)
        if (const QDate day = storedDay(text); day.isValid()) {
            m_passes.erase(day.year());
            m_days.erase(day.year());
        }
    // A year's pass reckons with the versions that begin on or before its 31 December, and with no later ones.
    const auto differ = std::mismatch(m_versions.begin(), m_versions.end(), versions.begin(), versions.end());
    QDate firstDifference;
    if (differ.first != m_versions.end())
        firstDifference = differ.first->validFrom;
    if (differ.second != versions.end() && (!firstDifference.isValid() || differ.second->validFrom < firstDifference))
        firstDifference = differ.second->validFrom;
    if (firstDifference.isValid())
        m_passes.erase(m_passes.lower_bound(firstDifference.year()), m_passes.end());
}

void WorkAccountReader::readMissingPasses(PlanDatabase& database, const std::vector<WorkModelVersion>& versions,
                                          int first, int last, const QDate& today)
{
    // The holidays of a year are worked out once for as long as the region stays.
    const auto holidaysOf = [this, region = m_source->region](int y) -> const QList<QDate>& {
        auto known = m_holidays.find(y);
        if (known == m_holidays.end())
            known = m_holidays.emplace(y, holidayDates(region, y)).first;
        return known->second;
    };
    const HolidaysOfYear holidays = holidaysOf;
    // The passes ask for no booking.
    const WorkAccount model(versions, {}, {}, holidays, today);
    std::vector<int> unread;
    for (int year = first; year <= last; ++year) {
        if (m_passes.contains(year))
            continue;
        const auto days = m_days.find(year);
        std::optional<AccountYearPass> pass;
        if (days != m_days.end())
            pass = model.yearPass(days->second);
        if (pass)
            m_passes[year] = *pass;
        else
            unread.push_back(year);
    }
    for (size_t run = 0; run < unread.size();) {
        size_t end = run + 1;
        while (end < unread.size() && unread[end] == unread[end - 1] + 1)
            ++end;
        const int from = unread[run];
        const int to = unread[end - 1];
        const std::vector<AccountEntry> entries = readAccountEntries(database, QDate(from, 1, 1), QDate(to, 12, 31));
        // Only a year a version begins in is reckoned from its entries; that account is built once for the run.
        std::optional<WorkAccount> walked;
        auto ofYear = entries.begin();
        for (int year = from; year <= to; ++year) {
            const QDate nextJanuary(year + 1, 1, 1);
            const auto nextYear =
                std::find_if(ofYear, entries.end(), [&](const AccountEntry& e) { return e.date >= nextJanuary; });
            const AccountYearDays& days =
                m_days.insert_or_assign(year, accountYearDays(year, std::span(ofYear, nextYear), holidaysOf(year)))
                    .first->second;
            ofYear = nextYear;
            if (const std::optional<AccountYearPass> pass = model.yearPass(days)) {
                m_passes[year] = *pass;
                continue;
            }
            if (!walked)
                walked.emplace(versions, std::vector<AccountBooking>(), entries, holidays, today,
                               AccountCarry{from, 0.0, 0.0});
            m_passes[year] = walked->yearPass(year);
        }
        run = end;
    }
}

const WorkAccountReader::BookingsRead& WorkAccountReader::bookingsOf(PlanDatabase& database, qint64 dataVersion)
{
    sqlite3* handle = database.connection().getHandle();
    const qint64 changes = sqlite3_total_changes64(handle);
    if (!m_bookings || m_bookings->connection != handle || m_bookings->dataVersion != dataVersion ||
        m_bookings->changes != changes) {
        m_bookings.reset();
        BookingsRead read{handle, dataVersion, changes, {}, {}};
        read.bookings = readReadableAccountBookings(database, read.unreadable);
        m_bookings = std::move(read);
    }
    return *m_bookings;
}

WorkAccount WorkAccountReader::read(PlanDatabase& database, HolidayRegion region, int year, const QDate& today,
                                    std::optional<std::vector<AccountEntry>> entriesOfYear)
{
    // Taken before anything is read, so that a change made while reading shows as a change next time.
    SQLite::Database& connection = database.connection();
    const QString path = QString::fromStdString(connection.getFilename());
    const Source source = DatabaseErrors::translated(path, [&] {
        return Source{connection.getHandle(), connection.execAndGet("PRAGMA data_version").getInt64(), region};
    });
    UnreadableAccountRows unreadable;
    std::vector<WorkModelVersion> versions = readReadableWorkModel(database, unreadable.versions);
    dropChanged(database, source, versions);
    // The passes left stand for the source and the model; a failure below leaves them standing for nothing.
    m_source = source;
    m_versions = versions;
    auto fail = qScopeGuard([this] { m_source.reset(); });

    const auto holidays = [region](int y) { return holidayDates(region, y); };
    if (versions.empty()) {
        fail.dismiss();
        WorkAccount none({}, {}, {}, holidays, today);
        none.setUnreadableRows(std::move(unreadable));
        return none;
    }
    const BookingsRead& read = bookingsOf(database, source.dataVersion);
    std::vector<AccountBooking> bookings = read.bookings;
    unreadable.bookings = read.unreadable;
    const QDate start = versions.front().validFrom;
    // In the first version's year nothing lies before the year to carry.
    const int carryYear = std::min(year, today.year());
    AccountCarry carry;
    if (carryYear > start.year()) {
        readMissingPasses(database, versions, start.year(), carryYear - 1, today);
        carry = carryForward(
            AccountCarry{start.year(), 0.0, 0.0}, carryYear, [this](int passed) { return m_passes.at(passed); },
            bookings);
    }
    const QDate from = std::max(start, QDate(carryYear, 1, 1));
    std::vector<AccountEntry> entries;
    if (entriesOfYear && carryYear == year) {
        // The rows from the first version's day on: a Datum that names a day lies on or after it exactly when its
        // text does.
        entries = std::move(*entriesOfYear);
        entries.erase(entries.begin(),
                      std::lower_bound(entries.begin(), entries.end(), from,
                                       [](const AccountEntry& e, const QDate& d) { return e.date < d; }));
    } else {
        entries = readAccountEntries(database, from, QDate(year, 12, 31));
    }
    fail.dismiss();
    WorkAccount account(std::move(versions), std::move(bookings), std::move(entries), holidays, today, carry);
    account.setUnreadableRows(std::move(unreadable));
    return account;
}
