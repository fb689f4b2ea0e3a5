#include "WorkAccountReading.h"

#include "Holidays.h"
#include "WorkModelStore.h"

#include <QHash>
#include <stdexcept>

namespace {

// "yyyy-MM-dd" read digit by digit: a span of decades holds tens of thousands of rows, and the general reading
// (dateField) is kept for the forms other programs may have written.
QDate plainStoredDate(const QString& text)
{
    if (text.size() != 10 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-'))
        return QDate();
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    for (int part = 0; part < 3; ++part)
        for (int i = starts[part]; i < starts[part] + lengths[part]; ++i) {
            const QChar c = text.at(i);
            if (!c.isDigit())
                return QDate();
            parts[part] = parts[part] * 10 + c.digitValue();
        }
    return QDate(parts[0], parts[1], parts[2]);
}

} // namespace

std::vector<AccountEntry> readAccountEntries(PlanDatabase& database, const QDate& first, const QDate& last)
{
    std::vector<AccountEntry> entries;
    if (first > last)
        return entries;
    // Work days mostly repeat a few hours texts; each is read as a number once.
    QHash<QString, AccountEntry> byText;
    std::unique_ptr<PlanQuery> query = database.selectReport(first, last);
    for (; !query->eof(); query->next()) {
        const QString datum = query->textField("Datum");
        QDate date = plainStoredDate(datum);
        if (!date.isValid()) {
            try {
                date = query->dateField("Datum");
            } catch (const std::runtime_error&) {
                continue;
            }
        }
        const QString kennung = query->textField("Kennung");
        const QString stunden = query->textField("Stunden");
        const QString key = kennung + QChar(0) + stunden;
        auto known = byText.constFind(key);
        if (known == byText.constEnd())
            known = byText.insert(key, accountEntry(QDate(), kennung, stunden));
        AccountEntry entry = *known;
        entry.date = date;
        entries.push_back(entry);
    }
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
