#include "PlanEntries.h"

#include "DayId.h"
#include "GermanFormat.h"
#include "StoredDate.h"

#include <exception>
#include <map>
#include <stdexcept>

namespace {

PlanDayEntry readEntry(const PlanQuery& query, const QDate& day)
{
    PlanDayEntry entry;
    entry.Datum = day;
    entry.Kennung = query.textField("Kennung");
    // The working time, hours and activity of a day that is no work day are never shown or edited, so a
    // value there that cannot be read does not hide the day.
    if (entry.isWorkDay()) {
        entry.VonZeit = query.timeField("VonZeit");
        entry.BisZeit = query.timeField("BisZeit");
        entry.Stunden = query.textField("Stunden");
        entry.Taetigkeit = query.textField("Taetigkeit");
    } else {
        entry.VonZeit = QTime(0, 0);
        entry.BisZeit = QTime(0, 0);
    }
    entry.Bemerkung = query.textField("Bemerkung");
    return entry;
}

QString mismatchSentence(const QDate& shownOn, const QString& reason)
{
    return QStringLiteral("Der Eintrag vom %1 ist unstimmig: %2").arg(GermanFormat::shortDate(shownOn), reason);
}

// Why a row whose ID and Datum do not agree is odd. named is the day its Datum names, invalid when it names
// none.
QString mismatchReason(const QString& id, const QString& datum, const QDate& named)
{
    if (named.isValid())
        return QStringLiteral("er trägt die ID \"%1\" statt \"%2\".").arg(id, DayId(named));
    if (datum.isEmpty())
        return QStringLiteral("er hat kein Datum.");
    return QStringLiteral("sein Datum \"%1\" nennt keinen Tag in der Form JJJJ-MM-TT.").arg(datum);
}

// The rows one day shows: its own (ID and Datum agree), and the others that name it.
struct DayRows
{
    std::optional<PlanDayEntry> own;
    std::optional<PlanDayEntry> other;
    QString otherId;
    QString otherReason;
};

// A save or delete of day writes the row under the day's ID. That row must be the day's own one: a row that
// holds the ID but shows on another day, or names no day at all, is kept as it is. Runs inside the write's
// transaction, so that no other program can change the row between this check and the write.
void refuseToTouchAMismatchedRow(PlanDatabase& database, const QDate& day, const QString& done)
{
    const std::optional<QString> datum = database.storedDatum(DayId(day));
    if (!datum)
        return;
    const QDate named = storedDay(*datum);
    if (named == day)
        return;
    throw std::runtime_error(
        (mismatchSentence(named.isValid() ? named : day, mismatchReason(DayId(day), *datum, named)) +
         QStringLiteral(" Damit er erhalten bleibt, wird der %1 nicht %2.").arg(GermanFormat::shortDate(day), done))
            .toStdString());
}

// The days first to last as readPlanMonth reads them; rows of the days after lastReported are read but never
// reported, neither when they cannot be read nor when they disagree about their day.
PlanMonthEntries readPlanDays(PlanDatabase& database, const QDate& first, const QDate& last, const QDate& lastReported)
{
    PlanMonthEntries month;
    const auto reported = [&](const QDate& day) { return !day.isValid() || day <= lastReported; };
    const qint64 count = std::max<qint64>(0, first.daysTo(last) + 1);
    std::map<qint64, DayRows> rows;

    // The rows dated in the month show on their Datum; their ID should be that day's.
    std::unique_ptr<PlanQuery> query = database.selectPlanMonth(first, last);
    for (; !query->eof(); query->next()) {
        QDate day;
        try {
            day = query->dateField("Datum");
            const qint64 index = first.daysTo(day);
            if (index < 0 || index >= count)
                continue;
            const QString id = query->textField("ID");
            DayRows& dayRows = rows[index];
            if (id == DayId(day)) {
                dayRows.own = readEntry(*query, day);
            } else {
                // Where another program wrote two rows for one day, the later one in the engine's order shows.
                dayRows.other = readEntry(*query, day);
                if (dayRows.otherId.isEmpty()) {
                    dayRows.otherId = id;
                    dayRows.otherReason = mismatchReason(id, QString(), day);
                }
            }
        } catch (const std::exception& error) {
            if (reported(day))
                month.unreadable.append({day, QString::fromUtf8(error.what())});
        }
    }

    // Rows under the ID of a day in the month whose Datum is missing or names no day: they show on that day,
    // the only one they name. Those whose Datum names a day outside the month show there.
    for (query = database.selectMonthRowsDatedElsewhere(first, last); !query->eof(); query->next()) {
        const QDate day = QDate::fromString(query->textField("ID"), QStringLiteral("ddMMyyyy"));
        try {
            const QString datum = query->textField("Datum");
            if (storedDay(datum).isValid())
                continue;
            DayRows& dayRows = rows[first.daysTo(day)];
            dayRows.other = readEntry(*query, day);
            if (dayRows.otherId.isEmpty()) {
                dayRows.otherId = DayId(day);
                dayRows.otherReason = mismatchReason(dayRows.otherId, datum, QDate());
            }
        } catch (const std::exception& error) {
            if (reported(day))
                month.unreadable.append({day, QString::fromUtf8(error.what())});
        }
    }

    // A day shows its own row where it has one; the others are kept and reported once by day.
    month.days.resize(size_t(count));
    for (auto& [index, dayRows] : rows) {
        const QDate day = first.addDays(index);
        month.days[size_t(index)] = dayRows.own ? dayRows.own : dayRows.other;
        if (dayRows.otherId.isEmpty() || !reported(day))
            continue;
        month.mismatched << mismatchSentence(
            day,
            dayRows.own
                ? QStringLiteral("ein zweiter Eintrag mit der ID \"%1\" trägt dasselbe Datum.").arg(dayRows.otherId)
                : dayRows.otherReason);
    }
    return month;
}

} // namespace

PlanMonthEntries readPlanMonth(PlanDatabase& database, const QDate& first, const QDate& last)
{
    return readPlanDays(database, first, last, last);
}

PlanMonthWithDayAfter readPlanMonthWithDayAfter(PlanDatabase& database, const QDate& first, const QDate& last)
{
    PlanMonthWithDayAfter read;
    read.month = readPlanDays(database, first, last.addDays(1), last);
    read.dayAfter = std::move(read.month.days.back());
    read.month.days.pop_back();
    return read;
}

std::optional<PlanDayEntry> readPlanDay(PlanDatabase& database, const QDate& day)
{
    PlanMonthEntries one = readPlanMonth(database, day, day);
    if (!one.unreadable.isEmpty())
        throw std::runtime_error(one.unreadable.first().message.toStdString());
    return one.days.front();
}

void savePlanEntry(PlanDatabase& database, const PlanDayEntry& entry)
{
    database.writeAtomically([&] {
        refuseToTouchAMismatchedRow(database, entry.Datum, QStringLiteral("gespeichert"));
        database.saveEntry(entry);
    });
}

void deletePlanEntry(PlanDatabase& database, const QDate& day)
{
    database.writeAtomically([&] {
        refuseToTouchAMismatchedRow(database, day, QStringLiteral("gelöscht"));
        database.deleteEntry(DayId(day));
    });
}
